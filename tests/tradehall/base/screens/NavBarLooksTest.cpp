/*
 * Holds the two families of bar screens, the program's and the framework's, to their own looks
 * while both use the same NavBarScreen. A table gives each side a factory and its expected
 * colours, texts, sizes and switches, and every test walks that table, so one body checks both
 * sides. A screen is made by its factory, put as the root of a navigation stack on the fixture's
 * window and measured after layout in the bar's own coordinates. The last test also sets a bar
 * type before its screen has a view.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/ui/screens/NavBarScreen.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/ui/EXSNavCustomVC.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

// The program's screens with a bar and the framework's stand on the kit's
// bar screen; what sets them apart is given as looks, and each side must keep
// its own.
namespace navbarlooks {

using platform::CGFloat;
using testsupport::sameColor;

// A screen of one side, with the kit's view of it.
struct Made {
    std::shared_ptr<platform::UIViewController> screen;
    // Points into the object that screen owns, so it is valid only as long as screen is held.
    Keelbase::NavBarScreen* part = nullptr;
    std::shared_ptr<Keelbase::NavBarView> bar;
    // A function, so that making a screen does not yet ask for its content view; one test depends
    // on a new screen being unloaded. Its copy of the pointer also keeps the screen alive.
    std::function<std::shared_ptr<platform::UIView>()> content;
};

// Neither type adds anything, so the tests see each side's own defaults.
struct ProgramScreen : Tradehall::NavCustomVC {};
struct FrameworkScreen : Swap::EXSNavCustomVC {};

// Colours, texts and heights are functions because the table is built before any test runs, and
// they must be read when the check is made.
struct Side {
    const char* name;
    std::function<Made()> make;
    std::function<platform::UIColorPtr()> barBackground;
    std::function<platform::UIColorPtr()> contentBackground;
    std::function<std::string()> cancelTitle;
    CGFloat backSize;
    bool backOnBottom;
    bool titleBesideBack;
    bool titleShrinks;
    bool guardsRepeats;
    // What a long large title leaves free across the whole width, both edges together: 375 - 30 =
    // 345 for the program and 375 - 100 = 275 for the framework.
    CGFloat largeTitleMargin;
    // The bar's standard height.
    std::function<CGFloat()> standardHeight;
};

// The values are matched to the fields of Side by position, and four of them are plain bools in a
// row, so a field added or moved there has to be moved in both rows too.
const Side kSides[] = {
    {"program",
     [] {
         auto screen = std::make_shared<ProgramScreen>();
         auto bar = screen->navCustomView();
         return Made{screen, screen.get(), bar, [screen] { return screen->contentView(); }};
     },
     [] { return platform::UIColorPtr(Keelbase::ThemeView::card1()); },
     [] { return platform::UIColorPtr(Keelbase::UIColorEx().bBg1()); },
     [] { return Keelbase::localized("common_text_btnCancel"); }, 28, true, true, true, true, 30,
     [] { return Tradehall::navigationTopBarHeight(); }},
    {"framework",
     [] {
         auto screen = std::make_shared<FrameworkScreen>();
         auto bar = screen->navCustomView();
         return Made{screen, screen.get(), bar, [screen] { return screen->contentView(); }};
     },
     [] { return platform::UIColorPtr(Keelbase::ThemeView::bg()); },
     [] { return platform::UIColorPtr(Keelbase::ThemeView::bg()); },
     [] { return Swap::EXLanguageTools::getString("cp_overview_text56"); }, 20, false, false, false, false, 100,
     [] { return Swap::EXSNavCustomView::standardHeight(); }},
};

class NavBarLooks : public testing::Test {
protected:
    void SetUp() override {
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
    }
    // The window was made key in SetUp and is taken off the screen here, so later tests do not
    // find it.
    void TearDown() override { window->resignVisible(); }
    // The side's screen as the root of a stack on the window.
    Made shown(const Side& side, bool swipeEnabled = true) {
        // The window keeps the stack alive through its root controller, so nothing but the screen
        // has to be returned. Calling this again replaces the former stack.
        auto made = side.make();
        auto navigation = platform::UINavigationController::create(made.screen);
        navigation->interactivePopGestureEnabled = swipeEnabled;
        window->setRootViewController(navigation);
        window->layoutIfNeeded();
        return made;
    }
    // Lays out first, because callers change a text or a bar type just before measuring.
    // Converting to the bar's coordinates lets views with different parents be compared.
    platform::CGRect inBar(const Made& made, const std::shared_ptr<platform::UIView>& view) {
        window->layoutIfNeeded();
        return view->convertRectToView(view->bounds(), made.bar.get());
    }
    std::shared_ptr<platform::UIWindow> window;
};

TEST_F(NavBarLooks, EachSideKeepsItsBarsLook) {
    ASSERT_FALSE(sameColor(Keelbase::ThemeView::card1(), Keelbase::ThemeView::bg()))
        << "the two bar colours must differ for this table to tell the sides apart";
    for (const Side& side : kSides) {
        SCOPED_TRACE(side.name);
        auto made = shown(side);
        EXPECT_TRUE(sameColor(made.bar->backgroundColor(), side.barBackground()));
        EXPECT_TRUE(sameColor(made.content()->backgroundColor(), side.contentBackground()));
        EXPECT_EQ(made.bar->cancelBtn()->titleForState(platform::UIControlStateNormal), side.cancelTitle());
        EXPECT_EQ(made.bar->middleTitle()->adjustsFontSizeToFitWidth(), side.titleShrinks);

        made.bar->middleTitle()->setText("Orders");
        const auto strip = inBar(made, made.bar->backView());
        const auto back = inBar(made, made.bar->popBtn());
        const auto title = inBar(made, made.bar->middleTitle());
        EXPECT_EQ(back.size.width, side.backSize);
        EXPECT_EQ(back.minX(), 15);
        if (side.backOnBottom)
            EXPECT_EQ(back.maxY(), strip.maxY());
        else
            EXPECT_EQ(back.midY(), strip.midY());
        // Beside the back button, the program's title starts at 15 + 28 + 10 = 53; the framework's
        // is centred on the strip instead.
        if (side.titleBesideBack)
            EXPECT_EQ(title.minX(), back.maxX() + 10);
        else
            EXPECT_DOUBLE_EQ(title.midX(), strip.midX());

        // Collapsed, the title stands on the back button's line.
        made.part->setNavtype(Keelbase::NavBarLayout::listtitle);
        EXPECT_DOUBLE_EQ(inBar(made, made.bar->middleTitle()).midY(), inBar(made, made.bar->popBtn()).midY());
        // Large, a long title runs as close to the edges as its side lets it.
        made.bar->middleTitle()->setText(std::string(200, 'W'));
        // Two hundred wide letters need far more than the screen offers, so the measured width is
        // the limit set by the margin and not the length of the text.
        made.part->setNavtype(Keelbase::NavBarLayout::list);
        const auto screenWidth = platform::UIScreen::mainScreen().bounds().size.width;
        EXPECT_NEAR(inBar(made, made.bar->middleTitle()).width(), screenWidth - side.largeTitleMargin, 0.5);
    }
}

TEST_F(NavBarLooks, EachSideKeepsItsButtons) {
    for (const Side& side : kSides) {
        SCOPED_TRACE(side.name);
        auto made = shown(side);
        int calls = 0;
        made.bar->clickPopBtnBlock = [&] { ++calls; };
        // The cancel button reports through the same block as the back button, so the block's
        // counter is enough here.
        made.bar->cancelBtn()->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
        // No time passes between the two taps: the program's guard swallows the second one, while
        // the framework counts both.
        made.bar->cancelBtn()->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
        EXPECT_EQ(calls, side.guardsRepeats ? 1 : 2);
        // Two seconds outlast the guard, so the next tap counts on both sides and the totals
        // become 2 and 3.
        platform::RunLoop::advance(2);
        made.bar->cancelBtn()->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
        EXPECT_EQ(calls, side.guardsRepeats ? 2 : 3);
    }
}

// Both sides alike: the back swipe never starts on a stack's root, whether or
// not the stack has it on, and starts on a pushed screen while it is on.
TEST_F(NavBarLooks, TheBackSwipeStartsOnlyAboveTheRootWhileTheStackHasItOn) {
    for (const Side& side : kSides) {
        for (const bool enabled : {true, false}) {
            SCOPED_TRACE(std::string(side.name) + (enabled ? " on" : " off"));
            auto root = shown(side, enabled);
            // Asks the screen directly, with no touch involved, so the result does not depend on
            // how the gesture itself is recognised.
            EXPECT_FALSE(root.part->gestureRecognizerShouldBegin());
            auto pushed = side.make();
            auto navigation = root.screen->navigationController();
            navigation->pushViewController(pushed.screen, false);
            window->layoutIfNeeded();
            EXPECT_TRUE(pushed.part->gestureRecognizerShouldBegin());
        }
    }
}

// Both sides alike: a large title asked for before the screen is shown waits
// for its bar, without loading the screen; a screen follows a scroll view
// only when given one.
TEST_F(NavBarLooks, ALargeTitleAskedForEarlyShowsWithTheScreen) {
    for (const Side& side : kSides) {
        SCOPED_TRACE(side.name);
        auto made = shown(side);
        // Passing no scroll view is allowed and leaves the bar type at normal.
        made.part->setXscrollView(nullptr);
        EXPECT_EQ(made.part->navtype(), Keelbase::NavBarLayout::normal);

        auto early = side.make();
        // Setting the type must only be remembered here: the check below fails if it loads the
        // view.
        early.part->setNavtype(Keelbase::NavBarLayout::list);
        EXPECT_FALSE(early.screen->isViewLoaded());
        auto navigation = platform::UINavigationController::create(early.screen);
        window->setRootViewController(navigation);
        window->layoutIfNeeded();
        // The remembered type takes effect with the first layout: a large title adds 62 to the
        // standard height, and collapsing it afterwards gives exactly those 62 back.
        EXPECT_EQ(early.bar->frame().height(), side.standardHeight() + 62);
        early.part->setNavtype(Keelbase::NavBarLayout::listtitle);
        window->layoutIfNeeded();
        EXPECT_EQ(early.bar->frame().height(), side.standardHeight());
    }
}

}  // namespace navbarlooks
