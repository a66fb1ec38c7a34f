#include "tradehall/app/Application.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/QuietSeams.hpp"

#include "platform/core/RunLoop.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"

namespace {

TEST(ApplicationTest, OwnedServicesStopNewestFirstAndOnlyOnce) {
    std::vector<std::string> stopped;
    {
        Tradehall::Application application(Tradehall::AppOptions{});
        application.own([&] { stopped.push_back("network thread"); });
        application.own([&] { stopped.push_back("stores"); });
        application.own([&] { stopped.push_back("market stream"); });
        application.stop();
        EXPECT_EQ(stopped, (std::vector<std::string>{"market stream", "stores", "network thread"}));
        application.stop();
    }
    // Neither the second stop nor the destructor ran anything again.
    EXPECT_EQ(stopped.size(), 3u);
}

// What the running program made through the accessors lives in its own
// context: released when it stops, after its owned stops ran, with the
// test's own objects untouched.
TEST(ApplicationTest, WhatTheRunMadeIsReleasedAfterItsStopsAndTheOuterObjectsStay) {
    const auto outer = Tradehall::EXNetworkDoctor::shared();
    std::weak_ptr<Tradehall::EXNetworkDoctor> made;
    bool aliveAtStop = false;
    {
        Tradehall::Application application(Tradehall::AppOptions{});
        made = Tradehall::EXNetworkDoctor::shared();
        EXPECT_NE(made.lock(), outer);
        application.own([&] { aliveAtStop = !made.expired(); });
        application.stop();
        EXPECT_TRUE(aliveAtStop);
        EXPECT_TRUE(made.expired());
        EXPECT_EQ(Tradehall::EXNetworkDoctor::shared(), outer);
    }
    EXPECT_EQ(Tradehall::EXNetworkDoctor::shared(), outer);
}

TEST(ApplicationTest, AClosedMarketStreamKeepsNoSocketNoHeartbeatAndNoReconnect) {
    auto market = Tradehall::EXMarketService::create(std::make_shared<Tradehall::SelectedLineMarketHost>());
    market->connect("ws://127.0.0.1:9/kline-api/ws");
    market->startHeartbeat();
    ASSERT_TRUE(market->webSocket());
    market->close();
    EXPECT_FALSE(market->webSocket());
    EXPECT_FALSE(market->isHeartbeatRunning());
    // The network's return finds nothing to reconnect.
    market->networkDidReturn();
    platform::RunLoop::runPending();
    EXPECT_FALSE(market->webSocket());
}

}  // namespace
