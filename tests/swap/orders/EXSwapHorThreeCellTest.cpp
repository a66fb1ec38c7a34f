// The order detail's three-row cards and fill rows.
#include <gtest/gtest.h>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/ui/UITableView.hpp"
#include "swap/orders/EXSwapHorThreeCell.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

namespace {

using Swap::EXSwapHorThreeCellModel;

// Fills the three-row cards and the fill row, then reads back their labels and frames. Tests that
// check only texts and colours build the cell on the stack and never show it. Tests that check
// geometry need a shared cell with a frame, placed in the fixture's window and laid out before a
// frame is read.
class ThreeRowCells : public swapui::SwapUIFixture {};

TEST_F(ThreeRowCells, StopCardColoursItsStatusByAvailabilityAcrossReuse) {
    Swap::EXSwapStopPLDetailCell cell(platform::UITableViewCellStyle::defaultStyle, "EXSwapStopPLDetailCell");
    EXSwapHorThreeCellModel live;
    live.leftTop = "Trigger";
    live.leftBottom = "101";
    live.middleTop = "Price";
    live.middleBottom = "Market";
    live.rightTop = "Status";
    live.rightBottom = "In force";
    live.available = true;
    // Each column of the model becomes a row of the card: the left pair goes to the top row, the
    // middle pair to the middle row and the right pair to the bottom row. The upper text becomes
    // the title on the left and the lower text the value on the right.
    cell.setData(live);
    EXPECT_EQ(cell.topView()->leftLabel()->text(), "Trigger");
    EXPECT_EQ(cell.middleView()->rightLabel()->text(), "Market");
    EXPECT_TRUE(testsupport::sameColor(cell.bottomView()->rightLabel()->textColor(), Keelbase::ThemekLine::up()));

    EXSwapHorThreeCellModel ended = live;
    // Only availability differs from the first model, so the colour change on the same cell shows
    // that setData repaints the status at each fill instead of keeping the earlier colour.
    ended.available = false;
    cell.setData(ended);
    EXPECT_TRUE(testsupport::sameColor(cell.bottomView()->rightLabel()->textColor(), Keelbase::ThemeLabel::colorLite()));

    // A fresh model empties everything, the preset fee title too.
    cell.setData(EXSwapHorThreeCellModel{});
    for (const auto& row : {cell.topView(), cell.middleView(), cell.bottomView()}) {
        EXPECT_EQ(row->leftLabel()->text(), "");
        EXPECT_EQ(row->rightLabel()->text(), "");
    }
}

TEST_F(ThreeRowCells, NoValuesEmptyTheValuesAndKeepTheTitles) {
    Swap::EXSwapHorThreeCell cell(platform::UITableViewCellStyle::defaultStyle, "card");
    // The bottom title is already set before any setter has run.
    EXPECT_EQ(cell.bottomView()->leftLabel()->text(), "Fee");
    cell.setTop("a", "b", "c");
    cell.setBottom("1", "2", "3");
    cell.setBottom(std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(cell.topView()->leftLabel()->text(), "a");
    EXPECT_EQ(cell.bottomView()->leftLabel()->text(), "c");
    EXPECT_EQ(cell.middleView()->rightLabel()->text(), "");
}

TEST_F(ThreeRowCells, CardIsInsetAndItsRowsStackEveryTwentyPoints) {
    auto cell = std::make_shared<Swap::EXSwapStopPLDetailCell>(platform::UITableViewCellStyle::defaultStyle, "c");
    cell->setFrame({0, 0, 375, 132});
    window->addSubview(cell);
    cell->layoutIfNeeded();
    // The card is inset by 12.5 on each side: 375 - 2 * 12.5 = 350.
    EXPECT_EQ(cell->contentView()->frame(), (platform::CGRect{12.5, 0, 350, 132}));
    EXPECT_EQ(cell->topView()->frame(), (platform::CGRect{0, 18, 350, 18}));
    // A row is 18 high with a gap of 20 below it, so the tops are 18, 18 + 38 = 56 and 56 + 38 =
    // 94.
    EXPECT_EQ(cell->middleView()->frame().origin.y, 56);
    EXPECT_EQ(cell->bottomView()->frame().origin.y, 94);
}

TEST_F(ThreeRowCells, FillRowShowsPriceOnTopThoughFeeIsAddedFirst) {
    auto cell = std::make_shared<Swap::EXSHorizontalThreeLabelTableViewCell>(
        platform::UITableViewCellStyle::defaultStyle, "EXDetailTransactionCell_ID1");
    cell->setFrame({0, 0, 375, 127});
    window->addSubview(cell);
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->priceView()->leftLabel()->text(), "Price");
    EXPECT_EQ(cell->feeView()->leftLabel()->text(), "Direction");
    EXPECT_EQ(cell->priceView()->frame().origin.y, 16);
    // Rows here sit 37 apart: 16, 53, 90.
    EXPECT_EQ(cell->feeView()->frame().origin.y, 53);
    EXPECT_EQ(cell->volumeView()->frame().origin.y, 90);
    // The line takes the last point of the 127-point row and is inset by 15 on both sides: 375 -
    // 30 = 345.
    EXPECT_EQ(cell->horLineView()->frame(), (platform::CGRect{15, 126, 345, 1}));
}

}  // namespace
