#include <gtest/gtest.h>

#include "tradehall/network/EXLinkAlarm.hpp"
#include "tradehall/network/EXNetworkDoctor.hpp"

using namespace Tradehall;

class LinkAlarms : public ::testing::Test {
protected:
    void SetUp() override {
        EXNetworkDoctor::resetShared();
        EXLinkAlarm::shared().resetForTesting();
        EXWsAlarm::shared().resetForTesting();
    }
    // The alarms and the doctor outlive a test, so changed hosts are cleared afterwards too.
    void TearDown() override { SetUp(); }
};

TEST_F(LinkAlarms, ApiAlarmLogsOncePerRunWithTheLineInUse) {
    auto& alarm = EXLinkAlarm::shared();
    alarm.startWatching();
    EXPECT_TRUE(alarm.isWorking);
    EXPECT_EQ(alarm.lastLoggedLine(), "tradehall.example");
    EXNetworkDoctor::shared()->appApihost = "https://appapi.other.example/";
    alarm.startWatching();  // already working: nothing new
    EXPECT_EQ(alarm.lastLoggedLine(), "tradehall.example");

    // Without this reset isWorking would stay true and the new host list would not be read.
    alarm.resetForTesting();
    EXNetworkDoctor::shared()->hosts = std::vector<std::string>{"10.0.0.8", "d2.example"};
    alarm.startWatching();
    EXPECT_EQ(alarm.lastLoggedLine(), "10.0.0.8");
}

TEST_F(LinkAlarms, StreamAlarmFallsBackToTheChosenStreamLine) {
    auto& alarm = EXWsAlarm::shared();
    alarm.startWatching();
    EXPECT_TRUE(alarm.isWorking);
    EXPECT_EQ(alarm.lastLoggedLine(), "");
    alarm.resetForTesting();
    EXNetworkDoctor::shared()->wshosts = std::vector<std::string>{"10.0.0.9"};
    alarm.startWatching();
    EXPECT_EQ(alarm.lastLoggedLine(), "10.0.0.9");
}
