/*
 * Exercises the environment switcher, where a list entry or a typed number can change the API host
 * held by EXNetworkDoctor and then reload the app. The host changes at once; the reload first
 * clears the cache and goes on only if that succeeds, dropping the token, fetching configuration
 * and markets and resetting the root. The tests follow these stages through apiHost, the stored
 * token, a cache mark and rootResets. Because the clear reports back later, a check that no reload
 * happened first waits for it with letClearFinish.
 */
#include <gtest/gtest.h>

#include "tradehall/shell/devhub/VrDebugApiVC.hpp"

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/catalogue/Catalogue.hpp"
#include "exchange-sim/shell/Shell.hpp"
#include "exchange-sim/shell/ShellEndpoints.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/shell/devhub/DevhubTestSupport.hpp"
#include "tests/tradehall/shell/tools/FakeBusinessToolsUI.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"

using namespace Tradehall;

namespace {

class EnvironmentSwitcher : public devhubtest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        ui.install();
        // A completed reload removes both the token and the cache mark, so their presence tells
        // how far a reload got.
        EXPECT_TRUE(XUserDefault::setObject(platform::Value("user-token"), "token"));
        EXAppCache::shared().setString("devhubCacheMark", "BTC");
        screen = VrDebugApiVC::create();
        show(screen);
    }
    // The exchange is stopped here for every test, including those that never start it.
    void TearDown() override {
        exchange.stop();
        ScreenFixture::TearDown();
    }

    // Fires the button's own touch event, so the wiring from button to switch is tested along with
    // the switch.
    void confirmWith(const std::string& number) {
        screen->customInput->setText(number);
        screen->sureButton->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    }
    // Lets a cache clear that was asked for report back, whatever its result.
    static void letClearFinish() {
        // Asks for a further clear and waits for its report, by which time the earlier one has
        // reported too. The result is ignored because a clear without a store fails. A failed
        // ASSERT leaves only this helper, and the calling test carries on.
        bool done = false;
        EXAppCache::shared().clearAll([&](bool) { done = true; });
        ASSERT_TRUE(platform::RunLoop::runUntil([&] { return done; }, 10.0));
        platform::RunLoop::runPending();
    }
    static std::string apiHost() { return EXNetworkDoctor::shared()->appApihost; }

    nettest::UIRecorder ui;
    toolstest::ScopedFakeTools tools;
    // Bound to the fake tools above and must stay declared after them, since members are built in
    // declaration order. The same holds for server and exchange below.
    int& rootResets = tools.ui->rootResets;
    std::shared_ptr<VrDebugApiVC> screen;
    ExchangeSim::Exchange exchange{
        {.seed = 4, .marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    ExchangeSim::Server& server = exchange.server();
};

TEST_F(EnvironmentSwitcher, HeaderTakesANumberBesideTheSureButton) {
    ASSERT_EQ(screen->mainTable()->tableHeaderView(), screen->headerView);
    EXPECT_EQ(screen->headerView->frame().size.height, 100);
    EXPECT_EQ(screen->customInput->placeholder(), "saas ID");
    EXPECT_EQ(screen->customInput->keyboardType(), platform::UIKeyboardType::numberPad);
    EXPECT_EQ(screen->sureButton->currentTitle(), "sure");
    const auto rows = this->rows(*screen->mainTable());
    ASSERT_EQ(rows.size(), 1u);
    // The count is asserted because the loop below indexes the rows up to 10.
    ASSERT_EQ(rows[0].size(), 11u);
    for (std::size_t i = 0; i < 11; ++i) EXPECT_EQ(rows[0][i].text, screen->titles[i]);
}

TEST_F(EnvironmentSwitcher, AnEmptyNumberDoesNothingAndANumberSwitchesTheTestEnvironmentAndReloads) {
    const auto before = apiHost();
    confirmWith("");
    letClearFinish();
    EXPECT_EQ(apiHost(), before);
    // The wait above matters: a reload set off by the empty number would show up only after its
    // clear had reported.
    EXPECT_EQ(rootResets, 0);
    EXPECT_TRUE(XUserDefault::string("token"));

    confirmWith("1234");
    // The number follows "appapi000" in the host, so 1234 gives appapi0001234, and the stream
    // address takes the same digits as ws0001234.
    EXPECT_EQ(apiHost(), "https://appapi0001234." + testDomain() + "/");
    EXPECT_EQ(EXNetworkDoctor::shared()->wsKline, "wss://ws0001234." + testDomain() + "/kline-api/ws");
    // The root reset is the last stage, so the token and the cache mark are looked at only after
    // it.
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return rootResets == 1; }, 10.0));
    EXPECT_FALSE(XUserDefault::string("token"));
    EXPECT_FALSE(EXAppCache::shared().string("devhubCacheMark"));
}

TEST_F(EnvironmentSwitcher, AFailedCacheClearStopsTheReload) {
    // With no store to clear, the clear reports failure, which is the case under test.
    EXAppCache::shared().store = nullptr;
    confirmWith("1234");
    EXPECT_EQ(apiHost(), "https://appapi0001234." + testDomain() + "/") << "the switch itself comes first";
    letClearFinish();
    EXPECT_EQ(rootResets, 0);
    // The token survives, which shows that it is dropped after the clear and not before.
    EXPECT_EQ(XUserDefault::string("token"), "user-token");
}

TEST_F(EnvironmentSwitcher, EachEntryAppliesADomainATestEnvironmentOrNothing) {
    // Only the switch is looked at here: the reload stops at its cache clear.
    EXAppCache::shared().store = nullptr;
    const auto unchanged = apiHost();
    std::vector<std::string> expected;
    // Titles 0 to 5 are whole domains placed after "appapi.", and titles 6 to 9 are numbers placed
    // after "appapi000". Entry 10 switches nothing, so its expected host is the one entry 9 left
    // behind.
    for (std::size_t i = 0; i < 6; ++i) expected.push_back("https://appapi." + screen->titles[i] + "/");
    for (std::size_t i = 6; i < 10; ++i)
        expected.push_back("https://appapi000" + screen->titles[i] + "." + testDomain() + "/");
    expected.push_back("https://appapi000" + screen->titles[9] + "." + testDomain() + "/");  // the last stays
    for (std::size_t i = 0; i < expected.size(); ++i) {
        screen->mainTable()->delegate()->didSelectRowAtIndexPath(*screen->mainTable(), {0, static_cast<int>(i)});
        EXPECT_EQ(apiHost(), expected[i]) << i;
        EXPECT_TRUE(apiHost().starts_with("https://")) << i;
    }
    EXPECT_NE(apiHost(), unchanged);
    for (std::size_t i = 6; i < 10; ++i) EXPECT_EQ(screen->titles[i].size(), 4u) << "four-digit numbers";
    letClearFinish();
    EXPECT_EQ(rootResets, 0);
}

TEST_F(EnvironmentSwitcher, TheReloadDropsTheTokenFetchesConfigurationAndMarketsAndRebuildsTheRoot) {
    ASSERT_TRUE(exchange.start());
    // Points the app at the local exchange so that the requests of the reload arrive there. This
    // must come after start, and the entry chosen next must not replace the host.
    EXNetworkDoctor::shared()->appApihost = server.httpUrl("/");

    // The entry that switches nothing keeps the exchange in use.
    screen->mainTable()->delegate()->didSelectRowAtIndexPath(*screen->mainTable(), {0, 10});
    EXPECT_EQ(apiHost(), server.httpUrl("/"));
    ASSERT_TRUE(platform::RunLoop::runUntil(
        [&] {
            // Waits for the root reset and both requests together, so no order among them is
            // assumed.
            return rootResets == 1 && exchange.api().lastRequest("common/public_info_v5") &&
                   exchange.api().lastRequest("common/public_info_market");
        },
        10.0));
    EXPECT_FALSE(XUserDefault::string("token"));
    EXPECT_FALSE(EXAppCache::shared().string("devhubCacheMark"));
}

}  // namespace
