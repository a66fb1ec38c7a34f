#include "tradehall/shell/root/EXTabScreens.hpp"

#include "tradehall/config/EXAppConfigManager.hpp"

namespace Tradehall {

void EXHomepageVc::viewDidLoad() {
    EXTabScreen::viewDidLoad();
    EXAppConfigManager::shared()->fetchAppConfig(false);
}

}  // namespace Tradehall
