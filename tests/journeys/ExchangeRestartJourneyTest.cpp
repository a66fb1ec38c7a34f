#include "tests/journeys/Journey.hpp"

#include "tradehall/base/core/settings/XUserDefault.hpp"

namespace journey {

namespace {

constexpr std::string_view kRestartBalancePath = "finance/v5/account_balance";

// Whether a request with `token` reached `path` and was answered with `code`.
bool restartAnswered(const std::vector<ExchangeSim::ReceivedRequest>& requests, std::string_view path,
                     const std::string& token, std::string_view code) {
    for (const auto& request : requests)
        if (request.token == token && request.code == code &&
            (request.path == path || request.path == "/" + std::string(path)))
            return true;
    return false;
}

}  // namespace

// The exchange restarts under a logged-in person: the saved token means
// nothing to it any more. The program hears the expiry on its next request,
// asks for the login, and the new login shows the balances again.
class ExchangeRestartJourney : public Journey {
protected:
    // Over the wire: the restarted exchange listens on the same port again.
    ExchangeRestartJourney() { overTheWire = true; }
    // A pull on the assets page, from its total down.
    void pullAssets() {
        const auto total = find("Total balance");
        ASSERT_FALSE(total.empty()) << screen();
        const platform::CGPoint from{total.front().frame.origin.x + 150, total.front().frame.maxY() + 150};
        drag(from, {from.x, from.y + 300}, 0.6);
    }
};

TEST_F(ExchangeRestartJourney, LogInAgainAfterTheExchangeRestarts) {
    tap("Assets");
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    tap("Assets");
    ASSERT_TRUE(showsSoon("Total balance")) << screen();
    const auto oldToken = Tradehall::savedLoginToken();
    ASSERT_TRUE(oldToken.has_value());

    restartExchange();
    ASSERT_FALSE(HasFatalFailure());
    // Elsewhere and back, and a pull when the page did not ask by itself.
    tap("Markets");
    tap("Assets");
    if (!showsSoon("Welcome back👋", 3)) pullAssets();

    // The old token is refused with an expiry code; the login comes up and the token is gone.
    ASSERT_TRUE(waitUntil([&] { return restartAnswered(received(), kRestartBalancePath, *oldToken, "10002"); }))
        << screen();
    ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
    EXPECT_FALSE(Tradehall::savedLoginToken().has_value());

    mark();
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    const auto newToken = Tradehall::savedLoginToken();
    ASSERT_TRUE(newToken.has_value());
    // A restarted exchange never hands out a session token of an earlier run.
    EXPECT_NE(*newToken, *oldToken);
    tap("Assets");
    ASSERT_TRUE(showsSoon("Total balance")) << screen();
    if (!waitUntil([&] { return restartAnswered(received(), kRestartBalancePath, *newToken, "0"); }, 3)) pullAssets();
    ASSERT_TRUE(waitUntil([&] { return restartAnswered(received(), kRestartBalancePath, *newToken, "0"); }))
        << screen();
    EXPECT_TRUE(showsSoon("Crypto assets (BTC)")) << screen();
    EXPECT_FALSE(shows("Welcome back👋")) << screen();
}

}  // namespace journey
