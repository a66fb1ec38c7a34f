/*
 * Requests the personal centre's banner and keeps the last one loaded in a holder on the app
 * context, which outlives the service that loaded it.
 */
#include "tradehall/home/EXHomePageService.hpp"

#include "platform/core/AppContext.hpp"
#include "tradehall/network/AppAPIEndPoint.hpp"
#include "tradehall/network/NetWorkService.hpp"
#include "tradehall/network/ResponseMapping.hpp"
#include "tradehall/settings/XUserDefault.hpp"
#include "tradehall/stores/UserInfoEntity.hpp"

namespace Tradehall {

namespace {

// A type of its own, since the app context finds its entries by type.
struct PersonBannerHolder {
    PersonCenterBanner banner;
};

}  // namespace

PersonCenterBanner& EXHomePageService::personBanner() {
    return platform::AppContext::current().get<PersonBannerHolder>().banner;
}

rx::Single<PersonCenterBanner> EXHomePageService::loadPersonBanner() {
    std::weak_ptr<EXHomePageService> weak = weak_from_this();
    std::optional<std::string> uid;
    // Without a login token the request goes out with no uid, even if user details are still held.
    if (savedLoginToken()) uid = UserInfoEntity::sharedInstance()->uid;
    auto service = NetWorkService<AppAPIEndPoint>::shared();
    service->plugin->needLoading = false;
    MapOptions options;
    options.showToast = false;
    return mapModel<PersonCenterBanner>(service->request(AppAPIEndPoint::getRateDiscout(uid)), options)
        .flatMap([weak](const PersonCenterBanner& banner) {
            // The weak reference does not keep the service alive; once it is gone the caller still
            // gets the banner, but it is not stored.
            if (weak.lock()) personBanner() = banner;
            return rx::Single<PersonCenterBanner>::just(banner);
        });
}

}  // namespace Tradehall
