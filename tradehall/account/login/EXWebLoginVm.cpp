#include "tradehall/account/login/EXWebLoginVm.hpp"

#include "platform/core/DispatchQueue.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"

namespace Tradehall {

bool EXWebLoginVm::lookUp(std::function<void(const EXQRLoginModel&)> found) {
    if (qrID.empty()) return false;
    auto self = shared_from_this();
    auto reply = mapModel<EXQRLoginModel>(
        NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::getIpByCode(qrID)));
    withLoadingHud(reply, loadingScreen.lock())
        .subscribe(
            [self, found](const EXQRLoginModel& info) {
                if (found) found(info);
            },
            [self](const rx::Error&) {});
    return true;
}

bool EXWebLoginVm::confirm() {
    if (qrID.empty() || inFlight_) return false;
    inFlight_ = true;
    std::weak_ptr<EXWebLoginVm> weak = weak_from_this();
    MapOptions options;
    // A code the exchange keeps quiet means the request is over: leave a moment later.
    options.errorCallback = [weak](const std::string&) {
        platform::DispatchQueue::main().asyncAfter(0.6, [weak] {
            if (auto self = weak.lock()) self->finish();
        });
    };
    auto reply = mapModel<EXVoidModel>(
        NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::confirmPCLogin(qrID)), std::move(options));
    bag_.insert(withLoadingHud(reply, loadingScreen.lock())
                    .subscribe(
                        [weak](const EXVoidModel&) {
                            if (auto self = weak.lock()) self->finish();
                        },
                        [weak](const rx::Error&) {
                            if (auto self = weak.lock()) self->inFlight_ = false;
                        }));
    return true;
}

void EXWebLoginVm::finish() {
    inFlight_ = false;
    if (onFinished) onFinished();
}

}  // namespace Tradehall
