/*
 * Builds the P2P home and the grid page; the grid page is given its pair before the caller
 * receives it.
 */
#include "tradehall/shell/startup/ShellTradeHubScreens.hpp"

#include "tradehall/otc/EXOTCHomeContainerVc.hpp"
#include "tradehall/quant/EXQuantTradeVC.hpp"

namespace Tradehall {

std::shared_ptr<platform::UIViewController> ShellTradeHubScreens::makeP2PHome() {
    return EXOTCHomeContainerVc::create();
}

std::shared_ptr<EXHubGridPage> ShellTradeHubScreens::makeGridPage(const CoinMapEntity& pair) {
    auto grid = EXQuantTradeVC::create();
    grid->entity = pair;
    return grid;
}

}  // namespace Tradehall
