#include "tradehall/shell/startup/AppDelegate.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "exchange-sim/Server.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/network/EXMarketService.hpp"
#include "tradehall/network/EXNetworkDoctor.hpp"
#include "tradehall/shell/launch/MLLaunchActivityViewController.hpp"
#include "tradehall/shell/root/EXTabScreens.hpp"
#include "tradehall/shell/root/TabbarController.hpp"
#include "tradehall/shell/screens/NavController.hpp"

namespace Tradehall {
namespace {

using Steps = std::vector<std::string>;

std::shared_ptr<platform::UIWindow> makeWindow() {
    return platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
}

std::shared_ptr<TabbarController> tabsOf(const std::shared_ptr<platform::UIWindow>& window) {
    auto nav = std::dynamic_pointer_cast<platform::UINavigationController>(window->rootViewController());
    if (!nav || nav->viewControllers().size() != 1) return nullptr;
    return std::dynamic_pointer_cast<TabbarController>(nav->viewControllers().front());
}

TEST(AppDelegateTest, StartUpRunsInOrderShowsLaunchForOneSecondThenTheRoot) {
    Steps calls;
    AppDelegate::Services services;
    services.connectMarketStream = [&] { calls.push_back("market"); };
    services.startIPLimitPoller = [&] { calls.push_back("ipLimit"); };
    auto window = makeWindow();
    auto delegate = AppDelegate::create(window, services);

    ASSERT_TRUE(delegate->didFinishLaunching());
    // The dark flag comes before the first colour read, and the downloaded
    // packs go only once the language is chosen.
    const Steps expected{"screenFit",
                         "tableAppearance",
                         "textFieldSetup",
                         "analytics",
                         "reachability",
                         "marketStream",
                         "marketReconnectOnNetwork",
                         "ipLimitPoller",
                         "contractOnNetwork",
                         "walletClient",
                         "keyboard",
                         "router",
                         "darkConfig",
                         "themeColors",
                         "observeTheme",
                         "restoreUser",
                         "initUserLanguage",
                         "removeLanguagePacks",
                         "launchScreen",
                         "initUserLanguage",
                         "fillUiDatasource"};
    EXPECT_EQ(delegate->steps, expected);
    EXPECT_EQ(calls, (Steps{"market", "ipLimit"}));
    EXPECT_TRUE(std::dynamic_pointer_cast<MLLaunchActivityViewController>(window->rootViewController()));
    EXPECT_TRUE(window->isKeyWindow());

    platform::RunLoop::advance(MLLaunchActivityViewController::kShowSeconds - 0.01);
    EXPECT_TRUE(std::dynamic_pointer_cast<MLLaunchActivityViewController>(window->rootViewController()));
    EXPECT_EQ(delegate->navController, nullptr);

    platform::RunLoop::advance(0.01);
    auto tabs = tabsOf(window);
    ASSERT_TRUE(tabs);
    EXPECT_EQ(delegate->navController, window->rootViewController());
    EXPECT_TRUE(delegate->navController->isNavigationBarHidden());
    EXPECT_EQ(delegate->steps.back(), "root");
    ASSERT_EQ(tabs->viewControllers().size(), 5u);
    EXPECT_EQ(tabs->indexOfTab<EXHomepageVc>(), 0u);
    EXPECT_EQ(tabs->indexOfTab<EXMarketHubController>(), 1u);
    EXPECT_EQ(tabs->indexOfTab<EXTradeHubController>(), 2u);
    EXPECT_EQ(tabs->indexOfTab<EXNewContractVc>(), 3u);
    EXPECT_EQ(tabs->indexOfTab<EXAssetsVc>(), 4u);
    ASSERT_TRUE(tabs->plusButton());
    EXPECT_EQ(tabs->plusButton()->superview(), tabs->tabBar());
    // The tab bar is on screen under the window.
    EXPECT_EQ(tabs->view()->superview(), delegate->navController->view());
}

TEST(AppDelegateTest, DarkConfiguredBrandSetsTheFlagAtStart) {
    for (const bool dark : {false, true}) {
        Keelbase::EXUIDatasource::resetForTesting();
        AppDelegate::Services services;
        services.isDarkThemeConfigured = [dark] { return dark; };
        AppDelegate::create(makeWindow(), services)->didFinishLaunching();
        EXPECT_EQ(Keelbase::EXUIDatasource::shared().isDarkConfig, dark);
    }
}

TEST(AppDelegateTest, StartUpKeepsOnlyTheChosenDownloadedLanguagePack) {
    auto& defaults = platform::UserDefaults::standard();
    defaults.setString("UserLanguage", "en");
    defaults.setString("dl_en_US", "{}");
    defaults.setString("dl_de_DE", "{}");
    defaults.setString("swap_dl_x", "1");

    AppDelegate::create(makeWindow())->didFinishLaunching();

    Steps kept;
    for (const auto& key : defaults.keys())
        if (key.find("dl_") != std::string::npos) kept.push_back(key);
    std::sort(kept.begin(), kept.end());
    // The chosen language's pack survives; contract keys wait for the contract start.
    EXPECT_EQ(kept, (Steps{"dl_en_US", "swap_dl_x"}));
}

TEST(AppDelegateTest, OpenedUrlsGoToTheWalletOnlyWhenExactlyItsRedirect) {
    struct Case {
        std::string url;
        std::string handler;
    };
    const std::vector<Case> cases{
        {"Wenmarr://", "wallet"},
        {"Wenmarr://session?x=1", "game"},
        {"gameJump://auth?code=1", "game"},
        {"https://example.org", "game"},
    };
    for (const auto& c : cases) {
        std::string got;
        AppDelegate::Services services;
        services.handleWalletUrl = [&](const std::string&) { got = "wallet"; };
        services.handleGameJumpUrl = [&](const std::string&) { got = "game"; };
        auto delegate = AppDelegate::create(makeWindow(), services);
        EXPECT_TRUE(delegate->openURL(c.url));
        EXPECT_EQ(got, c.handler) << c.url;
    }
}

TEST(AppDelegateTest, EveryActivationRunsTheAutomaticVersionCheck) {
    Steps kinds;
    AppDelegate::Services services;
    services.checkAppVersion = [&](const std::string& kind) { kinds.push_back(kind); };
    auto delegate = AppDelegate::create(makeWindow(), services);
    delegate->applicationDidBecomeActive();
    delegate->applicationWillResignActive();
    delegate->applicationDidBecomeActive();
    EXPECT_EQ(kinds, (Steps{"0", "0"}));
}

TEST(AppDelegateTest, WithoutAWindowStartUpStillCompletes) {
    auto delegate = AppDelegate::create(nullptr);
    EXPECT_TRUE(delegate->didFinishLaunching());
    platform::RunLoop::advance(MLLaunchActivityViewController::kShowSeconds);
    // The launch screen was never shown, so nothing hands over to a root.
    EXPECT_EQ(delegate->navController, nullptr);
}

TEST(AppDelegateTest, ProgramStartUpConnectsTheMarketStreamOfTheSimulator) {
    ExchangeSim::Server server;
    ASSERT_TRUE(server.start());
    auto market = ExchangeSim::MarketStream::install(server, {.seed = 1, .pingInterval = 0, .pushInterval = 0});
    EXMarketService::resetShared();
    EXNetworkDoctor::resetShared();
    EXNetworkDoctor::shared()->wsKline = server.wsUrl(ExchangeSim::MarketStream::kPath);
    bool connected = false;
    auto token = platform::NotificationCenter::defaultCenter().addObserver(
        EXMarketService::kConnectedNotification, nullptr, [&](const platform::Notification&) { connected = true; });

    auto window = makeWindow();
    auto delegate = AppDelegate::create(window, AppDelegate::programServices());
    ASSERT_TRUE(delegate->didFinishLaunching());
    EXPECT_TRUE(platform::RunLoop::runUntil([&] { return connected; }, 10));
    platform::RunLoop::advance(MLLaunchActivityViewController::kShowSeconds);
    EXPECT_TRUE(tabsOf(window));

    token.remove();
    EXMarketService::resetShared();
    market->stop();
    server.stop();
}

}  // namespace
}  // namespace Tradehall
