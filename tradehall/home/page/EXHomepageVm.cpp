#include "tradehall/home/page/EXHomepageVm.hpp"

#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

void EXHomepageVm::requestQrLoginInfo(const std::string& code, const QrCover& cover,
                                      std::function<void(const EXQRLoginModel&)> landed) {
    std::weak_ptr<EXHomepageVm> weak = weak_from_this();
    auto reply = mapModel<EXQRLoginModel>(api_->request(AppAPIEndPoint::getIpByCode(code)));
    bag_.insert((cover ? cover(reply) : reply)
                    .subscribe(
                        [weak, landed](const EXQRLoginModel& model) {
                            if (weak.lock() && landed) landed(model);
                        },
                        [](const rx::Error&) {}));
}

void EXHomepageVm::requestAdvert(std::function<void(const EXHomeAdModel&)> landed, std::function<void()> failed) {
    std::weak_ptr<EXHomepageVm> weak = weak_from_this();
    auto reply = mapModel<EXHomeAdModel>(api_->request(AppAPIEndPoint::appHomeAd()));
    bag_.insert(reply.subscribe(
        [weak, landed](const EXHomeAdModel& fetched) {
            if (weak.lock() && landed) landed(fetched);
        },
        [failed](const rx::Error&) {
            if (failed) failed();
        }));
}

}  // namespace Tradehall
