/*
 * Checks the view model that feeds a kline cell from six websocket connections: bar history, live
 * bars, ticker, depth, deal history and live deals. The fixture hands frames to handleFrame under
 * the key of the connection they would arrive on, and collects the published histories, tickers,
 * depths and deals. Order matters: a history page counts only after the history connection has
 * opened and asked for it, and the two history replies are what open the live bars and the live
 * deals. The last test runs the same view model against a local exchange.
 */
#include "tradehall/home/sections/EXKlineWsVm.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"

using namespace Tradehall;
using platform::RunLoop;

namespace {

// The text must be a valid JSON object, as nothing is checked before the dereference. The copy
// returned outlives the parsed temporary.
platform::Value::Object wsVmFrame(const char* json) {
    return *platform::json::parse(json)->object();
}

// Builds a page of one-minute bars whose ids lie 60 apart, oldest first. With 60000 and 300 the
// ids run from 60000 to 77940. The page before it starts at 60000 - 300 * 60 = 42000 and ends at
// 59940, so the two join without a gap or an overlap.
platform::Value::Object wsVmHistory(std::int64_t firstId, int count) {
    platform::Value::Array bars;
    for (int i = 0; i < count; ++i) {
        bars.emplace_back(
            platform::Value::Object{{"id", platform::Value(firstId + i * 60)}, {"close", platform::Value("2")}});
    }
    return platform::Value::Object{{"channel", platform::Value("market_btcusdt_kline_1min")},
                                   {"data", platform::Value(std::move(bars))}};
}

// Frames handed straight to the view model, as its connections would; the
// market host is a port that refuses, so a connection made shows as a socket.
class KlineWsVmFrames : public ::testing::Test {
protected:
    // The host is set before the view model exists, and the subscriptions are made before any
    // frame is fed, so no published value is missed. The entity's price "2" and volume "3" are the
    // numbers of decimals that the ticker and deal tests expect.
    void SetUp() override {
        storetest::freshDataFolder("klinewsvm");
        EXNetworkDoctor::shared()->wsKline = "ws://127.0.0.1:" + std::to_string(refusing.port()) + "/kline-api/ws";
        vm = EXKlineWsVm::create();
        vm->kcandleType = "1min";
        vm->entity.symbol = "btcusdt";
        vm->entity.price = "2";
        vm->entity.volume = "3";
        vm->kLineHistroyDatas.subscribe([this](const auto& h) { histories.push_back(h); }).disposed(bag);
        vm->tickPriceData.subscribe([this](const TickItem& t) { tickers.push_back(t); }).disposed(bag);
        vm->depthData.subscribe([this](const auto& d) { depths.push_back(d); }).disposed(bag);
        vm->orderHistoryData.subscribe([this](const auto& d) { dealHistories.push_back(d); }).disposed(bag);
        vm->orderNowData.subscribe([this](const auto& d) { liveDeals.push_back(d); }).disposed(bag);
    }
    // Closes the connections some frames open while the view model and the refusing port still
    // exist.
    void TearDown() override { vm->resetSockets(); }
    // The history connection opening sends its request, as it does on each reconnect.
    void askHistory() { vm->websocketDidConnect(*vm->ws_klineHistory()); }
    // An asked history page.
    void answer(const platform::Value::Object& frame) {
        // The request has to come first, since a history page without one is dropped.
        askHistory();
        feed(EXKlineWsVm::kHistoryKey, frame);
    }
    // A manager that only names the connection a frame came in on.
    void feed(const char* key, const platform::Value::Object& frame) {
        auto from = XWebSocketManager::create();
        from->key = key;
        vm->handleFrame(*from, frame);
    }

    testsupport::RefusingPort refusing;
    std::shared_ptr<EXKlineWsVm> vm;
    rx::DisposeBag bag;
    // The flag is false for a first page and true when an older page has been merged in front of
    // it. The list is the whole history so far, not just the new page.
    std::vector<std::pair<std::vector<KLineChartItem>, bool>> histories;
    std::vector<TickItem> tickers;
    std::vector<std::pair<std::vector<COKDepthChartItem>, float>> depths;
    std::vector<std::vector<TransacionEntity>> dealHistories;
    std::vector<std::vector<TransacionEntity>> liveDeals;
};

// A full page has 300 bars, so 120 mean that nothing older exists. The next page is dropped
// although it was asked for and is older, and the data stays at 120 bars.
TEST_F(KlineWsVmFrames, ShortFirstPageIsTheWholeHistoryAndStartsLiveBars) {
    answer(wsVmHistory(60000, 120));
    ASSERT_EQ(histories.size(), 1u);
    EXPECT_EQ(histories[0].first.size(), 120u);
    EXPECT_FALSE(histories[0].second);
    // The first history page opens the live bar connection by itself. The port refuses it, but the
    // socket is there to be seen.
    EXPECT_TRUE(vm->ws_klineNow()->socket);

    answer(wsVmHistory(60000 - 300 * 60, 300));
    EXPECT_EQ(histories.size(), 1u);
    EXPECT_TRUE(vm->hasFinishAllHistory);
    EXPECT_EQ(vm->originHistoryModel.data.size(), 120u);
}

// Pages are told apart by their bars: one that brings nothing older than the loaded front is
// dropped, and one that does is merged once.
TEST_F(KlineWsVmFrames, AtMostOneOlderPageIsMergedAndTheFirstPageAgainIsDropped) {
    answer(wsVmHistory(60000, 300));
    // The first page again, as a reopened history connection asks for it.
    answer(wsVmHistory(60000, 300));
    EXPECT_EQ(histories.size(), 1u);

    // The older page covers 42000 to 59940, so it goes in front of the 300 loaded bars and makes
    // 600.
    answer(wsVmHistory(60000 - 300 * 60, 300));
    ASSERT_EQ(histories.size(), 2u);
    EXPECT_TRUE(histories[1].second);
    EXPECT_EQ(histories[1].first.size(), 600u);
    EXPECT_EQ(histories[1].first.front().id(), 60000 - 300 * 60);
    EXPECT_EQ(vm->historyCount, 1);

    // This page is older again and was asked for, but one older page has been merged already. It
    // is dropped and the history counts as finished.
    answer(wsVmHistory(60000 - 600 * 60, 300));
    EXPECT_EQ(histories.size(), 2u);
    EXPECT_TRUE(vm->hasFinishAllHistory);

    // A reset starts the history over.
    vm->resetSockets();
    EXPECT_FALSE(vm->hasFinishAllHistory);
    EXPECT_EQ(vm->historyCount, 0);
    answer(wsVmHistory(60000, 300));
    ASSERT_EQ(histories.size(), 3u);
    EXPECT_FALSE(histories[2].second);
    EXPECT_EQ(histories[2].first.size(), 300u);
}

// The view model asks for one page each time its history connection opens;
// frames past those answers were merged as they came.
TEST_F(KlineWsVmFrames, HistoryIsTakenOnlyAsAnsweredSortedAndAPageAtMost) {
    // The connection has not opened yet, so no request is waiting and even a first page is
    // ignored.
    feed(EXKlineWsVm::kHistoryKey, wsVmHistory(60000, 300));
    EXPECT_TRUE(histories.empty());

    // One request, a page far larger than asked and out of order: its newest page, sorted.
    platform::Value::Array bars;
    // The ids run down from 119940 to 60000. After sorting, the newest 300 are kept, so the first
    // bar is number 700 with the id 102000. Neither a channel nor a price is needed, since the
    // frame is known by its connection and a bar by its id.
    for (int i = 999; i >= 0; --i) bars.emplace_back(platform::Value::Object{{"id", platform::Value(60000 + i * 60)}});
    answer(platform::Value::Object{{"data", platform::Value(std::move(bars))}});
    ASSERT_EQ(histories.size(), 1u);
    const auto& first = histories[0].first;
    ASSERT_EQ(first.size(), 300u);
    EXPECT_EQ(first.front().id(), 60000 + 700 * 60);
    EXPECT_TRUE(std::is_sorted(first.begin(), first.end(),
                               [](const KLineChartItem& a, const KLineChartItem& b) { return a.id() < b.id(); }));

    // An older page nobody asked for, then one asked for that overlaps the loaded front.
    feed(EXKlineWsVm::kHistoryKey, wsVmHistory(60000 + 400 * 60, 300));
    EXPECT_EQ(histories.size(), 1u);
    // The loaded bars are numbers 700 to 999 and this page brings 410 to 709. The ten from 700 to
    // 709 are there already, so 290 are added and the total is 590, with no bar twice.
    answer(wsVmHistory(60000 + 410 * 60, 300));
    ASSERT_EQ(histories.size(), 2u);
    EXPECT_EQ(histories[1].first.size(), 590u);
    EXPECT_EQ(histories[1].first.front().id(), 60000 + 410 * 60);
}

// Every request asks for the newest page, so the first page again is the
// answer to a reopened connection's request: it uses that request up, and an
// older page pushed afterwards answers nothing.
TEST_F(KlineWsVmFrames, TheFirstPageAgainAnswersAReopenedConnection) {
    enum class Step { open, firstPage, olderPage };
    struct Row {
        const char* name;
        std::vector<Step> steps;
    };
    // Both rows open two requests and answer both with the first page. If the repeated page left
    // its request open, the older page after it would be merged and the history would grow to 600
    // bars.
    const Row rows[] = {
        {"reopened after the reply", {Step::open, Step::firstPage, Step::open, Step::firstPage, Step::olderPage}},
        {"reopened before the reply", {Step::open, Step::open, Step::firstPage, Step::firstPage, Step::olderPage}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The reset starts the view model's history over, but the list of published histories
        // belongs to the fixture and has to be cleared separately.
        vm->resetSockets();
        histories.clear();
        for (Step step : row.steps) {
            if (step == Step::open) askHistory();
            if (step == Step::firstPage) feed(EXKlineWsVm::kHistoryKey, wsVmHistory(60000, 300));
            if (step == Step::olderPage) feed(EXKlineWsVm::kHistoryKey, wsVmHistory(60000 - 300 * 60, 300));
        }
        ASSERT_EQ(histories.size(), 1u);
        EXPECT_EQ(vm->originHistoryModel.data.size(), 300u);
        EXPECT_EQ(vm->originHistoryModel.data.front().id(), 60000);
    }
}

// A ticker must be strictly newer than the last one. After 200, the frame at 150 is too old, the
// text "200" equals the mark although it is no number, and a frame without a time is dropped as
// well.
TEST_F(KlineWsVmFrames, TickersAreShownOnlyInTimeOrderAtThePairsDecimals) {
    feed(EXKlineWsVm::kPriceKey, wsVmFrame(R"({"ts": 200, "tick": {"close": "27123.456", "rose": "0.01"}})"));
    feed(EXKlineWsVm::kPriceKey, wsVmFrame(R"({"ts": 150, "tick": {"close": "1"}})"));
    feed(EXKlineWsVm::kPriceKey, wsVmFrame(R"({"ts": "200", "tick": {"close": "2"}})"));
    feed(EXKlineWsVm::kPriceKey, wsVmFrame(R"({"tick": {"close": "3"}})"));
    ASSERT_EQ(tickers.size(), 1u);
    // The price is cut and not rounded: at two decimals 27123.456 gives 27123.45, where rounding
    // would give 27123.46.
    EXPECT_EQ(tickers[0].close, "27123.45");
    EXPECT_EQ(tickers[0].precision, 2);
    EXPECT_EQ(vm->latestPriceTS, "200");

    // A newer time without a tick moves the mark on and shows nothing.
    feed(EXKlineWsVm::kPriceKey, wsVmFrame(R"({"ts": 300})"));
    // 250 is newer than the last ticker shown at 200 but older than the mark at 300, so it is
    // dropped.
    feed(EXKlineWsVm::kPriceKey, wsVmFrame(R"({"ts": 250, "tick": {"close": "4"}})"));
    EXPECT_EQ(tickers.size(), 1u);
    EXPECT_EQ(vm->latestPriceTS, "300");
}

TEST_F(KlineWsVmFrames, DepthKeepsAsksThenBidsFromTheFarEndAndTheLargerSide) {
    // The ask [12] has no amount and is left out. Asks keep their order, while bids are turned
    // round, so 8 comes before 9. The amounts are summed per side, 5 + 7.5 = 12.5 for asks and 10
    // + 20 = 30 for bids, and the larger sum is the maximum.
    feed(EXKlineWsVm::kDepthKey,
         wsVmFrame(R"({"tick": {"asks": [[10, 5], [11, 7.5], [12]], "buys": [[9, 10], [8, 20]]}})"));
    ASSERT_EQ(depths.size(), 1u);
    const auto& points = depths[0].first;
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0].type, COKDepthChartItemType::ask);
    EXPECT_DOUBLE_EQ(points[1].value, 11);
    EXPECT_EQ(points[2].type, COKDepthChartItemType::bid);
    EXPECT_DOUBLE_EQ(points[2].value, 8);
    EXPECT_DOUBLE_EQ(points[3].value, 9);
    EXPECT_FLOAT_EQ(depths[0].second, 30);
    EXPECT_FLOAT_EQ(vm->depthMaxAmount, 30);

    // Without a tick the last depth stays.
    feed(EXKlineWsVm::kDepthKey, wsVmFrame(R"({"channel": "market_btcusdt_depth_step0"})"));
    EXPECT_EQ(depths.size(), 1u);
    EXPECT_EQ(vm->depthDatas.size(), 4u);
}

TEST_F(KlineWsVmFrames, DealHistoryIsTakenOnceAndRestartsTheLiveDeals) {
    // The bare 7 in the list is no deal and is skipped. The price loses its trailing zeros, and
    // the volume is cut to three decimals, from 0.12345 to 0.123.
    const auto history =
        wsVmFrame(R"({"data": [{"ts": 1700000000123, "side": "BUY", "price": "27000.5000", "vol": "0.12345"}, 7]})");
    feed(EXKlineWsVm::kHistoryDealKey, history);
    // Once hasOrder is set, a repeated history is ignored, so the deals are not listed twice. Only
    // a reset lets a history in again.
    feed(EXKlineWsVm::kHistoryDealKey, history);
    ASSERT_EQ(dealHistories.size(), 1u);
    ASSERT_EQ(dealHistories[0].size(), 1u);
    EXPECT_EQ(dealHistories[0][0].price, "27000.5");
    EXPECT_EQ(dealHistories[0][0].vol, "0.123");
    EXPECT_TRUE(vm->hasOrder);
    EXPECT_TRUE(vm->ws_nowDeal()->socket);

    feed(EXKlineWsVm::kNowDealKey, wsVmFrame(R"({"tick": {"data": [{"price": "1", "vol": "2"}]}})"));
    // Live deals are read from the data inside the tick. A list at the top level, as history
    // replies have it, publishes nothing here.
    feed(EXKlineWsVm::kNowDealKey, wsVmFrame(R"({"data": [{"price": "1"}]})"));
    ASSERT_EQ(liveDeals.size(), 1u);
    EXPECT_EQ(liveDeals[0][0].price, "1");

    // A history reply without a list still ends the wait, with no deals.
    vm->resetSockets();
    feed(EXKlineWsVm::kHistoryDealKey, wsVmFrame(R"({"data": "none"})"));
    ASSERT_EQ(dealHistories.size(), 2u);
    EXPECT_TRUE(dealHistories[1].empty());
}

// The frame carries a bar list, a time and a tick beside its ping, so a handler that read on would
// find something to use. The empty ticker mark shows that not even the time 900 was taken.
TEST_F(KlineWsVmFrames, PingIsOnlyAnsweredOnEveryConnection) {
    for (const char* key : {EXKlineWsVm::kHistoryKey, EXKlineWsVm::kPriceKey, EXKlineWsVm::kDepthKey,
                            EXKlineWsVm::kHistoryDealKey, EXKlineWsVm::kNowDealKey}) {
        feed(key, wsVmFrame(R"({"ping": 42, "data": [{"id": 60}], "ts": 900, "tick": {"close": "1", "data": []}})"));
    }
    EXPECT_TRUE(histories.empty());
    EXPECT_TRUE(tickers.empty());
    EXPECT_TRUE(depths.empty());
    EXPECT_TRUE(dealHistories.empty());
    EXPECT_TRUE(liveDeals.empty());
    EXPECT_FALSE(vm->hasOrder);
    EXPECT_EQ(vm->latestPriceTS, "");
}

// One-time answers are asked for with "req" and continuing streams with "sub". Both deal
// connections use the same channel, so the callback id is what tells them apart. The limits 150
// and 20 are sent as texts and not as numbers.
TEST_F(KlineWsVmFrames, OpeningMessagesNameTheirChannelsAndCallbacks) {
    struct Row {
        const char* key;
        const char* json;
    };
    const Row rows[] = {
        {EXKlineWsVm::kHistoryKey,
         R"({"event":"req","params":{"channel":"market_btcusdt_kline_1min","cb_id":"Klinebtcusdt"}})"},
        {EXKlineWsVm::kNowKey,
         R"({"event":"sub","params":{"channel":"market_btcusdt_kline_1min","cb_id":"KlineNowbtcusdt"}})"},
        {EXKlineWsVm::kPriceKey,
         R"({"event":"sub","params":{"channel":"market_btcusdt_ticker","cb_id":"mainCellbtcusdt"}})"},
        {EXKlineWsVm::kDepthKey,
         R"({"event":"sub","params":{"channel":"market_btcusdt_depth_step0","cb_id":"KlineDepthbtcusdt",
             "asks":"150","bids":"150"}})"},
        {EXKlineWsVm::kHistoryDealKey,
         R"({"event":"req","params":{"channel":"market_btcusdt_trade_ticker","cb_id":"KlineDownHistorybtcusdt",
             "top":"20"}})"},
        {EXKlineWsVm::kNowDealKey,
         R"({"event":"sub","params":{"channel":"market_btcusdt_trade_ticker","cb_id":"KlineDownbtcusdt"}})"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        // Both sides are compared as parsed objects, so the spacing and line breaks in the table
        // do not matter.
        EXPECT_EQ(vm->openingMessage(row.key), wsVmFrame(row.json));
    }
}

// The home cell's use against the simulator: history, then the rest follows
// from the frames; pings are answered on the connection they came on.
TEST(KlineWsVmEndToEnd, HomeCellLoadsHistoryFollowsLiveDataAndAnswersPings) {
    storetest::freshDataFolder("klinewsvm-e2e");
    ExchangeSim::Exchange exchange{
        {.seed = 3, .marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    ExchangeSim::Server& server = exchange.server();
    ASSERT_TRUE(exchange.start());
    auto market = simtest::held(exchange.market());
    // Has to be set before connectHistory, so that the view model's connections go to the local
    // exchange.
    EXNetworkDoctor::shared()->wsKline = server.wsUrl(ExchangeSim::MarketStream::kPath);

    auto vm = EXKlineWsVm::create();
    vm->kcandleType = "1min";
    vm->entity.symbol = "ethusdt";
    vm->entity.price = "2";
    rx::DisposeBag bag;
    std::vector<std::pair<std::vector<KLineChartItem>, bool>> histories;
    std::vector<KLineChartItem> live;
    std::vector<TickItem> tickers;
    std::size_t depths = 0;
    std::vector<std::vector<TransacionEntity>> dealHistories;
    std::size_t liveDeals = 0;
    vm->kLineHistroyDatas.subscribe([&](const auto& h) { histories.push_back(h); }).disposed(bag);
    vm->kLineNowDatas.subscribe([&](const KLineChartItem& bar) { live.push_back(bar); }).disposed(bag);
    vm->tickPriceData.subscribe([&](const TickItem& t) { tickers.push_back(t); }).disposed(bag);
    vm->depthData.subscribe([&](const auto&) { ++depths; }).disposed(bag);
    vm->orderHistoryData.subscribe([&](const auto& d) { dealHistories.push_back(d); }).disposed(bag);
    vm->orderNowData.subscribe([&](const auto&) { ++liveDeals; }).disposed(bag);

    vm->resetSockets();
    vm->connectHistory();
    const auto waitFor = [](const std::function<bool()>& done) { return RunLoop::runUntil(done, testsupport::kWait); };
    // The history has to arrive first, because its first page is what opens the live bar
    // connection.
    ASSERT_TRUE(waitFor([&] { return !histories.empty(); }));
    EXPECT_EQ(histories[0].first.size(), 300u);
    EXPECT_FALSE(histories[0].second);

    // These three are opened by hand. With the history and the live bars, and the live deals that
    // follow the deal history, all six connections are then in use.
    vm->ws_PriceNow();
    vm->ws_DepthNow();
    vm->ws_historyDeal();
    ASSERT_TRUE(waitFor([&] { return !dealHistories.empty(); }));
    // Twenty is the "top" value that the deal history request asks for.
    EXPECT_EQ(dealHistories[0].size(), 20u);
    // Every channel the frames lead to is subscribed before the push.
    const std::vector<std::string> wanted = {"market_ethusdt_kline_1min", "market_ethusdt_ticker",
                                             "market_ethusdt_depth_step0", "market_ethusdt_trade_ticker"};
    ASSERT_TRUE(waitFor([&] {
        const auto channels = market->subscribedChannels();
        return std::all_of(wanted.begin(), wanted.end(), [&](const std::string& channel) {
            return std::find(channels.begin(), channels.end(), channel) != channels.end();
        });
    }));
    market->pushNow();
    ASSERT_TRUE(waitFor([&] { return !live.empty() && !tickers.empty() && depths > 0 && liveDeals > 0; }));
    // Equal ids are allowed, since the first live bar may update the minute that the history ended
    // with.
    EXPECT_GE(live.back().id(), histories[0].first.back().id());

    // Counts every pong received so far. The check below works with the difference from an earlier
    // count, so pongs from before the ping do not matter.
    const auto pongs = [&] {
        const auto texts = market->receivedTexts();
        return std::count_if(texts.begin(), texts.end(),
                             [](const std::string& t) { return t.find("pong") != std::string::npos; });
    };
    const auto pongsBefore = pongs();
    market->sendPing();
    // Each of the six connections answers its own ping.
    ASSERT_TRUE(waitFor([&] { return pongs() >= pongsBefore + 6; }));

    // The reset must close all the connections. Waiting for the session count to reach zero proves
    // that before the market is stopped, which would end the sessions anyway.
    vm->resetSockets();
    ASSERT_TRUE(waitFor([&] { return market->sessionCount() == 0; }));
    market->stop();
    exchange.stop();
}

}  // namespace
