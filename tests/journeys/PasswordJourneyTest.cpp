#include <string>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "tests/journeys/Journey.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"

namespace journey {

namespace {

std::string passwordSent(const ExchangeSim::ReceivedRequest& request) {
    const auto* object = request.params.if_object();
    const auto* value = object ? object->if_contains("loginPword") : nullptr;
    return value && value->is_string() ? std::string(value->as_string()) : std::string();
}

}  // namespace

// A person who forgot the password resets it to one with blanks at both
// ends, then logs in typing it the same way: the blanks were set as typed.
TEST_F(Journey, APasswordResetWithBlanksLogsInTypedTheSameWay) {
    const std::string mail(ExchangeSim::AccountEndpoints::kDemoEmail);
    const std::string fresh = " Newpass12 ";
    tap("Assets");
    ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
    tap("Forgot password?");
    ASSERT_TRUE(showsSoon("Next")) << screen();
    fill("Email address", mail);
    const auto before = codeFor(mail);
    tap("Next");
    ASSERT_TRUE(waitUntil([&] { return !codeFor(mail).empty() && codeFor(mail) != before; })) << screen();
    ASSERT_TRUE(showsSoon("Email verification code")) << screen();
    settle(1);
    // The account's Next is done with: the code's Confirm is the one button left, below the code.
    EXPECT_FALSE(shows("Next")) << screen();
    const auto codeField = find("Email verification code");
    const auto confirm = find("Confirm");
    ASSERT_FALSE(codeField.empty() || confirm.empty()) << screen();
    EXPECT_GT(confirm.front().frame.minY(), codeField.front().frame.maxY()) << screen();
    look();
    fill("Email verification code", codeFor(mail));
    tap("Confirm");
    ASSERT_TRUE(showsSoon("Repeat the password")) << screen();
    fill("Password", fresh);
    fill("Repeat the password", fresh);
    mark();
    tap("Confirm");
    ASSERT_TRUE(waitUntil([&] { return !received("user/reset_password_step_three").empty(); })) << screen();
    const auto reset = received("user/reset_password_step_three");
    EXPECT_EQ(passwordSent(reset.back()), fresh);
    EXPECT_EQ(reset.back().code, "0");

    // Back on the login prompt, the same typing logs in.
    ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
    settle(1);
    mark();
    fill("Email address", mail);
    fill("Password", fresh);
    tap("Log in");
    ASSERT_TRUE(waitUntil([&] { return !received("v6/user/login_in").empty(); })) << screen();
    const auto login = received("v6/user/login_in");
    EXPECT_EQ(passwordSent(login.back()), fresh);
    ASSERT_EQ(login.back().code, "0") << screen();
    ASSERT_TRUE(waitUntil([&] { return codeFor(mail) != before && !received("v4/common/emailValidCode").empty(); }))
        << screen();
    settle(1);
    type(codeFor(mail));
    ASSERT_TRUE(waitUntil([] { return Tradehall::savedLoginToken().has_value(); })) << screen();
}

}  // namespace journey
