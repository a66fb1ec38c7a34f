/*
 * Builds the style of a three-pane K-line chart from a look. The style function fills in fonts,
 * colours, padding and the list of algorithms, then has the price, volume and trend functions
 * build one section each from that half-filled style. They share one helper for the fill, key,
 * ratios and separators, and add their own series. Several price and volume series are created but
 * marked hidden, so the candles, the volume columns and the plain averages are what counts at
 * first.
 */
#include "swap/chart/COKLinePanes.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/graphics/UIColor.hpp"

namespace Swap {

namespace {

using Keelbase::ThemekLine;
using platform::UIColor;

std::shared_ptr<UIColor> panesGrey() {
    // The divisor is a double on purpose: 221 / 255 in integers would be 0 and give black.
    return UIColor::colorWithRed(221 / 255.0, 221 / 255.0, 221 / 255.0);
}

COChartStyle panesRise() {
    return {ThemekLine::up(), true};
}

COChartStyle panesFall() {
    return {ThemekLine::down(), true};
}

// Reads only the background colour from the style, so that must be set before any pane is built.
// One separator style replaces the default grid style of both axes.
COSectionPtr pane(const COKLineChartStyle& style, COSectionValueType type, const char* key, int ratios,
                  COEdgeInsets padding) {
    auto section = COSection::create();
    section->backgroundColor = style.backgroundColor;
    section->valueType = type;
    section->key = key;
    section->hidden = false;
    section->ratios = ratios;
    section->padding = padding;
    const auto separator = COAxisReferenceStyle::solid(ThemekLine::viewSeperator());
    section->xAxis.referenceStyle = separator;
    section->yAxis.referenceStyle = separator;
    return section;
}

// Changes the series it is given and returns the same pointer, so it can wrap a factory call. A
// hidden series adds nothing to the title, nor to the value range of a section that is not paging.
COSeriesPtr hidden(COSeriesPtr series) {
    series->hidden = true;
    return series;
}

}  // namespace

COKLineChartStylePtr COKLinePanes::style(const COKLinePanesLook& look) {
    auto style = std::make_shared<COKLineChartStyle>();
    style->isInnerYAxis = true;
    style->labelFont = look.labelFont;
    style->lineColor = UIColor::colorWithWhite(0.2, 1);
    style->textColor = look.textColor;
    style->selectedBGColor = ThemekLine::tagbg();
    style->selectedTextColor = ThemekLine::labcolorLite();
    style->padding = {38, 0, 0, 0};
    if (look.infoViewTop) style->infoViewTop = *look.infoViewTop;
    style->backgroundColor = UIColor::clearColor();
    style->showYAxisLabel = COYAxisShowPosition::right;
    style->isSwap = look.isSwap;
    style->algorithms = COKLineChartStyle::standardAlgorithms();
    // The period 14 here and for WR below matches the one the trend pane gives its RSI and WR
    // series; change them together.
    style->algorithms.push_back(COChartAlgorithm::rsi(14));
    if (look.macdAgainBeforeWr) style->algorithms.push_back(COChartAlgorithm::macd(12, 26, 9));
    style->algorithms.push_back(COChartAlgorithm::wr(14));
    // Comes last because each pane copies the background colour out of the style as it stands at
    // this point.
    style->sections = {price(*style, look), volume(*style, look), trend(*style, look)};
    return style;
}

COSectionPtr COKLinePanes::price(const COKLineChartStyle& style, const COKLinePanesLook& look) {
    auto section = pane(style, COSectionValueType::master, "master", look.priceRatios, {5, 0, 5, 0});
    // Puts the title at a fixed height near the top of its layer instead of just inside the
    // section's frame.
    section->titleShowOutSide = true;
    section->logo = look.logo;

    auto timeline =
        hidden(COSeries::getTimelinePrice(ThemekLine::viewHighlight(), section, true, COUltimateValueStyle::none(), 1));
    const auto marker = COUltimateValueStyle::arrow(ThemekLine::labcolorLite());
    auto candle =
        COSeries::getCandlePrice(panesRise(), panesFall(), UIColor::colorWithWhite(0.8, 1), section, true, marker);
    candle->showTitle = true;
    const COColors averages{ThemekLine::yellow(), ThemekLine::green(), ThemekLine::purple()};
    auto ma = COSeries::getMA(false, {5, 10, 30}, averages, "Timeline", section);
    auto ema = hidden(COSeries::getMA(true, {5, 10, 30}, {panesGrey(), ThemekLine::yellow(), ThemekLine::green()},
                                      "Timeline", section));
    auto boll = hidden(COSeries::getBOLL(ThemekLine::yellow(), ThemekLine::green(), ThemekLine::purple(), section));
    auto sar = hidden(COSeries::getSAR(panesRise(), panesFall(), panesGrey(), 0.3, section));
    // Title entries follow this order, and a section's selectedIndex counts along it when paging.
    section->series = {timeline, candle, ma, ema, boll, sar};
    return section;
}

COSectionPtr COKLinePanes::volume(const COKLineChartStyle& style, const COKLinePanesLook& look) {
    auto section = pane(style, COSectionValueType::assistant, "volume", 1, {16, 0, 8, 0});
    // One interval makes the tick step the whole range: with a base and minimum of 0 and a maximum
    // of 1000, the ticks are 0 and 1000.
    section->yAxis.tickInterval = 1;

    auto columns = std::make_shared<COSeries>();
    columns->key = "Volume";
    auto model = COChartModel::getVolume(panesRise(), panesFall(), "Volume");
    model->section = section;
    model->useTitleColor = look.volumeTitleColour;
    columns->chartModels = {model};
    auto ma = COSeries::getMA(false, {5, 10}, look.volumeAverages, "Volume", section);
    auto ema = hidden(COSeries::getMA(true, {5, 10}, look.volumeAverages, "Volume", section));
    section->series = {columns, ma, ema};
    return section;
}

COSectionPtr COKLinePanes::trend(const COKLineChartStyle& style, const COKLinePanesLook& look) {
    auto section = pane(style, COSectionValueType::assistant, "assistant", 1, {16, 0, 8, 0});
    if (look.trendTitleColor) section->titleColor = look.trendTitleColor;
    section->paging = false;
    // As in the volume pane, this leaves ticks only a full range apart.
    section->yAxis.tickInterval = 1;

    auto kdj = COSeries::getKDJ(panesGrey(), ThemekLine::yellow(), ThemekLine::green(), section);
    kdj->title = "KDJ(9,3,3)";
    auto macd = COSeries::getMACD(look.macdDif, look.macdDea, look.macdBar, panesRise(), panesFall(), section);
    macd->title = "MACD(12,26,9)";
    // Makes the axis reach equally far on both sides of its base value. Without paging, the last
    // series shown decides this for the whole section.
    macd->symmetrical = true;
    auto rsi = COSeries::getRSI({14}, {ThemekLine::yellow()}, section);
    rsi->symmetrical = true;
    auto wr = COSeries::getWR({14}, {ThemekLine::yellow()}, section);
    wr->title = "WR(14)";
    section->series = {kdj, macd, rsi, wr};
    return section;
}

}  // namespace Swap
