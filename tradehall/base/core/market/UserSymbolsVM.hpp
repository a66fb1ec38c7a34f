#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/PublishSubject.hpp"
#include "libs/rx/Unit.hpp"
#include "platform/foundation/Value.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"

namespace Tradehall {

// What a favourites change does.
enum class UserSymbolsAction { add = 0, remove = 1, replace = 3 };

// The user's favourite spot pairs: the device list ("collectionCoinMap") is
// written first, then the server's while logged in; a fetch reconciles the
// two. Each screen that changes favourites owns one; they share only the
// device list. Main queue only.
class UserSymbolsVM : public std::enable_shared_from_this<UserSymbolsVM> {
public:
    static std::shared_ptr<UserSymbolsVM> create() { return std::make_shared<UserSymbolsVM>(); }
    // The current user's store, which the login fetches once.
    static std::shared_ptr<UserSymbolsVM> userSymbolsVm();

    rx::DisposeBag disposBag;
    // Called after a fetch has rewritten the device list.
    std::function<void()> didComplete;
    // Fires after any store's fetch has rewritten the device list: a screen
    // showing the list follows a fetch it did not make, such as the login's.
    static const rx::PublishSubject<rx::Unit>& deviceListFetched();
    // Logged in, and the account's list was not answered in this run, or its
    // latest fetch failed or brought no reply: the favourites shown are the
    // device's alone, and an empty list of them is no answer.
    static bool serverListLost();

    // Adds or removes one pair, or replaces the whole list with the pairs'
    // symbols; the completion gets false when the server refused or failed.
    // A refused change stays on the device until the next fetch.
    void updateFavorites(UserSymbolsAction action, const std::vector<CoinMapEntity>& pairs,
                         std::function<void(bool)> completion = {});
    // While logged in: fetches the server's list and reconciles the device's
    // with it.
    void fetchFavorites();

    // The reconciliation of one list reply's body. Before the market
    // catalogue has loaded it changes nothing and fetches again once it has:
    // against an empty catalogue every symbol would read as unlisted.
    void applyServerList(const std::string& body);
    void applyServerReply(const platform::Value& reply);

private:
    bool waitingForCatalogue_ = false;
};

}  // namespace Tradehall
