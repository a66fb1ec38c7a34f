/*
 * Exercises a screen that carries its own top bar: how bar, content and empty page share the
 * height, how a scroll view switches the tall title on and off, and how the back button and swipe
 * leave the screen. The fixture gives each test a fresh key window. Layout tests take a screen
 * from shown(), while navigation tests install a stack as root and advance the run loop after each
 * transition, before they tap or check.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/views/empty/EmptyPageView.hpp"
#include "tradehall/base/kit/views/hud/XHUDManager.hpp"

using namespace Tradehall;
using namespace platform;

namespace {

// Counts the calls of the setNavCustomV hook, so that a test can prove the bar is set up just once
// when the screen is shown.
class TitledScreen : public NavCustomVC {
public:
    int built = 0;
    void setNavCustomV() override {
        ++built;
        setTitle("Orders", UIColor::whiteColor(), nullptr);
    }
};

class NavCustomVCTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = UIWindow::create(CGRect{0, 0, 375, 812});
        window->makeKeyAndVisible();
    }
    // The window must get the screen before the layout pass, because the frames that tests read
    // come from that pass.
    std::shared_ptr<TitledScreen> shown() {
        auto screen = std::make_shared<TitledScreen>();
        window->setRootViewController(screen);
        window->layoutIfNeeded();
        return screen;
    }
    // Expected height of the short bar: the status area plus 44. It is worked out on each call, so
    // the tests hold for whatever status height is reported.
    static CGFloat topBar() { return getStatusHeight2() + 44; }

    std::shared_ptr<UIWindow> window;
};

}  // namespace

TEST_F(NavCustomVCTest, BarSitsOnTopAndContentFillsTheRestWithTheEmptyPageHidden) {
    auto screen = shown();
    EXPECT_EQ(screen->built, 1);
    EXPECT_EQ(screen->navCustomView()->middleTitle()->text(), "Orders");
    // The stars compare colour values; comparing the pointers would ask for the very same object.
    EXPECT_EQ(*screen->navCustomView()->middleTitle()->textColor(), *Keelbase::ThemeLabel::colorLite());
    EXPECT_DOUBLE_EQ(screen->navCustomView()->frame().size.height, topBar());
    const auto content = screen->contentView()->frame();
    EXPECT_DOUBLE_EQ(content.origin.y, topBar());
    EXPECT_DOUBLE_EQ(content.origin.y + content.size.height, 812);
    EXPECT_TRUE(screen->voidView()->isHidden());
    // The empty page already has the content's size while hidden, so showing it does not depend on
    // another layout.
    EXPECT_EQ(screen->voidView()->frame().size, content.size);

    screen->contentViewBottom(50);
    window->layoutIfNeeded();
    // The content's lower edge moves up by 50, from 812 to 762.
    EXPECT_DOUBLE_EQ(screen->contentView()->frame().origin.y + screen->contentView()->frame().size.height, 762);
}

TEST_F(NavCustomVCTest, LargeTitleCollapsesOnAnyScrollUpAndReturnsOnlyBelowTheTop) {
    auto screen = shown();
    auto list = UIScrollView::create(CGRect{0, 0, 375, 600});
    list->setContentSize(CGSize{375, 3000});
    // Handing over a scroll view is enough to switch the bar to its list type; the test sets no
    // type itself.
    screen->setXscrollView(list);
    window->layoutIfNeeded();
    EXPECT_EQ(screen->navtype(), NavType::list);
    EXPECT_DOUBLE_EQ(screen->navCustomView()->frame().size.height, topBar() + 62);

    struct Step {
        CGFloat offset;
        NavType expected;
    };
    // Offset 0 keeps whichever state came before it. After 0.5 has collapsed the title, going back
    // to 0 leaves it collapsed; only -1, a pull below the top, restores it, and the following 0
    // then keeps it tall. A plain comparison with 0 would fail one of these two visits.
    const std::vector<Step> steps = {
        {0, NavType::list},  {0.5, NavType::listtitle}, {0, NavType::listtitle}, {200, NavType::listtitle},
        {-1, NavType::list}, {0, NavType::list},        {1, NavType::listtitle},
    };
    for (const auto& step : steps) {
        // The type is read right after the offset is set, so the screen has to react within this
        // call and not on a later turn of the run loop.
        list->setContentOffset(CGPoint{0, step.offset});
        EXPECT_EQ(screen->navtype(), step.expected) << step.offset;
    }
    window->layoutIfNeeded();
    // The last step, 1, left the title collapsed, so the extra 62 is gone.
    EXPECT_DOUBLE_EQ(screen->navCustomView()->frame().size.height, topBar());
}

TEST_F(NavCustomVCTest, ListWithoutScrollViewKeepsTheTallBar) {
    auto screen = shown();
    screen->setNavtype(NavType::list);
    window->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(screen->navCustomView()->frame().size.height, topBar() + 62);
}

TEST_F(NavCustomVCTest, HiddenTitleAndBackStayHiddenWhateverComesLater) {
    auto screen = shown();
    screen->setNavtype(NavType::notitle);
    screen->setNavtype(NavType::nopopback);
    screen->setNavtype(NavType::listtitle);
    // Neither this type nor the one before it brings back what the first two hid, so hiding lasts
    // across type changes.
    screen->setNavtype(NavType::normal);
    EXPECT_TRUE(screen->navCustomView()->middleTitle()->isHidden());
    EXPECT_TRUE(screen->navCustomView()->popBtn()->isHidden());
}

TEST_F(NavCustomVCTest, BackSwipeNeverStartsOnTheRootNorInAStackOfOne) {
    auto root = std::make_shared<TitledScreen>();
    auto nav = NavController::create(root);
    nav->setNavigationBarHidden(true);
    window->setRootViewController(nav);
    RunLoop::advance(1);
    // A back swipe on the only screen would have nothing to reveal, so both the screen and the
    // stack must refuse it.
    EXPECT_FALSE(root->gestureRecognizerShouldBegin());
    EXPECT_FALSE(nav->performInteractivePop());

    auto second = std::make_shared<TitledScreen>();
    nav->pushViewController(second, false);
    RunLoop::advance(1);
    second->setNavLeft();
    EXPECT_TRUE(second->gestureRecognizerShouldBegin());
    EXPECT_TRUE(nav->performInteractivePop());
    RunLoop::advance(1);
    EXPECT_EQ(nav->viewControllers().size(), 1u);

    // This screen is in no stack, and it allows the gesture: the refusal depends on being the only
    // screen of a stack, not on lacking one.
    auto alone = std::make_shared<TitledScreen>();
    EXPECT_TRUE(alone->gestureRecognizerShouldBegin());
}

TEST_F(NavCustomVCTest, BackButtonPopsInsideAStackAndDismissesWhenPresented) {
    auto nav = NavController::create(UIViewController::create());
    window->setRootViewController(nav);
    auto pushed = std::make_shared<TitledScreen>();
    nav->pushViewController(pushed, false);
    RunLoop::advance(1);
    pushed->navCustomView()->popBtn()->sendActionsForControlEvents(UIControlEventTouchUpInside);
    RunLoop::advance(1);
    EXPECT_EQ(nav->viewControllers().size(), 1u);

    // The same button must now dismiss, since the screen is presented over the stack and not
    // pushed onto it.
    auto presented = std::make_shared<TitledScreen>();
    nav->presentViewController(presented, false);
    RunLoop::advance(1);
    presented->navCustomView()->popBtn()->sendActionsForControlEvents(UIControlEventTouchUpInside);
    RunLoop::advance(1);
    EXPECT_EQ(nav->presentedViewController(), nullptr);
}

TEST_F(NavCustomVCTest, BarBackgroundTakesTheThemeWhateverLastVCIs) {
    auto screen = shown();
    // Red differs from both colours expected below, so the first check cannot pass on a colour the
    // bar already had.
    screen->navCustomView()->setBackgroundColor(UIColor::redColor());
    screen->setLastVC(false);
    EXPECT_EQ(*screen->navCustomView()->backgroundColor(), *Keelbase::ThemeView::bg());
    screen->reloadNavbackgroundColor();
    EXPECT_EQ(*screen->navCustomView()->backgroundColor(), *UIColor::whiteColor());
}

TEST_F(NavCustomVCTest, LeavingTheScreenTakesTheSharedLoadingOverlayAway) {
    auto first = std::make_shared<TitledScreen>();
    auto nav = NavController::create(first);
    window->setRootViewController(nav);
    RunLoop::advance(1);
    XHUDManager::show();
    RunLoop::advance(1);
    // Proves that the overlay is up; otherwise the final check would pass without the push having
    // removed anything.
    ASSERT_NE(XHUDManager::shared()->superview(), nullptr);

    // The new screen covers the first one, and that departure alone must remove the overlay: the
    // test never hides it itself.
    nav->pushViewController(std::make_shared<TitledScreen>(), false);
    RunLoop::advance(1);
    EXPECT_EQ(XHUDManager::shared()->superview(), nullptr);
}
