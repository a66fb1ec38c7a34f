/*
 * Gates sensitive actions on the user's bindings, identity and fund password. A failing check
 * records the asking screen in currentVc, puts up a checklist built by makeAlert and answers
 * false; a picked row comes back later through the alert's callback to openSafetyItem, which
 * pushes the matching screen. Nothing resumes the action after that, so the caller has to run its
 * check again. currentVc and shownAlert are single slots that a later failing check overwrites.
 * The set-up screens come from a replaceable factory held at the end.
 */
#include "tradehall/base/kit/safety/EXOTCSafetyCheckVm.hpp"

#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/views/alerts/EXOTCSafetyAlert.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"

namespace Tradehall {

namespace {

// The setting is a string and only exactly "1" enforces; an empty or different value leaves either
// binding acceptable.
bool enforced() {
    return EXAppConfigManager::shared()->cfgModel().is_enforce_google_auth == "1";
}

void pushOn(const std::shared_ptr<platform::UIViewController>& vc,
            const std::shared_ptr<platform::UIViewController>& screen) {
    auto nav = vc ? vc->navigationController() : nullptr;
    if (nav) nav->pushViewController(screen, true);
}

}  // namespace

EXOTCSafetyCheckVm& EXOTCSafetyCheckVm::shared() {
    return *platform::AppContext::current().getShared<EXOTCSafetyCheckVm>();
}

// The || belongs to the unenforced branch alone, since ?: binds looser. With isOpenMobileCheck "1"
// and googleStatus "0" this is false while Google is enforced and true otherwise.
bool EXOTCSafetyCheckVm::isBindingSatisfied() {
    const auto user = UserInfoEntity::sharedInstance();
    return enforced() ? user->googleStatus == "1" : user->isOpenMobileCheck == "1" || user->googleStatus == "1";
}

bool EXOTCSafetyCheckVm::needsGoogleBinding() {
    return enforced() && UserInfoEntity::sharedInstance()->googleStatus != "1";
}

// Together with needsGoogleBinding this splits the failing case of isBindingSatisfied: when that
// is false exactly one of the two is true, and when it is true neither is. The three conditions
// have to change together.
bool EXOTCSafetyCheckVm::needsPhoneOrGoogleBinding() {
    const auto user = UserInfoEntity::sharedInstance();
    return !enforced() && user->isOpenMobileCheck != "1" && user->googleStatus != "1";
}

std::shared_ptr<EXOTCSafetyAlert> EXOTCSafetyCheckVm::makeAlert(const std::string& titleKey,
                                                                const std::string& messageKey,
                                                                const std::vector<SafetyTypes>& types,
                                                                bool hasPayment) {
    auto alert = EXView::create<EXOTCSafetyAlert>();
    alert->hasPayment = hasPayment;
    alert->configure(LanguageTools::getString(titleKey), LanguageTools::getString(messageKey), types,
                     LanguageTools::getString("common_text_btnCancel"));
    // Weak, because this object holds the alert in shownAlert and the alert holds the callback: a
    // strong capture would close a cycle. The object must be owned by a shared_ptr, as create()
    // gives; otherwise weak is empty and a picked row does nothing.
    std::weak_ptr<EXOTCSafetyCheckVm> weak = weak_from_this();
    alert->alertCallback = [weak](SafetyTypes type) {
        if (auto self = weak.lock()) self->openSafetyItem(type);
    };
    shownAlert = alert;
    return alert;
}

bool EXOTCSafetyCheckVm::failCentred(const std::shared_ptr<platform::UIViewController>& vc, const std::string& titleKey,
                                     const std::string& messageKey, const std::vector<SafetyTypes>& types,
                                     bool hasPayment) {
    // Recorded before the alert appears, because a picked row opens on this screen. The constant
    // false below lets a check return this call directly.
    currentVc = vc;
    EXAlert::showAlert(makeAlert(titleKey, messageKey, types, hasPayment), 20, false);
    return false;
}

// Leaves currentVc alone, so a picked row opens on whichever screen was recorded before;
// checkGoogleBinding sets it first.
std::shared_ptr<EXOTCSafetyAlert> EXOTCSafetyCheckVm::showSafetyAlert(SafetyTypes type, const std::string& messageKey) {
    auto alert = makeAlert("common_text_tip", messageKey, {type}, false);
    EXAlert::showAlert(alert, 20, false);
    return alert;
}

bool EXOTCSafetyCheckVm::checkGoogleBinding(const std::shared_ptr<platform::UIViewController>& vc) {
    if (isBindingSatisfied()) return true;
    currentVc = vc;
    if (enforced()) {
        showSafetyAlert(SafetyTypes::bindGoogle, "internalTransfer_tip_bindGoogleFirst");
    } else {
        // The note says what comes first; its one row, what to link.
        showSafetyAlert(SafetyTypes::bindGoolgeOrPhone, "internalTransfer_tip_bindPhoneOrGoogleFirst");
    }
    return false;
}

bool EXOTCSafetyCheckVm::checkGoogleForWithdraw(const std::shared_ptr<platform::UIViewController>& vc) {
    if (isBindingSatisfied()) return true;
    if (enforced())
        return failCentred(vc, "common_text_tip", "withdraw_tip_bindGoogleFirst", {SafetyTypes::bindGoogle});
    return failCentred(vc, "common_text_tip", "withdraw_tip_bindPhoneOrGoogleFirst", {SafetyTypes::bindGoolgeOrPhone});
}

bool EXOTCSafetyCheckVm::checkSecurity(const std::shared_ptr<platform::UIViewController>& vc) {
    if (UserInfoEntity::sharedInstance()->authLevel == "1" && isBindingSatisfied()) return true;
    // Both rows are listed whichever condition failed: a user with authLevel "1" but no binding
    // still gets the identity row.
    return failCentred(vc, "common_text_tip", "redpacket_click_prompt",
                       {SafetyTypes::reaName, enforced() ? SafetyTypes::bindGoogle : SafetyTypes::bindGoolgeOrPhone});
}

void EXOTCSafetyCheckVm::showChecklistSheet(const std::shared_ptr<platform::UIViewController>& vc,
                                            const std::string& titleKey, const std::string& messageKey,
                                            const std::vector<SafetyTypes>& types) {
    currentVc = vc;
    EXAlert::showSheet(makeAlert(titleKey, messageKey, types, false), true, true, false);
}

bool EXOTCSafetyCheckVm::checkOtcBasic(const std::shared_ptr<platform::UIViewController>& vc) {
    if (UserInfoEntity::sharedInstance()->otcBasicCheckPass()) return true;
    showChecklistSheet(vc, "personal_Center_text15", "otcSafeAlert_text_title",
                       {SafetyTypes::nickName, SafetyTypes::bindGoogle, SafetyTypes::reaName});
    return false;
}

bool EXOTCSafetyCheckVm::showSettingAlert(const std::shared_ptr<platform::UIViewController>& vc, bool hasPayment) {
    if (UserInfoEntity::sharedInstance()->isCapitalPwordSet == "1" && hasPayment) return true;
    // Only the wording depends on this; the pass condition and the two rows are the same either
    // way.
    const bool fiat = EXAppConfigManager::shared()->cfgModel().fiat_trade_open == "1";
    return failCentred(vc, "common_text_tip",
                       fiat ? "otcSafeAlert_text_settingDesc_forotc" : "otcSafeAlert_text_settingDesc",
                       {SafetyTypes::paypwd, SafetyTypes::payType}, hasPayment);
}

bool EXOTCSafetyCheckVm::checkKyc(const std::shared_ptr<platform::UIViewController>& vc, const std::string& scene) {
    if (UserInfoEntity::sharedInstance()->authLevel == "1") return true;
    return failCentred(vc, "common_text_tip", scene == "1" ? "common_kyc_trading" : "common_kyc_chargeAndwithdraw",
                       {SafetyTypes::reaName});
}

void EXOTCSafetyCheckVm::openSafetyItem(SafetyTypes type) {
    auto vc = currentVc.lock();
    if (!vc || type == SafetyTypes::none) return;
    // With authLevel "0" checkKyc fails and lists the identity row, but picking it brings the
    // pending notice here instead of a set-up screen.
    if (type == SafetyTypes::reaName && UserInfoEntity::sharedInstance()->authLevel == "0") {
        platform::DispatchQueue::main().asyncAfter(
            0.1, [] { EXAlert::showWarning(LanguageTools::getString("noun_login_pending")); });
        return;
    }
    // The factory may give no screen for a type, and pushOn does nothing for a screen outside a
    // navigation stack; either way the pick just ends.
    if (auto screen = EXSafetyItemScreens::shared().screenFor(type)) pushOn(vc, screen);
}

namespace {

platform::SeamSlot<EXSafetyItemScreens>& safetyItemScreensSlot() {
    return platform::SeamSlot<EXSafetyItemScreens>::current();
}

}  // namespace

// Gives what the slot holds at the time of the call. openSafetyItem asks afresh on each pick, so a
// newly installed factory serves the next one.
EXSafetyItemScreens& EXSafetyItemScreens::shared() {
    return safetyItemScreensSlot().get();
}

std::shared_ptr<EXSafetyItemScreens> EXSafetyItemScreens::install(std::shared_ptr<EXSafetyItemScreens> impl) {
    return safetyItemScreensSlot().install(std::move(impl));
}

}  // namespace Tradehall
