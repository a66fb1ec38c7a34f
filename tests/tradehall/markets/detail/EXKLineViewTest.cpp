/*
 * Checks the view that hosts the candle chart: which series are visible, how live and older bars
 * change the data and the visible range, the axis texts, the spinner and the box for a selected
 * candle. Tests drive the host directly or call its chart delegate methods, then read the state of
 * chartsView. kLineDatas and the chart's rangeFrom belong together: when bars are added, the range
 * must either follow the end or keep showing the same bars. Delayed work is driven by advancing
 * the run loop.
 */
#include <gtest/gtest.h>

#include "libs/eventbus/EventBus.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/tradehall/markets/detail/MarketDetailTestSupport.hpp"
#include "tradehall/base/core/events/EXEventBusConst.hpp"
#include "tradehall/markets/detail/EXKLineView.hpp"

using namespace Tradehall;
using Swap::COSection;

namespace {

class KLineHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        detailtest::freshDetailStore("klinehost");
        host = EXKLineView::create({0, 0, 375, 500});
        // The chart needs its size before ranges and box positions mean anything.
        host->layoutIfNeeded();
    }
    bool seriesHidden(const std::string& key, int section) {
        const auto& s = host->chartsView->sections.at(static_cast<std::size_t>(section));
        for (const auto& series : s->series)
            if (series->key == key) return series->hidden;
        // A misspelt key has to fail here, because the false returned next would satisfy a check
        // that the series is visible.
        ADD_FAILURE() << "no series " << key;
        return false;
    }
    std::shared_ptr<EXKLineView> host;
};

}  // namespace

TEST_F(KLineHostTest, AFreshInstallShowsMaWithoutBollAndNoLowerSection) {
    EXPECT_FALSE(seriesHidden("MA", 0));
    EXPECT_TRUE(seriesHidden("BOLL", 0));
    EXPECT_TRUE(host->chartsView->sections.at(2)->hidden);

    host->setAssistantIndicator(AssistantAlgorithmType::RSI);
    EXPECT_FALSE(host->chartsView->sections.at(2)->hidden);
    EXPECT_FALSE(seriesHidden("RSI", 2));
    EXPECT_TRUE(seriesHidden("MACD", 2));
    // Choosing none leaves the RSI series itself unhidden.
    host->setAssistantIndicator(AssistantAlgorithmType::none);
    EXPECT_FALSE(seriesHidden("RSI", 2));
    host->setMasterIndicator(MasterAlgorithmType::BOLL);
    EXPECT_TRUE(seriesHidden("MA", 0));
    EXPECT_FALSE(seriesHidden("BOLL", 0));
    // In time line mode the line takes the place of the candles.
    host->setTimeLineMode(true);
    EXPECT_FALSE(seriesHidden("Timeline", 0));
    EXPECT_TRUE(seriesHidden("Candle", 0));
}

TEST_F(KLineHostTest, LiveBarsReplaceTheLastAppendNewOnesAndFollowOnlyAtTheEnd) {
    host->replaceBars(detailtest::bars(6000, 100));
    auto& chart = *host->chartsView;
    const int endFrom = chart.rangeFrom;

    // Bars are 60 seconds apart, so the last of the 100 starts at 6000 + 99 * 60 = 11940. A live
    // bar with that time replaces it, and neither the count nor the range moves.
    auto same = detailtest::bars(6000 + 99 * 60, 1)[0];
    same.close = 555;
    host->applyLiveBar(same);
    EXPECT_EQ(host->kLineDatas.size(), 100u);
    EXPECT_EQ(host->kLineDatas.back().close, 555);
    EXPECT_EQ(chart.rangeFrom, endFrom);

    // This bar is older than the last one and is ignored.
    host->applyLiveBar(detailtest::bars(6000, 1)[0]);
    EXPECT_EQ(host->kLineDatas.size(), 100u);

    // Starting at 12000, this bar is new. The chart was showing the end, so its range moves on by
    // one.
    host->applyLiveBar(detailtest::bars(6000 + 100 * 60, 1)[0]);
    EXPECT_EQ(host->kLineDatas.size(), 101u);
    EXPECT_EQ(chart.rangeFrom, endFrom + 1);

    // Once the user has moved back to older bars, a new bar is still appended but must not shift
    // the view.
    chart.moveChart(30, true);
    const int pastFrom = chart.rangeFrom;
    ASSERT_LT(pastFrom, endFrom);
    host->applyLiveBar(detailtest::bars(6000 + 101 * 60, 1)[0]);
    EXPECT_EQ(host->kLineDatas.size(), 102u);
    EXPECT_EQ(chart.rangeFrom, pastFrom);
}

TEST_F(KLineHostTest, AShortOlderPageKeepsTheSameBarsInView) {
    host->replaceBars(detailtest::bars(60000, 300));
    auto& chart = *host->chartsView;
    // Remembers the bar by its id, because its index changes when older ones are put in front.
    const auto firstShown = host->kLineDatas.at(static_cast<std::size_t>(chart.rangeFrom)).id();
    // The 120 older bars end at 59940, one step before the first existing bar at 60000.
    // prependBars takes the whole joined list, and the range has to shift by the 120 bars really
    // added.
    auto all = detailtest::bars(60000 - 120 * 60, 120);
    const auto page = detailtest::bars(60000, 300);
    all.insert(all.end(), page.begin(), page.end());
    host->prependBars(all);
    EXPECT_EQ(host->kLineDatas.at(static_cast<std::size_t>(chart.rangeFrom)).id(), firstShown);
}

TEST_F(KLineHostTest, AxisTextsFollowTheDayRuleAndTheVolumeThousands) {
    // 23:00 and 01:00 of the next day, local time of the test run.
    auto twoDays = detailtest::bars(1700000000, 1);
    // 26 hours later is another calendar day in whatever time zone the test runs.
    auto next = detailtest::bars(1700000000 + 26 * 3600, 1)[0];
    twoDays.push_back(next);
    host->kLineDatas = twoDays;
    auto& chart = *host->chartsView;
    const auto first = host->kLineChartLabelOnXAxisForIndex(chart, 0);
    const auto second = host->kLineChartLabelOnXAxisForIndex(chart, 1);
    ASSERT_TRUE(first && second);
    // The first bar shows a time of five characters with a colon; the second, on a new day, shows
    // a date with a dash.
    EXPECT_EQ(first->size(), 5u);
    EXPECT_NE(first->find(':'), std::string::npos);
    EXPECT_NE(second->find('-'), std::string::npos);

    // The host's volume precision of 1 wins over the section's 0. Exactly 1000 is still written
    // out, while 1500 is shortened to 1.5K.
    host->volumeDecimal = "1";
    COSection volume;
    volume.key = "volume";
    volume.decimal = 0;
    EXPECT_EQ(host->kLineChartLabelOnYAxisForValue(chart, 1000, 0, volume), "1000.0");
    EXPECT_EQ(host->kLineChartLabelOnYAxisForValue(chart, 1500, 0, volume), "1.5K");
    // A price precision that is no number falls back to eight decimals.
    host->priceDecimal = "x";
    EXPECT_EQ(host->kLineChartDecimalAt(chart, 0), 8);
}

TEST_F(KLineHostTest, TheSpinnerShowsOnlyWhenLoadingOutlastsADelay) {
    // Stopping before any start must do no harm.
    host->stopLoading();
    host->startLoading();
    platform::RunLoop::advance(0.2);
    // Stopping after 0.2 has to cancel the pending spinner, or it would appear during the next
    // half second.
    host->stopLoading();
    platform::RunLoop::advance(0.5);
    EXPECT_FALSE(host->progressHud);

    // Starts are not counted: one stop removes the spinner after two of them.
    host->startLoading();
    host->startLoading();
    platform::RunLoop::advance(0.31);
    ASSERT_TRUE(host->progressHud);
    EXPECT_EQ(host->progressHud->superview(), host);
    host->stopLoading();
    EXPECT_FALSE(host->progressHud);
}

TEST_F(KLineHostTest, TheSelectedCandleBoxSitsAwayFromTheTouchedCandle) {
    host->replaceBars(detailtest::bars(6000, 100));
    auto& chart = *host->chartsView;
    const int mid = (chart.rangeFrom + chart.rangeTo) / 2;
    // One past the middle lies in the right half, so the box goes to the left edge at 5. The
    // middle candle sends it to the right edge, at 375 - 5 - 120 = 250.
    auto item = host->kLineChartValueForPointAtIndex(chart, mid + 1);
    host->kLineChartDidSelectAt(chart, mid + 1, item);
    EXPECT_EQ(host->infoView->superview(), host->chartsView);
    EXPECT_EQ(host->infoView->frame().origin.x, 5);
    host->kLineChartDidSelectAt(chart, mid, item);
    EXPECT_EQ(host->infoView->frame().origin.x, 375 - 5 - 120);
    host->kLineChartScrolled();
    EXPECT_FALSE(host->infoView->superview());
}

TEST_F(KLineHostTest, TheOldestCandleAsksTheBusForAnOlderPage) {
    int asked = 0;
    auto subscription = eventbus::EventBus::shared().subscribe(
        AppEvent::onKlinePrePageTrigger, eventbus::Delivery::Main, [&](const std::any&) { ++asked; });
    host->kLinePrePage();
    // Gives the bus a turn of the main loop to deliver the event.
    platform::RunLoop::advance(0);
    EXPECT_EQ(asked, 1);
}

TEST(KLineSelectedInfo, ChangeRowsCarryTheirSignAndColourAndNoRateWithoutAnOpen) {
    detailtest::freshDetailStore("klineinfo");
    auto box = EXKLineSelectedInfoView::create();
    Swap::COChartItem item;
    item.time = 1700000000;
    item.openPrice = 1.5;
    item.closePrice = 1.5;
    item.vol = 3;
    box->updateInfo(item, "2", "3");
    // The date begins with the two-digit year. The rest depends on the local time zone and is not
    // compared.
    EXPECT_EQ(box->contents[0]->text().substr(0, 2), "23");
    EXPECT_EQ(box->contents[1]->text(), "1.50");
    // A change of zero carries a plus sign.
    EXPECT_EQ(box->contents[5]->text(), "+0.00");
    EXPECT_EQ(box->contents[6]->text(), "+0.00%");
    EXPECT_EQ(box->contents[7]->text(), "3.000");

    item.closePrice = 1.2;
    box->updateInfo(item, "2", "3");
    // The change is 1.2 - 1.5 = -0.30, and divided by the open of 1.5 it gives -20.00%.
    EXPECT_EQ(box->contents[5]->text(), "-0.30");
    EXPECT_EQ(box->contents[6]->text(), "-20.00%");
    EXPECT_FALSE(box->contents[5]->textColor()->isEqual(*box->contents[1]->textColor()));

    // An open of zero cannot serve as divisor, so the rate shows dashes.
    item.openPrice = 0;
    box->updateInfo(item, "2", "3");
    EXPECT_EQ(box->contents[6]->text(), "--");
}
