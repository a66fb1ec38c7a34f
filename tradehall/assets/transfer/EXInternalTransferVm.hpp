#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/LatestRequest.hpp"
#include "keelbase/net/MoneyAction.hpp"
#include "libs/rx/BehaviorRelay.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/assets/deposits/EXWalletModels.hpp"
#include "tradehall/base/core/data/EXAccountBalanceModel.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

class EXInputSheetModel;

// A phone number with its middle hidden, for titles on screen.
std::string maskedMobile(const std::string& number);

// What an internal transfer to another user holds and derives: the coin, its
// settings and the three texts typed, the arrival and the limit checks.
struct EXInternalTransferForm {
    EXAccountCoinMapItem coinModel;
    EXFollowCoinModel followCoinModel;
    std::string amount;
    std::string fee;
    std::string targetAccount;

    const std::string& followCoinName() const { return coinModel.coinName; }
    // amount - fee at the coin's precision; none when it cannot be worked out.
    std::optional<std::string> arrival() const;
    // The footer's text: the arrival and the coin, or "0" and the coin.
    std::string arrivalText() const;
    // The message of the first limit the transfer breaks, none when it keeps all.
    std::optional<std::string> limitFailure() const;
    // The three limit lines of the notice.
    std::string hintContent(const std::string& decimal) const;
};

// Runs an internal transfer: the settings of the chosen coin, then on
// submission the limits, the recipient check, the verification codes and
// the transfer. One request runs at a time: a confirm while the recipient
// check or the transfer is in flight is dropped, and `submitting` holds the
// button until it ends.
class EXInternalTransferFlow : public std::enable_shared_from_this<EXInternalTransferFlow> {
public:
    static std::shared_ptr<EXInternalTransferFlow> create() { return std::make_shared<EXInternalTransferFlow>(); }
    EXInternalTransferFlow();

    EXInternalTransferForm form;
    // While the recipient is checked or the transfer is out, and while a
    // lost transfer's outcome is unknown.
    rx::BehaviorRelay<bool> submitting{false};
    rx::DisposeBag disposeBag;
    // New settings for the coin now chosen.
    std::function<void()> onSettings;
    // The recipient passed: ask for these code rows.
    std::function<void(const std::vector<std::shared_ptr<EXInputSheetModel>>&)> onNeedCodes;
    std::function<void()> onSuccess;
    // The spot account as the refresh after a lost transfer brought it back.
    std::function<void(const EXAccountBalanceModel&)> onBalance;

    // A new coin: its settings are asked for; a reply for an earlier coin is dropped.
    void chooseCoin(const EXAccountCoinMapItem& coin);
    // Checks the limits and the recipient. False when stopped before any request.
    bool submit();
    // The codes typed in the sheet, by row key; sends the transfer.
    void confirmCodes(const std::map<std::string, std::string>& codes);
    // The code rows the user's bound methods ask for.
    static std::vector<std::shared_ptr<EXInputSheetModel>> codeRows();
    // Asks for the SMS code of an internal transfer.
    void sendSmsCode();

private:
    void finish();
    bool checking_ = false;
    // The money may have gone when its reply is lost: the spot balance says.
    std::shared_ptr<Keelbase::MoneyAction> transfer_;
    Keelbase::LatestRequest chosenCoin_;
};

}  // namespace Tradehall
