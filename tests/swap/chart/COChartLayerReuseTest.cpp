/*
 * Holds a chart that keeps its layers between passes to the pixels of one that draws the same
 * state for the first time. A step changes the kept chart; a second chart is then built from its
 * state and the same host's points, drawn and compared. What one pass hands to the next is saved
 * before the step, because the step's own pass overwrites it. One test walks a fixed list of
 * states, the other makes up sequences from seeds.
 */
#include <gtest/gtest.h>

#include <algorithm>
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
        // One entry per section in the chart's order, hidden ones included, so that drawnAfresh
        // can look them up by section index.
        for (const auto& section : chart.sections) lastPointEndx.push_back(section->lastPointEndx);
    }
};

// A chart of the same points, style and state, the kept one's before its
// pass carried in, that draws once with layers it never had before.
std::shared_ptr<COKLineChartView> drawnAfresh(const COKLineChartView& kept, const Carried& carried,
                                              const std::shared_ptr<charttest::RecordingChartHost>& host) {
    auto fresh = COKLineChartView::create(kept.frame());
    // Both charts read the same host, so a step that changes the points has to reload the kept
    // chart too, or the two would show different data.
    fresh->delegate = host;
    // Sections and series are paired by index below, so the kept chart has to come from a style
    // with the same sections and series in the same order.
    fresh->setStyle(Swap::COKLineChartStyle::darkPreset());
    for (std::size_t i = 0; i < kept.sections.size(); ++i) {
        const auto& from = *kept.sections[i];
        auto& to = *fresh->sections[i];
        to.hidden = from.hidden;
        to.selectedIndex = from.selectedIndex;
        // Taken from the saved values: by now the kept section holds the result of the pass being
        // repeated here, not what that pass started from.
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
    // Comes after the state has been copied, so the points are loaded and drawn with the kept
    // chart's range, flags and selection.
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
    // The steps build on one another, each starting from what the one before left in the chart and
    // the host, so their order matters. The step that makes the flat point rise again finds it
    // only because no point is added or removed in between.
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
             // A flat candle has a horizontal line and no body, so the body drawn for it in the
             // last pass has to disappear.
             host->items.back()->closePrice = host->items.back()->openPrice;
             reload(c);
         }},
        {"a flat point in view",
         [&](Chart& c) {
             // Index 108 of 120, which puts the flat candle among the others instead of at the
             // newest end.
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
             // A copy, so the bar before it keeps its values. The new bar opens at the old close
             // and falls by 2; its low drops 3 below the old low and so stays under the new close.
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
             // The first argument says whether to hide: false shows the time line, true takes the
             // candles away. The setSection calls further down read the same way.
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
             // Twenty points are fewer than the 41 from which candle slots stretch, so the layout
             // changes along with the data.
             host->items = charttest::makeWalk(20);
             reload(c);
         }},
        {"no points",
         [&](Chart& c) {
             // With no points, nothing of the last picture may stay; the step after this one then
             // starts again from an empty chart.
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

// The same check over generated sequences: live bars, another interval's
// points, a tapped bar, moves, zooms, series shown and hidden and the lower
// page flipped, in any order, so that whatever a pass keeps of the last one
// (layers, the title line, the ticks) shows only what a first pass shows.
TEST_F(COChartLayerReuseTest, GeneratedSequencesDrawEachStateAsAChartDrawingItAfresh) {
    using Chart = COKLineChartView;
    const auto reload = [](Chart& c) { c.reloadData(COChartViewScrollPosition::end, true); };
    const char* const keys[] = {Swap::COSeriesKey::ma, Swap::COSeriesKey::ema, Swap::COSeriesKey::boll,
                                Swap::COSeriesKey::sar};
    for (unsigned seed : {1u, 2u, 3u}) {
        makeChart(120);
        unsigned state = seed;
        // A linear congruential generator. Unsigned overflow wraps by definition, and the answer
        // comes from the upper bits because the low bits of such a generator repeat after short
        // periods. The state is captured by reference, so successive calls move it on.
        const auto next = [&state](unsigned bound) {
            state = state * 1103515245u + 12345u;
            return (state >> 16) % bound;
        };
        for (int step = 0; step < 24; ++step) {
            const unsigned kind = next(7);
            SCOPED_TRACE("seed " + std::to_string(seed) + ", step " + std::to_string(step) + ", kind " +
                         std::to_string(kind));
            const Carried carried(*chart);
            switch (kind) {
                case 0: {
                    auto& live = *host->items.back();
                    // The close moves by -2 to 2, then high and low are widened around it, so low
                    // <= close <= high still holds. A close going from 100 to 102 under a high of
                    // 101 gets a high between 102 and 104.
                    live.closePrice += static_cast<double>(next(5)) - 2;
                    live.highPrice = std::max(live.highPrice, live.closePrice + static_cast<double>(next(3)));
                    live.lowPrice = std::min(live.lowPrice, live.closePrice - static_cast<double>(next(3)));
                    reload(*chart);
                    break;
                }
                case 1:
                    // Two intervals taking turns, as pages of two intervals do.
                    host->items = charttest::makeWalk(120 + next(3) * 40, next(2) ? 90 : 100);
                    reload(*chart);
                    break;
                case 2:
                    // The bound is at least 1, since an empty range would otherwise mean a modulo
                    // by zero. With points in range, the index runs from rangeFrom up to, but not
                    // including, rangeTo.
                    chart->selectedIndex = chart->rangeFrom + static_cast<int>(next(std::max(
                                                                   1, chart->rangeTo - chart->rangeFrom)));
                    chart->redraw();
                    break;
                case 3:
                    chart->moveChart(static_cast<int>(next(30)) + 1, next(2) == 0);
                    break;
                case 4:
                    chart->zoomChart(static_cast<int>(next(40)) + 10, next(2) == 0);
                    break;
                case 5:
                    // May ask for the state the series already has; that step still reloads and
                    // has to match as well.
                    chart->setSerie(next(2) == 0, keys[next(4)], 0);
                    reload(*chart);
                    break;
                // Kind 6 turns the lower pane to page 0 or 1 with a redraw alone, without loading
                // the points again.
                default:
                    chart->sections[2]->selectedIndex = static_cast<int>(next(2));
                    chart->redraw();
                    break;
            }
            const auto fresh = drawnAfresh(*chart, carried, host);
            EXPECT_EQ(drawnPixels(*chart), drawnPixels(*fresh));
        }
    }
}
