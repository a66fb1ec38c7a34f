#include "tradehall/shell/root/EXTabScreens.hpp"

#include "tradehall/config/EXAppConfigManager.hpp"
#include "tradehall/stores/EXAppMarketManager.hpp"

namespace Tradehall {

void EXHomepageVc::viewDidLoad() {
    EXTabScreen::viewDidLoad();
    EXAppConfigManager::shared()->fetchAppConfig(false);
    // The coin catalogue and rates every other tab reads: names, precisions, fiat values.
    EXAppMarketManager::shared()->fetchMarket();
}

}  // namespace Tradehall
