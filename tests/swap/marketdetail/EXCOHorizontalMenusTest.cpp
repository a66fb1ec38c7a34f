/*
 * Builds the two indicator columns, the interval row and the price block one at a time and reads
 * their buttons and labels back. Taps are made by handing a button to the handler method, which
 * for the columns finds the choice by the button's tag. A column calls its callback for a change
 * alone, whereas the interval row also reports a tap on the item already marked. The price block
 * turns one tick into texts and a trend colour.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "swap/marketdetail/EXCOHorizontalMenus.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

using namespace Swap;
using platform::UIControlStateNormal;

namespace {

class LandscapeMenusTest : public swapui::SwapUIFixture {};

}  // namespace

TEST_F(LandscapeMenusTest, AColumnReportsANewChoiceOnlyAndIgnoresTagsOutOfRange) {
    auto main = EXCOHorizontalMainMenu::create({0, 0, 60, 120});
    auto lower = EXCOHorizonAssistantMenu::create({0, 0, 60, 160});
    main->configSwapStyle();
    lower->configSwapStyle();
    std::vector<EXSMasterAlgorithmType> mains;
    std::vector<EXSAssistantAlgorithmType> lowers;
    main->masterAlgorithmCallback = [&](EXSMasterAlgorithmType t) { mains.push_back(t); };
    lower->assistantAlgorithmCallback = [&](EXSAssistantAlgorithmType t) { lowers.push_back(t); };

    ASSERT_EQ(main->menuBtns.size(), 4u);
    ASSERT_EQ(lower->menus.size(), 6u);
    // Tags must equal positions, because the tag is what tells the handler which entry was chosen.
    for (std::size_t i = 0; i < lower->menus.size(); ++i) EXPECT_EQ(lower->menus[i]->tag(), static_cast<int>(i));
    EXPECT_EQ(main->menuBtns[0]->titleForState(UIControlStateNormal).value_or(""), "Main");
    EXPECT_EQ(lower->menus[0]->titleForState(UIControlStateNormal).value_or(""), "Sub");
    EXPECT_TRUE(main->hideBtn->isHidden());
    EXPECT_TRUE(lower->hideBtn->isHidden());
    EXPECT_DOUBLE_EQ(lower->bottoC, 10);

    // MA is current at creation: choosing it again sends nothing.
    main->didSelectAlgorithm(*main->menuBtns[1]);
    main->didSelectAlgorithm(*main->menuBtns[2]);
    // A button from outside with the first tag past the end: the main column has tags 0 to 3 and
    // the lower one 0 to 5, so 4 and 6 must be ignored without a callback or a change of
    // selection.
    platform::UIButton stray;
    stray.setTag(4);
    main->didSelectAlgorithm(stray);
    stray.setTag(6);
    lower->didSelectAlgorithm(stray);
    // The last entry is the lower column's choice at creation, so this sends nothing and KDJ stays
    // the single report.
    lower->didSelectAlgorithm(*lower->menus[5]);
    lower->didSelectAlgorithm(*lower->menus[2]);
    EXPECT_EQ(mains, (std::vector<EXSMasterAlgorithmType>{EXSMasterAlgorithmType::BOLL}));
    EXPECT_EQ(lowers, (std::vector<EXSAssistantAlgorithmType>{EXSAssistantAlgorithmType::KDJ}));
    EXPECT_TRUE(main->menuBtns[2]->isSelected());
    EXPECT_FALSE(main->menuBtns[1]->isSelected());
    EXPECT_TRUE(lower->menus[2]->isSelected());
    EXPECT_FALSE(lower->menus[5]->isSelected());
}

TEST_F(LandscapeMenusTest, TheIntervalRowMarksOneItemAndReportsTaps) {
    auto row = EXCOHorizonlIndexContainer::create({0, 0, 500, 30});
    row->loadItems();
    const auto items = row->items();
    ASSERT_EQ(items.size(), 10u);
    EXPECT_EQ(items[0]->scaleBtn->titleForState(UIControlStateNormal).value_or(""), "Time");
    EXPECT_EQ(items[9]->scaleBtn->titleForState(UIControlStateNormal).value_or(""), "1M");
    // Collects every marked item, so a mark left behind on the former one fails the comparison
    // too.
    const auto marked = [&] {
        std::vector<int> on;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i]->scaleBtn->isSelected()) on.push_back(static_cast<int>(i));
        return on;
    };
    struct Row {
        std::optional<std::string> key;
        int index;
    };
    // No key marks item 3, while an unknown key falls back to item 0. Each row starts from another
    // item than it ends on, so the mark has to move.
    const Row rows[] = {{std::nullopt, 3}, {"4h", 6}, {"bogus", 0}, {"1month", 9}, {"Line", 0}};
    for (const auto& r : rows) {
        row->defaultScale(r.key);
        EXPECT_EQ(marked(), std::vector<int>{r.index}) << r.key.value_or("(none)");
    }
    std::vector<std::string> chosen;
    row->scaleDidChage = [&](const std::string& key) { chosen.push_back(key); };
    // Item 0 is still marked from the last row above, and the tap is reported all the same.
    row->scaleBtnDidTap(*items[0]->scaleBtn);
    row->scaleBtnDidTap(*items[5]->scaleBtn);
    EXPECT_EQ(chosen, (std::vector<std::string>{"Line", "60min"}));
    EXPECT_EQ(marked(), std::vector<int>{5});
}

TEST_F(LandscapeMenusTest, ThePriceBlockShowsTheChangeWithAPercentInThePriceColour) {
    auto block = EXCOHorizontalTopLeft::create({0, 0, 300, 20});
    block->swapConfig();
    EXSTickItem tick;
    tick.close = "105.1";
    tick.rmb = "≈$105.10";
    // The change is a fraction, so -0.02 shows as -2.00%, and its minus sign gives both labels the
    // falling colour.
    tick.setRose("-0.02");
    block->updateSwapPrices(tick, "BTC-USDT");
    EXPECT_EQ(block->symbolLabel->text(), "BTC-USDT");
    EXPECT_EQ(block->priceLabel->text(), "105.1");
    // The change sits in the label named after the fiat value, and the other way round.
    EXPECT_EQ(block->rmbLabel->text(), "-2.00%");
    EXPECT_EQ(block->changeLabel->text(), "≈$105.10");
    EXPECT_TRUE(testsupport::sameColor(block->rmbLabel->textColor(), Keelbase::ThemekLine::down()));
    EXPECT_TRUE(testsupport::sameColor(block->priceLabel->textColor(), Keelbase::ThemekLine::down()));
    // Frames are needed for the gap of 12 between the labels, so the layout has to run before they
    // are read.
    block->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(block->priceLabel->frame().minX(), block->symbolLabel->frame().maxX() + 12);
}
