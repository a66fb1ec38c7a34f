#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/animation/CAAnimation.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/CALayer.hpp"
#include "tradehall/home/page/EXHomeNavBar.hpp"
#include "tradehall/home/page/EXHomeOverlays.hpp"
#include "tradehall/home/sections/EXHomeFuncCC.hpp"

namespace Tradehall {
namespace {

TEST(HomeNavBarHairline, FadesOverAPositiveDistanceAndStaysWithinZeroAndOne) {
    struct Case {
        const char* what;
        double y, banner, nav;
        double alpha;
    };
    // 375 points wide: banner 132, half 66.
    const std::vector<Case> cases = {
        {"short bar, above the banner's middle", 60, 132, 64, 0},
        {"short bar, at the middle", 66, 132, 64, 0},
        {"short bar, halfway", 67, 132, 64, 0.5},
        {"short bar, faded in", 68, 132, 64, 1},
        {"short bar, far below", 400, 132, 64, 1},
        // The bar (91) is taller than half the banner: the fade runs over 66.
        {"notched bar, at the middle", 66, 132, 91, 0},
        {"notched bar, halfway", 99, 132, 91, 0.5},
        {"notched bar, faded in", 132, 132, 91, 1},
        // Half the banner equals the bar: no division by zero.
        {"bar as tall as half the banner", 80, 132, 66, 14.0 / 66},
        {"pulled down", -50, 132, 64, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(EXHomeNavBar::separatorAlpha(c.y, c.banner, c.nav), c.alpha, 1e-9) << c.what;
    }
}

TEST(HomeMenuSheetGrid, RowsOfFiveCappedAtTheScreen) {
    struct Case {
        std::size_t entries;
        double height;
    };
    const std::vector<Case> cases = {{0, 0},    {1, 78},   {4, 78},   {5, 78},  {6, 144},
                                     {10, 144}, {11, 210}, {40, 540}, {60, 600}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(EXHomeMenuSheet::gridHeight(c.entries, 600), c.height) << c.entries;
}

// A cell waits the longer the farther it stands from the top left, counted
// in its own sizes, with the root taken twice.
TEST(HomeMenuSheetGrid, TheEntranceWaitGrowsWithTheDistanceFromTheTopLeft) {
    struct Case {
        platform::CGRect frame;
        double distance;
    };
    const std::vector<Case> cases = {
        {{0, 0, 71, 58}, 0},
        {{71, 0, 71, 58}, 1},
        {{0, 116, 71, 58}, std::sqrt(2.0)},
        {{213, 232, 71, 58}, std::sqrt(5.0)},  // three across, four down
        {{10, 10, 0, 58}, 0},                  // a cell not laid out yet waits for nothing
    };
    for (const auto& c : cases)
        EXPECT_NEAR(EXHomeMenuSheet::entranceDistance(c.frame), c.distance, 1e-9)
            << c.frame.origin.x << "," << c.frame.origin.y;
}

// The sheet's cells are the home entries' own icon cells; each springs up
// from a cell's height below into place the first time it shows, the later
// the farther from the top left, and never again while the sheet lives.
TEST(HomeMenuSheetGrid, EntriesShowAsIconCellsThatSpringIntoPlaceOnce) {
    std::vector<CmsAppDataItem> items(100);
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i].title = "Entry " + std::to_string(i);
        items[i].type = "1";
        items[i].imageUrl = "https://static.example/entry" + std::to_string(i) + ".png";
    }
    auto sheet = EXView::create<EXHomeMenuSheet>();
    sheet->setMenuItems(items);
    sheet->layoutIfNeeded();
    sheet->sudokuCollection->layoutIfNeeded();
    auto& grid = *sheet->sudokuCollection;
    const auto shownCells = [&] {
        std::vector<std::pair<platform::NSIndexPath, std::shared_ptr<EXHomeFuncCC>>> cells;
        for (const auto& ip : grid.indexPathsForVisibleItems())
            cells.emplace_back(ip, std::dynamic_pointer_cast<EXHomeFuncCC>(grid.cellForItemAtIndexPath(ip)));
        std::sort(cells.begin(), cells.end());
        return cells;
    };
    const auto cells = shownCells();
    ASSERT_GE(cells.size(), 10u);
    double previousDelay = -1;
    for (const auto& [ip, cell] : cells) {
        ASSERT_TRUE(cell) << "item " << ip.item() << " is no entry cell";
        EXPECT_EQ(cell->nameLabel->text(), items[static_cast<std::size_t>(ip.item())].title);
        EXPECT_FALSE(cell->imgV->isHidden());
        const auto place = grid.layoutAttributesForItemAtIndexPath(ip)->frame;
        EXPECT_EQ(cell->frame(), place) << "the cell ends where the grid puts it";
        auto rise = cell->layer()->animationForKey("position");
        ASSERT_TRUE(rise) << "item " << ip.item() << " does not spring in";
        EXPECT_NEAR(rise->duration, 0.8, 1e-9);
        EXPECT_NEAR(rise->beginTime, 0.1 * EXHomeMenuSheet::entranceDistance(place), 1e-9);
        EXPECT_TRUE(cell->contentView()->layer()->animationForKey("opacity")) << "item " << ip.item();
        // Along the first row the wave starts later cell by cell.
        if (ip.item() < static_cast<int>(EXHomeMenuSheet::kColumns)) {
            EXPECT_GT(rise->beginTime, previousDelay) << ip.item();
            previousDelay = rise->beginTime;
        }
    }

    platform::RunLoop::advance(3);
    for (const auto& [ip, cell] : shownCells()) {
        EXPECT_TRUE(cell->layer()->animationKeys().empty()) << ip.item();
        EXPECT_DOUBLE_EQ(cell->contentView()->alpha(), 1);
    }
    // Scrolled away and back: the first row shows again without moving.
    grid.setContentOffset(platform::CGPoint{0, grid.contentSize().height - grid.bounds().height()});
    grid.layoutIfNeeded();
    platform::RunLoop::advance(3);
    grid.setContentOffset(platform::CGPoint{0, 0});
    grid.layoutIfNeeded();
    const auto again = shownCells();
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(again.front().first.item(), 0);
    for (const auto& [ip, cell] : again)
        if (ip.item() < static_cast<int>(EXHomeMenuSheet::kColumns)) {
            EXPECT_FALSE(cell->layer()->animationForKey("position")) << "item " << ip.item() << " springs twice";
        }
}

TEST(HomeFirstUseNotice, TheTextBoxIsTheTextsHeightPlusOneUpTo155) {
    EXPECT_DOUBLE_EQ(EXHomeFirstDisplayView::textBoxHeight(20), 21);
    EXPECT_DOUBLE_EQ(EXHomeFirstDisplayView::textBoxHeight(154), 155);
    EXPECT_DOUBLE_EQ(EXHomeFirstDisplayView::textBoxHeight(400), 155);
}

}  // namespace
}  // namespace Tradehall
