/*
 * Checks a text button's themed title colours, its corner radius and its selection border. The
 * border needs both the highlight support flag and the selected state.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/ui/CALayer.hpp"
#include "swap/ui/EXSTextButton.hpp"
#include "tests/support/ColorCompare.hpp"

namespace {

using testsupport::sameColor;

TEST(EXSTextButtonTest, TitleColoursFollowTheThemeAndTheBorderOnlyWhenAsked) {
    auto button = Swap::EXSTextButton::make({0, 0, 80, 30});
    EXPECT_TRUE(sameColor(button->titleColorForState(platform::UIControlStateNormal), Keelbase::ThemeLabel::colorMedium()));
    EXPECT_TRUE(sameColor(button->titleColorForState(platform::UIControlStateSelected), Keelbase::ThemeLabel::colorLite()));
    EXPECT_EQ(button->layer()->cornerRadius(), 4);
    EXPECT_EQ(button->bgLayer->superlayer(), button->layer());

    struct Step {
        bool support;
        bool selected;
        double border;
    };
    // The steps run on one button in this order, so the last one also proves that deselecting
    // takes the border away again. The flag is set first because the border is read after
    // setSelected.
    for (const auto& step : {Step{false, true, 0}, Step{true, true, 0.5}, Step{true, false, 0}}) {
        button->supportCheckHighlight = step.support;
        button->setSelected(step.selected);
        EXPECT_EQ(button->layer()->borderWidth(), step.border) << step.support << step.selected;
    }
    // The colour remains set even though the width is back to 0.
    EXPECT_TRUE(sameColor(button->layer()->borderColor(), Keelbase::ThemeView::highlight()));
}

}  // namespace
