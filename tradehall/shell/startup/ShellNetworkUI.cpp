#include "tradehall/shell/startup/ShellNetworkUI.hpp"

#include "keelbase/foundation/AppService.hpp"
#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/ui/lists/EXToast.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Reachability.hpp"
#include "tradehall/account/login/EXCaptchaMananger.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/data/EXHomeIndexViewModel.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/shell/iplimit/EXIPLimitPoll.hpp"
#include "tradehall/shell/placeholders/login.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

namespace Tradehall {

ShellNetworkUI::ShellNetworkUI(std::function<void()> contractAlreadLogout)
    : contractAlreadLogout_(std::move(contractAlreadLogout)) {}

void ShellNetworkUI::showFail(const std::string& msg) {
    Keelbase::makeToast(msg);
}

void ShellNetworkUI::showSuccess(const std::string& msg) {
    Keelbase::makeToast(msg);
}

std::string ShellNetworkUI::uploadImageType() {
    return EXAppConfigManager::shared()->cfgModel().app_upload_img_type;
}

void ShellNetworkUI::dismissAlerts() {
    Keelbase::KeelbaseAlert::dismiss();
}

void ShellNetworkUI::dismissEnd(std::function<void()> completion, double delay) {
    Keelbase::KeelbaseAlert::dismissEnd(std::move(completion), delay);
}

void ShellNetworkUI::resetToRootAfterLogout() {
    BusinessTools::resetToRootAfterLogout();
}

void ShellNetworkUI::keepPlaceForLogin() {
    BusinessTools::keepPlaceForLogin();
}

void ShellNetworkUI::presentLogin(const std::string& mode) {
    BusinessTools::presentLogin(mode);
}

void ShellNetworkUI::showLimitAlert(const std::string& msg) {
    showLimitUserAlert(msg);
}

void ShellNetworkUI::fetchAppConfig(bool afterLanguageChange) {
    EXAppConfigManager::shared()->fetchAppConfig(afterLanguageChange);
}

bool ShellNetworkUI::topIsAccountScreen() {
    return std::dynamic_pointer_cast<EXLoginAndRegisterVC>(Keelbase::AppService::topViewController()) != nullptr;
}

void ShellNetworkUI::clearContractAccount() {
    ContractHostState::handOverAccount(std::nullopt, {});
}

void ShellNetworkUI::contractAlreadLogout() {
    if (contractAlreadLogout_) contractAlreadLogout_();
}

// Over the screen that waits, not the window: the tab bar and the back
// control keep working, and a screen left takes its spinner with it.
void ShellNetworkUI::showLoadingOverlay() {
    Keelbase::showWaiting();
}

void ShellNetworkUI::hideLoadingOverlay() {
    Keelbase::hideWaiting();
}

// This program carries no analytics service: event names go to the debug
// log, so a developer still sees them; their values (addresses) do not.
void ShellNetworkUI::track(const std::string& event, const std::map<std::string, std::string>&) {
    platform::log(platform::LogLevel::Debug, "analytics event " + event);
}

void ShellNetworkUI::startAnalytics(const std::string&, const std::string& channel) {
    platform::log(platform::LogLevel::Debug, "analytics session on channel " + channel);
}

void ShellNetworkUI::setAnalyticsGlobal(const std::string& key, const std::string&) {
    platform::log(platform::LogLevel::Debug, "analytics global " + key);
}

void ShellNetworkUI::pageBegin(const std::string& page) {
    platform::log(platform::LogLevel::Debug, "analytics page begin " + page);
}

void ShellNetworkUI::pageEnd(const std::string& page) {
    platform::log(platform::LogLevel::Debug, "analytics page end " + page);
}

bool ShellNetworkUI::networkReachable() {
    return platform::Reachability::shared().isReachable();
}

std::string ShellNetworkUI::verificationType() {
    return EXAppConfigManager::shared()->cfgModel().verificationType;
}

// A passed captcha guards exactly one request.
std::map<std::string, std::string> ShellNetworkUI::captchaParams() {
    return EXCaptchaMananger::shared().takeCaptchaParams();
}

bool ShellNetworkUI::isNightTheme() {
    return Keelbase::EXThemeManager::current() == Keelbase::EXThemeManager::night;
}

int ShellNetworkUI::homeViewStatus() {
    return EXHomeIndexViewModel::homeViewStatus();
}

}  // namespace Tradehall
