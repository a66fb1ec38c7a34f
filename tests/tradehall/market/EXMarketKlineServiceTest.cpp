#include <gtest/gtest.h>

#include "platform/foundation/Json.hpp"
#include "tests/tradehall/stores/StoreTestSupport.hpp"
#include "tradehall/market/EXMarketKlineService.hpp"
#include "tradehall/market/EXMarketService.hpp"

using namespace Tradehall;

namespace {

platform::Value::Object historyFrame(std::int64_t firstId, int count) {
    platform::Value::Array bars;
    for (int i = 0; i < count; ++i) {
        bars.emplace_back(platform::Value::Object{{"id", platform::Value(firstId + i * 60)},
                                                  {"open", platform::Value("1")},
                                                  {"close", platform::Value("2")}});
    }
    return platform::Value::Object{{"channel", platform::Value("market_btcusdt_kline_1min")},
                                   {"data", platform::Value(std::move(bars))}};
}

// The service's merging, fed frames directly (no stream: sends are ignored).
class KlineServiceMerge : public ::testing::Test {
protected:
    void SetUp() override {
        bag = rx::DisposeBag{};
        histories.clear();
        finishes.clear();
        storetest::freshDataFolder("klineservice");
        service = EXMarketKlineService::create();
        service->entity.symbol = "btcusdt";
        service->entity.price = "4";
        service->kLineHistroyDatas.subscribe([this](const auto& h) { histories.push_back(h); }).disposed(bag);
        service->kLineHistroyFinish.subscribe([this](bool f) { finishes.push_back(f); }).disposed(bag);
    }

    std::shared_ptr<EXMarketKlineService> service;
    std::vector<std::pair<std::vector<KLineChartItem>, bool>> histories;
    std::vector<bool> finishes;
    rx::DisposeBag bag;
};

TEST_F(KlineServiceMerge, FirstReplyOfEachSizeStartsTheHistory) {
    struct Row {
        int bars;
        bool keepPlace;
        bool finished;
        int pages;
    };
    for (const Row row : {Row{300, false, false, 1}, Row{120, true, true, 0}, Row{0, false, true, 0}}) {
        SCOPED_TRACE(row.bars);
        SetUp();
        service->handleSocketEvent(EXMarketWsEvent::klineHistory, historyFrame(60000, row.bars));
        ASSERT_EQ(histories.size(), 1u);
        EXPECT_EQ(histories[0].first.size(), static_cast<std::size_t>(row.bars));
        EXPECT_EQ(histories[0].second, row.keepPlace);
        EXPECT_EQ(finishes, row.finished ? std::vector<bool>{true} : std::vector<bool>{});
        EXPECT_EQ(service->historyCount, row.pages);
        EXPECT_EQ(service->hasFinishAllHistory, row.finished);
    }
}

TEST_F(KlineServiceMerge, OlderPagesGoInFrontAndRepeatedOrLatePagesAreDropped) {
    service->handleSocketEvent(EXMarketWsEvent::klineHistory, historyFrame(60000, 300));
    service->handleSocketEvent(EXMarketWsEvent::klineHistory, historyFrame(60000 - 300 * 60, 300));
    ASSERT_EQ(histories.size(), 2u);
    EXPECT_EQ(histories[1].first.size(), 600u);
    EXPECT_TRUE(histories[1].second);
    EXPECT_EQ(histories[1].first.front().id(), 60000 - 300 * 60);

    // The same older page again, and a page newer than the loaded start.
    service->handleSocketEvent(EXMarketWsEvent::klineHistory, historyFrame(60000 - 300 * 60, 300));
    service->handleSocketEvent(EXMarketWsEvent::klineHistory, historyFrame(60000, 10));
    EXPECT_EQ(histories.size(), 2u);

    // A short page ends the history; later pages only finish again.
    service->handleSocketEvent(EXMarketWsEvent::klineHistory, historyFrame(60000 - 320 * 60, 20));
    ASSERT_EQ(histories.size(), 3u);
    EXPECT_EQ(histories[2].first.size(), 620u);
    EXPECT_EQ(finishes, std::vector<bool>{true});
    service->handleSocketEvent(EXMarketWsEvent::klineHistory, historyFrame(0, 20));
    EXPECT_EQ(histories.size(), 3u);
    EXPECT_EQ(finishes, (std::vector<bool>{true, true}));
    EXPECT_EQ(service->historyCount, 2);

    // A live bar is handed on, never merged.
    std::vector<KLineChartItem> live;
    service->kLineNowDatas.subscribe([&](const KLineChartItem& bar) { live.push_back(bar); }).disposed(bag);
    service->handleSocketEvent(
        EXMarketWsEvent::klineHistory,
        platform::Value::Object{{"tick", platform::Value(platform::Value::Object{{"id", platform::Value(60000)}})}});
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(service->originHistoryModel.data.size(), 620u);
}

TEST_F(KlineServiceMerge, AnOlderPageIsAskedBeforeTheOldestBarPast32Bits) {
    for (const std::int64_t first : {std::int64_t{2147483000}, std::int64_t{2200000000}, std::int64_t{4294967296}}) {
        SCOPED_TRACE(first);
        SetUp();
        // A socket that never connects holds the records.
        EXMarketService::shared()->connect("ws://placeholder.invalid/kline-api/ws");
        service->handleSocketEvent(EXMarketWsEvent::klineHistory, historyFrame(first, 300));
        service->requestPreviousKlinePage();
        std::optional<std::int64_t> asked;
        for (const auto& [key, item] : EXMarketService::shared()->recordItemMap())
            if (item.cbid == "KlinePrePagebtcusdt") asked = item.endIdx;
        EXPECT_EQ(asked, first);
    }
}

TEST_F(KlineServiceMerge, TickerCloseIsCutToThePairsDecimals) {
    std::vector<TickItem> ticks;
    service->tickPriceData.subscribe([&](const TickItem& t) { ticks.push_back(t); }).disposed(bag);
    const auto frame = *platform::json::parse(R"({"tick": {"close": "27123.456789", "rose": "0.01"}})")->object();
    service->handleSocketEvent(EXMarketWsEvent::ticker, frame);
    service->entity.price = "x";
    service->handleSocketEvent(EXMarketWsEvent::ticker, frame);
    service->handleSocketEvent(EXMarketWsEvent::ticker, platform::Value::Object{});
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_EQ(ticks[0].close, "27123.4567");
    EXPECT_EQ(ticks[0].precision, 4);
    EXPECT_EQ(ticks[1].close, "27123.456789");
}

platform::Value::Object onChannel(platform::Value::Object frame, const std::string& channel) {
    frame["channel"] = platform::Value(channel);
    return frame;
}

platform::Value::Object liveBar(const std::string& channel, std::int64_t id) {
    return platform::Value::Object{{"channel", platform::Value(channel)},
                                   {"tick", platform::Value(platform::Value::Object{{"id", platform::Value(id)},
                                                                                    {"close", platform::Value("2")}})}};
}

// The stream routes the frames of recorded channels; an interval change
// leaves the old channel's history request recorded, so its late bars still
// reach the stream's subscribers.
TEST_F(KlineServiceMerge, AfterAnIntervalChangeTheOldChannelsBarsNoLongerArrive) {
    auto stream = EXMarketService::shared();
    // A socket that never connects holds the records.
    stream->connect("ws://placeholder.invalid/kline-api/ws");
    std::vector<KLineChartItem> live;
    service->kLineNowDatas.subscribe([&](const KLineChartItem& bar) { live.push_back(bar); }).disposed(bag);
    service->bindSocketMessages();
    service->kcandleType = "15min";
    service->requestKlineHistory();
    const std::string oldChannel = "market_btcusdt_kline_15min";
    stream->routeFrame(onChannel(historyFrame(60000, 300), oldChannel));
    stream->routeFrame(liveBar(oldChannel, 60000 + 300 * 900));
    ASSERT_EQ(histories.size(), 1u);
    ASSERT_EQ(live.size(), 1u);

    service->changeCandleScale("5min");
    ASSERT_EQ(service->klineChannel(), "market_btcusdt_kline_5min");
    // Late frames of the old interval: a live bar, and an older page it was asked for.
    stream->routeFrame(liveBar(oldChannel, 60000 + 301 * 900));
    stream->routeFrame(onChannel(historyFrame(60000 - 300 * 900, 300), oldChannel));
    EXPECT_EQ(live.size(), 1u);
    EXPECT_EQ(histories.size(), 1u);
    EXPECT_TRUE(service->originHistoryModel.data.empty());

    // The new interval's frames come through.
    stream->routeFrame(onChannel(historyFrame(90000, 300), service->klineChannel()));
    stream->routeFrame(liveBar(service->klineChannel(), 90000 + 300 * 300));
    ASSERT_EQ(histories.size(), 2u);
    EXPECT_EQ(histories[1].first.front().id(), 90000);
    EXPECT_EQ(live.size(), 2u);
}

TEST(KlineDepthChart, SnapshotKeepsFullEntriesAndReversesTheBids) {
    const auto model = EXKlineDepthModel::fromDictionary(
        *platform::json::parse(
             R"({"asks": [[10, 1, 1], [11, 2]], "buys": [["9", "1", "1"], [8, 2, 3]], "middle": 9.5})")
             ->object());
    const auto points = EXMarketKlineService::depthChartItems(model);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].type, COKDepthChartItemType::ask);
    EXPECT_DOUBLE_EQ(points[1].value, 8);
    EXPECT_DOUBLE_EQ(points[1].depthAmount, 3);
    EXPECT_DOUBLE_EQ(points[2].value, 9);
}

// Six fixed decimals showed every price below 1e-6 as "0.000000".
TEST(KlineDepthChart, MiddlePriceIsWrittenAtThePairsPrecision) {
    struct Row {
        double middle;
        const char* decimals;
        const char* shown;
    };
    const Row rows[] = {
        {0.00000012, "8", "0.00000012"},
        {0.00000012345, "10", "0.0000001234"},
        {27123.456, "2", "27123.45"},
        {9.5, "4", "9.5000"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.shown);
        CoinMapEntity pair;
        pair.price = row.decimals;
        EXPECT_EQ(EXMarketKlineService::middlePriceText(row.middle, pair), row.shown);
    }
}

}  // namespace
