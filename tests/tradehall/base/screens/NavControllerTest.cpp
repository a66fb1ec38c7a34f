/*
 * Exercises how a navigation stack accepts pushes, how rotation questions and the search for the
 * front screen travel through containers, and how a framed container closes itself and lays out
 * its content. Tests that need a live hierarchy put their root in a 375 by 812 window, change it
 * without animation, and let the run loop move on where a transition has to finish. The guard test
 * works on a bare stack, as it only counts controllers.
 */
#include <gtest/gtest.h>

#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UITabBarController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/kit/screens/EXPresentContainer.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"

using namespace Tradehall;
using namespace platform;

namespace {

// One mask drives all three answers, so a test can tell whose answer a container passes on. The
// portrait mask gives no autorotation and portrait; the landscape mask gives autorotation and
// landscapeRight.
class Rotating : public UIViewController {
public:
    explicit Rotating(unsigned mask) : mask_(mask) {}
    bool shouldAutorotate() const override { return mask_ != UIInterfaceOrientationMaskPortrait; }
    unsigned supportedInterfaceOrientations() const override { return mask_; }
    UIInterfaceOrientation preferredInterfaceOrientationForPresentation() const override {
        return mask_ == UIInterfaceOrientationMaskLandscape ? UIInterfaceOrientation::landscapeRight
                                                            : UIInterfaceOrientation::portrait;
    }

private:
    unsigned mask_;
};

// The function keeps no reference of its own to the window, so each caller holds the returned
// pointer until its test ends.
std::shared_ptr<UIWindow> showInWindow(const std::shared_ptr<UIViewController>& root) {
    auto window = UIWindow::create(CGRect{0, 0, 375, 812});
    window->setRootViewController(root);
    window->makeKeyAndVisible();
    return window;
}

// Gives transitions a second of run loop time, so that the stack and the presented controllers are
// read after they have come to rest.
void settle() {
    RunLoop::advance(1.0);
}

}  // namespace

// A screen deeper in the stack cannot be stacked a second time either: one
// controller has one parent, so the platform refuses it.
TEST(NavController, PushOfTheScreenAlreadyOnTopIsDroppedAndLaterPushesStillWork) {
    auto a = UIViewController::create();
    auto b = UIViewController::create();
    auto nav = NavController::create(UIViewController::create());
    auto window = showInWindow(nav);

    nav->pushViewController(a, false);
    nav->pushViewController(a, false);
    // The two are the root and one a.
    EXPECT_EQ(nav->viewControllers().size(), 2u);

    nav->pushViewController(b, false);
    // By now a lies under b, not on top, so this is the refused case rather than the dropped one.
    // The stack stays root, a, b.
    nav->pushViewController(a, false);
    settle();
    ASSERT_EQ(nav->viewControllers().size(), 3u);
    EXPECT_EQ(nav->topViewController(), b);

    nav->popViewControllerAnimated(false);
    // Once popped, b may come back: the count goes from 3 to 2 and to 3 again. A guard that
    // remembered the last pushed controller instead of looking at the present top would drop this
    // push.
    nav->pushViewController(b, false);
    settle();
    EXPECT_EQ(nav->viewControllers().size(), 3u);
}

TEST(NavController, GuardHoldsWhenCalledThroughThePlatformType) {
    auto a = UIViewController::create();
    auto nav = NavController::create(a);
    // Calling through the base pointer proves that the guard sits in a virtual override; a method
    // that merely hid the platform's one would be bypassed here. It also covers the root itself
    // being the top screen.
    std::shared_ptr<UINavigationController> plain = nav;
    plain->pushViewController(a, false);
    EXPECT_EQ(nav->viewControllers().size(), 1u);
}

TEST(NavController, RotationAnswersFollowTheLastScreen) {
    auto portrait = std::make_shared<Rotating>(UIInterfaceOrientationMaskPortrait);
    auto landscape = std::make_shared<Rotating>(UIInterfaceOrientationMaskLandscape);
    auto nav = NavController::create(portrait);
    auto window = showInWindow(nav);
    EXPECT_FALSE(nav->shouldAutorotate());
    EXPECT_EQ(nav->supportedInterfaceOrientations(), UIInterfaceOrientationMaskPortrait);

    // The answers must change as soon as the push returns, since nothing settles before they are
    // read.
    nav->pushViewController(landscape, false);
    EXPECT_TRUE(nav->shouldAutorotate());
    EXPECT_EQ(nav->supportedInterfaceOrientations(), UIInterfaceOrientationMaskLandscape);
    EXPECT_EQ(nav->preferredInterfaceOrientationForPresentation(), UIInterfaceOrientation::landscapeRight);

    nav->popViewControllerAnimated(false);
    settle();
    EXPECT_EQ(nav->supportedInterfaceOrientations(), UIInterfaceOrientationMaskPortrait);
}

TEST(TopVisibleViewController, WalksStacksAndTabsToTheScreenInFront) {
    EXPECT_EQ(topVisibleViewController(nullptr), nullptr);

    auto plain = UIViewController::create();
    EXPECT_EQ(topVisibleViewController(plain), plain);

    auto first = UIViewController::create();
    auto pushed = UIViewController::create();
    auto stack = NavController::create(first);
    auto other = NavController::create(UIViewController::create());
    auto tabs = UITabBarController::create();
    // The stack under test is in the second tab, so a search that took the first tab instead of
    // the selected one would end on the root of other.
    tabs->setViewControllers({other, stack});
    tabs->setSelectedIndex(1);
    auto window = showInWindow(tabs);

    EXPECT_EQ(topVisibleViewController(tabs), first);
    stack->pushViewController(pushed, false);
    settle();
    EXPECT_EQ(topVisibleViewController(tabs), pushed);

    auto modal = UIViewController::create();
    // The modal hangs on the innermost screen, while the search still starts at the tab bar. It
    // has to go through the selected tab and the stack's top before it follows the presentation.
    pushed->presentViewController(modal, false);
    settle();
    EXPECT_EQ(topVisibleViewController(tabs), modal);
}

TEST(EXPresentContainer, CloseButtonDismissesWhenPresentedAloneAndPopsInsideAStack) {
    auto root = UIViewController::create();
    auto window = showInWindow(root);

    auto alone = EXPresentContainer::create(UIViewController::create());
    root->presentViewController(alone, false);
    settle();
    // Without this stop, the later check for no presented controller would also pass if the
    // presentation had never happened.
    ASSERT_EQ(root->presentedViewController(), alone);
    alone->closeBtn()->sendActionsForControlEvents(UIControlEventTouchUpInside);
    settle();
    EXPECT_EQ(root->presentedViewController(), nullptr);

    auto nav = NavController::create(UIViewController::create());
    window->setRootViewController(nav);
    // Created without content this time, so the close button has to work in an empty container
    // too.
    auto stacked = EXPresentContainer::create();
    nav->pushViewController(stacked, false);
    settle();
    EXPECT_TRUE(nav->isNavigationBarHidden());
    stacked->closeBtn()->sendActionsForControlEvents(UIControlEventTouchUpInside);
    settle();
    EXPECT_EQ(nav->viewControllers().size(), 1u);
}

TEST(EXPresentContainer, ContentSitsBelowTheBarAndCloseButtonTakesTheChosenSide) {
    for (bool right : {false, true}) {
        auto content = UIViewController::create();
        auto container = EXPresentContainer::create(content, right);
        auto window = showInWindow(container);
        // Frames are only meaningful after a layout pass, so it is forced before any of them is
        // read.
        container->view()->layoutIfNeeded();

        const auto bar = container->navigation()->frame();
        EXPECT_EQ(content->parentViewController(), container);
        EXPECT_DOUBLE_EQ(content->view()->frame().origin.y, bar.size.height) << right;
        // Bar and content together fill the window height of 812, with no gap or overlap.
        EXPECT_DOUBLE_EQ(content->view()->frame().size.height, 812 - bar.size.height) << right;

        const auto close = container->closeBtn()->frame();
        EXPECT_DOUBLE_EQ(close.size.width, 20);
        // The button ends 12 above the bar's lower edge and 16 from the chosen side. In a bar 375
        // wide it spans 16 to 36 on the left, or 339 to 359 on the right.
        EXPECT_DOUBLE_EQ(close.origin.y + close.size.height, bar.size.height - 12);
        if (right)
            EXPECT_DOUBLE_EQ(close.origin.x + close.size.width, bar.size.width - 16);
        else
            EXPECT_DOUBLE_EQ(close.origin.x, 16);
    }
}
