#include "tradehall/otc/OTCPublicInfoVm.hpp"

#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/otc/OTCPulbicManager.hpp"

namespace Tradehall {

rx::Disposable OTCPublicInfoVm::fetch(std::function<void(const EXOTCPublicInfo&)> landed) {
    auto service = NetWorkService<OTCAPIEndPoint>::shared();
    service->plugin->needLoading = false;
    auto onInfo = latest_.guard([landed](const EXOTCPublicInfo& info) {
        if (landed) landed(info);
    });
    return mapModel<EXOTCPublicInfo>(service->request(OTCAPIEndPoint::publicInfo()))
        .subscribe(std::move(onInfo), [](const rx::Error&) {});
}

}  // namespace Tradehall
