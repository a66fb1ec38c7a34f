/*
 * Checks when tracking records are sent, which line they name and how the analytics session
 * starts. A record takes its line at construction, from the shared EXNetworkDoctor and the
 * bundle's Info values, and EXTracking later sends it to the doctor's current API address. The
 * fixture runs a simulated exchange that captures the request.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "platform/foundation/Bundle.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/network/EXTracking.hpp"

using namespace Tradehall;

class Tracking : public ::testing::Test {
protected:
    void SetUp() override {
        ui.install();
        ASSERT_TRUE(exchange.start());
        api = simtest::held(exchange.api());
    }
    // Clears the bundle path as well, so an Info file installed by one test does not reach the
    // next.
    void TearDown() override {
        exchange.stop();
        platform::Bundle::setMainPath({});
    }
    nettest::UIRecorder ui;
    ExchangeSim::Exchange exchange{
        {.marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    ExchangeSim::Server& server = exchange.server();
    std::shared_ptr<ExchangeSim::ApiEndpoints> api;
};

TEST_F(Tracking, RecordsWithADurationAreSentQuietly) {
    EXInterfaceData record(EXInterfaceData::Page::wsService, EXInterfaceData::Action::ws_open);
    EXPECT_EQ(record.line, "tradehall.example");
    // The record already holds its line, so pointing the API address at the simulator changes
    // where it is sent, not what it says.
    EXNetworkDoctor::shared()->appApihost = server.httpUrl("/");
    EXTracking::shared().report(record);  // no duration: nothing goes out
    platform::RunLoop::runUntilQuiet(0.2);
    EXPECT_EQ(server.requestCount(), 0u);

    // A duration of "0" is still a duration: the record goes out, unlike the one above that had
    // none.
    record.duration = "0";
    record.errorType = "0";
    EXTracking::shared().report(record);
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return api->lastRequest("save_interface_data").has_value(); }, 10));
    platform::RunLoop::advance(1.0);
    EXPECT_EQ(ui.overlayShows, 0);
    const auto seen = api->lastRequest("save_interface_data");
    const auto& params = seen->params.as_object();
    EXPECT_EQ(params.at("line").as_string(), "tradehall.example");
    EXPECT_EQ(params.at("page").as_string(), "wsService");
    EXPECT_EQ(params.at("action").as_string(), "ws_open");
    EXPECT_EQ(params.at("duration").as_string(), "0");
}

TEST_F(Tracking, OverseasEditionReportsTheDefaultLine) {
    auto dir = testsupport::makeTempDir("overseas");
    std::ofstream(dir / "Info.json") << R"({"appoversea": "1"})";
    platform::Bundle::setMainPath(dir);
    auto doctor = EXNetworkDoctor::shared();
    // The line must be a candidate first, since a selection outside the list is ignored.
    doctor->hosts = std::vector<std::string>{"10.0.0.8"};
    doctor->selectApiLine("10.0.0.8");
    EXInterfaceData record(EXInterfaceData::Page::home, EXInterfaceData::Action::http_home);
    EXPECT_EQ(record.line, "tradehall.example");
    platform::Bundle::setMainPath({});
    EXInterfaceData local(EXInterfaceData::Page::home, EXInterfaceData::Action::http_home);
    EXPECT_EQ(local.line, "10.0.0.8");
}

TEST_F(Tracking, AnalyticsStartsWithItsGlobals) {
    startAnalyticsSession();
    // Checks the key's length alone, not its content.
    EXPECT_EQ(ui.analyticsKey.size(), 32u);
    auto& globals = ui.analyticsGlobals;
    EXPECT_EQ(globals.count("app_version"), 1u);
    EXPECT_EQ(globals.count("network"), 1u);
    EXPECT_EQ(globals["os"], "iOS");
}
