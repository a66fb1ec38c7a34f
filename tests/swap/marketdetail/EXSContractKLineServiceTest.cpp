/*
 * Feeds the contract chart's data service with gzipped JSON frames and checks what it asks for and
 * what it publishes. A test starts a service, reads the socket manager's record map to see which
 * requests and subscriptions it placed, then routes replies and looks at the pages, live bars and
 * finish signals gathered by the fixture. The manager is shared, so several charts of one contract
 * meet in the same map and only their record keys tell them apart. The depth points are checked on
 * a parsed reply alone, and the REST tests run against a simulated API, turning the run loop until
 * replies land.
 */
#include "swap/marketdetail/EXSContractKLineService.hpp"

#include <gtest/gtest.h>

#include <map>

#include <boost/json/serialize.hpp>

#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Compression.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "swap/core/EXSwapSocketManager.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/swap/core/ContractClientFixture.hpp"

namespace {

using Swap::EXCOMarketWsEvent;
using Swap::EXSContractKLineService;
using Swap::EXSKLineChartItem;

Swap::EXContractsModel klineContract(std::int64_t id, std::string subSymbol) {
    Swap::EXContractsModel contract;
    contract.instrument_id = id;
    // Copied before the next line moves subSymbol away; in the other order symbol would take a
    // moved-from string.
    contract.symbol = subSymbol;
    contract.subSymbol = std::move(subSymbol);
    return contract;
}

// Builds a reply of count bars whose ids step by 60 whatever interval the channel names: firstId
// 60000 and count 3 give 60000, 60060 and 60120. A count of 0 gives an empty data array, which is
// still a valid reply. The close is 2 in each bar, so a test can tell a bar that a tick has
// changed.
std::string klinePage(const std::string& channel, std::int64_t firstId, int count, const std::string& cbid = "") {
    std::string bars;
    for (int i = 0; i < count; ++i) {
        if (i) bars += ',';
        bars += R"({"id":)" + std::to_string(firstId + i * 60) + R"(,"open":"1","close":"2","high":"3","low":"0.5"})";
    }
    // Without a cbid the cb_id field is left out altogether, not sent with nothing in it.
    std::string cb = cbid.empty() ? "" : R"(,"cb_id":")" + cbid + "\"";
    return R"({"channel":")" + channel + "\"" + cb + R"(,"data":[)" + bars + "]}";
}

// A tick holds one bar as an object, with the close as a bare number (7 is written 7.000000),
// while klinePage quotes its prices; the service has to read both forms.
std::string klineTick(const std::string& channel, std::int64_t id, double close) {
    return R"({"channel":")" + channel + R"(","tick":{"id":)" + std::to_string(id) + R"(,"close":)" +
           std::to_string(close) + "}}";
}

// One contract service on the shared stream client, fed frames as the
// socket would deliver them; a socket that never connects holds the records.
class KlineServiceTest : public testing::Test {
protected:
    void SetUp() override {
        dataDir = testsupport::makeTempDir("klineservice");
        // The defaults are shared by the whole process, so an interval stored by an earlier test
        // would change the channels here. With the key gone, a new service starts at 15min.
        platform::UserDefaults::standard().removeObject(Swap::EXSMarketKlineService::kScaleKey);
        // The services are given a contract id, and their channels are named by the subSymbol
        // published here: id 1 leads to market_e_btcusdt_ and so on. The list therefore has to be
        // in place before make runs.
        Swap::EXSwapPublicInfo::shared().setSwapInfo(
            {klineContract(1, "e_btcusdt"), klineContract(2, "e_ethusdt"), klineContract(5, "xe_btcusdt")});
        // The .invalid domain is reserved and never resolves, so no real server can answer in
        // place of the routed frames.
        manager()->connectServer("ws://placeholder.invalid/contract-ws");
        service = make(1);
    }
    std::shared_ptr<Swap::EXSwapSocketManager> manager() { return Swap::EXSwapSocketManager::shared(); }
    // Builds a service with its own screen and the three collectors. The collectors capture a raw
    // pointer, so a service is not kept alive by its own observers, and they compare it with
    // `service` at each delivery. Only the service now in that member is recorded: one replaced in
    // mid-test falls silent, and whatever is published before make returns is not collected.
    std::shared_ptr<EXSContractKLineService> make(std::int64_t id) {
        auto s = std::make_shared<EXSContractKLineService>();
        s->setCurrentItemModel(Swap::EXSwapItemModel{id, ""});
        // Its screen, shown: what the service asks for is held in that screen's base.
        auto& shown = screens_[s.get()];
        shown = std::make_unique<Keelbase::ShownHolds>();
        shown->show();
        s->followFeed(shown->keep([] { return Keelbase::MarketSubscription(); }));
        s->kLineHistroyDatas
            .subscribe([this, raw = s.get()](const auto& h) {
                // Copied here: the bars are the service's and change with it.
                if (raw == service.get()) histories.emplace_back(*h.bars, h.olderPage);
            })
            .disposed(bag);
        s->kLineHistroyFinish
            .subscribe([this, raw = s.get()](bool) {
                if (raw == service.get()) ++finishes;
            })
            .disposed(bag);
        s->kLineNowDatas
            .subscribe([this, raw = s.get()](const EXSKLineChartItem& bar) {
                if (raw == service.get()) live.push_back(bar);
            })
            .disposed(bag);
        return s;
    }
    // Goes in where the socket hands over a binary frame, so decompression and dispatch are tested
    // too. The tests check results right after the call, without turning the run loop, so they
    // rely on delivery being synchronous.
    void route(const std::string& json) { manager()->handleBinaryFrame(platform::Compression::gzip(json)); }
    // The service's screen goes.
    void leave(const std::shared_ptr<EXSContractKLineService>& s) { screens_.at(s.get())->hide(); }
    bool recorded(const std::string& key) { return manager()->recordItemMap().contains(key); }
    // Points into the manager's own map, or is null when the key is missing. Read it before doing
    // anything that may drop the record.
    const Swap::EXSWSRecordItem* record(const std::string& key) {
        auto found = manager()->recordItemMap().find(key);
        return found == manager()->recordItemMap().end() ? nullptr : &found->second;
    }
    // The detail screen's start at the stored interval.
    void start(const std::shared_ptr<EXSContractKLineService>& s) {
        // The interval and the frame events are bound before the last call asks for data, so that
        // a reply finds its observers. Binding the interval also asks for the first page by
        // itself.
        s->registerCandleScale();
        s->registerEvents();
        s->getHistoriesAndTicker();
    }

    std::filesystem::path dataDir;
    // Each service's screen; made before the services so it outlives them.
    std::map<const EXSContractKLineService*, std::unique_ptr<Keelbase::ShownHolds>> screens_;
    std::shared_ptr<EXSContractKLineService> service;
    // Each entry is a published page: a copy of all bars held at that moment, and true when the
    // page grew at its old end.
    std::vector<std::pair<std::vector<EXSKLineChartItem>, bool>> histories;
    int finishes = 0;
    std::vector<EXSKLineChartItem> live;
    // Declared last so that it is destroyed first: the subscriptions end before the vectors, the
    // counter and the service they refer to.
    rx::DisposeBag bag;
};

TEST_F(KlineServiceTest, EveryOperationSendsItsRecordAndLineIsSentAsOneMinute) {
    platform::UserDefaults::standard().setString(Swap::EXSMarketKlineService::kScaleKey, "Line");
    // A service reads the stored interval in its constructor, so the one made in SetUp still has
    // 15min and has to be replaced.
    service = make(1);
    start(service);
    // Keys read as the table gives them: channel#event#cbid.
    EXPECT_TRUE(recorded("market_e_btcusdt_kline_1min#req#Klinee_btcusdt"));
    EXPECT_TRUE(recorded("market_e_btcusdt_ticker#sub#klineTicker_e_btcusdt"));
    // Asserted, not expected, because the next two lines dereference the record and it would be
    // null if missing.
    ASSERT_TRUE(recorded("market_e_btcusdt_depth_step0#sub#KlineDepthe_btcusdt"));
    EXPECT_EQ(record("market_e_btcusdt_depth_step0#sub#KlineDepthe_btcusdt")->asks, "150");
    EXPECT_EQ(record("market_e_btcusdt_depth_step0#sub#KlineDepthe_btcusdt")->bids, "150");
    ASSERT_TRUE(recorded("market_e_btcusdt_trade_ticker#req#KlineOrderHistorye_btcusdt"));
    EXPECT_EQ(record("market_e_btcusdt_trade_ticker#req#KlineOrderHistorye_btcusdt")->top, "20");

    // The first page starts the live bars; the deal history the live deals.
    route(klinePage("market_e_btcusdt_kline_1min", 60000, 300, "Klinee_btcusdt"));
    EXPECT_TRUE(recorded("market_e_btcusdt_kline_1min#sub#KlineNewe_btcusdt"));
    route(R"({"channel":"market_e_btcusdt_trade_ticker","data":[{"price":"1","vol":"2","side":"BUY"}]})");
    EXPECT_TRUE(recorded("market_e_btcusdt_trade_ticker#sub#KlineOrderNowe_btcusdt"));

    service->wsHistoryKLinePre();
    const auto* pre = record("market_e_btcusdt_kline_1min#req#KlinePrePagee_btcusdt");
    ASSERT_TRUE(pre);
    EXPECT_EQ(pre->pageSize, 300);
    // The older page is asked for up to the oldest held bar, 60000, and not the newest, which is
    // 60000 + 299 * 60 = 77940.
    EXPECT_EQ(pre->endIdx, 60000);

    // The small chart's records carry the mark on the key only.
    auto small = make(1);
    small->registerCandleScale();
    small->getKlineHistory(true);
    small->getTicker(true);
    // The @s-k mark keeps the small chart's record apart from the full chart's, which has the same
    // channel, event and cbid. The cbid itself stays unmarked, so what is sent to the server is
    // the same for both.
    const auto* mark = record("market_e_btcusdt_kline_1min#req#Klinee_btcusdt@s-k");
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->cbid, "Klinee_btcusdt");
    EXPECT_EQ(mark->channels, "market_e_btcusdt_kline_1min");
    EXPECT_TRUE(recorded("market_e_btcusdt_ticker#sub#klineTicker_e_btcusdt@s-k"));
}

TEST_F(KlineServiceTest, StoredIntervalIsUsedAsStoredAndFifteenMinutesWithout) {
    EXPECT_EQ(Swap::EXSMarketKlineService::storedScale(), "15min");
    platform::UserDefaults::standard().setString(Swap::EXSMarketKlineService::kScaleKey, "");
    EXPECT_EQ(Swap::EXSMarketKlineService::storedScale(), "");
    platform::UserDefaults::standard().setString(Swap::EXSMarketKlineService::kScaleKey, "4h");
    // Nothing is bound or registered on this service: the value comes from the constructor alone.
    auto s = std::make_shared<EXSContractKLineService>();
    EXPECT_EQ(s->candleScale.value(), std::optional<std::string>("4h"));
}

// A page shorter than the 300 bars asked for is the last one. So 299 and 0 finish the history at
// once, while exactly 300 leaves it open, since more may follow. Even the empty page is published,
// once.
TEST_F(KlineServiceTest, FirstPageOfEachSizeOpensOrFinishesTheHistory) {
    struct Row {
        int bars;
        bool finished;
    };
    for (const Row row : {Row{300, false}, Row{299, true}, Row{0, true}}) {
        SCOPED_TRACE(row.bars);
        histories.clear();
        finishes = 0;
        // A new service for each row, since held bars and hasFinishAllHistory would carry over
        // from the row before.
        service = make(1);
        start(service);
        route(klinePage("market_e_btcusdt_kline_15min", 60000, row.bars, "Klinee_btcusdt"));
        ASSERT_EQ(histories.size(), 1u);
        EXPECT_EQ(histories[0].first.size(), static_cast<std::size_t>(row.bars));
        EXPECT_FALSE(histories[0].second);
        EXPECT_EQ(finishes, row.finished ? 1 : 0);
        EXPECT_EQ(service->hasFinishAllHistory, row.finished);
        // Live bars follow even an empty history.
        EXPECT_TRUE(recorded("market_e_btcusdt_kline_15min#sub#KlineNewe_btcusdt"));
    }
}

TEST_F(KlineServiceTest, OlderPagesShiftByWhatTheyPrependedAndStalePagesChangeNothing) {
    const std::string channel = "market_e_btcusdt_kline_15min";
    // Nothing held: no previous page is asked for.
    service->wsHistoryKLinePre();
    EXPECT_FALSE(recorded(channel + "#req#KlinePrePagee_btcusdt"));
    start(service);
    route(klinePage(channel, 600000, 300, "Klinee_btcusdt"));
    service->wsHistoryKLinePre();
    // These bars run from 582000 to 599940, one step short of the held start at 600000, so the two
    // pages join without overlap or gap.
    route(klinePage(channel, 600000 - 300 * 60, 300, "KlinePrePagee_btcusdt"));
    ASSERT_EQ(histories.size(), 2u);
    EXPECT_TRUE(histories[1].second);
    EXPECT_EQ(service->lastPrependedCount, 300);

    // The same page again, and one starting at the held start: dropped.
    service->wsHistoryKLinePre();
    // The held bars now start at 582000, and so does this page: it has nothing older to add.
    route(klinePage(channel, 600000 - 300 * 60, 300, "KlinePrePagee_btcusdt"));
    service->wsHistoryKLinePre();
    route(klinePage(channel, 600000 - 300 * 60, 5, "KlinePrePagee_btcusdt"));
    EXPECT_EQ(histories.size(), 2u);
    // The second stale page had only 5 bars, yet it does not finish the history. If its size
    // counted, the chart would stop asking while older bars were still to come.
    EXPECT_EQ(finishes, 0);

    // The last, short page prepends 40 bars and finishes.
    service->wsHistoryKLinePre();
    // Runs from 579600 to 581940, just before the held start at 582000, which makes 300 + 300 + 40
    // = 640 bars.
    route(klinePage(channel, 600000 - 340 * 60, 40, "KlinePrePagee_btcusdt"));
    ASSERT_EQ(histories.size(), 3u);
    EXPECT_EQ(histories[2].first.size(), 640u);
    EXPECT_TRUE(histories[2].second);
    // The count is for the latest page only, 40 and not 340, as a chart has to shift by just the
    // bars put in front since it last drew.
    EXPECT_EQ(service->lastPrependedCount, 40);
    EXPECT_EQ(finishes, 1);
    // After the end only the finish repeats.
    service->wsHistoryKLinePre();
    route(klinePage(channel, 0, 300, "KlinePrePagee_btcusdt"));
    EXPECT_EQ(histories.size(), 3u);
    EXPECT_EQ(finishes, 2);
    EXPECT_EQ(service->historyCount, 2);
}

// The detail binds its interval as it loads, which asks for the first page at
// once, and takes its feed from the start as it shows, which asks again: the
// first page comes twice. A drag back before the second copy lands still gets
// its older page.
TEST_F(KlineServiceTest, TheFirstPageAnsweredTwiceLeavesTheOlderPageItsAsk) {
    const std::string channel = "market_e_btcusdt_kline_15min";
    service->registerCandleScale();
    service->registerEvents();
    service->takeHistoriesAndTicker();
    route(klinePage(channel, 600000, 300, "Klinee_btcusdt"));
    ASSERT_EQ(histories.size(), 1u);
    service->wsHistoryKLinePre();
    // The second copy comes while the older page is still awaited. It must neither be published
    // again nor end that wait, or the page routed next would count as unasked and be dropped.
    route(klinePage(channel, 600000, 300, "Klinee_btcusdt"));
    route(klinePage(channel, 600000 - 300 * 60, 300, "KlinePrePagee_btcusdt"));
    ASSERT_EQ(histories.size(), 2u) << "the older page was dropped";
    EXPECT_EQ(histories[1].first.size(), 600u);
    EXPECT_TRUE(histories[1].second);
}

TEST_F(KlineServiceTest, LiveBarsMergeByIdSoAnOlderPageKeepsThem) {
    const std::string channel = "market_e_btcusdt_kline_15min";
    start(service);
    route(klinePage(channel, 600000, 300, "Klinee_btcusdt"));
    const std::int64_t last = 600000 + 299 * 60;
    route(klineTick(channel, last, 7));       // the last bar moves
    route(klineTick(channel, last + 60, 8));  // a new bar
    route(klineTick(channel, last - 60, 9));  // an older one: handed on, not merged
    EXPECT_EQ(live.size(), 3u);
    // 300 bars and one appended. A tick with the last bar's id replaces that bar (index 299, close
    // 7), one with a later id is added, and one with an earlier id is published but leaves index
    // 298 at the page's close of 2.
    ASSERT_EQ(service->originHistoryModel.data.size(), 301u);
    EXPECT_EQ(service->originHistoryModel.data[299].close, 7);
    EXPECT_EQ(service->originHistoryModel.data[298].close, 2);

    service->wsHistoryKLinePre();
    route(klinePage(channel, 600000 - 300 * 60, 300, "KlinePrePagee_btcusdt"));
    ASSERT_EQ(histories.size(), 2u);
    // 300 older bars in front of the 301 held ones. The live bars survive because ticks are merged
    // into the held history, from which each page is published anew.
    ASSERT_EQ(histories[1].first.size(), 601u);
    EXPECT_EQ(histories[1].first.back().id(), last + 60);
    EXPECT_EQ(histories[1].first.back().close, 8);
}

TEST_F(KlineServiceTest, FramesReachOnlyTheChartOfTheirExactChannelAndRequest) {
    start(service);
    // Another contract whose symbol ends in this one's.
    auto other = make(5);
    start(other);
    // "xe_btcusdt" ends in "e_btcusdt", so matching a channel by its ending or by a part of it
    // would hand this page to the wrong chart. The histories list records only `service`, so it
    // has to stay empty.
    route(klinePage("market_xe_btcusdt_kline_15min", 600000, 300, "Klinexe_btcusdt"));
    EXPECT_TRUE(histories.empty());

    // An interval switch: the old interval's late reply is not the new first page.
    service->candleScale.accept(std::string("1day"));
    EXPECT_EQ(service->kcandleType(), "1day");
    EXPECT_TRUE(recorded("market_e_btcusdt_kline_1day#req#Klinee_btcusdt"));
    // This reply has the right cb_id on the old channel, and the next one the right channel with a
    // foreign cb_id. A first page is taken only when both fit.
    route(klinePage("market_e_btcusdt_kline_15min", 600000, 300, "Klinee_btcusdt"));
    EXPECT_TRUE(histories.empty());
    // A reply to somebody else's request on the same channel.
    route(klinePage("market_e_btcusdt_kline_1day", 864000, 300, "Somebodye_btcusdt"));
    EXPECT_TRUE(histories.empty());
    route(klinePage("market_e_btcusdt_kline_1day", 864000, 300, "Klinee_btcusdt"));
    ASSERT_EQ(histories.size(), 1u);
    EXPECT_EQ(histories[0].first.front().id(), 864000);

    // A second chart of the same contract does not take this one's pages.
    std::vector<std::size_t> seen;
    // Made by hand because the collectors in make listen only to `service`. It hears the frames of
    // its contract but has asked for nothing, so a page reaching it would show up in seen.
    auto twin = std::make_shared<EXSContractKLineService>();
    twin->setCurrentItemModel(Swap::EXSwapItemModel{1, ""});
    twin->kLineHistroyDatas.subscribe([&](const auto& h) { seen.push_back(h.bars->size()); }).disposed(bag);
    twin->registerEvents();
    service->wsHistoryKLinePre();
    route(klinePage("market_e_btcusdt_kline_1day", 864000 - 300 * 86400, 300, "KlinePrePagee_btcusdt"));
    EXPECT_EQ(histories.size(), 2u);
    EXPECT_TRUE(seen.empty());
}

TEST_F(KlineServiceTest, CancellingEndsOnlyThisServicesSubscriptions) {
    // The trading screen's own book and ticker of the same contract.
    manager()->currentItemModel = Swap::EXSwapItemModel{1, ""};
    // Once the detail has started, one ticker channel has three records: the trading screen's
    // without a cbid, the small chart's with the @s-k mark and the detail's own. Cancelling by
    // channel alone would end all three.
    auto tradingScreen = manager()->getCurrentTicker();
    auto small = make(1);
    small->getTicker(true);
    start(service);
    route(klinePage("market_e_btcusdt_kline_15min", 600000, 300, "Klinee_btcusdt"));
    service->startFetchDepthChartDataTimer();
    ASSERT_TRUE(service->fetchDepthChartDataTimer);

    // A closing screen does both: the service is stopped, and the screen that holds its
    // subscriptions is hidden. The checks below cover the two together.
    service->stop();
    leave(service);
    EXPECT_FALSE(recorded("market_e_btcusdt_ticker#sub#klineTicker_e_btcusdt"));
    EXPECT_FALSE(recorded("market_e_btcusdt_kline_15min#sub#KlineNewe_btcusdt"));
    EXPECT_TRUE(recorded("market_e_btcusdt_ticker#sub#"));
    EXPECT_TRUE(recorded("market_e_btcusdt_ticker#sub#klineTicker_e_btcusdt@s-k"));
    EXPECT_TRUE(service->originHistoryModel.data.empty());
    EXPECT_FALSE(service->fetchDepthChartDataTimer);
    // The small chart's own subscriptions end by themselves, the screen's stay.
    small->dropSmallKline();
    EXPECT_FALSE(recorded("market_e_btcusdt_ticker#sub#klineTicker_e_btcusdt@s-k"));
    EXPECT_TRUE(recorded("market_e_btcusdt_ticker#sub#"));

    // An interval switch ends this chart's live bars, never a twin's.
    start(service);
    auto twin = make(1);
    twin->registerCandleScale();
    route(klinePage("market_e_btcusdt_kline_15min", 600000, 300, "Klinee_btcusdt"));
    // The twin subscribes under the very key that the service uses, so one record serves both
    // charts. When the service changes its interval it may give up only its own share, and the
    // record has to stay for the twin.
    twin->connectKlineNow();
    service->candleScale.accept(std::string("1day"));
    EXPECT_TRUE(recorded("market_e_btcusdt_kline_15min#sub#KlineNewe_btcusdt"));
}

TEST_F(KlineServiceTest, RegisteringAgainKeepsOneIntervalObserver) {
    service->registerCandleScale();
    service->registerCandleScale();
    service->registerEvents();
    service->registerEvents();
    service->getHistoriesAndTicker();
    service->candleScale.accept(std::string("5min"));
    // One reply is routed after the switch, so a second observer left by the repeated registration
    // would show as a second entry in histories.
    route(klinePage("market_e_btcusdt_kline_5min", 600000, 300, "Klinee_btcusdt"));
    // One switch asked for one page, and one observer merged it once.
    EXPECT_EQ(histories.size(), 1u);
    EXPECT_EQ(service->originHistoryModel.data.size(), 300u);
}

TEST(KlineDepthChartPoints, EntriesOfThreeValuesBecomePointsWithBidsReversed) {
    // Covers the ways an entry can look: numbers as text or bare, two values instead of three
    // (dropped), and text that is no number (read as 0).
    const auto parsed = platform::json::parse(
        R"({"asks":[["1.5","2","3"],[2,1],[2.5,4,7]],"buys":[[1.4,1,1],["1.3","2","3"],[1.2,"x",3]]})");
    ASSERT_TRUE(parsed && parsed->object());
    const auto* reply = parsed->object();
    const auto points =
        Swap::EXSMarketKlineService::mapDepthChartData(Swap::EXCOKlineDepthModel::fromDictionary(*reply));
    struct Row {
        double value, amount, depth;
        Swap::COKDepthChartItemType type;
    };
    using T = Swap::COKDepthChartItemType;
    // Asks come first in the order given. The bids arrive from the highest price down, 1.4 to 1.2,
    // and come out rising, 1.2 to 1.4.
    const std::vector<Row> expected = {
        {1.5, 2, 3, T::ask}, {2.5, 4, 7, T::ask}, {1.2, 0, 3, T::bid}, {1.3, 2, 3, T::bid}, {1.4, 1, 1, T::bid}};
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(points[i].value, expected[i].value);
        EXPECT_DOUBLE_EQ(points[i].amount, expected[i].amount);
        EXPECT_DOUBLE_EQ(points[i].depthAmount, expected[i].depth);
        EXPECT_EQ(points[i].type, expected[i].type);
    }
}

// The REST side against the simulator.
class KlineServiceRest : public contractclienttest::ContractScreenFixture {};

// The request is made for contract 1 and its reply arrives when contract 2 is current. Taking it
// would draw one contract's depth on the other's chart.
TEST_F(KlineServiceRest, DepthChartOfASwitchedContractIsDroppedAndIdZeroAsksNoFigures) {
    auto service = std::make_shared<EXSContractKLineService>();
    std::vector<std::string> middles;
    rx::DisposeBag bag;
    service->depthChartData.subscribe([&](const auto& d) { middles.push_back(d.second); }).disposed(bag);
    service->setCurrentItemModel(Swap::EXSwapItemModel{1, ""});
    service->p_fetchDepthChartData();
    service->setCurrentItemModel(Swap::EXSwapItemModel{2, ""});
    const auto asked = [&] { return api->requestCount("common/depth_map"); };
    // Waits until the request is counted and nothing is pending any more. Waiting for the request
    // alone would let the check for an empty list pass before the reply had come.
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return asked() == 1 && pending->out == 0; }, testsupport::kWait));
    EXPECT_TRUE(middles.empty());
    service->p_fetchDepthChartData();
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return middles.size() == 1; }, testsupport::kWait));
    // "%f": six decimals.
    EXPECT_EQ(middles[0].size() - middles[0].find('.'), 7u);

    std::vector<std::int64_t> figures;
    service->publicMarketData.subscribe([&](const auto& p) { figures.push_back(p.second); }).disposed(bag);
    service->startQueryPublicMarketInfoTimer(0, "ETH-USDT");
    service->startQueryPublicMarketInfoTimer(2, "");
    // Read without turning the run loop, so it covers requests made within the two calls
    // themselves. The timer is running all the same, as the next line shows.
    EXPECT_EQ(api->requestCount("common/public_market_info"), 0u);
    EXPECT_TRUE(service->queryPublicMarketInfoTimer && service->queryPublicMarketInfoTimer->isValid());
    service->startQueryPublicMarketInfoTimer(2, "ETH-USDT");
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return figures.size() == 1; }, testsupport::kWait));
    EXPECT_EQ(figures[0], 2);
    service->stopQueryPublicMarketInfoTimer();
}

}  // namespace
