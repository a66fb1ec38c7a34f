/*
 * Exercises the top bar view by itself, with no window: its button actions, the limit on the title
 * width, and how items placed left or right move the title and back button. Each test starts from
 * a laid out bar of 375 by 88, changes it, lays it out again and compares positions in the bar's
 * own coordinates.
 */
#include <gtest/gtest.h>

#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"

using namespace Tradehall;
using namespace platform;

namespace {

// The text is set before the layout pass because the title's width depends on it.
std::shared_ptr<NavCustomView> laidOutBar(const std::string& title = "Title") {
    auto bar = NavCustomView::create(CGRect{0, 0, 375, 88});
    bar->middleTitle()->setText(title);
    bar->layoutIfNeeded();
    return bar;
}

// A view's frame is relative to its parent, which need not be the bar. Converting the bounds makes
// positions comparable at any nesting depth.
CGRect inBar(const std::shared_ptr<NavCustomView>& bar, const std::shared_ptr<UIView>& view) {
    return view->convertRectToView(view->bounds(), bar.get());
}

std::vector<std::shared_ptr<UIView>> views(int n) {
    std::vector<std::shared_ptr<UIView>> out;
    for (int i = 0; i < n; ++i) out.push_back(UIView::create());
    return out;
}

}  // namespace

TEST(NavCustomView, BackAndCancelRunTheOwnersBlockAndNothingWithoutOne) {
    auto bar = laidOutBar();
    // No block is set yet, so this tap must pass without calling an empty function.
    bar->popBtn()->sendActionsForControlEvents(UIControlEventTouchUpInside);
    int calls = 0;
    bar->clickPopBtnBlock = [&] { ++calls; };
    // Time passes before the same button is tapped again, so the count does not hang on how it
    // treats quick repeats.
    RunLoop::advance(2);
    bar->popBtn()->sendActionsForControlEvents(UIControlEventTouchUpInside);
    // Cancel shares the back button's block and runs it even while hidden, which makes the second
    // call.
    bar->cancelBtn()->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(bar->cancelBtn()->isHidden());
}

TEST(NavCustomView, TitleNeverGrowsWiderThanTheScreenLess100) {
    auto bar = laidOutBar(std::string(200, 'W'));
    const auto screenWidth = UIScreen::mainScreen().bounds().size.width;
    // The small allowance absorbs rounding in the layout.
    EXPECT_LE(bar->middleTitle()->frame().size.width, screenWidth - 100 + 0.001);
    const auto back = inBar(bar, bar->popBtn());
    EXPECT_DOUBLE_EQ(back.origin.x, 15);
    EXPECT_DOUBLE_EQ(back.size.width, 28);
    // The title starts 10 after the back button: 15 + 28 + 10 = 53.
    EXPECT_DOUBLE_EQ(inBar(bar, bar->middleTitle()).origin.x, back.origin.x + 28 + 10);
}

TEST(NavCustomView, RightItemsRunLeftwardsAndTheThirdPullsTheTitleIn) {
    struct Case {
        int count;
        bool titleMoves;
    };
    for (const Case c : {Case{1, false}, Case{2, false}, Case{3, true}, Case{4, true}}) {
        // Sixty wide letters make the title long enough to reach the space that three items need.
        auto bar = laidOutBar(std::string(60, 'W'));
        const auto before = inBar(bar, bar->middleTitle());
        auto items = views(c.count);
        bar->setRightModule(items, 19, 19, false);
        bar->layoutIfNeeded();
        for (int i = 0; i < c.count; ++i) {
            const auto f = items[i]->frame();
            // Each step is an item's 19 plus a gap of 10, so the right edges fall at 365, 336, 307
            // and 278.
            EXPECT_DOUBLE_EQ(f.origin.x + f.size.width, 375 - (10 + 29 * i)) << c.count << " item " << i;
            EXPECT_DOUBLE_EQ(f.size.height, 19);
        }
        const auto after = inBar(bar, bar->middleTitle());
        if (c.titleMoves) {
            // The title's right edge moves to 300 for three items and to 275 for four.
            EXPECT_DOUBLE_EQ(after.origin.x + after.size.width, 375 - 25 * c.count) << c.count;
        } else {
            EXPECT_EQ(after, before) << c.count;
        }
    }
}

TEST(NavCustomView, LeftItemsHideTheBackUnlessKeptAndTwoOrMoreMoveTheTitle) {
    struct Case {
        int count;
        bool keepBack;
        CGFloat firstLeft;
        bool titleMoves;
    };
    // With no items the back button stays even though keepBack is false. A kept back button pushes
    // the first item from 10 to 30, and two items start the title at 50.
    for (const Case c :
         {Case{0, false, 0, false}, Case{1, false, 10, false}, Case{1, true, 30, false}, Case{2, false, 10, true}}) {
        auto bar = laidOutBar();
        const auto before = inBar(bar, bar->middleTitle());
        auto items = views(c.count);
        bar->setLeftModule(items, c.keepBack, 19, 19);
        bar->layoutIfNeeded();
        EXPECT_EQ(bar->popBtn()->isHidden(), c.count > 0 && !c.keepBack) << c.count << c.keepBack;
        if (c.count > 0) {
            EXPECT_DOUBLE_EQ(items[0]->frame().origin.x, c.firstLeft);
        }
        if (c.count > 1) {
            EXPECT_DOUBLE_EQ(items[1]->frame().origin.x, c.firstLeft + 29);
        }
        const auto after = inBar(bar, bar->middleTitle());
        if (c.titleMoves) {
            EXPECT_DOUBLE_EQ(after.origin.x, 25 * c.count);
        } else {
            EXPECT_EQ(after, before) << c.count << c.keepBack;
        }
    }
}

TEST(NavCustomView, TransparentStyleKeepsTheBackButtonInPlace) {
    auto bar = laidOutBar();
    const auto before = inBar(bar, bar->popBtn());
    bar->setTransparentStyle();
    bar->layoutIfNeeded();
    // The style may change colours only; a moved button would show here.
    EXPECT_EQ(inBar(bar, bar->popBtn()), before);
    EXPECT_EQ(*bar->middleTitle()->textColor(), *UIColor::whiteColor());
    EXPECT_EQ(*bar->backgroundColor(), *UIColor::clearColor());
}
