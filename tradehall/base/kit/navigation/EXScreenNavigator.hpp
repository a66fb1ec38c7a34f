#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Seam.hpp"

namespace platform {
class UINavigationController;
class UIViewController;
}  // namespace platform

namespace Swap {
struct EXSCoinMapEntity;
}  // namespace Swap

namespace Tradehall {

using CoinMapEntity = Swap::EXSCoinMapEntity;
enum class EXAppConfigModules;
enum class KLineAccountType;

// What a screen asks of the shell to go elsewhere: open a command URL or bring
// a module's tab to the front. The shell hands its implementation in at
// start-up; a call before it does stops the run. Main thread only.
class EXScreenNavigator {
public:
    virtual ~EXScreenNavigator() = default;

    virtual void openSpotTrade(const std::string& symbol, const std::string& action) = 0;
    virtual void openOtcTrade(const std::string& symbol, const std::string& action) = 0;
    virtual void openContractTrade(const std::string& contractId, const std::string& action) = 0;
    virtual void openAssets(const std::string& action) = 0;
    virtual void openCommonJump(const std::string& action, const std::string& extra, const std::string& title) = 0;
    // The tab holding the module's screen; none when the module has no tab.
    virtual std::optional<std::size_t> tabIndexOfModule(EXAppConfigModules module) = 0;
    // Back to the tab bar with the tab selected; `completion` gets the tab's root screen.
    virtual void popToTab(std::size_t index,
                          std::function<void(const std::shared_ptr<platform::UIViewController>&)> completion) = 0;
    // Pushes the pair's detail screen, on `account`, onto `navigation`.
    virtual void pushPairDetail(const std::shared_ptr<platform::UINavigationController>& navigation,
                                const CoinMapEntity& pair, KLineAccountType account) = 0;

    // The implementation handed in; a call before one is stops the program.
    static EXScreenNavigator& shared();
    // Hands in the implementation (null: none); returns the one it replaces.
    static std::shared_ptr<EXScreenNavigator> install(std::shared_ptr<EXScreenNavigator> navigator);
};

using ScopedScreenNavigator = platform::ScopedSeam<EXScreenNavigator>;

}  // namespace Tradehall
