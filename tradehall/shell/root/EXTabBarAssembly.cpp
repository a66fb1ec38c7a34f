/*
 * Builds the main tab bar: it reads the tab attributes once, creates the four screens from them
 * and hands both lists to TabbarController::create, which adds the trading hub itself. The home
 * page gets its stores and services as one bundle of shared instances instead of looking them up.
 * Each call makes new screens and a new bar over the same shared stores.
 */
#include "tradehall/shell/root/EXTabBarAssembly.hpp"

#include "swap/core/EXCOMarketService.hpp"
#include "swap/core/EXSwapSocketManager.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/data/EXAccountBalanceManager.hpp"
#include "tradehall/base/core/data/EXAssetsManager.hpp"
#include "tradehall/base/core/market/EXMarketReqVm.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/network/EXTracking.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/services/EXRedPacketFormScreens.hpp"
#include "tradehall/base/core/stores/EXAppCache.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/safety/EXOTCSafetyCheckVm.hpp"
#include "tradehall/home/EXCustomConfigVm.hpp"
#include "tradehall/home/page/EXHomeWsDataVm.hpp"
#include "tradehall/shell/root/EXTabScreens.hpp"
#include "tradehall/shell/root/TabbarController.hpp"

namespace Tradehall {

EXHomepageManagers homepageManagersOfThisRun() {
    EXHomepageManagers managers;
    managers.config = EXAppConfigManager::shared();
    managers.markets = EXAppMarketManager::shared();
    managers.customConfig = EXCustomConfigVm::shared();
    managers.homeTickers = EXHomeWsDataVm::shared();
    managers.marketReview = EXMarketReqVm::shared();
    managers.marketStream = EXMarketService::shared();
    managers.api = NetWorkService<AppAPIEndPoint>::shared();
    managers.lines = EXNetworkDoctor::shared();
    managers.balances = EXAccountBalanceManager::shared();
    // Made by a call on the installed red packet screens, so AppDelegate::installHooks has to have
    // run before the home page is built.
    managers.redPacketButton = EXRedPacketFormScreens::shared().makeEnvelope();
    managers.contractMarkets = Swap::EXContractMarketReqVm::shared();
    managers.contractStream = Swap::EXSwapSocketManager::shared();
    // From here on the bundle holds plain addresses of shared objects and does not keep them
    // alive.
    managers.cache = &EXAppCache::shared();
    managers.safety = &EXOTCSafetyCheckVm::shared();
    managers.tracking = &EXTracking::shared();
    managers.assets = &EXAssetsManager::shared();
    managers.contractInfo = &Swap::EXSwapPublicInfo::shared();
    return managers;
}

std::shared_ptr<TabbarController> makeTabBarController() {
    const TabbarModelConfig config;
    auto attributes = config.itemAttributes();
    // The order must match itemAttributes(), because the bar pairs screens and attributes by
    // position. With the hub added the slots become home 0, markets 1, hub 2, contract 3, assets
    // 4.
    std::vector<std::shared_ptr<platform::UIViewController>> tabs{
        EXHomepageVc::create(attributes[0].title, homepageManagersOfThisRun()),
        EXMarketHubController::create(attributes[1].title),
        EXNewContractVc::create(),
        EXAssetsVc::create(attributes[3].title),
    };
    // The attributes are moved only here, after the screens have read their titles from them.
    return TabbarController::create(std::move(tabs), std::move(attributes));
}

}  // namespace Tradehall
