/*
 * Compares the two looks of the candle chart against one table of expected colours. Each row
 * builds its style, then the same checks walk through the three sections, the candle, the
 * indicator lines and the volume bars. Layout and series keys must be equal in both, while the
 * background, the rise, fall and third-line colours and the volume title setting come from the
 * row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/graphics/UIColor.hpp"
#include "swap/chart/COKLineChartStyle.hpp"
#include "swap/chart/COSection.hpp"
#include "swap/marketdetail/EXSKLineView.hpp"
#include "tests/support/ColorCompare.hpp"

namespace {

using platform::UIColor;
using Swap::COKLineChartStylePtr;
using testsupport::rgba;

// Dividing by 255.0 keeps the fraction; with whole numbers 29 / 255 would be 0.
platform::UIColorPtr rgb(int r, int g, int b) {
    return UIColor::colorWithRed(r / 255.0, g / 255.0, b / 255.0);
}

// Returns the first series with the key, or null, which the callers assert on before they use it.
std::shared_ptr<Swap::COSeries> seriesOf(const Swap::COSection& section, const std::string& key) {
    for (const auto& series : section.series)
        if (series->key == key) return series;
    return nullptr;
}

// The standalone chart and the contract detail's chart are one candle preset
// in two looks: each look reaches every part it colours, and only those.
TEST(COCandlePreset, EachChartWearsItsOwnLookOnOneLayout) {
    struct Case {
        const char* chart;
        // A function rather than a finished style, so each style is built inside the loop, under
        // its own trace.
        std::function<COKLineChartStylePtr()> make;
        platform::UIColorPtr background, rise, fall, third;
        // Whether the volume title takes its own title colour; this differs between the looks.
        bool volumeTitleColour;
    };
    const Case cases[] = {
        {"dark preset", [] { return Swap::COKLineChartStyle::darkPreset(); }, rgb(29, 28, 28), rgb(248, 13, 31),
         rgb(30, 147, 43), rgb(246, 0, 255), false},
        {"contract detail", [] { return Swap::EXSKLineView::loadStyle(); }, UIColor::clearColor(), rgb(12, 194, 164),
         rgb(242, 88, 88), rgb(43, 137, 225), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chart);
        const auto style = c.make();
        EXPECT_EQ(rgba(style->backgroundColor), rgba(c.background));
        // ASSERT, since the three sections are indexed right below.
        ASSERT_EQ(style->sections.size(), 3u);
        const auto& master = *style->sections[0];
        const auto& volume = *style->sections[1];
        const auto& analysis = *style->sections[2];
        EXPECT_EQ(master.key, "master");
        EXPECT_EQ(volume.key, "volume");
        EXPECT_EQ(analysis.key, "analysis");
        // The sections repeat the chart's background, which is clear for the contract detail.
        for (const auto& section : style->sections) EXPECT_EQ(rgba(section->backgroundColor), rgba(c.background));

        const auto candle = seriesOf(master, "Candle");
        ASSERT_TRUE(candle);
        ASSERT_EQ(candle->chartModels.size(), 1u);
        EXPECT_TRUE(candle->showTitle);
        EXPECT_EQ(rgba(candle->chartModels[0]->upStyle.color), rgba(c.rise));
        EXPECT_EQ(rgba(candle->chartModels[0]->downStyle.color), rgba(c.fall));
        // The third line of the period, band and analysis lines.
        for (const auto& [section, key] :
             {std::pair{&master, "MA"}, std::pair{&master, "BOLL"}, std::pair{&analysis, "KDJ"}}) {
            SCOPED_TRACE(key);
            const auto series = seriesOf(*section, key);
            ASSERT_TRUE(series);
            // Three lines are needed, as index 2 is read next.
            ASSERT_EQ(series->chartModels.size(), 3u);
            EXPECT_EQ(rgba(series->chartModels[2]->upStyle.color), rgba(c.third));
            // The first line has the same light grey in both looks; only the third follows the
            // table.
            EXPECT_EQ(rgba(series->chartModels[0]->upStyle.color), rgba(rgb(221, 221, 221)));
        }
        const auto bars = seriesOf(volume, "Volume");
        ASSERT_TRUE(bars);
        ASSERT_EQ(bars->chartModels.size(), 1u);
        EXPECT_EQ(bars->chartModels[0]->useTitleColor, c.volumeTitleColour);
        // Rising volume bars share the colour of rising candles.
        EXPECT_EQ(rgba(bars->chartModels[0]->upStyle.color), rgba(c.rise));
    }
}

}  // namespace
