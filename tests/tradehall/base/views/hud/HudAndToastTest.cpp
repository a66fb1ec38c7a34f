/*
 * Checks the loading indicators and the toast: what they add to the view tree, when they leave it,
 * and where they sit. The overlay is one shared object reached through static calls, so its state
 * outlives a single test, while the window and its root view are new each time.
 * RunLoop::runPending carries out queued work, and RunLoop::advance moves the clock past delays,
 * so timing is checked without waiting.
 */
#include <gtest/gtest.h>

#include <string>

#include "libs/progresshud/ProgressHUD.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/views/hud/EXCustomToast.hpp"
#include "tradehall/base/kit/views/hud/LoadingView.hpp"
#include "tradehall/base/kit/views/hud/UIViewLoadingHud.hpp"
#include "tradehall/base/kit/views/hud/XHUDManager.hpp"

using namespace Tradehall;
using platform::RunLoop;

namespace {

// Installs a key window with a root view controller, since the overlay is expected inside that
// controller's view and toasts directly in the window.
class HudTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
        window->setRootViewController(platform::UIViewController::create());
        window->makeKeyAndVisible();
        rootView = window->rootViewController()->view();
    }
    // Counts the overlay's subviews whose layer holds the "rotate" animation, so a spinner left
    // behind by an earlier show is counted too.
    std::size_t hudSpinners() const {
        std::size_t count = 0;
        for (const auto& sub : XHUDManager::shared()->subviews())
            if (sub->layer()->animationForKey("rotate")) ++count;
        return count;
    }
    // Compares the parent itself, so an overlay attached to some other view does not count as
    // shown.
    bool overlayShown() const { return XHUDManager::shared()->superview() == rootView; }

    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<platform::UIView> rootView;
};

// Shows are not counted: one hide must undo two of them. Queued work runs before the first check,
// so a show finishing late would be caught bringing the overlay back.
TEST_F(HudTest, TwoShowsAndOneHideLeaveNoOverlayAndNoStraySpinner) {
    XHUDManager::show();
    XHUDManager::show();
    EXPECT_TRUE(overlayShown());
    XHUDManager::hide();
    RunLoop::runPending();
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(hudSpinners(), 0u);

    // Shown again later, it carries exactly one spinner.
    XHUDManager::show();
    XHUDManager::show();
    // The second round starts from a used overlay, where a spinner from the first round would make
    // the count 2. The final hide is checked without running the loop, so it must take effect at
    // once.
    RunLoop::runPending();
    EXPECT_TRUE(overlayShown());
    EXPECT_EQ(hudSpinners(), 1u);
    EXPECT_FALSE(XHUDManager::shared()->isUserInteractionEnabled());
    XHUDManager::hide();
    EXPECT_FALSE(overlayShown());
    EXPECT_EQ(hudSpinners(), 0u);
}

// Resetting the application as well leaves no window to attach to. Showing must then do nothing
// visible, even once queued work has run.
TEST_F(HudTest, OverlayStaysOffScreenWithoutWindow) {
    window->resignVisible();
    platform::UIApplication::shared().reset();
    XHUDManager::show();
    RunLoop::runPending();
    EXPECT_EQ(XHUDManager::shared()->superview(), nullptr);
}

// A second show on the same view must return to the indicator already there. Hiding is delayed: it
// still shows at 0.05 seconds and has left its view by the later check.
TEST_F(HudTest, ViewIndicatorIsReusedAndHidesAfterATenthOfASecond) {
    auto view = platform::UIView::create({0, 0, 300, 300});
    rootView->addSubview(view);
    showLoadingHud(view);
    auto first = progresshud::ProgressHUD::HUDForView(view);
    showLoadingHud(view);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(progresshud::ProgressHUD::HUDForView(view), first);
    std::size_t huds = 0;
    // Counts by type, because the view may hold other subviews.
    for (const auto& sub : view->subviews()) huds += std::dynamic_pointer_cast<progresshud::ProgressHUD>(sub) ? 1 : 0;
    EXPECT_EQ(huds, 1u);
    ASSERT_NE(first->customView(), nullptr);
    EXPECT_NE(first->customView()->layer()->animationForKey("rotate"), nullptr);

    hideLoadingHud(view);
    RunLoop::advance(0.05);
    EXPECT_TRUE(first->isShowing());
    RunLoop::advance(1);
    EXPECT_FALSE(first->isShowing());
    EXPECT_EQ(first->superview(), nullptr);

    auto bare = platform::UIView::create({0, 0, 10, 10});
    // Hiding on a view that has no indicator must not create one.
    hideLoadingHud(bare);
    RunLoop::advance(1);
    EXPECT_TRUE(bare->subviews().empty());
}

// The spinner is centred in its host: (100 - 26) / 2 = 37 across and (40 - 26) / 2 = 7 down.
// Layout has to run before the frame is read. Ending must remove both the view and its animation.
TEST_F(HudTest, SpinnerStartsCentredAtItsSizeAndEndsRemoved) {
    // A minimal adopter: it supplies the spinner and the view to put it in, and the inherited
    // startLoading and endLoading do the rest.
    struct Owner : LoadingAnimation {
        std::shared_ptr<LoadingView> spinner = LoadingView::create({0, 0, 26, 26});
        std::shared_ptr<platform::UIView> host = platform::UIView::create({0, 0, 100, 40});
        std::shared_ptr<LoadingView> loading() const override { return spinner; }
        std::shared_ptr<platform::UIView> loadingHost() override { return host; }
    } owner;
    owner.startLoading({26, 26});
    owner.host->layoutIfNeeded();
    EXPECT_EQ(owner.spinner->superview(), owner.host);
    EXPECT_DOUBLE_EQ(owner.spinner->frame().origin.x, 37);
    EXPECT_DOUBLE_EQ(owner.spinner->frame().origin.y, 7);
    EXPECT_NE(owner.spinner->layer()->animationForKey("rotate"), nullptr);
    owner.endLoading();
    EXPECT_EQ(owner.spinner->superview(), nullptr);
    EXPECT_EQ(owner.spinner->layer()->animationForKey("rotate"), nullptr);
}

// The toast is still up at 1.9 seconds and gone by 2.4. The second one is removed during the post
// itself, and the clock then runs past its normal end to show that the expiry does no harm to a
// toast already gone.
TEST_F(HudTest, ToastLeavesAfterTwoSecondsOrAtOnceInTheBackground) {
    auto toast = EXCustomToast::show("Saved");
    EXPECT_EQ(toast->superview(), window);
    RunLoop::advance(1.9);
    EXPECT_EQ(toast->superview(), window);
    RunLoop::advance(0.5);
    EXPECT_EQ(toast->superview(), nullptr);

    auto second = EXCustomToast::show("Again");
    platform::NotificationCenter::defaultCenter().post(EXCustomToast::didEnterBackgroundNotification);
    EXPECT_EQ(second->superview(), nullptr);
    RunLoop::advance(3);
    EXPECT_EQ(second->superview(), nullptr);
}

// The message is 40 times 14 characters, 560 in all, far too long for one line. The box must keep
// 40 points clear on both sides, with half a point allowed for rounding, and a text height above
// 40 shows that it wrapped.
TEST_F(HudTest, LongToastWrapsInsideMarginsAndStaysCentred) {
    std::string message;
    for (int i = 0; i < 40; ++i) message += "several words ";
    auto toast = EXCustomToast::show(message);
    toast->layoutIfNeeded();
    const auto box = toast->container()->frame();
    const auto screen = platform::UIScreen::mainScreen().bounds().size;
    EXPECT_GE(box.origin.x, 40 - 0.5);
    EXPECT_LE(box.origin.x + box.size.width, screen.width - 40 + 0.5);
    EXPECT_NEAR(box.origin.y + box.size.height / 2, screen.height / 2, 0.5);
    EXPECT_GT(toast->content()->frame().size.height, 40);
}

}  // namespace
