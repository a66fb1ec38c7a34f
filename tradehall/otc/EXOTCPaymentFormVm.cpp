#include "tradehall/otc/EXOTCPaymentFormVm.hpp"

#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

bool EXOTCPaymentFormVm::submit(const OTCAPIEndPoint& request) {
    if (submitting_) return false;
    submitting_ = true;
    std::weak_ptr<EXOTCPaymentFormVm> weak = weak_from_this();
    bag_.insert(mapModel<EXVoidModel>(NetWorkService<OTCAPIEndPoint>::shared()->request(request))
                    .subscribe(
                        [weak](const EXVoidModel&) {
                            auto self = weak.lock();
                            if (self && self->onSubmitted) self->onSubmitted();
                        },
                        [weak](const rx::Error&) {
                            auto self = weak.lock();
                            if (!self) return;
                            self->submitting_ = false;
                            if (self->onRefused) self->onRefused();
                        }));
    return true;
}

}  // namespace Tradehall
