#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/LatestRequest.hpp"
#include "keelbase/net/MoneyAction.hpp"
#include "libs/rx/BehaviorRelay.hpp"
#include "libs/rx/Disposable.hpp"
#include "swap/models/EXContractOrderRecords.hpp"
#include "swap/models/EXSwapPositionModel.hpp"
#include "swap/orders/EXStopProfitLossRules.hpp"

namespace Swap {

// The take-profit and stop-loss screen's state and rules: the checked sides
// (one always stays), the price type, which fields show, when confirm takes
// a tap, the estimate per side, the checks and the two orders, and the
// requests: the creation is sent once while it is out, and only the latest
// price list and order lists land. The screen writes the fields' texts into
// `inputs` and draws what the model tells.
class EXStopProfitLossVcViewModel : public std::enable_shared_from_this<EXStopProfitLossVcViewModel> {
public:
    static std::shared_ptr<EXStopProfitLossVcViewModel> create();

    // Which price fields are shown.
    struct Shown {
        bool profitTrigger = false, profitExcutive = false, lossTrigger = false, lossExcutive = false;
    };
    // One side's estimate line: its text without the word, and whether it reads as a gain.
    struct Estimate {
        std::string amount;
        bool gain = false;
    };
    // What a tap on confirm came to.
    struct Confirmed {
        enum class Kind { nothing, refused, dialog, sent, busy } kind = Kind::nothing;
        std::string failure;          // the text of a refusal
        std::vector<AlertInfo> rows;  // the rows of the confirmation dialog
    };

    EXStopProfitLossInputs inputs;
    std::optional<EXSwapPositionModel> positionModel;
    std::string lastPrice = "--";
    std::string marginCoin;
    std::vector<EXContractOrderModel> stopProfitList;
    std::vector<EXContractOrderModel> stopLossList;
    // True from the creation request until its reply (not while its outcome is unknown).
    rx::BehaviorRelay<bool> submitting{false};

    std::function<void()> onSubmitted;
    std::function<void()> onListsChanged;
    std::function<void()> onLastPriceChanged;
    // A cancel-all ended: whether its orders were cancelled.
    std::function<void(bool profit, bool cancelled)> onRevoked;
    // A side's cancel-all went out or came back; held by an unknown outcome
    // it is not out, so its button takes a tap that says so.
    std::function<void(bool profit, bool sending)> onRevokeSending;

    void setPosition(std::optional<EXSwapPositionModel> position);

    // False when the tap changes nothing: the last checked side stays.
    bool toggleSide(bool profit);
    bool checked(bool profit) const { return profit ? inputs.profitChecked : inputs.lossChecked; }
    // A new price type; every price field empties with it.
    void choosePriceType(EXStopProfitLossPriceType type);
    Shown shownFields() const;
    bool confirmEnabled() const;

    // None while the side's price source is empty: its line keeps its text.
    std::optional<Estimate> estimate(bool profit) const;
    // The side's inputs are empty, so is its line.
    bool lineEmptied(bool profit) const;

    Confirmed confirm();
    // The dialog's confirm: sends the orders it showed.
    bool submitPending();
    bool submit(const std::optional<SLContractStopProfitOrStopLossOrder>& profit,
                const std::optional<SLContractStopProfitOrStopLossOrder>& loss);

    // The position's take-profit and stop-loss lists; `answered`, when given,
    // is told whether they came.
    void requestProfitOrLossOrder(std::function<void(bool)> answered = {});
    void refreshLastPrice();
    bool revoke(bool profit);
    bool revoking(bool profit) const;

    EXStopProfitLossVcViewModel();

private:
    // Creating the orders and revoking each side's: money actions whose lost
    // replies are checked against the lists.
    Keelbase::MoneyAction& action(std::shared_ptr<Keelbase::MoneyAction>& slot);
    std::shared_ptr<Keelbase::MoneyAction> submit_, revokeProfit_, revokeLoss_;
    // Whether the stop lists came from the exchange yet.
    bool listsLoaded_ = false;
    std::optional<SLContractStopProfitOrStopLossOrder> pendingProfit_, pendingLoss_;
    Keelbase::LatestRequest lists_;
    Keelbase::LatestRequest prices_;
    // The price request still out; the next beat replaces it so requests never pile up.
    rx::Disposable priceRequest_;
};

}  // namespace Swap
