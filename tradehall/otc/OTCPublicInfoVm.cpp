/*
 * Requests the OTC public information and passes on only the newest request's outcome.
 */
#include "tradehall/otc/OTCPublicInfoVm.hpp"

#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/otc/OTCPulbicManager.hpp"

namespace Tradehall {

rx::Disposable OTCPublicInfoVm::fetch(std::function<void(const EXOTCPublicInfo&)> landed,
                                      std::function<void()> failed) {
    auto service = NetWorkService<OTCAPIEndPoint>::shared();
    service->plugin->needLoading = false;
    // Taken before the request and copied into both handlers. With two fetches out, the first
    // one's ticket stops being current once the second begins, so its late reply or error calls
    // neither callback.
    const auto ticket = latest_.begin();
    return mapModel<EXOTCPublicInfo>(service->request(OTCAPIEndPoint::publicInfo()))
        .subscribe(
            [ticket, landed](const EXOTCPublicInfo& info) {
                if (ticket.current() && landed) landed(info);
            },
            [ticket, failed](const rx::Error&) {
                if (ticket.current() && failed) failed();
            });
}

}  // namespace Tradehall
