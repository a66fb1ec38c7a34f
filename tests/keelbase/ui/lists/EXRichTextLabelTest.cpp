/*
 * Checks a label that finds the character under a point and runs the action attached to that part
 * of its text. Tests first search along the label's middle line for a point over a given
 * character, so nothing depends on exact glyph widths. That point then goes either straight to
 * tapAtPoint or, converted to window coordinates, through a real touch. Alignment and the passing
 * on of touches to a view underneath are checked the same way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/ui/lists/EXRichTextLabel.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace platform;
using Keelbase::EXRichTextLabel;

namespace {

// The highlight {17, 7} covers "network", characters 17 to 23 of the sentence. The action stores
// the range it is given, so a test can tell that the right part answered and not merely that
// something did.
struct RichLabelFixture : testing::Test {
    std::shared_ptr<UIWindow> window = UIWindow::create({0, 0, 375, 812});
    std::shared_ptr<EXRichTextLabel> label = EXRichTextLabel::create({20, 100, 300, 60});
    int taps = 0;
    NSRange tappedRange{};

    void SetUp() override {
        window->addSubview(label);
        window->makeKeyAndVisible();
        auto text = NSMutableAttributedString::create("Please check the network settings");
        NSTextAttributes font;
        font.font = UIFont::systemFontOfSize(14);
        text->addAttributes(font, {0, text->length()});
        Keelbase::highLightTap(*text, {17, 7},
                               [this](const std::shared_ptr<UIView>&, const NSAttributedString&, NSRange r, CGRect) {
                                   ++taps;
                                   tappedRange = r;
                               });
        label->setTextAlignment(NSTextAlignment::center);
        label->setAttributedText(text);
        label->setNumberOfLines(0);
        label->setUserInteractionEnabled(true);
    }
    // A point of the label's mid line over the character at `index`.
    std::optional<CGPoint> pointOver(std::size_t index) const {
        for (CGFloat x = 0; x < 300; x += 1) {
            if (label->characterIndexAtPoint({x, 30}) == index) return CGPoint{x, 30};
        }
        return std::nullopt;
    }
};

}  // namespace

TEST_F(RichLabelFixture, TapOnTheHighlightRunsItsActionAndElsewhereNothing) {
    // Character 19 is the "t" in "network"; character 3 lies in "Please", outside the highlight.
    const auto onWord = pointOver(19);
    const auto before = pointOver(3);
    ASSERT_TRUE(onWord && before);
    EXPECT_TRUE(label->tapAtPoint(*onWord));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(tappedRange.location, 17u);
    EXPECT_EQ(tappedRange.length, 7u);
    EXPECT_FALSE(label->tapAtPoint(*before));
    EXPECT_FALSE(label->tapAtPoint({1, 1}));  // above the centred line
    EXPECT_EQ(taps, 1);

    // A real finger on the word does the same.
    window->tap(label->convertPointToView(*onWord, nullptr));
    RunLoop::advance(1);
    EXPECT_EQ(taps, 2);
}

TEST_F(RichLabelFixture, LabelAlignmentCentresTheStyledText) {
    // Centred: the first character starts well right of the left edge.
    const auto first = pointOver(0);
    ASSERT_TRUE(first);
    EXPECT_GT(first->x, 20);
    // The fixture set the alignment before the text, this sets it after. Both orders have to reach
    // the styled text, and the lookup by point has to follow the text to its new place.
    label->setTextAlignment(NSTextAlignment::left);
    const auto moved = pointOver(0);
    ASSERT_TRUE(moved);
    EXPECT_LT(moved->x, 2);
}

// A label takes no touches of its own: a tip line with a tappable action
// takes the finger without its screen enabling it, and a plain text still
// lets the finger through to what lies under it.
TEST(RichLabelTouches, ATappableTextTakesTheFingerAndAPlainOneLetsItThrough) {
    auto window = UIWindow::create({0, 0, 375, 812});
    window->makeKeyAndVisible();
    auto under = UIButton::create();
    under->setFrame({0, 0, 375, 200});
    int underTaps = 0;
    under->addTarget([&](UIControl&, const UIEvent*) { ++underTaps; }, UIControlEventTouchUpInside);
    window->addSubview(under);
    // Both labels lie over the button, which reaches down to 200. Neither has user interaction
    // switched on by the test, so the difference between them comes from the texts they are given.
    auto tip = EXRichTextLabel::create({20, 20, 335, 18});
    auto plain = EXRichTextLabel::create({20, 100, 335, 18});
    window->addSubview(tip);
    window->addSubview(plain);
    int tipTaps = 0;
    tip->setAttributedText(Keelbase::makeTipsAttributedString("", "Register", [&] { ++tipTaps; }));
    plain->setAttributedText(NSMutableAttributedString::create("Already verified"));

    std::optional<CGPoint> onWord;
    for (CGFloat x = 0; x < 335 && !onWord; x += 1)
        if (tip->characterIndexAtPoint({x, 9}) == 3u) onWord = CGPoint{x, 9};
    ASSERT_TRUE(onWord);
    window->tap(tip->convertPointToView(*onWord, nullptr));
    RunLoop::advance(1);
    EXPECT_EQ(tipTaps, 1);
    // The finger stops at the label: the button below must not count the same tap as well.
    EXPECT_EQ(underTaps, 0);

    // Y 109 is the middle of the plain label, which runs from 100 to 118.
    window->tap({40, 109});
    RunLoop::advance(1);
    EXPECT_EQ(underTaps, 1) << "a text without an action takes no touch";
}
