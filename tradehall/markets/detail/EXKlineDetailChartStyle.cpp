/*
 * Builds the chart styles of the detail screen: one for the K-line chart, one for the depth chart.
 * Both carry the main program's engine options, but the K-line style gets the version with its own
 * now-price marker, while the depth style takes the options unchanged.
 */
#include "tradehall/markets/detail/EXKlineDetailChartStyle.hpp"

#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "tradehall/base/kit/views/EXKlineDetailStyle.hpp"
#include "tradehall/markets/EXKlineStyle.hpp"
#include "tradehall/markets/detail/EXCurrentLine.hpp"

namespace Tradehall {

using namespace Swap;
using platform::UIColor;

COChartEngineOptions klineChartOptions() {
    auto options = COChartEngineOptions::mainProgram();
    // A factory and not an instance: a new marker is made whenever the engine calls it, so charts
    // sharing these options need not share a marker view.
    options.nowMarkerViewFactory = []() -> std::shared_ptr<COChartNowMarker> { return EXCurrentLine::create(); };
    return options;
}

COKLineChartStylePtr klineDetailChartStyle() {
    auto style = EXKlineStyle::normalStyle();
    style->macdBarMultiplier = 1;
    style->options = klineChartOptions();
    return style;
}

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
    style->bidChartOnDirection = COKDepthChartOnDirection::left;
    style->showXAxisLabel = true;
    style->enableTap = false;
    // These are the helpers that also colour the depth list's prices and bars, so a change there
    // keeps chart and list alike.
    style->bidColor = {klineRiseFall(true), klineRiseFallLight(true), 1};
    style->askColor = {klineRiseFall(false), klineRiseFallLight(false), 1};
    style->options = COChartEngineOptions::mainProgram();
    return style;
}

}  // namespace Tradehall
