/*
 * Builds the total assets request as a cold single: nothing is sent until a subscriber arrives,
 * and each subscription goes through the shared network service and the reply mapper before its
 * model or error is passed on.
 */
#include "tradehall/base/core/data/EXAssetsManager.hpp"

#include "platform/core/AppContext.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

EXAssetsManager& EXAssetsManager::shared() {
    return platform::AppContext::current().get<EXAssetsManager>();
}

EXAssetsManager::EXAssetsManager() {
    // The configuration store must exist before any asset request.
    EXAppConfigManager::shared();
}

rx::Single<EXHomeAssetModel> EXAssetsManager::requestHomeAssets(bool promptLogin) const {
    // The indicator is switched off when the request is sent, not when it is built.
    return rx::Single<EXHomeAssetModel>::create([promptLogin](const rx::SingleObserver<EXHomeAssetModel>& observer) {
        auto service = NetWorkService<AppAPIEndPoint>::shared();
        // The flag sits on the shared service's plugin, so it has to be set right before the
        // request below; set at build time, it could affect another request sent before this one
        // is subscribed.
        service->plugin->needLoading = false;
        MapOptions options;
        options.promptLogin = promptLogin;
        return mapModel<EXHomeAssetModel>(service->request(AppAPIEndPoint::totalAccountBalanceInduceFeatures()),
                                          std::move(options))
            .subscribe([observer](const EXHomeAssetModel& model) { observer.onSuccess(model); },
                       [observer](const rx::Error& error) { observer.onFailure(error); });
    });
}

}  // namespace Tradehall
