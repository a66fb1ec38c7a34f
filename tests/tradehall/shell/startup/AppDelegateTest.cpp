#include "keelbase/foundation/LocalizedText.hpp"
#include "tests/support/ScriptedAppServices.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

#include <gtest/gtest.h>

#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"

#include <algorithm>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/SvgConfigManger.hpp"
#include "keelbase/ui/presenter/EXUIDatasource.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/Reachability.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/FreshRun.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/shell/startup/StartUpExpect.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/shell/launch/MLLaunchActivityViewController.hpp"
#include "tradehall/shell/root/EXTabScreens.hpp"
#include "tradehall/shell/root/TabbarController.hpp"
#include "tradehall/shell/startup/ShellSwapPlatformHost.hpp"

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
    auto services = testsupport::quietServices();
    services->on.connectMarketStream = [&] { calls.push_back("market"); };
    services->on.startIPLimitPoller = [&] { calls.push_back("ipLimit"); };
    auto window = makeWindow();
    auto delegate = AppDelegate::create(window, services);

    ASSERT_TRUE(delegate->didFinishLaunching());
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
    ASSERT_EQ(tabs->viewControllers().size(), 5u);
    startuptest::expectTabsInOrderWithTheCentreButton(*tabs);
    // The tab bar is on screen under the window.
    EXPECT_EQ(tabs->view()->superview(), delegate->navController->view());
}

TEST(AppDelegateTest, DarkConfiguredBrandStartsInTheDarkThemeFromTheFirstColour) {
    for (const bool dark : {false, true}) {
        // A first start: no theme chosen earlier.
        testsupport::FreshRun run;
        platform::Folders::setDataDirectory(testsupport::makeTempDir("dark-config"));
        platform::UserDefaults::resetStandard();
        auto services = testsupport::quietServices();
        services->on.isDarkThemeConfigured = [dark] { return dark; };
        auto window = makeWindow();
        AppDelegate::create(window, services)->didFinishLaunching();
        EXPECT_EQ(Keelbase::EXUIDatasource::shared().isDarkConfig, dark);
        // The theme is chosen at the first colour read: the flag must already be set then.
        EXPECT_EQ(Keelbase::EXThemeManager::current() == Keelbase::EXThemeManager::night, dark) << dark;
        ASSERT_TRUE(window->backgroundColor());
        EXPECT_EQ(*window->backgroundColor(), *Keelbase::themeColor("bBg1")) << dark;
    }
}

TEST(AppDelegateTest, StartUpGivesTheRunningTimeTextItsWords) {
    auto delegate = AppDelegate::create(makeWindow(), testsupport::quietServices());
    auto seams = AppDelegate::installHooks(delegate);
    delegate->didFinishLaunching();
    EXPECT_EQ(Keelbase::DateTools::updateTimeToCurrennTime(0, false, 0, false), "0d 0h 0m");
    EXPECT_EQ(Keelbase::DateTools::updateTimeToCurrennTime(1000, true, 1000 + 90061000.0, true), "1d 1h 1m");
}

TEST(AppDelegateTest, StartUpKeepsOnlyTheChosenDownloadedLanguagePack) {
    auto& defaults = platform::UserDefaults::standard();
    defaults.setString("UserLanguage", "en");
    defaults.setString("dl_en_US", "{}");
    defaults.setString("dl_de_DE", "{}");
    defaults.setString("swap_dl_x", "1");

    AppDelegate::create(makeWindow(), testsupport::quietServices())->didFinishLaunching();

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
        auto services = testsupport::quietServices();
        services->on.handleWalletUrl = [&](const std::string&) { got = "wallet"; };
        services->on.handleGameJumpUrl = [&](const std::string&) { got = "game"; };
        auto delegate = AppDelegate::create(makeWindow(), services);
        EXPECT_TRUE(delegate->openURL(c.url));
        EXPECT_EQ(got, c.handler) << c.url;
    }
}

TEST(AppDelegateTest, EveryActivationRunsTheAutomaticVersionCheck) {
    Steps kinds;
    auto services = testsupport::quietServices();
    services->on.checkAppVersion = [&](const std::string& kind) { kinds.push_back(kind); };
    auto delegate = AppDelegate::create(makeWindow(), services);
    delegate->applicationDidBecomeActive();
    delegate->applicationWillResignActive();
    delegate->applicationDidBecomeActive();
    EXPECT_EQ(kinds, (Steps{"0", "0"}));
}

TEST(AppDelegateTest, WithoutAWindowStartUpStillCompletes) {
    auto delegate = AppDelegate::create(nullptr, testsupport::quietServices());
    EXPECT_TRUE(delegate->didFinishLaunching());
    platform::RunLoop::advance(MLLaunchActivityViewController::kShowSeconds);
    // The launch screen was never shown, so nothing hands over to a root.
    EXPECT_EQ(delegate->navController, nullptr);
}

TEST(AppDelegateTest, ProgramStartUpConnectsTheMarketStreamOfTheSimulator) {
    ExchangeSim::Exchange exchange{
        {.marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    ExchangeSim::Server& server = exchange.server();
    ASSERT_TRUE(exchange.start());
    auto market = simtest::held(exchange.market());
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
    platform::Reachability::shared().stopNotifier();
    market->stop();
    exchange.stop();
}

// The contract framework's hook-up, the network events and the hooks, with
// the program's wiring installed and taken away again after each test.
class ShellStartUp : public ::testing::Test {
protected:
    void SetUp() override {
        services->on.checkAppVersion = [this](const std::string& kind) { calls.push_back("version " + kind); };
        services->on.connectContractSocket = [this](const std::string& url) { calls.push_back("connect " + url); };
        services->on.disconnectContractSocket = [this] { calls.push_back("disconnect"); };
        services->on.startContractFramework = [this](const std::string&, std::function<void()> finish) {
            calls.push_back("start");
            finishes.push_back(std::move(finish));
        };
        services->on.contractAlreadLogout = [this] { calls.push_back("alreadLogout"); };
        EXNetworkDoctor::shared()->wsContractV2 = "wss://futures.example/ws";
    }
    static void setContractSwitch(const std::string& value) {
        EXAppConfigModel model;
        model.contractOpen = value;
        // As after a language change: the store itself starts nothing.
        EXAppConfigManager::shared()->applyConfig(model, true);
    }
    // The link drops and comes back, as the system reports it.
    static void networkReturns() {
        auto& reach = platform::Reachability::shared();
        reach.setOverride(platform::NetworkStatus::NotReachable);
        reach.setOverride(platform::NetworkStatus::ReachableViaWiFi);
        platform::RunLoop::runUntilQuiet(0.05);
        platform::RunLoop::runPending();
    }
    std::shared_ptr<AppDelegate> launch() {
        auto delegate = AppDelegate::create(makeWindow(), services);
        seams = {};
        seams = AppDelegate::installHooks(delegate);
        delegate->didFinishLaunching();
        return delegate;
    }

    AppDelegate::ShellSeams seams;
    std::shared_ptr<testsupport::ScriptedAppServices> services = testsupport::quietServices();
    Steps calls;
    std::vector<std::function<void()>> finishes;
};

TEST_F(ShellStartUp, ContractStreamReconnectsFromTheSecondActivationOnlyWhileTheSwitchIsOn) {
    struct Case {
        std::string contractOpen;
        Steps calls;
        bool reStart;
    };
    const std::vector<Case> cases{
        {"1", {"version 0", "disconnect", "version 0", "connect wss://futures.example/ws"}, true},
        {"0", {"version 0", "version 0"}, false},
        {"", {"version 0", "version 0"}, false},
    };
    for (const auto& c : cases) {
        setContractSwitch(c.contractOpen);
        calls.clear();
        auto delegate = AppDelegate::create(makeWindow(), services);
        delegate->applicationDidBecomeActive();
        delegate->applicationWillResignActive();
        delegate->applicationDidBecomeActive();
        EXPECT_EQ(calls, c.calls) << "switch " << c.contractOpen;
        EXPECT_EQ(delegate->reStart, c.reStart) << "switch " << c.contractOpen;
    }
}

// A start the framework never reports back on keeps no delegate alive: one
// left behind would still hear the network's return and start it again.
TEST_F(ShellStartUp, AContractStartStillUnderWayKeepsNoDelegateAlive) {
    setContractSwitch("1");
    std::weak_ptr<AppDelegate> gone;
    {
        auto delegate = launch();
        gone = delegate;
        networkReturns();
        ASSERT_EQ(finishes.size(), 1u);
        seams = {};
    }
    EXPECT_TRUE(gone.expired());
    // Its report, when it comes after all, finds nobody and starts nothing.
    finishes.front()();
    EXPECT_FALSE(ContractHostState::shared().lauchSuccess);
    calls.clear();
    networkReturns();
    EXPECT_TRUE(calls.empty());
}

TEST_F(ShellStartUp, NetworkReturnStartsTheContractFrameworkOnceAndOnlyThenClearsItsKeys) {
    setContractSwitch("1");
    auto& defaults = platform::UserDefaults::standard();
    defaults.setString("swap_dl_en", "{}");
    EXPECT_TRUE(XUserDefault::setObject(platform::Value("tok-1"), "token"));
    UserInfoEntity::sharedInstance()->inviteUrl = "https://invite.example/a";
    auto delegate = launch();
    EXPECT_TRUE(defaults.object("swap_dl_en").has_value());
    EXPECT_TRUE(calls.empty());

    networkReturns();
    EXPECT_EQ(calls, (Steps{"connect wss://futures.example/ws", "start"}));
    EXPECT_FALSE(defaults.object("swap_dl_en").has_value());
    const auto& state = ContractHostState::shared();
    EXPECT_EQ(state.ws, "wss://futures.example/ws");
    EXPECT_EQ(state.base_host, EXNetworkDoctor::shared()->contractApiV2);
    EXPECT_EQ(state.appIconName, "AppIcon60x60");
    // The framework refills the kit's texts through the program.
    Keelbase::EXUIDatasource::shared().confirmTitle.clear();
    ASSERT_TRUE(Swap::EXSwapPlatformSDK::shared().hasHost());
    EXPECT_TRUE(std::dynamic_pointer_cast<ShellSwapPlatformHost>(Swap::EXSwapPlatformSDK::shared().host()));
    Swap::EXSwapPlatformSDK::shared().upDateKeelbaseConfigCallBack();
    EXPECT_FALSE(Keelbase::EXUIDatasource::shared().confirmTitle.empty());
    // The framework's own configuration holds the same hosts.
    EXPECT_EQ(Swap::EXSwapPrivateConfig::shared().ws, "wss://futures.example/ws");
    EXPECT_EQ(Swap::EXSwapPrivateConfig::shared().base_host, state.base_host);
    // Until the framework reports back it has not started, and has no account.
    EXPECT_FALSE(state.lauchSuccess);
    EXPECT_FALSE(state.activeAccount);

    ASSERT_EQ(finishes.size(), 1u);
    finishes.front()();
    EXPECT_TRUE(state.lauchSuccess);
    EXPECT_EQ(state.activeAccount, std::optional<std::string>("tok-1"));
    EXPECT_EQ(state.inviteUrl, "https://invite.example/a");

    // Started: later returns of the network, and fresh configurations, do nothing.
    networkReturns();
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(finishes.size(), 1u);
}

TEST_F(ShellStartUp, NetworkReturnWithTheSwitchOffStartsNothing) {
    setContractSwitch("0");
    platform::UserDefaults::standard().setString("swap_dl_en", "{}");
    auto delegate = launch();
    networkReturns();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(platform::UserDefaults::standard().object("swap_dl_en").has_value());
    EXPECT_FALSE(ContractHostState::shared().lauchSuccess);
}

TEST_F(ShellStartUp, AFreshConfigurationWithTheSwitchOnStartsTheFrameworkBeforeAnyNetworkEvent) {
    auto delegate = launch();
    EXAppConfigModel model;
    model.contractOpen = "1";
    EXAppConfigManager::shared()->applyConfig(model, false);
    EXPECT_EQ(calls, (Steps{"connect wss://futures.example/ws", "start"}));
    ASSERT_EQ(finishes.size(), 1u);
    finishes.front()();
    networkReturns();
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ShellStartUp, LogoutClearsTheContractAccountAndTheNextLoginHandsTheSavedTokenOver) {
    setContractSwitch("1");
    EXPECT_TRUE(XUserDefault::setObject(platform::Value("tok-1"), "token"));
    auto delegate = launch();
    networkReturns();
    ASSERT_EQ(finishes.size(), 1u);
    finishes.front()();
    auto& center = platform::NotificationCenter::defaultCenter();

    center.post(AppDelegate::kLogoutNotification);
    EXPECT_FALSE(ContractHostState::shared().activeAccount);
    EXPECT_EQ(calls.back(), "alreadLogout");

    EXPECT_TRUE(XUserDefault::setObject(platform::Value("tok-2"), "token"));
    center.post(BusinessTools::kLoginSuccess);
    EXPECT_EQ(ContractHostState::shared().activeAccount, std::optional<std::string>("tok-2"));
    ASSERT_TRUE(Swap::EXSwapPlatformSDK::shared().activeAccount);
    EXPECT_EQ(Swap::EXSwapPlatformSDK::shared().activeAccount->token, "tok-2");

    // Without a saved token a login notice hands nothing over.
    center.post(AppDelegate::kLogoutNotification);
    EXPECT_TRUE(XUserDefault::removeObject("token"));
    center.post(BusinessTools::kLoginSuccess);
    EXPECT_FALSE(ContractHostState::shared().activeAccount);
    EXPECT_FALSE(Swap::EXSwapPlatformSDK::shared().activeAccount);
    // Each notice reached one observer only, however often the hook-up ran.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "alreadLogout"), 2);
}

TEST_F(ShellStartUp, AStreamLineChangeMovesTheContractStreamAndRunsTheHookUpAgain) {
    setContractSwitch("1");
    auto delegate = launch();
    networkReturns();
    ASSERT_EQ(finishes.size(), 1u);
    finishes.front()();
    calls.clear();

    auto doctor = EXNetworkDoctor::shared();
    doctor->wsContractV2 = "wss://futures2.example/ws";
    EXNetworkDoctorHost::shared().reloadContractSdkAfterLineChange();
    EXPECT_EQ(calls,
              (Steps{"disconnect", "connect wss://futures2.example/ws", "connect wss://futures2.example/ws", "start"}));
    EXPECT_EQ(ContractHostState::shared().ws, "wss://futures2.example/ws");

    setContractSwitch("0");
    calls.clear();
    EXNetworkDoctorHost::shared().reloadContractSdkAfterLineChange();
    EXPECT_TRUE(calls.empty());
}

TEST_F(ShellStartUp, TheCustomLineListIsTheAppliedConfigurationsCompanys) {
    auto delegate = launch();
    EXAppConfigModel model;
    model.companyId = "42";
    EXAppConfigManager::shared()->applyConfig(model, true);
    EXPECT_EQ(EXNetworkDoctor::shared()->customLineListFileName(), "update_42.json");
}

TEST_F(ShellStartUp, StartUpRestoresTheSavedUserWithItsTokenBlank) {
    const std::string json =
        R"({"id": "77", "nickName": "ann", "token": "stale", "inviteUrl": "https://i.example/77"})";
    platform::UserDefaults::standard().setData("userInfo", platform::Value::Data(json.begin(), json.end()));
    EXPECT_TRUE(XUserDefault::setObject(platform::Value("live"), "token"));
    auto delegate = launch();
    auto user = UserInfoEntity::entity();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->uid, "77");
    EXPECT_EQ(user->nickName, "ann");
    EXPECT_EQ(user->token, "");
    EXPECT_EQ(savedLoginToken(), std::optional<std::string>("live"));
}

TEST_F(ShellStartUp, EveryTextLookupFollowsTheLanguageStore) {
    auto delegate = launch();
    for (const std::string key : {"confirm", "no_such_key_here"}) {
        const auto expected = LanguageTools::getString(key);
        EXPECT_EQ(Keelbase::localized(key), expected) << key;
        EXPECT_EQ(SheetUI::shared().localized(key), expected) << key;
    }
    EXPECT_EQ(Keelbase::localized("confirm"), "Confirm");
}

TEST_F(ShellStartUp, TheLanguageStoreSeesTheLanguagesOfTheAppliedConfiguration) {
    auto delegate = launch();
    EXPECT_EQ(LanguageTools::shareInstance().isOnlineLanSupported("de_DE"), "");
    EXAppConfigModel model;
    EXSLanguageModel german;
    german.langKey = "de_DE";
    german.nowFileAddress = "https://packs.example/de_DE.json";
    model.langList.push_back(german);
    EXAppConfigManager::shared()->applyConfig(model, true);
    EXPECT_EQ(LanguageTools::shareInstance().isOnlineLanSupported("de_DE"), "https://packs.example/de_DE.json");
}

TEST_F(ShellStartUp, TheWalletClientIsConfiguredAndTakesOnlyItsExactRedirect) {
    services->on = {};
    services->inner = AppDelegate::programServices();
    services->on.startReachability = [] {};
    services->on.connectMarketStream = [] {};
    services->on.startIPLimitPoller = [] {};
    services->on.handleGameJumpUrl = [this](const std::string& url) { calls.push_back("game " + url); };
    auto delegate = launch();
    EXPECT_TRUE(ExWalletManager::shared().isConfigured());
    EXPECT_EQ(ExWalletManager::shared().settings().groupIdentifier, "group.org.tradehall.Tradehall");
    delegate->openURL("Wenmarr://x");
    EXPECT_EQ(ExWalletManager::shared().lastDeepLink(), "");
    delegate->openURL("Wenmarr://");
    EXPECT_EQ(ExWalletManager::shared().lastDeepLink(), "Wenmarr://");
    EXPECT_EQ(calls, (Steps{"game Wenmarr://x"}));
}

TEST_F(ShellStartUp, TheIconColourFollowsAThemeChange) {
    auto delegate = launch();
    auto svg = Keelbase::SvgConfigManger::shared();
    svg->setNewThemeColor("#000001");
    platform::NotificationCenter::defaultCenter().post(Keelbase::EXTheme::didUpdateNotification);
    // The theme's main colour replaced the stale one.
    EXPECT_NE(svg->newThemeColor(), "#000001");
}

TEST_F(ShellStartUp, GridTradingFollowsTheMarketStoresGridMarkets) {
    EXAppConfigModel model;
    model.grid_trade_switch = "1";
    EXAppConfigManager::shared()->applyConfig(model, true);
    auto delegate = launch();
    auto& grid = EXAppMarketManager::shared()->marketVm->quantMarket;
    EXPECT_FALSE(EXAppConfigManager::shared()->isGridTradeEnabled());
    grid["USDT"] = {};
    EXPECT_TRUE(EXAppConfigManager::shared()->isGridTradeEnabled());
}

}  // namespace
}  // namespace Tradehall
