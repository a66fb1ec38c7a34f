/*
 * Trades the saved quick token for a login once the biometric check has passed, and closes the
 * login flow on success. A missing token, or one of two server refusals, ends in giveUp, which
 * clears the saved state and tells the view. Other failures leave the token in place, so the check
 * can simply be run again.
 */
#include "tradehall/account/login/EXReLoginVm.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "tradehall/account/login/EXLoginFlowUI.hpp"
#include "tradehall/base/core/data/EXLoginModels.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetError.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/services/EXGameJumpManager.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"

namespace Tradehall {

bool EXReLoginVm::checkPassed() {
    if (inFlight_) return false;
    // The quick token leaves the credential store only now, after the owner was checked.
    const auto quickToken = XUserDefault::string("quickToken");
    // Gone since the screen opened: there is nothing to log in with.
    if (!quickToken || quickToken->empty()) {
        giveUp();
        return false;
    }
    // Set before subscribing, so that a reply delivered during subscribe still leaves the flag
    // false at the end.
    inFlight_ = true;
    std::weak_ptr<EXReLoginVm> weak = weak_from_this();
    bag_.insert(mapModel<EXLoginSuccessEntity>(
                    NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::quickLogin(*quickToken)))
                    .subscribe(
                        [weak](const EXLoginSuccessEntity& reply) {
                            auto self = weak.lock();
                            if (!self) return;
                            self->inFlight_ = false;
                            auto& ui = EXLoginFlowUI::shared();
                            ui.showSuccess(Keelbase::localized("login_tip_authSuccess"));
                            UserInfoEntity::sharedInstance()->loginSuccess(reply.token, "", "", "");
                            // Both callbacks are empty on purpose of flow: the login goes on
                            // whether or not the user's details load.
                            UserInfoEntity::sharedInstance()->getUserInfo([] {}, [](const std::string&) {});
                            ui.showSuccess(Keelbase::localized("login_tip_loginsuccess"));
                            (void)XUserDefault::setObject(platform::Value("100"), "faceIdOrTouchIdPassword");
                            // Closing the flow is queued, so it runs after this handler has
                            // returned. The block captures nothing and works even if the model is
                            // gone by then.
                            platform::DispatchQueue::main().async([] {
                                EXLoginFlowUI::shared().dismissLoginFlow(
                                    [] { EXGameJumpManager::shareInstance().presentAuthorVc(); });
                            });
                        },
                        [weak](const rx::Error& error) {
                            auto self = weak.lock();
                            if (!self) return;
                            self->inFlight_ = false;
                            const auto* server = serverError(error);
                            // Only these two server codes cost the user the quick token. An error
                            // that is no server reply gives a null pointer here and returns, so a
                            // dropped connection does not switch biometric login off.
                            if (!server || (server->code != 104008 && server->code != 108001)) return;
                            self->giveUp();
                        }));
    return true;
}

// The server no longer takes the quick token: biometric login goes off and
// the full login takes over.
void EXReLoginVm::giveUp() {
    (void)XUserDefault::setObject(platform::Value(""), "faceIdOrTouchIdPassword");
    (void)XUserDefault::removeObject("quickToken");
    // Called after both settings are changed, so the listener already finds biometric login off.
    if (onGaveUp) onGaveUp();
}

}  // namespace Tradehall
