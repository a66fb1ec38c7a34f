#include "tradehall/shell/root/EXTabScreens.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/config/EXAppConfigManager.hpp"
#include "tradehall/stores/EXAppMarketManager.hpp"
#include "tradehall/stores/XUserDefault.hpp"

namespace Tradehall {

std::uint8_t EXAssetsVc::assetTypeForAction(const std::string& action) {
    if (action == "otc") return 1;
    if (action == "contract") return 2;
    if (action == "b2c") return 3;
    if (action == "leverage") return 4;
    return 0;
}

void EXAssetsVc::handleTradeCmd(const std::string& symbol, const std::string& action) {
    lastTradeCmd = EXTradeCmd{symbol, action};
    assetType = assetTypeForAction(action);
}

}  // namespace Tradehall
