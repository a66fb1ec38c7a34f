/*
 * Finishes a login and reaches the surrounding screens through a replaceable implementation.
 * completeLogin() stores the session, loads the profile and then reports the outcome and closes
 * the flow through whatever EXLoginFlowUI::shared() returns at that moment. The screen
 * implementation finds the flow by following the presented controllers from the key window's root,
 * and passes the follow-up work to the dismissal. If the profile cannot be loaded, the session is
 * logged out again before the flow closes.
 */
#include "tradehall/account/login/EXLoginFlowUI.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/account/login/EXAccountActionVc.hpp"
#include "tradehall/account/login/EXLoginAndRegisterVC.hpp"
#include "tradehall/account/login/EXReLoginVC.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/services/EXAuthenticManagerTool.hpp"
#include "tradehall/base/core/services/EXGameJumpManager.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"

namespace Tradehall {

namespace {

// shared() and install() both go through this one slot, so an implementation installed later is
// the one the next shared() call returns.
platform::SeamSlot<EXLoginFlowUI>& loginFlowUISlot() {
    return platform::SeamSlot<EXLoginFlowUI>::current();
}

}  // namespace

EXLoginFlowUI& EXLoginFlowUI::shared() {
    return loginFlowUISlot().get();
}

std::shared_ptr<EXLoginFlowUI> EXLoginFlowUI::install(std::shared_ptr<EXLoginFlowUI> impl) {
    return loginFlowUISlot().install(std::move(impl));
}

// The default for implementations that do not override it; EXScreenLoginFlowUI inherits it as it
// stands.
void EXLoginFlowUI::loginCompleted() {
    EXGameJumpManager::shareInstance().presentAuthorVc();
}

void EXScreenLoginFlowUI::showSuccess(const std::string& text) {
    Keelbase::KeelbaseAlert::showSuccess(text);
}

void EXScreenLoginFlowUI::showFail(const std::string& text) {
    Keelbase::KeelbaseAlert::showFail(text);
}

void EXScreenLoginFlowUI::confirmAlreadyRegistered(std::function<void()> onConfirm) {
    auto alert = Keelbase::EXCommonAlert::create();
    const auto& texts = Keelbase::EXUIDatasource::shared();
    alert->configAlert(nullptr, Keelbase::localized("account_has_benn_registered_tip"), std::nullopt, std::nullopt,
                       texts.cancelTitle, texts.confirmTitle, texts.alertOnlyBtnTitle, std::nullopt, std::nullopt,
                       std::nullopt, std::nullopt, [onConfirm](Keelbase::BottomBtnType button) {
                           // Any other button runs nothing, and an empty onConfirm is allowed.
                           if (button == Keelbase::BottomBtnType::sure && onConfirm) onConfirm();
                       });
    Keelbase::KeelbaseAlert::showAlert(alert, 20, false);
}

// Each round looks at the controller presented by the current one. With root presenting A, and A
// presenting a navigation controller that starts with a login form, the second round matches and A
// does the dismissing, which also removes whatever the flow itself has presented.
void EXScreenLoginFlowUI::dismissLoginFlow(std::function<void()> completion) {
    auto window = platform::UIApplication::shared().keyWindow();
    auto screen = window ? window->rootViewController() : nullptr;
    // The login flow is the presented navigation controller whose first screen is a login form.
    while (screen) {
        auto next = screen->presentedViewController();
        auto nav = std::dynamic_pointer_cast<platform::UINavigationController>(next);
        // The empty check must come first, since front() on an empty list is undefined. Only the
        // first screen is examined, so the flow is still found with a code screen pushed on top.
        const auto first = nav && !nav->viewControllers().empty() ? nav->viewControllers().front() : nullptr;
        if (std::dynamic_pointer_cast<EXLoginAndRegisterVC>(first) || std::dynamic_pointer_cast<EXReLoginVC>(first) ||
            std::dynamic_pointer_cast<EXAccountActionVc>(first)) {
            // The completion is handed over to the dismissal, and the return keeps the call at the
            // end from running it as well.
            screen->dismissViewControllerAnimated(true, std::move(completion));
            return;
        }
        screen = next;
    }
    // With no window or no login flow on screen there is nothing to close, but the completion
    // still runs, so callers can rely on it.
    if (completion) completion();
}

void completeLogin(const std::string& token, const std::string& quickToken, const std::string& account,
                   std::function<void(bool)> done) {
    platform::NotificationCenter::defaultCenter().post("onChange.User.Login.Status");
    auto user = UserInfoEntity::sharedInstance();
    user->loginSuccess(token, quickToken, account, "");
    UserInfoEntity::sharedInstance()->getUserInfo(
        [done] {
            // Another account does not come back to the screens a session left.
            BusinessTools::leavePlaceOfAnother(UserInfoEntity::sharedInstance()->uid);
            auto& ui = EXLoginFlowUI::shared();
            ui.showSuccess(Keelbase::localized("login_tip_loginsuccess"));
            // The completion asks for shared() again instead of capturing ui, because the
            // implementation may have been replaced by the time the animation ends.
            ui.dismissLoginFlow([] { EXLoginFlowUI::shared().loginCompleted(); });
            // The identity allowance is this user's from now on, not the last one's.
            EXAuthenticManagerTool::getKycRightInfo(std::nullopt, {});
            // This does not wait for the dismissal, so done may run while the login screens are
            // still animating away.
            if (done) done(true);
        },
        [done](const std::string&) {
            // loginSuccess() has already stored the session, so it has to be undone here. The
            // empty completion below keeps loginCompleted() from running after a failure.
            UserInfoEntity::sharedInstance()->logout();
            auto& ui = EXLoginFlowUI::shared();
            ui.dismissLoginFlow({});
            ui.showFail(Keelbase::localized("get_userinfo_failed_tip"));
            if (done) done(false);
        });
}

}  // namespace Tradehall
