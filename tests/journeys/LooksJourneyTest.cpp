#include <string>
#include <vector>

#include "tests/journeys/Journey.hpp"

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/kit/fields/EXPasteField.hpp"
#include "tradehall/base/kit/navigation/EXTradeHeaderView.hpp"
#include "tradehall/markets/list/EXMarketHubController.hpp"
#include "tradehall/shell/root/TabbarController.hpp"

namespace journey {

namespace {

// Pulls a list up a screen's height a few times, to its end.
constexpr platform::CGPoint kLowOnTheList{180, 600};
constexpr platform::CGPoint kHighOnTheList{180, 180};

}  // namespace

// A person looks at every tab, the trading hub's "more" sheet, the login and
// the registration screens, logs in and looks at every tab again: each
// screen is read by the screen checks (contrast, lookup keys, type names,
// layout warnings) on the way.
TEST_F(Journey, EveryTabReadsLoggedOutAndLoggedIn) {
    tap("Home");
    EXPECT_TRUE(showsSoon("Home")) << screen();
    tap("Markets");
    EXPECT_TRUE(showsSoon("Favorites")) << screen();
    tap("Trade");
    EXPECT_TRUE(showsSoon("Open orders")) << screen();
    auto header = onScreen<Tradehall::EXTradeHeaderView>();
    ASSERT_TRUE(header) << screen();
    tap(*header->moreBtn());
    EXPECT_TRUE(showsSoon("More")) << screen();
    // A touch on the dimmed screen above the sheet puts it away.
    tapAt({180, 200});
    EXPECT_TRUE(waitUntil([&] { return !shows("More"); })) << screen();
    tap("Futures");
    EXPECT_TRUE(showsSoon("Log in to trade contracts")) << screen();

    // Logged out, the assets tab asks for a login; the switch beside the
    // back button turns it into the registration form and back.
    tap("Assets");
    ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
    tap("Register");
    EXPECT_TRUE(showsSoon("Create your account👋")) << screen();
    // The switch takes one tap a second.
    settle(1);
    tap("Log in");
    ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());

    tap("Assets");
    EXPECT_TRUE(showsSoon("Total balance")) << screen();
    // The demo account has no second factor: withdrawing lists it in the
    // checklist alert, with its set-up and cancel buttons.
    tap("Withdraw");
    ASSERT_TRUE(showsSoon("Link phone or Google Authenticator")) << screen();
    tap("Cancel");
    EXPECT_TRUE(waitUntil([&] { return !shows("Link phone or Google Authenticator"); })) << screen();
    tap("Futures");
    EXPECT_TRUE(showsSoon("Positions", 10, true)) << screen();
    tap("Trade");
    EXPECT_TRUE(showsSoon("Open orders")) << screen();
    tap("Markets");
    EXPECT_TRUE(showsSoon("Favorites")) << screen();
    tap("Home");
    EXPECT_TRUE(showsSoon("Home")) << screen();
}

// The tab bar is opaque: a tab's list, pulled to its end, stops above the
// bar and its centre button instead of running on beneath them.
TEST_F(Journey, TabListsEndAboveTheTabBar) {
    tap("Assets");
    ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());

    const auto underTheBar = [&] {
        const auto tabBar = tabs()->tabBar();
        const double barTop = tabBar->convertRectToView(tabBar->bounds(), nullptr).origin.y;
        const auto tabScreen = tabs()->selectedViewController()->view();
        std::vector<std::string> under;
        for (const auto& s : shown())
            if (s.view->isDescendantOfView(tabScreen.get()) && s.frame.maxY() > barTop + 0.5) under.push_back(s.text);
        return under;
    };
    for (const char* tab : {"Assets", "Futures"}) {
        SCOPED_TRACE(tab);
        tap(tab);
        settle(2);
        for (int i = 0; i < 4; ++i) drag(kLowOnTheList, kHighOnTheList);
        settle(1);
        EXPECT_EQ(underTheBar(), std::vector<std::string>{}) << screen();
    }
}

// The pair search's field, while typed in, offers one clear button: the
// kit's, which empties it.
TEST_F(Journey, TheSearchFieldShowsOneClearButton) {
    tap("Markets");
    settle(1);
    auto hub = std::dynamic_pointer_cast<Tradehall::EXMarketHubController>(tabs()->selectedViewController());
    ASSERT_TRUE(hub);
    tap(*hub->searchBtn());
    auto bar = onScreen<Tradehall::EXNaviSearchBar>();
    ASSERT_TRUE(bar) << screen();
    fill("Search", "btc");
    const auto& field = *bar->searchField;
    ASSERT_EQ(field.text(), "btc");

    int clearButtons = 0;
    const auto visible = [](const std::shared_ptr<platform::UIView>& view) {
        if (!view) return false;
        const platform::UIView* v = view.get();
        for (; v->superview(); v = v->superview().get())
            if (v->isHidden() || v->alpha() < 0.01) return false;
        return dynamic_cast<const platform::UIWindow*>(v) != nullptr;
    };
    if (visible(field.clearButton())) ++clearButtons;
    if (visible(field.rightView())) ++clearButtons;
    EXPECT_EQ(clearButtons, 1);

    ASSERT_TRUE(field.rightView() && !field.rightView()->subviews().empty());
    tap(*field.rightView()->subviews().front());
    EXPECT_EQ(field.text(), "");
}

}  // namespace journey
