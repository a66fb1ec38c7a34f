/*
 * Draws controls into an offscreen image and judges them by single pixels. Each test builds a
 * control, sets its state, passes it to render() and reads points from the picture that comes
 * back. Colours go through loose threshold checks, so a slightly different shade or some blending
 * does not fail a test. The image is made at scale 1, so a pixel coordinate is the same number as
 * a point in the view's bounds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/graphics/UIGraphics.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIProgressView.hpp"
#include "platform/ui/UISlider.hpp"
#include "platform/ui/UISwitch.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace platform;

namespace {

// The picture is as large as the view's bounds, so a control created without a frame must have
// given itself a size. Layout runs before drawing so that pending subview positions are in the
// picture, and the image must be fetched before the context that holds it is ended.
std::shared_ptr<UIImage> render(const std::shared_ptr<UIView>& view) {
    const CGSize size = view->bounds().size;
    UIGraphicsBeginImageContextWithOptions(size, false, 1);
    view->layoutIfNeeded();
    view->drawViewHierarchyInRect({{0, 0}, size}, true);
    auto image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return image;
}

// Pure green (0, 255, 0, 255) passes; white fails on its red part, and the alpha bound rejects a
// pixel that was never painted.
bool isGreen(RGBA8 p) {
    return p.g > 150 && p.r < 120 && p.b < 140 && p.a > 200;
}
bool isLight(RGBA8 p) {
    return p.r > 200 && p.g > 200 && p.b > 200 && p.a > 200;
}

}  // namespace

TEST(ControlRendering, SwitchShowsItsTrackColourAndThumbSideByState) {
    auto sw = UISwitch::create();
    auto off = render(sw);
    ASSERT_TRUE(off);
    EXPECT_TRUE(isLight(off->pixelAt(14, 15)));  // thumb on the left
    EXPECT_FALSE(isGreen(off->pixelAt(44, 15)));
    // The same switch is drawn again, so the second picture also shows that a state change reaches
    // the drawing. With the thumb on the right, x = 8 lies on bare track.
    sw->setOn(true);
    auto on = render(sw);
    EXPECT_TRUE(isGreen(on->pixelAt(8, 15)));
    EXPECT_TRUE(isLight(on->pixelAt(37, 15)));  // thumb on the right
}

TEST(ControlRendering, ButtonDrawsTheBackgroundImageOfItsState) {
    auto button = UIButton::create({0, 0, 40, 20});
    button->setBackgroundImage(UIImage::imageWithColor(UIColor::greenColor()), UIControlStateNormal);
    button->setBackgroundImage(UIImage::imageWithColor(UIColor::redColor()), UIControlStateSelected);
    EXPECT_TRUE(isGreen(render(button)->pixelAt(20, 10)));
    button->setSelected(true);
    const RGBA8 p = render(button)->pixelAt(20, 10);
    EXPECT_GT(p.r, 200);
    // The low green bound shows that the normal image is gone and not merely covered in part.
    EXPECT_LT(p.g, 60);
}

TEST(ControlRendering, LabelInkStaysInsideItsTextRect) {
    auto label = UILabel::create({0, 0, 120, 40});
    label->setText("HHHH");
    label->setTextAlignment(NSTextAlignment::right);
    auto image = render(label);
    int leftInk = 0, rightInk = 0;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 120; ++x) {
            // Faint edge pixels from text smoothing are skipped; from half opacity up a pixel
            // counts as ink. An opaque label background would count too and fail the left half.
            if (image->pixelAt(x, y).a < 128) continue;
            (x < 60 ? leftInk : rightInk)++;
        }
    }
    EXPECT_EQ(leftInk, 0);
    EXPECT_GT(rightInk, 20);
}

namespace {

bool isRed(RGBA8 p) {
    return p.r > 200 && p.g < 60 && p.b < 60 && p.a > 200;
}

// Stands the thumb 10 points further right than the track puts it.
class ShiftedThumbSlider : public UISlider {
public:
    using UISlider::UISlider;
    CGRect thumbRect(const CGRect& bounds, const CGRect& track, float value) const override {
        auto r = UISlider::thumbRect(bounds, track, value);
        r.origin.x += 10;
        return r;
    }
};

}  // namespace

TEST(ControlRendering, SliderDrawsItsThumbImageAtItsOwnSizeAndFollowsAMovedThumb) {
    auto slider = UISlider::create({0, 0, 220, 30});
    // With both track parts clear, red in the picture can come only from the thumb image.
    slider->setMinimumTrackTintColor(UIColor::clearColor());
    slider->setMaximumTrackTintColor(UIColor::clearColor());
    slider->setThumbImage(UIImage::imageWithColor(UIColor::redColor(), {20, 20}), UIControlStateNormal);
    EXPECT_EQ(slider->thumbImageForState(UIControlStateHighlighted), slider->thumbImageForState(UIControlStateNormal))
        << "a state without a picture takes the normal one";
    slider->setValue(0.5f);
    const CGRect thumb = slider->thumbRectForValue(0.5f);
    EXPECT_EQ(thumb.size.width, 20);
    // Travel is 220 - 20 = 200, and half of it is 100. The thumb then covers x from 100 to 120, so
    // 110 is inside while 95 and 125 fall on either side.
    EXPECT_EQ(thumb.origin.x, 100) << "200 points of travel for a 20-point thumb";
    auto picture = render(slider);
    EXPECT_TRUE(isRed(picture->pixelAt(110, 15)));
    EXPECT_FALSE(isRed(picture->pixelAt(95, 15)));
    EXPECT_FALSE(isRed(picture->pixelAt(125, 15)));
    EXPECT_FALSE(isRed(picture->pixelAt(110, 3))) << "no knob drawn beside the picture";

    // A subclass that moves the thumb is dragged from where it stands.
    auto window = UIWindow::create({0, 0, 375, 812});
    window->makeKeyAndVisible();
    auto shifted = std::make_shared<ShiftedThumbSlider>(CGRect{0, 100, 220, 30});
    shifted->setThumbImage(UIImage::imageWithColor(UIColor::redColor(), {20, 20}), UIControlStateNormal);
    window->addSubview(shifted);
    // The slider starts at y = 100, so y = 115 is its middle. At value 0 the shifted thumb covers
    // x from 10 to 30 and the touch lands on its centre. Dragging 100 of the 200 points gives 0.5,
    // which puts the thumb at 110 to 130.
    window->sendTouch(UITouch::Phase::began, {20, 115});
    window->sendTouch(UITouch::Phase::moved, {120, 115});
    window->sendTouch(UITouch::Phase::ended, {120, 115});
    EXPECT_FLOAT_EQ(shifted->value(), 0.5f);
    EXPECT_TRUE(isRed(render(shifted)->pixelAt(120, 15)));
}

TEST(ControlRendering, ProgressBarFillsItsShareInTheProgressColour) {
    auto bar = UIProgressView::create();
    bar->setFrame({0, 0, 100, 2});
    bar->setProgressTintColor(UIColor::greenColor());
    bar->setTrackTintColor(UIColor::whiteColor());
    bar->setProgress(0.25f);
    auto picture = render(bar);
    // A quarter of 100 points ends at x = 25, so 10 is filled and 40 is still track.
    EXPECT_TRUE(isGreen(picture->pixelAt(10, 1)));
    EXPECT_TRUE(isLight(picture->pixelAt(40, 1)));
    // NaN compares false with everything, so clamping by comparisons alone can let it through.
    for (const float odd : {-1.0f, 7.0f, std::nanf("")}) {
        bar->setProgress(odd);
        EXPECT_GE(bar->progress(), 0);
        EXPECT_LE(bar->progress(), 1);
    }
    // The loop accepts any value within the range; this pins NaN to exactly 0.
    bar->setProgress(std::nanf(""));
    EXPECT_EQ(bar->progress(), 0);
}
