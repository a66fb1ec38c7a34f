/*
 * Runs the program's start-up against an exchange simulator on a local server. The fixture starts
 * the exchange and points the shared EXNetworkDoctor at it before a test installs hooks or creates
 * a delegate, so that requests and streams go to the local server. Tests then change the
 * exchange's answers through its control route or its endpoints, and drive the app by activations,
 * clock steps and reported network states. Two kinds of waiting are mixed: advance moves the clock
 * that timers follow, while runUntil waits for real traffic to arrive. Most outcomes are read from
 * what is on screen, from notifications or from the exchange's own request counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "exchange-sim/shell/Shell.hpp"
#include "exchange-sim/shell/ShellEndpoints.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/entrykit/EntryDisplay.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/net/HTTPClient.hpp"
#include "platform/ui/UILabel.hpp"
#include "tests/keelbase/ui/presenter/PresenterFixture.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/ScriptedAppServices.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/shell/startup/StartUpExpect.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/views/alerts/EXLimitUserAlert.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"
#include "tradehall/shell/launch/MLLaunchActivityViewController.hpp"
#include "tradehall/shell/root/EXTabScreens.hpp"
#include "tradehall/shell/root/TabbarController.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

namespace Tradehall {
namespace {

using Steps = std::vector<std::string>;

// Searches depth first, the view itself before its children and the children in order, and returns
// the first match. A null view gives null, so callers can pass whatever is currently displayed and
// test only the result.
template <class T>
std::shared_ptr<T> findView(const std::shared_ptr<platform::UIView>& view) {
    if (!view) return nullptr;
    if (auto hit = std::dynamic_pointer_cast<T>(view)) return hit;
    for (const auto& child : view->subviews())
        if (auto hit = findView<T>(child)) return hit;
    return nullptr;
}

// The program's start-up against a local exchange: the delegate with the
// program's services and hooks, the exchange switched through its control
// route as an operator would.
class StartUpEndToEnd : public presentertest::PresenterFixture {
protected:
    void SetUp() override {
        PresenterFixture::SetUp();
        // Has to come before the addresses below are read from the server. A failed ASSERT in
        // SetUp keeps the test body from running.
        ASSERT_TRUE(exchange.start());
        api = simtest::held(exchange.api());
        shell = simtest::held(exchange.shell());
        market = simtest::held(exchange.market());
        auto doctor = EXNetworkDoctor::shared();
        doctor->appApihost = server.httpUrl("/");
        doctor->wsKline = server.wsUrl(ExchangeSim::MarketStream::kPath);
        // The exchange turns the contract switch on: its framework talks to the same server.
        doctor->contractApiV2 = server.httpUrl("/");
        doctor->wsContractV2 = server.wsUrl("/contract-ws");
    }
    // Goes back through the set-up in reverse: the prompt is taken down and left to settle while
    // the exchange still answers, then the stream stops, then the server, and the base fixture
    // comes last.
    void TearDown() override {
        Keelbase::KeelbaseAlert::dismiss();
        settle();
        market->stop();
        exchange.stop();
        PresenterFixture::TearDown();
    }

    // Posts one switch to the exchange's shell control route.
    void control(const std::string& json) {
        // Empty until the reply arrives and -1 when the request ended without a response, so a
        // timeout fails the wait below while a refused request fails the 200 check.
        std::optional<int> status;
        auto body = platform::json::parse(json);
        ASSERT_TRUE(body);
        http->send(platform::HTTPRequest::postJSON(server.httpUrl(ExchangeSim::ShellEndpoints::kControlPath), *body),
                   [&](const platform::HTTPResult& r) { status = r.response ? r.response->statusCode : -1; });
        // A failed ASSERT in this helper ends the helper and not the calling test, which carries
        // on with the failure recorded.
        ASSERT_TRUE(platform::RunLoop::runUntil([&] { return status.has_value(); }, 10));
        ASSERT_EQ(*status, 200) << json;
    }
    // One tick of the IP-limit poll and its reply reaching the main queue.
    void pollTick() {
        // Taken before the clock moves, so the wait is for a poll newer than the ones already
        // counted.
        const auto before = shell->limitPolls();
        platform::RunLoop::advance(EXIPLimitManger::kPollInterval);
        ASSERT_TRUE(platform::RunLoop::runUntil([&] { return shell->limitPolls() > before; }, 10));
        // The exchange counts a poll when the request reaches it, which is before the app has
        // dealt with the reply; this gives the reply time to land.
        platform::RunLoop::runUntilQuiet(0.2);
    }
    static std::shared_ptr<EXNormalAlert> shownPrompt() {
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
        // A prompt that never shows, or a view of another kind, comes back as null, and callers
        // assert on that.
        EXPECT_TRUE(platform::RunLoop::runUntil([] { return Keelbase::KeelbaseAlert::isCurrentlyDisplaying(); }, 10));
        settle();
        return findView<EXNormalAlert>(EntryKit::EntryDisplay::displayedView());
    }

    ExchangeSim::Exchange exchange{
        {.seed = 9, .marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    // Refers into exchange, so it must stay declared after it: members are initialised in the
    // order of their declaration.
    ExchangeSim::Server& server = exchange.server();
    std::shared_ptr<ExchangeSim::ApiEndpoints> api;
    std::shared_ptr<ExchangeSim::Shell> shell;
    std::shared_ptr<ExchangeSim::MarketStream> market;
    std::shared_ptr<platform::HTTPClient> http = platform::HTTPClient::create();
};

TEST_F(StartUpEndToEnd, StartsInOrderShowsTheLaunchScreenThenTheTabsAndPromptsAsTheExchangeSays) {
    bool streamUp = false;
    // Registered before the delegate is created, since a notification posted before there is an
    // observer is not delivered later.
    auto streamToken = platform::NotificationCenter::defaultCenter().addObserver(
        EXMarketService::kConnectedNotification, nullptr, [&](const platform::Notification&) { streamUp = true; });
    auto window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
    auto delegate = AppDelegate::create(window, AppDelegate::programServices());
    auto seams = AppDelegate::installHooks(delegate);
    ASSERT_TRUE(delegate->didFinishLaunching());
    delegate->applicationDidBecomeActive();

    EXPECT_TRUE(platform::RunLoop::runUntil([&] { return streamUp; }, 10));

    // The launch screen holds for one second of the clock, then the root.
    auto launch = std::dynamic_pointer_cast<MLLaunchActivityViewController>(window->rootViewController());
    ASSERT_TRUE(launch);
    // The two steps pin the hold from both sides: after 0.95 of the one second the launch screen
    // must still be the root, and the next 0.05 reaches the limit and must bring the navigation
    // in.
    platform::RunLoop::advance(MLLaunchActivityViewController::kShowSeconds - 0.05);
    EXPECT_EQ(window->rootViewController(), launch);
    platform::RunLoop::advance(0.05);
    ASSERT_TRUE(delegate->navController);
    EXPECT_EQ(window->rootViewController(), delegate->navController);
    auto tabs = std::dynamic_pointer_cast<TabbarController>(delegate->navController->viewControllers().front());
    ASSERT_TRUE(tabs);
    startuptest::expectTabsInOrderWithTheCentreButton(*tabs);
    // The first activation's check found this build current: no prompt.
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return shell->versionRequests() == 1; }, 10));
    // The request being counted does not mean its reply has been handled. Without this pause the
    // check for no prompt could pass merely by being early.
    platform::RunLoop::runUntilQuiet(0.2);
    EXPECT_FALSE(Keelbase::KeelbaseAlert::isCurrentlyDisplaying());

    // A forced upgrade: one button only.
    control(R"({"action": "version", "build": "5500", "force": "1", "title": "Required", "content": "Now",
                "downloadUrl": "https://dl.example/app"})");
    // Becoming active is what sets off another version check, so the switch must be posted before
    // this and not after.
    delegate->applicationWillResignActive();
    delegate->applicationDidBecomeActive();
    auto forced = shownPrompt();
    ASSERT_TRUE(forced);
    EXPECT_EQ(forced->titleLabel->text(), "Required");
    // No superview means the button for putting the upgrade off is not in the prompt, which leaves
    // the upgrade as the only choice.
    EXPECT_EQ(forced->passiveBtn->superview(), nullptr);
    // The prompt has to be gone before the next activation, or the wait in shownPrompt would be
    // met by this one.
    Keelbase::KeelbaseAlert::dismiss();
    settle();

    // An optional one can be put off.
    control(R"({"action": "version", "build": "5501", "force": "0", "title": "Optional", "content": "Later",
                "downloadUrl": "https://dl.example/app"})");
    delegate->applicationDidBecomeActive();
    auto optional = shownPrompt();
    ASSERT_TRUE(optional);
    EXPECT_EQ(optional->titleLabel->text(), "Optional");
    EXPECT_NE(optional->passiveBtn->superview(), nullptr);
    Keelbase::KeelbaseAlert::dismiss();
    settle();

    // The IP-limit poll: quiet while allowed, one notice however often the
    // exchange answers "109109".
    struct NoticeCounter : nettest::ForwardingNetworkUI {
        int count = 0;
        void showLimitAlert(const std::string& msg) override {
            ++count;
            // Passed on after counting, so the real notice still comes up and can be looked for at
            // the end of the test.
            inner->showLimitAlert(msg);
        }
    };
    nettest::ScopedWatcher<NoticeCounter> counter(std::make_shared<NoticeCounter>());
    // A reference and not a copy: the checks after later polls read the current count.
    const int& notices = counter->count;
    pollTick();
    EXPECT_EQ(notices, 0);
    control(R"({"action": "limit", "on": "1", "msg": "Not from here"})");
    // Three polls in a row get the blocked answer, yet the count must go from 0 to 1 and stay
    // there.
    pollTick();
    pollTick();
    pollTick();
    EXPECT_EQ(notices, 1);
    settle();
    EXPECT_TRUE(findView<EXLimitUserAlert>(EntryKit::EntryDisplay::displayedView()));
    // The observer writes to streamUp, a local of this test, so it is removed before that variable
    // goes out of scope.
    streamToken.remove();
}

TEST_F(StartUpEndToEnd, ConfiguredTabIconsAreKeptUnderTheirNamesAndNoNameLeavesTheIconFolder) {
    server.registerEndpoint("/icons/home.png", [](const ExchangeSim::Request&) {
        return ExchangeSim::Reply{200, "image/png", "home-bytes", {}};
    });
    server.registerEndpoint("/icons/evil.png", [](const ExchangeSim::Request&) {
        return ExchangeSim::Reply{200, "image/png", "evil-bytes", {}};
    });
    auto seams = AppDelegate::installHooks();
    const auto folder = configIconFolder();
    // Addresses and names pair up by position. Only the first pair is acceptable: "../escaped@2x"
    // would climb to the parent folder, "/tmp/absolute@2x" would replace the folder altogether
    // when joined as a path, and the last has an acceptable name but a file address as its source.
    EXAppConfigUI::shared().downloadIcons({server.httpUrl("/icons/home.png"), server.httpUrl("/icons/evil.png"),
                                           server.httpUrl("/icons/evil.png"), "file:///etc/hostname"},
                                          {"abc@2x", "../escaped@2x", "/tmp/absolute@2x", "local@2x"});
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return std::filesystem::exists(folder / "abc@2x"); }, 10));
    // The wait above ends with the good icon; the pause lets the other downloads finish, so that
    // their absence below means they were turned away.
    platform::RunLoop::runUntilQuiet(0.3);
    std::ifstream in(folder / "abc@2x");
    std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(body, "home-bytes");
    EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "escaped@2x"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/absolute@2x"));
    EXPECT_FALSE(std::filesystem::exists(folder / "local@2x"));
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++files;
    // Also catches a refused icon that was stored inside the folder under some altered name, which
    // the checks by path would miss.
    EXPECT_EQ(files, 1u);
}

TEST_F(StartUpEndToEnd, TheMarketStreamReconnectsWhenTheNetworkComesBack) {
    // Counts connects and reconnects together: 1 after launch, still 1 while the link is down, 2
    // once it is back.
    int opens = 0;
    auto& center = platform::NotificationCenter::defaultCenter();
    auto connected = center.addObserver(EXMarketService::kConnectedNotification, nullptr,
                                        [&](const platform::Notification&) { ++opens; });
    auto reconnected = center.addObserver(EXMarketService::kReconnectedNotification, nullptr,
                                          [&](const platform::Notification&) { ++opens; });
    auto services = std::make_shared<testsupport::ScriptedAppServices>();
    services->inner = AppDelegate::programServices();
    services->on.startReachability = [] {};  // the link is the test's to report
    auto delegate =
        AppDelegate::create(platform::UIWindow::create(platform::UIScreen::mainScreen().bounds()), services);
    auto seams = AppDelegate::installHooks(delegate);
    delegate->didFinishLaunching();
    // The first connection has to be up before the link is dropped; otherwise a late first connect
    // could pass for the reconnect.
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return opens == 1; }, 10));

    // The link drops; the clock stands still, so only the network's return can reconnect.
    auto& reach = platform::Reachability::shared();
    // Sets a known starting state, so that the loss and the return that follow are both real
    // changes of status.
    reach.setOverride(platform::NetworkStatus::ReachableViaWiFi);
    EXMarketService::shared()->disconnect();
    reach.setOverride(platform::NetworkStatus::NotReachable);
    platform::RunLoop::runUntilQuiet(0.3);
    // Neither the disconnect nor the report of a lost link may open the stream again.
    EXPECT_EQ(opens, 1);
    reach.setOverride(platform::NetworkStatus::ReachableViaWiFi);
    EXPECT_TRUE(platform::RunLoop::runUntil([&] { return opens == 2; }, 10));
}

TEST_F(StartUpEndToEnd, AddingAFavouriteShowsTheSuccessMessageInTheCurrentLanguage) {
    auto seams = AppDelegate::installHooks();
    XUserDefault::addCollectionSymbol("btcusdt");
    // The drop message comes up on the top screen a little after the call.
    platform::RunLoop::advance(1.2);
    std::vector<std::string> texts;
    // A std::function because the lambda calls itself through the captured name, which a variable
    // declared with auto would not allow in its own initialiser.
    std::function<void(const std::shared_ptr<platform::UIView>&)> collect = [&](const auto& view) {
        if (auto label = std::dynamic_pointer_cast<platform::UILabel>(view)) texts.push_back(label->text());
        for (const auto& child : view->subviews()) collect(child);
    };
    collect(root->view());
    // Looked up the same way as in the app, so the check holds in whichever language is current
    // and does not depend on the wording.
    const auto expected = LanguageTools::getString("kline_tip_addCollectionSuccess");
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
}

}  // namespace
}  // namespace Tradehall
