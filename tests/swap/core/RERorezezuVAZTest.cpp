/*
 * Runs the framework's start against a simulated exchange and checks what the host application
 * sees of it: the completion callback, the loaded notification, the stored contracts and the saved
 * chart settings. The fixture gathers these in one report, which the callbacks fill while the test
 * turns the run loop. The tests therefore wait on a counter first and only then compare the rest.
 * They cover a plain start, a start replaced by another, a failed start retried when the network
 * returns, and a market data request with no contracts.
 */
#include "swap/core/RERorezezuVAZ.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "exchange-sim/core/ContractApi.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/contract/ContractLanguageFile.hpp"
#include "exchange-sim/contract/ContractPublicEndpoints.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "libs/eventbus/EventBus.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXNetworkReachabilityManager.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/swap/core/FakeSwapPlatformHost.hpp"

namespace {

using platform::RunLoop;
using Swap::RERorezezuVAZ;

// What the host saw of one start.
struct StartReport {
    int finishes = 0;
    int failures = 0;
    std::size_t contracts = 0;
    int loadedNotices = 0;
};

// Owns the exchange, the observer and the report. The callbacks capture this fixture, so it has to
// outlive whatever they are still attached to; TearDown stops the exchange before any member is
// destroyed.
class FrameworkStartTest : public testing::Test {
protected:
    void SetUp() override {
        Keelbase::LanguageHandler::setPhoneLanguage("en_US");
        ASSERT_TRUE(exchange.start());
        api = simtest::held(exchange.contractApi());
        // Registered before any start, so that the count of notices includes the first one.
        token = platform::NotificationCenter::defaultCenter().addObserver(
            RERorezezuVAZ::kLoadFuturesDataNotification, nullptr,
            [this](const platform::Notification&) { ++report.loadedNotices; });
    }
    void TearDown() override {
        exchange.stop();
    }
    // Returns at once; the outcome arrives in the report later. A test may call it more than once,
    // and the counts then add up over the starts.
    void start(const std::string& host) {
        Swap::EXSwapPrivateConfig option;
        option.base_host = host;
        RERorezezuVAZ::ex_start("Tradehall", option, [this](const auto& contracts, const auto& error) {
            ++report.finishes;
            if (error) ++report.failures;
            // Overwritten, not added, and left alone when no contracts come, so it holds the size
            // of the last list delivered.
            if (contracts) report.contracts = contracts->size();
        });
    }
    ExchangeSim::Exchange exchange{
        {.marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    ExchangeSim::Server& server = exchange.server();
    std::shared_ptr<ExchangeSim::ContractApi> api;
    StartReport report;
    platform::ObserverToken token;
};

TEST_F(FrameworkStartTest, StartFetchesThePublicInformationAndReportsTheContracts) {
    auto host = swaphosttest::FakeSwapPlatformHost::install();
    start(server.httpUrl("/"));
    EXPECT_EQ(Swap::EXSwapPrivateConfig::shared().appName, "Tradehall");
    // Checked before the run loop turns, so the name and the host's configuration call must both
    // be done inside ex_start itself.
    EXPECT_EQ(host->kitConfigs, 1);
    ASSERT_TRUE(RunLoop::runUntil([&] { return report.finishes == 1; }, testsupport::kWait));
    EXPECT_EQ(report.failures, 0);
    EXPECT_EQ(report.contracts, 4u);
    EXPECT_EQ(report.loadedNotices, 1);
    EXPECT_EQ(Swap::EXSwapPublicInfo::shared().tickers().size(), 4u);
    EXPECT_EQ(Swap::EXSwapPublicInfo::shared().marginCoinList, (std::vector<std::string>{"USDT", "BTC"}));
    // The language file the information lists is fetched and used.
    ASSERT_TRUE(RunLoop::runUntil([] { return Swap::EXLanguageTools::getString("cp_extra_text28") == "Got it"; },
                                  testsupport::kWait));
    auto& defaults = platform::UserDefaults::standard();
    EXPECT_FALSE(defaults.contains("SL_HOLD_MODE"));  // the server's setting, never written here
    EXPECT_EQ(defaults.object("contract_chart_open"), platform::Value(true));

    // Once the user has chosen, a new start leaves the chart settings alone.
    defaults.setBool("contract_chart_hasSet", true);
    defaults.setBool("contract_chart_open", false);
    // An unusable address must not replace the stored one, yet this start still has to report
    // back.
    start("not a url");
    EXPECT_EQ(Swap::EXSwapPrivateConfig::shared().base_host, server.httpUrl("/"));
    // The wait comes before the last check, because the setting would read false trivially while
    // the start was still under way.
    ASSERT_TRUE(RunLoop::runUntil([&] { return report.finishes == 2; }, testsupport::kWait));
    EXPECT_EQ(defaults.object("contract_chart_open"), platform::Value(false));
}

TEST_F(FrameworkStartTest, AStartAgainBeforeTheFirstAnswersReportsOnlyOnce) {
    start(server.httpUrl("/"));
    start(server.httpUrl("/"));
    ASSERT_TRUE(RunLoop::runUntil([&] { return report.finishes == 1; }, testsupport::kWait));
    // Two requests with one report show that the first start did reach the server and that its
    // answer was dropped, not that it was never sent.
    ASSERT_TRUE(RunLoop::runUntil([&] { return api->requestCount("common/public_info") == 2; }, testsupport::kWait));
    // The first start's reply, whenever it lands, belongs to a start that was replaced.
    EXPECT_FALSE(RunLoop::runFor(0.5, [&] { return report.finishes > 1; }));
    EXPECT_EQ(report.loadedNotices, 1);
    EXPECT_EQ(report.contracts, 4u);
}

TEST_F(FrameworkStartTest, AFailedStartIsReportedAndTriedAgainWhenTheNetworkReturns) {
    // Only one request is made to fail, so the retry below can succeed.
    api->forceStatus(503, "common/public_info", 1);
    start(server.httpUrl("/"));
    ASSERT_TRUE(RunLoop::runUntil([&] { return report.finishes == 1; }, testsupport::kWait));
    EXPECT_EQ(report.failures, 1);
    EXPECT_EQ(report.loadedNotices, 0);

    // Posted from another thread to show that the event need not come from the run loop's thread.
    // The join ends the post before waiting begins, and the retry then needs the loop to turn.
    std::thread([] { eventbus::EventBus::shared().post(Swap::EXReachabilityKey::onNetworkConnected); }).join();
    ASSERT_TRUE(RunLoop::runUntil([&] { return report.finishes == 2; }, testsupport::kWait));
    // Still 1: the retry adds a finish but no failure, and the notice count moves to 1 only now.
    EXPECT_EQ(report.failures, 1);
    EXPECT_EQ(report.contracts, 4u);
    EXPECT_EQ(report.loadedNotices, 1);
    // Once started, a later return of the network asks nothing more.
    const auto accepted = api->acceptedCount();
    std::thread([] { eventbus::EventBus::shared().post(Swap::EXReachabilityKey::onNetworkConnected); }).join();
    // Gives work queued by the post its turn before the count is compared.
    RunLoop::runPending();
    EXPECT_EQ(api->acceptedCount(), accepted);
}

TEST_F(FrameworkStartTest, WithoutContractsTheMarketDataIsNotReported) {
    bool finished = false;
    // No start has run in this test, so it has loaded no contracts to ask about.
    RERorezezuVAZ::ex_loadFutureMarketData([&](const auto&, const auto&) { finished = true; });
    EXPECT_FALSE(finished);
    EXPECT_TRUE(Swap::EXSwapPublicInfo::shared().tickers().empty());
}

}  // namespace
