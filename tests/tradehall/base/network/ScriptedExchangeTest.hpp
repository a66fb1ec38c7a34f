#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "exchange-sim/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/Server.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"

namespace nettest {

// A view model's requests against a local exchange whose paths the test
// scripts (`script`), logged in as "alice", the main host pointed at it and
// the network layer's toasts and alerts recorded.
class ScriptedExchangeTest : public ::testing::Test {
protected:
    explicit ScriptedExchangeTest(std::string folder) : folder_(std::move(folder)) {}
    void SetUp() override {
        storetest::freshDataFolder(folder_.c_str());
        ui.install();
        ASSERT_TRUE(exchange.start());
        api = simtest::held(exchange.api());
        script();
        api->setValidToken("alice");
        ASSERT_TRUE(Tradehall::XUserDefault::setObject(platform::Value("alice"), "token"));
        Tradehall::EXNetworkDoctor::shared()->appApihost = server.httpUrl("/");
    }
    void TearDown() override { exchange.stop(); }
    // Adds the test's own answers to `api`.
    virtual void script() {}

    UIRecorder ui;
    ExchangeSim::Exchange exchange{
        {.seed = 1, .marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    ExchangeSim::Server& server = exchange.server();
    std::shared_ptr<ExchangeSim::ApiEndpoints> api;

private:
    std::string folder_;
};

}  // namespace nettest
