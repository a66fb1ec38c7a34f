/*
 * Builds ready-made chart styles: bundles of colours, gestures, sections and indicator algorithms
 * that a chart view takes over in setStyle. The default constructor fills in neutral values, and
 * each preset starts from it and overwrites what it needs. lineIMG gives a still price line
 * without axes or gestures, while candlePreset gives the chart of three sections and darkPreset
 * calls it with its own colours. A preset makes new section and series objects on every call, so
 * two charts given separate presets do not share their hidden flags or chosen pages.
 */
#include "swap/chart/COKLineChartStyle.hpp"

#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "swap/chart/COChartFormat.hpp"

namespace Swap {

using platform::UIColor;

// The four colours set to clear are placeholders: a style used without a preset draws its axis
// text and borders invisibly until the host sets them.
COKLineChartStyle::COKLineChartStyle()
    : backgroundColor(chartThemeColor("kline.viewbg")),
      labelFont(chartSecondaryRegularFont()),
      lineColor(UIColor::clearColor()),
      textColor(UIColor::clearColor()),
      selectedBGColor(UIColor::clearColor()),
      selectedTextColor(UIColor::clearColor()),
      bidColor{UIColor::whiteColor(), UIColor::whiteColor(), 1},
      askColor{UIColor::whiteColor(), UIColor::whiteColor(), 1} {}

std::shared_ptr<COKLineChartStyle> COKLineChartStyle::lineIMG() {
    auto style = std::make_shared<COKLineChartStyle>();
    style->labelFont = platform::UIFont::systemFontOfSize(10);
    style->lineColor = UIColor::clearColor();
    style->backgroundColor = UIColor::colorWithRed(245 / 255.0, 245 / 255.0, 245 / 255.0, 1);
    style->textColor = UIColor::colorWithWhite(0.8, 1);
    style->padding = {2, 2, 2, 2};
    style->isInnerYAxis = true;
    // The view adds the time axis's height below section 0 even though the labels are off, so the
    // line keeps that strip free beneath it.
    style->showXAxisOnSection = 0;
    // With none, the view sets the section's left and right padding to 0 and the line spans the
    // full width inside the chart's padding.
    style->showYAxisLabel = COYAxisShowPosition::none;
    style->showXAxisLabel = false;
    // The view then takes the whole list as its window on every redraw, which suits a chart that
    // cannot be panned or pinched.
    style->isShowAll = true;
    style->enablePan = false;
    style->enableTap = false;
    style->enablePinch = false;
    style->algorithms = {COChartAlgorithm::timeline()};
    auto section = COSection::create();
    section->backgroundColor = style->backgroundColor;
    section->titleShowOutSide = false;
    section->showTitle = false;
    section->valueType = COSectionValueType::master;
    section->key = "price";
    section->hidden = false;
    section->ratios = 1;
    section->yAxis.referenceStyle = COAxisReferenceStyle::none();
    section->padding = {};
    // The series is handed its section, so the section has to exist and carry its settings before
    // this call.
    section->series.push_back(COSeries::getTimelinePrice(UIColor::colorWithRed(164 / 255.0, 170 / 255.0, 179 / 255.0),
                                                         section, true, COUltimateValueStyle::none(), 1));
    style->sections = {section};
    return style;
}

std::shared_ptr<COKLineChartStyle> COKLineChartStyle::darkPreset() {
    const auto rgb = [](int r, int g, int b) { return UIColor::colorWithRed(r / 255.0, g / 255.0, b / 255.0); };
    return candlePreset({.background = rgb(29, 28, 28),
                         .rise = rgb(248, 13, 31),
                         .fall = rgb(30, 147, 43),
                         .third = rgb(246, 0, 255),
                         .volumeTitleColour = false});
}

std::shared_ptr<COKLineChartStyle> COKLineChartStyle::candlePreset(const COCandleLook& look) {
    auto style = std::make_shared<COKLineChartStyle>();
    style->labelFont = platform::UIFont::systemFontOfSize(10);
    style->lineColor = UIColor::colorWithWhite(0.2, 1);
    style->textColor = UIColor::colorWithWhite(0.8, 1);
    style->selectedBGColor = UIColor::colorWithWhite(0.4, 1);
    style->selectedTextColor = UIColor::colorWithRed(0.8, 0.8, 0.8);
    style->padding = {32, 8, 4, 0};
    style->backgroundColor = look.background;
    // As isInnerYAxis stays false, the view replaces each section's right padding with the label
    // width and its left padding with 0 on every layout, whatever is set below.
    style->showYAxisLabel = COYAxisShowPosition::right;
    style->algorithms = standardAlgorithms();
    const auto rgb = [](int r, int g, int b) { return UIColor::colorWithRed(r / 255.0, g / 255.0, b / 255.0); };
    const auto grey = rgb(221, 221, 221), yellow = rgb(249, 238, 48), timeRed = rgb(174, 71, 92);
    const auto& third = look.third;
    const COChartStyle up{look.rise, true}, down{look.fall, true};
    const COColors three{grey, yellow, third};
    const auto white8 = UIColor::colorWithWhite(0.8, 1);

    auto master = COSection::create();
    master->valueType = COSectionValueType::master;
    master->key = "master";
    master->backgroundColor = style->backgroundColor;
    master->titleShowOutSide = true;
    // Heights are shared by ratio, here 3:1:1. With 500 points to share the prices get 300 and the
    // two panes below 100 each.
    master->ratios = 3;
    master->padding = {16, 0, 16, 0};
    auto timeline = COSeries::getTimelinePrice(timeRed, master, true, COUltimateValueStyle::none(), 2);
    // Timeline, EMA, BOLL and SAR start hidden but are still in the list, so a host can switch
    // them on by key with setSerie without rebuilding the style.
    timeline->hidden = true;
    auto candle = COSeries::getCandlePrice(up, down, white8, master, true, COUltimateValueStyle::arrow(white8));
    auto ma = COSeries::getMA(false, {5, 10, 30}, three, "Timeline", master);
    auto ema = COSeries::getMA(true, {5, 10, 30}, three, "Timeline", master);
    ema->hidden = true;
    auto boll = COSeries::getBOLL(grey, yellow, third, master);
    boll->hidden = true;
    auto sar = COSeries::getSAR(up, down, grey, 0.3, master);
    sar->hidden = true;
    master->series = {timeline, candle, ma, ema, boll, sar};

    auto volume = COSection::create();
    volume->valueType = COSectionValueType::assistant;
    volume->key = "volume";
    volume->backgroundColor = style->backgroundColor;
    volume->ratios = 1;
    volume->yAxis.tickInterval = 4;
    volume->padding = {16, 0, 8, 0};
    // The volume column is assembled by hand, so its model must be given its section here; the
    // moving averages below get theirs through the factory call.
    auto bars = std::make_shared<COSeries>();
    bars->key = "Volume";
    auto column = COChartModel::getVolume(up, down, "Volume");
    column->section = volume;
    column->useTitleColor = look.volumeTitleColour;
    bars->chartModels = {column};
    auto volumeMA = COSeries::getMA(false, {5, 10, 30}, three, "Volume", volume);
    auto volumeEMA = COSeries::getMA(true, {5, 10, 30}, three, "Volume", volume);
    volumeEMA->hidden = true;
    volume->series = {bars, volumeMA, volumeEMA};

    auto analysis = COSection::create();
    analysis->valueType = COSectionValueType::assistant;
    analysis->key = "analysis";
    analysis->backgroundColor = style->backgroundColor;
    analysis->ratios = 1;
    // A paging section draws one series at a time, chosen by selectedIndex: 0 shows KDJ and 1
    // shows MACD, following the order of the list below.
    analysis->paging = true;
    analysis->yAxis.tickInterval = 4;
    analysis->padding = {16, 0, 8, 0};
    auto kdj = COSeries::getKDJ(grey, yellow, third, analysis);
    kdj->title = "KDJ(9,3,3)";
    auto macd = COSeries::getMACD(grey, yellow, third, up, down, analysis);
    macd->title = "MACD(12,26,9)";
    macd->symmetrical = true;
    analysis->series = {kdj, macd};

    style->sections = {master, volume, analysis};
    return style;
}

// The indicators both candle charts compute, in the order their sections read them.
std::vector<COChartAlgorithmPtr> COKLineChartStyle::standardAlgorithms() {
    // The view runs these in list order and hands each one the points the one before returned. A
    // period drawn by a section has to be listed here too: the averages above draw 5, 10 and 30.
    return {COChartAlgorithm::timeline(),      COChartAlgorithm::sar(4, 0.02, 0.2),
            COChartAlgorithm::ma(5),           COChartAlgorithm::ma(10),
            COChartAlgorithm::ma(20),          COChartAlgorithm::ma(30),
            COChartAlgorithm::ema(5),          COChartAlgorithm::ema(10),
            COChartAlgorithm::ema(12),         COChartAlgorithm::ema(26),
            COChartAlgorithm::ema(30),         COChartAlgorithm::boll(20, 2),
            COChartAlgorithm::macd(12, 26, 9), COChartAlgorithm::kdj(9, 3, 3)};
}

}  // namespace Swap
