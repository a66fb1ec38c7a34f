/*
 * Drives the platform's websocket against a simulated exchange server and against scripted peers
 * that break the protocol or stay silent. Delegate events are written down as lines of text, and
 * the tests turn the run loop until an expected line appears, then compare the whole list to show
 * that nothing extra came. The server's handlers run on another thread, so what the server saw is
 * kept in a separate list behind a mutex. The cases cover opening, sending, closing, timeouts,
 * reconnecting, changing delegates and pausing reads through a frame sink.
 */
#include "platform/net/WebSocket.hpp"

#include <gtest/gtest.h>

#include "tests/support/ScriptedPeer.hpp"
#include "tests/support/TestSupport.hpp"

#include <algorithm>
#include <mutex>

#include "exchange-sim/core/Server.hpp"
#include "platform/core/RunLoop.hpp"

namespace {

using platform::RunLoop;
using platform::WebSocket;
namespace Code = platform::NetworkErrorCode;

using testsupport::kWait;

// Writes down every event as a line, and whether all came on the main thread.
class Recorder : public platform::WebSocketDelegate {
public:
    // Written and read without a lock: this relies on the callbacks arriving on the main thread,
    // where the tests do their checks.
    std::vector<std::string> events;
    // Once false it stays false, so a single callback on another thread is enough to fail the
    // check at the end.
    bool allOnMain = true;

    // Records the state as seen inside the callback: "open 1" means that isConnected() was already
    // true when the delegate was told.
    void webSocketDidOpen(WebSocket& socket) override { add("open " + std::to_string(socket.isConnected())); }
    void webSocketDidReceiveText(WebSocket&, const std::string& text) override { add("text " + text); }
    void webSocketDidReceiveData(WebSocket&, const std::vector<std::uint8_t>& bytes) override {
        std::string hex;
        // Two digits a byte, high half first: 0x1f becomes "1f".
        for (auto b : bytes) hex += "0123456789abcdef"[b >> 4], hex += "0123456789abcdef"[b & 15];
        add("data " + hex);
    }
    void webSocketDidReceivePong(WebSocket&, const std::string& payload) override { add("pong " + payload); }
    void webSocketDidClose(WebSocket&, int code, const std::string& reason) override {
        add("close " + std::to_string(code) + " " + reason);
    }
    void webSocketDidFail(WebSocket&, const platform::NetworkError& error) override {
        add("fail " + std::to_string(error.code));
    }

    bool has(const std::string& event) const { return std::find(events.begin(), events.end(), event) != events.end(); }
    // Compares whole lines and looks through everything recorded so far, so an event that already
    // happened satisfies it at once. To wait for a second "open 1", wait on the socket's state
    // instead.
    bool waitFor(const std::string& event) {
        return RunLoop::runUntil([&] { return has(event); }, kWait);
    }

private:
    void add(std::string event) {
        allOnMain = allOnMain && platform::DispatchQueue::isMainThread();
        events.push_back(std::move(event));
    }
};

class WebSocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        ExchangeSim::WsHandler echo;
        echo.onOpen = [this](const ExchangeSim::WsSessionPtr& session) {
            serverSaw("open " + session->target() + " " + session->header("exchange-token"));
        };
        // Echoes text with a prefix, except for two commands that let a test choose how the server
        // ends: "close me" sends close code 4002, and "drop me" makes the client see a lost
        // connection instead of a close.
        echo.onText = [](const ExchangeSim::WsSessionPtr& session, const std::string& text) {
            if (text == "close me") return session->close(4002, "bye");
            if (text == "drop me") return session->drop();
            session->sendText("echo " + text);
        };
        echo.onBinary = [](const ExchangeSim::WsSessionPtr& session, const std::string& bytes) {
            session->sendBinary(bytes);
        };
        echo.onClose = [this](const ExchangeSim::WsSessionPtr&, int code, const std::string&) {
            serverSaw("close " + std::to_string(code));
        };
        // The handlers are in place before the server starts, and the socket's URL is asked for
        // after it.
        server.registerWebSocket("/ws", echo);
        ASSERT_TRUE(server.start());
        socket = WebSocket::create(server.wsUrl("/ws?lang=en"), {{"exchange-token", "abc"}});
        socket->setDelegate(recorder);
    }

    // The server's thread calls into this fixture, so it stops first.
    void TearDown() override {
        socket.reset();
        server.stop();
    }

    // Called from the server's thread, while serverHas reads the same list on the test's thread.
    void serverSaw(std::string event) {
        std::lock_guard lock(mutex);
        serverEvents.push_back(std::move(event));
    }
    bool serverHas(const std::string& event) {
        return RunLoop::runUntil(
            [&] {
                // Locked inside the condition for each look, not around the whole wait; otherwise
                // the server's thread could not add the very event being waited for.
                std::lock_guard lock(mutex);
                return std::find(serverEvents.begin(), serverEvents.end(), event) != serverEvents.end();
            },
            kWait);
    }

    // For endings where the peer may rightly see one of several codes.
    bool serverHasAny(const std::vector<std::string>& events) {
        return RunLoop::runUntil(
            [&] {
                std::lock_guard lock(mutex);
                return std::any_of(events.begin(), events.end(), [&](const std::string& e) {
                    return std::find(serverEvents.begin(), serverEvents.end(), e) != serverEvents.end();
                });
            },
            kWait);
    }

    // Declared first and so destroyed last, after the mutex and list its handlers use. That is why
    // TearDown has to stop it explicitly.
    ExchangeSim::Server server;
    std::mutex mutex;
    std::vector<std::string> serverEvents;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    std::shared_ptr<WebSocket> socket;
};

TEST_F(WebSocketTest, TextBinaryAndPingRoundTripOnTheMainThread) {
    EXPECT_FALSE(socket->isConnected());
    socket->connect();
    // connect() returns before anything is established; the opening is reported later, while the
    // run loop turns.
    EXPECT_EQ(socket->state(), WebSocket::State::Connecting);
    ASSERT_TRUE(recorder->waitFor("open 1"));
    EXPECT_TRUE(socket->isConnected());
    EXPECT_EQ(socket->currentURL(), server.wsUrl("/ws?lang=en"));
    EXPECT_TRUE(serverHas("open /ws?lang=en abc")) << "the extra header rides on the upgrade";

    bool written = false;
    socket->sendText("{\"event\":\"sub\"}", [&] { written = true; });
    // The zero byte in the middle shows that the data travels by length and is not cut short as a
    // C string would be.
    socket->sendData({0x1f, 0x8b, 0x00, 0xff});
    socket->sendPing("p1");
    ASSERT_TRUE(recorder->waitFor("pong p1"));
    ASSERT_TRUE(recorder->waitFor("data 1f8b00ff"));
    ASSERT_TRUE(recorder->waitFor("text echo {\"event\":\"sub\"}"));
    // Not waited for separately: by the time the echo has come back, the callback for the written
    // frame must have run.
    EXPECT_TRUE(written);
    EXPECT_TRUE(recorder->allOnMain);
}

TEST_F(WebSocketTest, CloseCodesTravelBothWays) {
    socket->connect();
    ASSERT_TRUE(recorder->waitFor("open 1"));
    socket->disconnect(4000, "leaving");
    // The state changes at once, but Closed comes only after the closing handshake, so the test
    // has to wait for it below.
    EXPECT_EQ(socket->state(), WebSocket::State::Closing);
    EXPECT_FALSE(socket->isConnected());
    ASSERT_TRUE(serverHas("close 4000"));
    ASSERT_TRUE(RunLoop::runUntil([&] { return socket->state() == WebSocket::State::Closed; }, kWait));
    // Checks just the start of the line, which leaves the reason text open.
    EXPECT_EQ(recorder->events.back().rfind("close 4000", 0), 0u) << recorder->events.back();

    // Reconnecting the same socket, then the server closes with its own code.
    socket->connect();
    // "open 1" is already recorded from the first connection, so waiting for that line would
    // return immediately.
    ASSERT_TRUE(RunLoop::runUntil([&] { return socket->isConnected(); }, kWait));
    socket->sendText("close me");
    ASSERT_TRUE(recorder->waitFor("close 4002 bye"));
    EXPECT_FALSE(socket->isConnected());
    EXPECT_EQ(std::count(recorder->events.begin(), recorder->events.end(), "open 1"), 2);
}

TEST_F(WebSocketTest, BrokenAndImpossibleConnectionsFailWithPlatformCodes) {
    const testsupport::RefusingPort refusing;
    ASSERT_NE(refusing.port(), 0);
    const std::uint16_t closedPort = refusing.port();
    struct Case {
        std::string url;
        int code;
    };
    const std::vector<Case> cases = {
        {"ws://127.0.0.1:" + std::to_string(closedPort) + "/ws", Code::CannotConnectToHost},
        {"wss://placeholder.invalid/kline-api/ws", Code::CannotFindHost},
        // Outside hosts are off in tests: refused before any lookup.
        {"wss://ws.tradehall.example/kline-api/ws", Code::CannotFindHost},
        {"https://127.0.0.1/ws", Code::UnsupportedURL},
        {"not a url", Code::BadURL},
        {"wss://127.0.0.1:" + std::to_string(server.port()) + "/ws", Code::SecureConnectionFailed},
    };
    for (const auto& c : cases) {
        auto other = WebSocket::create(c.url);
        // A new recorder for each row, so the count below covers that row's events alone.
        auto seen = std::make_shared<Recorder>();
        other->setDelegate(seen);
        other->connect();
        ASSERT_TRUE(seen->waitFor("fail " + std::to_string(c.code))) << c.url;
        // The failure is the whole story: no "open" before it and no "close" after it.
        EXPECT_EQ(seen->events.size(), 1u) << c.url;
        EXPECT_EQ(other->state(), WebSocket::State::Closed) << c.url;
    }

    socket->connect();
    ASSERT_TRUE(recorder->waitFor("open 1"));
    socket->sendText("drop me");
    ASSERT_TRUE(recorder->waitFor("fail " + std::to_string(Code::NetworkConnectionLost)));
    EXPECT_FALSE(socket->isConnected());
}

TEST_F(WebSocketTest, UpgradeSlowerThanTheConnectTimeoutFailsWithTimedOut) {
    server.setDelay(3.0, "/ws");
    // The server holds the upgrade back for 3 seconds and the socket gives up after 0.2, so the
    // timeout is sure to come first.
    socket->setConnectTimeout(0.2);
    socket->connect();
    ASSERT_TRUE(recorder->waitFor("fail " + std::to_string(Code::TimedOut)));
    EXPECT_EQ(recorder->events.size(), 1u);
    EXPECT_EQ(socket->state(), WebSocket::State::Closed);

    // Takes the delay away first; with it still set, the second attempt could time out before the
    // dropped request is noticed.
    server.resetFaults();
    server.dropRequests(1, "/ws");
    socket->connect();
    ASSERT_TRUE(recorder->waitFor("fail " + std::to_string(Code::NetworkConnectionLost)));
}

TEST_F(WebSocketTest, ADetachedDelegateHearsNothingMore) {
    socket->connect();
    ASSERT_TRUE(recorder->waitFor("open 1"));
    socket->sendText("one");
    auto next = std::make_shared<Recorder>();
    // The run loop does not turn between sending and this call, so the echo cannot have been
    // delivered yet. It goes to whichever delegate is set when it arrives.
    socket->setDelegate(next);
    ASSERT_TRUE(next->waitFor("text echo one"));
    EXPECT_EQ(recorder->events, std::vector<std::string>{"open 1"});

    socket->detachDelegate();
    socket->sendText("two");
    socket->disconnect();
    // With no delegate left there is no event to wait for, so the socket's state shows when the
    // close is done.
    ASSERT_TRUE(RunLoop::runUntil([&] { return socket->state() == WebSocket::State::Closed; }, kWait));
    EXPECT_EQ(next->events, std::vector<std::string>{"text echo one"});
}

TEST_F(WebSocketTest, AnewConnectSilencesTheOldConnection) {
    socket->connect();
    ASSERT_TRUE(recorder->waitFor("open 1"));
    socket->disconnect(1000);
    socket->connect();  // while the first is still closing
    ASSERT_TRUE(RunLoop::runUntil([&] { return socket->isConnected(); }, kWait));
    // The new connect may cut the old closing handshake short, so the server may see 1000 or, with
    // no close frame received, 1006.
    ASSERT_TRUE(serverHasAny({"close 1000", "close 1006"})) << "the first connection ended";
    socket->sendText("still here");
    ASSERT_TRUE(recorder->waitFor("text echo still here"));
    // The first connection's "close 1000" must not appear: once connect() is called again, its
    // remaining events are no longer reported.
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"open 1", "open 1", "text echo still here"}));
}

TEST_F(WebSocketTest, DisconnectWhileConnectingReportsTheCloseOnce) {
    socket->connect();
    socket->disconnect(1000);
    // Nothing is open yet, so there is no handshake to wait for and the state skips Closing. The
    // delegate still hears of it, once, when the run loop turns.
    EXPECT_EQ(socket->state(), WebSocket::State::Closed);
    ASSERT_TRUE(recorder->waitFor("close 1000 "));
    // A later request proves the stopped connection never opens.
    socket->connect();
    ASSERT_TRUE(recorder->waitFor("open 1"));
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"close 1000 ", "open 1"}));
}

TEST_F(WebSocketTest, FramesSentWhileNotOpenAreDropped) {
    bool written = false;
    // Sending before the opening neither queues the frame nor runs its callback, and disconnecting
    // a socket that was never connected reports no close.
    socket->sendText("early", [&] { written = true; });
    socket->sendPing();
    socket->disconnect();
    socket->connect();
    ASSERT_TRUE(recorder->waitFor("open 1"));
    socket->sendText("late");
    // Frames keep their order, so had "early" been queued, its echo would have been recorded
    // before this one.
    ASSERT_TRUE(recorder->waitFor("text echo late"));
    EXPECT_FALSE(written);
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"open 1", "text echo late"}));
}

TEST_F(WebSocketTest, ReleasingAnOpenSocketEndsItsConnection) {
    socket->connect();
    ASSERT_TRUE(recorder->waitFor("open 1"));
    socket.reset();
    // 1006 is what an endpoint reports when the connection ends without a close frame: releasing
    // the socket without disconnect() sends none.
    ASSERT_TRUE(serverHas("close 1006"));
    EXPECT_EQ(recorder->events, std::vector<std::string>{"open 1"});
}

// An owner that closes its socket and lets it go at once (a line change)
// still gives the peer its close code; nothing more reaches the delegate.
TEST_F(WebSocketTest, ASocketReleasedWhileClosingEndsItsHandshake) {
    socket->connect();
    ASSERT_TRUE(recorder->waitFor("open 1"));
    socket->disconnect(1000);
    socket.reset();
    // The first wait shows that the connection ended at all; the second requires that it ended
    // with the code given to disconnect().
    ASSERT_TRUE(serverHasAny({"close 1000", "close 1006"}));
    EXPECT_TRUE(serverHas("close 1000"));
    EXPECT_EQ(recorder->events, std::vector<std::string>{"open 1"});
}

// A server that upgrades, then writes `bytes` and keeps the connection open.
struct HostilePeerCase {
    const char* what;
    // Raw bytes that may contain zeros, so literals holding them need an explicit length.
    std::string bytes;
};

// A sink that is full after every frame until the test lets it go on.
class HoldingSink : public platform::WebSocketFrameSink {
public:
    // False means "full after this one": the frame has been taken and must not be offered again.
    // Called away from the main thread, hence the lock.
    bool take(std::string_view bytes, bool text) override {
        std::lock_guard lock(mutex);
        frames.push_back((text ? "text " : "data ") + std::string(bytes));
        onMain = onMain || platform::DispatchQueue::isMainThread();
        return false;
    }
    // Keeps the resume function instead of calling it, which leaves reading paused until release()
    // is called.
    void whenReady(std::function<void()> resume) override {
        std::lock_guard lock(mutex);
        resumes.push_back(std::move(resume));
    }
    std::size_t count() {
        std::lock_guard lock(mutex);
        return frames.size();
    }
    // Lets the socket read one more frame.
    bool release() {
        std::function<void()> resume;
        {
            std::lock_guard lock(mutex);
            if (resumes.empty()) return false;
            resume = std::move(resumes.front());
            resumes.erase(resumes.begin());
        }
        // Called after the lock is gone, since resuming may lead straight to another take(), which
        // needs the same mutex.
        resume();
        return true;
    }

    std::mutex mutex;
    std::vector<std::string> frames;
    std::vector<std::function<void()>> resumes;
    bool onMain = false;
};

// A sink that holds frames back pauses the connection: nothing more is read
// (the frames wait in the transport, not in memory) until it resumes, and
// then every frame comes, in order, none to the delegate or the main queue.
TEST_F(WebSocketTest, AFullFrameSinkPausesReadingUntilItResumesAndLosesNothing) {
    auto sink = std::make_shared<HoldingSink>();
    // Set before connecting, so even the first frame goes to the sink.
    socket->setFrameSink(sink);
    socket->connect();
    ASSERT_TRUE(recorder->waitFor("open 1"));
    for (int i = 0; i < 5; ++i) socket->sendText("f" + std::to_string(i));
    // Each frame read waits for its own resume before the next is read.
    for (std::size_t read = 1; read <= 5; ++read) {
        ASSERT_TRUE(RunLoop::runUntil([&] { return sink->count() >= read; }, kWait));
        // All five echoes may already be on their way, yet after the first pass the count must be
        // exactly 1: a larger number would mean that reading went on without a resume.
        EXPECT_EQ(sink->count(), read);
        if (read < 5) {
            // Retried until it succeeds, because the sink records a frame before it is handed the
            // matching resume function; the count can be reached while there is nothing to release
            // yet.
            ASSERT_TRUE(RunLoop::runUntil([&] { return sink->release(); }, kWait));
        }
    }
    EXPECT_EQ(sink->frames, (std::vector<std::string>{"text echo f0", "text echo f1", "text echo f2", "text echo f3",
                                                      "text echo f4"}));
    EXPECT_FALSE(sink->onMain);
    EXPECT_FALSE(recorder->has("text echo f0")) << "frames go to the sink, not the delegate";
    // Openings and closes still reach the delegate.
    socket->disconnect(1000);
    // The fifth frame was never released, so the close has to come through while reading is still
    // paused.
    EXPECT_TRUE(recorder->waitFor("close 1000 "));
}

TEST(WebSocketHostilePeerTest, EveryBrokenOrSilentPeerEndsInAFailureOrCloseWithinTheTimeouts) {
    using testsupport::websocketFrame;
    std::string hugeLength = "\x82\x7f";
    // The second header byte, 0x7f, announces an eight-byte length, given here as
    // 0x7fffffffffffffff. No payload follows, so the socket has to refuse the length itself rather
    // than wait for the data or reserve room for it.
    hugeLength += std::string("\x7f\xff\xff\xff\xff\xff\xff\xff", 8);
    // The close codes are two bytes, high byte first: 0x03e7 is 3 * 256 + 231 = 999, just below
    // the lowest valid code, and 0x03e8 is 1000, a normal close.
    const std::vector<HostilePeerCase> cases = {
        {"2^63 frame length", hugeLength},
        {"reserved bit", websocketFrame(0xC2, "x")},
        {"reserved opcode", websocketFrame(0x83, "x")},
        {"masked server frame", websocketFrame(0x82, "x", true)},
        {"bad close code", websocketFrame(0x88, std::string("\x03\xe7", 2))},
        {"valid close, TCP left open", websocketFrame(0x88, std::string("\x03\xe8", 2))},
        {"silent", ""},
    };
    for (const auto& c : cases) {
        testsupport::ScriptedPeer peer([&](testsupport::ScriptedPeer::Connection& connection) {
            const std::string head = connection.readHead();
            if (head.empty() || !connection.acceptUpgrade(head)) return;
            if (!c.bytes.empty()) connection.write(c.bytes);
            connection.holdOpen();
        });
        auto socket = WebSocket::create(peer.url("ws", "/ws"));
        auto seen = std::make_shared<Recorder>();
        socket->setDelegate(seen);
        // The silent peer writes nothing after the upgrade and does not hang up, so this timeout
        // is what ends its row.
        socket->setIdleTimeout(1.0);
        socket->connect();
        ASSERT_TRUE(RunLoop::runUntil(
            [&] {
                return std::any_of(seen->events.begin(), seen->events.end(), [](const std::string& e) {
                    // Either ending will do, since the table mixes protocol errors with one valid
                    // close; what counts is that the delegate is told.
                    return e.rfind("fail", 0) == 0 || e.rfind("close", 0) == 0;
                });
            },
            kWait))
            << c.what;
        EXPECT_EQ(socket->state(), WebSocket::State::Closed) << c.what;
        // The peer holds its side open, so the TCP connection ends only if the socket closes it;
        // reporting Closed to the delegate is not enough.
        ASSERT_TRUE(RunLoop::runUntil([&] { return peer.closedByClient() == 1; }, kWait))
            << c.what << ": the client let go of the connection";
    }
}

TEST(WebSocketHostilePeerTest, QuietButLivePeerIsPingedAndKept) {
    // Beast's server side answers pings by itself.
    ExchangeSim::Server server;
    // Has no handlers and so never sends a message; the pongs are the only sign of life after the
    // upgrade.
    ExchangeSim::WsHandler quiet;
    server.registerWebSocket("/ws", quiet);
    ASSERT_TRUE(server.start());
    auto socket = WebSocket::create(server.wsUrl("/ws"));
    auto seen = std::make_shared<Recorder>();
    socket->setDelegate(seen);
    socket->setIdleTimeout(0.6);
    socket->connect();
    ASSERT_TRUE(seen->waitFor("open 1"));
    // The test sends no ping itself, so this pong answers one that the socket sent for its idle
    // check.
    ASSERT_TRUE(seen->waitFor("pong "));
    // The condition is never true, so this turns the run loop for the full 1.5 seconds, more than
    // two idle timeouts of 0.6. Without the pongs counting as activity, the connection would have
    // been dropped by then.
    RunLoop::runUntil([] { return false; }, 1.5);
    EXPECT_TRUE(socket->isConnected());
    // One opening shows that the same connection lasted, not that a new one took its place.
    EXPECT_EQ(std::count(seen->events.begin(), seen->events.end(), "open 1"), 1);
    socket.reset();
    server.stop();
}

TEST(WebSocketHostilePeerTest, UpgradeHeaderWithALineBreakFailsLocallyAndConnectsNowhere) {
    testsupport::ScriptedPeer peer([](testsupport::ScriptedPeer::Connection& connection) {
        const std::string head = connection.readHead();
        if (!head.empty() && connection.acceptUpgrade(head)) connection.holdOpen();
    });
    // Sent as it stands, the value would end its own header line and add "X-Injected" as another
    // one to the upgrade request.
    auto socket = WebSocket::create(peer.url("ws", "/ws"), {{"exchange-token", "abc\r\nX-Injected: 1"}});
    auto seen = std::make_shared<Recorder>();
    socket->setDelegate(seen);
    socket->connect();
    ASSERT_TRUE(seen->waitFor("fail " + std::to_string(Code::Unknown)));
    EXPECT_EQ(socket->state(), WebSocket::State::Closed);
    // The header is refused before any connection is made, so the peer has not even accepted one.
    EXPECT_EQ(peer.accepted(), 0);
}

}  // namespace
