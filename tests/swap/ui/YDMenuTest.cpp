/*
 * Drives a menu placed in a real window and checks its headings, its drop-down list, the dimmed
 * view behind the list and the choices it reports. The fixture builds a window, a menu, a source
 * of two columns and a recording delegate anew for each of its tests. Those tests tap the bar or
 * call the menu directly, and where the menu opens or closes they advance the run loop half a
 * second before looking at the result. The last two tests build their own menus, one without a
 * data source and one that is given illegal indexes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/RunLoop.hpp"
#include "platform/ui/CATextLayer.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/ui/YDMenu.hpp"

namespace {

using Swap::YDMenu;

struct Titles : Swap::YDMenuDataSource {
    std::vector<std::vector<std::string>> columns;
    std::vector<std::vector<std::string>> menuTitles(YDMenu&) override { return columns; }
};

// Keeps the reported indexes in order, so a test can check that a choice was reported exactly once
// as well as what it was.
struct Choices : Swap::YDMenuDelegate {
    std::vector<Swap::YDMenuIndex> seen;
    void didSelectRowAtIndexPath(YDMenu&, const Swap::YDMenuIndex& index) override { seen.push_back(index); }
};

class YDMenuTest : public testing::Test {
protected:
    void SetUp() override {
        window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
        window->makeKeyAndVisible();
        screenWidth = platform::UIScreen::mainScreen().bounds().width();
        // The bar starts at 64 and is 35 high, so it ends at 99, the top that the open list's
        // frame is checked against.
        menu = YDMenu::create({0, 64}, screenWidth, 35);
        window->addSubview(menu);
        titles = std::make_shared<Titles>();
        titles->columns = {{"All contracts", "BTCUSDT", "ETHUSDT"}, {"All types", "Transfer", "Fee", "Funding",
                                                                      "Profit", "Bonus"}};
        choices = std::make_shared<Choices>();
        menu->delegate = choices;
        menu->setDataSource(titles);
    }
    void TearDown() override {
        menu.reset();
        window.reset();
    }
    // Takes x in the menu's own coordinates and touches the middle of the 35-point bar. The touch
    // goes through the window, so the point is converted first: (200, 17) becomes (200, 81). The
    // half second lets the opening or closing finish before the caller checks it.
    void tapBar(platform::CGFloat x) {
        const auto at = menu->convertPointToView({x, 17}, window.get());
        window->sendTouch(platform::UITouch::Phase::began, at);
        window->sendTouch(platform::UITouch::Phase::ended, at);
        platform::RunLoop::advance(0.5);
    }
    std::string heading(std::size_t column) { return menu->currentTitleLayers().at(column)->string(); }

    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<YDMenu> menu;
    std::shared_ptr<Titles> titles;
    std::shared_ptr<Choices> choices;
    platform::CGFloat screenWidth = 0;
};

TEST_F(YDMenuTest, HeadingsStartWithEachColumnsFirstTitle) {
    EXPECT_EQ(menu->numberOfColumn(), 2);
    EXPECT_EQ(heading(0), "All contracts");
    EXPECT_EQ(heading(1), "All types");
    EXPECT_EQ(menu->currentSelectedRows(), (std::vector<int>{0, 0}));
    // -1 means that no column has been opened yet.
    EXPECT_EQ(menu->currentSelectedColumn(), -1);
    EXPECT_FALSE(menu->isShow());
    // Centred headings: the title and its arrow share the column's middle.
    const auto w = screenWidth / 2;
    const auto t = menu->calculateStringSize("All types").width;
    // Title, a gap of 5 and arrow are centred as one block, so the title's own centre lies left of
    // the column's middle by half of arrow plus gap. With a column 200 wide, a title of 60 and an
    // arrow of 10, the block runs from 262.5 to 337.5, the title's centre is 292.5 and the arrow's
    // is 332.5.
    const auto x0 = w * 1.5 - (YDMenu::imageWH + 5) / 2;
    EXPECT_DOUBLE_EQ(menu->currentTitleLayers()[1]->position().x, x0);
    EXPECT_DOUBLE_EQ(menu->currentIndicatorLayers()[1]->center().x, x0 + t / 2 + 5 + YDMenu::imageWH / 2);
    EXPECT_TRUE(menu->currentIndicatorLayers()[1]->image());
}

TEST_F(YDMenuTest, ATapOpensTheColumnUnderItAndASecondTapClosesIt) {
    // The columns share the width equally, so 200 lies in the second one only on a screen wider
    // than 200 and narrower than 400 points.
    tapBar(200);
    EXPECT_EQ(menu->currentSelectedColumn(), 1);
    EXPECT_TRUE(menu->isShow());
    // The list and the dimmed view hang in the window, not in the menu, so the frame checked below
    // is in window coordinates.
    ASSERT_EQ(menu->leftTableView()->superview(), window);
    ASSERT_EQ(menu->backGroundView()->superview(), window);
    EXPECT_DOUBLE_EQ(menu->backGroundView()->backgroundColor()->alpha(), 0.3);
    // Six titles at 60 points a row: capped at 240, the list scrolls.
    EXPECT_EQ(menu->leftTableView()->frame(), (platform::CGRect{0, 99, screenWidth, 240}));
    EXPECT_EQ(menu->leftTableView()->numberOfRowsInSection(0), 6);

    tapBar(200);
    EXPECT_FALSE(menu->isShow());
    EXPECT_FALSE(menu->leftTableView()->superview());
    EXPECT_FALSE(menu->backGroundView()->superview());
    // Closing keeps the last column, so only isShow tells whether the list is open.
    EXPECT_EQ(menu->currentSelectedColumn(), 1);
}

TEST_F(YDMenuTest, AnotherHeadingSwitchesListsAndTheDimmedAreaCloses) {
    tapBar(200);
    tapBar(20);
    EXPECT_EQ(menu->currentSelectedColumn(), 0);
    EXPECT_TRUE(menu->isShow());
    EXPECT_EQ(menu->backGroundView()->superview(), window);
    // Three titles at 60 points each stay under the cap of 240.
    EXPECT_EQ(menu->leftTableView()->frame().height(), 180);

    // The point has to miss the list, which now ends at 99 + 180 = 279 in the window, or the touch
    // would reach the list instead of the dimmed view.
    const auto dimAt = menu->backGroundView()->convertPointToView({200, 400}, window.get());
    window->sendTouch(platform::UITouch::Phase::began, dimAt);
    window->sendTouch(platform::UITouch::Phase::ended, dimAt);
    platform::RunLoop::advance(0.5);
    EXPECT_FALSE(menu->isShow());
    EXPECT_FALSE(menu->backGroundView()->superview());
}

TEST_F(YDMenuTest, AChoiceBecomesTheHeadingAndIsReported) {
    tapBar(200);
    menu->leftTableView()->layoutIfNeeded();
    // The path names only section and row. The column comes from the heading opened before, so the
    // report below reads column 1, row 3.
    menu->didSelectRowAtIndexPath(*menu->leftTableView(), {0, 3});
    platform::RunLoop::advance(0.5);
    EXPECT_EQ(heading(1), "Funding");
    EXPECT_FALSE(menu->isShow());
    ASSERT_EQ(choices->seen.size(), 1u);
    EXPECT_EQ(choices->seen[0], (Swap::YDMenuIndex{1, 3, -1}));

    // Reopened, the chosen row shows selected.
    tapBar(200);
    // The table needs its layout before a cell can be looked up. Row 3 spans 180 to 240 points, so
    // it is the last row that fits without scrolling.
    menu->leftTableView()->layoutIfNeeded();
    auto cell = menu->leftTableView()->cellForRowAtIndexPath({0, 3});
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->isSelected());
    EXPECT_EQ(cell->textLabel()->text(), "Funding");
    EXPECT_EQ(cell->textLabel()->textAlignment(), platform::NSTextAlignment::center);
}

TEST_F(YDMenuTest, ChoosingFromCodeMovesTheHeading) {
    menu->selectedAtIndex({0, 2, -1});
    EXPECT_EQ(heading(0), "ETHUSDT");
    EXPECT_EQ(menu->currentSelectedColumn(), 0);
    EXPECT_EQ(menu->currentSelectedRows()[0], 2);
    // A choice made from code is reported to the delegate just like a tapped row.
    ASSERT_EQ(choices->seen.size(), 1u);
    EXPECT_EQ(choices->seen[0], (Swap::YDMenuIndex{0, 2, -1}));
}

TEST(YDMenuBareTest, WithoutDataSourceTapsAndChoicesDoNothing) {
    auto menu = YDMenu::create({0, 0}, 375, 35);
    auto window = platform::UIWindow::create({0, 0, 375, 812});
    window->addSubview(menu);
    menu->menuTapped({200, 10});
    // With no titles to check against, even this index is ignored, whereas a menu with a data
    // source ends the program on an illegal one.
    menu->selectedAtIndex({5, 5, 3});
    menu->backTapped();
    EXPECT_FALSE(menu->isShow());
    EXPECT_EQ(menu->currentSelectedColumn(), -1);
    EXPECT_EQ(menu->leftTableView()->numberOfRowsInSection(0), 0);
}

TEST(YDMenuDeathTest, AnIllegalIndexStopsTheProgram) {
    struct One : Swap::YDMenuDataSource {
        std::vector<std::vector<std::string>> menuTitles(YDMenu&) override { return {{"A", "B"}}; }
    };
    auto source = std::make_shared<One>();
    auto menu = YDMenu::create({0, 0}, 375, 35);
    menu->setDataSource(source);
    // Rows 0 and 1 exist, so 2 is one past the end. The statement runs in a child process, which
    // leaves this menu unchanged for the next check.
    EXPECT_DEATH(menu->selectedAtIndex({0, 2, -1}), "The passed in indexPath is illegal");
    // Row 1 exists, but a third value of 0 asks for an entry below a plain title, which has none.
    EXPECT_DEATH(menu->selectedAtIndex({0, 1, 0}), "The passed in indexPath is illegal");
}

}  // namespace
