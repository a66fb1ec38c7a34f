#include "tradehall/placeholders/EXPlaceholderScreens.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "platform/core/AppContext.hpp"
#include "tradehall/config/EXAppConfigManager.hpp"
#include "tradehall/stores/UserInfoEntity.hpp"
#include "tradehall/views/alerts/EXNormalAlert.hpp"
#include "tradehall/views/alerts/EXOTCSafetyAlert.hpp"
#include "tradehall/views/entry/EXAlert.hpp"

namespace Tradehall {

namespace {

// The key's text; `builtIn` stands in while no table knows the key.
std::string placeholderText(const std::string& key, const std::string& builtIn = {}) {
    std::string text = Keelbase::localized(key);
    if ((text.empty() || text == key) && !builtIn.empty()) return builtIn;
    return text;
}

}  // namespace

void EXOTCHomeContainerVc::handleTradeCmd(const std::string& symbol, const std::string& action) {
    lastTradeCmd = EXTradeCmd{symbol, action};
    if (action == "buy") currentPage = 0;
    if (action == "sell") currentPage = 1;
}

RegionManager& RegionManager::shared() {
    return platform::AppContext::current().get<RegionManager>();
}

EXOTCSafetyCheckVm& EXOTCSafetyCheckVm::shared() {
    return platform::AppContext::current().get<EXOTCSafetyCheckVm>();
}

bool EXOTCSafetyCheckVm::checkOtcBasic(const std::shared_ptr<platform::UIViewController>& screen) {
    if (UserInfoEntity::sharedInstance()->otcBasicCheckPass()) return true;
    presentingVc = screen;
    auto alert = EXView::create<EXOTCSafetyAlert>();
    alert->configure(placeholderText("otcSafeAlert_text_title"), placeholderText("personal_Center_text15"),
                     {SafetyTypes::nickName, SafetyTypes::bindGoogle, SafetyTypes::reaName},
                     placeholderText("common_text_btnCancel", "Cancel"));
    alert->alertCallback = [](SafetyTypes) { EXAlert::dismiss(); };
    EXAlert::showAlert(alert, 20, false, EntryKit::WindowLevel::alerts());
    return false;
}

bool EXOTCSafetyCheckVm::checkKyc(const std::shared_ptr<platform::UIViewController>& screen, const std::string& kind) {
    if (UserInfoEntity::sharedInstance()->didpassRealName()) return true;
    presentingVc = screen;
    lastKycKind = kind;
    const bool trading = kind == "3" || kind == "4";
    auto alert = EXNormalAlert::create();
    alert->configAlert(std::nullopt, placeholderText(trading ? "kyc_tip_trade" : "kyc_tip_depositWithdraw"),
                       placeholderText("alert_common_iknow"), 4);
    EXAlert::showAlert(alert, 20, false, EntryKit::WindowLevel::alerts());
    return false;
}

namespace {

// The safety prompt of a failed check, over the screen it was made for.
bool safetyPrompt(EXOTCSafetyCheckVm& checks, const std::shared_ptr<platform::UIViewController>& screen,
                  const std::string& messageKey) {
    checks.presentingVc = screen;
    auto alert = EXNormalAlert::create();
    alert->configAlert(placeholderText("common_text_tip"), placeholderText(messageKey),
                       placeholderText("alert_common_iknow"), 4);
    EXAlert::showAlert(alert, 20, false, EntryKit::WindowLevel::alerts());
    return false;
}

bool googleOrPhoneBound(bool enforceGoogle) {
    const auto user = UserInfoEntity::sharedInstance();
    return enforceGoogle ? user->didBindGoolge() : user->didBindGoolge() || user->didBindPhone();
}

bool enforcesGoogle() {
    return EXAppConfigManager::shared()->cfgModel().is_enforce_google_auth == "1";
}

}  // namespace

bool EXOTCSafetyCheckVm::checkGoogleForWithdraw(const std::shared_ptr<platform::UIViewController>& screen) {
    const bool enforce = enforcesGoogle();
    if (googleOrPhoneBound(enforce)) return true;
    return safetyPrompt(*this, screen,
                        enforce ? "withdraw_tip_bindGoogleFirst" : "otcSafeAlert_action_bindphoneOrGoogle");
}

bool EXOTCSafetyCheckVm::checkGoogleBinding(const std::shared_ptr<platform::UIViewController>& screen) {
    const bool enforce = enforcesGoogle();
    if (googleOrPhoneBound(enforce)) return true;
    return safetyPrompt(*this, screen,
                        enforce ? "internalTransfer_tip_bindGoogleFirst" : "otcSafeAlert_action_bindphoneOrGoogle");
}

bool EXOTCSafetyCheckVm::checkSecurity(const std::shared_ptr<platform::UIViewController>& screen) {
    if (UserInfoEntity::sharedInstance()->didpassRealName() && googleOrPhoneBound(enforcesGoogle())) return true;
    return safetyPrompt(*this, screen, "redpacket_click_prompt");
}

}  // namespace Tradehall
