/*
 * Fetches the popular coins and keeps their codes and display names as two lists with matching
 * positions, so an index into one fits the other. onLoaded runs after both are filled; a failed
 * request leaves them as they were and calls nothing.
 */
#include "tradehall/assets/EXHotCoinsVm.hpp"

#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {

void EXHotCoinsVm::load() {
    auto service = NetWorkService<AppAPIEndPoint>::shared();
    // The flag belongs to the shared service's plugin, not to one request, so it is set before the
    // request is made.
    service->plugin->needLoading = false;
    std::weak_ptr<EXHotCoinsVm> weak = weak_from_this();
    mapModel<EXHotCoinModel>(service->request(AppAPIEndPoint::commonHotCoin()))
        .subscribe(
            [weak](const EXHotCoinModel& model) {
                auto self = weak.lock();
                if (!self) return;
                self->take(model);
                if (self->onLoaded) self->onLoaded();
            },
            [](const rx::Error&) {})
        .disposed(bag_);
}

void EXHotCoinsVm::take(const EXHotCoinModel& model) {
    codes = hotCoinPieces(model.hotCoin);
    names.clear();
    const auto& catalogue = *EXAppMarketManager::shared()->marketVm;
    for (const auto& code : codes) names.push_back(catalogue.coinDisplayName(code));
}

}  // namespace Tradehall
