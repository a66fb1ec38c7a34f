/*
 * Checks the controls of the landscape chart: the strip of intervals, the menu of lower indicators
 * and the day's statistics. Taps are simulated by calling the handlers with a button, and the
 * choices reported through callbacks are collected and compared. Every test starts from a fresh
 * detail store, so a stored choice from another test cannot decide what is marked.
 */
#include <gtest/gtest.h>

#include "tests/tradehall/markets/detail/MarketDetailTestSupport.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/markets/detail/EXHorizonMenus.hpp"
#include "tradehall/markets/detail/EXKlineFilterMenu.hpp"

using namespace Tradehall;

TEST(LandscapeMenus, TheStripStartsWithTheTimeLineAndMarksTheStoredInterval) {
    detailtest::freshDetailStore("landscapemenus");
    auto strip = EXHorizonlIndexContainer::create();
    // Creates the nine items that the taps and marks below index into.
    strip->buildScales();
    ASSERT_EQ(strip->items.size(), 9u);
    EXPECT_EQ(strip->items[0]->scaleBtn->titleForState(platform::UIControlStateNormal),
              LanguageTools::getString("kline_Line"));
    std::vector<std::string> reported;
    strip->scaleDidChage = [&](const std::string& interval) { reported.push_back(interval); };
    // The callback gets the interval's key, "Line", not the translated title on the button.
    strip->scaleBtnDidTap(*strip->items[0]->bgBtn);
    strip->scaleBtnDidTap(*strip->items[3]->bgBtn);
    EXPECT_EQ(reported, (std::vector<std::string>{"Line", "30min"}));

    struct Row {
        std::optional<std::string> interval;
        std::size_t marked;
    };
    // Without an interval the third item is marked. An interval missing from the strip, such as
    // 2h, falls back to the time line at index 0.
    for (const auto& row : {Row{std::nullopt, 2}, Row{"Line", 0}, Row{"2h", 0}, Row{"1week", 7}}) {
        strip->selectScale(row.interval);
        for (std::size_t i = 0; i < strip->items.size(); ++i) {
            EXPECT_EQ(strip->items[i]->scaleBtn->isSelected(), i == row.marked) << row.interval.value_or("none");
            EXPECT_EQ(strip->items[i]->identifer->isHidden(), i != row.marked);
        }
    }
}

TEST(LandscapeMenus, TheLowerIndicatorMenuReportsOnlyANewKnownChoice) {
    detailtest::freshDetailStore("landscapemenus");
    auto menu = EXHorizonAssistantMenu::create();
    EXPECT_EQ(menu->currentType, AssistantAlgorithmType::Hides);
    std::vector<AssistantAlgorithmType> reported;
    menu->assistantAlgorithmCallback = [&](AssistantAlgorithmType t) { reported.push_back(t); };
    // Four taps give one report. The first changes nothing while Hides is current, the second
    // selects KDJ, the third repeats it, and the stray button's tag 6 matches no choice.
    menu->didSelectAlgorithm(*menu->menus[5]);
    menu->didSelectAlgorithm(*menu->menus[2]);
    menu->didSelectAlgorithm(*menu->menus[2]);
    auto stray = platform::UIButton::create();
    stray->setTag(6);
    menu->didSelectAlgorithm(*stray);
    EXPECT_EQ(reported, std::vector<AssistantAlgorithmType>{AssistantAlgorithmType::KDJ});
    EXPECT_TRUE(menu->menus[2]->isSelected());
    EXPECT_FALSE(menu->menus[5]->isSelected());
}

TEST(LandscapeMenus, TheDayStatisticsTakeTheQuoteCoinsPrecisionAndEmptyValuesStayEmpty) {
    detailtest::freshDetailStore("landscapemenus");
    auto right = EXHorizontalTopRight::create();
    TickItem tick;
    tick.high = "";
    tick.low = "1.5";
    tick.vol = "12";
    right->showTicker(tick, "USDT");
    EXPECT_EQ(right->labels[0].second->text(), "");
    EXPECT_EQ(right->labels[0].first->text(), LanguageTools::getString("kline_text_high"));
    // Compares just the leading characters, since the number of decimals depends on the coin's
    // precision.
    EXPECT_EQ(right->labels[1].second->text().substr(0, 3), "1.5");
    // The raw variant shows the volume exactly as delivered.
    right->showTickerRaw(tick);
    EXPECT_EQ(right->labels[2].second->text(), "12");
}
