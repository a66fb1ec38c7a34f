/*
 * Holds the replaceable login UI behind EXLoginFlowUI::shared and finishes a login once its tokens
 * have arrived. completeLogin stores the session through UserInfoEntity, fetches the user's
 * details, and only then tells the UI and the caller how it ended. The UI is looked up when the
 * fetch ends, so an implementation installed in the meantime gets the messages.
 */
#include "tradehall/login/EXLoginFlowUI.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "platform/core/NoDestructor.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "tradehall/shell/iplimit/EXGameJumpManager.hpp"
#include "tradehall/stores/UserInfoEntity.hpp"

namespace Tradehall {

namespace {

platform::SeamSlot<EXLoginFlowUI, QuietLoginFlowUI>& loginFlowUISlot() {
    static platform::NoDestructor<platform::SeamSlot<EXLoginFlowUI, QuietLoginFlowUI>> slot;
    return *slot;
}

}  // namespace

EXLoginFlowUI& EXLoginFlowUI::shared() {
    return loginFlowUISlot().get();
}

std::shared_ptr<EXLoginFlowUI> EXLoginFlowUI::install(std::shared_ptr<EXLoginFlowUI> impl) {
    return loginFlowUISlot().install(std::move(impl));
}

void completeLogin(const std::string& token, const std::string& quickToken, const std::string& account,
                   std::function<void(bool)> done) {
    platform::NotificationCenter::defaultCenter().post("onChange.User.Login.Status");
    auto user = UserInfoEntity::sharedInstance();
    // The session is stored before getUserInfo is called, and stays in place only if that call
    // succeeds.
    user->loginSuccess(token, quickToken, account, "");
    UserInfoEntity::sharedInstance()->getUserInfo(
        [done] {
            auto& ui = EXLoginFlowUI::shared();
            ui.showSuccess(Keelbase::localized("login_tip_loginsuccess"));
            ui.dismissLoginFlow([] { EXGameJumpManager::shareInstance().presentAuthorVc(); });
            if (done) done(true);
        },
        [done](const std::string&) {
            // Undoes the loginSuccess above, so a login whose user details cannot be fetched does
            // not leave a half-finished session behind.
            UserInfoEntity::sharedInstance()->logout();
            auto& ui = EXLoginFlowUI::shared();
            ui.dismissLoginFlow({});
            ui.showFail(Keelbase::localized("get_userinfo_failed_tip"));
            if (done) done(false);
        });
}

}  // namespace Tradehall
