/*
 * Decides what an OTC order's screen shows and allows in each order status, and whether a user may
 * pass from an advert to the order form. The static order methods read the status text and the
 * viewer's party from the order model; the footer's look and its button actions come from two
 * separate tables over the same states, so a change in one usually needs its match in the other.
 * The trade path runs from checkBalanceBeforeTrade through gateStep to a prompt, or to
 * requestTradeCheck, which opens the form. It first stores the screen and the refresh callback in
 * members, where the later callbacks look for them.
 */
#include "tradehall/otc/EXOTCVm.hpp"
#include "tradehall/otc/OTCTradeGate.hpp"

#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/services/EXIdentityScreens.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/assetpage/EXAssetScreens.hpp"
#include "tradehall/base/kit/safety/EXOTCSafetyCheckVm.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"
#include "tradehall/base/kit/views/alerts/EXOTCSafetyAlert.hpp"
#include "tradehall/base/kit/views/alerts/SafeSetItem.hpp"
#include "tradehall/base/kit/views/base/EXView.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"
#include "tradehall/otc/EXCountDownBtnFooter.hpp"
#include "tradehall/otc/EXOTCAvailablePaymentVc.hpp"
#include "tradehall/otc/EXOTCCreateOrderVC.hpp"
#include "tradehall/otc/EXOTCHistoryListVc.hpp"
#include "tradehall/otc/EXOTCPaymentListModel.hpp"

namespace Tradehall {

namespace {

// Shared by the footer's look and its action codes, so the statuses that hide the footer are the
// same ones in which neither button has an action. Status "7" is not among them, though
// isOrderInProgress counts it as ended.
bool finishedForFooter(const std::string& status) {
    return status == "3" || status == "4" || status == "8" || status == "9";
}

}  // namespace

// Picks a text key by status first and by the viewer's party second, then looks it up once at the
// end. The result is none, not an empty text, when the status has no tip or the tip depends on a
// party the order does not give.
std::optional<std::string> EXOTCVm::orderTipText(const EXOTCOrderDetailModel& order) {
    const auto side = order.isBuyer();
    const auto& s = order.status;
    std::string key;
    if (s == "1") {
        // The review tip comes before the party test, so it shows even when the viewer is neither
        // buyer nor seller. Without the flag, a buyer is told to confirm the payment and a seller
        // to wait for it.
        if (order.showWarnTip == "1")
            key = "otc_tip_orderDuringReview";
        else if (side)
            key = *side ? "otc_tip_buyerConfirmPaid" : "otc_tip_remindSellerWaitPay";
    } else if (s == "2") {
        // The seller's text is the same in both modes; only the waiting buyer's text has a fiat
        // variant. In status "2" a buyer with fiat trading open gets the key ending in "_forotc",
        // and a seller gets "otc_tip_remindSellerDidReceive" either way.
        if (side)
            key = !*side               ? "otc_tip_remindSellerDidReceive"
                  : otcFiatTradeOpen() ? "otc_tip_remindBuyerWaitConfirm_forotc"
                                       : "otc_tip_remindBuyerWaitConfirm";
    } else if (s == "3" || s == "8") {
        // Here the fiat switch is asked before the party, so with fiat trading open both parties
        // read the same completion text, and only otherwise does it differ by side.
        if (side)
            key = otcFiatTradeOpen() ? "otc_tip_buyerOrderComplete_forotc"
                  : *side            ? "otc_tip_buyerOrderComplete"
                                     : "otc_tip_sellerOrderComplete";
    } else if (s == "5") {
        // A downloaded text is never a format string: only its placeholders are filled.
        if (order.isComplainUser == "1")
            return Keelbase::formatWithArguments(LanguageTools::getString("otc_tip_appealOffence"),
                                                 {order.complainCommand});
        // The flag is compared with "0" and not just taken as "not 1", so an order whose flag is
        // empty gets no appeal tip.
        if (order.isComplainUser == "0") key = "otc_tip_appealDefense";
    }
    // An empty key is the sign that no branch above chose a tip, so a new status needs a key set
    // here or it shows nothing.
    if (key.empty()) return std::nullopt;
    return LanguageTools::getString(key);
}

bool EXOTCVm::isOrderInProgress(const std::string& status) {
    return !(status == "3" || status == "4" || status == "7" || status == "8" || status == "9");
}

// Builds a plain description of the footer without touching any view, and configOrderFooter
// applies it. For example, status "2" seen by the seller gives an appeal button on the left, an
// enabled confirm button on the right and a stopped countdown; the buyer gets the same left button
// but a disabled right one.
EXOrderFooterConfig EXOTCVm::orderFooterConfig(std::optional<OTCTradeType> side, const EXOTCOrderDetailModel& order) {
    EXOrderFooterConfig c;
    if (!side) return c;
    c.touched = true;
    const auto& s = order.status;
    if (finishedForFooter(s)) {
        c.hidden = true;
        return c;
    }
    // The side argument only decides whether the footer is touched at all. The titles and the
    // enabled state below follow the party read from the order itself.
    const auto buyer = order.isBuyer();
    using C = EXOrderFooterConfig::Countdown;
    // An appeal is settled before the party test, because its buttons depend on who complained and
    // not on who buys. It therefore also applies when the party is unknown.
    if (s == "5") {
        if (order.isComplainUser == "1") {
            c.leftKey = "otc_action_cancelAppeal";
            c.rightKey = "otc_text_orderPendingAppeal";
        } else {
            c.removeLeft = true;
            c.rightKey = "otc_tip_appealCharged";
        }
        // The right button only carries a status text during an appeal. orderActionCode does not
        // look at which button was pressed in this status, so it is the disabled state that keeps
        // the right one from standing for cancelling the appeal.
        c.rightEnabled = false;
        return c;
    }
    if (!buyer) return c;  // neither party: empty titles, nothing else changes
    // While payment is due the buyer can cancel or report the payment. The seller gets an empty
    // left title and a disabled right button with a waiting text, and the countdown starts for
    // both.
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

// Turns a press into an ActionCode using the same status values as orderFooterConfig. With side
// otcbuy, status "1" and the buyer viewing, the left button gives cancelOrder (0) and the right
// gives buyerPaid (1), or refresh (2) when showWarnTip is "1".
int EXOTCVm::orderActionCode(std::optional<OTCTradeType> side, const EXOTCOrderDetailModel& order, bool leftButton) {
    const auto& s = order.status;
    if (!side || finishedForFooter(s)) return noAction;
    if (s == "5") return order.isComplainUser == "1" ? cancelAppeal : noAction;
    const auto buyer = order.isBuyer();
    // Two flags are needed because the party may be unknown: then both are false, so a test for
    // the seller cannot be passed by merely not being the buyer.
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
    // The review case is tested before the party, in step with configOrderFooter, which puts the
    // refresh title on this button under the same two conditions.
    if (s == "1") return order.showWarnTip == "1" ? refresh : isBuyer ? buyerPaid : noAction;
    if (s == "2") return isBuyer ? noAction : sellerRelease;
    if (s == "6") return sellerRelease;
    return noAction;
}

void EXOTCVm::configOrderFooter(std::optional<OTCTradeType> side, const EXOTCOrderDetailModel& order,
                                EXCountDownBtnFooter& footer) {
    auto c = orderFooterConfig(side, order);
    if (!c.touched) return;
    // Set in both directions, so a footer hidden for one order state comes back when a later state
    // needs it. The same holds for the removed left button below.
    footer.setHidden(c.hidden);
    if (c.hidden) return;
    // Under review the right button reloads, whatever the side.
    if (order.status == "1" && order.showWarnTip == "1") c.rightKey = "otc_action_refreshOrder";
    // An empty key stands for an empty title and is returned as it is, without a lookup in the
    // language table.
    const auto text = [](const std::string& key) { return key.empty() ? key : LanguageTools::getString(key); };
    footer.setTitles(text(c.leftKey), text(c.rightKey));
    footer.setLeftRemoved(c.removeLeft);
    // This asks whether a value was given, not whether it is true: a stored false disables the
    // button, while no value leaves the button as it was.
    if (c.rightEnabled) footer.rightBtn->setEnabled(*c.rightEnabled);
    if (c.countdown == EXOrderFooterConfig::Countdown::started) footer.startCountDown();
    if (c.countdown == EXOrderFooterConfig::Countdown::stopped) footer.stopCountDown();
}

// True for the seller in status "1", the buyer in status "6" and both parties in status "2". A
// viewer who is neither party gets false in every status.
bool EXOTCVm::needsRefresh(const EXOTCOrderDetailModel& order) {
    const auto buyer = order.isBuyer();
    if (!buyer) return false;
    return (!*buyer && order.status == "1") || (*buyer && order.status == "6") || order.status == "2";
}

// The party matters only in status "1". If it is unknown there, the section is shown, since only a
// known seller is refused.
bool EXOTCVm::showsPaymentSection(const EXOTCOrderDetailModel& order) {
    if (order.status == "4" || order.status == "9") return false;
    const auto buyer = order.isBuyer();
    return !(order.status == "1" && buyer && !*buyer);
}

}  // namespace Tradehall

namespace Tradehall {

// Reads the login, user and app settings and returns the first obstacle without showing anything;
// checkBalanceBeforeTrade acts on it. A default-built step has the kind check, so each plain
// "return {}" below means that the user passes.
EXOTCGateStep EXOTCVm::gateStep(OTCTradeType side, std::optional<bool> balanceEmpty, bool hasPaymentType,
                                const std::vector<OTCPaymentModel>& advertPayments,
                                const CommonAryModel& userPayments) {
    using K = EXOTCGateStep::Kind;
    if (!savedLoginToken()) return {K::login, {}, {}, false};
    const auto user = UserInfoEntity::sharedInstance();
    const bool fiat = otcFiatTradeOpen();
    // Each prompt stops the user only while one of its own items is undone:
    // a phone passes the basics wherever the note offers it in place of the
    // authenticator, so the note never stops anyone with every row "Done".
    if (side == OTCTradeType::otcbuy) {
        // A buyer is judged on these two items alone and leaves here either way, so the fund
        // password, payment methods and balance arguments have no effect on a purchase.
        const std::vector<SafetyTypes> basics{SafetyTypes::nickName, SafetyTypes::reaName};
        if (safetyItemsDone(basics, false)) return {};
        return {K::safety, basics, fiat ? "otcSafeAlert_text_otcBuyDesc_forotc" : "otcSafeAlert_text_otcBuyDesc",
                false};
    }
    // The app setting decides whether the authenticator itself is asked for or whether the item
    // covering authenticator or phone will do. The same list is both tested and handed to the
    // prompt, so the user sees the items that were checked.
    const bool enforced = EXAppConfigManager::shared()->cfgModel().is_enforce_google_auth == "1";
    const std::vector<SafetyTypes> basics{SafetyTypes::nickName,
                                          enforced ? SafetyTypes::bindGoogle : SafetyTypes::bindGoolgeOrPhone,
                                          SafetyTypes::reaName};
    if (!safetyItemsDone(basics, false))
        return {K::safety, basics, fiat ? "otcSafeAlert_text_title_forotc" : "otcSafeAlert_text_title", false};
    // Only the fund password is tested here. The payment item is listed beside it in the prompt,
    // with hasPaymentType passed along for the alert, but a missing payment method alone does not
    // stop the user at this point.
    if (user->isCapitalPwordSet != "1")
        return {K::safety,
                {SafetyTypes::paypwd, SafetyTypes::payType},
                fiat ? "otcSafeAlert_text_settingDesc_forotc" : "otcSafeAlert_text_settingDesc",
                hasPaymentType};
    if (!hasMatchingPayment(advertPayments, userPayments)) return {K::noPayment, {}, {}, false};
    // A balance that is not known, such as one not yet loaded, counts as not empty and lets the
    // seller go on. Only an explicit true stops here.
    if (balanceEmpty.value_or(false)) return {K::lowBalance, {}, {}, false};
    return {};
}

// Compares each of the user's methods with the advert's keys until one pair is equal. Entries that
// are not objects are skipped, and an empty list on either side gives false, so a seller with no
// method set up ends at the noPayment prompt.
bool EXOTCVm::hasMatchingPayment(const std::vector<OTCPaymentModel>& advertPayments,
                                 const CommonAryModel& userPayments) {
    for (const auto& entry : userPayments.dictAry) {
        if (!entry.object()) continue;
        const auto method = EXOTCPaymentListModel::fromDictionary(*entry.object());
        for (const auto& offered : advertPayments)
            if (method.payment == offered.key) return true;
    }
    return false;
}

// Entry point for a trade from an advert. It runs the gate once and then either shows one prompt
// or asks the server. A prompt does not resume the trade when it closes; the next attempt calls
// this again and evaluates the gate afresh with new arguments.
void EXOTCVm::checkBalanceBeforeTrade(const std::string& advertId, OTCTradeType side,
                                      const std::shared_ptr<platform::UIViewController>& vc,
                                      std::optional<bool> balanceEmpty, bool hasPaymentType,
                                      const std::vector<OTCPaymentModel>& advertPayments,
                                      const CommonAryModel& userPayments, std::function<void()> refresh) {
    // Both members are replaced on each call and must be set before the step is handled, because
    // the alert and request callbacks read them later. The screen is held weakly, so a pending
    // prompt or request does not keep it alive through this object.
    currentVc = vc;
    refreshList = std::move(refresh);
    const auto step = gateStep(side, balanceEmpty, hasPaymentType, advertPayments, userPayments);
    std::weak_ptr<EXOTCVm> weak = weak_from_this();
    using K = EXOTCGateStep::Kind;
    switch (step.kind) {
        case K::login:
            BusinessTools::presentLogin("");
            return;
        case K::check:
            return requestTradeCheck(advertId, side);
        case K::safety: {
            auto alert = EXView::create<EXOTCSafetyAlert>();
            alert->hasPayment = step.hasPayment;
            alert->configure(LanguageTools::getString("common_text_tip"), LanguageTools::getString(step.messageKey),
                             step.items, LanguageTools::getString("common_text_btnCancel"));
            // The callback holds the view model weakly, so an alert that outlives its screen does
            // nothing when tapped.
            alert->alertCallback = [weak](SafetyTypes type) {
                if (auto self = weak.lock()) self->openSecuritySetting(type);
            };
            EXAlert::showAlert(alert, 20, false);
            return;
        }
        case K::noPayment: {
            std::string titles;
            // Joins the advert's payment titles with commas and no trailing one: titles A and B
            // give "A,B", which is placed between the two translated halves of the message.
            for (const auto& p : advertPayments) titles += (titles.empty() ? "" : ",") + p.title;
            auto alert = EXNormalAlert::create();
            alert->configTwoButtons(LanguageTools::getString("common_text_tip"),
                                    LanguageTools::getString("otc_sting_buyerOnlyCan") + titles +
                                        LanguageTools::getString("otc_string_youNeedDo"),
                                    LanguageTools::getString("common_text_btnCancel"),
                                    LanguageTools::getString("otc_string_goActivate"));
            alert->alertCallback = [weak](int index) {
                auto self = weak.lock();
                // Index 0 is the answer that moves on to the payment screen; any other index just
                // ends the prompt. The other two-button alerts here use the same rule.
                if (!self || index != 0) return;
                if (auto screen = self->currentVc.lock(); screen && screen->navigationController())
                    screen->navigationController()->pushViewController(EXOTCAvailablePaymentVc::create(), true);
            };
            EXAlert::showAlert(alert, 20, false);
            return;
        }
        case K::lowBalance: {
            const bool onlyContract = homeViewStatusFromInfo() == 3;
            const bool fiat = otcFiatTradeOpen();
            // Two independent conditions choose among four texts, so a change in wording has to be
            // made for each pairing of the contract-only and fiat cases.
            const char* key = onlyContract ? (fiat ? "onlyCo_otc_tip_lessCoin_forotc" : "onlyCo_otc_tip_lessCoin")
                                           : (fiat ? "otc_tip_lessCoin_forotc" : "otc_tip_lessCoin");
            auto alert = EXNormalAlert::create();
            alert->configTwoButtons(LanguageTools::getString("common_text_tip"), LanguageTools::getString(key),
                                    LanguageTools::getString("common_text_btnCancel"),
                                    LanguageTools::getString("alert_action_toTransfer"));
            alert->alertCallback = [weak](int index) {
                auto self = weak.lock();
                if (!self || index != 0) return;
                auto screen = self->currentVc.lock();
                if (!screen || !screen->navigationController()) return;
                EXTransferStart start;
                // The coin is read from the member when the button is tapped, not when the prompt
                // is built, so a value set while the prompt is open is the one used.
                start.otcModel = self->otcCoinMap;
                start.transferFlow = EXTransferFlow::otcToExchange;
                screen->navigationController()->pushViewController(EXAssetScreens::shared().transferScreen(start),
                                                                   true);
            };
            EXAlert::showAlert(alert, 20, false);
            return;
        }
    }
}

// Asks the server to validate the advert for this side and opens the order form only on success.
// It relies on currentVc and refreshList as checkBalanceBeforeTrade left them; without a live
// screen inside a navigation controller, a successful reply opens nothing.
void EXOTCVm::requestTradeCheck(const std::string& advertId, OTCTradeType side) {
    // The subscription is stored in this object's own dispose bag, so capturing a strong pointer
    // would form a cycle and keep the view model alive until the request ends.
    std::weak_ptr<EXOTCVm> weak = weak_from_this();
    const std::string type = side == OTCTradeType::otcbuy ? "buy" : side == OTCTradeType::otcsell ? "sell" : "";
    MapOptions quiet;
    // The toast is switched off because the error handler below presents the failure itself
    // through showErrorAlert.
    quiet.showToast = false;
    mapModel<EXVoidModel>(
        NetWorkService<OTCAPIEndPoint>::shared()->request(OTCAPIEndPoint::validateAdvert(advertId, type)), quiet)
        .subscribe(
            [weak, advertId, side](const EXVoidModel&) {
                auto self = weak.lock();
                auto screen = self ? self->currentVc.lock() : nullptr;
                if (!screen || !screen->navigationController()) return;
                auto order = EXOTCCreateOrderVC::create();
                order->advertId = advertId;
                order->tradeType = side;
                order->errorCallback = [weak] {
                    // The refresh callback is optional and empty by default, and calling an empty
                    // std::function throws, so it is tested first.
                    if (auto vm = weak.lock(); vm && vm->refreshList) vm->refreshList();
                };
                screen->navigationController()->pushViewController(order, true);
            },
            [weak](const rx::Error& error) {
                if (auto self = weak.lock()) self->showErrorAlert(error.code, error.message);
            })
        .disposed(disposebag);
}

// Chooses the form of the message by code: 2069 offers a way to the order history, 2079 has a
// single button to acknowledge it, and any other code is shown as a plain failure. The text is the
// received message in all three.
void EXOTCVm::showErrorAlert(int code, const std::string& message) {
    std::weak_ptr<EXOTCVm> weak = weak_from_this();
    if (code == 2069) {
        auto alert = EXNormalAlert::create();
        alert->configTwoButtons(LanguageTools::getString("common_text_tip"), message,
                                LanguageTools::getString("common_text_btnCancel"),
                                LanguageTools::getString("alert_action_toDealWith"));
        alert->alertCallback = [weak](int index) {
            auto self = weak.lock();
            auto screen = self ? self->currentVc.lock() : nullptr;
            if (index == 0 && screen && screen->navigationController())
                screen->navigationController()->pushViewController(EXOTCHistoryListVc::create(), true);
        };
        EXAlert::showAlert(alert, 20, false);
    } else if (code == 2079) {
        auto alert = EXNormalAlert::create();
        alert->configAlert(LanguageTools::getString("common_text_tip"), message,
                           LanguageTools::getString("alert_common_iknow"), 0);
        EXAlert::showAlert(alert, 20, false);
    } else {
        EXAlert::showFail(message);
    }
}

std::shared_ptr<platform::UIViewController> EXOTCVm::securityScreenFor(SafetyTypes type) const {
    switch (type) {
        case SafetyTypes::nickName:
            return EXSafetyItemScreens::shared().screenFor(type);
        // Either method is bound in the security centre, which offers both.
        case SafetyTypes::bindPhone:
        case SafetyTypes::bindGoogle:
        case SafetyTypes::bindGoolgeOrPhone:
            return EXSafetyItemScreens::shared().screenFor(SafetyTypes::bindGoolgeOrPhone);
        case SafetyTypes::reaName:
            // Null here is deliberate: at this level openSecuritySetting shows a result sheet
            // instead of pushing a screen, and it handles that case before asking for one.
            if (UserInfoEntity::sharedInstance()->authLevel == "0") return nullptr;
            return EXIdentityScreens::shared().entryScreen();
        case SafetyTypes::paypwd:
            return EXSafetyItemScreens::shared().screenFor(type);
        case SafetyTypes::payType:
            return EXOTCAvailablePaymentVc::create();
        case SafetyTypes::none:
            break;
    }
    return nullptr;
}

// Called from the safety prompt with the item tapped. The identity case with level "0" is
// presented as a sheet and must be handled first, as securityScreenFor returns null for it and the
// tap would otherwise do nothing.
void EXOTCVm::openSecuritySetting(SafetyTypes type) {
    auto screen = currentVc.lock();
    if (!screen) return;
    if (type == SafetyTypes::reaName && UserInfoEntity::sharedInstance()->authLevel == "0") {
        Keelbase::KeelbaseAlert::showVc(EXIdentityScreens::shared().resultSheet(), true, 0.9);
        return;
    }
    if (auto next = securityScreenFor(type); next && screen->navigationController())
        screen->navigationController()->pushViewController(next, true);
}

}  // namespace Tradehall
