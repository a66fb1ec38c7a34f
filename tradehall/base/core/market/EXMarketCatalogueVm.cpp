/*
 * Passes a screen's load requests on to the market store and answers its questions from the
 * store's pair list and two load flags. It keeps nothing but the store pointer, so each query
 * tells the store's state at the moment of the call.
 */
#include "tradehall/base/core/market/EXMarketCatalogueVm.hpp"

#include <utility>

#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/core/stores/EXAppVersionHandler.hpp"

namespace Tradehall {

// The pointer is tested before it is moved from; a null one falls back to the shared store.
EXMarketCatalogueVm::EXMarketCatalogueVm(std::shared_ptr<EXAppMarketManager> store)
    : store_(store ? std::move(store) : EXAppMarketManager::shared()) {}

void EXMarketCatalogueVm::reload() const {
    store_->fetchMarket();
}

void EXMarketCatalogueVm::reloadWithConfiguration() const {
    EXAppConfigManager::shared()->fetchAppConfig(false);
    store_->fetchMarket();
}

// False describes the list before the fetch, which starts only on that path.
bool EXMarketCatalogueVm::loadIfMissing() const {
    if (!store_->marketVm->marketList.empty()) return true;
    store_->fetchMarket();
    return false;
}

bool EXMarketCatalogueVm::lost() const {
    // Never published in this run counts as lost too: nothing else will bring it.
    return store_->marketVm->marketList.empty() && (store_->marketFailed.value() || !store_->onMarketPublish.value());
}

bool EXMarketCatalogueVm::latestLoadFailed() const {
    return store_->marketFailed.value();
}

void EXMarketCatalogueVm::checkDataVersion() {
    EXAppVersionHandler::checkUpdateVersion();
}

}  // namespace Tradehall
