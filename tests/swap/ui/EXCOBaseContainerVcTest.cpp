/*
 * Checks the shared container screen, container view, table cell and arrow button through small
 * subclasses that override their hooks. Titled and TitledView feed titles to the segmented bar,
 * and Cell logs the order in which it is built. Loading or creating the object runs the hooks, so
 * titles have to be in place beforehand. Selections are sent straight to the delegate method,
 * without a tap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/core/RunLoop.hpp"
#include "swap/ui/EXCOBaseContainerVc.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

using namespace Swap;

namespace {

class EXCOBaseContainerVcTest : public swapui::SwapUIFixture {};

class Titled : public EXCOBaseContainerVc {
public:
    std::vector<std::string> titles;
    std::vector<int> told;
    std::vector<std::string> configTitles() override { return titles; }
    // Records currentIdx rather than an argument, so the index must already be updated when this
    // hook runs.
    void indexDidChanged() override { told.push_back(currentIdx); }
};

class TitledView : public EXBaseContainView {
public:
    using EXBaseContainView::EXBaseContainView;
    std::vector<std::string> configTitles() override { return {"A", "B", "C"}; }
};

class Cell : public EXBaseTableViewCell {
public:
    using EXBaseTableViewCell::EXBaseTableViewCell;
    // Filled by both hooks, so it shows their order as well as how often they ran.
    std::vector<std::string> order;

protected:
    void setUpView() override { order.push_back("setUpView"); }
    void setData() override { order.push_back("setData"); }
};

}  // namespace

TEST_F(EXCOBaseContainerVcTest, TitlesFeedTheBarAndOnlyANewSegmentIsTold) {
    auto screen = std::make_shared<Titled>();
    screen->titles = {"USDT", "Coin"};
    // Asking for the view loads it, and loading reads the titles; setting them later would leave
    // the bar without them.
    screen->view();
    EXPECT_EQ(screen->names, screen->titles);
    EXPECT_EQ(screen->segmentedView->dataSource(), screen->maskSegmentedDataSource());
    ASSERT_EQ(screen->segmentedView->indicators().size(), 1u);
    EXPECT_EQ(screen->segmentedView->frame().size.height, 44);
    EXPECT_EQ(screen->segmentedView->superview(), screen->view());
    ASSERT_TRUE(screen->separator);
    // Segment 0 is already current, so choosing it again tells nobody; moving to 1 does.
    screen->didSelectedItemAt(*screen->segmentedView, 0);
    EXPECT_TRUE(screen->told.empty());
    screen->didSelectedItemAt(*screen->segmentedView, 1);
    EXPECT_EQ(screen->told, std::vector<int>{1});

    auto empty = std::make_shared<Titled>();
    empty->view();
    EXPECT_EQ(empty->segmentedView->dataSource(), nullptr) << "no titles: no data source";
    EXPECT_EQ(empty->segmentedView->superview(), empty->view()) << "the bar is still placed";
    // Choosing an indicator style attaches that style's data source even when there are no titles
    // to show.
    empty->setSegmentIndicatorType(EXCOSegmentIndicatorStyle::line);
    EXPECT_EQ(empty->segmentedView->dataSource(), empty->linesegmentedDataSource());
    EXPECT_TRUE(empty->linesegmentedDataSource()->titles.empty());

    auto base = std::make_shared<EXCOBaseContainerVc>();
    base->view();
    EXPECT_EQ(base->names, std::vector<std::string>{""});
}

TEST_F(EXCOBaseContainerVcTest, ViewContainerUsesTheMaskIndicatorAndItsOwnBar) {
    auto view = EXCOCustomBaseView::create<TitledView>(platform::CGRect{0, 0, 375, 300});
    EXPECT_EQ(view->names.size(), 3u);
    ASSERT_EQ(view->segmentedView->indicators().size(), 1u);
    EXPECT_EQ(view->segmentedView->indicators()[0], view->maskIndicatorLienView());
    // The view's bar is 46 high and 8 narrower than the view, 367 of 375, where the controller's
    // bar above is 44 high.
    EXPECT_EQ(view->segmentedView->frame().size.height, 46);
    EXPECT_EQ(view->segmentedView->frame().size.width, 375 - 8);
}

TEST_F(EXCOBaseContainerVcTest, CellsBuildThenFillAndNeverShowSelection) {
    auto cell = EXBaseTableViewCell::create<Cell>();
    // Calls made from a base constructor would not reach Cell's overrides, so both entries show
    // that create runs the hooks once the cell is fully constructed.
    EXPECT_EQ(cell->order, (std::vector<std::string>{"setUpView", "setData"}));
    cell->setSelected(true);
    // Even after being selected, the cell keeps the style that draws no highlight.
    EXPECT_EQ(cell->selectionStyle, platform::UITableViewCellSelectionStyle::none);
}

TEST_F(EXCOBaseContainerVcTest, ArrowButtonReportsATapAnywhere) {
    auto arrow = EXCOCustomBaseView::create<EXArrowBtn>(platform::CGRect{10, 100, 120, 30});
    window->addSubview(arrow);
    arrow->titleLabel->setText("USDT");
    int taps = 0;
    // This first tap comes before btnClick is set. It must do nothing, and the final count of 1
    // belongs to the second tap alone.
    tapCentre(*arrow);
    platform::RunLoop::advance(1);
    arrow->btnClick = [&] { ++taps; };
    // The point is in the button's own coordinates, near the top right corner of its 120 by 30
    // area, so the whole area has to respond and not just the label.
    tapAt(*arrow, {110, 5});
    platform::RunLoop::advance(1);
    EXPECT_EQ(taps, 1);
    window->layoutIfNeeded();
    // The arrow image starts exactly where the label ends, so it moves with the length of the
    // text.
    EXPECT_EQ(arrow->imageView->frame().origin.x,
              arrow->titleLabel->frame().origin.x + arrow->titleLabel->frame().size.width);
    EXPECT_EQ(arrow->imageView->frame().size, (platform::CGSize{6, 6}));
}
