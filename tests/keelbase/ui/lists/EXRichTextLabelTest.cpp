#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/ui/lists/EXRichTextLabel.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace platform;
using Keelbase::EXRichTextLabel;

namespace {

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
    label->setTextAlignment(NSTextAlignment::left);
    const auto moved = pointOver(0);
    ASSERT_TRUE(moved);
    EXPECT_LT(moved->x, 2);
}
