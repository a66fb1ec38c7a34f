/*
 * Feeds the view model's service with depth, history and deal data and checks the events that come
 * out, along with what a reset clears and when the timers run. The fixture records each event from
 * the model's subject in a vector, and the tests count them by kind. Time moves only when a test
 * advances the run loop, so durations and timeouts are exact. The live feed comes through a shared
 * market service, so a test that starts it also has to stop it.
 */
#include <gtest/gtest.h>

#include "platform/core/RunLoop.hpp"
#include "tests/tradehall/markets/detail/MarketDetailTestSupport.hpp"
#include "tradehall/markets/detail/EXKlineDetailNewViewModel.hpp"
#include "tradehall/markets/detail/EXKlineDetailTableHeader.hpp"

using namespace Tradehall;
namespace E = EXKlineSocketEvents;

namespace {

// One trade message: tick.data is an array holding a single deal, with its numbers as strings, so
// it must yield a single OrderData event. The test that sends it repeats the channel name in the
// message around it, so change both together.
platform::Value::Object liveDealFrame() {
    platform::Value::Object deal{{"price", platform::Value("10")},
                                 {"vol", platform::Value("1")},
                                 {"side", platform::Value("BUY")},
                                 {"ts", platform::Value("1700000000000")}};
    platform::Value::Object tick{{"data", platform::Value(platform::Value::Array{platform::Value(deal)})}};
    return platform::Value::Object{{"channel", platform::Value("market_btcusdt_trade_ticker")},
                                   {"tick", platform::Value(tick)}};
}

class DetailViewModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        detailtest::freshDetailStore("detailvm");
        model = EXKlineDetailNewViewModel::create();
        model->entity = detailtest::btcUsdt();
        model->wsEventSubject.subscribe([this](const EXKlineSocketEvent& e) { events.push_back(e); }).disposed(bag);
    }
    // Kind must be one of the alternatives of the event variant; anything else does not compile.
    template <typename Kind>
    int count() const {
        int n = 0;
        for (const auto& e : events) n += std::holds_alternative<Kind>(e) ? 1 : 0;
        return n;
    }
    std::shared_ptr<EXKlineDetailNewViewModel> model;
    std::vector<EXKlineSocketEvent> events;
    // Declared last and so destroyed first: the subscription, which captures this, is disposed of
    // while events still exists.
    rx::DisposeBag bag;
};

}  // namespace

TEST_F(DetailViewModelTest, ResetKeepsThePairAndKindAndClearsWhatItLoaded) {
    model->kDetailType = KLineAccountType::lever;
    model->maxDepth = 3;
    // A present but empty list, so the check below proves that the optional itself is cleared.
    model->dealDatas = std::vector<EXTickDataItem>{};
    model->startTrackTimer();
    model->track_end = 1;
    model->reset();
    EXPECT_EQ(model->entity->symbol, "btcusdt");
    EXPECT_EQ(model->kDetailType, KLineAccountType::lever);
    EXPECT_EQ(model->maxDepth, 0);
    EXPECT_FALSE(model->dealDatas);
    EXPECT_FALSE(model->track_begin);
    EXPECT_FALSE(model->track_end);
}

TEST_F(DetailViewModelTest, ADepthUpdateStoresItsMaximumBeforeTheEventCarriesTheCurrentPair) {
    // No depth maximum is negative, so -1 would reveal that the handler never ran.
    float seen = -1;
    model->wsEventSubject
        .subscribe([&](const EXKlineSocketEvent& e) {
            if (const auto* depth = std::get_if<E::KLineDepth>(&e)) {
                // Read from the model while the event is being delivered: if the maximum were
                // stored after the event went out, the old value would show up here.
                seen = model->maxDepth;
                EXPECT_EQ(depth->entity->symbol, "btcusdt");
            }
        })
        .disposed(bag);
    model->wsService->depthData.onNext({{}, 3.5f});
    EXPECT_EQ(seen, 3.5f);
    EXPECT_EQ(count<E::KLineDepth>(), 1);
}

TEST_F(DetailViewModelTest, OnlyTheFirstHistoryOfAPeriodTimesItAndAHalfMillisecondRoundsUp) {
    model->startTrackTimer();
    // 1.2345 s is 1234.5 ms, which rounds up to 1235. Were the second history timed as well, a
    // further second would make it 2235.
    platform::RunLoop::advance(1.2345);
    model->wsService->kLineHistroyDatas.onNext({detailtest::bars(6000, 3), false});
    platform::RunLoop::advance(1);
    model->wsService->kLineHistroyDatas.onNext({detailtest::bars(6000, 3), true});
    platform::RunLoop::advance(1);
    EXPECT_EQ(model->interfaceData.duration, "1235");
    EXPECT_EQ(count<E::KLineHistory>(), 2);
    EXPECT_FALSE(model->isTrackTimerRunning());
}

TEST_F(DetailViewModelTest, TheReportSaysWhyTheChartIsEmpty) {
    auto header = EXKlineDetailTableHeader::create(detailtest::btcUsdt());
    model->kineView = header;
    model->startTrackTimer();
    // No history arrives within the 3.1 s, so the duration stays empty and the report has to judge
    // by the chart: type 1 while it has no bars, 0 once it holds 50.
    platform::RunLoop::advance(3.1);
    EXPECT_EQ(model->interfaceData.errorType, "1");
    EXPECT_EQ(model->interfaceData.duration, "");

    header->klineView()->replaceBars(detailtest::bars(6000, 50));
    model->startTrackTimer();
    platform::RunLoop::advance(3.1);
    EXPECT_EQ(model->interfaceData.errorType, "0");
}

TEST_F(DetailViewModelTest, AFeedStoppedAndStartedAgainTakesEachMessageOnce) {
    model->restartKline();
    model->stopTimers();
    EXPECT_FALSE(model->isSocketRegister);
    // If the first start left its subscription behind, the single message below would be counted
    // twice.
    model->restartKline();
    EXPECT_TRUE(model->isSocketRegister);
    EXMarketService::shared()->onwskLineEventCallback.onNext(
        EXMarketKlineMessage{EXMarketWsEvent::klineDeal, liveDealFrame(), "btcusdt", "market_btcusdt_trade_ticker"});
    EXPECT_EQ(count<E::OrderData>(), 1);
    // The shared service outlives this test, so the feed is stopped before the model goes.
    model->stopTimers();
}

TEST_F(DetailViewModelTest, AReleasedViewModelForwardsNothing) {
    auto service = model->wsService;
    // This is the shared_ptr's reset, not the view model's own reset(). Only the service is kept,
    // so if its subscriptions held the model strongly, the event would still get through.
    model.reset();
    service->tickPriceData.onNext(TickItem{});
    EXPECT_TRUE(events.empty());
}

TEST_F(DetailViewModelTest, OnlyALeveragedTokenPollsItsNetValue) {
    model->startEtfTimer();
    EXPECT_FALSE(model->isEtfTimerRunning());
    model->entity->etfOpen = "1";
    model->startEtfTimer();
    EXPECT_TRUE(model->isEtfTimerRunning());
    model->entity->etfOpen = "0";
    // Starting again also re-evaluates a running timer: it stops when the pair is no longer a
    // leveraged token, and with no pair at all it stays stopped.
    model->startEtfTimer();
    EXPECT_FALSE(model->isEtfTimerRunning());
    model->entity.reset();
    model->startEtfTimer();
    EXPECT_FALSE(model->isEtfTimerRunning());
}
