#include "tests/journeys/Journey.hpp"

#include "exchange-sim/account/AccountEndpoints.hpp"

namespace journey {

// The assets tab asks a logged-out person to log in; the demo account's
// e-mail, password and mailed code take them to its balances.
TEST_F(Journey, LogInAsTheDemoAccountFromTheAssetsTab) {
    tap("Assets");
    ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    // The prompt kept the tab where it was; now the tab opens.
    tap("Assets");
    ASSERT_TRUE(showsSoon("Total balance")) << screen();
    EXPECT_TRUE(shows("Crypto assets (BTC)")) << screen();

    // The e-mail and password went first, then the mailed code.
    const auto first = received("v6/user/login_in");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first.back().params.at("mobileNumber").as_string(), ExchangeSim::AccountEndpoints::kDemoEmail);
    const auto second = received("user/confirm_login");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second.back().code, "0");
}

}  // namespace journey
