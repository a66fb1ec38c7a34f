#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "keelbase/net/MoneyAction.hpp"
#include "libs/rx/BehaviorRelay.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/kit/fields/EXOTCTradeTextField.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/otc/EXCountDownBtnFooter.hpp"
#include "tradehall/otc/EXOTCCreateOrderVm.hpp"
#include "tradehall/otc/EXOTCOrderEnums.hpp"
#include "tradehall/otc/EXOTCWantedModel.hpp"

namespace Tradehall {

class EXSelectionTitleBar;
class EXTradingWithInfoView;

// The counterpart of a typed order amount: the coin quantity of a fiat
// amount, or the fiat amount of a quantity, and the amount the limits judge.
struct EXOTCCounterpart {
    std::string caculateResult;
    std::string line;         // "≈13.79310344 USDT"
    std::string limitAmount;  // the fiat amount checked against the limits
};
EXOTCCounterpart otcRecalculateCounterpart(OTCPaymentType mode, std::string_view text, std::string_view price,
                                           int coinPrecision, int fiatPrecision, std::string_view coinName,
                                           std::string_view payCoin);
// The same, written over `out`: its texts keep their room from one key to the
// next. `text` is the field's own text, never one of `out`'s.
void otcRecalculateCounterpart(EXOTCCounterpart& out, OTCPaymentType mode, std::string_view text,
                               std::string_view price, int coinPrecision, int fiatPrecision, std::string_view coinName,
                               std::string_view payCoin);
// Inside the advert's limits, both ends included; an empty maximum admits nothing.
bool otcAmountWithinLimits(const std::string& amount, const std::string& minTrade, const std::string& maxTrade);
// What the "all" button puts in the field, by side and mode.
std::string otcFillMaximum(OTCTradeType side, OTCPaymentType mode, const EXOTCWantedModel& advert, int coinPrecision,
                           int fiatPrecision, int fiatCoinPrecision);

// Placing an order against one advert: the amount typed as fiat or as coin,
// its counterpart, the limits, and a 60-s lifetime. Placing is a money
// action: the place button is held while it is out, and after a lost reply
// until the user's unpaid orders have come back; the order found there for
// this advert and amount opens as a placed one would.
class EXOTCCreateOrderVC : public NavCustomVC {
public:
    static constexpr double kErrorDelay = 0.4;
    static std::shared_ptr<EXOTCCreateOrderVC> create() { return std::make_shared<EXOTCCreateOrderVC>(); }

    std::string advertId;
    std::optional<OTCTradeType> tradeType;
    std::function<void()> errorCallback;
    std::string caculateResult;
    std::optional<EXOTCWantedModel> wantedModel;
    rx::BehaviorRelay<OTCPaymentType> rx_paymentType{OTCPaymentType::paymentMoney};

    std::shared_ptr<platform::UILabel> priceLabel;
    std::shared_ptr<EXTradingWithInfoView> tradingInfoView;
    std::shared_ptr<EXOTCTradeTextField> userInputField;
    // A seller's available balance of the coin.
    std::shared_ptr<platform::UILabel> advanceLab;
    // A buyer's notice of the withdrawal limit, while the desk's wind control is on.
    std::shared_ptr<platform::UIView> otcTipView;
    std::shared_ptr<platform::UILabel> withdrawTipLabel;
    std::shared_ptr<platform::UILabel> tipContent;
    std::shared_ptr<EXCountDownBtnFooter> footerBtn;
    std::shared_ptr<EXSelectionTitleBar> selectionTitleBar;

    void setNavCustomV() override;
    void viewDidLoad() override;
    void requestAdvertDetail();
    void applyAdvert(const EXOTCWantedModel& model);
    void applyInputMode(OTCPaymentType mode);
    void recalculateCounterpart(const std::string& text);
    void checkAmountLimits(const std::string& amount);
    void fillMaximum();
    void placeOrder();
    void submitOrder(const std::optional<std::string>& capitalPword);
    void showCreatedOrder(const std::string& sequence);
    void handleOrderError(int code, const std::string& message);
    // The place action is out, or its outcome unknown.
    bool submitting() const { return orderVm_->submitting(); }

private:
    // The parts of `viewDidLoad`, in its order.
    void buildInputs(const std::weak_ptr<EXOTCCreateOrderVC>& weak);
    double buildNotices();
    void buildInfo(double belowTip);
    void buildFooter(const std::weak_ptr<EXOTCCreateOrderVC>& weak);
    void bindModel(const std::weak_ptr<EXOTCCreateOrderVC>& weak);
    int coinPrecision() const;
    int fiatPrecision() const;
    std::string coinName() const;
    std::weak_ptr<EXOTCCreateOrderVC> weakSelf();
    rx::DisposeBag bag_;
    EXOTCCounterpart counterpart_;
    // The advert's detail and the order's placing, for `advertId` and `tradeType`.
    EXOTCCreateOrderVm& vm();
    std::shared_ptr<EXOTCCreateOrderVm> orderVm_ = EXOTCCreateOrderVm::create();
};

}  // namespace Tradehall
