/*
 * Taps a custom-drawn switch in a window and checks its layers, its state and the colour
 * animations left on it. A touch flips isOn, slides the thumb and calls the value callback. The
 * colour animations stay attached afterwards to hold the final colours, until a later call without
 * animation clears them. Writing isOn directly changes the flag alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/animation/CAAnimation.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/ui/EXSSwitch.hpp"
#include "tests/support/ColorCompare.hpp"

namespace {

class SwitchTest : public testing::Test {
protected:
    void SetUp() override {
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->makeKeyAndVisible();
        control = Swap::EXSSwitch::create();
        window->addSubview(control);
        control->onValueChangeCallback = [this](bool on) { reports.push_back(on); };
    }
    void touch() {
        // The point is the centre of the 36 by 18 control, converted to the window because touches
        // are sent there.
        const auto at = control->convertPointToView({18, 9}, window.get());
        window->sendTouch(platform::UITouch::Phase::began, at);
        window->sendTouch(platform::UITouch::Phase::ended, at);
        // Lets the slide finish before frames are read.
        platform::RunLoop::advance(0.3);
    }
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<Swap::EXSSwitch> control;
    std::vector<bool> reports;
};

TEST_F(SwitchTest, BuildsItsThreeLayersAt36By18) {
    EXPECT_EQ(control->frame(), (platform::CGRect{0, 0, 36, 18}));
    // The track is thinner than the control and centred in it: 3 above, 12 of track and 3 below
    // make 18. The thumb fills the full height, and the background's radius of 9 is half of it.
    EXPECT_EQ(control->trackLayer->frame(), (platform::CGRect{0, 3, 36, 12}));
    EXPECT_EQ(control->thumbLayer->frame(), (platform::CGRect{0, 0, 18, 18}));
    EXPECT_EQ(control->bgLayer->cornerRadius(), 9);
    EXPECT_TRUE(testsupport::sameColor(control->thumbLayer->fillColor(), Keelbase::ThemeView::bgIconh()));
    EXPECT_TRUE(testsupport::sameColor(control->trackLayer->fillColor(), Keelbase::ThemeView::bgIconh50()));
}

TEST_F(SwitchTest, EachTouchTogglesSlidesAndHoldsTheNewColours) {
    int actions = 0;
    control->addTarget([&](platform::UIControl&, const platform::UIEvent*) { ++actions; },
                       platform::UIControlEventValueChanged);
    touch();
    EXPECT_TRUE(control->isOn);
    // At the right end the thumb starts at 36 - 18 = 18.
    EXPECT_EQ(control->thumbLayer->frame(), (platform::CGRect{18, 0, 18, 18}));
    auto thumb = std::dynamic_pointer_cast<platform::CABasicAnimation>(control->thumbLayer->animationForKey("animateColor"));
    ASSERT_TRUE(thumb);
    // Kept after completion and filling forwards, the animation goes on showing its end colour. If
    // it were removed, the layer would fall back to its own fill colour.
    EXPECT_FALSE(thumb->removedOnCompletion);
    EXPECT_EQ(thumb->fillMode, platform::CAAnimation::FillMode::Forwards);
    const auto& on = std::get<platform::AnimationColor>(*thumb->toValue);
    platform::CGFloat r, g, b, a;
    Keelbase::ThemeLabel::colorHighlight()->getRed(&r, &g, &b, &a);
    // The end colour is stored as separate components, so one is compared within a tiny tolerance.
    EXPECT_NEAR(on.r, r, 1e-9);
    auto track = std::dynamic_pointer_cast<platform::CABasicAnimation>(control->trackLayer->animationForKey("animateColor"));
    ASSERT_TRUE(track);
    // The track uses a quarter-strength alpha when on.
    EXPECT_NEAR(std::get<platform::AnimationColor>(*track->toValue).a, 0.25, 1e-9);

    touch();
    EXPECT_FALSE(control->isOn);
    EXPECT_EQ(control->thumbLayer->frame(), (platform::CGRect{0, 0, 18, 18}));
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
    // Touches are told through the callback alone; targets added for ValueChanged hear nothing.
    EXPECT_EQ(actions, 0);

    // Both layers lose their held animation in this call, so the plain fill colours show again.
    control->colorForState(false, false);
    EXPECT_FALSE(control->thumbLayer->animationForKey("animateColor"));
    EXPECT_FALSE(control->trackLayer->animationForKey("animateColor"));
}

// isOn is plain state here: after assigning it, code that wants the thumb and colours to match
// must bring them up to date itself.
TEST_F(SwitchTest, SettingTheStateDirectlyMovesNothing) {
    control->isOn = true;
    EXPECT_EQ(control->thumbLayer->frame(), (platform::CGRect{0, 0, 18, 18}));
    EXPECT_FALSE(control->thumbLayer->animationForKey("animateColor"));
}

}  // namespace
