/*
 * Builds or presents the login screens behind the EXAccountScreens interface, so that callers need
 * to know only that interface and not the concrete classes.
 */
#include "tradehall/account/login/EXAccountFeatureScreens.hpp"

#include "tradehall/account/login/EXAccountActionVc.hpp"
#include "tradehall/account/login/EXThirdPartyAccountBindListVC.hpp"
#include "tradehall/account/login/EXWebLoginVC.hpp"

namespace Tradehall {

void EXAccountFeatureScreens::presentEntry(bool showSignup) {
    // The returned screen is dropped; when there is no controller to present over, the call has no
    // effect.
    EXAccountActionVc::present(showSignup);
}

std::shared_ptr<platform::UIViewController> EXAccountFeatureScreens::webLoginScreen(const std::string& code,
                                                                                    const std::string& ipAddress,
                                                                                    const std::string& equipment) {
    auto login = EXWebLoginVC::create();
    login->qrID = code;
    // Written before the screen is shown, so infoBg and its labels must exist once create()
    // returns.
    login->infoBg->ipValueLabel->setText(ipAddress);
    login->infoBg->deviceValueLabel->setText(equipment);
    return login;
}

std::shared_ptr<platform::UIViewController> EXAccountFeatureScreens::thirdPartyBindingsScreen() {
    return EXThirdPartyAccountBindListVC::create();
}

}  // namespace Tradehall
