#include "tradehall/markets/EXKlineStyle.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/base/core/models/EXAppConfigModel.hpp"

namespace Tradehall {

namespace {

using platform::UIColor;
using Swap::COAxisReferenceStyle;
using Swap::COChartStyle;
using Swap::COSection;
using Swap::COSectionValueType;
using Swap::COSeries;

std::shared_ptr<UIColor> klineStyleGrey() {
    return UIColor::colorWithRed(221 / 255.0, 221 / 255.0, 221 / 255.0);
}

COChartStyle klineRise() {
    return {Keelbase::ThemekLine::up(), true};
}

COChartStyle klineFall() {
    return {Keelbase::ThemekLine::down(), true};
}

Swap::COSectionPtr klineStylePane(const Swap::COKLineChartStyle& style, COSectionValueType type, const char* key,
                                  int ratios, Swap::COEdgeInsets padding) {
    auto section = COSection::create();
    section->backgroundColor = style.backgroundColor;
    section->hidden = false;
    section->valueType = type;
    section->key = key;
    section->ratios = ratios;
    section->padding = padding;
    const auto separator = COAxisReferenceStyle::solid(Keelbase::ThemekLine::viewSeperator());
    section->yAxis.referenceStyle = separator;
    section->xAxis.referenceStyle = separator;
    return section;
}

Swap::COSeriesPtr hiddenSeries(Swap::COSeriesPtr series) {
    series->hidden = true;
    return series;
}

}  // namespace

int EXKlineStyle::homePageStyle() {
    auto bundle = platform::Bundle::main();
    const auto value = bundle ? bundle->object("HomePageStyle") : std::nullopt;
    if (!value || !value->string()) return 0;
    return integerText(*value->string()).value_or(0);
}

std::optional<std::string> EXKlineStyle::logoText(int style, const AppKlineLogo& logo, bool night) {
    if (style == 1) {
        // The brand is the build's display name.
        auto bundle = platform::Bundle::main();
        const auto name = bundle ? bundle->object("CFBundleDisplayName") : std::nullopt;
        return name && name->string() && !name->string()->empty() ? *name->string() : std::string("Tradehall");
    }
    const std::string& image = night ? logo.app_img_night : logo.app_img;
    if (image.empty()) return std::nullopt;
    return image;
}

Swap::COKLineChartStylePtr EXKlineStyle::normalStyle() {
    using Swap::COChartAlgorithm;
    auto style = std::make_shared<Swap::COKLineChartStyle>();
    style->isInnerYAxis = true;
    style->labelFont = platform::UIFont::systemFontOfSize(10);
    style->lineColor = UIColor::colorWithWhite(0.2, 1);
    style->textColor = Keelbase::ThemekLine::labcolorMedium();
    style->selectedBGColor = Keelbase::ThemekLine::tagbg();
    style->selectedTextColor = Keelbase::ThemekLine::labcolorLite();
    style->padding = {38, 0, 0, 0};
    style->backgroundColor = UIColor::clearColor();
    style->showYAxisLabel = Swap::COYAxisShowPosition::right;
    style->algorithms = {COChartAlgorithm::timeline(),      COChartAlgorithm::sar(4, 0.02, 0.2),
                         COChartAlgorithm::ma(5),           COChartAlgorithm::ma(10),
                         COChartAlgorithm::ma(20),          COChartAlgorithm::ma(30),
                         COChartAlgorithm::ema(5),          COChartAlgorithm::ema(10),
                         COChartAlgorithm::ema(12),         COChartAlgorithm::ema(26),
                         COChartAlgorithm::ema(30),         COChartAlgorithm::boll(20, 2),
                         COChartAlgorithm::macd(12, 26, 9), COChartAlgorithm::kdj(9, 3, 3),
                         COChartAlgorithm::rsi(14),         COChartAlgorithm::macd(12, 26, 9),
                         COChartAlgorithm::wr(14)};
    style->sections = {priceSection(*style), volumeSection(*style), trendSection(*style)};
    return style;
}

Swap::COSectionPtr EXKlineStyle::priceSection(const Swap::COKLineChartStyle& style) {
    using Keelbase::ThemekLine;
    auto section = klineStylePane(style, COSectionValueType::master, "master", 5, {5, 0, 5, 0});
    section->titleShowOutSide = true;

    auto timeline = hiddenSeries(
        COSeries::getTimelinePrice(ThemekLine::viewHighlight(), section, true, Swap::COUltimateValueStyle::none(), 1));
    const auto marker = Swap::COUltimateValueStyle::arrow(ThemekLine::labcolorLite());
    auto candle =
        COSeries::getCandlePrice(klineRise(), klineFall(), UIColor::colorWithWhite(0.8, 1), section, true, marker);
    candle->showTitle = true;
    if (!candle->chartModels.empty()) candle->chartModels.front()->ultimateValueStyle = marker;
    const Swap::COColors averages{ThemekLine::yellow(), ThemekLine::green(), ThemekLine::purple()};
    auto ma = COSeries::getMA(false, {5, 10, 30}, averages, "Timeline", section);
    auto ema = hiddenSeries(COSeries::getMA(
        true, {5, 10, 30}, {klineStyleGrey(), ThemekLine::yellow(), ThemekLine::green()}, "Timeline", section));
    auto boll =
        hiddenSeries(COSeries::getBOLL(ThemekLine::yellow(), ThemekLine::green(), ThemekLine::purple(), section));
    auto sar = hiddenSeries(COSeries::getSAR(klineRise(), klineFall(), klineStyleGrey(), 0.3, section));
    section->series = {timeline, candle, ma, ema, boll, sar};

    section->logo = logoText(homePageStyle(), EXAppConfigManager::shared()->cfgModel().kline_background_logo_img,
                             Keelbase::EXThemeManager::isNight(Keelbase::UIColorEx::kLine));
    return section;
}

Swap::COSectionPtr EXKlineStyle::volumeSection(const Swap::COKLineChartStyle& style) {
    using Keelbase::ThemekLine;
    auto section = klineStylePane(style, COSectionValueType::assistant, "volume", 1, {16, 0, 8, 0});
    section->yAxis.tickInterval = 1;

    auto columns = std::make_shared<COSeries>();
    columns->key = "Volume";
    auto model = Swap::COChartModel::getVolume(klineRise(), klineFall(), "Volume");
    model->section = section;
    model->useTitleColor = false;
    columns->chartModels = {model};
    const Swap::COColors colors{klineStyleGrey(), ThemekLine::yellow(), ThemekLine::green()};
    auto ma = COSeries::getMA(false, {5, 10}, colors, "Volume", section);
    auto ema = hiddenSeries(COSeries::getMA(true, {5, 10}, colors, "Volume", section));
    section->series = {columns, ma, ema};
    return section;
}

Swap::COSectionPtr EXKlineStyle::trendSection(const Swap::COKLineChartStyle& style) {
    using Keelbase::ThemekLine;
    auto section = klineStylePane(style, COSectionValueType::assistant, "assistant", 1, {16, 0, 8, 0});
    section->paging = false;
    section->yAxis.tickInterval = 1;

    auto kdj = COSeries::getKDJ(klineStyleGrey(), ThemekLine::yellow(), ThemekLine::green(), section);
    kdj->title = "KDJ(9,3,3)";
    auto macd = COSeries::getMACD(klineStyleGrey(), ThemekLine::yellow(), ThemekLine::green(), klineRise(), klineFall(),
                                  section);
    macd->title = "MACD(12,26,9)";
    macd->symmetrical = true;
    auto rsi = COSeries::getRSI({14}, {ThemekLine::yellow()}, section);
    rsi->symmetrical = true;
    auto wr = COSeries::getWR({14}, {ThemekLine::yellow()}, section);
    wr->title = "WR(14)";
    section->series = {kdj, macd, rsi, wr};
    return section;
}

}  // namespace Tradehall
