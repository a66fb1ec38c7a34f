/*
 * Checks a table cell with three columns of text, from its geometry to its colours. Each test gets
 * a cell that already sits in a window and has been laid out, so frames can be read at once. After
 * a later change of frame the window must be laid out again before anything is measured.
 */
#include <gtest/gtest.h>

#include <memory>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/info/EXCOhorizontalThreeLabelTableViewCell.hpp"
#include "swap/info/EXCOhorizontalThreeLabelView.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

namespace {

using Swap::EXCOhorizontalThreeLabelTableViewCell;

class ThreeLabelCellTest : public swapui::SwapUIFixture {
protected:
    std::shared_ptr<EXCOhorizontalThreeLabelTableViewCell> placed() {
        auto cell = std::make_shared<EXCOhorizontalThreeLabelTableViewCell>(platform::UITableViewCellStyle::defaultStyle,
                                                                            "three");
        cell->setFrame({0, 0, 375, 44});
        window->addSubview(cell);
        window->layoutIfNeeded();
        return cell;
    }
};

TEST_F(ThreeLabelCellTest, TheRowFillsTheCellAboveABottomHairline) {
    auto cell = placed();
    const auto& row = cell->mainView();
    EXPECT_EQ(row->frame(), cell->contentView()->bounds());
    EXPECT_EQ(row->style(), Swap::EXCOhorizontalThreeLabelView::Style::cell);
    // Fonts and colours are compared through the pointers, so two equal objects match even when
    // they are not the same instance.
    EXPECT_EQ(*row->leftLabel()->font(), *Keelbase::ThemeFont::BodyRegular());
    const auto line = cell->horLineView()->frame();
    EXPECT_EQ(line.origin.x, 0);
    EXPECT_EQ(line.size.width, 375);
    EXPECT_EQ(line.size.height, 0.5);
    // The line is pinned by its lower edge: in a content view 44 high it would run from 43.5 to
    // 44.
    EXPECT_EQ(line.maxY(), cell->contentView()->bounds().height());
    EXPECT_EQ(*cell->horLineView()->backgroundColor(), *Keelbase::ThemeView::seperator());

    // Width and height both change, so a line placed once with fixed numbers would fail here.
    cell->setFrame({0, 0, 320, 60});
    window->layoutIfNeeded();
    EXPECT_EQ(cell->horLineView()->frame().maxY(), cell->contentView()->bounds().height()) << "follows a resize";
    EXPECT_EQ(cell->horLineView()->frame().size.width, 320);
}

TEST_F(ThreeLabelCellTest, TextsFillInOrderAndHighlightsAreNotUndone) {
    auto cell = placed();
    cell->setCell("2024-01-02", "0.01%", "12.5");
    const auto& row = cell->mainView();
    EXPECT_EQ(row->leftLabel()->text(), "2024-01-02");
    EXPECT_EQ(row->middleLabel()->text(), "0.01%");
    EXPECT_EQ(row->rightLabel()->text(), "12.5");
    EXPECT_EQ(row->middleLabel()->textAlignment(), platform::NSTextAlignment::center);
    EXPECT_EQ(row->rightLabel()->textAlignment(), platform::NSTextAlignment::right);

    cell->setHighlightLabel(false, true, false);
    // Passing false leaves a column's colour alone instead of resetting it: the middle label keeps
    // the lite colour from the call before, and the outer two never leave medium.
    cell->setHighlightLabel(false, false, false);
    EXPECT_EQ(*row->middleLabel()->textColor(), *Keelbase::ThemeLabel::colorLite());
    EXPECT_EQ(*row->leftLabel()->textColor(), *Keelbase::ThemeLabel::colorMedium());
    EXPECT_EQ(*row->rightLabel()->textColor(), *Keelbase::ThemeLabel::colorMedium());
}

}  // namespace
