/*
 * Sends synthetic touches through a window to a switch, a slider and a page control, then compares
 * the resulting value and the number of value-changed events with what a user's gesture or a code
 * call should give. The fixture makes a fresh 375 by 812 key window for each of its tests, and a
 * control has to be added to it before touches can reach it. Counting starts only when a test
 * registers its counter, so that comes ahead of the first touch. The spinner test at the end needs
 * neither window nor touches and stands outside the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/animation/CAAnimation.hpp"
#include "platform/ui/UIActivityIndicatorView.hpp"
#include "platform/ui/UIPageControl.hpp"
#include "platform/ui/UISlider.hpp"
#include "platform/ui/UISwitch.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace platform;
using Phase = UITouch::Phase;

namespace {

class ValueControls : public testing::Test {
protected:
    void SetUp() override {
        window = UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
    }
    // The counter is owned by both the fixture and the control's closure, so it stays valid
    // whichever goes first. The returned index is the handle that changes() expects.
    int countChanges(const std::shared_ptr<UIControl>& control) {
        auto counter = std::make_shared<int>(0);
        counters.push_back(counter);
        control->addTarget([counter](UIControl&, const UIEvent*) { ++*counter; }, UIControlEventValueChanged);
        return static_cast<int>(counters.size()) - 1;
    }
    int changes(int index) const { return *counters[static_cast<std::size_t>(index)]; }
    std::shared_ptr<UIWindow> window;
    std::vector<std::shared_ptr<int>> counters;
};

}  // namespace

TEST_F(ValueControls, SwitchTogglesOncePerTapAndNotWhenCodeSetsIt) {
    // The zero size is deliberate input: the switch takes its own fixed size whatever the frame
    // asks for.
    auto sw = UISwitch::create({100, 100, 0, 0});
    window->addSubview(sw);
    EXPECT_EQ(sw->frame().size, UISwitch::kSize);
    const int c = countChanges(sw);
    window->tap({120, 115});
    EXPECT_TRUE(sw->isOn());
    EXPECT_EQ(changes(c), 1);
    window->tap({120, 115});
    EXPECT_FALSE(sw->isOn());
    EXPECT_EQ(changes(c), 2);

    sw->setOn(true);
    EXPECT_EQ(changes(c), 2);
    // Dragged away and released outside: no toggle.
    window->sendTouch(Phase::began, {120, 115});
    window->sendTouch(Phase::moved, {120, 400});
    window->sendTouch(Phase::ended, {120, 400});
    EXPECT_TRUE(sw->isOn());
    // The switch is still on from setOn(true), so a tap that got through would show both in the
    // state and in the count.
    sw->setEnabled(false);
    window->tap({120, 115});
    EXPECT_TRUE(sw->isOn());
    EXPECT_EQ(changes(c), 2);
}

TEST_F(ValueControls, SliderClampsValuesAndItsRange) {
    auto slider = UISlider::create({0, 0, 228, 31});
    slider->setMinimumValue(10);
    slider->setMaximumValue(20);
    EXPECT_EQ(slider->value(), 10);
    struct Case {
        float set, expect;
    };
    // NaN needs its own case because every ordered comparison with it is false, so a plain clamp
    // could let it through; it has to land on the minimum.
    for (const Case& c : std::vector<Case>{{15, 15},
                                           {25, 20},
                                           {-3, 10},
                                           {std::numeric_limits<float>::quiet_NaN(), 10},
                                           {std::numeric_limits<float>::infinity(), 20}}) {
        slider->setValue(c.set);
        EXPECT_EQ(slider->value(), c.expect) << c.set;
    }
    // Starting from the top of the range forces the lowered maximum to pull the value down, from
    // 20 to 12.
    slider->setValue(20);
    slider->setMaximumValue(12);
    EXPECT_EQ(slider->value(), 12);
    slider->setMinimumValue(30);  // the maximum follows
    EXPECT_EQ(slider->maximumValue(), 30);
    EXPECT_EQ(slider->value(), 30);
}

TEST_F(ValueControls, SliderDragMovesTheValueAndReportsByContinuity) {
    auto slider = UISlider::create({0, 100, 228, 31});
    window->addSubview(slider);
    const int c = countChanges(slider);
    // The track is 200 points of travel; the thumb starts at x 0..28.
    window->sendTouch(Phase::began, {14, 115});
    window->sendTouch(Phase::moved, {114, 115});
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    // x 500 lies far outside the 228-point slider, yet the drag keeps hold of the thumb and the
    // value stops at the maximum.
    window->sendTouch(Phase::moved, {500, 115});
    window->sendTouch(Phase::ended, {500, 115});
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    // One event for each move; lifting the finger adds none while the slider is continuous.
    EXPECT_EQ(changes(c), 2);

    slider->setContinuous(false);
    // Puts the thumb back at the left end, so that the next touch at x 14 lands on it.
    slider->setValue(0);
    window->sendTouch(Phase::began, {14, 115});
    window->sendTouch(Phase::moved, {64, 115});
    window->sendTouch(Phase::moved, {114, 115});
    EXPECT_EQ(changes(c), 2);
    window->sendTouch(Phase::ended, {114, 115});
    EXPECT_EQ(changes(c), 3);

    // A press on the track away from the thumb moves nothing.
    window->tap({200, 115});
    // The value is left from the last drag: 100 of 200 points is 0.5, which puts the thumb at x
    // 100..128, clear of the tap at 200.
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
}

TEST_F(ValueControls, PageControlStepsTowardsTheTappedSideAndClampsPages) {
    auto pages = UIPageControl::create({0, 100, 200, 26});
    window->addSubview(pages);
    pages->setNumberOfPages(3);
    const int c = countChanges(pages);
    window->tap({190, 113});
    EXPECT_EQ(pages->currentPage(), 1);
    window->tap({190, 113});
    window->tap({190, 113});  // already on the last page
    EXPECT_EQ(pages->currentPage(), 2);
    // Three taps but two events: the one on the last page changed nothing and so reported nothing.
    EXPECT_EQ(changes(c), 2);
    window->tap({5, 113});
    EXPECT_EQ(pages->currentPage(), 1);

    pages->setCurrentPage(7);
    EXPECT_EQ(pages->currentPage(), 2);
    // Page index 2 no longer exists with two pages, so the current page falls to 1.
    pages->setNumberOfPages(2);
    EXPECT_EQ(pages->currentPage(), 1);
    EXPECT_EQ(pages->sizeForNumberOfPages(3).width, 3 * 7 + 2 * 9);
    pages->setHidesForSinglePage(true);
    pages->setNumberOfPages(1);
    EXPECT_TRUE(pages->isHidden());
    EXPECT_EQ(pages->currentPage(), 0);
}

TEST(UIActivityIndicator, HiddenWhileStoppedUnlessToldOtherwise) {
    auto spinner = UIActivityIndicatorView::create(UIActivityIndicatorViewStyle::large);
    EXPECT_EQ(spinner->intrinsicContentSize(), (CGSize{37, 37}));
    EXPECT_TRUE(spinner->isHidden());
    spinner->startAnimating();
    EXPECT_TRUE(spinner->isAnimating());
    EXPECT_FALSE(spinner->isHidden());
    // ASSERT rather than EXPECT, since the next line dereferences the animation.
    ASSERT_TRUE(spinner->layer()->animationForKey("spin"));
    EXPECT_EQ(spinner->layer()->animationForKey("spin")->repeatCount, CAAnimation::kRepeatForever);
    spinner->startAnimating();  // a second start keeps the one spin
    EXPECT_EQ(spinner->layer()->animationKeys().size(), 1u);
    spinner->stopAnimating();
    EXPECT_TRUE(spinner->isHidden());
    EXPECT_TRUE(spinner->layer()->animationKeys().empty());
    // The spinner is already stopped here, so the flag has to take effect at once and not at the
    // next stop.
    spinner->setHidesWhenStopped(false);
    EXPECT_FALSE(spinner->isHidden());
}
