#include "tradehall/shell/root/EXTabScreens.hpp"

#include "tradehall/config/EXAppConfigManager.hpp"
#include "tradehall/stores/EXAppMarketManager.hpp"

namespace Tradehall {

void EXHomepageVc::viewDidLoad() {
    EXTabScreen::viewDidLoad();
    EXAppConfigManager::shared()->fetchAppConfig(false);
    EXAppMarketManager::shared()->fetchMarket();
}

}  // namespace Tradehall
