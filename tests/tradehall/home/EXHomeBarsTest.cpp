#include <gtest/gtest.h>

#include <vector>

#include "tradehall/homepage/EXHomeNavBar.hpp"
#include "tradehall/homepage/EXHomeOverlays.hpp"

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
    const std::vector<Case> cases = {{0, 0},   {1, 78},  {4, 78},  {5, 78},
                                     {6, 144}, {10, 144}, {11, 210}, {40, 540}, {60, 600}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(EXHomeMenuSheet::gridHeight(c.entries, 600), c.height) << c.entries;
}

TEST(HomeFirstUseNotice, TheTextBoxIsTheTextsHeightPlusOneUpTo155) {
    EXPECT_DOUBLE_EQ(EXHomeFirstDisplayView::textBoxHeight(20), 21);
    EXPECT_DOUBLE_EQ(EXHomeFirstDisplayView::textBoxHeight(154), 155);
    EXPECT_DOUBLE_EQ(EXHomeFirstDisplayView::textBoxHeight(400), 155);
}

}  // namespace
}  // namespace Tradehall
