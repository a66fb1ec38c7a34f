#pragma once

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/account/Accounts.hpp"
#include "tests/tradehall/base/network/ScriptedExchangeTest.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"

namespace assetstest {

// The scripted exchange with the model's requests acting for the demo
// account: a session opened on the exchange's side with the mailed code, as
// a login leaves it, so the wallet, the journal and the code checks are the
// demo account's.
class DemoExchangeTest : public nettest::ScriptedExchangeTest {
protected:
    using ScriptedExchangeTest::ScriptedExchangeTest;
    void SetUp() override {
        ScriptedExchangeTest::SetUp();
        if (HasFatalFailure()) return;
        auto& accounts = exchange.accounts().model();
        const auto step = accounts.startLogin(demo, "", std::string(ExchangeSim::AccountEndpoints::kDemoPassword), {});
        ASSERT_TRUE(std::holds_alternative<ExchangeSim::Accounts::Step>(step));
        const auto session = std::get<ExchangeSim::Accounts::Step>(step).token;
        (void)accounts.sendStepCode(session, "", demo, false, true);
        ASSERT_TRUE(std::holds_alternative<ExchangeSim::Accounts::Session>(
            accounts.confirmLogin(session, "3", accounts.lastCode(demo))));
        api->setValidToken(session);
        ASSERT_TRUE(Tradehall::XUserDefault::setObject(platform::Value(session), "token"));
        token = session;
    }

    const std::string demo{ExchangeSim::AccountEndpoints::kDemoEmail};
    std::string token;
};

}  // namespace assetstest
