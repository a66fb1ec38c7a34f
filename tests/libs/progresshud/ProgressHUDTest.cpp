/*
 * Puts the overlay in a real view tree and moves time by hand through RunLoop, so that layout,
 * animations and timers can be checked at exact moments. Layout tests change a property, lay out
 * the window and then read frames. Timing tests show, hide and advance, and take the overlay's
 * presence in the host as the sign of whether a hide has finished. An overlay set to stay in the
 * host is judged by its hidden flag and by hit testing instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "libs/progresshud/ProgressHUD.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace platform;
using progresshud::ProgressHUD;
using progresshud::ProgressHUDAnimation;
using progresshud::ProgressHUDMode;

namespace {

// The host must be inside the window, since the tests lay out from the window down. At 300 by 400
// its centre is (150, 200), the point used for the bezel position and the touch tests.
struct HostFixture : testing::Test {
    std::shared_ptr<UIWindow> window = UIWindow::create({0, 0, 375, 812});
    UIViewPtr host = UIView::create({0, 0, 300, 400});
    void SetUp() override { window->addSubview(host); }

    bool inHost(const UIViewPtr& v) const { return v->superview() == host; }
};

}  // namespace

TEST_F(HostFixture, EachModeShowsOnlyItsOwnContentInTheBezel) {
    auto custom = UIView::create({0, 0, 30, 40});
    auto hud = ProgressHUD::showHUDAddedTo(host, false);
    hud->label()->setText("Wait");
    window->layoutIfNeeded();
    EXPECT_EQ(hud->indicator()->superview(), hud->bezelView());
    EXPECT_TRUE(hud->indicator()->isAnimating());
    EXPECT_FALSE(hud->label()->isHidden());
    // The spinner sits above the text.
    EXPECT_LT(hud->indicator()->frame().maxY(), hud->label()->frame().origin.y);

    hud->setCustomView(custom);
    // The mode switch swaps the indicator out for the custom view, which keeps its own 30 by 40
    // size rather than being stretched.
    hud->setMode(ProgressHUDMode::customView);
    window->layoutIfNeeded();
    EXPECT_EQ(custom->superview(), hud->bezelView());
    EXPECT_EQ(hud->indicator()->superview(), nullptr);
    EXPECT_EQ(custom->frame().size, (CGSize{30, 40}));

    hud->setMode(ProgressHUDMode::text);
    window->layoutIfNeeded();
    EXPECT_EQ(custom->superview(), nullptr);
    EXPECT_EQ(hud->indicator()->superview(), nullptr);
    // The one view left is the label: content of the earlier modes is detached from the bezel, not
    // just hidden.
    EXPECT_EQ(hud->bezelView()->subviews().size(), 1u);
}

TEST_F(HostFixture, BezelWrapsItsContentInsideTheMarginsAndStaysInsideTheHost) {
    auto hud = ProgressHUD::create(host);
    host->addSubview(hud);
    hud->setMode(ProgressHUDMode::text);
    hud->setHorizontalMargin(16);
    hud->setVerticalMargin(12);
    hud->label()->setText("Saved");
    hud->showAnimated(false);
    window->layoutIfNeeded();
    EXPECT_EQ(hud->frame(), host->bounds());
    const CGRect bezel = hud->bezelView()->frame();
    const CGRect label = hud->label()->frame();
    // Each margin counts on both sides of the label: 2 * 16 = 32 across and 2 * 12 = 24 down.
    EXPECT_DOUBLE_EQ(bezel.size.width, label.size.width + 32);
    EXPECT_DOUBLE_EQ(bezel.size.height, label.size.height + 24);
    EXPECT_DOUBLE_EQ(bezel.origin.x + bezel.size.width / 2, 150);
    EXPECT_DOUBLE_EQ(bezel.origin.y + bezel.size.height / 2, 200);

    // A long text wraps inside host width minus both margins on each side.
    hud->label()->setText(std::string(400, 'w'));
    hud->setNeedsLayout();
    window->layoutIfNeeded();
    // Two margins lie between host and bezel and two between bezel and label, so the text gets at
    // most 300 - 64 = 236 points.
    EXPECT_LE(hud->label()->frame().size.width, 300 - 4 * 16);
    EXPECT_GT(hud->label()->frame().size.height, 2 * label.size.height);
    EXPECT_GE(hud->bezelView()->frame().origin.x, 16);

    // An offset far off the host is held back by the margins.
    hud->label()->setText("x");
    // Unbounded, the bezel's centre would land at 200 + 5000; instead its lower edge stops at 400
    // - 12 = 388.
    hud->setOffset({0, 5000});
    window->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(hud->bezelView()->frame().maxY(), 400 - 12);
}

TEST_F(HostFixture, DelayedHideIsCancelledByALaterShow) {
    auto hud = ProgressHUD::showHUDAddedTo(host, true);
    hud->hideAnimated(true, 2.0);
    RunLoop::advance(1.5);
    EXPECT_TRUE(hud->hasPendingHide());
    // The hide is still half a second away here. The show must drop its timer, and the ten seconds
    // that follow run well past the time it was due.
    hud->showAnimated(true);
    EXPECT_FALSE(hud->hasPendingHide());
    RunLoop::advance(10);
    EXPECT_TRUE(inHost(hud));
    EXPECT_TRUE(hud->isShowing());
}

TEST_F(HostFixture, AnimatedHideRemovesTheOverlayWhenTheAnimationEndsAndReportsOnce) {
    int done = 0;
    auto hud = ProgressHUD::showHUDAddedTo(host, true);
    hud->animationType = ProgressHUDAnimation::zoom;
    hud->completionBlock = [&] { ++done; };
    RunLoop::advance(1);
    hud->hideAnimated(true);
    hud->hideAnimated(true);  // a second hide during the animation changes nothing
    EXPECT_TRUE(inHost(hud));
    // The extra 0.1 s carries the clock past the end of the animation, since removal and the
    // completion block wait for that end.
    RunLoop::advance(hud->animationDuration + 0.1);
    EXPECT_FALSE(inHost(hud));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(ProgressHUD::HUDForView(host), nullptr);
}

TEST_F(HostFixture, ShowDuringTheHideAnimationKeepsTheOverlay) {
    auto hud = ProgressHUD::showHUDAddedTo(host, true);
    RunLoop::advance(1);
    hud->hideAnimated(true);
    RunLoop::advance(hud->animationDuration / 2);
    // The overlay is caught partly faded out. The show has to bring alpha back to 1 and also keep
    // the end of the interrupted hide from removing the view.
    hud->showAnimated(true);
    RunLoop::advance(5);
    EXPECT_TRUE(inHost(hud));
    EXPECT_FALSE(hud->isHidden());
    EXPECT_DOUBLE_EQ(hud->alpha(), 1);
}

TEST_F(HostFixture, OverlayKeptInTheHostWhenRemovalIsOffIsHiddenAndTakesNoTouches) {
    // An overlay made with create stays in its host after a hide unless removeFromSuperViewOnHide
    // is set, while one from showHUDAddedTo is removed.
    auto hud = ProgressHUD::create(host);
    host->addSubview(hud);
    hud->showAnimated(false);
    // While shown it keeps touches off the host.
    EXPECT_TRUE(host->hitTest({150, 200})->isDescendantOfView(hud.get()));
    hud->hideAnimated(false);
    EXPECT_TRUE(inHost(hud));
    EXPECT_TRUE(hud->isHidden());
    // Hit testing skips hidden views, so the touch falls through to the host although the overlay
    // still covers it.
    EXPECT_EQ(host->hitTest({150, 200}), host);
}

// Grace and minimum show times: when the overlay appears and when it goes.
TEST_F(HostFixture, GraceAndMinimumShowTimesDecideWhenTheOverlayAppearsAndGoes) {
    struct Case {
        const char* name;
        double grace, minShow;
        double hideAt;        // seconds after the show call
        bool everVisible;     // it appeared at some point
        double removedAfter;  // seconds after the show call by which it is gone
    };
    // In the last case the show call is at 0 and the grace time ends at 1.0, when the overlay
    // appears. The hide comes at 1.5, but the minimum of 2.0 runs from 1.0, so it goes at 3.0. In
    // the first case the hide at 0.2 beats the grace time of 0.5, so nothing appears.
    const std::vector<Case> cases = {
        {"hide within the grace time never shows", 0.5, 0, 0.2, false, 0.2},
        {"hide after the grace time shows first", 0.5, 0, 1.0, true, 1.0},
        {"early hide waits for the minimum time", 0, 2.0, 0.5, true, 2.0},
        {"late hide goes at once", 0, 2.0, 3.0, true, 3.0},
        {"minimum counts from appearing, not from the call", 1.0, 2.0, 1.5, true, 3.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunLoop::reset();
        auto hud = ProgressHUD::create(host);
        // Without this the overlay would stay in the host after hiding, and the removal checks
        // below would fail.
        hud->removeFromSuperViewOnHide = true;
        hud->graceTime = c.grace;
        hud->minShowTime = c.minShow;
        host->addSubview(hud);
        const double start = RunLoop::now();
        bool seen = false;
        hud->showAnimated(false);
        auto step = [&](double until) {
            // Adding up steps of 0.05 isn't exact in floating point; the small tolerance avoids an
            // extra step when the clock is a hair short of the target.
            while (RunLoop::now() - start < until - 1e-9) {
                RunLoop::advance(0.05);
                seen = seen || (inHost(hud) && !hud->isHidden());
            }
        };
        // With no grace time the overlay is visible straight after the call, before the first step
        // could sample it.
        seen = !hud->isHidden();
        step(c.hideAt);
        hud->hideAnimated(false);
        // Only a postponed hide leaves a stretch to check. For the early hide at 0.5 with a
        // minimum of 2.0, the overlay must still be there at 1.9 and be gone just after 2.0.
        if (c.removedAfter > c.hideAt) {
            step(c.removedAfter - 0.1);
            EXPECT_TRUE(inHost(hud));
        }
        step(c.removedAfter + 0.01);
        EXPECT_EQ(seen, c.everVisible);
        EXPECT_FALSE(inHost(hud));
    }
}

TEST_F(HostFixture, HudForViewFindsTheTopmostUnfinishedOverlay) {
    auto first = ProgressHUD::showHUDAddedTo(host, false);
    auto second = ProgressHUD::showHUDAddedTo(host, false);
    EXPECT_EQ(ProgressHUD::HUDForView(host), second);
    // Hides without animation take effect at once, so each call uncovers the overlay below, and a
    // third finds none and returns false.
    EXPECT_TRUE(ProgressHUD::hideHUDForView(host, false));
    EXPECT_EQ(ProgressHUD::HUDForView(host), first);
    EXPECT_TRUE(ProgressHUD::hideHUDForView(host, false));
    EXPECT_FALSE(ProgressHUD::hideHUDForView(host, false));
    EXPECT_TRUE(host->subviews().empty());
}

TEST_F(HostFixture, PendingTimersOfADroppedOverlayDoNothing) {
    auto hud = ProgressHUD::create(host);
    hud->graceTime = 1;
    hud->showAnimated(true);
    hud->hideAnimated(true, 0.5);
    // The overlay was not added to the host, so no superview keeps it alive. It is dropped with a
    // grace time of 1 s and a hide after 0.5 s outstanding, and the clock then passes both.
    hud.reset();
    RunLoop::advance(5);  // no crash, nothing left behind
    EXPECT_TRUE(host->subviews().empty());
}

TEST_F(HostFixture, HideDuringTheShowAnimationStillRemovesTheOverlay) {
    int done = 0;
    auto hud = ProgressHUD::showHUDAddedTo(host, true);
    hud->completionBlock = [&] { ++done; };
    RunLoop::advance(hud->animationDuration / 3);
    // The show animation is a third of the way through. Its own ending must not cancel the hide or
    // make the completion block run twice.
    hud->hideAnimated(true);
    RunLoop::advance(5);
    EXPECT_FALSE(inHost(hud));
    EXPECT_EQ(done, 1);
}
