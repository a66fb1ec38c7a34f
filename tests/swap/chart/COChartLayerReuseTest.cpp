#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/graphics/UIGraphics.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/CALayer.hpp"
#include "tests/swap/chart/ChartViewFixture.hpp"

using charttest::ChartViewFixture;
using Swap::COChartViewScrollPosition;
using Swap::COKLineChartView;

namespace {

using charttest::drawnPixels;

// What a pass reads of the one before it: the label spacing and where the
// last candle ended.
struct Carried {
    int xAxisPerInterval;
    std::vector<double> lastPointEndx;
    explicit Carried(const COKLineChartView& chart) : xAxisPerInterval(chart.xAxisPerInterval) {
        for (const auto& section : chart.sections) lastPointEndx.push_back(section->lastPointEndx);
    }
};

// A chart of the same points, style and state, the kept one's before its
// pass carried in, that draws once with layers it never had before.
std::shared_ptr<COKLineChartView> drawnAfresh(const COKLineChartView& kept, const Carried& carried,
                                              const std::shared_ptr<charttest::RecordingChartHost>& host) {
    auto fresh = COKLineChartView::create(kept.frame());
    fresh->delegate = host;
    fresh->setStyle(Swap::COKLineChartStyle::darkPreset());
    for (std::size_t i = 0; i < kept.sections.size(); ++i) {
        const auto& from = *kept.sections[i];
        auto& to = *fresh->sections[i];
        to.hidden = from.hidden;
        to.selectedIndex = from.selectedIndex;
        to.lastPointEndx = carried.lastPointEndx[i];
        for (std::size_t j = 0; j < from.series.size(); ++j) to.series[j]->hidden = from.series[j]->hidden;
    }
    fresh->rangeFrom = kept.rangeFrom;
    fresh->rangeTo = kept.rangeTo;
    fresh->range = kept.range;
    fresh->selectedIndex = kept.selectedIndex;
    fresh->nowValue = kept.nowValue;
    fresh->showYAxisLabel = kept.showYAxisLabel;
    fresh->xAxisPerInterval = carried.xAxisPerInterval;
    fresh->resetData();
    fresh->redraw();
    return fresh;
}

class COChartLayerReuseTest : public ChartViewFixture {};

}  // namespace

TEST_F(COChartLayerReuseTest, AChartKeepingItsLayersDrawsEachStateAsAChartDrawingItAfresh) {
    makeChart(120);
    using Chart = COKLineChartView;
    const auto reload = [](Chart& c) { c.reloadData(COChartViewScrollPosition::end, true); };
    struct Step {
        const char* name;
        std::function<void(Chart&)> apply;
    };
    const std::vector<Step> steps = {
        {"the newest points", reload},
        {"zoomed out", [](Chart& c) { c.zoomChart(60, false); }},
        {"moved back", [](Chart& c) { c.moveChart(25, true); }},
        {"zoomed in", [](Chart& c) { c.zoomChart(60, true); }},
        {"the MACD page",
         [](Chart& c) {
             c.sections[2]->selectedIndex = 1;
             c.redraw();
         }},
        {"the newest point flat",
         [&](Chart& c) {
             host->items.back()->closePrice = host->items.back()->openPrice;
             reload(c);
         }},
        {"a flat point in view",
         [&](Chart& c) {
             auto& p = *host->items[host->items.size() - 12];
             p.closePrice = p.openPrice;
             reload(c);
         }},
        {"moved with the flat point in view", [](Chart& c) { c.moveChart(3, true); }},
        {"the flat point rising again",
         [&](Chart& c) {
             auto& p = *host->items[host->items.size() - 12];
             p.closePrice = p.openPrice + 1;
             reload(c);
         }},
        {"the newest point live",
         [&](Chart& c) {
             host->items.back()->closePrice += 0.5;
             host->items.back()->highPrice += 1;
             reload(c);
         }},
        {"a point added",
         [&](Chart& c) {
             auto next = std::make_shared<Swap::COChartItem>(*host->items.back());
             next->time += 60;
             next->openPrice = next->closePrice;
             next->closePrice -= 2;
             next->lowPrice -= 3;
             host->items.push_back(next);
             reload(c);
         }},
        {"the time line",
         [&](Chart& c) {
             c.setSerie(false, "Timeline", 0);
             c.setSerie(true, "Candle", 0);
             reload(c);
         }},
        {"candles without the volume pane",
         [&](Chart& c) {
             c.setSerie(true, "Timeline", 0);
             c.setSerie(false, "Candle", 0);
             c.setSection(true, std::string("volume"));
             reload(c);
         }},
        {"few points",
         [&](Chart& c) {
             c.setSection(false, std::string("volume"));
             host->items = charttest::makeWalk(20);
             reload(c);
         }},
        {"no points",
         [&](Chart& c) {
             host->items.clear();
             reload(c);
         }},
        {"points again",
         [&](Chart& c) {
             host->items = charttest::makeWalk(150, 90);
             reload(c);
         }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        const Carried carried(*chart);
        step.apply(*chart);
        const auto fresh = drawnAfresh(*chart, carried, host);
        EXPECT_EQ(drawnPixels(*chart), drawnPixels(*fresh));
    }
}
