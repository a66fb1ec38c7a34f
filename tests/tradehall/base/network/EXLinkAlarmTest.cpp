#include <gtest/gtest.h>

#include "tests/support/FreshRun.hpp"
#include "tradehall/base/core/network/EXLinkAlarm.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"

using namespace Tradehall;

class LinkAlarms : public ::testing::Test {};

TEST_F(LinkAlarms, ApiAlarmLogsOncePerRunWithTheLineInUse) {
    auto& alarm = EXLinkAlarm::shared();
    alarm.startWatching();
    EXPECT_TRUE(alarm.isWorking);
    EXPECT_EQ(alarm.lastLoggedLine(), "tradehall.example");
    EXNetworkDoctor::shared()->appApihost = "https://appapi.other.example/";
    alarm.startWatching();  // already working: nothing new
    EXPECT_EQ(alarm.lastLoggedLine(), "tradehall.example");

    // The next run logs again.
    const testsupport::FreshRun nextRun;
    auto& next = EXLinkAlarm::shared();
    EXNetworkDoctor::shared()->hosts = std::vector<std::string>{"10.0.0.8", "d2.example"};
    next.startWatching();
    EXPECT_EQ(next.lastLoggedLine(), "10.0.0.8");
}

TEST_F(LinkAlarms, StreamAlarmFallsBackToTheChosenStreamLine) {
    auto& alarm = EXWsAlarm::shared();
    alarm.startWatching();
    EXPECT_TRUE(alarm.isWorking);
    EXPECT_EQ(alarm.lastLoggedLine(), "");
    const testsupport::FreshRun nextRun;
    auto& next = EXWsAlarm::shared();
    EXNetworkDoctor::shared()->wshosts = std::vector<std::string>{"10.0.0.9"};
    next.startWatching();
    EXPECT_EQ(next.lastLoggedLine(), "10.0.0.9");
}
