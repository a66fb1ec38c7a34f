#include "tradehall/otc/EXOTCVm.hpp"

#include "keelbase/foundation/TextTemplate.hpp"
#include "tradehall/config/EXAppConfigManager.hpp"
#include "tradehall/language/LanguageTools.hpp"
#include "tradehall/otc/EXCountDownBtnFooter.hpp"

namespace Tradehall {

namespace {

bool fiatTradeOpen() {
    return EXAppConfigManager::shared()->cfgModel().fiat_trade_open == "1";
}

bool finishedForFooter(const std::string& status) {
    return status == "3" || status == "4" || status == "8" || status == "9";
}

}  // namespace

std::optional<std::string> EXOTCVm::orderTipText(const EXOTCOrderDetailModel& order) {
    const auto side = order.isBuyer();
    const auto& s = order.status;
    std::string key;
    if (s == "1") {
        if (order.showWarnTip == "1") key = "otc_tip_orderDuringReview";
        else if (side) key = *side ? "otc_tip_buyerConfirmPaid" : "otc_tip_remindSellerWaitPay";
    } else if (s == "2") {
        if (side) key = !*side ? "otc_tip_remindSellerDidReceive"
                        : fiatTradeOpen() ? "otc_tip_remindBuyerWaitConfirm_forotc"
                                          : "otc_tip_remindBuyerWaitConfirm";
    } else if (s == "3" || s == "8") {
        if (side) key = fiatTradeOpen() ? "otc_tip_buyerOrderComplete_forotc"
                        : *side         ? "otc_tip_buyerOrderComplete"
                                        : "otc_tip_sellerOrderComplete";
    } else if (s == "5") {
        // A downloaded text is never a format string: only its placeholders are filled.
        if (order.isComplainUser == "1")
            return Keelbase::formatWithArguments(LanguageTools::getString("otc_tip_appealOffence"),
                                                 {order.complainCommand});
        if (order.isComplainUser == "0") key = "otc_tip_appealDefense";
    }
    if (key.empty()) return std::nullopt;
    return LanguageTools::getString(key);
}

bool EXOTCVm::isOrderInProgress(const std::string& status) {
    return !(status == "3" || status == "4" || status == "7" || status == "8" || status == "9");
}

EXOrderFooterConfig EXOTCVm::orderFooterConfig(std::optional<OTCTradeType> side, const EXOTCOrderDetailModel& order) {
    EXOrderFooterConfig c;
    if (!side) return c;
    c.touched = true;
    const auto& s = order.status;
    if (finishedForFooter(s)) {
        c.hidden = true;
        return c;
    }
    const auto buyer = order.isBuyer();
    using C = EXOrderFooterConfig::Countdown;
    if (s == "5") {
        if (order.isComplainUser == "1") {
            c.leftKey = "otc_action_cancelAppeal";
            c.rightKey = "otc_text_orderPendingAppeal";
        } else {
            c.removeLeft = true;
            c.rightKey = "otc_tip_appealCharged";
        }
        c.rightEnabled = false;
        return c;
    }
    if (!buyer) return c;  // neither party: empty titles, nothing else changes
    if (s == "1") {
        c.leftKey = *buyer ? "common_text_btnCancel" : "";
        c.rightKey = *buyer ? "otc_action_buyerDidPay" : "otc_text_waitPay";
        c.rightEnabled = *buyer;
        c.countdown = C::started;
    } else if (s == "2") {
        c.leftKey = "otc_action_appeal";
        c.rightKey = *buyer ? "otc_tip_sellerPendingCoin" : "otc_action_confirmSendCoin";
        c.rightEnabled = !*buyer;
        c.countdown = C::stopped;
    } else if (s == "6") {
        c.leftKey = "otc_action_appeal";
        c.rightKey = *buyer ? "otc_text_sellerSendingCoin" : "otc_action_confirmSendCoin";
        c.rightEnabled = true;
        c.countdown = C::stopped;
    } else {
        c.rightEnabled = true;
    }
    return c;
}

int EXOTCVm::orderActionCode(std::optional<OTCTradeType> side, const EXOTCOrderDetailModel& order, bool leftButton) {
    const auto& s = order.status;
    if (!side || finishedForFooter(s)) return noAction;
    if (s == "5") return order.isComplainUser == "1" ? cancelAppeal : noAction;
    const auto buyer = order.isBuyer();
    const bool isBuyer = buyer && *buyer;
    const bool isSeller = buyer && !*buyer;
    if (leftButton) {
        if (*side == OTCTradeType::otcsell) return s == "2" && isSeller ? appeal : noAction;
        if (*side == OTCTradeType::otcbuy) {
            if (s == "1") return isBuyer ? cancelOrder : noAction;
            if (s == "6") return appeal;
            if (s == "2") return isBuyer ? appeal : noAction;
        }
        return noAction;
    }
    if (s == "1") return order.showWarnTip == "1" ? refresh : isBuyer ? buyerPaid : noAction;
    if (s == "2") return isBuyer ? noAction : sellerRelease;
    if (s == "6") return sellerRelease;
    return noAction;
}

void EXOTCVm::configOrderFooter(std::optional<OTCTradeType> side, const EXOTCOrderDetailModel& order,
                                EXCountDownBtnFooter& footer) {
    auto c = orderFooterConfig(side, order);
    if (!c.touched) return;
    footer.setHidden(c.hidden);
    if (c.hidden) return;
    // Under review the right button reloads, whatever the side.
    if (order.status == "1" && order.showWarnTip == "1") c.rightKey = "otc_action_refreshOrder";
    const auto text = [](const std::string& key) { return key.empty() ? key : LanguageTools::getString(key); };
    footer.setTitles(text(c.leftKey), text(c.rightKey));
    footer.setLeftRemoved(c.removeLeft);
    if (c.rightEnabled) footer.rightBtn->setEnabled(*c.rightEnabled);
    if (c.countdown == EXOrderFooterConfig::Countdown::started) footer.startCountDown();
    if (c.countdown == EXOrderFooterConfig::Countdown::stopped) footer.stopCountDown();
}

bool EXOTCVm::needsRefresh(const EXOTCOrderDetailModel& order) {
    const auto buyer = order.isBuyer();
    if (!buyer) return false;
    return (!*buyer && order.status == "1") || (*buyer && order.status == "6") || order.status == "2";
}

bool EXOTCVm::showsPaymentSection(const EXOTCOrderDetailModel& order) {
    if (order.status == "4" || order.status == "9") return false;
    const auto buyer = order.isBuyer();
    return !(order.status == "1" && buyer && !*buyer);
}

}  // namespace Tradehall
