/*
 * Runs the personal centre's four requests and hands each result to a callback from the caller.
 * Banners, verification level and unread count are each subscribed through their own
 * LatestRequest, so asking again for one does not outdate a reply awaited for another. The user's
 * record goes through UserInfoEntity instead. Failures of the guarded requests are dropped without
 * a call, so a caller must not wait for its callback in order to go on.
 */
#include "tradehall/profile/EXMEVm.hpp"

#include "tradehall/base/core/data/EXHomePageService.hpp"
#include "tradehall/base/core/data/PersonCenterBanner.hpp"
#include "tradehall/base/core/models/EXCurrentAuthResult.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"

namespace Tradehall {

EXMEVm::EXMEVm() : pages_(EXHomePageService::create()) {}

void EXMEVm::fetchBanner(std::function<void(const PersonCenterBanner&)> landed) {
    pages_->loadPersonBanner()
        .subscribe(banner_.guard([landed](const PersonCenterBanner& banner) {
            if (landed) landed(banner);
        }),
                   [](const rx::Error&) {})
        .disposed(bag_);
}

// Without a saved login `landed` is never called. A failure is not reported either, since null
// goes in as the failure callback.
void EXMEVm::fetchUserInfo(std::function<void()> landed) {
    if (!savedLoginToken()) return;
    UserInfoEntity::sharedInstance()->getUserInfo(std::move(landed), nullptr);
}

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
    // Set before request() is called below, because the flag sits on the shared service's plugin
    // and not on this one request.
    service->plugin->needLoading = false;
    mapModel<EXNoReadEntity>(service->request(AppAPIEndPoint::getNoReadMessageCount()))
        .subscribe(unread_.guard([landed](const EXNoReadEntity& count) {
            if (landed) landed(count.noReadMsgCount);
        }),
                   [](const rx::Error&) {})
        .disposed(bag_);
}

}  // namespace Tradehall
