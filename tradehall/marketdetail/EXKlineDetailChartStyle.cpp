/*
 * Builds the style objects for two charts: the K-line chart of the detail screen, with its
 * sections, series and indicator algorithms, and the depth chart. Each call makes a new object, so
 * a caller can change its style without touching another's. The K-line builder first sets the
 * general look and the algorithms, then assembles three sections that reuse those colours, and
 * finally hands the sections to the style.
 */
#include "tradehall/marketdetail/EXKlineDetailChartStyle.hpp"

#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "swap/chart/COChartModel.hpp"
#include "tradehall/marketdetail/EXKlineDetailStyle.hpp"

namespace Tradehall {

using namespace Swap;
using platform::UIColor;

namespace {

// Gives both axes of a section the same separator colour, so the grid looks alike in all three
// sections.
void klineSolidReferenceLines(COSection& section) {
    section.yAxis.referenceStyle = {COAxisReferenceStyle::Kind::solid, klineColor("kline.viewseperator")};
    section.xAxis.referenceStyle = {COAxisReferenceStyle::Kind::solid, klineColor("kline.viewseperator")};
}

}  // namespace

COKLineChartStylePtr klineDetailChartStyle() {
    auto style = std::make_shared<COKLineChartStyle>();
    style->isInnerYAxis = true;
    style->labelFont = platform::UIFont::systemFontOfSize(10);
    style->lineColor = UIColor::colorWithWhite(0.2, 1);
    style->textColor = klineColor("kline.labelcolorMedium");
    style->selectedBGColor = klineColor("kline.tagbg");
    style->selectedTextColor = klineColor("kline.labelcolorLite");
    style->padding = {38, 0, 0, 0};
    style->backgroundColor = UIColor::clearColor();
    style->showYAxisLabel = COYAxisShowPosition::right;
    style->macdBarMultiplier = 1;
    style->options = COChartEngineOptions::mainProgram();
    // The periods drawn by the series below appear here too: 5, 10 and 30 for MA and EMA, 14 for
    // RSI and WR. Keep the two places in step when a period changes.
    style->algorithms = {COChartAlgorithm::timeline(),      COChartAlgorithm::sar(4, 0.02, 0.2),
                         COChartAlgorithm::ma(5),           COChartAlgorithm::ma(10),
                         COChartAlgorithm::ma(20),          COChartAlgorithm::ma(30),
                         COChartAlgorithm::ema(5),          COChartAlgorithm::ema(10),
                         COChartAlgorithm::ema(12),         COChartAlgorithm::ema(26),
                         COChartAlgorithm::ema(30),         COChartAlgorithm::boll(20, 2),
                         COChartAlgorithm::macd(12, 26, 9), COChartAlgorithm::kdj(9, 3, 3),
                         COChartAlgorithm::rsi(14),         COChartAlgorithm::macd(12, 26, 9),
                         COChartAlgorithm::wr(14)};
    const auto up = klineColor("kline.up"), down = klineColor("kline.down");
    const auto yellow = klineColor("kline.yellow"), green = klineColor("kline.green");
    const auto purple = klineColor("kline.purple");
    // The divisor is a floating-point number on purpose: 221 / 255.0 is about 0.867, while
    // whole-number division would give 0 and turn the grey black.
    const auto grey = UIColor::colorWithRed(221 / 255.0, 221 / 255.0, 221 / 255.0);
    // Shared by the candles, SAR, the volume columns and MACD, so rising and falling look the same
    // wherever they are drawn.
    const COChartStyle rise{up, true}, fall{down, true};

    auto master = COSection::create();
    // Copied from the style, so the style's background has to be set before the sections are
    // built.
    master->backgroundColor = style->backgroundColor;
    master->padding = {5, 0, 5, 0};
    master->titleShowOutSide = true;
    master->valueType = COSectionValueType::master;
    master->key = "master";
    // The other two sections have ratio 1, which makes this one five parts out of seven.
    master->ratios = 5;
    master->logo = "kline_logo";
    klineSolidReferenceLines(*master);
    // The price line is part of the section but starts hidden; the candles made next are what
    // shows at first.
    auto timeline =
        COSeries::getTimelinePrice(klineColor("kline.viewhighlight"), master, true, COUltimateValueStyle::none(), 1);
    timeline->hidden = true;
    auto candle = COSeries::getCandlePrice(rise, fall, UIColor::colorWithWhite(0.8, 1), master, true,
                                           COUltimateValueStyle::arrow(klineColor("kline.labelcolorLite")));
    candle->showTitle = true;
    // Of the overlays on the candles only this MA starts visible. EMA, BOLL and SAR are built and
    // listed as well, but with hidden set, so they exist in the style from the beginning.
    auto ma = COSeries::getMA(false, {5, 10, 30}, {yellow, green, purple}, "Timeline", master);
    auto ema = COSeries::getMA(true, {5, 10, 30}, {grey, yellow, green}, "Timeline", master);
    ema->hidden = true;
    auto boll = COSeries::getBOLL(yellow, green, purple, master);
    boll->hidden = true;
    auto sar = COSeries::getSAR(rise, fall, grey, 0.3, master);
    sar->hidden = true;
    // Holds the hidden series as well as the visible ones; one left out here would not belong to
    // the section's list at all.
    master->series = {timeline, candle, ma, ema, boll, sar};

    auto volume = COSection::create();
    volume->backgroundColor = style->backgroundColor;
    volume->valueType = COSectionValueType::assistant;
    volume->key = "volume";
    volume->ratios = 1;
    // Set here and in the indicator section, while the master section keeps the default interval.
    volume->yAxis.tickInterval = 1;
    volume->padding = {16, 0, 8, 0};
    klineSolidReferenceLines(*volume);
    // This series is put together by hand, unlike the averages, whose factory is given the
    // section. getVolume receives no section, so the column's section is assigned separately
    // below.
    auto bars = std::make_shared<COSeries>();
    bars->key = "Volume";
    auto column = COChartModel::getVolume(rise, fall, "Volume");
    column->section = volume;
    column->useTitleColor = false;
    bars->chartModels = {column};
    // The averages here are keyed to "Volume" rather than "Timeline", so they follow the traded
    // volume and not the price. As in the master section, MA starts visible and EMA hidden.
    auto volumeMA = COSeries::getMA(false, {5, 10}, {grey, yellow, green}, "Volume", volume);
    auto volumeEMA = COSeries::getMA(true, {5, 10}, {grey, yellow, green}, "Volume", volume);
    volumeEMA->hidden = true;
    volume->series = {bars, volumeMA, volumeEMA};

    // One section carries all four indicators. None of them is hidden here, in contrast to the
    // overlays of the master section, and paging is switched off.
    auto trend = COSection::create();
    trend->backgroundColor = style->backgroundColor;
    trend->valueType = COSectionValueType::assistant;
    trend->key = "assistant";
    trend->ratios = 1;
    trend->paging = false;
    trend->yAxis.tickInterval = 1;
    trend->padding = {16, 0, 8, 0};
    klineSolidReferenceLines(*trend);
    auto kdj = COSeries::getKDJ(grey, yellow, green, trend);
    // The titles of KDJ, MACD and WR are fixed texts that repeat the algorithm parameters.
    // Changing macd(12, 26, 9) above, for example, leaves this wording behind unless it is edited
    // as well.
    kdj->title = "KDJ(9,3,3)";
    auto macd = COSeries::getMACD(grey, yellow, green, rise, fall, trend);
    macd->title = "MACD(12,26,9)";
    macd->symmetrical = true;
    auto rsi = COSeries::getRSI({14}, {yellow}, trend);
    rsi->symmetrical = true;
    auto wr = COSeries::getWR({14}, {yellow}, trend);
    wr->title = "WR(14)";
    trend->series = {kdj, macd, rsi, wr};

    // The price section comes first, then volume, then the indicators.
    style->sections = {master, volume, trend};
    return style;
}

// Needs neither sections nor algorithms, since no candles or indicators are set up for it. What it
// fixes instead is the side of the bids, the two colour sets and the axis labels.
COKLineChartStylePtr klineDepthChartStyle() {
    auto style = std::make_shared<COKLineChartStyle>();
    style->labelFont = platform::UIFont::systemFontOfSize(10);
    style->lineColor = UIColor::colorWithWhite(0.7, 1);
    style->backgroundColor = klineColor("kline.viewbg");
    style->textColor = klineColor("kline.labelcolorMedium");
    style->padding = {32, 0, 20, 0};
    style->isInnerYAxis = true;
    style->showYAxisLabel = COYAxisShowPosition::right;
    style->borderWidth = {0, 0, 0, 0};
    // Puts the bids on the left half.
    style->bidChartOnDirection = COKDepthChartOnDirection::left;
    style->showXAxisLabel = true;
    style->enableTap = false;
    // Bids take the colour of rising candles and asks that of falling ones, so both charts follow
    // the same theme entries.
    style->bidColor = {klineColor("kline.up"), klineColor("kline.up15"), 1};
    style->askColor = {klineColor("kline.down"), klineColor("kline.down15"), 1};
    style->options = COChartEngineOptions::mainProgram();
    return style;
}

}  // namespace Tradehall
