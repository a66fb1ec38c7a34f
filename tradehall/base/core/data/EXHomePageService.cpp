/*
 * Loads the home index and the personal centre banner, and keeps the last index in user defaults.
 * On subscription loadHomeIndex can emit the stored copy first, then the network reply, which it
 * saves through EXHomeCache before passing it on. The banner is kept both in the service and in a
 * holder in the AppContext that is not tied to one service. Both loaders hold the service weakly
 * and switch off needLoading on the shared network service before their request.
 */
#include "tradehall/base/core/data/EXHomePageService.hpp"

#include "platform/core/AppContext.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"

namespace Tradehall {

namespace {

// Gives the banner a type of its own, since the AppContext is asked for objects by type.
struct PersonBannerHolder {
    PersonCenterBanner banner;
};

}  // namespace

EXHomeCache& EXHomeCache::shared() {
    return platform::AppContext::current().get<EXHomeCache>();
}

void EXHomeCache::saveIndexModel(const EXHomeIndexModel& model) {
    const std::string data = model.copyableJson();
    // Empty text is not written, so the copy saved earlier stays.
    if (data.empty()) return;
    (void)XUserDefault::setObject(platform::Value(data), kCacheKey);
}

std::optional<EXHomeIndexModel> EXHomeCache::cachedIndexModel() const {
    const auto text = XUserDefault::string(kCacheKey);
    if (!text || text->empty()) return std::nullopt;
    return EXHomeIndexModel::fromJson(*text);
}

PersonCenterBanner& EXHomePageService::personBanner() {
    return platform::AppContext::current().get<PersonBannerHolder>().banner;
}

rx::Observable<EXHomeIndexModel> EXHomePageService::loadHomeIndex() {
    std::weak_ptr<EXHomePageService> weak = weak_from_this();
    return rx::Observable<EXHomeIndexModel>::create([weak](const rx::Observer<EXHomeIndexModel>& observer) {
        auto self = weak.lock();
        if (!self) return rx::Disposable::create([] {});
        // A reply sets tmpModel, so later subscriptions on this service skip the stored copy.
        if (!self->tmpModel) {
            if (auto cached = EXHomeCache::shared().cachedIndexModel()) observer.onNext(*cached);
        }
        auto service = NetWorkService<AppAPIEndPoint>::shared();
        service->plugin->needLoading = false;
        auto request = mapModel<EXHomeIndexModel>(service->request(AppAPIEndPoint::getHome()))
                           .subscribe(
                               [weak, observer](const EXHomeIndexModel& model) {
                                   auto held = weak.lock();
                                   if (!held) return;
                                   EXHomeCache::shared().saveIndexModel(model);
                                   // Set before onNext, so a subscriber that reads tmpModel in its
                                   // handler finds the new reply.
                                   held->tmpModel = model;
                                   observer.onNext(model);
                                   observer.onCompleted();
                               },
                               [weak, observer](const rx::Error& error) {
                                   if (weak.lock()) observer.onError(error);
                               });
        // The bag ties the request to the service, while the returned handle lets the subscriber
        // cancel earlier. As the bag is a member, handlers holding the service strongly would form
        // a cycle through it.
        self->disposeBag_.insert(request);
        return request;
    });
}

rx::Single<PersonCenterBanner> EXHomePageService::loadPersonBanner() {
    std::weak_ptr<EXHomePageService> weak = weak_from_this();
    std::optional<std::string> uid;
    // Read when the method is called, not on subscription, so a later sign-in needs a new call.
    if (savedLoginToken()) uid = UserInfoEntity::sharedInstance()->uid;
    auto service = NetWorkService<AppAPIEndPoint>::shared();
    service->plugin->needLoading = false;
    MapOptions options;
    options.showToast = false;
    return mapModel<PersonCenterBanner>(service->request(AppAPIEndPoint::getRateDiscout(uid)), options)
        .flatMap([weak](const PersonCenterBanner& banner) {
            // With the service gone the banner is still passed on; just the two stored copies are
            // skipped.
            if (auto self = weak.lock()) {
                self->personData = banner;
                personBanner() = banner;
            }
            return rx::Single<PersonCenterBanner>::just(banner);
        });
}

}  // namespace Tradehall
