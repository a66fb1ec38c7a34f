#include "tests/journeys/Journey.hpp"

#include <set>
#include <string>

#include "libs/progresshud/ProgressHUD.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/home/page/EXHomeNavBar.hpp"
#include "tradehall/profile/EXMEVC.hpp"
#include "tradehall/rewards/EXTaskCenterViewController.hpp"

namespace journey {

namespace {

// A person who never logged in, and what the toasts told them on the way.
class VisitorJourney : public Journey {
protected:
    // Lets `seconds` pass while noting every toast that shows.
    void watch(double seconds) {
        for (double t = 0; t < seconds; t += 0.25) {
            settle(0.25);
            if (auto hud = onScreen<progresshud::ProgressHUD>())
                if (!hud->label()->text().empty()) toasts.insert(hud->label()->text());
        }
    }
    bool loginShowing() const { return shows("Welcome back👋"); }
    // Nothing the exchange said to a visitor reached the screen as it was sent.
    void expectNoServerText() {
        for (const auto& refused : received()) EXPECT_EQ(refused.code, "0") << refused.path << " refused a visitor";
        for (const char* raw : {"login expired", "Please log in"})
            EXPECT_EQ(toasts.count(raw), 0u) << "the exchange's own words: " << raw;
    }
    std::set<std::string> toasts;
};

}  // namespace

// The personal centre is open to a visitor; its invite row asks for a login
// before the invitation home, which is the account's own.
TEST_F(VisitorJourney, TheInviteRowOfAVisitorsPersonalCentreOpensTheLogin) {
    ASSERT_TRUE(showsSoon("OSTRELL")) << screen();
    mark();
    tap(*onScreen<Tradehall::EXHomeNavBar>()->userBtn);
    watch(3);
    ASSERT_TRUE(front<Tradehall::EXMEVC>()) << "the centre did not stay:\n" << screen();
    EXPECT_FALSE(loginShowing()) << "nothing was touched that needs a login:\n" << screen();
    ASSERT_TRUE(showsSoon("Invite friends")) << screen();
    look();

    tap("Invite friends");
    watch(2);
    EXPECT_TRUE(loginShowing()) << screen();
    EXPECT_TRUE(received("co/agent/getInviteConfig").empty()) << "the invitation home was not opened";
    expectNoServerText();
    look();
}

// A visitor is never sent to a login by an expiry answer to a request that
// carried no login: the centre's banner answered so stays the centre.
TEST_F(VisitorJourney, AnExpiryAnswerToAVisitorsBannerRequestRaisesNoLogin) {
    ASSERT_TRUE(showsSoon("OSTRELL")) << screen();
    exchange().script({.path = "user/pc_banner", .count = 1, .code = "10002", .msg = "login expired"});
    mark();
    tap(*onScreen<Tradehall::EXHomeNavBar>()->userBtn);
    watch(3);
    const auto banner = received("user/pc_banner");
    ASSERT_FALSE(banner.empty()) << "the banner was not asked for";
    EXPECT_EQ(banner.front().token, "") << "a visitor's request carries no login";
    EXPECT_EQ(banner.front().code, "10002");
    ASSERT_TRUE(front<Tradehall::EXMEVC>()) << "the centre did not stay:\n" << screen();
    EXPECT_FALSE(loginShowing()) << "nobody asked to log in:\n" << screen();
    EXPECT_TRUE(showsSoon("Invite friends")) << screen();
    look();
}

// The rewards entry opens the task centre for everyone: a visitor reads the
// tasks, and signing in or the rewards ask for a login first.
TEST_F(VisitorJourney, AVisitorReadsTheTaskCentreAndItsSignInAndRewardsOpenTheLogin) {
    ASSERT_TRUE(showsSoon("OSTRELL")) << screen();
    ASSERT_TRUE(showsSoon("Help")) << screen();
    // The entries run on past the edge: a swipe brings the rest.
    const double row = find("Help").front().frame.origin.y + 8;
    for (int i = 0; i < 6 && !shows("Rewards"); ++i) drag({300, row}, {180, row}, 0.2);
    ASSERT_TRUE(showsSoon("Rewards")) << screen();
    mark();
    tap("Rewards");
    watch(3);
    auto centre = front<Tradehall::EXTaskCenterViewController>();
    ASSERT_TRUE(centre) << "the centre did not stay:\n" << screen();
    EXPECT_FALSE(loginShowing()) << screen();
    ASSERT_TRUE(waitUntil([&] { return centre->vm->taskHome && centre->vm->allTasklist; })) << screen();
    ASSERT_TRUE(showsSoon("Verify your identity")) << screen();
    EXPECT_TRUE(shows("Signed in 0 days in a row")) << screen();
    expectNoServerText();
    look();

    // Nothing of the visitor's own: no task is finished or collected.
    for (const auto& task : *centre->vm->allTasklist)
        if (task) {
            EXPECT_EQ(task->status, 4) << task->taskName;
        }
    tap("Sign in");
    watch(1);
    EXPECT_TRUE(loginShowing()) << screen();
    EXPECT_TRUE(received("/do_daily_sign_in").empty());
    back();
    ASSERT_TRUE(waitUntil([&] { return !loginShowing(); })) << screen();

    // The rewards are the account's own: the login comes first.
    tap("My rewards");
    watch(3);
    EXPECT_TRUE(loginShowing()) << screen();
    EXPECT_TRUE(front<Tradehall::EXTaskCenterViewController>()) << screen();
    EXPECT_TRUE(received("/do_withdraw_reward_info").empty());
    expectNoServerText();
}

}  // namespace journey
