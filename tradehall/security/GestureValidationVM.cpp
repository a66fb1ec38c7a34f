#include "tradehall/security/GestureValidationVM.hpp"

#include "platform/core/Log.hpp"
#include "tradehall/base/core/data/EXLoginModels.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetManager.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"

namespace Tradehall {

void GestureValidationVM::registerPattern(const std::string& token, const std::string& code, bool isLoginSet,
                                          std::function<void()> registered) {
    bag_.insert(mapModel<EXVoidModel>(NetWorkService<AppAPIEndPoint>::shared()->request(
                                          AppAPIEndPoint::handOpen(token, code, isLoginSet)))
                    .subscribe(
                        [registered](const EXVoidModel&) {
                            if (registered) registered();
                        },
                        [](const rx::Error&) {}));
}

bool GestureValidationVM::unlock(const std::string& quickToken, const std::string& pattern,
                                 std::function<void(const EXLoginSuccessEntity&)> accepted,
                                 std::function<void(const rx::Error&)> refused) {
    if (unlocking_) return false;
    unlocking_ = true;
    MapOptions silent;
    silent.showToast = false;
    std::weak_ptr<GestureValidationVM> weak = weak_from_this();
    bag_.insert(
        mapModel<EXLoginSuccessEntity>(
            NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::handLogin(quickToken, pattern)), silent)
            .subscribe(
                [weak, accepted](const EXLoginSuccessEntity& reply) {
                    auto self = weak.lock();
                    if (!self) return;
                    self->unlocking_ = false;
                    if (accepted) accepted(reply);
                },
                [weak, refused](const rx::Error& error) {
                    auto self = weak.lock();
                    if (!self) return;
                    self->unlocking_ = false;
                    if (refused) refused(error);
                }));
    return true;
}

void GestureValidationVM::refreshUser() {
    UserInfoEntity::sharedInstance()->getUserInfo([] {}, [](const std::string&) {});
}

void GestureValidationVM::cleanLock(const std::string& uid, const std::string& quickToken) {
    RequestParams params;
    params["uid"] = platform::Value(uid);
    params["quicktoken"] = platform::Value(quickToken);
    NetManager::sharedInstance()->request(
        EXNetworkDoctor::shared()->appApihost + "user/clean_handPwd", std::nullopt, signRequestParams(params),
        HTTPMethod::POST, false, 10.0,
        [](const platform::Value& reply) {
            const auto* code = reply.find("code");
            if (!code || !code->string() || *code->string() != "0")
                platform::log(platform::LogLevel::Warning, "gesture lock-out: the exchange did not clear the lock");
        },
        [](NetRequestResultState, const std::optional<NetError>&) {
            platform::log(platform::LogLevel::Warning, "gesture lock-out: the clean-up request failed");
        });
}

}  // namespace Tradehall
