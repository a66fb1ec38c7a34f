#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "keelbase/foundation/LatestRequest.hpp"
#include "keelbase/net/MoneyAction.hpp"
#include "keelbase/net/MoneyHolds.hpp"
#include "tradehall/base/core/models/EXAccountType.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/BehaviorSubject.hpp"
#include "libs/rx/PublishSubject.hpp"
#include "libs/rx/Unit.hpp"
#include "tradehall/base/core/data/EXAccountBalanceModel.hpp"
#include "tradehall/base/core/models/EXContractAccountModel.hpp"
#include "tradehall/base/core/services/EXMarginAccounts.hpp"

namespace platform {
class UIViewController;
}

namespace Tradehall {

// What a spot coin must be open for; the coin picker's source types.
enum class EXBalanceActionType : std::uint8_t { sourceForDeposit, sourceForWithdraw, internalTransfer, sourceForAll };
// What a coin is picked for in the coin search.
using RADovuVearchSourceType = EXBalanceActionType;

// The one place that loads the user's balances and keeps the last spot, OTC
// and contract results for the screens that read them. Every load is started
// by a caller; each result slot holds one callback, the last one assigned.
// Main thread only.
class EXAccountBalanceManager : public std::enable_shared_from_this<EXAccountBalanceManager> {
public:
    static std::shared_ptr<EXAccountBalanceManager> shared();
    static std::shared_ptr<EXAccountBalanceManager> create();

    rx::DisposeBag disposeBag;
    std::shared_ptr<EXAccountBalanceModel> accountModel = std::make_shared<EXAccountBalanceModel>();
    std::shared_ptr<EXOTCAccountListModel> otcAccountModel = std::make_shared<EXOTCAccountListModel>();
    std::vector<EXContractAccountModel> swapAccountModels;
    std::function<void()> doRequestCompleted;
    std::function<void(const std::shared_ptr<EXAccountBalanceModel>&)> accountCallback;
    std::function<void(const std::shared_ptr<EXOTCAccountListModel>&)> otcAccountCallback;
    std::function<void(const std::vector<EXContractAccountModel>&)> swapAccountCallback;
    std::function<void(const EXMarginTotals&)> leverAccountModelCallback;

    // What a money action on the balances would change, as last loaded: the
    // available `coin` in each of `accounts` that lists it ("spot:USDT",
    // "otc:USDT", "contract:USDT"; spot, OTC and contract accounts only);
    // none while none of them does.
    std::optional<Keelbase::MoneyMark> balanceMark(const std::string& coin,
                                                   std::initializer_list<EXAccountType> accounts) const;
    // The facts `like` names, as last loaded; none when one of them is not.
    std::optional<Keelbase::MoneyMark> balanceMarkLike(const Keelbase::MoneyMark& like) const;
    // The mark of an action on the balances that sends `coin` (read when it
    // sends) out of or into the spot account, and the OTC and contract ones.
    Keelbase::MoneyAction::ReadMark balanceMarkOf(std::function<std::string()> coin) const;
    // Gives the account's money holds on the balances a way to refresh with
    // no screen on them open: the accounts a hold's facts name, loaded anew.
    void serveMoneyHolds();

    // The current contract account: the first of the list, none when empty.
    const EXContractAccountModel* contractAccountModel() const;

    // The spot account. `answered` runs once the load has ended, either
    // way, after its figures have landed; so do the others' below.
    void requestBalance(std::function<void(bool)> answered = {});
    // True once the user's latest spot load failed or its reply was refused,
    // false again once one is taken (and for a new user).
    rx::BehaviorSubject<bool> balanceFailed{false};
    void loadOtcAccountList(std::function<void(bool)> answered = {});
    // The margin totals, through the margin feature's accounts.
    void fetchLeverBalance();
    // The user's generation now: a reply asked under it counts only while it
    // is current (a change of user ends it).
    Keelbase::LatestRequest::Ticket userTicket() const { return user_.latest(); }
    // Loads the spot account and answers whether a coin is open for the action.
    void fetchBalance(EXBalanceActionType type, std::function<void(bool)> completion);
    bool hasOpenCoin(EXBalanceActionType type) const;
    // With a contract account: loads its assets and rebuilds the list.
    void requestSwapAccounts(bool hasContractAccount, std::function<void(bool)> answered = {});
    void rebuildSwapAccounts();

    // Forgets every balance of the user, and drops the replies of loads that
    // were running, so the next user never sees them. Callbacks stay;
    // `onUserDataCleared` tells the screens that show balances to forget theirs.
    void clearUserData();
    rx::PublishSubject<rx::Unit> onUserDataCleared;

private:
    // Keeps the contract accounts whose margin coin is a spot coin, when the
    // spot list is known.
    std::vector<EXContractAccountModel> filteredBySpotCoins(std::vector<EXContractAccountModel> accounts) const;
    // One generation per user: a load's reply is taken only while its user stays.
    Keelbase::LatestRequest user_;
};

}  // namespace Tradehall
