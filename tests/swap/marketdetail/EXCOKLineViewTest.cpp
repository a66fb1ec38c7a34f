/*
 * Puts contract K-line views in a test window and checks what their charts hold and draw. The
 * fixture builds a view of fixed size, gives it 300 bars unless told otherwise, and the tests then
 * act on it in two ways: through the view's own calls, such as appendData or the indicator
 * setters, or by replacing kLineDatas and reloading the chart. Results are read back from the
 * chart's sections, points and visible range, or from the answers the view gives when the chart
 * asks for labels. Indicator choices, interval and time zone are process-wide settings, so tests
 * write them before the call that reads them. Delayed and posted work moves on through RunLoop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/eventbus/EventBus.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/TimeZone.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "swap/chart/COChartLayers.hpp"
#include "swap/marketdetail/EXCOKLineView.hpp"
#include "swap/marketdetail/EXCOKlineStyle.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tests/swap/chart/ChartTestSupport.hpp"
#include "tests/swap/marketdetail/ContractDetailTestSupport.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

using namespace Swap;
using platform::RunLoop;
using platform::UserDefaults;

namespace {

// Pane positions used throughout: section 0 holds the price series (MA, BOLL, Candle, Timeline),
// section 1 the volume, section 2 the lower indicators (MACD, KDJ, RSI, WR).
class ContractKLineViewTest : public swapui::SwapUIFixture {
protected:
    // Returns a laid-out contract view. Pass false to get it without bars, for tests that look at
    // the state right after creation or supply their own data. Indicator settings that a test
    // wants picked up on creation must be stored before this call.
    std::shared_ptr<EXCOKLineView> shownView(bool withBars = true) {
        auto view = EXCOKLineView::create(EXCOKlineStyle::normalStyle(true));
        view->setFrame({0, 0, 375, 429});
        window->rootViewController()->view()->addSubview(view);
        window->layoutIfNeeded();
        // Set before the decimals, because the view passes decimals on to its series only while
        // isSwap is true.
        view->isSwap = true;
        view->setPriceDecimal("2");
        view->setVolumeDecimal("2");
        if (withBars) {
            // Assigning kLineDatas is followed by an explicit reload here and in the tests below;
            // the chart's points are built by that reload, and the end position brings the newest
            // bars into view.
            view->kLineDatas = codetailtest::bars(1700000000, 300);
            view->chartsView->reloadData(COChartViewScrollPosition::end, true);
        }
        return view;
    }
    // Looks a series up by key in one pane and returns the flag of the first match. A missing key
    // is recorded as a failure without stopping the test, and the false returned then reads as
    // "shown", so look for the "no series" message first when a visibility check fails.
    static bool klineSeriesHidden(const EXCOKLineView& view, const std::string& key, std::size_t section) {
        for (const auto& series : view.chartsView->sections.at(section)->series)
            if (series->key == key) return series->hidden;
        ADD_FAILURE() << "no series " << key;
        return false;
    }
    // Reads the flag of the pane itself, which is separate from the hidden flags of the series
    // inside it.
    static bool lowerPaneHidden(const EXCOKLineView& view) { return view.chartsView->sections.at(2)->hidden; }
};

}  // namespace

// Covers missing, zero, too large and negative stored indexes, which end up as MA on the price
// pane and no lower pane, next to two valid pairs. With 2/3 stored, BOLL and RSI show; with 3/1
// neither MA nor BOLL shows and the lower pane draws MACD.
TEST_F(ContractKLineViewTest, StoredIndicatorsOutOfRangeFallBackToMaAndNoLowerPane) {
    struct Row {
        // An empty optional means the key is removed from the defaults, which is a different case
        // from a stored 0 even though both give the same result.
        std::optional<int> master, assistant;
        bool maShown, bollShown, lowerShown;
        // Null when the lower pane is hidden; the single visible series of that pane otherwise.
        const char* lowerSeries;
    };
    const Row rows[] = {
        {std::nullopt, std::nullopt, true, false, false, nullptr},
        {0, 0, true, false, false, nullptr},
        {7, 9, true, false, false, nullptr},
        {-1, -2, true, false, false, nullptr},
        {2, 3, false, true, true, "RSI"},
        {3, 1, false, false, true, "MACD"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.master.value_or(-99) << "/" << row.assistant.value_or(-99));
        auto& defaults = UserDefaults::standard();
        if (row.master)
            defaults.setInteger(kKlineMasterIndexKey, *row.master);
        else
            defaults.removeObject(kKlineMasterIndexKey);
        if (row.assistant)
            defaults.setInteger(kKlineAssitantIndexKey, *row.assistant);
        else
            defaults.removeObject(kKlineAssitantIndexKey);
        // Created after the defaults are written, since the stored choice is applied while the
        // view is being set up. Bars aren't needed to read hidden flags.
        auto view = shownView(false);
        EXPECT_EQ(!klineSeriesHidden(*view, "MA", 0), row.maShown);
        EXPECT_EQ(!klineSeriesHidden(*view, "BOLL", 0), row.bollShown);
        EXPECT_EQ(!lowerPaneHidden(*view), row.lowerShown);
        // With a lower series expected, the other three must be hidden as well: for "RSI" the loop
        // wants hidden to be true for MACD, KDJ and WR and false for RSI.
        if (row.lowerSeries) {
            for (const char* key : {"MACD", "KDJ", "RSI", "WR"})
                EXPECT_EQ(klineSeriesHidden(*view, key, 2), std::string(key) != row.lowerSeries) << key;
        }
    }
}

// Walks appendData through its cases in order: the same id replaces the last bar, an older id is
// dropped, a newer id is added. Later steps build on the earlier ones, so the bar count goes 300,
// 300, 301, 302.
TEST_F(ContractKLineViewTest, LiveBarsMergeByIdAndFollowOnlyWhenTheNewestIsInView) {
    auto view = shownView();
    auto& chart = *view->chartsView;
    const int endFrom = chart.rangeFrom;
    const auto lastId = view->kLineDatas.back().id();

    // A copy of the last bar keeps its id, so the changed close must land in the existing bar and
    // leave both the count and the visible range as they were.
    auto same = view->kLineDatas.back();
    same.close = 555;
    view->appendData(same);
    EXPECT_EQ(view->kLineDatas.size(), 300u);
    EXPECT_EQ(view->kLineDatas.back().close, 555);
    EXPECT_EQ(chart.rangeFrom, endFrom);

    // Carries the id of the first bar, which lies behind the newest one. The close of 1 must not
    // reach the list, where the first bar keeps its 100.
    auto older = view->kLineDatas.front();
    older.close = 1;
    const auto firstPoint = chart.datas.front();
    view->appendData(older);
    EXPECT_EQ(view->kLineDatas.size(), 300u);
    EXPECT_EQ(view->kLineDatas.front().close, 100);
    // Dropped without a reload: the chart still holds the same points.
    EXPECT_EQ(chart.datas.front(), firstPoint);

    // One bar 60 seconds after the last. The newest bar was in view, so the range follows and its
    // exclusive end becomes 301.
    auto next = codetailtest::bars(lastId + 60, 1)[0];
    view->appendData(next);
    EXPECT_EQ(view->kLineDatas.size(), 301u);
    EXPECT_EQ(chart.rangeTo, 301);

    // Scrolls towards older bars, which takes the newest out of view. The assertion makes sure the
    // range really moved; otherwise the check that it stays put after the next append would prove
    // nothing.
    chart.moveChart(60, true);
    const int pastFrom = chart.rangeFrom;
    ASSERT_LT(pastFrom, endFrom);
    view->appendData(codetailtest::bars(lastId + 120, 1)[0]);
    EXPECT_EQ(view->kLineDatas.size(), 302u);
    EXPECT_EQ(chart.rangeFrom, pastFrom);
}

namespace {

// Bars of another interval: other times, other prices, a flat bar among them.
std::vector<EXSKLineChartItem> klineViewOtherIntervalBars(int count) {
    auto out = codetailtest::bars(1600000000, count);
    for (int i = 0; i < count; ++i) {
        auto& bar = out[static_cast<std::size_t>(i)];
        // Bar 0 gets open and close 50, high 52, low 49; bar 1 gets close 57, open 53, high 59,
        // low 52. Close and open have to be set before high and low, which are taken from them so
        // that the body stays inside the wicks.
        bar.close = 50 + (i * 7) % 13;
        bar.setOpen(i % 5 == 0 ? bar.close : 50 + (i * 3) % 11);
        bar.high = std::max(bar.close, bar.open()) + 2;
        bar.low = std::min(bar.close, bar.open()) - 1;
        bar.vol = 1 + i % 9;
    }
    return out;
}

}  // namespace

// Runs one long-lived view through a chain of data sets and compares it after each with a newly
// created view given the same bars. Anything left behind in a reused point, such as an old
// indicator value or a buy/sell mark, shows up as a difference. The order of the steps matters,
// because each one starts from what the previous one left.
TEST_F(ContractKLineViewTest, AReloadGivesEveryBarThePointAndIndicatorsOfAFreshChart) {
    auto view = shownView();
    const auto all = view->kLineDatas;
    auto changed = all;
    // A single close in the middle changes, while the count and all times stay equal, so a reload
    // that judged by size or by the end bars would miss it.
    changed[150].close = 7;
    auto marked = all;
    // Bars 295 and 298 are among the last five of 300, at the end the chart scrolls to. The final
    // step reloads the same bars without marks and so checks that the flags are cleared again.
    marked[295].buySellPointShow = true;
    marked[295].buySellKlineShowTop = true;
    marked[298].buySellPointShow = true;
    marked[298].buySellKlineShowBottom = true;
    auto withOlder = klineViewOtherIntervalBars(100);
    // 100 older bars in front of the fixture's 300 give 400, the largest set in the chain. Each
    // original bar moves to an index 100 higher.
    withOlder.insert(withOlder.end(), all.begin(), all.end());
    struct Step {
        const char* name;
        std::vector<EXSKLineChartItem> bars;
    };
    const std::vector<Step> steps = {
        // The newest bars alone, as after a fresh first page: the early windows are short again.
        {"three newest", {all.end() - 3, all.end()}},
        {"older page in front", all},
        {"a bar's price changed in the middle", changed},
        {"another interval's first page", klineViewOtherIntervalBars(300)},
        {"fewer bars of another interval", klineViewOtherIntervalBars(120)},
        {"more bars than before", withOlder},
        {"marked bars", marked},
        {"the marks taken away", all},
    };
    // A pass spaces its time labels by what the pass before it drew: the
    // fresh view draws twice, and pictures are compared where the kept
    // view's last pass was as wide.
    bool wideBefore = true;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        view->kLineDatas = step.bars;
        view->chartsView->reloadData(COChartViewScrollPosition::end, true);
        auto fresh = shownView(false);
        fresh->kLineDatas = step.bars;
        fresh->chartsView->reloadData(COChartViewScrollPosition::end, true);
        fresh->chartsView->reloadData(COChartViewScrollPosition::end, true);
        const auto& got = view->chartsView->datas;
        const auto& want = fresh->chartsView->datas;
        // Fatal on purpose, since the loop below indexes both lists by the same i.
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            const auto &g = *got[i], &w = *want[i];
            ASSERT_EQ(std::tie(g.time, g.openPrice, g.highPrice, g.lowPrice, g.closePrice, g.vol, g.value),
                      std::tie(w.time, w.openPrice, w.highPrice, w.lowPrice, w.closePrice, w.vol, w.value));
            ASSERT_EQ(std::tie(g.buySellPointShow, g.buySellKlineShowTop, g.buySellKlineShowBottom, g.isSwap),
                      std::tie(w.buySellPointShow, w.buySellKlineShowTop, w.buySellKlineShowBottom, w.isSwap));
            // The entries hold values computed from neighbouring bars too, so this is where a
            // stale indicator would be noticed even when the bar's own prices match.
            ASSERT_EQ(g.extVal.entries(), w.extVal.entries());
        }
        // Drawn from its kept points as a fresh view draws the same bars.
        const bool wide = step.bars.size() >= 41;
        if (wide && wideBefore) {
            EXPECT_EQ(charttest::drawnPixels(*view->chartsView), charttest::drawnPixels(*fresh->chartsView));
        }
        wideBefore = wide;
        // Takes the comparison view out of the window again, so that views don't pile up over the
        // eight steps.
        fresh->removeFromSuperview();
    }
}

// Checks that reloads keep using the same point objects while their contents change. Identity is
// compared by address, and time and close are compared with the new bars to show that the kept
// objects were really refilled.
TEST_F(ContractKLineViewTest, AReloadRefillsTheChartsOwnPointsInPlace) {
    auto view = shownView();
    auto& chart = *view->chartsView;
    // Reads the chart's list anew on each call and returns bare addresses, which take no share in
    // owning the points.
    const auto pointers = [&] {
        std::vector<const COChartItem*> out;
        for (const auto& p : chart.datas) out.push_back(p.get());
        return out;
    };
    const auto before = pointers();
    struct Step {
        const char* name;
        std::vector<EXSKLineChartItem> bars;
    };
    auto more = klineViewOtherIntervalBars(100);
    const auto all = view->kLineDatas;
    more.insert(more.end(), all.begin(), all.end());
    for (const auto& step : std::vector<Step>{{"another interval", klineViewOtherIntervalBars(300)},
                                              {"fewer bars", klineViewOtherIntervalBars(120)},
                                              {"more bars", more}}) {
        SCOPED_TRACE(step.name);
        view->kLineDatas = step.bars;
        chart.reloadData(COChartViewScrollPosition::end, true);
        const auto now = pointers();
        ASSERT_EQ(now.size(), step.bars.size());
        for (std::size_t i = 0; i < now.size(); ++i) {
            // The counts run 300, 120, 400. The second step shrinks the chart to 120 points, so
            // just the first 120 addresses are expected to last through the whole chain; points
            // beyond that are checked for content alone.
            if (i < std::min<std::size_t>(before.size(), 120)) {
                EXPECT_EQ(now[i], before[i]) << i;
            }
            EXPECT_EQ(chart.datas[i]->time, step.bars[i].time) << i;
            EXPECT_EQ(chart.datas[i]->closePrice, step.bars[i].close) << i;
        }
    }
}

// Asks for point 200 directly, outside a reload. The view must answer with a separate point
// instead of refilling one the chart is showing.
TEST_F(ContractKLineViewTest, APointAskedOutOfTurnLeavesTheChartsPointsAlone) {
    auto view = shownView();
    auto& chart = *view->chartsView;
    const auto shown = chart.datas;
    // A copy of the point's contents, not of the pointer. Comparing through the pointer alone
    // could not reveal that the shared object had been overwritten.
    const auto first = *shown.front();
    const auto asked = view->kLineChartValueForPointAtIndex(chart, 200);
    EXPECT_EQ(asked->time, view->kLineDatas[200].time);
    EXPECT_EQ(shown.front()->time, first.time);
    EXPECT_EQ(shown.front()->closePrice, first.closePrice);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), asked), 0);
}

// Appending may move the visible range but must not reset its width, both when a bar is replaced
// and when one is added.
TEST_F(ContractKLineViewTest, ALiveBarKeepsThePinchedZoom) {
    auto view = shownView();
    auto& chart = *view->chartsView;
    chart.zoomChart(20, false);
    const int zoomed = chart.range;
    // Makes sure the zoom took effect and widened the range, so that the later comparisons don't
    // pass on an unchanged default.
    ASSERT_GT(zoomed, 40);

    auto same = view->kLineDatas.back();
    same.close = 200;
    view->appendData(same);
    EXPECT_EQ(chart.range, zoomed);
    view->appendData(codetailtest::bars(view->kLineDatas.back().id() + 60, 1)[0]);
    EXPECT_EQ(chart.range, zoomed);
    EXPECT_EQ(chart.rangeTo, 301);
    // The width is checked from the two ends as well: with the end at 301 the start must have
    // moved along with it.
    EXPECT_EQ(chart.rangeTo - chart.rangeFrom, zoomed);
}

// The view starts without bars and the test calls no reload itself, so the single plotted bar has
// to come from appendData.
TEST_F(ContractKLineViewTest, TheFirstLiveBarIsDrawnAtOnce) {
    auto view = shownView(false);
    view->appendData(codetailtest::bars(1700000000, 1)[0]);
    EXPECT_EQ(view->kLineDatas.size(), 1u);
    EXPECT_EQ(view->chartsView->plotCount, 1);
}

// Separates two values that sound alike: none leaves the current choice as it is, while Hides
// turns the indicator off. KDJ is selected first so that there is something visible for none to
// leave alone.
TEST_F(ContractKLineViewTest, LowerIndicatorNoneChangesNothingAndDoesNotReload) {
    auto view = shownView();
    view->updateAssistantAlgorithm(EXSAssistantAlgorithmType::KDJ, true);
    const auto point = view->chartsView->datas.front();
    view->updateAssistantAlgorithm(EXSAssistantAlgorithmType::none, true);
    EXPECT_EQ(view->chartsView->datas.front(), point);
    EXPECT_FALSE(lowerPaneHidden(*view));
    EXPECT_FALSE(klineSeriesHidden(*view, "KDJ", 2));
    view->updateAssistantAlgorithm(EXSAssistantAlgorithmType::Hides, true);
    EXPECT_TRUE(lowerPaneHidden(*view));
    view->updateMasterAlgorithm(EXSMasterAlgorithmType::Hides, false);
    EXPECT_TRUE(klineSeriesHidden(*view, "MA", 0));
    EXPECT_TRUE(klineSeriesHidden(*view, "BOLL", 0));
}

// Line mode hides the moving averages together with the candles. Going back is checked for the
// line and the candles.
TEST_F(ContractKLineViewTest, TimeLineModeSwapsCandlesForTheLine) {
    auto view = shownView();
    view->chartSerieSwitchToLineMode(true);
    EXPECT_FALSE(klineSeriesHidden(*view, "Timeline", 0));
    EXPECT_TRUE(klineSeriesHidden(*view, "Candle", 0));
    EXPECT_TRUE(klineSeriesHidden(*view, "MA", 0));
    view->chartSerieSwitchToLineMode(false);
    EXPECT_TRUE(klineSeriesHidden(*view, "Timeline", 0));
    EXPECT_FALSE(klineSeriesHidden(*view, "Candle", 0));
}

// Calls the label methods directly with the chart as argument, the way the chart would ask for
// them.
TEST_F(ContractKLineViewTest, AxisLabelsFollowTheIntervalAndTheDecimals) {
    auto view = shownView();
    auto& chart = *view->chartsView;
    const auto time = view->kLineDatas[3].time;
    struct XRow {
        // Empty means no interval is stored; it gives the same format as the minute intervals and
        // "Line". Day, week and month drop the time of day.
        std::optional<const char*> scale;
        const char* format;
    };
    const XRow xRows[] = {{std::nullopt, "MM/dd HH:mm"},
                          {"15min", "MM/dd HH:mm"},
                          {"Line", "MM/dd HH:mm"},
                          {"1day", "MM/dd"},
                          {"1week", "MM/dd"},
                          {"1month", "MM/dd"},
                          {"1min", "MM/dd HH:mm"}};
    for (const auto& row : xRows) {
        SCOPED_TRACE(row.format);
        if (row.scale)
            UserDefaults::standard().setString(kExKlineScaleKey, *row.scale);
        else
            UserDefaults::standard().removeObject(kExKlineScaleKey);
        // The expected text comes from the same formatter, so what is tested is the choice of
        // format, and the result doesn't depend on the machine's time zone.
        EXPECT_EQ(view->kLineChartLabelOnXAxisForIndex(chart, 3), ch_newGetTimeByStamp(time, row.format));
    }

    auto volume = COSection::create();
    volume->key = "volume";
    // The pane's own decimal is 0 while the labels below carry 2 and 4 decimals, which shows that
    // the view's settings decide.
    volume->decimal = 0;
    auto price = COSection::create();
    price->key = "master";
    price->decimal = 0;
    view->setPriceDecimal("4");
    struct YRow {
        COSectionPtr section;
        double value;
        const char* label;
    };
    // The short form starts above one thousand: 2500 becomes "2.50K", but exactly 1000 is still
    // written out. Prices are cut, not rounded, since 0.123456 at four decimals would round to
    // 0.1235 and the label reads 0.1234.
    const YRow yRows[] = {{volume, 2500, "2.50K"},
                          {volume, 800, "800.00"},
                          {volume, 1000, "1000.00"},
                          {price, 0.123456, "0.1234"},
                          {price, 12, "12.0000"}};
    for (const auto& row : yRows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(view->kLineChartLabelOnYAxisForValue(chart, row.value, 0, *row.section), row.label);
    }
    EXPECT_EQ(view->kLineChartDecimalAt(chart, 0), 4);
    EXPECT_EQ(view->kLineChartDecimalAt(chart, 1), 2);
    view->setVolumeDecimal("x");
    EXPECT_EQ(view->kLineChartDecimalAt(chart, 2), 8);
}

// Repeats the same questions to one view while the settings change underneath. An answer
// remembered from before a change must not come back after it.
TEST_F(ContractKLineViewTest, RememberedAxisTextsFollowTheDecimalsTheIntervalAndTheZone) {
    auto view = shownView();
    auto& chart = *view->chartsView;
    auto price = COSection::create();
    price->key = "master";
    auto volume = COSection::create();
    volume->key = "volume";
    // Each answer, asked again after a change, is what a view asked first gives.
    const auto firstAnswer = [&](COSection& section, double value) {
        auto other = shownView();
        other->setPriceDecimal(view->priceDecimal());
        other->setVolumeDecimal(view->volumeDecimal());
        return other->kLineChartLabelOnYAxisForValue(*other->chartsView, value, 0, section);
    };
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The changes add up, as they are applied to one view in turn: by the last row the price has 5
    // decimals, the volume 0 and both panes 1.
    const Change changes[] = {
        {"as shown", [] {}},
        {"price decimals", [&] { view->setPriceDecimal("5"); }},
        {"volume decimals", [&] { view->setVolumeDecimal("0"); }},
        {"pane decimals", [&] { price->decimal = volume->decimal = 1; }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply();
        for (const double value : {0.123456, 2500.0, 12.0}) {
            EXPECT_EQ(view->kLineChartLabelOnYAxisForValue(chart, value, 0, *price), firstAnswer(*price, value));
            EXPECT_EQ(view->kLineChartLabelOnYAxisForValue(chart, value, 0, *volume), firstAnswer(*volume, value));
        }
    }

    const auto time = view->kLineDatas[3].time;
    UserDefaults::standard().setString(kExKlineScaleKey, "15min");
    EXPECT_EQ(view->kLineChartLabelOnXAxisForIndex(chart, 3), ch_newGetTimeByStamp(time, "MM/dd HH:mm"));
    // Moves the zone to nine hours ahead of GMT between two identical questions. Nothing about the
    // bar or the format changes, so a text kept from the first call would be wrong here.
    platform::TimeZone::setCurrent(platform::TimeZone::forSecondsFromGMT(9 * 3600));
    EXPECT_EQ(view->kLineChartLabelOnXAxisForIndex(chart, 3), ch_newGetTimeByStamp(time, "MM/dd HH:mm"));
    UserDefaults::standard().setString(kExKlineScaleKey, "1day");
    EXPECT_EQ(view->kLineChartLabelOnXAxisForIndex(chart, 3), ch_newGetTimeByStamp(time, "MM/dd"));
    // Removes the zone override, which is shared by the whole process. The label checks above are
    // non-fatal, so this line is reached even when one of them fails.
    platform::TimeZone::setCurrent(std::nullopt);
}

// Builds the view by hand because shownView turns isSwap on straight away. Before that flag is
// set, a price decimal of 5 leaves MA at 2; afterwards the same call reaches MA, BOLL and MACD,
// and the volume setting reaches the volume series.
TEST_F(ContractKLineViewTest, DecimalsReachTheSeriesOnlyOnContractCharts) {
    auto view = EXCOKLineView::create(EXCOKlineStyle::normalStyle(true));
    view->setPriceDecimal("5");
    EXPECT_EQ(view->chartsView->sections[0]->getSeries("MA")->decial, 2);
    view->isSwap = true;
    view->setPriceDecimal("5");
    view->setVolumeDecimal("3");
    EXPECT_EQ(view->chartsView->sections[0]->getSeries("MA")->decial, 5);
    EXPECT_EQ(view->chartsView->sections[0]->getSeries("BOLL")->decial, 5);
    EXPECT_EQ(view->chartsView->sections[2]->getSeries("MACD")->decial, 5);
    EXPECT_EQ(view->chartsView->sections[1]->getSeries("Volume")->decial, 3);
    EXPECT_TRUE(view->chartsView->sections[1]->isSwap);
    view->setPriceDecimal("");
    EXPECT_EQ(view->chartsView->sections[0]->getSeries("MA")->decial, 2);
}

// The clock is advanced by hand. Hiding after 0.4 seconds must also cancel the pending spinner, so
// a further second passes before checking that none appeared. In the second round 0.49 seconds
// shows nothing and 0.51 shows it.
TEST_F(ContractKLineViewTest, TheSpinnerAppearsOnlyWhenLoadingLastsHalfASecond) {
    auto view = shownView(false);
    // Configuration asked for the first spinner; a quick reply hides it unseen.
    ASSERT_TRUE(view->isLoading);
    RunLoop::advance(0.4);
    view->hideLoading();
    RunLoop::advance(1);
    EXPECT_FALSE(view->progressHud);

    view->showLoading();
    RunLoop::advance(0.49);
    EXPECT_FALSE(view->progressHud);
    RunLoop::advance(0.02);
    ASSERT_TRUE(view->progressHud);
    EXPECT_EQ(view->progressHud->superview().get(), view.get());
    view->hideLoading();
    EXPECT_FALSE(view->progressHud);
    EXPECT_FALSE(view->isLoading);
}

// A bar right of the middle puts the box at the left edge with the axis labels on the right, and
// the other way round for the left half. The middle bar itself counts as left. On the right the
// box starts at 375 - 5 - 120 = 250.
TEST_F(ContractKLineViewTest, TheBoxStandsAwayFromTheSelectedBar) {
    auto view = shownView();
    auto& chart = *view->chartsView;
    const int mid = (chart.rangeFrom + chart.rangeTo) / 2;
    const struct {
        int index;
        double x;
        COYAxisShowPosition labels;
    } rows[] = {{mid + 5, 5, COYAxisShowPosition::right},
                {mid, 375 - 5 - 120, COYAxisShowPosition::left},
                {mid - 5, 375 - 5 - 120, COYAxisShowPosition::left}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.index);
        view->kLineChartDidSelectAt(chart, row.index, chart.datas.at(static_cast<std::size_t>(row.index)));
        EXPECT_EQ(view->infoView->superview().get(), &chart);
        EXPECT_EQ(view->infoView->frame(), platform::CGRect(row.x, 38, 120, 134));
        EXPECT_EQ(chart.style()->showYAxisLabel, row.labels);
    }
    view->kLineChartScrolled();
    EXPECT_FALSE(view->infoView->superview());
}

// Both views see the same broadcast event and must tell from its payload whether they sent it. An
// empty payload belongs to neither.
TEST_F(ContractKLineViewTest, ThePreviousPageEventNamesTheChartThatReachedItsStart) {
    auto portrait = shownView();
    auto landscape = shownView();
    int portraitLoads = 0, landscapeLoads = 0;
    auto subscription = eventbus::EventBus::shared().subscribe(kContractOnKlinePrePageTrigger, eventbus::Delivery::Main,
                                                               [&](const std::any& payload) {
                                                                   if (portrait->isPrePageEventFromSelf(payload))
                                                                       ++portraitLoads;
                                                                   if (landscape->isPrePageEventFromSelf(payload))
                                                                       ++landscapeLoads;
                                                               });
    // Scrolling the portrait chart back to its first bar asks for the page before.
    portrait->chartsView->moveChart(400, true);
    RunLoop::runPending();
    EXPECT_GE(portraitLoads, 1);
    EXPECT_EQ(landscapeLoads, 0);
    EXPECT_FALSE(portrait->isPrePageEventFromSelf(std::any{}));
}

// Created directly and without bars: the single pane, its style and the stored indicator choice
// are in place as soon as the view exists.
TEST_F(ContractKLineViewTest, TheSmallViewDrawsOnlyThePricePaneWithItsOwnStyle) {
    auto view = EXSmallKlineView::create(EXCOKlineStyle::normalStyle(true));
    ASSERT_EQ(view->chartsView->sections.size(), 1u);
    EXPECT_EQ(view->chartsView->sections[0]->key, "master");
    ASSERT_TRUE(view->chartsView->style());
    EXPECT_TRUE(view->chartsView->style()->isSmallKline);
    // The stored indicators still apply, and the first load asks for the spinner.
    EXPECT_FALSE(view->chartsView->sections[0]->getSeries("MA")->hidden);
    EXPECT_TRUE(view->isLoading);
}
