#include <gtest/gtest.h>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "swap/ui/EXShorizontalThreeLabelView.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

using namespace Swap;

namespace {
class EXShorizontalThreeLabelViewTest : public swapui::SwapUIFixture {
protected:
    std::shared_ptr<EXShorizontalThreeLabelView> placed(EXShorizontalThreeLabelViewUser user) {
        auto row = EXShorizontalThreeLabelView::create(user);
        row->setFrame({0, 0, 330, 40});
        window->addSubview(row);
        return row;
    }
};
}  // namespace

TEST_F(EXShorizontalThreeLabelViewTest, EqualColumnsBetweenInsetsInTheirStyleFont) {
    auto row = placed(EXShorizontalThreeLabelViewUser::header);
    window->layoutIfNeeded();
    EXPECT_EQ(row->firstLabel->frame().origin.x, 15);
    EXPECT_NEAR(row->firstLabel->frame().size.width, 100, 0.01);
    EXPECT_NEAR(row->secondLabel->frame().origin.x, 115, 0.01);
    EXPECT_NEAR(row->thirdLabel->frame().maxX(), 315, 0.01);
    EXPECT_EQ(*row->firstLabel->font(), *Keelbase::ThemeFont::SecondaryRegular());
    EXPECT_EQ(*EXShorizontalThreeLabelView::getLabel(EXShorizontalThreeLabelViewUser::cell)->font(),
              *Keelbase::ThemeFont::BodyRegular());
}

TEST_F(EXShorizontalThreeLabelViewTest, HighlightIsNotUndoneAndWeightsShareTheRow) {
    auto row = placed(EXShorizontalThreeLabelViewUser::cell);
    row->setHighlight({false, true, false});
    row->setHighlight({false, false, false});
    EXPECT_EQ(*row->secondLabel->textColor(), *Keelbase::ThemeLabel::colorLite());
    EXPECT_EQ(*row->firstLabel->textColor(), *Keelbase::ThemeLabel::colorMedium());
    row->setLabelsWeight({1, 1, 2});
    window->layoutIfNeeded();
    EXPECT_NEAR(row->thirdLabel->frame().size.width, 165, 0.01);
    EXPECT_NEAR(row->firstLabel->frame().size.width, 82.5, 0.01);
}

TEST_F(EXShorizontalThreeLabelViewTest, HiddenMiddleLeavesTheOuterLabelsAtTheirInsets) {
    auto row = placed(EXShorizontalThreeLabelViewUser::cell);
    row->setData("Left", "Middle", "Right");
    row->hideMiddleLabel();
    window->layoutIfNeeded();
    EXPECT_TRUE(row->secondLabel->isHidden());
    EXPECT_EQ(row->firstLabel->frame().origin.x, 15);
    EXPECT_NEAR(row->thirdLabel->frame().maxX(), 315, 0.01);
}
