/*
 * Notes each trade command for the OTC home screen and fetches the region manager from the current
 * app context.
 */
#include "tradehall/placeholders/EXPlaceholderScreens.hpp"

#include "platform/core/AppContext.hpp"

namespace Tradehall {

void EXOTCHomeContainerVc::handleTradeCmd(const std::string& symbol, const std::string& action) {
    // Stored even for an unknown action, which leaves the page unchanged.
    lastTradeCmd = EXTradeCmd{symbol, action};
    if (action == "buy") currentPage = 0;
    if (action == "sell") currentPage = 1;
}

RegionManager& RegionManager::shared() {
    return platform::AppContext::current().get<RegionManager>();
}

}  // namespace Tradehall
