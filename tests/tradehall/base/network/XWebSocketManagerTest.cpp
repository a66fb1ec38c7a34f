/*
 * Drives websocket managers against an exchange simulator and checks how they connect, reconnect,
 * close and send heartbeats. The fixture owns the simulator and one recording delegate, which
 * turns each callback into a string headed by the manager's key. Network results are polled for
 * with a deadline, while timers are moved by hand with RunLoop::advance, so a test first waits for
 * the socket to notice a change and then steps the clock. The tests outside the fixture need no
 * exchange: they use bad addresses, an owner already gone, or a scripted peer.
 */
#include "tradehall/base/core/network/XWebSocketManager.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/ScriptedPeer.hpp"
#include "tests/support/TestSupport.hpp"

namespace {

using platform::RunLoop;
using Tradehall::XWebSocketManager;

using testsupport::kWait;

// Writes down every event as "key event".
class SocketOwner : public Tradehall::DSWebSocketDelegate {
public:
    // Kept in arrival order and not cleared, so counts run over a whole test: after one
    // reconnection the expected number of "connect" entries is 2.
    std::vector<std::string> events;
    void websocketDidConnect(XWebSocketManager& m) override { events.push_back(m.key + " connect"); }
    // An orderly close and a failure give different strings, so a test can tell which of the two
    // the manager reported.
    void websocketDidDisconnect(XWebSocketManager& m, const std::optional<platform::NetworkError>& error) override {
        events.push_back(m.key + (error ? " disconnect error" : " disconnect"));
    }
    void websocketDidReceiveMessage(XWebSocketManager& m, const std::string& text) override {
        events.push_back(m.key + " text " + text);
    }
    // The bytes are left out; tests only need to know which manager a binary message reached.
    void websocketDidReceiveData(XWebSocketManager& m, const std::vector<std::uint8_t>&) override {
        events.push_back(m.key + " data");
    }
    // Compares whole strings, so counting "k disconnect" does not include "k disconnect error".
    std::size_t count(const std::string& event) const {
        return static_cast<std::size_t>(std::count(events.begin(), events.end(), event));
    }
};

// Gives each test its own running exchange, a recorder and the address of the market stream.
class WebSocketManagerTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(exchange.start());
        market = simtest::held(exchange.market());
        owner = std::make_shared<SocketOwner>();
        url = server.wsUrl(ExchangeSim::MarketStream::kPath);
    }
    void TearDown() override {
        market->stop();
        exchange.stop();
    }
    // The key is set before any connection because the recorder reads it at each callback. The
    // fixture holds the owner for the whole test.
    std::shared_ptr<XWebSocketManager> manager(const std::string& key) {
        auto m = XWebSocketManager::create();
        m->key = key;
        m->webSocketDelegate = owner;
        return m;
    }
    // Keeps the run loop turning until the condition holds and gives false once kWait is used up,
    // so callers wrap it in ASSERT_TRUE.
    bool waitFor(const std::function<bool()>& done) { return RunLoop::runUntil(done, kWait); }

    ExchangeSim::Exchange exchange{
        {.marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    // Refers into the exchange above, so it must stay declared after it: members are initialised
    // in declaration order.
    ExchangeSim::Server& server = exchange.server();
    std::shared_ptr<ExchangeSim::MarketStream> market;
    std::shared_ptr<SocketOwner> owner;
    std::string url;
};

TEST_F(WebSocketManagerTest, ManagersWithOneOwnerAreToldApartByKey) {
    auto history = manager("ws_klineHistory");
    auto depth = manager("ws_DepthNow");
    history->connect(url);
    depth->connect(url);
    ASSERT_TRUE(
        waitFor([&] { return owner->count("ws_klineHistory connect") && owner->count("ws_DepthNow connect"); }));
    // The client's connect events do not prove that the exchange has counted both connections, so
    // that is awaited separately.
    ASSERT_TRUE(waitFor([&] { return market->acceptedCount() == 2; }));
    // A second address while connected keeps the first connection and address.
    depth->connect(server.wsUrl("/other"));
    EXPECT_EQ(depth->url, url);
    history->send(R"({"event":"sub","params":{"channel":"market_btcusdt_ticker"}})");
    ASSERT_TRUE(waitFor([&] { return owner->count("ws_klineHistory data") == 1; }));
    // Both managers report to the same owner, yet the answer to the subscription arrives only
    // under the key of the manager that sent it.
    EXPECT_EQ(owner->count("ws_DepthNow data"), 0u);
}

TEST_F(WebSocketManagerTest, ReconnectsOneSecondAfterEveryDisconnection) {
    auto m = manager("dealSharedInstance");
    m->connect(url);
    ASSERT_TRUE(
        waitFor([&] { return owner->count("dealSharedInstance connect") == 1 && market->acceptedCount() == 1; }));
    market->dropConnections();
    ASSERT_TRUE(waitFor([&] { return !m->socket->isConnected(); }));
    // Kept for comparison: the reconnection has to put a new socket object in the manager, not
    // reopen this one.
    auto dropped = m->socket;
    // 0.99 and 0.01 make up the one-second delay. The owner is told of the loss only when that
    // second is over, together with the new socket, so no event may be there yet.
    RunLoop::advance(0.99);
    EXPECT_EQ(owner->count("dealSharedInstance disconnect error"), 0u);
    RunLoop::advance(0.01);
    EXPECT_EQ(owner->count("dealSharedInstance disconnect error"), 1u);
    ASSERT_NE(m->socket, nullptr);
    EXPECT_NE(m->socket, dropped);
    EXPECT_EQ(m->socket->currentURL(), url);
    ASSERT_TRUE(
        waitFor([&] { return owner->count("dealSharedInstance connect") == 2 && market->acceptedCount() == 2; }));

    // An orderly close is reported without an error, and reconnects too.
    market->closeConnections(1000);
    // By now this is the second socket, made by the reconnection above.
    ASSERT_TRUE(waitFor([&] { return !m->socket->isConnected(); }));
    RunLoop::advance(1.0);
    EXPECT_EQ(owner->count("dealSharedInstance disconnect"), 1u);
    ASSERT_TRUE(waitFor([&] { return owner->count("dealSharedInstance connect") == 3; }));

    // Closed by the owner: nothing comes back.
    m->disconnect();
    // The socket is dropped inside the call, without waiting for the peer.
    EXPECT_EQ(m->socket, nullptr);
    RunLoop::advance(5.0);
    EXPECT_EQ(owner->count("dealSharedInstance connect"), 3u);
}

// The chat closed by its screen ends with the normal close at the exchange,
// though its socket is released at once.
TEST_F(WebSocketManagerTest, AClosedChatEndsWithTheNormalCloseAtTheExchange) {
    auto m = manager("dealSharedInstance");
    m->connect(url);
    ASSERT_TRUE(
        waitFor([&] { return owner->count("dealSharedInstance connect") == 1 && market->sessionCount() == 1; }));
    m->disconnect();
    EXPECT_EQ(m->socket, nullptr);
    // The close frame reaches the exchange after the manager has let go of its socket, so the code
    // has to be awaited.
    ASSERT_TRUE(waitFor([&] { return !market->closeCodes().empty(); }));
    EXPECT_EQ(market->closeCodes(), std::vector<int>{1000});
}

TEST_F(WebSocketManagerTest, ClosedByTheOwnerWhileWaitingToReconnectItStaysClosed) {
    auto m = manager("dealSharedInstance");
    m->connect(url);
    // The client may see its socket open before the server lists it.
    ASSERT_TRUE(
        waitFor([&] { return owner->count("dealSharedInstance connect") == 1 && market->sessionCount() == 1; }));
    market->dropConnections();
    // From here the one-second reconnection is pending, which is the state the disconnect below
    // has to cancel.
    ASSERT_TRUE(waitFor([&] { return !m->socket->isConnected(); }));
    // The chat screen leaves within the second before the reconnection.
    m->disconnect();
    RunLoop::advance(5.0);
    // Stepping the clock does not carry network traffic, so a stray connection gets real time to
    // show up before the counts are read.
    RunLoop::runUntilQuiet(0.2);
    EXPECT_EQ(m->socket, nullptr);
    EXPECT_EQ(market->acceptedCount(), 1u);
    EXPECT_EQ(owner->count("dealSharedInstance connect"), 1u);
}

TEST_F(WebSocketManagerTest, HeartbeatWritesEveryMinuteWhileASocketExists) {
    auto m = manager("ws_klineNow");
    m->connect(url);
    ASSERT_TRUE(waitFor([&] { return owner->count("ws_klineNow connect") == 1; }));
    m->startHeartbeat();
    // Lets work queued by startHeartbeat run first, so the minute is counted from here.
    RunLoop::runPending();
    // Fetches the received texts afresh on each call and counts those equal to the heartbeat text.
    const auto beats = [&] {
        auto texts = market->receivedTexts();
        return std::count(texts.begin(), texts.end(), std::string(XWebSocketManager::kHeartbeatText));
    };
    // 59.9 seconds must bring nothing, and the next 0.1 completes the 60-second interval.
    RunLoop::advance(59.9);
    EXPECT_EQ(beats(), 0);
    RunLoop::advance(0.1);
    ASSERT_TRUE(waitFor([&] { return beats() == 1; }));
    RunLoop::advance(60.0);
    ASSERT_TRUE(waitFor([&] { return beats() == 2; }));
    m->disconnect();
    // Two more intervals pass without a socket: the timer stays valid but writes nothing, so the
    // count is still 2 at the end.
    RunLoop::advance(120.0);
    EXPECT_TRUE(m->heartBeat && m->heartBeat->isValid());
    // Disconnecting left the timer alone; it takes this call to end it, and the field is checked
    // after the queue has run.
    m->stopHeartbeat();
    RunLoop::runPending();
    EXPECT_EQ(m->heartBeat, nullptr);
    EXPECT_EQ(beats(), 2);
}

TEST(WebSocketManagerAlone, BadAddressAndBackOff) {
    auto m = XWebSocketManager::create();
    m->url = "ws://kept/";
    // An empty address and one with spaces are both refused before anything changes: no socket is
    // made and the earlier address stays.
    m->connect("");
    m->connect("ht tp://bad url");
    EXPECT_EQ(m->socket, nullptr);
    EXPECT_EQ(m->url, "ws://kept/");

    std::vector<int> delays;
    // Each call doubles the delay: 2 after the first, 128 after the seventh. The eighth stays at
    // 128, the ceiling.
    for (int i = 0; i < 8; ++i) {
        m->advanceReconnectDelay();
        delays.push_back(m->reConnectTime);
    }
    EXPECT_EQ(delays, (std::vector<int>{2, 4, 8, 16, 32, 64, 128, 128}));
}

TEST(WebSocketManagerAlone, EventsForAGoneOwnerAreDropped) {
    auto m = XWebSocketManager::create();
    {
        // Dies with this block, so the manager has a delegate set whose object no longer exists
        // when it connects.
        auto owner = std::make_shared<SocketOwner>();
        m->webSocketDelegate = owner;
    }
    // The .invalid domain is reserved and does not resolve, so the attempt fails without a server.
    m->connect("ws://placeholder.invalid/ws");
    RunLoop::runPending();
    RunLoop::advance(1.0);  // the failure's reconnection runs without an owner
    EXPECT_NE(m->socket, nullptr);
}

TEST(WebSocketManagerSilentPeer, PeerThatUpgradesAndFallsSilentIsLeftAndTheManagerReconnects) {
    testsupport::ScriptedPeer peer([](testsupport::ScriptedPeer::Connection& connection) {
        const std::string head = connection.readHead();
        // Completes the websocket handshake and then sends nothing, so only the client's idle
        // timeout can end the connection.
        if (!head.empty() && connection.acceptUpgrade(head)) connection.holdOpen();
    });
    auto owner = std::make_shared<SocketOwner>();
    auto m = XWebSocketManager::create();
    m->key = "dealSharedInstance";
    m->webSocketDelegate = owner;
    m->connect(peer.url("ws", "/chat"));
    ASSERT_TRUE(m->socket);
    // Shortened right after connect, before the run loop turns, so the silence is noticed after
    // 0.3 seconds.
    m->socket->setIdleTimeout(0.3);
    ASSERT_TRUE(RunLoop::runUntil([&] { return owner->count("dealSharedInstance connect") == 1; }, kWait));
    // Waits for the failure on the main queue, where the reconnection delay starts.
    ASSERT_TRUE(RunLoop::runUntil([&] { return !m->socket->isConnected(); }, kWait));
    ASSERT_TRUE(RunLoop::runUntil([&] { return peer.closedByClient() == 1; }, kWait));
    RunLoop::advance(1.0);
    // Falling silent counts as a failure, not as an orderly close.
    EXPECT_EQ(owner->count("dealSharedInstance disconnect error"), 1u);
    ASSERT_TRUE(RunLoop::runUntil([&] { return peer.accepted() == 2; }, kWait));
    // The manager is released while its owner and the peer still exist.
    m.reset();
}

}  // namespace
