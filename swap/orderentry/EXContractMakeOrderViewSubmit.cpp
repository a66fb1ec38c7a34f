// The order form's buy and sell buttons: the gates, the checks of the inputs
// and of the order, and the hand-over to the host.
#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/UITextField.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/orderentry/EXContractMakeOrderView.hpp"
#include "swap/orderentry/EXContractMakeOrderViewParts.hpp"
#include "swap/orderentry/EXSliderInputView.hpp"
#include "swap/orderentry/EXSwapDoubleComfirmAlertView.hpp"
#include "swap/orderentry/EXSwapMarkOrderViewModel.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXSBorderField.hpp"
#include "swap/ui/EXSButton.hpp"
#include "swap/ui/EXSStepInputView.hpp"

namespace Swap {

using FormKind = EXSwapMarketOrderType::Kind;

namespace {

// How far `price` lies beyond `reference` on the unfavourable side, as a
// fraction of the reference; none without a reference to divide by.
std::optional<std::string> priceDeviation(std::string_view price, std::string_view reference, bool buy) {
    // No value means "not comparable", which the caller takes as no failure. The empty test comes
    // before isZero(), so an empty reference is never read as a number. A zero reference is turned
    // away because it is the divisor below.
    if (reference.empty() || isZero(reference) || price.empty()) return std::nullopt;
    // The sign carries the direction. Against a reference of 100, a buy at 110 gives 10 and then
    // 0.1, while a sell at 110 gives -10 and then -0.1, so a price better than the reference comes
    // out negative.
    const auto difference = buy ? bigSub(price, reference, orderform::kFormDecimals, false) : bigSub(reference, price, orderform::kFormDecimals, false);
    return bigDiv(difference, reference, orderform::kFormDecimals, false);
}

}  // namespace

// The gates run from the account to the order, and the first that fails ends the tap: login,
// contract account, identity level, typed inputs, then the order's limits. Each gate hands over to
// its own prompt, so at most one is raised per tap.
void EXContractMakeOrderView::clickBuyOrSellBtn(platform::UIControl& sender) {
    auto& sdk = EXSwapPlatformSDK::shared();
    if (!sdk.activeAccount) {
        sdk.loginCallBack();
        return;
    }
    if (!SLUserConfig::checkHasOpenContract()) {
        if (openContractAlert) openContractAlert();
        return;
    }
    // While the sell-only button is hidden its selection counts for nothing here and the show type
    // decides. An unset show type compares unequal to showOpen, so it does not count as opening.
    const bool opens = onlySellBtn->isHidden() ? _transactionShowType == EXSwapTransationViewShowType::showOpen
                                               : !onlySellBtn->isSelected();
    // Only opening is held back by the identity level; closing a position goes on past this gate.
    if (opens && currentUserConfig.forceKycOpen == "1" && currentUserConfig.authLevel != "1") {
        platform::NotificationCenter::defaultCenter().post(EXContractKycLimitNotification);
        return;
    }
    // The reload comes before the checks because getOrder() hands out models held by the view
    // model instead of building one from the inputs.
    reloadMakeOrderData();
    if (!validateInput()) return;
    auto order = getOrder(sender);
    // validateOrder() also runs without an order, so that its limits can raise a message. The
    // second test then stops the tap, and the dereferences below rely on it.
    if (!validateOrder(sender, order) || !order) return;
    if (!EXStoreData::getOnComfirmSwapAlert()) {
        if (clickTradeBlock) clickTradeBlock(*order);
        return;
    }
    if (onlySellBtn->isSelected()) order->closePosition = true;
    showConfirmation(*order);
}

// The card's callback holds its own copy of the order, so what is confirmed is what the card was
// given, even if the form's inputs change meanwhile. The form is held weakly: confirming after it
// is gone does nothing.
void EXContractMakeOrderView::showConfirmation(const EXContractOrderModel& order) {
    auto card = EXSwapDoubleComfirmAlertView::create();
    card->config(order);
    std::weak_ptr<EXContractMakeOrderView> weak =
        std::static_pointer_cast<EXContractMakeOrderView>(shared_from_this());
    card->confimModelCallBack = [weak, order] {
        auto self = weak.lock();
        if (self && self->clickTradeBlock) self->clickTradeBlock(order);
    };
    EXAlert::showAlert(card, 20, false, std::nullopt);
}

// Stops at the first input that fails and moves the focus there without a message. An input fails
// when it is empty or not above zero: "0" is refused, "0.5" passes.
bool EXContractMakeOrderView::validateInput() {
    const auto refuse = [](const std::shared_ptr<platform::UITextField>& input) {
        input->becomeFirstResponder();
        return false;
    };
    if (defineOrderType.kind == FormKind::limited && orderform::emptyOrNotPositive(orderform::textOf(priceTextField->input())))
        return refuse(priceTextField->input());
    // A plan order needs its trigger price in any case. The execution price is asked for only when
    // the plan does not execute at market.
    if (isPlanType()) {
        if (orderform::emptyOrNotPositive(orderform::textOf(triggerTextField->input))) return refuse(triggerTextField->input);
        if (performPriceType != EXSwapPlanOrderPriceType::marketPlan &&
            orderform::emptyOrNotPositive(orderform::textOf(performTextField->input)))
            return refuse(performTextField->input);
    }
    const auto& volume = volumeTextField->stepInput()->input;
    if (orderform::emptyOrNotPositive(orderform::textOf(volume))) return refuse(volume);
    // With the switch on, both stop prices are required; filling in just one still refuses.
    if (stopPLButton->isSelected()) {
        if (orderform::emptyOrNotPositive(orderform::textOf(stopProfitPriceField->input))) return refuse(stopProfitPriceField->input);
        if (orderform::emptyOrNotPositive(orderform::textOf(stopLossPriceField->input))) return refuse(stopLossPriceField->input);
    }
    return true;
}

// Returns a copy, so a mark the caller puts on the order stays out of the view model. The button
// is told by its address, and a sender that is neither button gives no order.
std::optional<EXContractOrderModel> EXContractMakeOrderView::getOrder(const platform::UIControl& btn) const {
    if (!makeOrderViewModel_ || !_transactionShowType) return std::nullopt;
    const bool closing =
        onlySellBtn->isSelected() || *_transactionShowType == EXSwapTransationViewShowType::showClose;
    const auto& model = *makeOrderViewModel_;
    // Closing reverses the position's side: buying ends a short and selling ends a long, so the
    // buy button maps to orderCloseShortModel.
    if (&btn == buyBtn.get()) return closing ? model.orderCloseShortModel : model.orderLongModel;
    if (&btn == sellBtn.get()) return closing ? model.orderCloseMoreModel : model.orderShortModel;
    return std::nullopt;
}

bool EXContractMakeOrderView::validateOrder(const platform::UIControl& btn,
                                            const std::optional<EXContractOrderModel>& order) {
    const EXContractsModel* info = contract();
    // Without a view model getOrder() has returned no order either, and the caller stops on that.
    if (!makeOrderViewModel_ || !makeOrderViewModel_->itemModel || !info) return true;
    const auto& model = *makeOrderViewModel_;
    const auto& limits = info->coinResultVo;
    // A missing order counts as quantity "0", which falls under any minimum above zero and so gets
    // that minimum's message.
    const std::string quantity = order ? order->qty : "0";
    const auto refuse = [this](const std::string& message) {
        showFail(message);
        return false;
    };
    // A closing order is held to the volume limits alone; the funds, value and price checks below
    // are for opening.
    if (closingSide()) {
        if (greaterThan(quantity, limits.maxLimitVolume)) return refuse(orderform::fillOne("cp_tip_text6", limits.maxLimitVolume));
        if (lessThan(quantity, limits.minOrderVolume)) return refuse(orderform::fillOne("cp_content_text13", limits.minOrderVolume));
        return true;
    }
    const std::string freeze = order ? order->freezAssets : "0";
    std::string available = model.canUseAmount();
    if (available.empty()) available = "0";
    // Strictly greater: with 100 available, freezing 100 passes and 100.01 is refused. The host is
    // told through its callback instead of a failure message.
    if (greaterThan(freeze, available)) {
        if (moneyShortCallBack) moneyShortCallBack();
        return false;
    }
    // The unit stands apart from its figure: "5 USDT".
    const std::string coin = " " + (info->contractSide == "0" ? info->base : info->quote_coin);
    // The quantity of a market-priced order is an amount of the coin, so it meets the money
    // limits, not the volume ones. Returning here also skips the price checks, which need a typed
    // price.
    if (marketPriced()) {
        if (greaterThan(quantity, limits.maxMarketMoney))
            return refuse(orderform::text("cp_tip_text8") + limits.maxMarketMoney + coin + "！");
        if (lessThan(quantity, limits.minOrderMoney))
            return refuse(orderform::fillOne("cp_content_text10", limits.minOrderMoney + coin));
        return true;
    }
    // A value entry's quantity is an amount of the coin too. It is bounded by the view model's
    // value limits, and the volume checks further down pass it over.
    const bool valueEntry = openOrderType == EXOpenOrderType::value;
    if (valueEntry) {
        if (greaterThan(quantity, model.openOrderValueMax))
            return refuse(orderform::fillOne("order_placement_text4", model.openOrderValueMax + coin));
        if (lessThan(quantity, model.openOrderValueMin))
            return refuse(orderform::fillOne("order_placement_text3", model.openOrderValueMin + coin));
    }
    // Value entries are priced like any other: the price checks apply to them too.
    if (order && validateLimitPriceDeviationRatioFailure(btn, *order, *model.itemModel, limits))
        return refuse(orderform::text("cp_content_text12"));
    if (!valueEntry && greaterThan(quantity, limits.maxLimitVolume))
        return refuse(orderform::fillOne("cp_tip_text6", limits.maxLimitVolume));
    // The deviation check above lets an empty price through, since there is nothing to compare, so
    // it has to be caught here.
    if (orderform::limitTyped(defineOrderType) && order && order->px.empty()) return refuse(orderform::text("cp_overview_text50"));
    if (!valueEntry && lessThan(quantity, limits.minOrderVolume))
        return refuse(orderform::fillOne("cp_content_text13", limits.minOrderVolume));
    return true;
}

bool EXContractMakeOrderView::validateLimitPriceDeviationRatioFailure(const platform::UIControl& btn,
                                                                      const EXContractOrderModel& order,
                                                                      const EXSwapItemModel& itemM,
                                                                      const EXCoinResultVoModel& validModel) const {
    // An empty range switches the check off.
    if (validModel.priceRange.empty()) return false;
    const bool buy = &btn == buyBtn.get();
    if (!buy && &btn != sellBtn.get()) return false;
    std::optional<std::string> away;
    // A typed price is measured against the last price, a plan's execution price against its own
    // trigger price. Other types leave `away` empty and cannot fail.
    if (orderform::limitTyped(defineOrderType))
        away = priceDeviation(order.px, itemM.last_px, buy);
    else if (defineOrderType == EXSwapMarketOrderType::planOrder(false))
        away = priceDeviation(order.exec_px, order.triggerPrice, buy);
    // The range is a fraction. With a range of 0.1 and a reference of 100, a buy at 115 gives 0.15
    // and fails, one at exactly 110 passes, and one at 85 gives -0.15 and passes.
    return away && greaterThan(*away, validModel.priceRange);
}

}  // namespace Swap
