/*
 * Drives the kline service with hand-made frames and checks the lists and flags it publishes for a
 * chart. Most cases ask for a page and then pass a reply to handleSocketEvent, because a history
 * page is taken only while an ask for it is pending. The fixture gathers the published histories
 * and finish flags, which are compared with the state the service keeps: its loaded bars, page
 * count and finished flag. One case sends its frames through the shared stream instead, so that
 * channel routing and an interval change take part. The last two cases need no service object,
 * since they call static helpers for the depth chart.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/foundation/Json.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/market/EXMarketKlineService.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/market/KLineHistoryPage.hpp"

using namespace Tradehall;

namespace {

// Bar ids are stamps 60 apart, oldest first, so the newest is firstId + (count - 1) * 60: a start
// of 60000 with 300 bars ends at 77940. A count of 0 still gives a frame with a data array, just
// an empty one.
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
    // The framework runs this once before a test body, and tests that loop over rows call it again
    // for each row. So whatever a row can leave behind is replaced or cleared here: the
    // subscriptions, both recorded lists, the data folder and the service. A new recorded member
    // needs the same treatment, or one row's results leak into the next.
    void SetUp() override {
        bag = rx::DisposeBag{};
        histories.clear();
        finishes.clear();
        storetest::freshDataFolder("klineservice");
        service = EXMarketKlineService::create();
        service->entity.symbol = "btcusdt";
        service->entity.price = "4";
        // Its screen's base, shown: the records it asks for are held and routed.
        screen.show();
        service->followFeed(screen.keep([] { return EXMarketSubscription(); }));
        service->kLineHistroyDatas.subscribe([this](const auto& h) { histories.push_back(h); }).disposed(bag);
        service->kLineHistroyFinish.subscribe([this](bool f) { finishes.push_back(f); }).disposed(bag);
    }

    Keelbase::ShownHolds screen;
    std::shared_ptr<EXMarketKlineService> service;
    // One entry per published history: the full list of bars, not just the new ones, with the flag
    // the service sends along. The flag is false for a full or an empty first page, and true for a
    // short first page and for an older page put in front.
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
    // A full page of 300 counts as one page and leaves the history open. With 120 bars there is
    // nothing older to ask for, so the history is finished and the page count stays 0. An empty
    // reply finishes it too, yet is still published once as an empty list, so that the chart hears
    // of it. An open history publishes no finish flag at all, rather than a false one.
    for (const Row row : {Row{300, false, false, 1}, Row{120, true, true, 0}, Row{0, false, true, 0}}) {
        SCOPED_TRACE(row.bars);
        SetUp();
        service->requestKlineHistory();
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
    service->requestKlineHistory();
    service->handleSocketEvent(EXMarketWsEvent::klineHistory, historyFrame(60000, 300));
    service->requestPreviousKlinePage();
    // This page starts at 42000 and ends at 42000 + 299 * 60 = 59940, one step before the loaded
    // front at 60000. The two pages meet without overlap, which is why exactly 600 bars are
    // expected.
    service->handleSocketEvent(EXMarketWsEvent::klineHistory, historyFrame(60000 - 300 * 60, 300));
    ASSERT_EQ(histories.size(), 2u);
    EXPECT_EQ(histories[1].first.size(), 600u);
    EXPECT_TRUE(histories[1].second);
    EXPECT_EQ(histories[1].first.front().id(), 60000 - 300 * 60);

    // The same older page again, and a page newer than the loaded start.
    service->requestPreviousKlinePage();
    service->handleSocketEvent(EXMarketWsEvent::klineHistory, historyFrame(60000 - 300 * 60, 300));
    service->requestKlineHistory();
    // Asking for the first page again leaves the loaded bars in place. The reply starts at 60000,
    // after the loaded front of 42000, so it brings nothing older and is dropped without a new
    // history being published.
    service->handleSocketEvent(EXMarketWsEvent::klineHistory, historyFrame(60000, 10));
    EXPECT_EQ(histories.size(), 2u);

    // A short page ends the history; later pages only finish again.
    service->requestPreviousKlinePage();
    // Twenty bars from 40800 to 41940 end one step before the front at 42000, giving 620. Fewer
    // than a full page means that the exchange has nothing older, so the finish flag goes out
    // together with the last merge.
    service->handleSocketEvent(EXMarketWsEvent::klineHistory, historyFrame(60000 - 320 * 60, 20));
    ASSERT_EQ(histories.size(), 3u);
    EXPECT_EQ(histories[2].first.size(), 620u);
    EXPECT_EQ(finishes, std::vector<bool>{true});
    service->requestPreviousKlinePage();
    // These ids are older than the loaded front and would fit, but the history is already
    // finished, so they are not merged and the flag is sent a second time. The page count stays at
    // 2 because the short page before was not counted.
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

// The screen binds its interval, which asks for the first page at once, then
// takes its hold, which asks again from the start: the first page comes
// twice. A drag back before the second copy lands still gets its older page.
TEST_F(KlineServiceMerge, TheFirstPageAnsweredTwiceLeavesTheOlderPageItsAsk) {
    service->bindCandleScale();
    const auto held = service->holdDetail();
    service->handleSocketEvent(EXMarketWsEvent::klineHistory, historyFrame(60000, 300));
    ASSERT_EQ(histories.size(), 1u);
    service->requestPreviousKlinePage();
    // The repeated copy has to leave the pending ask alone. If it used the ask up, the older page
    // that follows would count as unasked and be dropped, and only one history would have been
    // published.
    service->handleSocketEvent(EXMarketWsEvent::klineHistory, historyFrame(60000, 300));
    service->handleSocketEvent(EXMarketWsEvent::klineHistory, historyFrame(60000 - 300 * 60, 300));
    ASSERT_EQ(histories.size(), 2u) << "the older page was dropped";
    EXPECT_EQ(histories[1].first.size(), 600u);
    EXPECT_EQ(histories[1].first.front().id(), 60000 - 300 * 60);
}

TEST_F(KlineServiceMerge, AnOlderPageIsAskedBeforeTheOldestBarPast32Bits) {
    // The first start lies below 2^31 and its page crosses that limit at the twelfth bar,
    // 2147483660. The second no longer fits a signed 32-bit number, and the third is 2^32, which
    // would turn into 0 if cut to 32 bits.
    for (const std::int64_t first : {std::int64_t{2147483000}, std::int64_t{2200000000}, std::int64_t{4294967296}}) {
        SCOPED_TRACE(first);
        SetUp();
        // A socket that never connects holds the records.
        EXMarketService::shared()->connect("ws://placeholder.invalid/kline-api/ws");
        service->requestKlineHistory();
        service->handleSocketEvent(EXMarketWsEvent::klineHistory, historyFrame(first, 300));
        service->requestPreviousKlinePage();
        // Left empty when no record carries the older page's callback id, so a request that was
        // not recorded fails the comparison instead of passing on a leftover value.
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
    // The fixture's pair has a price of "4", read as four decimals: 27123.456789 becomes
    // 27123.4567, cut rather than rounded, as rounding would give 27123.4568. With "x", which is
    // no number, the text passes through whole. The third frame has no tick and publishes nothing,
    // hence two ticks from three frames.
    service->handleSocketEvent(EXMarketWsEvent::ticker, frame);
    service->entity.price = "x";
    service->handleSocketEvent(EXMarketWsEvent::ticker, frame);
    service->handleSocketEvent(EXMarketWsEvent::ticker, platform::Value::Object{});
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_EQ(ticks[0].close, "27123.4567");
    EXPECT_EQ(ticks[0].precision, 4);
    EXPECT_EQ(ticks[1].close, "27123.456789");
}

// Takes the frame by value, so the caller's frame stays as it was, and overwrites the fixed 1min
// channel that historyFrame writes.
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
// The pair's four channels at the interval now, and nothing that merely
// starts or ends like one of them.
TEST_F(KlineServiceMerge, FollowsOnlyThePairsOwnChannelsAtTheIntervalNow) {
    service->kcandleType = "1min";
    const std::pair<std::string, bool> cases[] = {
        {"market_btcusdt_ticker", true},
        {"market_btcusdt_depth_step0", true},
        {"market_btcusdt_trade_ticker", true},
        {"market_btcusdt_kline_1min", true},
        {"market_btcusdt_kline_15min", false},
        {"market_btcusdt_kline_", false},
        {"market_btcusdt_kline_1mi", false},
        {"market_btcusdtx_ticker", false},
        {"market_btcusd_ticker", false},
        {"market_ethusdt_ticker", false},
        {"market_btcusdt_ticker2", false},
        {"market_btcusdt_depth_step1", false},
        {"xmarket_btcusdt_ticker", false},
        {"market_btcusdt", false},
        {"", false},
    };
    for (const auto& [channel, followed] : cases) EXPECT_EQ(service->followsChannel(channel), followed) << channel;
}

TEST_F(KlineServiceMerge, AfterAnIntervalChangeTheOldChannelsBarsNoLongerArrive) {
    auto stream = EXMarketService::shared();
    // A socket that never connects holds the records.
    stream->connect("ws://placeholder.invalid/kline-api/ws");
    std::vector<KLineChartItem> live;
    service->kLineNowDatas.subscribe([&](const KLineChartItem& bar) { live.push_back(bar); }).disposed(bag);
    service->bindSocketMessages();
    service->kcandleType = "15min";
    // The request does two jobs here: it marks the first page as asked for, and it records the
    // 15min channel, without which the stream would not route the frames below. The interval
    // therefore has to be set before it.
    service->requestKlineHistory();
    const std::string oldChannel = "market_btcusdt_kline_15min";
    stream->routeFrame(onChannel(historyFrame(60000, 300), oldChannel));
    stream->routeFrame(liveBar(oldChannel, 60000 + 300 * 900));
    ASSERT_EQ(histories.size(), 1u);
    ASSERT_EQ(live.size(), 1u);

    // The change has to empty the loaded bars and ask for the new first page by itself. No further
    // request is made below, and still the 5min page must be taken.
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

std::vector<std::int64_t> barRun(std::int64_t first, int count) {
    std::vector<std::int64_t> ids;
    for (int i = 0; i < count; ++i) ids.push_back(first + i * 60);
    return ids;
}

std::vector<std::int64_t> reversedRun(std::int64_t first, int count) {
    auto ids = barRun(first, count);
    std::reverse(ids.begin(), ids.end());
    return ids;
}

platform::Value::Object barsFrame(const std::vector<std::int64_t>& ids) {
    platform::Value::Array bars;
    for (const auto id : ids) {
        bars.emplace_back(platform::Value::Object{
            {"id", platform::Value(id)}, {"open", platform::Value("1")}, {"close", platform::Value("2")}});
    }
    return platform::Value::Object{{"channel", platform::Value("market_btcusdt_kline_1min")},
                                   {"data", platform::Value(std::move(bars))}};
}

// Pages of the stream, each asked for or not, and the history they leave:
// always oldest first with one bar per id.
TEST_F(KlineServiceMerge, PagesAreTakenOnlyAsAskedSortedWithoutRepeatsAndUpToTheCap) {
    constexpr std::int64_t kFront = 6000000;
    constexpr int kCap = static_cast<int>(KLineHistoryPage::kHistoryCap);
    struct Page {
        bool asked;
        std::vector<std::int64_t> ids;
    };
    struct Row {
        const char* name;
        std::vector<Page> pages;
        std::size_t kept;
        std::int64_t first;
        bool finished;
    };
    std::vector<Page> capPages{{true, barRun(kFront, 300)}};
    // Each older page overlaps the loaded front by five bars: 295 new bars a page.
    for (int i = 1; i <= 10; ++i) capPages.push_back({true, barRun(kFront - i * 295 * 60, 300)});
    // The first page and ten older ones make 300 + 10 * 295 = 3250 bars, and this eleventh could
    // bring them to 3545. The row that uses these pages expects exactly the cap, so a cap above
    // 3545 would need more pages here.
    capPages.push_back({true, barRun(kFront - 11 * 295 * 60, 300)});
    std::vector<std::int64_t> repeated = barRun(kFront, 300);
    const auto again = barRun(kFront, 150);
    repeated.insert(repeated.end(), again.begin(), again.end());
    const Row rows[] = {
        {"a first page nobody asked for", {{false, barRun(kFront, 300)}}, 0, 0, false},
        {"an asked first page", {{true, barRun(kFront, 300)}}, 300, kFront, false},
        {"an unsorted first page", {{true, reversedRun(kFront, 300)}}, 300, kFront, false},
        {"a page repeating bars", {{true, repeated}}, 300, kFront, false},
        {"a page far larger than asked keeps its newest",
         {{true, barRun(kFront, 21000)}},
         300,
         kFront + 20700 * 60,
         false},
        {"an older page nobody asked for",
         {{true, barRun(kFront, 300)}, {false, barRun(kFront - 300 * 60, 300)}},
         300,
         kFront,
         false},
        {"an older page overlapping the loaded bars",
         {{true, barRun(kFront, 300)}, {true, barRun(kFront - 295 * 60, 300)}},
         595,
         kFront - 295 * 60,
         false},
        {"an older unsorted page",
         {{true, barRun(kFront, 300)}, {true, reversedRun(kFront - 300 * 60, 300)}},
         600,
         kFront - 300 * 60,
         false},
        {"a page newer than the loaded front",
         {{true, barRun(kFront, 300)}, {true, barRun(kFront + 600, 300)}},
         300,
         kFront,
         false},
        {"two asked pages and a third pushed",
         {{true, barRun(kFront, 300)}, {true, barRun(kFront - 300 * 60, 300)}, {false, barRun(kFront - 600 * 60, 300)}},
         600,
         kFront - 300 * 60,
         false},
        {"pages past the cap keep what fits and end the history", capPages, static_cast<std::size_t>(kCap),
         kFront + 300 * 60 - std::int64_t{kCap} * 60, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        for (const auto& page : row.pages) {
            // Asks the way a screen would: for the first page while nothing is loaded, otherwise
            // for the page before the front. A request loads nothing by itself, so at most one of
            // the two lines acts for a page. Pages marked as not asked arrive with no request made
            // for them.
            if (page.asked && service->originHistoryModel.data.empty()) service->requestKlineHistory();
            if (page.asked && !service->originHistoryModel.data.empty()) service->requestPreviousKlinePage();
            service->handleSocketEvent(EXMarketWsEvent::klineHistory, barsFrame(page.ids));
        }
        const auto& kept = service->originHistoryModel.data;
        ASSERT_EQ(kept.size(), row.kept);
        EXPECT_EQ(service->hasFinishAllHistory, row.finished);
        // A first page that nobody asked for must leave no trace, published or kept. The checks
        // below read the first bar, so they cannot run on an empty history.
        if (kept.empty()) {
            EXPECT_TRUE(histories.empty());
            continue;
        }
        EXPECT_EQ(kept.front().id(), row.first);
        for (std::size_t i = 1; i < kept.size(); ++i) ASSERT_LT(kept[i - 1].id(), kept[i].id()) << "at " << i;
        // What the chart was given last is the history as kept.
        ASSERT_FALSE(histories.empty());
        EXPECT_EQ(histories.back().first.size(), row.kept);
    }
}

TEST(KlineDepthChart, SnapshotKeepsFullEntriesAndReversesTheBids) {
    const auto model = EXKlineDepthModel::fromDictionary(
        *platform::json::parse(
             R"({"asks": [[10, 1, 1], [11, 2]], "buys": [["9", "1", "1"], [8, 2, 3]], "middle": 9.5})")
             ->object());
    // The ask with two numbers is skipped, and texts and numbers are both read. That leaves one
    // ask and two bids, and the bids come out lowest first, 8 then 9, although the frame lists 9
    // first.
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
    // Extra digits are cut, not rounded: 27123.456 at two decimals shows 27123.45, where rounding
    // would show 27123.46. Missing digits are filled with zeros, so 9.5 at four decimals shows
    // 9.5000.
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
