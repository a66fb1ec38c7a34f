/*
 * Checks the kline chart style: its three panes with their series, its algorithms, the look it has
 * beside the contract chart, and the watermark text. The tests build a style with its static
 * function and inspect the finished object, so no chart is drawn. Spot and contract styles run
 * through one table of expected values, which brings out a value that strays from one look into
 * the other.
 */
#include "tradehall/markets/EXKlineStyle.hpp"

#include <gtest/gtest.h>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/graphics/UIFont.hpp"
#include "swap/marketdetail/EXCOKlineStyle.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tradehall/base/core/models/EXAppConfigModel.hpp"

using namespace Tradehall;
using Swap::COChartAlgorithm;

namespace {

// A series cut down to what the pane tests compare, so that a whole pane with its order can be
// checked in one expectation.
struct PaneSeries {
    std::string key;
    bool hidden;
};

std::vector<PaneSeries> seriesOf(const Swap::COSection& section) {
    std::vector<PaneSeries> out;
    for (const auto& series : section.series) out.push_back({series->key, series->hidden});
    return out;
}

// Has to stay in the namespace of PaneSeries: the vector comparison inside the library finds it by
// argument-dependent lookup.
bool operator==(const PaneSeries& a, const PaneSeries& b) {
    return a.key == b.key && a.hidden == b.hidden;
}

// gtest calls this for each element when a comparison fails, which gives "EMA hidden" in place of
// raw bytes.
void PrintTo(const PaneSeries& s, std::ostream* os) {
    *os << s.key << (s.hidden ? " hidden" : " shown");
}

TEST(EXKlineStyle, ThreePanesWithTheirSeriesAndSeventeenAlgorithms) {
    const auto style = EXKlineStyle::normalStyle();
    ASSERT_EQ(style->sections.size(), 3u);
    // These are references into the style, so the pointer above must be kept for as long as they
    // are used.
    const auto& price = *style->sections[0];
    const auto& volume = *style->sections[1];
    const auto& trend = *style->sections[2];
    EXPECT_EQ(price.key, "master");
    EXPECT_EQ(volume.key, "volume");
    EXPECT_EQ(trend.key, "assistant");
    EXPECT_EQ(price.ratios, 5);
    EXPECT_EQ(volume.ratios, 1);
    EXPECT_EQ(trend.ratios, 1);
    EXPECT_EQ(price.valueType, Swap::COSectionValueType::master);
    EXPECT_EQ(trend.valueType, Swap::COSectionValueType::assistant);
    EXPECT_TRUE(price.titleShowOutSide);
    EXPECT_FALSE(trend.paging);
    EXPECT_EQ(volume.yAxis.tickInterval, 1);
    EXPECT_DOUBLE_EQ(style->padding.top, 38);
    EXPECT_TRUE(style->isInnerYAxis);
    EXPECT_EQ(style->showYAxisLabel, Swap::COYAxisShowPosition::right);

    // The order counts as well as the flags, because the checks below reach series by position:
    // index 2 of this pane is MA. At first only the candles and their MA lines are shown.
    EXPECT_EQ(seriesOf(price),
              (std::vector<PaneSeries>{
                  {"Timeline", true}, {"Candle", false}, {"MA", false}, {"EMA", true}, {"BOLL", true}, {"SAR", true}}));
    // The averages match the price pane, with MA shown and EMA hidden.
    EXPECT_EQ(seriesOf(volume), (std::vector<PaneSeries>{{"Volume", false}, {"MA", false}, {"EMA", true}}));
    EXPECT_EQ(seriesOf(trend),
              (std::vector<PaneSeries>{{"KDJ", false}, {"MACD", false}, {"RSI", false}, {"WR", false}}));
    EXPECT_EQ(trend.series[0]->title, "KDJ(9,3,3)");
    EXPECT_EQ(trend.series[1]->title, "MACD(12,26,9)");
    EXPECT_TRUE(trend.series[1]->symmetrical);
    EXPECT_TRUE(trend.series[2]->symmetrical);
    EXPECT_EQ(trend.series[3]->title, "WR(14)");
    // The volume averages are 5 and 10 only; the price averages 5, 10 and 30.
    EXPECT_EQ(volume.series[1]->chartModels.size(), 2u);
    EXPECT_EQ(price.series[2]->chartModels.size(), 3u);

    for (const auto& section : style->sections) {
        EXPECT_EQ(section->yAxis.referenceStyle.kind, Swap::COAxisReferenceStyle::Kind::solid);
        EXPECT_EQ(section->xAxis.referenceStyle.kind, Swap::COAxisReferenceStyle::Kind::solid);
        // Compared as colours and not as pointers, since the theme may hand out a different object
        // for the same colour.
        EXPECT_TRUE(testsupport::sameColor(section->yAxis.referenceStyle.color, Keelbase::ThemekLine::viewSeperator()));
        EXPECT_FALSE(section->hidden);
    }

    ASSERT_EQ(style->algorithms.size(), 17u);
    int macds = 0;
    for (const auto& algorithm : style->algorithms) {
        // The list holds a base type, and the cast gives null for any other kind of algorithm. The
        // assertion after it guards the reads of kind and parameters.
        const auto* known = dynamic_cast<const COChartAlgorithm*>(algorithm.get());
        ASSERT_NE(known, nullptr);
        if (known->kind == COChartAlgorithm::Case::macd) {
            ++macds;
            EXPECT_EQ(known->n, 12);
            EXPECT_EQ(known->p2, 26);
            EXPECT_EQ(known->p3, 9);
        }
    }
    // MACD appears twice among the seventeen, both times with 12, 26 and 9, the same numbers as in
    // the series title. Counting them notices one that is lost or added.
    EXPECT_EQ(macds, 2);
    // Used without a null check because the loop above has already shown that every algorithm has
    // this type.
    const auto* last = dynamic_cast<const COChartAlgorithm*>(style->algorithms.back().get());
    EXPECT_EQ(last->kind, COChartAlgorithm::Case::wr);
}

// The spot and the contract charts are one paned chart in two looks: each
// look's values reach the parts they dress, and only its own.
TEST(EXKlineStyle, SpotAndContractChartsWearTheirOwnLookOnOnePanedChart) {
    using Keelbase::ThemekLine;
    using testsupport::rgba;
    const auto grey = platform::UIColor::colorWithRed(221 / 255.0, 221 / 255.0, 221 / 255.0);
    // One row per chart with the values its style must show. The row owns the style, so the
    // references taken in the loop stay valid.
    struct Case {
        const char* chart;
        Swap::COKLineChartStylePtr style;
        std::shared_ptr<platform::UIFont> font;
        platform::UIColorPtr text;
        double infoViewTop;
        std::size_t algorithms;
        int priceRatios;
        bool volumeTitleColour;
        platform::UIColorPtr volumeFirstAverage, trendTitle, macdDif, macdBar;
    };
    // The two looks differ in every column: 17 algorithms against 16, a price ratio of 5 against
    // 4, an info view top of 134 against 38. The spot row takes its trend title colour from a
    // newly built section, so it expects the default colour whatever that is.
    const Case cases[] = {
        {"spot", EXKlineStyle::normalStyle(), platform::UIFont::systemFontOfSize(10), ThemekLine::labcolorMedium(), 134,
         17, 5, false, grey, Swap::COSection().titleColor, grey, ThemekLine::green()},
        {"contract", Swap::EXCOKlineStyle::normalStyle(true), Keelbase::ThemeFont::MinimumRegular(),
         ThemekLine::labcolorDark(), 38, 16, 4, true, ThemekLine::yellow(), Keelbase::ThemeLabel::colorLite(),
         ThemekLine::green(), ThemekLine::purple()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chart);
        const auto& style = *c.style;
        EXPECT_EQ(*style.labelFont, *c.font);
        // Colours are compared by their components, because equal colours may be separate objects.
        EXPECT_EQ(rgba(style.textColor), rgba(c.text));
        EXPECT_DOUBLE_EQ(style.infoViewTop, c.infoViewTop);
        EXPECT_EQ(style.algorithms.size(), c.algorithms);
        ASSERT_EQ(style.sections.size(), 3u);
        const auto& price = *style.sections[0];
        const auto& volume = *style.sections[1];
        const auto& trend = *style.sections[2];
        EXPECT_EQ(price.ratios, c.priceRatios);
        // The sizes are asserted before the fixed indexes below are used. Inside a series, at(0)
        // throws when there are no chart models, which gtest reports as a failure.
        ASSERT_EQ(volume.series.size(), 3u);
        EXPECT_EQ(volume.series[0]->chartModels.at(0)->useTitleColor, c.volumeTitleColour);
        EXPECT_EQ(rgba(volume.series[1]->chartModels.at(0)->upStyle.color), rgba(c.volumeFirstAverage));
        EXPECT_EQ(rgba(trend.titleColor), rgba(c.trendTitle));
        ASSERT_GE(trend.series.size(), 2u);
        const auto& macd = *trend.series[1];
        ASSERT_EQ(macd.key, "MACD");
        ASSERT_EQ(macd.chartModels.size(), 3u);
        // The bars, then the DIF and DEA lines.
        EXPECT_EQ(rgba(macd.chartModels[0]->titleColor), rgba(c.macdBar));
        EXPECT_EQ(rgba(macd.chartModels[0]->upStyle.color), rgba(ThemekLine::up())) << "the bars rise and fall";
        EXPECT_EQ(rgba(macd.chartModels[1]->upStyle.color), rgba(c.macdDif));
        // The rising bar colour and this yellow line are written out here and not taken from the
        // row, since both charts must share them.
        EXPECT_EQ(rgba(macd.chartModels[2]->upStyle.color), rgba(ThemekLine::yellow()));
    }
}

// Style 1 gives the brand whatever else is passed, which the second call shows with an empty logo
// and the last argument reversed. Other style numbers, here 0 and 2, give a configured image, and
// the last argument chooses the night one.
TEST(EXKlineStyle, WatermarkIsTheBrandOnStyleOneElseTheThemesConfiguredLogo) {
    AppKlineLogo logo;
    logo.app_img = "https://img/day.png";
    logo.app_img_night = "https://img/night.png";
    const auto brand = EXKlineStyle::logoText(1, logo, false);
    ASSERT_TRUE(brand);
    EXPECT_FALSE(brand->empty());
    EXPECT_EQ(EXKlineStyle::logoText(1, AppKlineLogo{}, true), brand);
    EXPECT_EQ(EXKlineStyle::logoText(0, logo, false), "https://img/day.png");
    EXPECT_EQ(EXKlineStyle::logoText(2, logo, true), "https://img/night.png");
    // No configured logo: no watermark at all.
    EXPECT_EQ(EXKlineStyle::logoText(0, AppKlineLogo{}, false), std::nullopt);
}

}  // namespace
