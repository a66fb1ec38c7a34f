/*
 * Checks how a K-line chart lays itself out and keeps its state: the visible window, section
 * heights, axis labels, the latest-price marks, the selection and the points its models hold.
 * Tests fill the host with generated points, reload the chart, then read its fields and the layers
 * it drew, which they find by position, z position and text. The window runs from rangeFrom up to,
 * but not including, rangeTo. Points added to or taken from the host's items reach the chart at
 * the next reload, which also renews pointsGeneration when the list no longer has the same points
 * in the same places.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/foundation/NumberText.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/chart/COChartLayers.hpp"
#include "swap/chart/COChartNowMarker.hpp"
#include "tests/swap/chart/ChartViewFixture.hpp"

using charttest::ChartViewFixture;
using Swap::COChartViewScrollPosition;
using Swap::COKLineChartStyle;
using Swap::COSection;
using Swap::COSectionValueType;

namespace {

class COKLineChartViewTest : public ChartViewFixture {
protected:
    // How many models hold the chart's list as it now stands; each of them
    // must hold exactly its points.
    int modelsHoldingTheChartsPoints() {
        // A model is matched by its pointsGeneration alone, and its points are then compared with
        // the chart's. Models with another generation are passed over and not failed, since a
        // hidden series may still hold an earlier list. Callers check that the count is above
        // zero, as otherwise nothing would have been compared.
        int holding = 0;
        for (const auto& section : chart->sections)
            for (const auto& series : section->series)
                for (const auto& model : series->chartModels)
                    if (model->pointsGeneration == chart->pointsGeneration) {
                        ++holding;
                        EXPECT_TRUE(model->datas == chart->datas) << series->key;
                    }
        return holding;
    }
};

}  // namespace

TEST_F(COKLineChartViewTest, ScrollPositionsPlaceTheVisibleRange) {
    struct Row {
        std::size_t points;
        COChartViewScrollPosition position;
        bool mainProgram;
        int from, to;
    };
    // A full window is 40 points wide, so 100 points at the end give (60, 100). With 38 points the
    // one screen of 33 starts at 38 - 33 = 5, and 30 points are fewer than a screen, so all of
    // them show.
    const std::vector<Row> rows = {
        {100, COChartViewScrollPosition::end, false, 60, 100},
        {100, COChartViewScrollPosition::top, false, 0, 40},
        {30, COChartViewScrollPosition::end, false, 0, 30},
        {38, COChartViewScrollPosition::end, false, 5, 38},  // few points: one screen of 33
        {38, COChartViewScrollPosition::end, true, 0, 38},   // without the few-points window
        {100, COChartViewScrollPosition::end, true, 60, 100},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.points) + (row.mainProgram ? " main" : " contract"));
        makeChart(row.points, nullptr, row.mainProgram);
        chart->reloadData(row.position, true);
        EXPECT_EQ(window_(), std::make_pair(row.from, row.to));
        // rangeTo is one past the last visible point, hence the - 1: for (60, 100) the selection
        // is 99.
        EXPECT_EQ(chart->selectedIndex, row.to - 1) << "the newest visible point is the default selection";
        chart->removeFromSuperview();
    }
}

TEST_F(COKLineChartViewTest, ShowAllAndAShrunkListKeepTheRangeValid) {
    auto style = COKLineChartStyle::darkPreset();
    style->isShowAll = true;
    makeChart(120, style);
    // Showing all replaces the usual width of 40, so range has to grow to 120 together with the
    // window.
    EXPECT_EQ(window_(), std::make_pair(0, 120));
    EXPECT_EQ(chart->range, 120);

    makeChart(100);
    chart->moveChart(20, true);
    EXPECT_EQ(window_(), std::make_pair(40, 80));
    chart->reloadData(COChartViewScrollPosition::none, true);
    EXPECT_EQ(window_(), std::make_pair(40, 80)) << "no position keeps the window";
    // The window (40, 80) no longer fits in 70 points. It keeps its width of 40 and moves back as
    // a whole to (30, 70); cutting off only its end would have left (40, 70).
    host->items.resize(70);
    chart->reloadData(COChartViewScrollPosition::none, true);
    EXPECT_EQ(window_(), std::make_pair(30, 70)) << "a window past the end moves to the end";
}

TEST_F(COKLineChartViewTest, OlderPagesKeepTheSamePointsOnScreenWhateverTheirLength) {
    struct Row {
        std::size_t prepended;
        int from, to;
    };
    // Points put in front push every index up by their number, so the window has to move by the
    // same amount: 40 + 300 = 340 and 40 + 120 = 160. An empty page must leave it at (40, 80).
    for (const auto& row : std::vector<Row>{{300, 340, 380}, {120, 160, 200}, {0, 40, 80}}) {
        SCOPED_TRACE(row.prepended);
        makeChart(100);
        chart->moveChart(20, true);
        // Kept from before the insertion, so that the check below compares the point at the left
        // edge itself and not only its index.
        const auto firstShown = chart->datas[40];
        auto older = charttest::makeWalk(row.prepended, 50);
        host->items.insert(host->items.begin(), older.begin(), older.end());
        chart->reloadPreData();
        EXPECT_EQ(window_(), std::make_pair(row.from, row.to));
        EXPECT_EQ(chart->datas[static_cast<std::size_t>(chart->rangeFrom)], firstShown);
        chart->removeFromSuperview();
    }
}

TEST_F(COKLineChartViewTest, SectionsShareTheHeightByRatioAfterFixedHeights) {
    auto sectionOf = [](int ratios, double fixHeight) {
        auto s = COSection::create();
        s->ratios = ratios;
        s->fixHeight = fixHeight;
        s->valueType = COSectionValueType::assistant;
        return s;
    };
    struct Row {
        const char* name;
        std::vector<std::pair<int, double>> sections;  // ratios, fixed height
        std::vector<double> heights;
    };
    // The heights come from 384 of the chart's 400 points: 3 to 1 gives 288 and 96. A fixed height
    // reduces only what the sections after it share, so 84 in front leaves 300, split into 225 and
    // 75. With the fixed section last, the others have already been sized from 384, and the three
    // add up to 468.
    const std::vector<Row> rows = {
        {"3 to 1", {{3, 0}, {1, 0}}, {288, 96}},
        {"fixed first takes from the rest", {{0, 84}, {3, 0}, {1, 0}}, {84, 225, 75}},
        {"fixed last does not", {{3, 0}, {1, 0}, {0, 84}}, {288, 96, 84}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto style = std::make_shared<COKLineChartStyle>();
        for (const auto& [ratios, fixed] : row.sections) style->sections.push_back(sectionOf(ratios, fixed));
        host->items = charttest::makeWalk(50);
        // Built directly and not through makeChart, because the expected heights need a chart
        // exactly 400 high. The host and the style are set before the reload, which does the
        // layout that is checked.
        chart = Swap::COKLineChartView::create({0, 0, 375, 400});
        chart->delegate = host;
        chart->setStyle(style);
        chart->reloadData(COChartViewScrollPosition::end, true);
        // y adds up the heights already passed, so the sections must follow one another from the
        // top with no gap between them.
        double y = 0;
        for (std::size_t i = 0; i < row.heights.size(); ++i) {
            EXPECT_DOUBLE_EQ(style->sections[i]->frame.height(), row.heights[i]) << i;
            EXPECT_DOUBLE_EQ(style->sections[i]->frame.minY(), y) << i;
            y += row.heights[i];
        }
    }
}

TEST_F(COKLineChartViewTest, OnlyAssistantSectionsHideByKeyOrIndex) {
    makeChart(60);
    const auto& sections = chart->sections;
    // True asks for hiding. The master section refuses it both by key and by index 0.
    chart->setSection(true, "master");
    EXPECT_FALSE(sections[0]->hidden);
    chart->setSection(true, "volume");
    EXPECT_TRUE(sections[1]->hidden);
    chart->setSection(true, 0);
    EXPECT_FALSE(sections[0]->hidden);
    // Nothing is checked for index 9 itself; the call only has to return so that the next one can
    // hide section 2.
    chart->setSection(true, 9);
    chart->setSection(true, 2);
    EXPECT_TRUE(sections[2]->hidden);
}

TEST_F(COKLineChartViewTest, ExtremeTickLabelsMoveOffTheirGridPosition) {
    makeChart(100);
    // A label normally starts 7 points above its tick. The smallest tick's label is shifted 6 down
    // in both panes, while the largest tick's goes 5 up in the master pane and 10 down in the
    // volume pane.
    for (const auto& [index, shiftOfLargest] : std::vector<std::pair<int, double>>{{0, -5}, {1, 10}}) {
        const auto& s = *chart->sections[static_cast<std::size_t>(index)];
        SCOPED_TRACE(s.key);
        // Rebuilds the outermost ticks by stepping from baseValue to either side while still
        // inside the axis. For an axis of 0 to 10 with a tickInterval of 4 and a baseValue of 5,
        // the step is 2.5 and the ends found are 0 and 10. The axis must have some height, since a
        // step of 0 would never leave the loops.
        const double step = (s.yAxis.max - s.yAxis.min) / s.yAxis.tickInterval;
        double smallest = s.yAxis.baseValue, largest = s.yAxis.baseValue;
        while (smallest - step >= s.yAxis.min) smallest -= step;
        while (largest + step <= s.yAxis.max) largest += step;
        int found = 0;
        for (const auto& layer : texts()) {
            const auto f = layer->frame();
            // Tick labels are the text layers at z position 101 in the right-hand 60 points of the
            // section; other text is left out here.
            if (f.minX() < s.frame.maxX() - 60 || layer->zPosition() != 101) continue;
            if (textOf(*layer) == Swap::chartFixed(smallest, s.decimal) &&
                std::abs(f.minY() - (s.getLocalY(smallest) - 7 + 6)) < 1e-6)
                ++found;
            if (textOf(*layer) == Swap::chartFixed(largest, s.decimal) &&
                std::abs(f.minY() - (s.getLocalY(largest) - 7 + shiftOfLargest)) < 1e-6)
                ++found;
        }
        // One match for each end: a label that is missing, drawn twice or left at its grid
        // position changes the count.
        EXPECT_EQ(found, 2);
    }
}

TEST_F(COKLineChartViewTest, XAxisLabelsNameTheFirstAndLastVisiblePoints) {
    for (const bool mainProgram : {false, true}) {
        SCOPED_TRACE(mainProgram ? "under the points" : "spread evenly");
        makeChart(100, nullptr, mainProgram);
        // Moves (60, 100) to (50, 90), so the first visible point is #50 and the last is #89.
        chart->moveChart(10, true);
        std::vector<std::string> names;
        // The time labels start exactly at the bottom edge of the section that shows the x axis.
        // That edge and the leading # tell them from other text.
        const double bandTop = chart->getSecionWhichShowXAxis()->frame.maxY();
        for (const auto& layer : texts())
            if (layer->frame().minY() == bandTop && textOf(*layer).starts_with("#")) names.push_back(textOf(*layer));
        ASSERT_FALSE(names.empty());
        EXPECT_EQ(names.front(), "#50");
        if (mainProgram) {
            EXPECT_EQ(names.size(), 5u);
            // Five labels over 40 points stand 8 points apart, so the second one names 50 + 8 =
            // 58.
            EXPECT_EQ(names[1], "#58") << "each label names the point under it";
        } else {
            EXPECT_EQ(names.back(), "#89");
            EXPECT_LE(names.size(), 5u);
        }
        chart->removeFromSuperview();
    }
}

TEST_F(COKLineChartViewTest, NowPriceLabelWhileTheNewestPointShowsMarkerOtherwise) {
    makeChart(100);
    chart->nowValue = chart->datas.back()->closePrice;
    chart->reloadData(COChartViewScrollPosition::end, false);
    EXPECT_FALSE(chart->nowValueLabel()->isHidden());
    EXPECT_TRUE(chart->nowLineView()->isHidden());
    const auto& master = *chart->sections[0];
    EXPECT_NEAR(chart->nowValueLabel()->frame().minY(), master.getLocalY(chart->nowValue) - 5, 1e-6);
    // The window becomes (50, 90), which leaves the newest point, 99, out of view. The label then
    // gives way to the line with its own value and button.
    chart->moveChart(10, true);
    EXPECT_TRUE(chart->nowValueLabel()->isHidden());
    EXPECT_FALSE(chart->nowLineView()->isHidden());
    EXPECT_NEAR(chart->nowLineView()->center().y, master.getLocalY(chart->nowValue), 1e-6);
    EXPECT_EQ(chart->nowLineView()->valueLabel()->text(),
              Swap::chartDecimalString1(platform::NumberText::description(chart->nowValue), master.decimal));
    chart->nowLineView()->actionButton()->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    EXPECT_EQ(window_(), std::make_pair(60, 100)) << "the marker's button jumps back to the newest points";
}

TEST_F(COKLineChartViewTest, APaneWhoseKeyNoAlgorithmWritesIsDrawnEmpty) {
    auto style = COKLineChartStyle::darkPreset();
    auto& analysis = style->sections[2];
    // The series is replaced before makeChart, so the pane never gets a value to build its axis
    // from.
    analysis->series = {Swap::COSeries::getRSI({14}, {platform::UIColor::whiteColor()}, analysis)};
    analysis->paging = false;
    makeChart(100, style);
    EXPECT_FALSE(analysis->hasUsableRange());
    for (const auto& layer : texts()) {
        const auto f = layer->frame();
        // Positions worked out from an axis without a range could become NaN or infinite, so every
        // text layer of the chart is checked and not only those in this pane.
        EXPECT_TRUE(std::isfinite(f.minX()) && std::isfinite(f.minY()));
        if (f.minY() > analysis->frame.minY() && f.maxY() < analysis->frame.maxY() && layer->zPosition() == 101)
            ADD_FAILURE() << "tick label " << textOf(*layer) << " in an empty pane";
    }
}

TEST_F(COKLineChartViewTest, WithoutAHostOnlyTheBackgroundIsDrawn) {
    makeChart(50);
    chart->delegate.reset();
    // Read after makeChart, whose own load may already have been counted. The fixture still holds
    // the host, so its counter can be read although the chart has lost its delegate.
    const int finished = host->finished;
    chart->reloadData(COChartViewScrollPosition::end, true);
    EXPECT_EQ(chart->plotCount, 0);
    EXPECT_LE(chart->drawLayer()->sublayers().size(), 2u) << "background and the night gradient at most";
    EXPECT_EQ(host->finished, finished);
    // A section index of -1 means that the point lies in no section.
    EXPECT_EQ(chart->getSectionByTouchPoint({-5, -5}).first, -1);
}

TEST_F(COKLineChartViewTest, SelectionHitsThePointWhoseSlotHoldsTheTouch) {
    struct Row {
        std::size_t points;
        double x;
        int expected;  // -1: nothing selected
    };
    // 8-point chart padding, a 55-point label column: 312 points for the window.
    const double pw = 312.0 / 40;
    // A slot is 7.8 points wide and starts after the 8 of padding. The touch at 8 + 7.8 * 39.5
    // falls in slot 39, and with the window starting at 40 that is point 79. With 30 points the
    // slots are 10 wide: 303 falls in slot 29, the last point, while 309 is in slot 30, where
    // there is none.
    const std::vector<Row> rows = {
        {100, 8, 40},
        {100, 8 + pw * 39.5, 79},
        {100, 8 + pw * 40 + 1, -1},  // right of the last visible point
        {30, 8 + 10 * 29 + 5, 29},   // few points: 10-point slots
        {30, 8 + 10 * 30 + 1, -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.points) + " at " + std::to_string(row.x));
        makeChart(row.points);
        if (row.points == 100) chart->moveChart(20, true);  // (40, 80): no right offset
        // Loading and moving the chart may have reported selections of their own, so the list is
        // emptied to leave just what the touch adds.
        host->selected.clear();
        chart->setSelectedIndexByPoint({row.x, 200});
        if (row.expected < 0) {
            EXPECT_TRUE(host->selected.empty());
        } else {
            ASSERT_EQ(host->selected.size(), 1u);
            EXPECT_EQ(host->selected[0], row.expected);
        }
        chart->removeFromSuperview();
    }
    makeChart(100);
    host->selected.clear();
    chart->setSelectedIndexByPoint({100, 499.5});  // below every section
    // This point is left of the 8 points of padding, so it belongs to no slot.
    chart->setSelectedIndexByPoint({0, 0});
    EXPECT_TRUE(host->selected.empty());
}

// An axis label keeps its first digits however long the figure, and the
// selected point's time and value, read over the axes, leave out the labels
// they lie over while they show.
TEST_F(COKLineChartViewTest, AxisLabelsStayWholeAndGiveWayToTheSelectedPoint) {
    for (const bool mainProgram : {false, true}) {
        SCOPED_TRACE(mainProgram ? "room as the host gives it" : "fitted labels");
        host->yLabelWidth = 20;  // shorter than any figure of the walk
        makeChart(100, nullptr, mainProgram);
        int axis = 0;
        for (const auto& layer : texts()) {
            if (layer->zPosition() != 101) continue;
            ++axis;
            const auto f = layer->frame();
            // The text is measured with practically no limit on its size, which gives the full
            // width of the figure whatever the 20 points of room would allow.
            const double needed = Swap::ch_newSizeWithConstrained(textOf(*layer), chart->labelFont, {1e9, 1e9}).width;
            EXPECT_GE(f.width(), needed) << textOf(*layer);
            // Its letters, from the start of its box, end inside the chart.
            EXPECT_GE(f.minX(), 0) << textOf(*layer);
            EXPECT_LE(f.minX() + needed, 375) << textOf(*layer);
        }
        EXPECT_GT(axis, 0);

        // The layers in `times` are gathered after the selection, so labels under the selected
        // time must still be among the sublayers. They are made transparent and not removed, which
        // is why opacity is compared.
        chart->setSelectedIndexByPoint({180, 200});
        ASSERT_FALSE(chart->selectedXAxisLabel()->isHidden());
        const auto tip = chart->selectedXAxisLabel()->frame();
        const double bandTop = chart->getSecionWhichShowXAxis()->frame.maxY();
        int underTip = 0;
        std::vector<std::shared_ptr<platform::CATextLayer>> times;
        for (const auto& layer : texts())
            if (layer->frame().minY() == bandTop && textOf(*layer).starts_with("#")) times.push_back(layer);
        for (const auto& layer : times) {
            const bool under = layer->frame().intersects(tip);
            // Counts the covered labels. Without the check that there was at least one, the loop
            // would also pass if the selected time covered none.
            underTip += under;
            EXPECT_EQ(layer->opacity(), under ? 0.0f : 1.0f) << textOf(*layer);
        }
        EXPECT_GT(underTip, 0) << "the selected time lies over a label of the axis";
        chart->setShowSelection(false);
        // These are the same layer objects as before, and the test asks for no redraw in between:
        // ending the selection has to bring their opacity back by itself.
        for (const auto& layer : times) EXPECT_EQ(layer->opacity(), 1.0f) << textOf(*layer);
        chart->removeFromSuperview();
    }
}

TEST_F(COKLineChartViewTest, APaneWithALogoGetsAWatermarkLayerOverIt) {
    auto style = COKLineChartStyle::darkPreset();
    style->sections[0]->logo = "logo";
    makeChart(60, style);
    std::shared_ptr<Swap::COImageLayer> watermark;
    for (const auto& layer : chart->drawLayer()->sublayers())
        if (auto image = std::dynamic_pointer_cast<Swap::COImageLayer>(layer)) watermark = image;
    ASSERT_TRUE(watermark);
    EXPECT_EQ(watermark->frame(), style->sections[0]->frame);
    // One below the tick labels' 101, so the figures are drawn over the watermark.
    EXPECT_EQ(watermark->zPosition(), 100);
    EXPECT_FALSE(watermark->contents) << "the contract framework's charts name no watermark image";
}

TEST_F(COKLineChartViewTest, AShortPaneKeepsItsLargestLabelAndDropsOnesThatWouldRunIntoIt) {
    for (const double height : {500.0, 220.0, 160.0}) {
        SCOPED_TRACE(height);
        host->items = charttest::makeWalk(80);
        chart = Swap::COKLineChartView::create({0, 0, 375, height});
        chart->delegate = host;
        chart->setStyle(COKLineChartStyle::darkPreset());
        chart->reloadData(COChartViewScrollPosition::end, true);
        std::vector<std::pair<platform::CGRect, std::string>> axis;
        // Gathers the value labels of all panes together, so the comparison below also finds a
        // label that runs into one of a neighbouring pane.
        for (const auto& layer : texts())
            if (layer->zPosition() == 101 && layer->frame().minX() > 375 - 70)
                axis.push_back({layer->frame(), textOf(*layer)});
        for (std::size_t i = 0; i < axis.size(); ++i)
            for (std::size_t j = i + 1; j < axis.size(); ++j)
                EXPECT_FALSE(axis[i].first.intersects(axis[j].first))
                    << axis[i].second << " runs into " << axis[j].second;
        // Each pane keeps the figure of its largest tick.
        for (const auto& section : chart->sections) {
            // A hidden pane draws no ticks, so no figure is expected of it.
            if (section->hidden) continue;
            const auto& y = section->yAxis;
            const double step = (y.max - y.min) / y.tickInterval;
            double largest = y.baseValue;
            while (largest + step <= y.max) largest += step;
            const auto text = Swap::chartFixed(largest, section->decimal);
            // Compares the text alone. Where the label stands does not matter here, since in a
            // short pane it may have been moved.
            EXPECT_TRUE(std::any_of(axis.begin(), axis.end(), [&](const auto& a) { return a.second == text; }))
                << section->key << " lost " << text;
        }
    }
}

// Generated edits of the points (older pages in front, newer behind, one
// replaced or swapped, a cut, the same again) while series are hidden and
// shown between reloads, so that models skip lists: after each reload every
// model holding the chart's list has exactly its points, whether it took the
// change without comparing or compared what it held.
TEST_F(COKLineChartViewTest, GeneratedEditsLeaveEveryModelHoldingTheChartsPoints) {
    makeChart(120);
    // A fixed seed makes each run draw the same numbers, so a failing step can be repeated. The
    // unsigned arithmetic wraps round by definition, and the shift by 8 drops the lowest bits,
    // which repeat soonest in a generator of this kind.
    unsigned seed = 3;
    const auto next = [&](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    const std::vector<std::string> toggled = {"MA", "BOLL", "Candle", "volume"};
    for (int step = 0; step < 80; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        auto& items = host->items;
        const auto fresh = charttest::makeWalk(1 + next(40), 80 + step);
        switch (next(6)) {
            case 0:
                items.insert(items.begin(), fresh.begin(), fresh.end());
                break;
            case 1:
                items.insert(items.end(), fresh.begin(), fresh.end());
                break;
            case 2:
                if (!items.empty()) items[next(static_cast<unsigned>(items.size()))] = fresh.front();
                break;
            case 3:
                // The partner's index is 1 + a number below size - 1, so it is never 0 and the
                // swap always exchanges two different places.
                if (items.size() > 2) std::swap(items[0], items[1 + next(static_cast<unsigned>(items.size() - 1))]);
                break;
            case 4:
                // Cuts 120 points to 61 and leaves a list of 1 as it is, so the list never becomes
                // empty and every reload has points to hand out.
                items.resize(items.size() / 2 + 1);
                break;
            // Leaves the list untouched, which covers a reload with the same points.
            default:
                break;
        }
        // The change of visibility comes before the reload, so a series shown again may still hold
        // a list from several edits ago and has to catch up in this one reload.
        chart->setSerie(next(2) == 0, toggled[next(static_cast<unsigned>(toggled.size()))], 0);
        chart->reloadData(COChartViewScrollPosition::end, true);
        EXPECT_GT(modelsHoldingTheChartsPoints(), 0);
    }
}

TEST_F(COKLineChartViewTest, ThePointsListKeepsItsNameOnlyWhileTheSamePointsStandInTheSamePlaces) {
    makeChart(60);
    // Tells whether one reload gave the list a new generation. The old value has to be read before
    // the reload, which replaces it.
    const auto reload = [&] {
        const auto before = chart->pointsGeneration;
        chart->reloadData(COChartViewScrollPosition::end, true);
        return chart->pointsGeneration != before;
    };
    EXPECT_NE(chart->pointsGeneration, 0u);
    EXPECT_FALSE(reload()) << "the same points";
    // The list shares its points with the host, so the new price changes neither which points it
    // has nor their order.
    host->items.back()->closePrice += 1;
    EXPECT_FALSE(reload()) << "a point changed in place is still the same point";
    std::swap(host->items[3], host->items[4]);
    EXPECT_TRUE(reload()) << "two points swapped";
    // The copy has the same values but is another object: being the same point goes by identity
    // and not by content.
    host->items.back() = std::make_shared<Swap::COChartItem>(*host->items.back());
    EXPECT_TRUE(reload()) << "the newest point replaced";
    host->items.pop_back();
    EXPECT_TRUE(reload()) << "a point fewer";
    // Every model that took points since holds the chart's list as it now stands.
    EXPECT_GT(modelsHoldingTheChartsPoints(), 3);
    // An empty list is a change like any other and gets a generation of its own.
    host->items.clear();
    EXPECT_TRUE(reload()) << "no points";
}
