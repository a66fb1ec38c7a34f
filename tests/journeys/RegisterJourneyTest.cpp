#include "tests/journeys/Journey.hpp"

#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/StringValidation.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "libs/progresshud/ProgressHUD.hpp"
#include "platform/ui/UIActivityIndicatorView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"

namespace journey {

namespace {

// A text shown whole: its label is as wide as the text needs, not cut to "…".
bool whole(const Shown& shown) {
    const auto* label = dynamic_cast<const platform::UILabel*>(shown.view.get());
    return label &&
           shown.frame.size.width + 0.5 >= Keelbase::textSizeWithFont(label->text(), label->font(), 10000, 0).width;
}

platform::CGPoint middleOf(const std::vector<Shown>& found) {
    const auto& r = found.front().frame;
    return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
}

}  // namespace

// A new account, registered after the demo account's session ended, finds
// none of the demo account's figures; the registration shows its progress
// and ends as soon as the exchange has answered.
TEST_F(Journey, RegisterANewAccountAndFindNoneOfTheDemoFigures) {
    tap("Assets");
    ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());

    // The demo account buys, so its figures are its own.
    tap("Trade");
    ASSERT_TRUE(showsSoon("Buy BTC")) << screen();
    tap("Limit");
    ASSERT_TRUE(showsSoon("Market", 2)) << screen();
    tapAt(middleOf(find("Market")));
    fill("Amount(USDT)", "1000");
    mark();
    tap("Buy BTC");
    ASSERT_TRUE(waitUntil([&] { return !received("order/create").empty(); }, 5)) << screen();
    ASSERT_TRUE(waitUntil([&] { return onScreen<progresshud::ProgressHUD>() == nullptr; }, 5)) << screen();
    tap("Assets");
    ASSERT_TRUE(showsSoon("9000.", 3, true)) << screen();
    // What the buy changed: the USDT and BTC balances, which a new account cannot have.
    std::vector<std::string> demoFigures;
    for (const auto& s : shown()) {
        const auto& t = s.text;
        const bool spentUsdt = t.rfind("9000.", 0) == 0;
        const bool boughtBtc = t.rfind("10000.", 0) == 0 && t.find_first_of("123456789", 6) != std::string::npos;
        if (spentUsdt || boughtBtc) demoFigures.push_back(t);
    }
    ASSERT_GE(demoFigures.size(), 2u) << screen();

    // The exchange restarts: the demo session is gone and the program asks for a login.
    restartExchange();
    ASSERT_FALSE(HasFatalFailure());
    tap("Home");
    tap("Assets");
    ASSERT_TRUE(showsSoon("Welcome back👋", 5)) << screen();
    // The old figures went with the session.
    EXPECT_FALSE(shows("9000.", true)) << screen();

    // Registration: e-mail, mailed code, password.
    const std::string mail = "new.trader@example.com";
    ASSERT_TRUE(waitUntil([&] { return onScreen<progresshud::ProgressHUD>() == nullptr; }, 5)) << screen();
    tap("Register");
    ASSERT_TRUE(showsSoon("Create your account👋", 3)) << screen();
    // The switch back to the login reads whole.
    ASSERT_FALSE(find("Log in").empty()) << screen();
    EXPECT_TRUE(whole(find("Log in").front())) << screen();
    fill("Email address", mail);
    tap("Next");
    ASSERT_TRUE(waitUntil([&] { return !codeFor(mail).empty(); })) << screen();
    // The step says where the code went.
    EXPECT_TRUE(showsSoon("A code was sent to " + Keelbase::desensitizedMail(mail), 2)) << screen();
    // The countdown keeps reading its seconds as they tick.
    settle(20);
    const auto seconds = find("70 s");
    ASSERT_FALSE(seconds.empty()) << screen();
    EXPECT_TRUE(whole(seconds.front())) << screen();
    type(codeFor(mail));
    ASSERT_TRUE(showsSoon("Set a password🔐", 5)) << screen();
    fill("Password", "Trader2024");

    // The exchange takes its time over the new user's profile: the screen
    // shows it is working until then, and closes as soon as it is in.
    exchange().server().setDelay(3, "/common/user_info");
    // The new account's balances come late, so what shows before they come is seen.
    for (const char* path :
         {"/finance/v5/account_balance", "/finance/v4/otc_account_list", "/finance/features/total_account_balance"})
        exchange().server().setDelay(6, path);
    mark();
    tap("Confirm");
    EXPECT_TRUE(onScreen<platform::UIActivityIndicatorView>() != nullptr) << screen();
    ASSERT_TRUE(waitUntil([&] { return !received("user/confirm_pwd").empty(); }, 10)) << screen();
    settle(0.5);
    // Registered, the profile still on its way: the progress is still shown.
    EXPECT_TRUE(shows("Set a password🔐")) << screen();
    EXPECT_TRUE(onScreen<platform::UIActivityIndicatorView>() != nullptr) << screen();
    double afterProfile = -1;
    const bool done = waitUntil(
        [&] {
            if (afterProfile >= 0) afterProfile += 0.05;
            if (afterProfile < 0 && !received("common/user_info").empty()) afterProfile = 0;
            return !shows("Set a password🔐");
        },
        60);
    ASSERT_TRUE(done) << screen();
    // Closed with the answer, not after a wait of its own.
    EXPECT_GE(afterProfile, 0);
    EXPECT_LE(afterProfile, 1.0);
    ASSERT_TRUE(Tradehall::savedLoginToken().has_value());
    passLockPrompt();
    // The late balances' progress over the screen takes no taps; the tab is tapped once it has gone.
    ASSERT_TRUE(waitUntil([&] { return onScreen<progresshud::ProgressHUD>() == nullptr; }, 20)) << screen();

    // The new account's assets: while its balances load, nothing of the demo account shows.
    tap("Assets");
    for (const auto& demoFigure : demoFigures) {
        EXPECT_FALSE(shows(demoFigure, true)) << demoFigure << " shows:\n" << screen();
    }
    exchange().server().resetFaults();
    ASSERT_TRUE(showsSoon("10000.", 60, true)) << screen();
    for (const auto& demoFigure : demoFigures) {
        EXPECT_FALSE(shows(demoFigure, true)) << demoFigure << " shows:\n" << screen();
    }
}

}  // namespace journey
