/*
 * Sends the two requests behind the publish checks and reports success through callbacks, holding
 * itself weakly so that a reply after its release does nothing.
 */
#include "tradehall/otc/EXOTCManagerVm.hpp"

#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

void EXOTCManagerVm::checkPayment() {
    auto service = NetWorkService<OTCAPIEndPoint>::shared();
    // Set before the request is made, and on the shared service. With the toast off and an empty
    // error handler, a failure is quiet here and onPaymentChecked does not run.
    service->plugin->needLoading = false;
    MapOptions silent;
    silent.showToast = false;
    std::weak_ptr<EXOTCManagerVm> weak = weak_from_this();
    mapModel<CommonAryModel>(service->request(OTCAPIEndPoint::paymentFind(std::string("1"))), silent)
        .subscribe(
            [weak](const CommonAryModel& reply) {
                auto self = weak.lock();
                if (self && self->onPaymentChecked) self->onPaymentChecked(!reply.dictAry.empty());
            },
            [](const rx::Error&) {})
        .disposed(bag_);
}

// onPublishAllowed runs on success alone, so a caller cannot wait on it to learn of a refusal.
void EXOTCManagerVm::checkPublish() {
    std::weak_ptr<EXOTCManagerVm> weak = weak_from_this();
    mapModel<EXVoidModel>(NetWorkService<OTCAPIEndPoint>::shared()->request(OTCAPIEndPoint::wantedDetailCheck()))
        .subscribe(
            [weak](const EXVoidModel&) {
                auto self = weak.lock();
                if (self && self->onPublishAllowed) self->onPublishAllowed();
            },
            [](const rx::Error&) {})
        .disposed(bag_);
}

}  // namespace Tradehall
