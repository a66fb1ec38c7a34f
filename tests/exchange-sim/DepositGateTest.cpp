/*
 * Starts a whole simulated exchange for each test and sends it signed requests as a logged-in
 * user, to check when a deposit address is handed out and what the balance summary answers. A test
 * first takes a token from sessionOf, which drives the accounts model directly, and then passes it
 * to call, which goes through the server.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/assets/WalletRoutes.hpp"
#include "exchange-sim/shell/Shell.hpp"
#include "tests/support/SignedCall.hpp"

namespace {

namespace gjson = boost::json;

class DepositGateFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(exchange.start()); }
    void TearDown() override { exchange.stop(); }

    // A session of a seeded account, opened as its login opens one.
    std::string sessionOf(std::string_view mail) {
        auto& accounts = exchange.accounts().model();
        const std::string account(mail);
        // The steps depend on each other: the password yields the step token, a code is sent for
        // that token, and confirmLogin takes the code read back with lastCode. The step token then
        // serves as the session token.
        const auto step = std::get<0>(
            accounts.startLogin(account, "", std::string(ExchangeSim::AccountEndpoints::kDemoPassword), {}));
        (void)accounts.sendStepCode(step.token, "", account, false, true);
        (void)accounts.confirmLogin(step.token, "3", accounts.lastCode(account));
        return step.token;
    }

    gjson::object call(const std::string& path, gjson::object params, const std::string& token) {
        return simtest::signedObject(exchange.server(), {.path = path, .params = std::move(params), .token = token});
    }

    std::string depositCode(const std::string& token) {
        // A reply without a code, or with one that is not a string, throws here and fails the
        // test.
        return std::string(call("finance/get_charge_address", {{"symbol", "USDT"}}, token).at("code").as_string());
    }

    ExchangeSim::Exchange exchange{{.seed = 4}};
};

}  // namespace

// With the configuration's deposit switch on, only a verified identity gets
// a deposit address; the switch off, every account does, as before.
TEST_F(DepositGateFixture, DepositAddressWaitsForAVerifiedIdentityWhileTheSwitchIsOn) {
    const auto demo = sessionOf(ExchangeSim::AccountEndpoints::kDemoEmail);
    const auto newcomer = sessionOf(ExchangeSim::AccountEndpoints::kPayeeEmail);
    EXPECT_EQ(exchange.shell().configuration().at("kycLimitConfig").at("deposite_kyc_open"), "0");
    EXPECT_EQ(depositCode(demo), "0");
    EXPECT_EQ(depositCode(newcomer), "0");

    // The switch acts on the running exchange, so both sessions opened before it are asked again
    // with the same tokens.
    exchange.shell().setDepositIdentityRequired(true);
    EXPECT_EQ(exchange.shell().configuration().at("kycLimitConfig").at("deposite_kyc_open"), "1");
    EXPECT_EQ(depositCode(demo), "0") << "the demo account is verified";
    EXPECT_EQ(depositCode(newcomer), ExchangeSim::WalletRoutes::kUnverified);
}

// The summary the home cards show answers the logged-in account's totals.
TEST_F(DepositGateFixture, AccountSummaryAnswersTheTotalsOfTheSession) {
    const auto reply = call("finance/features/total_account_balance", {}, sessionOf(ExchangeSim::AccountEndpoints::kDemoEmail));
    ASSERT_EQ(reply.at("code"), "0");
    const auto& data = reply.at("data").as_object();
    EXPECT_TRUE(data.contains("totalBalance"));
    // The total travels as a string and is parsed before the comparison.
    EXPECT_GT(std::stod(std::string(data.at("totalBalance").as_string())), 0);
}
