#include "tradehall/profile/EXMEVm.hpp"

#include "tradehall/base/core/data/PersonCenterBanner.hpp"
#include "tradehall/base/core/models/EXCurrentAuthResult.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"

namespace Tradehall {

void EXMEVm::fetchAuthLevel(std::function<void(const EXCurrentAuthResult&)> landed) {
    if (!savedLoginToken()) return;
    auto reply = NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::getKycAuthCurrentLevel());
    mapModel<EXCurrentAuthResult>(reply)
        .subscribe(auth_.guard([landed](const EXCurrentAuthResult& level) {
            if (landed) landed(level);
        }),
                   [](const rx::Error&) {})
        .disposed(bag_);
}

void EXMEVm::fetchUnread(std::function<void(const std::string& count)> landed) {
    auto service = NetWorkService<AppAPIEndPoint>::shared();
    service->plugin->needLoading = false;
    mapModel<EXNoReadEntity>(service->request(AppAPIEndPoint::getNoReadMessageCount()))
        .subscribe(unread_.guard([landed](const EXNoReadEntity& count) {
            if (landed) landed(count.noReadMsgCount);
        }),
                   [](const rx::Error&) {})
        .disposed(bag_);
}

}  // namespace Tradehall
