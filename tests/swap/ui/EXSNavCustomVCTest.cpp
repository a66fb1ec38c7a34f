/*
 * Exercises a screen that carries its own navigation bar, in a window of 375 by 812 points. The
 * fixture puts the screen into a navigation controller and lays it out; the tests then change the
 * bar through the screen and measure it in the bar's own coordinates. They cover the placing of
 * title and icons, the layout types and what they hide, the change of title size as a list
 * scrolls, the ways back, and the release of a popped screen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "keelbase/ui/KeelbaseStanders.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/ui/EXSNavCustomVC.hpp"

namespace {

using Swap::EXSNavCustomVC;
using Swap::EXSNavType;

// Counts the calls of the setup hook, so that a test can tell it ran exactly once, and gives the
// title a text so that it has a width to measure. The bar must already exist when the hook runs.
struct TitledScreen : EXSNavCustomVC {
    int configured = 0;
    void setNavCustomV() override {
        ++configured;
        navCustomView()->middleTitle()->setText("Contract settings");
    }
};

class NavCustomTest : public testing::Test {
protected:
    void SetUp() override {
        window = platform::UIWindow::create({0, 0, 375, 812});
        screen = std::make_shared<TitledScreen>();
        navigation = platform::UINavigationController::create(screen);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        // Lays everything out now, because tests read frames without another layout pass.
        window->layoutIfNeeded();
    }
    void TearDown() override {
        // Takes the window off the screen before letting go of it, so it does not stay visible
        // into the next test.
        window->resignVisible();
        window.reset();
    }
    // Lays out first, so that changes made just before are included, and converts to the bar's
    // coordinates, so that it does not matter how deep in the bar the view sits.
    platform::CGRect inBar(const std::shared_ptr<platform::UIView>& view) {
        window->layoutIfNeeded();
        return view->convertRectToView(view->bounds(), screen->navCustomView().get());
    }
    // The views get no size of their own, so the width measured later is the one the bar gives
    // them.
    std::vector<std::shared_ptr<platform::UIView>> icons(int n) {
        std::vector<std::shared_ptr<platform::UIView>> out;
        for (int i = 0; i < n; ++i) out.push_back(platform::UIView::create());
        return out;
    }
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<TitledScreen> screen;
    std::shared_ptr<platform::UINavigationController> navigation;
};

TEST_F(NavCustomTest, TheBarSitsOnTopAndTheContentBelowIt) {
    EXPECT_EQ(screen->configured, 1);
    const auto status = screen->navCustomView()->backView()->frame().minY();
    const auto barHeight = Swap::EXSNavCustomView::standardHeight();
    EXPECT_EQ(barHeight, status + 44);
    EXPECT_EQ(screen->navCustomView()->frame(), (platform::CGRect{0, 0, 375, barHeight}));
    EXPECT_EQ(screen->contentView()->frame().minY(), barHeight);
    EXPECT_EQ(screen->contentView()->frame().maxY(), screen->view()->bounds().height());
    const auto title = inBar(screen->navCustomView()->middleTitle());
    EXPECT_DOUBLE_EQ(title.midX(), 187.5);
    // The button is 20 high in the 44 points below the status area, so (44 − 20) / 2 = 12 centres
    // it.
    EXPECT_EQ(inBar(screen->navCustomView()->popBtn()), (platform::CGRect{15, status + 12, 20, 20}));
    // A positive value lifts the lower edge of the content by that much.
    screen->contentViewBottom(34);
    window->layoutIfNeeded();
    EXPECT_EQ(screen->contentView()->frame().maxY(), screen->view()->bounds().height() - 34);
}

TEST_F(NavCustomTest, RightModulesStepInFromTheEdgeAndThreePullTheTitle) {
    auto two = icons(2);
    screen->setRightModule(two);
    EXPECT_DOUBLE_EQ(inBar(screen->navCustomView()->middleTitle()).midX(), 187.5);
    auto bar = screen->navCustomView();
    // Clears the bar of the first pair, so that the three new icons are measured alone.
    for (auto& view : two) view->removeFromSuperview();
    auto three = icons(3);
    screen->setRightModule(three);
    // Distances from the right edge: each icon is 19 wide with a gap of 10, so they grow by 29,
    // from 10 to 39 to 68. The first view in the list is the outermost.
    const double rightEdges[] = {10, 39, 68};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(375 - inBar(three[static_cast<std::size_t>(i)]).maxX(), rightEdges[i]);
        EXPECT_EQ(inBar(three[static_cast<std::size_t>(i)]).width(), 19);
    }
    // With three icons the title gives up the centre and is placed from the right edge instead.
    EXPECT_EQ(375 - inBar(bar->middleTitle()).maxX(), 75);
}

TEST_F(NavCustomTest, LeftModulesLeaveRoomForTheBackButton) {
    auto two = icons(2);
    screen->setLeftModule(two, true);
    // The icons start further in than the 10 used on the right and take the same step: 30 + 29 =
    // 59.
    EXPECT_EQ(inBar(two[0]).minX(), 30);
    EXPECT_EQ(inBar(two[1]).minX(), 59);
    EXPECT_EQ(inBar(screen->navCustomView()->middleTitle()).minX(), 50);
    EXPECT_FALSE(screen->navCustomView()->popBtn()->isHidden());
    screen->setLeftModule(icons(1), false);
    EXPECT_TRUE(screen->navCustomView()->popBtn()->isHidden());
    // Asking for the back button again does not bring it back once a call has hidden it.
    screen->setLeftModule({}, true);
    EXPECT_TRUE(screen->navCustomView()->popBtn()->isHidden());
}

TEST_F(NavCustomTest, LayoutsNeverShowAHiddenTitleOrBackButtonAgain) {
    const auto bar = screen->navCustomView();
    screen->setNavtype(EXSNavType::list);
    window->layoutIfNeeded();
    EXPECT_EQ(bar->frame().height(), Swap::EXSNavCustomView::standardHeight() + 62);
    EXPECT_EQ(inBar(bar->middleTitle()).minX(), 15);
    EXPECT_EQ(bar->middleTitle()->font()->pointSize(), 28);
    // This type hides the title. The next one restores the standard height and the font size of
    // 18, but must leave the title hidden.
    screen->setNavtype(EXSNavType::notitle);
    screen->setNavtype(EXSNavType::listtitle);
    window->layoutIfNeeded();
    EXPECT_TRUE(bar->middleTitle()->isHidden());
    EXPECT_EQ(bar->frame().height(), Swap::EXSNavCustomView::standardHeight());
    EXPECT_EQ(bar->middleTitle()->font()->pointSize(), 18);
    // The same rule for the back button: returning to the normal type does not show it again.
    screen->setNavtype(EXSNavType::nopopback);
    screen->setNavtype(EXSNavType::normal);
    EXPECT_TRUE(bar->popBtn()->isHidden());
}

TEST_F(NavCustomTest, TheLargeTitleFollowsTheScrollView) {
    auto list = platform::UIScrollView::create({0, 0, 375, 500});
    list->setContentSize({375, 2000});
    // Handing over a scroll view is enough to switch the bar to the large title.
    screen->setXscrollView(list);
    EXPECT_EQ(screen->navtype(), EXSNavType::list);
    struct Step {
        double y;
        EXSNavType after;
    };
    // The order matters, because offset 0 keeps whichever type is current: it stays `list` at the
    // start but `listtitle` after 1. Only a negative offset brings the large title back.
    const Step steps[] = {{0, EXSNavType::list},      {1, EXSNavType::listtitle}, {0, EXSNavType::listtitle},
                          {-1, EXSNavType::list},     {-5, EXSNavType::list},     {3, EXSNavType::listtitle}};
    for (const auto& step : steps) {
        list->setContentOffset({0, step.y});
        EXPECT_EQ(screen->navtype(), step.after) << step.y;
    }
    // Once another type is set by hand, scrolling no longer changes it, though −1 and 4 would each
    // have picked a type before.
    screen->setNavtype(EXSNavType::normal);
    list->setContentOffset({0, -1});
    list->setContentOffset({0, 4});
    EXPECT_EQ(screen->navtype(), EXSNavType::normal);
}

TEST_F(NavCustomTest, BackPopsASecondScreenAndDismissesAFirstOne) {
    auto second = std::make_shared<TitledScreen>();
    navigation->pushViewController(second, false);
    platform::RunLoop::advance(1);
    // The back swipe may begin here because there is a screen below this one to return to.
    EXPECT_TRUE(second->gestureRecognizerShouldBegin());
    second->navCustomView()->clickPopBtn();
    platform::RunLoop::advance(1);
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
    // The stack's first screen refuses the back swipe.
    EXPECT_FALSE(screen->gestureRecognizerShouldBegin());

    auto presented = std::make_shared<TitledScreen>();
    // The presented screen is the first in its own controller, so there is nothing to pop and
    // navBack has to dismiss the whole sheet.
    auto sheet = platform::UINavigationController::create(presented);
    navigation->presentViewController(sheet, false);
    platform::RunLoop::advance(1);
    ASSERT_EQ(navigation->presentedViewController(), sheet);
    presented->navBack();
    platform::RunLoop::advance(1);
    EXPECT_FALSE(navigation->presentedViewController());
}

TEST(NavCustomReleaseTest, AClosedScreenIsReleased) {
    auto window = platform::UIWindow::create({0, 0, 375, 812});
    auto root = std::make_shared<TitledScreen>();
    auto navigation = platform::UINavigationController::create(root);
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    std::weak_ptr<TitledScreen> weak;
    {
        // The only strong handle of the test, gone at the end of this block, so that the check
        // below sees just what others still hold.
        auto pushed = std::make_shared<TitledScreen>();
        weak = pushed;
        navigation->pushViewController(pushed, false);
        platform::RunLoop::advance(1);
        // Observing a scroll view, taking focus and changing the swipe could each leave a strong
        // reference to the screen, so all are used before it is popped.
        pushed->setXscrollView(platform::UIScrollView::create());
        pushed->tobecomeFirstResponder();
        pushed->forbidMoveFromScreenLeft();
        pushed->navCustomView()->clickPopBtn();
        platform::RunLoop::advance(1);
    }
    EXPECT_TRUE(weak.expired());
    window->resignVisible();
}

}  // namespace
