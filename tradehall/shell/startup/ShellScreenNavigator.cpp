#include "tradehall/shell/startup/ShellScreenNavigator.hpp"

#include <utility>

#include "platform/ui/UINavigationController.hpp"
#include "tradehall/markets/detail/EXKlineDetailNewVC.hpp"
#include "tradehall/shell/commands/EXNavigationExcute.hpp"
#include "tradehall/shell/commands/EXTabBarPackage.hpp"

namespace Tradehall {

ShellScreenNavigator::ShellScreenNavigator(std::function<EXNavigationHandler&()> handler)
    : handler_(std::move(handler)) {}

std::function<EXNavigationHandler&()> ShellScreenNavigator::defaultHandler() {
    return []() -> EXNavigationHandler& { return EXNavigationExcute::sharedHandler(); };
}

void ShellScreenNavigator::openSpotTrade(const std::string& symbol, const std::string& action) {
    handler_().openSpotTrade(symbol, action);
}

void ShellScreenNavigator::openOtcTrade(const std::string& symbol, const std::string& action) {
    handler_().openOtcTrade(symbol, action);
}

void ShellScreenNavigator::openContractTrade(const std::string& contractId, const std::string& action) {
    handler_().openContractTrade(contractId, action);
}

void ShellScreenNavigator::openAssets(const std::string& action) {
    handler_().openAssets(action);
}

void ShellScreenNavigator::openCommonJump(const std::string& action, const std::string& extra,
                                          const std::string& title) {
    handler_().openCommonJump(action, extra, title);
}

std::optional<std::size_t> ShellScreenNavigator::tabIndexOfModule(EXAppConfigModules module) {
    return EXTabBarPackage::tabIndexOfModule(module);
}

void ShellScreenNavigator::popToTab(
    std::size_t index, std::function<void(const std::shared_ptr<platform::UIViewController>&)> completion) {
    EXTabBarPackage::popToTab(index, std::move(completion));
}

void ShellScreenNavigator::pushPairDetail(const std::shared_ptr<platform::UINavigationController>& navigation,
                                          const CoinMapEntity& pair, KLineAccountType account) {
    if (navigation) navigation->pushViewController(EXKlineDetailNewVC::makeWithEntity(pair, account), true);
}

}  // namespace Tradehall
