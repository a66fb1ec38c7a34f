/*
 * Tests the contract stream's socket manager: which frames it passes on, how it retries, and how
 * subscriptions are shared. The first group feeds compressed frames straight into the manager or
 * points it at a port that refuses connections, while a watch records notifications, tickers and
 * depths. The live group runs a simulated exchange and compares the channels it sees with the
 * holds the test keeps. A subscription lasts as long as the returned hold, so the tests assign {}
 * to end one. The manager is shared, and connectServer comes before subscribing in these tests.
 */
#include "swap/core/EXSwapSocketManager.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/contract/ContractStream.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Compression.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/swap/core/FakeSwapPlatformHost.hpp"

namespace {

using platform::RunLoop;
using Swap::EXSwapSocketManager;
using testsupport::kWait;

// symbol is copied from subSymbol before subSymbol is moved from; the other order would leave
// symbol with a moved-from string. The name becomes part of the channel: "e_btcusdt" gives
// "market_e_btcusdt_ticker".
Swap::EXContractsModel socketContract(std::int64_t id, std::string subSymbol) {
    Swap::EXContractsModel contract;
    contract.instrument_id = id;
    contract.symbol = subSymbol;
    contract.subSymbol = std::move(subSymbol);
    return contract;
}

// The notifications and the data streams of the manager, as seen by a screen.
struct SocketManagerWatch {
    std::vector<std::string> notifications;
    std::vector<platform::ObserverToken> tokens;
    std::vector<Swap::EXCOTickerModel> tickers;
    std::vector<Swap::EXSwapSocketDataManager::DepthData> depths;
    rx::DisposeBag bag;

    // The callbacks capture this, so the watch must stay where it was built: a copy or a move
    // would leave them writing into the old object. The tokens and the bag are members so that the
    // registrations last as long as the vectors they fill.
    SocketManagerWatch() {
        for (const char* name : {Swap::NOTI_CONCTRACT_WS_CONNECTED, Swap::NOTI_CONCTRACT_WS_RECONNECTED,
                                 Swap::EXCOMarketService::kReconnectFailedNotification}) {
            tokens.push_back(platform::NotificationCenter::defaultCenter().addObserver(
                name, nullptr, [this](const platform::Notification& n) { notifications.push_back(n.name); }));
        }
        auto& data = Swap::EXSwapSocketDataManager::manager();
        data.tickPriceData.subscribe([this](const Swap::EXCOTickerModel& t) { tickers.push_back(t); }).disposed(bag);
        data.depthData.subscribe([this](const auto& d) { depths.push_back(d); }).disposed(bag);
    }
    long count(const std::string& name) const { return std::count(notifications.begin(), notifications.end(), name); }
};

// Fixture for tests without a server. The watch is a member and therefore exists before SetUp
// runs, so it hears whatever a test sets off from its first line.
class SocketManagerTest : public testing::Test {
protected:
    void SetUp() override {
        // The manager looks up a shown id in this list to find its channel name. Id 1 leads to
        // e_btcusdt, while an id outside 1 to 3, such as the 99 used below, leads to no
        // subscription.
        Swap::EXSwapPublicInfo::shared().setSwapInfo(
            {socketContract(1, "e_btcusdt"), socketContract(2, "e_ethusdt"), socketContract(3, "e_solusdt")});
    }
    void TearDown() override {}
    std::shared_ptr<EXSwapSocketManager> manager() { return EXSwapSocketManager::shared(); }
    void showContract(std::int64_t id) { manager()->currentItemModel = Swap::EXSwapItemModel{id, ""}; }
    // Compresses the text as the stream would and calls the frame handler directly, so dispatch
    // can be tested without a connection.
    void route(std::string_view json) { manager()->handleBinaryFrame(platform::Compression::gzip(json)); }
    SocketManagerWatch watch;
};

TEST_F(SocketManagerTest, ShownContractsFramesReachTheScreenAndOrderBookKeepsEveryDigit) {
    // Names under .invalid are reserved never to resolve, so the frames in this test come from
    // route() alone.
    manager()->connectServer("ws://placeholder.invalid/contract-ws");
    showContract(1);
    // The returned holds are kept in variables for the whole test; dropping one would end its
    // subscription and remove its record.
    auto ticker = manager()->getCurrentTicker();
    auto book = manager()->currentBuySellFiveData(0);
    // A record's key is the channel name followed by "#sub#".
    EXPECT_TRUE(manager()->recordItemMap().contains("market_e_btcusdt_depth_step0#sub#"));
    EXPECT_TRUE(manager()->recordItemMap().contains("market_e_btcusdt_ticker#sub#"));

    route(R"({"channel":"market_e_btcusdt_ticker","tick":{"close":"61000.5","rose":"0.01"}})");
    // Prices and quantities arrive both as numbers and as strings, and both must end up as text.
    // The long price has 17 decimals, more than a double can hold, so it would change if it were
    // parsed as a number. The buy entry [1] has no quantity and is left out, which is why one buy
    // order remains of two.
    route(
        R"({"channel":"market_e_btcusdt_depth_step0","ts":1,"tick":{"asks":[[100,2],["61234.50000000000000001","0.1"]],"buys":[["99.5",3],[1]]}})");
    ASSERT_EQ(watch.tickers.size(), 1u);
    EXPECT_EQ(watch.tickers[0].close, "61000.5");
    ASSERT_EQ(watch.depths.size(), 1u);
    EXPECT_EQ(watch.depths[0].first.size(), 3u);
    const auto& orders = Swap::EXSwapPublicInfo::shared().orderBooks;
    ASSERT_EQ(orders.sells.size(), 2u);
    EXPECT_EQ(orders.sells[0].px, "100");
    EXPECT_EQ(orders.sells[0].qty, "2");
    EXPECT_EQ(orders.sells[1].px, "61234.50000000000000001");
    ASSERT_EQ(orders.buys.size(), 1u);
    EXPECT_EQ(orders.buys[0].px, "99.5");

    // Connecting again does not add a second dispatch.
    manager()->connectServer("ws://placeholder.invalid/contract-ws");
    manager()->connectServer("ws://placeholder.invalid/contract-ws");
    auto again = manager()->getCurrentTicker();
    route(R"({"channel":"market_e_btcusdt_ticker","tick":{"close":"1"}})");
    // One ticker came before the repeated connections and one after, which makes 2. A handler
    // added by each connectServer would deliver the last frame several times and raise the count.
    EXPECT_EQ(watch.tickers.size(), 2u);
}

TEST_F(SocketManagerTest, FramesOfAnotherContractPassOnlyWithoutAShownContract) {
    manager()->connectServer("ws://placeholder.invalid/contract-ws");
    // Subscribes to contract 2 by its channel name, independent of the shown contract. Its frames
    // are therefore expected, and dropping them while contract 1 is shown is a decision of the
    // dispatch.
    auto book =
        manager()->holdRecords({Swap::EXSWSRecordItem("sub", "market_e_ethusdt_depth_step0", "", "", "", "", -1, -1)});
    showContract(1);
    route(R"({"channel":"market_e_ethusdt_depth_step0","ts":1,"tick":{"asks":[[1,1]]}})");
    EXPECT_TRUE(watch.depths.empty());
    // Without a shown contract there is nothing to filter by, so the same channel now gets
    // through.
    manager()->currentItemModel.reset();
    route(R"({"channel":"market_e_ethusdt_depth_step0","ts":2,"tick":{"asks":[[1,1]]}})");
    EXPECT_EQ(watch.depths.size(), 1u);
}

TEST_F(SocketManagerTest, WithoutAShownContractOrAnAddressNothingIsSubscribed) {
    // The text "null" counts as no address: no socket is made, though the retry counter is already
    // set to 1.
    manager()->connectServer("null");
    EXPECT_EQ(manager()->retryTime(), 1);
    EXPECT_FALSE(manager()->webSocket());
    manager()->connectServer("ws://placeholder.invalid/contract-ws");
    auto ticker = manager()->getCurrentTicker();
    auto book = manager()->currentBuySellFiveData(0);
    showContract(99);
    auto unknown = manager()->getCurrentTicker();
    // Two ways to get an empty hold: ticker and book were asked for with no contract shown,
    // unknown with an id that is not in the contract list. None of them may leave a record behind.
    EXPECT_FALSE(ticker.holds() || book.holds() || unknown.holds());
    EXPECT_TRUE(manager()->recordItemMap().empty());
}

TEST_F(SocketManagerTest, FailedConnectionsAreRetriedSevenTimesThenEveryTwoSecondsForGood) {
    const testsupport::RefusingPort refusing;
    auto host = swaphosttest::FakeSwapPlatformHost::install();
    manager()->connectServer("ws://127.0.0.1:" + std::to_string(refusing.port()) + "/contract-ws");
    // Waits for the actual refusal before the clock is moved, because the second until the next
    // retry starts with it. Advancing earlier would make the counts below depend on timing.
    auto closed = [&] {
        return RunLoop::runUntil([&] { return manager()->webSocket()->state() == platform::WebSocket::State::Closed; },
                                 kWait);
    };
    // Each refusal is followed by a retry one second later, the retries
    // counting up from the 1 that connectServer set.
    for (int attempt = 2; attempt <= EXSwapSocketManager::kMaxRetries; ++attempt) {
        ASSERT_TRUE(closed());
        // Stops just short of the second to show that the retry does not come early, then adds the
        // missing 0.01. In the first round retryTime is still 1 at 0.99 s and becomes 2 at 1.00 s.
        RunLoop::advance(0.99);
        EXPECT_EQ(manager()->retryTime(), attempt - 1);
        RunLoop::advance(0.01);
        EXPECT_EQ(manager()->retryTime(), attempt);
    }
    EXPECT_EQ(watch.count(Swap::EXCOMarketService::kReconnectFailedNotification), 4);
    EXPECT_EQ(host->wsLineChanges, 0);
    // The quick retries are used up here. One more refusal and one more second make the manager
    // tell the host, which had heard nothing until now.
    ASSERT_TRUE(closed());
    RunLoop::advance(1.0);
    // The host hears it once; the stream says it is down and keeps trying,
    // a second after each refusal's recovery, however long it lasts.
    EXPECT_EQ(host->wsLineChanges, 1);
    EXPECT_EQ(watch.count(Swap::EXCOMarketService::kReconnectFailedNotification), 5);
    EXPECT_EQ(manager()->givenUpRetryDelay(), 1.0);
    // Seven more attempts, past the seven quick ones.
    for (int more = 0; more < 7; ++more) {
        // The delay is the same in every round and does not grow. One round takes 1.0 s up to the
        // retry and 1.0 s after its refusal, which together are the two seconds in the test's
        // name.
        const double delay = 1.0;
        ASSERT_EQ(manager()->givenUpRetryDelay(), delay);
        ASSERT_TRUE(closed());
        // Noted per round, so the checks compare before and after: unchanged at 0.99 s, higher at
        // 1.00 s.
        const long failedBefore = watch.count(Swap::EXCOMarketService::kReconnectFailedNotification);
        RunLoop::advance(delay - 0.01);
        EXPECT_EQ(watch.count(Swap::EXCOMarketService::kReconnectFailedNotification), failedBefore);
        RunLoop::advance(0.01);  // the retry: another attempt on the socket
        EXPECT_GT(watch.count(Swap::EXCOMarketService::kReconnectFailedNotification), failedBefore);
        ASSERT_TRUE(closed());
        RunLoop::advance(1.0);  // its refusal's recovery asks for the next
    }
    // Seven further failures must not ask the host for another line change, and no reconnection
    // may be announced since none succeeded.
    EXPECT_EQ(host->wsLineChanges, 1);
    EXPECT_EQ(watch.count(Swap::NOTI_CONCTRACT_WS_RECONNECTED), 0);
}

// Adds a running exchange to the fixture. The base SetUp goes first so that the contract list is
// there before the stream starts, and TearDown undoes this in reverse.
class SocketManagerLive : public SocketManagerTest {
protected:
    void SetUp() override {
        SocketManagerTest::SetUp();
        start();
    }
    void TearDown() override {
        stop();
        SocketManagerTest::TearDown();
    }
    // A restart passes the earlier port, so that the address the manager already holds leads to
    // the new exchange. The other tests use the default and take the address from url.
    void start(std::uint16_t port = 0) {
        exchange = std::make_unique<ExchangeSim::Exchange>(
            ExchangeSim::ExchangeOptions{.port = port,
                                         .seed = 5,
                                         .marketStream = ExchangeSim::kStillStream,
                                         .contractStream = ExchangeSim::kStillStream});
        ASSERT_TRUE(exchange->start());
        stream = simtest::held(exchange->contractStream());
        url = exchange->contractStreamUrl();
        Swap::EXSwapPrivateConfig::shared().ws = url;
    }
    // The reference to the stream is given up before the exchange that provided it. The stream is
    // null until start() runs again, which waitChannels allows for.
    void stop() {
        stream.reset();
        exchange.reset();
    }
    // The socket is tested for null first, because the manager has none until it has been given a
    // usable address.
    bool waitConnected() {
        return RunLoop::runUntil([&] { return manager()->webSocket() && manager()->webSocket()->isConnected(); },
                                 kWait);
    }
    // Waits for an exact number of channels as the exchange sees them, so it covers both
    // subscribing and unsubscribing.
    bool waitChannels(std::size_t count) {
        return RunLoop::runUntil([&] { return stream && stream->subscribedChannels().size() == count; }, kWait);
    }
    std::unique_ptr<ExchangeSim::Exchange> exchange;
    std::shared_ptr<ExchangeSim::ContractStream> stream;
    std::string url;
};

TEST_F(SocketManagerLive, BatchOfEveryContractIsSubscribedAndItsCancellationEndsIt) {
    manager()->connectServer(url);
    ASSERT_TRUE(waitConnected());
    // The first connection after connectServer counts as a reconnection.
    EXPECT_EQ(watch.notifications, std::vector<std::string>{Swap::NOTI_CONCTRACT_WS_RECONNECTED});
    // Called without a list, it takes the three contracts from SetUp. The second hold repeats
    // e_solusdt, so the exchange still sees 3 channels and not 4.
    auto every = manager()->subscribeTickers();
    auto one = manager()->subscribeTickers({{socketContract(3, "e_solusdt")}});
    ASSERT_TRUE(waitChannels(3));
    // Dropping the large batch ends the btc and eth channels, while sol stays because the other
    // hold still needs it.
    every = {};
    ASSERT_TRUE(waitChannels(1));
    EXPECT_EQ(stream->subscribedChannels(), std::vector<std::string>{"market_e_solusdt_ticker"});
    // A connection made this way is announced as connected, in contrast to the first one after
    // connectServer.
    manager()->reconnectToMarketHost();
    ASSERT_TRUE(RunLoop::runUntil([&] { return watch.count(Swap::NOTI_CONCTRACT_WS_CONNECTED) == 1; }, kWait));
}

// A line change replaces the socket; the exchange hears the old one's normal close.
TEST_F(SocketManagerLive, ALineChangeClosesTheOldSocketWithTheNormalCode) {
    manager()->connectServer(url);
    ASSERT_TRUE(waitConnected());
    // The exchange must have registered the session before the line is changed, or there might be
    // no close for it to record.
    ASSERT_TRUE(RunLoop::runUntil([&] { return stream->sessionCount() == 1; }, kWait));
    auto old = manager()->webSocket();
    manager()->reconnectToMarketHost();
    EXPECT_NE(manager()->webSocket(), old);
    ASSERT_TRUE(waitConnected());
    ASSERT_TRUE(RunLoop::runUntil([&] { return !stream->closeCodes().empty(); }, kWait));
    // 1000 is the WebSocket status for a normal closure. The one-element list also shows that just
    // one socket was closed.
    EXPECT_EQ(stream->closeCodes(), std::vector<int>{1000});
}

TEST_F(SocketManagerLive, TheBatchComesBackAfterASimulatorRestart) {
    manager()->connectServer(url);
    ASSERT_TRUE(waitConnected());
    auto every = manager()->subscribeTickers();
    ASSERT_TRUE(waitChannels(3));
    // Read before stop(), which destroys the exchange.
    const std::uint16_t port = exchange->port();
    stop();
    ASSERT_TRUE(RunLoop::runUntil([&] { return !manager()->webSocket()->isConnected(); }, kWait));
    RunLoop::advance(1.0);  // the first retry, refused while the server is down
    // The refused retry must have ended before the exchange starts again; otherwise that same
    // attempt might still get through and the second retry would not be tested.
    ASSERT_TRUE(RunLoop::runUntil([&] { return manager()->webSocket()->state() == platform::WebSocket::State::Closed; },
                                  kWait));
    start(port);
    RunLoop::advance(1.0);  // the next retry finds it
    ASSERT_TRUE(waitConnected());
    // The batch hold was kept throughout, so its three channels return without another
    // subscribeTickers call.
    ASSERT_TRUE(waitChannels(3));
    // A successful connection sets the retry counter back to 0. The two reconnections are the
    // first connection and the one after the restart.
    EXPECT_EQ(manager()->retryTime(), 0);
    EXPECT_EQ(watch.count(Swap::NOTI_CONCTRACT_WS_RECONNECTED), 2);
    // And the shown contract's ticker flows again once its screen subscribes anew.
    showContract(2);
    auto ticker = manager()->getCurrentTicker();
    ASSERT_TRUE(RunLoop::runUntil([&] { return !watch.tickers.empty(); }, kWait));
}

TEST_F(SocketManagerLive, EachHolderEndsOnlyItsOwnTickersAndTheShownContractsStays) {
    manager()->connectServer(url);
    ASSERT_TRUE(waitConnected());
    const auto btc = socketContract(1, "e_btcusdt"), eth = socketContract(2, "e_ethusdt"),
               sol = socketContract(3, "e_solusdt");
    // The two batches overlap in eth: four holds on three channels. The count for eth is therefore
    // 2, and the channel may end only when both are gone.
    auto list = manager()->subscribeTickers({{btc, eth}});
    auto drawer = manager()->subscribeTickers({{eth, sol}});
    ASSERT_TRUE(waitChannels(3));
    EXPECT_EQ(manager()->channelHolds("market_e_ethusdt_ticker"), 2u);
    // The list goes: the channel the drawer holds too stays.
    list = {};
    ASSERT_TRUE(waitChannels(2));
    EXPECT_EQ(stream->subscribedChannels(),
              (std::vector<std::string>{"market_e_ethusdt_ticker", "market_e_solusdt_ticker"}));
    // The trading screen's own ticker of a channel the drawer held outlives the drawer.
    showContract(3);
    // Taken while the drawer still holds sol. When the drawer goes, eth loses its last hold and
    // ends, while sol lives on through this ticker, leaving one channel.
    auto shown = manager()->getCurrentTicker();
    drawer = {};
    ASSERT_TRUE(waitChannels(1));
    EXPECT_EQ(stream->subscribedChannels(), std::vector<std::string>{"market_e_solusdt_ticker"});
    // What is still held comes back after a reconnection.
    list = manager()->subscribeTickers({{btc}});
    ASSERT_TRUE(waitChannels(2));
    // At this point btc is held by the list and sol by the shown ticker. Both kinds of hold must
    // be subscribed again on the new socket.
    manager()->reconnectToMarketHost();
    ASSERT_TRUE(waitConnected());
    ASSERT_TRUE(waitChannels(2));
    // And the other way round: a list's batch keeps the channel of the
    // trading screen's ticker when that screen goes.
    auto lists = manager()->subscribeTickers({{sol}});
    // The shown contract's ticker is on this channel too, yet the count is 1, so channelHolds
    // counts batch holds and not the trading screen's own.
    EXPECT_EQ(manager()->channelHolds("market_e_solusdt_ticker"), 1u);
    // Dropping the shown ticker and the btc list leaves the last batch as the sole reason for a
    // channel, so sol remains and btc ends.
    shown = {};
    list = {};
    ASSERT_TRUE(waitChannels(1));
    EXPECT_EQ(stream->subscribedChannels(), std::vector<std::string>{"market_e_solusdt_ticker"});
}

}  // namespace
