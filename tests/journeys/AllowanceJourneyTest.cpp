#include "tests/journeys/Journey.hpp"
#include "tradehall/base/core/services/EXAuthenticManagerTool.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"

namespace journey {

// Logging in fetches the user's own identity allowance at once, before any
// screen asks for it; when the session ends the allowance goes with it, and
// the next login fetches it again.
TEST_F(Journey, ALoginFetchesItsOwnIdentityAllowanceAndALogoutDropsIt) {
    tap("Assets");
    ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
    mark();
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return !received("sumsub/get_equity").empty(); })) << screen();
    const auto asked = received("sumsub/get_equity");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(asked.front().params.as_object().contains("symbol")) << "no coin: the allowance itself";
    EXPECT_EQ(asked.front().token, Tradehall::savedLoginToken().value_or(""));
    EXPECT_EQ(asked.front().code, "0");
    ASSERT_TRUE(waitUntil([] { return Tradehall::UserAuthInfo::shared().kycRight.has_value(); }));

    // The exchange forgets the session: the next request logs out.
    restartExchange();
    ASSERT_FALSE(HasFatalFailure());
    tap("Home");
    tap("Assets");
    ASSERT_TRUE(showsSoon("Welcome back👋", 5)) << screen();
    EXPECT_FALSE(Tradehall::savedLoginToken());
    EXPECT_FALSE(Tradehall::UserAuthInfo::shared().kycRight) << "the allowance left with its user";

    mark();
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return received("sumsub/get_equity").size() == 1; })) << screen();
    EXPECT_EQ(received("sumsub/get_equity").front().token, Tradehall::savedLoginToken().value_or(""));
}

}  // namespace journey
