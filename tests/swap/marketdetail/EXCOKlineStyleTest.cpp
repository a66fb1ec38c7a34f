/*
 * Checks the chart styles for the portrait, landscape and small charts: which panes each has,
 * their ratios, and which series start visible. Styles are built by static calls and read
 * directly, without drawing a chart. Callers may change the style they get, so the last test
 * checks that no pane or series is shared between two calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "swap/marketdetail/EXCOKlineStyle.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

using namespace Swap;

namespace {

class ContractChartStyleTest : public swapui::SwapUIFixture {};

// Keys of the series whose visibility matches shown, in pane order. With shown true a series is
// kept when hidden is false, as hidden then differs from shown; with shown false the hidden ones
// are kept.
std::vector<std::string> styleSeriesShown(const COSection& section, bool shown) {
    std::vector<std::string> keys;
    for (const auto& series : section.series)
        if (series->hidden != shown) keys.push_back(series->key);
    return keys;
}

}  // namespace

TEST_F(ContractChartStyleTest, EachStyleHasItsPanesAndRatios) {
    struct Row {
        const char* name;
        COKLineChartStylePtr style;
        std::vector<std::string> keys;
        std::vector<int> ratios;
    };
    // The price pane has four times the ratio of each lower pane in portrait and three times in
    // landscape. The small style has a single pane.
    const std::vector<Row> rows = {
        {"normal", EXCOKlineStyle::normalStyle(true), {"master", "volume", "assistant"}, {4, 1, 1}},
        {"landscape", HorizontalScreenlineStyle::lineStyle(), {"master", "volume", "assistant"}, {6, 2, 2}},
        {"small", EXSPricelineStyle::lineStyle(), {"master"}, {4}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> keys;
        std::vector<int> ratios;
        for (const auto& s : row.style->sections) {
            keys.push_back(s->key);
            ratios.push_back(s->ratios);
        }
        EXPECT_EQ(keys, row.keys);
        EXPECT_EQ(ratios, row.ratios);
    }
}

TEST_F(ContractChartStyleTest, NormalStyleShowsOnlyCandlesVolumeAndTheirAverages) {
    const auto style = EXCOKlineStyle::normalStyle(true);
    EXPECT_TRUE(style->isSwap);
    EXPECT_FALSE(EXCOKlineStyle::normalStyle(false)->isSwap);
    EXPECT_DOUBLE_EQ(style->infoViewTop, 38);
    EXPECT_DOUBLE_EQ(style->infoViewW, 120);
    EXPECT_DOUBLE_EQ(style->infoViewH, 134);
    // at() throws when a pane is missing, so the test fails there instead of reading past the end.
    const auto& price = *style->sections.at(0);
    EXPECT_EQ(styleSeriesShown(price, true), (std::vector<std::string>{"Candle", "MA"}));
    // These series exist in the pane but start hidden, so a chart can switch to one without
    // building a new style.
    EXPECT_EQ(styleSeriesShown(price, false), (std::vector<std::string>{"Timeline", "EMA", "BOLL", "SAR"}));
    EXPECT_EQ(price.logo, std::optional<std::string>("kline_logo"));
    EXPECT_EQ(styleSeriesShown(*style->sections.at(1), true), (std::vector<std::string>{"Volume", "MA"}));
    // The lower pane carries every indicator; the view shows the chosen one.
    EXPECT_EQ(styleSeriesShown(*style->sections.at(2), true), (std::vector<std::string>{"KDJ", "MACD", "RSI", "WR"}));
}

TEST_F(ContractChartStyleTest, SmallStyleKeepsThePricePaneWithoutLogoAndTapsToSelect) {
    const auto style = EXSPricelineStyle::lineStyle();
    ASSERT_EQ(style->sections.size(), 1u);
    // The logo is optional: the small style leaves it unset, where the normal style names an
    // image.
    EXPECT_FALSE(style->sections[0]->logo.has_value());
    EXPECT_EQ(style->sections[0]->yAxis.tickInterval, 3);
    EXPECT_TRUE(style->isSmallKline);
    EXPECT_TRUE(style->enableTap);
    EXPECT_DOUBLE_EQ(style->infoViewW, 116);
    EXPECT_DOUBLE_EQ(style->infoViewH, 148);
    EXPECT_DOUBLE_EQ(style->infoViewTop, 8);
}

TEST_F(ContractChartStyleTest, EveryCallBuildsNewPanes) {
    const auto a = EXCOKlineStyle::normalStyle(true);
    const auto b = EXCOKlineStyle::normalStyle(true);
    // Both changes go to a only. If the two calls shared sections, b would show a ratio of 9 and a
    // hidden series.
    a->sections[0]->ratios = 9;
    a->sections[0]->series[1]->hidden = true;
    EXPECT_EQ(b->sections[0]->ratios, 4);
    EXPECT_FALSE(b->sections[0]->series[1]->hidden);
    // The landscape ratios never leak into the portrait style.
    HorizontalScreenlineStyle::lineStyle();
    EXPECT_EQ(EXCOKlineStyle::normalStyle(false)->sections[0]->ratios, 4);
}
