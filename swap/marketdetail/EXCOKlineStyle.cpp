#include "swap/marketdetail/EXCOKlineStyle.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/graphics/UIColor.hpp"

namespace Swap {

namespace {

using Keelbase::ThemekLine;
using platform::UIColor;

std::shared_ptr<UIColor> coStyleGrey221() {
    return UIColor::colorWithRed(221 / 255.0, 221 / 255.0, 221 / 255.0);
}

COChartStyle coStyleRise() {
    return {ThemekLine::up(), true};
}

COChartStyle coStyleFall() {
    return {ThemekLine::down(), true};
}

COSectionPtr coStylePane(const COKLineChartStyle& style, COSectionValueType type, const char* key, int ratios,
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

COSeriesPtr coStyleHidden(COSeriesPtr series) {
    series->hidden = true;
    return series;
}

}  // namespace

COKLineChartStylePtr EXCOKlineStyle::normalStyle(bool isSwap) {
    auto style = std::make_shared<COKLineChartStyle>();
    style->isInnerYAxis = true;
    style->labelFont = Keelbase::ThemeFont::MinimumRegular();
    style->lineColor = UIColor::colorWithWhite(0.2, 1);
    style->textColor = ThemekLine::labcolorDark();
    style->selectedBGColor = ThemekLine::tagbg();
    style->selectedTextColor = ThemekLine::labcolorLite();
    style->padding = {38, 0, 0, 0};
    style->infoViewTop = 38;
    style->backgroundColor = UIColor::clearColor();
    style->showYAxisLabel = COYAxisShowPosition::right;
    style->isSwap = isSwap;
    style->algorithms = {COChartAlgorithm::timeline(),      COChartAlgorithm::sar(4, 0.02, 0.2),
                         COChartAlgorithm::ma(5),           COChartAlgorithm::ma(10),
                         COChartAlgorithm::ma(20),          COChartAlgorithm::ma(30),
                         COChartAlgorithm::ema(5),          COChartAlgorithm::ema(10),
                         COChartAlgorithm::ema(12),         COChartAlgorithm::ema(26),
                         COChartAlgorithm::ema(30),         COChartAlgorithm::boll(20, 2),
                         COChartAlgorithm::macd(12, 26, 9), COChartAlgorithm::kdj(9, 3, 3),
                         COChartAlgorithm::rsi(14),         COChartAlgorithm::wr(14)};
    style->sections = {priceSection(*style), volumeSection(*style), trendSection(*style)};
    return style;
}

COSectionPtr EXCOKlineStyle::priceSection(const COKLineChartStyle& style) {
    auto section = coStylePane(style, COSectionValueType::master, "master", 4, {5, 0, 5, 0});
    section->titleShowOutSide = true;
    section->logo = "kline_logo";

    auto timeline = coStyleHidden(
        COSeries::getTimelinePrice(ThemekLine::viewHighlight(), section, true, COUltimateValueStyle::none(), 1));
    const auto marker = COUltimateValueStyle::arrow(ThemekLine::labcolorLite());
    auto candle =
        COSeries::getCandlePrice(coStyleRise(), coStyleFall(), UIColor::colorWithWhite(0.8, 1), section, true, marker);
    candle->showTitle = true;
    const COColors averages{ThemekLine::yellow(), ThemekLine::green(), ThemekLine::purple()};
    auto ma = COSeries::getMA(false, {5, 10, 30}, averages, "Timeline", section);
    auto ema = coStyleHidden(COSeries::getMA(
        true, {5, 10, 30}, {coStyleGrey221(), ThemekLine::yellow(), ThemekLine::green()}, "Timeline", section));
    auto boll =
        coStyleHidden(COSeries::getBOLL(ThemekLine::yellow(), ThemekLine::green(), ThemekLine::purple(), section));
    auto sar = coStyleHidden(COSeries::getSAR(coStyleRise(), coStyleFall(), coStyleGrey221(), 0.3, section));
    section->series = {timeline, candle, ma, ema, boll, sar};
    return section;
}

COSectionPtr EXCOKlineStyle::volumeSection(const COKLineChartStyle& style) {
    auto section = coStylePane(style, COSectionValueType::assistant, "volume", 1, {16, 0, 8, 0});
    section->yAxis.tickInterval = 1;

    auto columns = std::make_shared<COSeries>();
    columns->key = "Volume";
    auto model = COChartModel::getVolume(coStyleRise(), coStyleFall(), "Volume");
    model->section = section;
    model->useTitleColor = true;
    columns->chartModels = {model};
    const COColors colors{ThemekLine::yellow(), ThemekLine::green()};
    auto ma = COSeries::getMA(false, {5, 10}, colors, "Volume", section);
    auto ema = coStyleHidden(COSeries::getMA(true, {5, 10}, colors, "Volume", section));
    section->series = {columns, ma, ema};
    return section;
}

COSectionPtr EXCOKlineStyle::trendSection(const COKLineChartStyle& style) {
    auto section = coStylePane(style, COSectionValueType::assistant, "assistant", 1, {16, 0, 8, 0});
    section->titleColor = Keelbase::ThemeLabel::colorLite();
    section->paging = false;
    section->yAxis.tickInterval = 1;

    auto kdj = COSeries::getKDJ(coStyleGrey221(), ThemekLine::yellow(), ThemekLine::green(), section);
    kdj->title = "KDJ(9,3,3)";
    auto macd = COSeries::getMACD(ThemekLine::green(), ThemekLine::yellow(), ThemekLine::purple(), coStyleRise(),
                                  coStyleFall(), section);
    macd->title = "MACD(12,26,9)";
    macd->symmetrical = true;
    auto rsi = COSeries::getRSI({14}, {ThemekLine::yellow()}, section);
    rsi->symmetrical = true;
    auto wr = COSeries::getWR({14}, {ThemekLine::yellow()}, section);
    wr->title = "WR(14)";
    section->series = {kdj, macd, rsi, wr};
    return section;
}

COKLineChartStylePtr HorizontalScreenlineStyle::lineStyle() {
    auto style = EXCOKlineStyle::normalStyle(false);
    style->textColor = Keelbase::UIColorEx(Keelbase::UIColorEx::kLine).named("text3");
    for (const auto& section : style->sections) section->ratios = section->key == "master" ? 6 : 2;
    return style;
}

COKLineChartStylePtr EXSPricelineStyle::lineStyle() {
    auto style = EXCOKlineStyle::normalStyle(true);
    style->enableTap = true;
    style->isSmallKline = true;
    style->infoViewH = 148;
    style->infoViewW = 116;
    style->infoViewTop = 8;
    style->backgroundColor = Keelbase::ThemeView::newbg();
    const Keelbase::UIColorEx global;
    style->selectedBGColor = global.named("fill3");
    style->selectedTextColor = global.named("text1");
    style->lineColor = global.named("fill4");
    COSectionPtr master;
    for (const auto& section : style->sections) {
        if (section->key == "master") {
            master = section;
            break;
        }
    }
    if (!master) master = COSection::create();
    master->yAxis.tickInterval = 3;
    master->logo.reset();
    style->sections = {master};
    return style;
}

}  // namespace Swap
