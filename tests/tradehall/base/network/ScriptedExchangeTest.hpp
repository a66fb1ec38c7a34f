#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"

namespace nettest {

// Both streams still, the first seed.
inline ExchangeSim::ExchangeOptions stillExchange() {
    return {.seed = 1, .marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream};
}

// A view model's requests against a local exchange whose paths the test
// scripts (`script`), logged in as "alice", the main host pointed at it and
// the network layer's toasts and alerts recorded. A fixture that logs in
// through the real login itself asks for no login here.
class ScriptedExchangeTest : public ::testing::Test {
protected:
    enum class Login { alice, none };
    struct Setup {
        std::string folder;
        ExchangeSim::ExchangeOptions exchange = stillExchange();
        Login login = Login::alice;
    };

    explicit ScriptedExchangeTest(std::string folder) : ScriptedExchangeTest(Setup{.folder = std::move(folder)}) {}
    explicit ScriptedExchangeTest(Setup setup)
        : exchange(setup.exchange), folder_(std::move(setup.folder)), login_(setup.login) {}
    void SetUp() override {
        storetest::freshDataFolder(folder_.c_str());
        ui.install();
        ASSERT_TRUE(exchange.start());
        api = simtest::held(exchange.api());
        script();
        if (login_ == Login::alice) {
            api->setValidToken("alice");
            ASSERT_TRUE(Tradehall::XUserDefault::setObject(platform::Value("alice"), "token"));
        }
        Tradehall::EXNetworkDoctor::shared()->appApihost = server.httpUrl("/");
    }
    void TearDown() override { exchange.stop(); }
    // Adds the test's own answers to `api`.
    virtual void script() {}

    UIRecorder ui;
    ExchangeSim::Exchange exchange;
    ExchangeSim::Server& server = exchange.server();
    std::shared_ptr<ExchangeSim::ApiEndpoints> api;

private:
    std::string folder_;
    Login login_;
};

}  // namespace nettest
