/*
 * Feeds a segmented title bar with chip titles and checks the look, size and centring of the
 * labels in its cells. The source is filled before the bar receives it, then reloadData() and a
 * layout pass prepare the cells the tests read. Selection swaps two colour pairs, while the margin
 * around a title depends on the title being non-empty.
 */
#include <gtest/gtest.h>

#include "libs/segmentedtitle/SegmentedTitleView.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/kit/views/controls/JXSegmentedCustomDataSource.hpp"

using namespace Tradehall;

namespace {

class ChipTitles : public ::testing::Test {
protected:
    void SetUp() override {
        window->addSubview(bar);
        // The empty middle title is there for the size test; the colour test looks at the chips on
        // either side.
        source->titles = {"Rules", "", "Fees"};
        source->bgColor = platform::UIColor::grayColor();
        source->bgSelectedColor = platform::UIColor::blueColor();
        source->borderColor = platform::UIColor::lightGrayColor();
        source->selectedBorderColor = platform::UIColor::redColor();
        source->borderWidth = source->selectedborderWidth = 0.5;
        source->cornerRadius = source->selectedCornerRadius = 4;
        bar->setDataSource(source);
        bar->reloadData();
        window->layoutIfNeeded();
    }
    // Null when the bar built another kind of cell; at() throws when the index is out of range.
    std::shared_ptr<JXSegmentedCustomTitleCell> cell(std::size_t i) {
        return std::dynamic_pointer_cast<JXSegmentedCustomTitleCell>(bar->cells().at(i));
    }

    std::shared_ptr<platform::UIWindow> window = platform::UIWindow::create({0, 0, 375, 812});
    std::shared_ptr<segmentedtitle::SegmentedTitleView> bar =
        segmentedtitle::SegmentedTitleView::create({{0, 0}, {375, 44}});
    std::shared_ptr<JXSegmentedCustomDataSource> source = std::make_shared<JXSegmentedCustomDataSource>();
};

TEST_F(ChipTitles, SelectedChipTakesTheSelectedLookAndMovingSwapsThem) {
    ASSERT_EQ(bar->cells().size(), 3u);
    ASSERT_TRUE(cell(0) && cell(2));
    auto look = [&](std::size_t i) {
        const auto& label = cell(i)->titleLabel();
        return std::make_pair(label->backgroundColor(), label->layer()->borderColor());
    };
    EXPECT_EQ(look(0), std::make_pair(source->bgSelectedColor, source->selectedBorderColor));
    EXPECT_EQ(look(2), std::make_pair(source->bgColor, source->borderColor));
    // Equal shapes in both states: only the colours mark the selection.
    for (const std::size_t i : {0u, 2u}) {
        EXPECT_DOUBLE_EQ(cell(i)->titleLabel()->layer()->borderWidth(), 0.5);
        EXPECT_DOUBLE_EQ(cell(i)->titleLabel()->layer()->cornerRadius(), 4);
        EXPECT_TRUE(cell(i)->titleLabel()->layer()->masksToBounds());
    }

    bar->selectItemAt(2);
    // Leaves time for an animated change of selection to end before the colours are read.
    platform::RunLoop::advance(1);
    window->layoutIfNeeded();
    EXPECT_EQ(look(2), std::make_pair(source->bgSelectedColor, source->selectedBorderColor));
    EXPECT_EQ(look(0), std::make_pair(source->bgColor, source->borderColor));
}

TEST_F(ChipTitles, ChipIsTheTitlePlusItsMarginAndEmptyTitlesHaveNone) {
    const auto& label = cell(0)->titleLabel();
    const auto needed = label->sizeThatFits(cell(0)->bounds().size);
    // The margin totals 10 across and 6 down: a title needing 40 by 17 gets a chip of 50 by 23.
    EXPECT_DOUBLE_EQ(label->bounds().size.width, needed.width + 10);
    EXPECT_DOUBLE_EQ(label->bounds().size.height, needed.height + 6);
    EXPECT_NEAR(label->center().x, cell(0)->bounds().size.width / 2, 0.01);

    // Without a title the margin is dropped too, giving 0 by 0 and not 10 by 6.
    const auto empty = cell(1)->titleLabel()->bounds().size;
    EXPECT_DOUBLE_EQ(empty.width, 0);
    EXPECT_DOUBLE_EQ(empty.height, 0);
}

}  // namespace
