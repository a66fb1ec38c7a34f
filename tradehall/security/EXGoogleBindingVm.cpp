/*
 * Sends the authenticator's requests and keeps the stored user in step with the answers. The key
 * goes back to the caller through a callback, while a successful binding or removal shows its
 * toast, writes `googleStatus` on the shared user and then runs the caller's callback. Failures
 * end in empty handlers, so the caller's callback does not run and the stored status stays as it
 * was.
 */
#include "tradehall/security/EXGoogleBindingVm.hpp"

#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/safety/EXSecuritySupport.hpp"
#include "tradehall/security/EXGoogleBindingVC.hpp"

namespace Tradehall {

void EXGoogleBindingVm::fetchKey(std::function<void(const std::string& googleKey)> landed) {
    mapModel<EXGoogleEntity>(NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::getGoogle()))
        .subscribe(
            [landed](const EXGoogleEntity& entity) {
                // An empty `std::function` throws when called, so each caller's callback is tested
                // first.
                if (landed) landed(entity.googleKey);
            },
            [](const rx::Error&) {})
        .disposed(bag_);
}

void EXGoogleBindingVm::bind(const std::string& loginPwd, const std::string& googleCode, const std::string& googleKey,
                             std::function<void()> bound) {
    EXSecuritySupport::request(AppAPIEndPoint::openGoogle(loginPwd, googleCode, googleKey))
        .subscribe(
            [bound](const EXVoidModel&) {
                EXSecuritySupport::showSuccess("common_tip_bindSuccess");
                // Set before `bound` runs, so a callback that reads the shared user already finds
                // "1".
                UserInfoEntity::sharedInstance()->googleStatus = "1";
                UserInfoEntity::setTmpDict();
                if (bound) bound();
            },
            [](const rx::Error&) {})
        .disposed(bag_);
}

void EXGoogleBindingVm::sendRemovalCode() {
    EXSecuritySupport::request(AppAPIEndPoint::getsmsValidCode("", "27", "", ""))
        .subscribe([](const EXVoidModel&) {}, [](const rx::Error&) {})
        .disposed(bag_);
}

void EXGoogleBindingVm::unbind(const std::string& smsCode, const std::string& googleCode,
                               std::function<void()> unbound) {
    EXSecuritySupport::request(AppAPIEndPoint::closeGoogle(smsCode, googleCode))
        .subscribe(
            [unbound](const EXVoidModel&) {
                EXSecuritySupport::showSuccess("common_text_googleAuthOff");
                // With "0" stored, the phone form's `factorTypes` no longer asks for an
                // authenticator code, and the phone check can't be turned off.
                UserInfoEntity::sharedInstance()->googleStatus = "0";
                UserInfoEntity::setTmpDict();
                if (unbound) unbound();
            },
            [](const rx::Error&) {})
        .disposed(bag_);
}

}  // namespace Tradehall
