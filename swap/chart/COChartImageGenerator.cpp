/*
 * Draws a list of timed prices into an image with one reused chart view. create ties the generator
 * to the view as its delegate; getImage then stores the points, writes the colours and line width
 * into the style, and makes the view reload and redraw. The view gets its points through the
 * delegate methods, which read values. Each getImage call overwrites values and style, so calls on
 * one generator must not overlap.
 */
#include "swap/chart/COChartImageGenerator.hpp"

#include "platform/core/AppContext.hpp"
#include "platform/core/ThreadCheck.hpp"
#include "platform/graphics/UIImage.hpp"

namespace Swap {

std::shared_ptr<COChartImageGenerator> COChartImageGenerator::create() {
    auto generator = std::make_shared<COChartImageGenerator>();
    generator->style = COKLineChartStyle::lineIMG();
    generator->chartView = COKLineChartView::create();
    generator->chartView->setStyle(COKLineChartStyle::lineIMG());
    generator->chartView->delegate = generator;
    return generator;
}

COChartImageGenerator& COChartImageGenerator::share() {
    PLATFORM_DCHECK_MAIN_THREAD();
    return platform::AppContext::current().get<COChartImageGenerator>([] { return create(); });
}

COChartItemPtr COChartImageGenerator::kLineChartValueForPointAtIndex(COKLineChartView&, int index) {
    auto item = std::make_shared<COChartItem>();
    // index must lie within values; at throws std::out_of_range otherwise.
    const auto& [time, price] = values.at(static_cast<std::size_t>(index));
    // Integer division drops the milliseconds: 1700000000999 becomes 1700000000.
    item->time = time / 1000;
    item->closePrice = price;
    return item;
}

std::shared_ptr<platform::UIImage> COChartImageGenerator::getImage(
    const std::vector<std::pair<std::int64_t, double>>& by, double lineWidth,
    const std::shared_ptr<platform::UIColor>& backgroundColor, const std::shared_ptr<platform::UIColor>& lineColor,
    platform::CGSize size) {
    values = by;
    style->backgroundColor = backgroundColor;
    if (!style->sections.empty()) {
        auto& section = *style->sections.front();
        section.backgroundColor = backgroundColor;
        if (!section.series.empty() && !section.series.front()->chartModels.empty()) {
            auto& model = *section.series.front()->chartModels.front();
            // Both directions get the same style, so the line keeps one colour whether prices rise
            // or fall.
            model.upStyle = {lineColor, true};
            model.downStyle = {lineColor, true};
            model.lineWidth = lineWidth;
            // A picture spreads any number of points over its whole width:
            // no fixed few-points slots and no room kept after the newest.
            model.minDataCount = 0;
            model.rightOffset = 0;
        }
    }
    const auto origin = chartView->frame().origin;
    chartView->setFrame({origin, size});
    chartView->setStyle(style);
    chartView->scrollToPosition = COChartViewScrollPosition::none;
    chartView->range = 40;
    // Points, style and frame are set before the reload and redraw, and the image is taken last,
    // so that it shows this call's data.
    chartView->resetData();
    chartView->redraw();
    return chartView->image();
}

}  // namespace Swap
