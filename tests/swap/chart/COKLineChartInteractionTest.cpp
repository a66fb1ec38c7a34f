/*
 * Drives a K-line chart with simulated touches and direct calls, then checks its visible window,
 * its selection and what the host was told. Tests build a chart with makeChart, send touches in
 * window coordinates and advance the run loop by hand, so gestures and animations see chosen
 * times. The window runs from rangeFrom up to, but not including, rangeTo, with the oldest point
 * at 0, so a drag to the right lowers both ends. The host's counters add up over a test; where
 * earlier steps may have raised one, its value is read first and the difference compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/RunLoop.hpp"
#include "tests/swap/chart/ChartViewFixture.hpp"

using charttest::ChartViewFixture;
using platform::CGPoint;
using platform::RunLoop;
using Phase = platform::UITouch::Phase;
using Swap::COChartViewScrollPosition;

namespace {

// The dark preset with 47-point y labels: the plot is 320 points wide, so
// 40 points are 8 points each. The chart's window origin is (0, 100).
class COKLineChartGestures : public ChartViewFixture {
protected:
    void SetUp() override {
        ChartViewFixture::SetUp();
        // The chart is 375 wide and pads 8 on the left: 375 - 8 - 47 = 320, and 320 / 40 = 8. The
        // distances dragged and touched below rest on this width.
        host->yLabelWidth = 47;
    }
    // A one-finger drag that rests before lifting, so nothing flings.
    void drag(CGPoint from, double dx) {
        window->sendTouch(Phase::began, from);
        RunLoop::advance(0.01);
        // The first move is 10 points in the drag's direction and the second lands on dx, so a
        // shorter drag such as -7.2 goes out to -10 and comes back.
        window->sendTouch(Phase::moved, {from.x + (dx > 0 ? 10 : -10), from.y});
        RunLoop::advance(0.01);
        window->sendTouch(Phase::moved, {from.x + dx, from.y});
        RunLoop::advance(0.2);
        window->sendTouch(Phase::ended, {from.x + dx, from.y});
        RunLoop::runPending();
    }
    // A quick drag released at speed.
    void fling(CGPoint from, double dx) {
        window->sendTouch(Phase::began, from);
        for (int i = 1; i <= 4; ++i) {
            // Four equal steps 10 ms apart and no rest before the lift: a dx of 80 is released at
            // 20 points per step, 2000 points a second.
            RunLoop::advance(0.01);
            window->sendTouch(Phase::moved, {from.x + dx * i / 4, from.y});
        }
        window->sendTouch(Phase::ended, {from.x + dx, from.y});
        RunLoop::runPending();
    }
    // The fingers lie evenly about x 200, so the scale at each step is d / startDistance, for
    // example 240 / 200 = 1.2. The list must not be empty, because the lift reads
    // distances.back().
    void pinch(double startDistance, const std::vector<double>& distances) {
        const double cx = 200, y = 300;
        window->sendTouches(
            {{1, Phase::began, {cx - startDistance / 2, y}}, {2, Phase::began, {cx + startDistance / 2, y}}});
        for (const double d : distances) {
            RunLoop::advance(0.01);
            window->sendTouches({{1, Phase::moved, {cx - d / 2, y}}, {2, Phase::moved, {cx + d / 2, y}}});
        }
        const double last = distances.back();
        window->sendTouches({{1, Phase::ended, {cx - last / 2, y}}, {2, Phase::ended, {cx + last / 2, y}}});
        RunLoop::runPending();
    }
    void tapAt(CGPoint p) {
        window->sendTouch(Phase::began, p);
        window->sendTouch(Phase::ended, p);
        RunLoop::advance(0.5);
    }
};

}  // namespace

TEST_F(COKLineChartGestures, DragMovesByWholePointsRoundedHalfAway) {
    struct Row {
        double widths;
        int moved;
    };
    // 2.4 widths are 19.2 points of travel and move the window by 2; 2.5 are 20 points and move it
    // by 3. The drag of -0.9 widths, short of one whole point, leaves the window where it was
    // although -0.9 is nearer to -1 than to 0.
    for (const auto& row : std::vector<Row>{{2.4, 2}, {2.5, 3}, {-2.4, -2}, {-0.9, 0}}) {
        SCOPED_TRACE(row.widths);
        makeChart(100);
        chart->moveChart(20, true);  // (40, 80): room on both sides
        drag({200, 300}, row.widths * 8);
        EXPECT_EQ(chart->rangeFrom, 40 - row.moved);
        EXPECT_EQ(chart->range, 40);
        EXPECT_FALSE(chart->isDecelerating());
        chart->removeFromSuperview();
    }
}

TEST_F(COKLineChartGestures, ReachingTheFirstPointAsksForAnOlderPageFrom300Points) {
    for (const auto& [points, pages] : std::vector<std::pair<std::size_t, int>>{{300, 1}, {299, 0}}) {
        SCOPED_TRACE(points);
        host->prePages = 0;
        makeChart(points);
        chart->reloadData(COChartViewScrollPosition::top, true);
        // From (0, 40), three widths to the right would start the window at -3, so it has to be
        // held at 0.
        drag({200, 300}, 3 * 8);
        EXPECT_EQ(chart->rangeFrom, 0);
        EXPECT_EQ(host->prePages, pages);
        chart->removeFromSuperview();
    }
}

TEST_F(COKLineChartGestures, AFlingDeceleratesUntilTheFirstPointButNotFromIt) {
    makeChart(100);
    fling({150, 300}, 80);
    // Read straight after the lift, so that a lower value later can only come from the
    // deceleration and not from the drag.
    const int released = chart->rangeFrom;
    EXPECT_TRUE(chart->isDecelerating());
    RunLoop::advance(0.3);
    EXPECT_LT(chart->rangeFrom, released) << "the window keeps moving after the finger lifts";
    RunLoop::advance(10);
    EXPECT_FALSE(chart->isDecelerating());
    EXPECT_GE(chart->rangeFrom, 0);

    chart->reloadData(COChartViewScrollPosition::top, true);
    fling({150, 300}, -80);  // toward newer: the drag moves, then nothing more
    const int afterDrag = chart->rangeFrom;
    // The window is put back on the first point by hand: a deceleration still running would carry
    // it off 0 in the next two seconds. afterDrag, read before this, shows that the drag itself
    // did move it.
    chart->rangeFrom = 0;
    chart->rangeTo = 40;
    RunLoop::advance(2);
    EXPECT_EQ(chart->rangeFrom, 0) << "a fling from the first point does not decelerate";
    EXPECT_GT(afterDrag, 0);
}

TEST_F(COKLineChartGestures, PinchZoomsByEvenDifferencesOnly) {
    makeChart(100);
    const int pinched = host->pinched;
    // 40 / 1.05 is 38.1 and 40 / 1.2 is 33.3, both rounded up. The difference is shared equally by
    // the two ends, which an odd one does not allow; 6 takes (60, 100) to (63, 97).
    pinch(200, {210});  // scale 1.05: wants 39, one off, odd
    EXPECT_EQ(chart->range, 40);
    pinch(200, {210, 240});  // scale 1.2: wants 34, six off: three per side
    EXPECT_EQ(chart->rangeFrom, 63);
    EXPECT_EQ(chart->rangeTo, 97);
    EXPECT_GT(host->pinched, pinched);
    makeChart(38);  // few points: no zoom
    pinch(200, {210, 240});
    EXPECT_EQ(chart->range, 40);
    EXPECT_EQ(window_(), std::make_pair(5, 38));
}

TEST_F(COKLineChartGestures, ZoomKeepsItsLimitsAndTheEnds) {
    struct Row {
        int from, to, by;
        bool enlarge;
        int newFrom, newTo;
    };
    // Each side gives or takes `by` points. Where one end has no room the other takes its share
    // too, so (0, 40) widened by 10 becomes (0, 60). The limit on zooming in looks at the width
    // before the step: 14 points may still shrink to 10, while 12 stay as they are.
    const std::vector<Row> rows = {
        {0, 40, 10, false, 0, 60},  {60, 100, 10, false, 40, 100},
        {30, 70, 5, false, 25, 75}, {30, 42, 2, true, 30, 42},  // 12 points: no zoom in
        {0, 134, 2, false, 0, 134},                             // 134 points: no zoom out
        {30, 44, 2, true, 32, 42},                              // 14 points in by 2 ends at 10
        {30, 70, 5, true, 35, 65},
    };
    makeChart(200);
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.from) + ".." + std::to_string(row.to));
        host->items.resize(row.to > 100 ? 200 : 100);
        chart->reloadData(COChartViewScrollPosition::end, true);
        // The window is written after the reload, because the reload places it at the end.
        chart->rangeFrom = row.from;
        chart->rangeTo = row.to;
        chart->zoomChart(row.by, row.enlarge);
        EXPECT_EQ(window_(), std::make_pair(row.newFrom, row.newTo));
        // The test sets rangeFrom and rangeTo but not range, so after a refused zoom range need
        // not match the window. It is compared only where the zoom took effect.
        if (row.newFrom != row.from || row.newTo != row.to) {
            EXPECT_EQ(chart->range, row.newTo - row.newFrom);
        }
    }
}

TEST_F(COKLineChartGestures, FewPointsDragTogglesBetweenTheTwoScreens) {
    makeChart(38);
    // A screen holds 33 points here, so 38 points make two overlapping screens, (5, 38) and (0,
    // 33), and the drag jumps 5 points from one to the other. The 30 points further down fit on
    // one screen and have nowhere to go.
    drag({200, 300}, 3 * 8);
    EXPECT_EQ(window_(), std::make_pair(0, 33));
    drag({200, 300}, -3 * 8);
    EXPECT_EQ(window_(), std::make_pair(5, 38));
    makeChart(30);
    drag({200, 300}, 3 * 8);
    EXPECT_EQ(window_(), std::make_pair(0, 30));
}

TEST_F(COKLineChartGestures, LongPressShowsTheCrossHairOnTheDrawnPointAndItStaysAfterRelease) {
    makeChart(100);
    window->sendTouch(Phase::began, {150, 250});
    RunLoop::advance(0.6);
    ASSERT_TRUE(chart->showSelection());
    // Touch x 150, plus the 60-point right offset: point 85, drawn centred at 152.
    EXPECT_EQ(host->selected.back(), 85);
    // 150 + 60 - 8 of padding is 202, and 202 / 8 = 25.25, so the touch is in slot 25 of a window
    // that starts at 60. That slot's centre is 8 + 25.5 * 8 - 60 = 152. The line checked here is
    // the one placed by the point's x, in spite of its name.
    EXPECT_DOUBLE_EQ(chart->horizontalLineView()->frame().minX(), 152 - 0.75);
    EXPECT_DOUBLE_EQ(chart->sightView()->center().y, 150);
    EXPECT_FALSE(chart->sightView()->isHidden());
    const int impacts = chart->impactCount();
    window->sendTouch(Phase::moved, {158, 250});
    EXPECT_EQ(host->selected.back(), 86) << "the cross-hair follows the finger";
    EXPECT_EQ(chart->impactCount(), impacts + 1);
    window->sendTouch(Phase::ended, {158, 250});
    RunLoop::advance(0.5);
    EXPECT_TRUE(chart->showSelection()) << "the selection stays after release";
    EXPECT_FALSE(chart->verticalLineView()->isHidden());
    const int scrolled = host->scrolled;
    tapAt({100, 200});
    EXPECT_FALSE(chart->showSelection()) << "a tap clears it";
    EXPECT_TRUE(chart->sightView()->isHidden());
    EXPECT_EQ(host->scrolled, scrolled + 1);
}

TEST_F(COKLineChartGestures, LongPressOnAnAssistantSectionSelectsNothing) {
    makeChart(100);
    const auto volume = chart->sections[1]->frame;
    // Section frames are in the chart's coordinates; adding its origin of 100 gives the window's,
    // in which touches are sent.
    window->sendTouch(Phase::began, {150, 100 + volume.midY()});
    RunLoop::advance(0.6);
    window->sendTouch(Phase::ended, {150, 100 + volume.midY()});
    EXPECT_TRUE(host->selected.empty());
    EXPECT_TRUE(chart->sightView()->isHidden());
}

TEST_F(COKLineChartGestures, TapSelectsFlipsOrClearsWhenTheProgramAsksForIt) {
    // With the third argument true, the section under the tap decides: master selects, the paging
    // section turns its page, and volume clears the selection.
    makeChart(100, nullptr, true);
    tapAt({150, 250});
    EXPECT_EQ(host->selected.size(), 1u) << "master: selects like a long press";
    EXPECT_TRUE(chart->showSelection());
    const auto analysis = chart->sections[2];
    EXPECT_EQ(analysis->selectedIndex, 0);
    tapAt({150, 100 + analysis->frame.midY()});
    EXPECT_EQ(analysis->selectedIndex, 1) << "paging section turns to MACD";
    EXPECT_EQ(host->flips, 1);
    tapAt({150, 100 + analysis->frame.midY()});
    EXPECT_EQ(analysis->selectedIndex, 0) << "and back after the last";
    const int pinched = host->pinched;
    tapAt({150, 100 + chart->sections[1]->frame.midY()});
    EXPECT_FALSE(chart->showSelection());
    EXPECT_EQ(host->pinched, pinched + 1);
}

TEST_F(COKLineChartGestures, OnClosePriceSelectionWithoutPriceSeriesSitsAtZero) {
    makeChart(100);
    chart->selectedPosition = Swap::COChartSelectedPosition::onClosePrice;
    auto& master = *chart->sections[0];
    // With the series hidden there is no close price for the line to stand on, so it takes the
    // value 0 and not the touch's y of 200. The axis from -10 to 10 puts 0 inside the pane.
    for (const auto& s : master.series) s->hidden = true;
    master.yAxis.min = -10;
    master.yAxis.max = 10;
    chart->setSelectedIndexByPoint({150, 200});
    EXPECT_DOUBLE_EQ(chart->verticalLineView()->frame().midY(), master.getLocalY(0));
}

// The cross-hair's value tag and the latest price's label both stand on the
// price axis: where they meet, the tag is read and the latest price is not
// laid over it, through the ticker's redraws; elsewhere, or with no
// cross-hair, the latest price shows.
TEST_F(COKLineChartGestures, TheLatestPriceGivesWayToTheCrossHairsTagWhereTheyMeet) {
    makeChart(100);
    ASSERT_TRUE(chart->takeNowPrice(std::to_string(host->items.back()->closePrice)));
    chart->redraw();
    const auto now = chart->nowValueLabel();
    ASSERT_FALSE(now->isHidden()) << "the latest point is in view";
    const double at = 100 + now->frame().midY();
    const struct {
        const char* where;
        double y;
        bool hidden;
    } cases[] = {{"on the latest price", at, true}, {"far from it", at > 300 ? at - 150 : at + 150, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        chart->setSelectedIndexByPoint({150, c.y - 100});
        EXPECT_EQ(now->isHidden(), c.hidden);
        chart->redraw();
        EXPECT_EQ(now->isHidden(), c.hidden) << "after a redraw";
        chart->setShowSelection(false);
        chart->redraw();
        EXPECT_FALSE(now->isHidden()) << "with the cross-hair gone";
    }
}

// No latest price taken, or one that is none, draws no marker: never a
// "0.00000000" tag at the foot of the chart.
TEST_F(COKLineChartGestures, NoLatestPriceDrawsNoMarker) {
    makeChart(100);
    chart->redraw();
    EXPECT_TRUE(chart->nowValueLabel()->isHidden()) << "no price taken yet";
    // 1e400 is larger than a double can hold, so it is refused along with the values that are not
    // finite, the negative price and the text that is no number.
    for (const char* none : {"NaN", "inf", "1e400", "-1", "abc"}) {
        SCOPED_TRACE(none);
        EXPECT_FALSE(chart->takeNowPrice(none));
        chart->redraw();
        EXPECT_TRUE(chart->nowValueLabel()->isHidden());
    }
    ASSERT_TRUE(chart->takeNowPrice(std::to_string(host->items.back()->closePrice)));
    chart->redraw();
    EXPECT_FALSE(chart->nowValueLabel()->isHidden()) << "a price taken is marked";
}
