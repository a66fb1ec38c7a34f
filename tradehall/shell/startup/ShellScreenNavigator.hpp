#pragma once

#include "tradehall/base/kit/navigation/EXScreenNavigator.hpp"
#include "tradehall/shell/commands/EXNavigationHandler.hpp"

namespace Tradehall {

// Screens navigate through the shell's command URLs and its tab bar.
class ShellScreenNavigator final : public EXScreenNavigator {
public:
    // `handler` gives the command handler to open each URL with: by default
    // the one that installs the shell's router first.
    explicit ShellScreenNavigator(std::function<EXNavigationHandler&()> handler = defaultHandler());

    void openSpotTrade(const std::string& symbol, const std::string& action) override;
    void openOtcTrade(const std::string& symbol, const std::string& action) override;
    void openContractTrade(const std::string& contractId, const std::string& action) override;
    void openAssets(const std::string& action) override;
    void openCommonJump(const std::string& action, const std::string& extra, const std::string& title) override;
    std::optional<std::size_t> tabIndexOfModule(EXAppConfigModules module) override;
    void popToTab(std::size_t index,
                  std::function<void(const std::shared_ptr<platform::UIViewController>&)> completion) override;
    void pushPairDetail(const std::shared_ptr<platform::UINavigationController>& navigation, const CoinMapEntity& pair,
                        KLineAccountType account) override;

private:
    static std::function<EXNavigationHandler&()> defaultHandler();

    std::function<EXNavigationHandler&()> handler_;
};

}  // namespace Tradehall
