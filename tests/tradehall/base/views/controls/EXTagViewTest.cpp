/*
 * Checks the standard tag's look and how adjustBaseline() turns paddings into a size. placed()
 * pins only the left and top edges, so width and height are left to the tag. Each case measures
 * the text first, applies the paddings twice and compares the laid-out frame with the first
 * measurement.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/NSAttributedStringEx.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/kit/views/controls/EXTagView.hpp"

using namespace Tradehall;

namespace {

class TagView : public ::testing::Test {
protected:
    std::shared_ptr<EXTagView> placed() {
        auto tag = EXTagView::makeStandard();
        window->addSubview(tag);
        constraints::makeConstraints(tag,
                                     [&](constraints::ConstraintMaker& make) { make.left().top().equalTo(window); });
        return tag;
    }
    std::shared_ptr<platform::UIWindow> window = platform::UIWindow::create({0, 0, 375, 812});
};

TEST_F(TagView, StandardTagIsThemedAndLaidOutByConstraints) {
    auto tag = EXTagView::makeStandard();
    EXPECT_EQ(tag->text(), "");
    EXPECT_EQ(tag->textAlignment(), platform::NSTextAlignment::center);
    EXPECT_DOUBLE_EQ(tag->font()->pointSize(), 10);
    EXPECT_EQ(tag->textColor(), Keelbase::ThemeLabel::colorHighlight());
    EXPECT_EQ(tag->backgroundColor(), Keelbase::UIColorEx().main3());
    EXPECT_FALSE(tag->translatesAutoresizingMaskIntoConstraints());
    EXPECT_DOUBLE_EQ(tag->layer()->cornerRadius(), 2);
    EXPECT_TRUE(tag->clipsToBounds());
}

TEST_F(TagView, PaddingsGrowTheMeasuredTextAndRepeatedCallsKeepOneSize) {
    struct Case {
        const char* text;
        double vertical;
        double horizontal;
    };
    // For "10X" with 1 and 4 the frame must be 2 higher and 8 wider than the text; an empty text
    // still gets its paddings.
    for (const auto& c : std::vector<Case>{{"10X", 1, 4}, {"Reward", 8, 8}, {"", 1, 4}}) {
        auto tag = placed();
        tag->setText(c.text);
        // Taken before adjustBaseline(), as the bare text is the base for the expected sizes.
        const auto measured = tag->intrinsicContentSize();
        tag->adjustBaseline(c.vertical, c.horizontal);
        // The repeat must not add to the first call: otherwise the width would grow by 4 times the
        // padding instead of 2, or extra constraints would pile up.
        tag->adjustBaseline(c.vertical, c.horizontal);
        window->layoutIfNeeded();
        EXPECT_DOUBLE_EQ(tag->frame().size.width, measured.width + 2 * c.horizontal) << c.text;
        EXPECT_DOUBLE_EQ(tag->frame().size.height, measured.height + 2 * c.vertical) << c.text;
        // One line for the position, one each for width and height.
        EXPECT_EQ(constraints::installedConstraints(tag).size(), 3u) << c.text;
        // An empty text has no character that could carry a baseline offset.
        if (*c.text) {
            ASSERT_TRUE(tag->attributedText()) << c.text;
            const auto offset = Keelbase::ex_baselineOffset(*tag->attributedText());
            ASSERT_TRUE(offset) << c.text;
            EXPECT_DOUBLE_EQ(*offset, tag->font()->lineHeight() - measured.height) << c.text;
            EXPECT_EQ(tag->text(), c.text);
        }
        tag->removeFromSuperview();
    }
}

}  // namespace
