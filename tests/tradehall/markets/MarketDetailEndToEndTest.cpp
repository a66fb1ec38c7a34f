/*
 * Drives the market detail service against an exchange simulator running in the same process, over
 * a real socket and HTTP port. The fixture starts the simulator, connects the shared market
 * stream, and records whatever the service publishes into lists; the tests then wait for those
 * lists to grow. The simulator's streams are still, so live data arrives only after a test calls
 * pushNow. Time moves only as the run loop is run or advanced, which is how retries and the
 * depth-chart poll are reached. The tests cover paging, reconnection, switching pairs and the
 * review data.
 */
#include <gtest/gtest.h>

#include <memory>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/catalogue/Catalogue.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tests/tradehall/markets/LocalMarketExchange.hpp"
#include "tradehall/base/core/market/EXMarketKlineService.hpp"
#include "tradehall/base/core/market/EXMarketReqVm.hpp"
#include "tradehall/base/core/market/EXMarketService.hpp"
#include "tradehall/base/core/market/EXMenuSelectionModel.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"

using namespace Tradehall;
using platform::RunLoop;

namespace {

// One running local exchange: API, catalogue, market stream and depth chart.
// The detail screen's owner of the service, driving it as the screen does:
// reset, bind, subscribe and poll, and the same again after a reconnection.
class MarketDetailEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("marketdetail");
        ui.install();
        // The candle scale is stored before the service exists, so that its first subscription is
        // for 15-minute bars; the channel names and the 900-second steps checked later rest on it.
        ASSERT_TRUE(XUserDefault::setObject(platform::Value("15min"), EXMenuSelectionModel::kScaleKey).ok());
        exchange = std::make_unique<ExchangeSim::Exchange>(markettest::stillExchange(11));
        ASSERT_TRUE(exchange->start());
        // No port was asked for, so the one in use is read back and kept for restarting the
        // exchange at the same address.
        port = exchange->server().port();
        EXNetworkDoctor::shared()->appApihost = exchange->server().httpUrl("/");
        auto stream = EXMarketService::shared();
        // For the rest of this test's context.
        EXMarketServiceHost::install(std::make_shared<markettest::FixedMarketHost>(exchange->marketStreamUrl()));
        stream->connectToMarketHost();
        // The service subscribes further down, so the socket must be up first; otherwise the first
        // page would depend on how fast the connection opens.
        ASSERT_TRUE(waitFor([&] { return stream->webSocket() && stream->webSocket()->isConnected(); }));

        const auto quote = exchange->catalogue().pairQuotes().at("btcusdt");
        service = EXMarketKlineService::create();
        service->entity.symbol = "btcusdt";
        // The entity's price field carries the pair's number of decimals as text, not a price.
        service->entity.price = std::to_string(quote.precision);
        // The recorders are attached before anything is requested, so the first page cannot be
        // missed.
        record();
        // The service does not renew itself here: the owner listens for the reconnection and asks
        // it to subscribe again. Without this observer no new history page would follow a drop.
        reconnected = platform::NotificationCenter::defaultCenter().addObserver(
            EXMarketService::kReconnectedNotification, nullptr,
            [this](const platform::Notification&) { service->renewDetail(); });

        service->reset();
        service->bindCandleScale();
        service->bindSocketMessages();
        // The detail screen's base, which takes the feed as it shows.
        service->followFeed(screen.keep([this] { return service->holdDetail(); }));
        screen.show();
        service->startDepthChartTimer();
    }
    // This also runs when an assertion in SetUp failed, so the service may still be null. The
    // screen's callback reaches the service through the fixture, hence the screen is hidden before
    // the service is released, and the exchange goes last.
    void TearDown() override {
        if (service) service->stop();
        screen.hide();
        service.reset();
        exchange.reset();
    }

    void record() {
        service->kLineHistroyDatas.subscribe([this](const auto& h) { histories.push_back(h); }).disposed(bag);
        service->kLineHistroyFinish.subscribe([this](bool f) { finishes.push_back(f); }).disposed(bag);
        service->kLineNowDatas.subscribe([this](const KLineChartItem& b) { liveBars.push_back(b); }).disposed(bag);
        service->tickPriceData.subscribe([this](const TickItem& t) { tickers.push_back(t); }).disposed(bag);
        service->depthData.subscribe([this](const auto& d) { depths.push_back(d); }).disposed(bag);
        service->depthChartData.subscribe([this](const auto& d) { charts.push_back(d); }).disposed(bag);
        service->orderHistoryData.subscribe([this](const auto& d) { dealHistories.push_back(d); }).disposed(bag);
        service->orderNowData.subscribe([this](const auto& d) { liveDeals.push_back(d); }).disposed(bag);
    }

    static bool waitFor(const std::function<bool()>& done) { return RunLoop::runUntil(done, testsupport::kWait); }

    // After a dropped connection: the stream retries on the clock.
    bool waitReconnected(std::size_t historiesBefore) {
        // Each step moves the clock by one second, so that a retry falls due, and then gives the
        // loop up to half a second to carry the traffic. Success is a new history page rather than
        // an open socket, which proves that the owner subscribed again too.
        for (int step = 0; step < 60; ++step) {
            RunLoop::advance(1.0);
            if (RunLoop::runUntil([&] { return histories.size() > historiesBefore; }, 0.5)) return true;
        }
        return false;
    }

    // Waits for the deal history first, then pushes once and expects each live list to grow. Deals
    // are only checked for being non-empty, so a caller that runs this a second time must clear
    // both deal lists beforehand, or old entries would satisfy it.
    void expectLiveDataFlows() {
        const auto bars = liveBars.size();
        const auto ticks = tickers.size();
        const auto books = depths.size();
        ASSERT_TRUE(waitFor([&] { return !dealHistories.empty(); }));
        exchange->market().pushNow();
        ASSERT_TRUE(waitFor([&] {
            return liveBars.size() > bars && tickers.size() > ticks && depths.size() > books && !liveDeals.empty();
        }));
    }

    nettest::UIRecorder ui;
    std::unique_ptr<ExchangeSim::Exchange> exchange;
    std::uint16_t port = 0;
    Keelbase::ShownHolds screen;
    std::shared_ptr<EXMarketKlineService> service;
    platform::ObserverToken reconnected;
    rx::DisposeBag bag;
    // The flag is false for a page that starts the chart over and true for an older page fetched
    // by paging back.
    std::vector<std::pair<std::vector<KLineChartItem>, bool>> histories;
    std::vector<bool> finishes;
    std::vector<KLineChartItem> liveBars;
    std::vector<TickItem> tickers;
    std::vector<std::pair<std::vector<COKDepthChartItem>, float>> depths;
    // The text beside the items is the middle price, already formatted.
    std::vector<std::pair<std::vector<COKDepthChartItem>, std::string>> charts;
    std::vector<std::vector<EXTickDataItem>> dealHistories;
    std::vector<std::vector<EXTickDataItem>> liveDeals;
};

TEST_F(MarketDetailEndToEnd, PagesBackToTheStartFollowsTheMarketAndGoesOnAfterDropsAndRestarts) {
    // The first page: 300 bars of the 15-minute channel, the chart starts over.
    ASSERT_TRUE(waitFor([&] { return !histories.empty(); }));
    EXPECT_EQ(histories[0].first.size(), 300u);
    EXPECT_FALSE(histories[0].second);
    EXPECT_EQ(service->kcandleType, "15min");

    // Page back until the short last page ends the history.
    while (finishes.empty()) {
        // The size is taken before the request, so the wait ends on the page this round asked for.
        // The loop ends when the service reports that the history is finished.
        const auto before = histories.size();
        service->requestPreviousKlinePage();
        ASSERT_TRUE(waitFor([&] { return histories.size() > before; }));
        ASSERT_TRUE(histories.back().second);
    }
    const auto& all = service->originHistoryModel.data;
    ASSERT_EQ(all.size(), static_cast<std::size_t>(ExchangeSim::MarketStream::kHistoryBars));
    // Fifteen minutes are 900 seconds. An exact step between neighbours rules out gaps, duplicates
    // and pages joined in the wrong order.
    for (std::size_t i = 1; i < all.size(); ++i) ASSERT_EQ(all[i].id() - all[i - 1].id(), 900);
    EXPECT_EQ(service->historyCount, 6);

    // Live bar, ticker, 150+150 book and deals; the ticker at the pair's decimals.
    expectLiveDataFlows();
    // A live bar either updates the newest history bar, with the same id, or opens a later one.
    EXPECT_GE(liveBars.back().id(), all.back().id());
    EXPECT_EQ(depths.back().first.size(), 300u);
    EXPECT_EQ(dealHistories.front().size(), 20u);
    const auto precision = std::stoi(service->entity.price);
    const auto close = tickers.back().close;
    // The decimals are counted from the position of the point, so there has to be one. For example
    // "27000.50" has 8 characters with the point at 5, and 8 - 5 - 1 = 2.
    ASSERT_NE(close.find('.'), std::string::npos);
    EXPECT_EQ(static_cast<int>(close.size() - close.find('.') - 1), precision);

    // The depth-chart snapshot over the API, its middle at the pair's decimals.
    ASSERT_TRUE(waitFor([&] { return !charts.empty(); }));
    EXPECT_EQ(charts.back().first.size(), 300u);
    EXPECT_EQ(charts.back().second.size() - charts.back().second.find('.') - 1, static_cast<std::size_t>(precision));

    // A dropped connection: the owner subscribes again and the data goes on.
    auto before = histories.size();
    // Deals from before the drop must go, or the check after the reconnection would pass without
    // any new ones.
    liveDeals.clear();
    dealHistories.clear();
    exchange->market().dropConnections();
    ASSERT_TRUE(waitReconnected(before));
    EXPECT_EQ(histories.back().first.size(), 300u);
    // The page after a reconnection replaces the chart; it is not joined to the bars already
    // loaded.
    EXPECT_FALSE(histories.back().second);
    expectLiveDataFlows();

    // The exchange restarts on the same port.
    before = histories.size();
    liveDeals.clear();
    dealHistories.clear();
    // The old exchange has to be gone before the new one starts, because both use the same port.
    // The installed host still hands out the old address, so another port would never be found by
    // the stream.
    exchange.reset();
    exchange = std::make_unique<ExchangeSim::Exchange>(markettest::stillExchange(11, port));
    ASSERT_TRUE(exchange->start());
    ASSERT_TRUE(waitReconnected(before));
    EXPECT_EQ(histories.back().first.size(), 300u);
    expectLiveDataFlows();
    // The simulator records a subscription on its own thread: wait for all four rather than read once.
    const std::vector<std::string> wanted = {"market_btcusdt_kline_15min", "market_btcusdt_ticker",
                                             "market_btcusdt_depth_step0", "market_btcusdt_trade_ticker"};
    std::vector<std::string> channels;
    // The list is read anew on each try, so a failure prints the last state seen. Further channels
    // beside the wanted four do not matter.
    const bool resubscribed = waitFor([&] {
        channels = exchange->market().subscribedChannels();
        return std::all_of(wanted.begin(), wanted.end(), [&](const std::string& channel) {
            return std::find(channels.begin(), channels.end(), channel) != channels.end();
        });
    });
    EXPECT_TRUE(resubscribed) << "subscribed: " << ::testing::PrintToString(channels);
}

}  // namespace

namespace {

TEST_F(MarketDetailEndToEnd, ASnapshotAskedForThePairBeforeASwitchIsDropped) {
    // The timer's first snapshot of BTC/USDT is on its way when another pair is shown.
    auto other = service->entity;
    other.symbol = "ethusdt";
    service->setEntity(other);
    const auto api = simtest::held(exchange->api());
    // The first request must have reached the exchange before the wait below, or an empty list
    // would only show that nothing had been asked yet.
    ASSERT_TRUE(waitFor([&] { return api->requestCount("common/depth_map") >= 1; }));
    // The reply gets half a second to arrive; a snapshot recorded in that time would belong to the
    // pair no longer shown.
    EXPECT_FALSE(RunLoop::runFor(0.5, [&] { return !charts.empty(); }));
    // The next poll asks for the pair on show, and its snapshot is taken.
    RunLoop::advance(EXMarketKlineService::kDepthChartInterval);
    ASSERT_TRUE(waitFor([&] { return !charts.empty(); }));
    EXPECT_EQ(api->lastRequest("common/depth_map")->textParam("symbol"), "ethusdt");
}

TEST_F(MarketDetailEndToEnd, ReviewIsAskedForUntilItArrivesAndTickersKeepItCurrent) {
    auto holder = EXMarketReqVm::shared();
    // Counts the messages the exchange has received that contain the quoted word "review", so it
    // measures what was really sent rather than how often the holder was called.
    const auto asked = [&] {
        const auto texts = exchange->market().receivedTexts();
        return std::count_if(texts.begin(), texts.end(),
                             [](const std::string& t) { return t.find("\"review\"") != std::string::npos; });
    };
    // Nothing has arrived between these two calls, so both send a request. Once the data is there,
    // the third call below sends nothing and the count stays at 2.
    holder->requestReview();
    holder->requestReview();
    ASSERT_TRUE(waitFor([&] { return asked() == 2 && !holder->rx_wsReviewData.value()->empty(); }));
    const auto pairs = exchange->catalogue().pairQuotes().size();
    EXPECT_EQ(holder->rx_wsReviewData.value()->size(), pairs);
    holder->requestReview();
    EXPECT_EQ(asked(), 2);

    // An unrecorded ticker subscription keeps its entry current.
    int updates = 0;
    rx::DisposeBag watch;
    holder->rx_wsReviewData.subscribe([&](const EXMarketReview&) { ++updates; }).disposed(watch);
    // Read after subscribing, so that a current value delivered at subscription is not taken for
    // an update.
    const int before = updates;
    // The subscription is kept in a variable so that it lasts through the push.
    auto ticker = EXMarketService::shared()->hold("sub", "market_ethusdt_ticker");
    exchange->market().pushNow();
    ASSERT_TRUE(waitFor([&] { return updates > before; }));
    // The ticker changes an entry that already exists; the number of pairs stays the same.
    EXPECT_EQ(holder->rx_wsReviewData.value()->size(), pairs);
}

}  // namespace
