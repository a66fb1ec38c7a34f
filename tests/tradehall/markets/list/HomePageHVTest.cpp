/*
 * Checks the sort header of the market list: which sort type and icon follow from taps on its
 * three buttons, and where the buttons sit. A tap is sent as a control event, and the header's
 * block then reads the resulting sort through sortTypeOf.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tradehall/markets/list/HomePageHV.hpp"

using namespace Tradehall;

namespace {

// A completed tap: the release moves the button on and reports it.
void tapSortButton(EXDoubleArrorwIconButton& button) {
    button.sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
}

bool showsIcon(EXDoubleArrorwIconButton& button, const char* name) {
    return button.imageName() == name;
}

TEST(HomePageHVTest, EachButtonCyclesAndAnotherButtonStartsAscending) {
    auto header = HomePageHV::create(platform::CGRect{0, 0, 375, 45});
    std::vector<EXMarketSortType> sorts;
    // Captures by reference, so the header does not keep itself alive through its own block.
    header->clickBtnBlock = [&](EXDoubleArrorwIconButton& tapped) { sorts.push_back(header->sortTypeOf(tapped)); };

    // Three taps make a full cycle of rose, falls and normal, so this column is back at its start
    // before the next one is tapped.
    for (int i = 0; i < 3; ++i) tapSortButton(*header->amplitudeBtn());
    tapSortButton(*header->nameBtn());
    EXPECT_TRUE(showsIcon(*header->nameBtn(), "quotes_on"));
    tapSortButton(*header->newpriceBtn());
    EXPECT_TRUE(showsIcon(*header->nameBtn(), "quotes_default"));
    EXPECT_TRUE(showsIcon(*header->newpriceBtn(), "quotes_on"));
    tapSortButton(*header->newpriceBtn());
    // The name column was ascending when the price column took over, yet this tap gives nameUp
    // again and not the state after it.
    tapSortButton(*header->nameBtn());

    EXPECT_EQ(sorts,
              (std::vector<EXMarketSortType>{EXMarketSortType::rose, EXMarketSortType::falls, EXMarketSortType::normal,
                                             EXMarketSortType::nameUp, EXMarketSortType::priceUp,
                                             EXMarketSortType::priceDown, EXMarketSortType::nameUp}));
}

TEST(HomePageHVTest, ButtonsLineUpWithTheRowColumns) {
    auto header = HomePageHV::create(platform::CGRect{0, 0, 375, 45});
    header->layoutIfNeeded();
    const auto name = header->nameBtn()->frame();
    const auto change = header->amplitudeBtn()->frame();
    const auto price = header->newpriceBtn()->frame();
    EXPECT_EQ(name.origin.x, 20);
    EXPECT_EQ(name.origin.y, 19);
    EXPECT_EQ(name.size.height, 16);
    // Right edges are checked, not widths: the change column ends at 375 - 16 = 359, and the price
    // column ends 28 before the change column starts.
    EXPECT_EQ(change.origin.x + change.size.width, 375 - 16);
    EXPECT_EQ(price.origin.x + price.size.width, change.origin.x - 28);
}

}  // namespace
