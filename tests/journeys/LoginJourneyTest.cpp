#include "tests/journeys/Journey.hpp"

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/kit/fields/EXPinCodeField.hpp"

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

// A wrong authenticator code is refused in words the screen shows, the boxes
// empty again, and the right code typed straight after logs in.
TEST_F(Journey, AWrongAuthenticatorCodeIsRefusedAndTheNextOneTypesStraightIn) {
    const std::string demo(ExchangeSim::AccountEndpoints::kDemoEmail);
    exchange().accounts().setGoogleAuth(demo, true);
    tap("Assets");
    ASSERT_TRUE(showsSoon("Log in")) << screen();
    fill("Email address", demo);
    fill("Password", std::string(ExchangeSim::AccountEndpoints::kDemoPassword));
    tap("Log in");
    std::shared_ptr<Tradehall::EXPinCodeField> code;
    ASSERT_TRUE(waitUntil([&] { return (code = onScreen<Tradehall::EXPinCodeField>()) != nullptr; })) << screen();
    settle(1);
    const auto boxes = [&] { return code->digits; };
    type("135790");
    ASSERT_TRUE(waitUntil([&] { return !received("user/confirm_login").empty(); })) << screen();
    EXPECT_TRUE(toastSoon("Verification code error")) << "the refusal is not shown:\n" << screen();
    EXPECT_TRUE(waitUntil([&] { return boxes().empty(); }, 3)) << "the refused digits stay: " << boxes();
    EXPECT_FALSE(Tradehall::savedLoginToken().has_value());

    // No tap on the boxes: the keyboard is still theirs.
    type(std::string(ExchangeSim::AccountEndpoints::kGoogleCode));
    ASSERT_TRUE(waitUntil([] { return Tradehall::savedLoginToken().has_value(); }))
        << "the second code went nowhere: " << boxes() << "\n"
        << screen();
    const auto tries = received("user/confirm_login");
    ASSERT_EQ(tries.size(), 2u);
    EXPECT_EQ(sentParam(tries.back(), "authCode"), ExchangeSim::AccountEndpoints::kGoogleCode);
}

}  // namespace journey
