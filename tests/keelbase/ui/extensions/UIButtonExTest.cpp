/*
 * Exercises the button helpers in four groups: touch margins, styling and layout, the countdown,
 * and the font styles for labels. Margin tests go through a window's hit test and taps, because
 * the enlarged area shows only in which view answers. Layout tests compute the expected insets
 * from measured text, so they hold for whatever size the font gives. The countdown runs on RunLoop
 * time, which the test advances by hand.
 */
#include "keelbase/ui/extensions/UIButtonEx.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keelbase/ui/extensions/UILabelEx.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace platform;
namespace kb = Keelbase;

namespace {

// Returns the first active constraint that fixes the attribute to a constant. Requiring no second
// item leaves out constraints that tie the view to another one. The result is null when nothing
// matches, so callers assert on it before reading the constant.
std::shared_ptr<NSLayoutConstraint> sizeConstraint(const UIView& view, NSLayoutAttribute attribute) {
    for (const auto& c : view.constraints()) {
        if (c->firstAttribute() == attribute && !c->secondItem() && c->isActive()) return c;
    }
    return nullptr;
}

}  // namespace

TEST(ButtonTouchMargins, TouchAreaGrowsToTheAskedSizeOnlyWhereTheButtonIsSmaller) {
    struct Case {
        CGSize button;
        CGRect enlarged;
    };
    // The missing size is split evenly between both sides. For 20 x 30 that is (44 - 20) / 2 = 12
    // and (44 - 30) / 2 = 7, so the origin moves to -12, -7. For 60 x 20 only the height falls
    // short: (44 - 20) / 2 = 12. A side that is already long enough stays as it is.
    const std::vector<Case> cases = {
        {{20, 30}, {-12, -7, 44, 44}},
        {{50, 50}, {0, 0, 50, 50}},
        {{60, 20}, {0, -12, 60, 44}},
    };
    for (const auto& c : cases) {
        auto button = UIButton::create({0, 0, c.button.width, c.button.height});
        kb::setTouchAreaToSize(*button, {44, 44});
        EXPECT_EQ(kb::enlargedRect(*button), c.enlarged) << c.button.width << "x" << c.button.height;
    }
}

TEST(ButtonTouchMargins, MarginsTakeTouchesAroundTheButtonButNotWhenHidden) {
    auto window = UIWindow::create({0, 0, 375, 812});
    auto button = UIButton::create({100, 100, 20, 20});
    window->addSubview(button);
    window->makeKeyAndVisible();
    int taps = 0;
    button->addTarget([&](UIControl&, const UIEvent*) { ++taps; }, UIControlEventTouchUpInside);
    // Margins of 10 above and below and 20 at the sides stretch the 20 point button at 100, 100 to
    // x 80..140 and y 90..130.
    kb::setEnlargeEdgeWithTop(*button, 10, 20, 10, 20);

    window->tap({85, 95});  // inside the left and top margins
    EXPECT_EQ(taps, 1);
    // 75 lies left of the enlarged edge at 80, so the touch falls through to the window.
    EXPECT_EQ(window->hitTest({75, 95}), window);

    // Interaction off: the enlarged button still answers for itself.
    button->setUserInteractionEnabled(false);
    EXPECT_EQ(window->hitTest({110, 110}), button);
    button->setUserInteractionEnabled(true);

    button->setHidden(true);
    // Hiding must win over the margins, otherwise an invisible button would go on swallowing
    // touches.
    EXPECT_EQ(window->hitTest({110, 110}), window);
    window->tap({110, 110});
    EXPECT_EQ(taps, 1);
}

TEST(ButtonTouchMargins, ButtonWithoutMarginsKeepsTheViewHitTest) {
    auto window = UIWindow::create({0, 0, 375, 812});
    auto plain = UIButton::create({100, 100, 20, 20});
    auto child = UIView::create({0, 0, 10, 10});
    plain->addSubview(child);
    window->addSubview(plain);
    auto other = UIButton::create({200, 200, 20, 20});
    kb::setEnlargeEdgeWithTop(*other, 5, 5, 5, 5);  // switches margins on for the process
    // A button without margins must still pass the hit on to its subview; answering for itself, as
    // an enlarged button does, would make the child unreachable.
    EXPECT_EQ(window->hitTest({105, 105}), child);
    EXPECT_EQ(window->hitTest({98, 98}), window);
    // Four zero margins count as no margins at all, so the child is still found.
    kb::setEnlargeEdgeWithTop(*plain, 0, 0, 0, 0);
    EXPECT_EQ(window->hitTest({105, 105}), child);
}

TEST(ButtonStyling, BackgroundColourIsAOnePixelImageForTheState) {
    auto button = UIButton::create({0, 0, 80, 30});
    kb::setBackgroundColor(*button, UIColor::redColor(), UIControlStateHighlighted);
    // Clipping keeps the background image inside the button's bounds, for instance when its
    // corners are rounded. This helper turns it on, while extsetBackgroundColor below sets the
    // image and leaves clipping off.
    EXPECT_TRUE(button->clipsToBounds());
    auto image = button->backgroundImageForState(UIControlStateHighlighted);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->pixelWidth(), 1);
    EXPECT_EQ(image->scale(), 1);
    EXPECT_EQ(image->pixelAt(0, 0), (RGBA8{255, 0, 0, 255}));

    auto unclipped = UIButton::create({0, 0, 80, 30});
    kb::extsetBackgroundColor(*unclipped, UIColor::blueColor(), UIControlStateNormal);
    EXPECT_FALSE(unclipped->clipsToBounds());
    ASSERT_NE(unclipped->backgroundImageForState(UIControlStateNormal), nullptr);
}

TEST(ButtonStyling, TapActionIsAddedOnlyWhenATargetIsGiven) {
    auto owner = std::make_shared<int>(0);
    int taps = 0;
    auto button = UIButton::create({0, 0, 80, 30});
    kb::ButtonTitleStyle style{"Buy", UIColor::redColor(), 15, {}, {}};
    // The null argument before the closure is the target. Without one the closure is not
    // registered, so the mask of control events stays 0, while tag, title and font are applied all
    // the same.
    kb::extSetTitle(*button, style, std::shared_ptr<UIImage>{}, 7, nullptr,
                    [&](UIControl&, const UIEvent*) { ++taps; });
    EXPECT_EQ(button->allControlEvents(), 0u);
    EXPECT_EQ(button->tag(), 7);
    EXPECT_EQ(button->titleForState(UIControlStateNormal), "Buy");
    EXPECT_EQ(button->titleLabel()->font()->pointSize(), 15);

    auto selected = UIImage::imageWithColor(UIColor::blueColor(), {8, 8});
    kb::extSetTitle(*button, style, std::shared_ptr<UIImage>{}, selected, 8, owner,
                    [&](UIControl&, const UIEvent*) { ++taps; });
    EXPECT_EQ(button->imageForState(UIControlStateSelected), selected);
    button->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_EQ(taps, 1);
    // The action lives with its target.
    owner.reset();
    button->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_EQ(taps, 1);
}

TEST(ButtonStyling, ImageAndTitleStackVerticallyAroundTheSpacing) {
    auto button = UIButton::create({0, 0, 100, 100});
    button->setImage(UIImage::imageWithColor(UIColor::redColor(), {20, 20}), UIControlStateNormal);
    button->setTitle("Deposit", UIControlStateNormal);
    button->titleLabel()->setFont(UIFont::systemFontOfSize(12));
    NSTextAttributes attributes;
    attributes.font = button->titleLabel()->font();
    const CGSize t = sizeWithAttributes("Deposit", attributes);

    kb::centerVertically(*button, 4, true);
    // Half of title height plus spacing: with a title 14 high it is (14 + 4) / 2 = 9. The image
    // goes up by this much and sideways by half the title width. The title goes down by (20 + 4) /
    // 2 = 12 and left by 20 / 2 = 10, both from the 20 point image.
    const CGFloat a = (t.height + 4) / 2;
    EXPECT_EQ(button->imageEdgeInsets(), (UIEdgeInsets{-a, t.width / 2, a, -t.width / 2}));
    EXPECT_EQ(button->titleEdgeInsets(), (UIEdgeInsets{12, -10, -12, 10}));
    // Side by side the content is as high as the taller part. Adding this at top and bottom gives
    // the shorter part plus the spacing, so the content covers both parts stacked: for 14 and 20
    // it is 20 + 2 * 9 = 38.
    const CGFloat c = (std::min(t.height, CGFloat(20)) + 4) / 2;
    EXPECT_EQ(button->contentEdgeInsets(), (UIEdgeInsets{c, 0, c, 0}));

    kb::centerVertically(*button, 4, false);  // image below: the signs turn
    EXPECT_EQ(button->titleEdgeInsets(), (UIEdgeInsets{-12, -10, 12, 10}));

    auto untitled = UIButton::create({0, 0, 100, 100});
    untitled->setImage(UIImage::imageWithColor(UIColor::redColor(), {20, 20}), UIControlStateNormal);
    // With no title there is nothing to stack, and the insets stay at zero.
    kb::centerVertically(*untitled, 4, true);
    EXPECT_EQ(untitled->imageEdgeInsets(), (UIEdgeInsets{}));
}

TEST(ButtonStyling, TitleGoesLeftOfTheImage) {
    auto button = UIButton::create({0, 0, 120, 40});
    button->setImage(UIImage::imageWithColor(UIColor::redColor(), {16, 16}), UIControlStateNormal);
    button->setTitle("More", UIControlStateNormal);
    // The label has its real width only after layout, and that width goes into the expected
    // insets.
    button->layoutIfNeeded();
    const CGFloat wt = button->titleLabel()->bounds().size.width;
    kb::setLeftTextAndRightImg(*button);
    EXPECT_EQ(button->titleEdgeInsets(), (UIEdgeInsets{0, -16, 0, 16}));
    // Image and title swap places: the title moves left by the image width of 16, the image right
    // by the title width. The extra 3 on the left inset alone opens a gap between them.
    EXPECT_EQ(button->imageEdgeInsets(), (UIEdgeInsets{0, wt + 3, 0, -wt}));
}

TEST(ButtonStyling, ResizeToTitleMeasuresASpaceWhenThereIsNoTitleAndUpdatesInPlace) {
    auto parent = UIView::create({0, 0, 375, 100});
    auto button = UIButton::create();
    parent->addSubview(button);
    auto font = button->titleLabel()->font();
    NSTextAttributes attributes;
    attributes.font = font;
    // Stands in for the missing title, so the button keeps the height of one text line instead of
    // shrinking to its padding.
    const CGSize space = sizeWithAttributes(" ", attributes);

    kb::newTitleResizeSize(*button, 5, 10, 0, false, 200);
    auto width = sizeConstraint(*button, NSLayoutAttribute::width);
    auto height = sizeConstraint(*button, NSLayoutAttribute::height);
    ASSERT_NE(width, nullptr);
    ASSERT_NE(height, nullptr);
    // The padding counts on both sides: 2 * 10 across and 2 * 5 down.
    EXPECT_NEAR(width->constant(), 20 + space.width, 0.01);
    EXPECT_NEAR(height->constant(), 10 + space.height, 0.01);

    button->setTitle("A title that is much longer than the limit allows", UIControlStateNormal);
    kb::newTitleResizeSize(*button, 5, 10, 0, false, 100);
    // The same constraint object must come back with a new constant; a second active width next to
    // it would conflict. The long title is cut at the limit, so the width is 100 + 2 * 10 = 120.
    EXPECT_EQ(sizeConstraint(*button, NSLayoutAttribute::width), width);
    EXPECT_NEAR(width->constant(), 120, 0.01);
}

TEST(ButtonCountdown, ShowsEachSecondThenRestoresTheDefaultAndCompletes) {
    auto button = UIButton::create({0, 0, 80, 30});
    button->setTitle("Send", UIControlStateNormal);
    int completed = 0;
    kb::countdown(*button, 3, "s", "Send again", [&] { ++completed; });
    EXPECT_FALSE(button->isEnabled());
    // One entry per second. The first number appears a second after the start, so the old title
    // still shows at 0, and 3 seconds of countdown end at second 4.
    const std::vector<std::string> expected = {"Send", "3s", "2s", "1s", "Send again"};
    for (std::size_t second = 0; second < expected.size(); ++second) {
        EXPECT_EQ(button->titleForState(UIControlStateNormal), expected[second]) << second;
        EXPECT_EQ(button->isEnabled(), second == 4) << second;
        EXPECT_EQ(completed, second == 4 ? 1 : 0) << second;
        // The longer last step gives a timer that was left running time to fire again; completed
        // must still be 1 afterwards.
        RunLoop::advance(second == 4 ? 5 : 1);
    }
    EXPECT_EQ(completed, 1);
}

TEST(ButtonCountdown, NegativeStartRestoresAtOnce) {
    auto button = UIButton::create({0, 0, 80, 30});
    // Disabled beforehand, so that finding it enabled proves the countdown switched it on. The
    // clock is not advanced here: title, state and completion must all be done when the call
    // returns.
    button->setEnabled(false);
    bool completed = false;
    kb::countdown(*button, -1, "s", "Send", [&] { completed = true; });
    EXPECT_EQ(button->titleForState(UIControlStateNormal), "Send");
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(completed);
}

TEST(LabelStyles, EachStyleSetsItsSizeAndWeightAndNeverTheColour) {
    struct Case {
        const char* name;
        void (*apply)(UILabel&);
        CGFloat size;
        UIFontWeight weight;
    };
    // The styles named Bold use the medium weight, not a bold one.
    const std::vector<Case> cases = {
        {"bodyRegular", kb::bodyRegular, 14, UIFontWeight::regular},
        {"bodyBold", kb::bodyBold, 14, UIFontWeight::medium},
        {"h1Medium", kb::h1Medium, 28, UIFontWeight::medium},
        {"h2Medium", kb::h2Medium, 24, UIFontWeight::medium},
        {"headBold", kb::headBold, 16, UIFontWeight::medium},
        {"headRegular", kb::headRegular, 16, UIFontWeight::regular},
        {"secondaryBold", kb::secondaryBold, 12, UIFontWeight::medium},
        {"secondaryRegular", kb::secondaryRegular, 12, UIFontWeight::regular},
        {"minimumBold", kb::minimumBold, 10, UIFontWeight::medium},
        {"minimumRegular", kb::minimumRegular, 10, UIFontWeight::regular},
    };
    for (const auto& c : cases) {
        auto label = UILabel::create();
        const auto red = UIColor::redColor();
        // Set before the style is applied, so a style that touched the colour would show.
        label->setTextColor(red);
        c.apply(*label);
        EXPECT_EQ(label->font()->pointSize(), c.size) << c.name;
        EXPECT_EQ(label->font()->weight(), c.weight) << c.name;
        EXPECT_EQ(label->textColor(), red) << c.name;
    }
}
