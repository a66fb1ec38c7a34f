#include <gtest/gtest.h>

#include <memory>

#include "platform/graphics/UIGraphics.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UISlider.hpp"
#include "platform/ui/UISwitch.hpp"

using namespace platform;

namespace {

std::shared_ptr<UIImage> render(const std::shared_ptr<UIView>& view) {
    const CGSize size = view->bounds().size;
    UIGraphicsBeginImageContextWithOptions(size, false, 1);
    view->layoutIfNeeded();
    view->drawViewHierarchyInRect({{0, 0}, size}, true);
    auto image = UIGraphicsGetImageFromCurrentImageContext();
    UIGraphicsEndImageContext();
    return image;
}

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
            if (image->pixelAt(x, y).a < 128) continue;
            (x < 60 ? leftInk : rightInk)++;
        }
    }
    EXPECT_EQ(leftInk, 0);
    EXPECT_GT(rightInk, 20);
}

TEST(ControlRendering, SliderDrawsItsThumbImageCentredOnTheThumb) {
    auto slider = UISlider::create({0, 0, 228, 31});
    slider->setMinimumTrackTintColor(UIColor::clearColor());
    slider->setMaximumTrackTintColor(UIColor::clearColor());
    slider->setValue(0.5f);
    // The thumb spans x 100..128, centred at 114; the round one is light.
    EXPECT_TRUE(isLight(render(slider)->pixelAt(114, 15)));
    slider->setThumbImage(UIImage::imageWithColor(UIColor::greenColor(), {16, 16}), UIControlStateNormal);
    ASSERT_TRUE(slider->currentThumbImage());
    auto drawn = render(slider);
    EXPECT_TRUE(isGreen(drawn->pixelAt(114, 15)));
    EXPECT_TRUE(isGreen(drawn->pixelAt(107, 8))) << "at its own size";
    EXPECT_LT(drawn->pixelAt(103, 15).a, 50) << "no round thumb around it";
    EXPECT_LT(drawn->pixelAt(124, 15).a, 50);
    // A state without its own image draws the normal one.
    EXPECT_EQ(slider->thumbImageForState(UIControlStateHighlighted), slider->thumbImageForState(UIControlStateNormal));
}
