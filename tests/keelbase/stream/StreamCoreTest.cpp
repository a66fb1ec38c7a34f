/*
 * Drives a stream core along its two inputs: gzip frames handed straight to receive(), and a
 * WebSocket to an exchange run by the test. Decoded frames come out through router handlers that
 * write into local variables, while opening, loss and retries come out through an owner that logs
 * them. In the live tests runUntil waits for traffic on the wire and advance moves the run loop's
 * clock past timers, so long delays need not be sat through. An owner is declared before its core
 * because the core takes it by reference and is destroyed first.
 */
#include "keelbase/stream/StreamCore.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "keelbase/foundation/StreamChannels.hpp"
#include "keelbase/stream/StreamRecordTable.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Compression.hpp"
#include "platform/foundation/Json.hpp"
#include "tests/support/TestSupport.hpp"

namespace {

using Keelbase::StreamCore;
using Keelbase::StreamPolicy;
using platform::RunLoop;
using testsupport::kWait;

// Writes down what the core tells it; recovers as an owner that has given
// up its quick retries does: after the core's back-off.
class CoreOwner : public StreamCore::Owner {
public:
    std::vector<std::string> events;
    // Set by a test after the core exists, since the core's constructor needs the owner first. The
    // recovery and retry callbacks use it without a check, so it must be set before backOff is
    // turned on.
    StreamCore* core = nullptr;
    bool backOff = false;

    void streamDidOpen() override { events.push_back("open"); }
    void streamNeedsRecovery(const Keelbase::StreamDrop&) override {
        events.push_back("recover");
        if (backOff) core->retryAfterBackoff();
    }
    void streamBeatFoundDown() override { events.push_back("beat down"); }
    void streamRetryDue() override {
        events.push_back("retry");
        core->reconnect();
    }
    std::size_t count(const std::string& event) const {
        return static_cast<std::size_t>(std::count(events.begin(), events.end(), event));
    }
};

// Builds the policy the tests start from: a ping value such as 7 is answered with {"pong":7}, and
// fields not set here keep their defaults until a test changes them.
StreamPolicy policyWith(std::size_t maxFrameBytes) {
    StreamPolicy policy;
    policy.maxFrameBytes = maxFrameBytes;
    policy.pong = [](const platform::Value& ping) {
        return platform::json::serialize(platform::Value(platform::ValueObject{{"pong", ping}}));
    };
    return policy;
}

std::vector<std::uint8_t> gz(const std::string& json) {
    return platform::Compression::gzip(json);
}

TEST(StreamCoreRouting, EachChannelGetsOnlyItsOwnFramesMatchedWhole) {
    CoreOwner owner;
    StreamCore core(policyWith(1 << 20), owner);
    std::vector<std::string> got;
    auto& router = core.router();
    const auto minute = router.add([&](const std::string& c, platform::ValueObject) { got.push_back("1min<" + c); });
    const auto fifteen = router.add([&](const std::string& c, platform::ValueObject) { got.push_back("15min<" + c); });
    const auto both = router.add([&](const std::string& c, platform::ValueObject) { got.push_back("both<" + c); });
    router.setFallback([&](const std::string& c, platform::ValueObject) { got.push_back("rest<" + c); });
    router.addChannel(minute, "market_btcusdt_kline_1");
    router.addChannel(fifteen, "market_btcusdt_kline_15min");
    router.setChannels(both, {"market_btcusdt_kline_15min", "market_eth_ticker"});

    struct Case {
        std::string channel;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"market_btcusdt_kline_1", {"1min<market_btcusdt_kline_1"}},
        // A channel the subscribed one begins, and one that begins it, are others.
        {"market_btcusdt_kline_15min", {"15min<market_btcusdt_kline_15min", "both<market_btcusdt_kline_15min"}},
        {"market_btcusdt_kline_1min", {"rest<market_btcusdt_kline_1min"}},
        {"market_btcusdt_kline_", {"rest<market_btcusdt_kline_"}},
        {"market_eth_ticker", {"both<market_eth_ticker"}},
        {"market_eth_tickers", {"rest<market_eth_tickers"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        got.clear();
        // The list is compared right after this call, so with this policy decoding and routing
        // must finish inside receive().
        core.receive(gz(R"({"channel":")" + c.channel + R"(","tick":{"close":"1"}})"));
        EXPECT_EQ(got, c.expected);
    }

    // No text channel: nobody gets it.
    got.clear();
    core.receive(gz(R"({"channel":7})"));
    core.receive(gz(R"({"tick":{}})"));
    EXPECT_TRUE(got.empty());

    // A channel given up goes to the rest; a subscriber removed gets nothing.
    router.removeChannel(minute, "market_btcusdt_kline_1");
    router.remove(fifteen);
    got.clear();
    core.receive(gz(R"({"channel":"market_btcusdt_kline_1"})"));
    core.receive(gz(R"({"channel":"market_btcusdt_kline_15min"})"));
    EXPECT_EQ(got, (std::vector<std::string>{"rest<market_btcusdt_kline_1", "both<market_btcusdt_kline_15min"}));
}

// A stand-in record: the three texts the table reads.
struct Record {
    // recordKey has to stay the first member: members are initialised in declaration order, and
    // the key is built from the two constructor arguments before they are moved away.
    // Record("sub", "market_a_trade_ticker") gets the key market_a_trade_ticker#sub#.
    std::string recordKey, event, channels;
    Record(std::string event, std::string channels)
        : recordKey(channels + "#" + event + "#"), event(std::move(event)), channels(std::move(channels)) {}
};

TEST(StreamCoreRouting, RecordTableRoutesTheChannelsOfItsRecordsUntilCancelled) {
    CoreOwner owner;
    StreamCore core(policyWith(1 << 20), owner);
    std::vector<std::string> got;
    const auto recorded = core.router().add([&](const std::string& c, platform::ValueObject) { got.push_back(c); });
    Keelbase::StreamRecordTable<Record> table;
    // The router learns the table's channels through this callback alone, so it has to be set
    // before the first put.
    table.onChannels = [&](const auto& channels) { core.router().setChannels(recorded, channels); };
    table.put(Record("sub_batch", "market_a_ticker,market_b_ticker"));
    table.put(Record("req", "market_a_trade_ticker"));
    table.put(Record("sub", "market_a_trade_ticker"));
    // The last name has a trailing comma. It matches none of the single channels split out of
    // sub_batch, and with no fallback set its frame goes nowhere.
    for (const char* channel : {"market_a_ticker", "market_b_ticker", "market_a_trade_ticker", "market_a_ticker,"})
        core.receive(gz(std::string(R"({"channel":")") + channel + "\"}"));
    EXPECT_EQ(got, (std::vector<std::string>{"market_a_ticker", "market_b_ticker", "market_a_trade_ticker"}));

    // Cancelling a channel ends its subscription but keeps its request, so
    // its frames still come; cancelling all ends the routing.
    std::vector<std::string> written;
    const auto write = [&](const Record& r) { written.push_back(r.event + " " + r.channels); };
    // The channel is held by two records, req and sub. The sub is written out as unsub and goes,
    // while the req stays and keeps takes() true.
    table.cancelChannel("market_a_trade_ticker", write);
    EXPECT_EQ(written, (std::vector<std::string>{"unsub market_a_trade_ticker"}));
    EXPECT_TRUE(core.router().takes("market_a_trade_ticker"));
    table.cancelAll(write);
    EXPECT_EQ(written.back(), "unsub_batch market_a_ticker,market_b_ticker");
    EXPECT_EQ(written.size(), 2u) << "a request has nothing to cancel";
    got.clear();
    core.receive(gz(R"({"channel":"market_a_ticker"})"));
    EXPECT_TRUE(got.empty());
}

// {"channel":"c","pad":"aaa..."} of exactly `bytes` bytes.
std::string frameOfSize(std::size_t bytes) {
    // The head is 22 bytes and the tail 2, so a frame of 100 bytes needs 76 letters of padding.
    // Sizes under 24 must not be asked for: the unsigned subtraction would wrap to a huge length.
    const std::string head = R"({"channel":"c","pad":")";
    const std::string tail = "\"}";
    return head + std::string(bytes - head.size() - tail.size(), 'a') + tail;
}

TEST(StreamCoreFrames, AFrameThatInflatesPastTheBoundIsRefused) {
    struct Case {
        std::size_t inflated;
        bool routed;
    };
    const std::vector<Case> cases = {{1000, true}, {4096, true}, {4097, false}, {64 * 1024, false}};
    CoreOwner owner;
    StreamCore core(policyWith(4096), owner);
    int routed = 0;
    core.router().setFallback([&](const std::string&, platform::ValueObject) { ++routed; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inflated);
        routed = 0;
        const auto bytes = platform::Compression::gzip(frameOfSize(c.inflated), 9);
        // Repeated letters pack tightly, so even the 64 KiB frame arrives under the limit. That
        // leaves the inflated size as the reason for a refusal.
        ASSERT_LT(bytes.size(), 4096u) << "small on the wire";
        core.receive(bytes);
        EXPECT_EQ(routed, c.routed ? 1 : 0);
    }
    // A frame cut short, or no gzip at all, is dropped too; the next one passes.
    auto whole = platform::Compression::gzip(frameOfSize(100));
    // The last four bytes of a gzip stream hold the uncompressed length, so the JSON itself is
    // complete here and the frame must be refused for its missing end. routed is already 0 from
    // the last row above.
    core.receive(std::vector<std::uint8_t>(whole.begin(), whole.end() - 4));
    core.receive(std::vector<std::uint8_t>{'{', '}'});
    EXPECT_EQ(routed, 0);
    core.receive(whole);
    EXPECT_EQ(routed, 1);
}

class StreamCoreLive : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(exchange.start());
        url = exchange.server().wsUrl(ExchangeSim::MarketStream::kPath);
    }
    void TearDown() override { exchange.stop(); }

    std::vector<std::string> received() { return exchange.market().receivedTexts(); }
    std::size_t receivedCount(const std::string& text) {
        const auto all = received();
        return static_cast<std::size_t>(std::count(all.begin(), all.end(), text));
    }

    // The stream core's own tests of the wire: frames read on the network
    // thread while the main queue stands.
    ExchangeSim::Exchange exchange{
        {.marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream, .overTheWire = true}};
    std::string url;
};

TEST_F(StreamCoreLive, PingsAreAnsweredAndBeatsWrittenInEachStreamsOwnForm) {
    struct Case {
        std::string name;
        std::function<std::string(const platform::Value&)> pong;
        std::string answerStart;
        std::string beat;
    };
    const std::vector<Case> cases = {
        {"compact", [](const platform::Value& v) { return "{\"pong\":" + platform::json::serialize(v) + "}"; },
         "{\"pong\":", "beat"},
        {"tagged", [](const platform::Value& v) { return "pong=" + platform::json::serialize(v); },
         "pong=", "{message:HeartBeat}"},
        {"silent", nullptr, "", "still here"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CoreOwner owner;
        StreamPolicy policy = policyWith(1 << 20);
        policy.pong = c.pong;
        // Far past what the waits for the wire below may move the clock on
        // (each at most kWait), so the first beat comes only when advanced to.
        policy.heartbeatInterval = 100;
        policy.heartbeat = [beat = c.beat](const std::string&) { return beat; };
        StreamCore core(policy, owner);
        int routed = 0;
        core.router().setFallback([&](const std::string&, platform::ValueObject) { ++routed; });
        ASSERT_TRUE(core.connect(url));
        ASSERT_TRUE(RunLoop::runUntil([&] { return owner.count("open") == 1; }, kWait));
        // The beat is timed from the open, so the moment is noted before further waits move the
        // clock. If they take 0.5 s, the advance below is 99.49 and ends 0.01 s short of the beat
        // at 100.
        const auto openedAt = RunLoop::now();
        // The client may see its socket open before the server lists it.
        ASSERT_TRUE(RunLoop::runUntil([&] { return exchange.market().sessionCount() == 1; }, kWait));
        EXPECT_TRUE(core.isHeartbeatRunning());

        // The exchange serves all three cases, so messages from earlier ones are still listed and
        // growth past this count is what tells.
        const auto before = received().size();
        exchange.market().sendPing();
        if (c.pong) {
            ASSERT_TRUE(RunLoop::runUntil([&] { return received().size() == before + 1; }, kWait));
            const std::string answer = received().back();
            // The start is checked first because the cut below relies on it. {"pong":123} has 12
            // characters: less 8 for the start and 1 for the closing brace leaves 3, giving 123.
            // The form pong=123 has no brace, so 8 less 5 leaves 3.
            EXPECT_TRUE(answer.starts_with(c.answerStart)) << answer;
            // The ping's own value comes back.
            const auto value = platform::json::parse(answer.substr(
                c.answerStart.size(), answer.size() - c.answerStart.size() - (c.name == "compact" ? 1 : 0)));
            ASSERT_TRUE(value && value->number()) << answer;
        } else {
            // The condition can never hold, so this runs the loop for the full 0.3 s and gives an
            // unwanted answer time to arrive.
            RunLoop::runUntil([] { return false; }, 0.3);
            EXPECT_EQ(received().size(), before) << "no answer without a pong form";
        }
        EXPECT_EQ(routed, 0) << "a ping is no channel frame";

        RunLoop::advance(openedAt + 99.99 - RunLoop::now());
        EXPECT_EQ(receivedCount(c.beat), 0u);
        RunLoop::advance(0.01);
        ASSERT_TRUE(RunLoop::runUntil([&] { return receivedCount(c.beat) == 1; }, kWait));
        core.close();
        EXPECT_FALSE(core.isHeartbeatRunning());
        // The server lets the session go only after the close: until then the
        // next case's wait for one session would be met by this one, and its
        // ping sent to a socket on its way out.
        ASSERT_TRUE(RunLoop::runUntil([&] { return exchange.market().sessionCount() == 0; }, kWait));
    }
}

TEST_F(StreamCoreLive, AfterAnOutageItRetriesWithAGrowingDelayAndReplaysTheSubscriptions) {
    CoreOwner owner;
    StreamPolicy policy = policyWith(1 << 20);
    policy.backoff = {2.0, 8.0};
    StreamCore core(policy, owner);
    owner.core = &core;
    owner.backOff = true;
    const std::string ticker = R"({"event":"sub","params":{"channel":"market_btcusdt_ticker","cb_id":""}})";
    const std::string depth = R"({"event":"sub","params":{"channel":"market_btcusdt_depth_step0","cb_id":""}})";
    core.tasks().add(ticker, "unsub ticker");
    core.tasks().add(ticker, "unsub ticker");
    core.tasks().add(depth, "unsub depth");
    ASSERT_TRUE(core.connect(url));
    // Waits for the task added last. The ticker check right after relies on tasks going out in the
    // order they were added.
    ASSERT_TRUE(RunLoop::runUntil([&] { return receivedCount(depth) == 1; }, kWait));
    EXPECT_EQ(receivedCount(ticker), 1u) << "each task once";

    // The exchange goes away for the first attempts.
    exchange.server().dropRequests(4, std::string(ExchangeSim::MarketStream::kPath));
    exchange.market().dropConnections();
    const auto closed = [&] { return core.socket()->state() == platform::WebSocket::State::Closed; };
    ASSERT_TRUE(RunLoop::runUntil(closed, kWait));
    EXPECT_EQ(owner.count("recover"), 0u);
    // A closed socket is not reported at once: the owner hears of it when recoveryDelay has
    // passed, and its answer arms the first back-off.
    RunLoop::advance(policy.recoveryDelay);
    EXPECT_EQ(owner.count("recover"), 1u);
    EXPECT_FALSE(core.isHeartbeatRunning());

    // The policy {2.0, 8.0} gives the first delay and the ceiling: 2 doubles to 4 and then 8, and
    // the next doubling to 16 is held at 8.
    for (const double delay : {2.0, 4.0, 8.0, 8.0}) {
        SCOPED_TRACE(delay);
        ASSERT_EQ(core.backoffDelay(), delay);
        const auto retries = owner.count("retry");
        RunLoop::advance(delay - 0.01);
        EXPECT_EQ(owner.count("retry"), retries) << "no try before the delay is up";
        RunLoop::advance(0.01);
        EXPECT_EQ(owner.count("retry"), retries + 1);
        ASSERT_TRUE(RunLoop::runUntil(closed, kWait));
        // Each failed try needs this step: the delay lets the core report the loss, the owner asks
        // for another back-off, and backoffDelay() holds the next value when the loop comes round.
        RunLoop::advance(policy.recoveryDelay);
    }

    // Back: the next attempt connects and replays every task, once.
    RunLoop::advance(8.0);
    ASSERT_TRUE(RunLoop::runUntil([&] { return receivedCount(depth) == 2; }, kWait));
    EXPECT_EQ(receivedCount(ticker), 2u);
    EXPECT_EQ(owner.count("open"), 2u);
    EXPECT_FALSE(core.backoffDelay()) << "the delay starts over";
    EXPECT_TRUE(core.isHeartbeatRunning() || policy.heartbeatInterval == 0);
}

// The exchange floods a book, a ticker and deals while the main queue runs
// nothing: the main queue holds one task of stream work for all of it, only
// the latest book and ticker wait, and a bounded run of the newest deals;
// once the main queue runs, each comes once, deals in order.
TEST_F(StreamCoreLive, AFloodWhileTheMainQueueIsHeldUpLeavesOneTaskAndTheLatestBook) {
    CoreOwner owner;
    StreamPolicy policy = policyWith(2u << 20);
    // Decoding must leave the main queue, since the test holds that queue still and yet waits for
    // frames to be taken and decoded.
    policy.decodeInBackground = true;
    policy.maxBookLevels = 150;
    // Decides which waiting frames a newer one replaces. Book and ticker channels qualify because
    // a frame holds their whole state; deals do not, as each frame adds something of its own.
    policy.replacesWaiting = [](std::string_view channel) { return Keelbase::carriesWholeState(channel, "depth_st"); };
    StreamCore core(policy, owner);
    const std::vector<std::string> channels = {"market_btcusdt_depth_step0", "market_btcusdt_ticker",
                                               "market_btcusdt_trade_ticker"};
    std::map<std::string, int> got;
    std::vector<std::int64_t> dealTimes;
    core.router().setFallback([&](const std::string& channel, platform::ValueObject frame) {
        ++got[channel];
        if (channel != channels[2]) return;
        const platform::Value* ts = frame.find("ts");
        // A frame without a numeric ts is noted as -1, which breaks the sorted check below if it
        // follows a real time.
        dealTimes.push_back(ts && ts->number() ? ts->number()->integer : -1);
    });
    for (const auto& channel : channels)
        core.tasks().add(R"({"event":"sub","params":{"channel":")" + channel + R"(","cb_id":""}})", "");
    ASSERT_TRUE(core.connect(url));
    ASSERT_TRUE(RunLoop::runUntil([&] { return got.size() == channels.size(); }, kWait));
    const std::size_t before = RunLoop::pendingCount();
    const std::size_t takenBefore = core.inboxCounts()->taken;

    constexpr int kRounds = 2000;
    exchange.market().flood(kRounds);
    // Done means 2000 rounds of 3 channels, so 6000 more frames taken than before, with none left
    // undecoded. The taken count alone is not enough, as a frame may be taken and still wait as
    // raw bytes.
    const auto allTaken = [&] {
        const auto counts = core.inboxCounts();
        return counts->taken >= takenBefore + kRounds * channels.size() && counts->rawFrames == 0;
    };
    // Waits for the socket's thread and the decoding without running the main queue.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kWait);
    while (!allTaken() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    ASSERT_TRUE(allTaken());
    ASSERT_TRUE(platform::DispatchQueue::waitForBackgroundWork(kWait));
    const auto held = *core.inboxCounts();
    EXPECT_LE(RunLoop::pendingCount(), before + 1) << "one task of stream work, however many frames";
    // Of the 6000 frames 66 wait: one book, one ticker and the last 64 deals.
    EXPECT_EQ(held.frames, 2u + 64u) << "the latest book and ticker, and the newest 64 deal frames";

    got.clear();
    dealTimes.clear();
    RunLoop::runPending();
    EXPECT_EQ(got[channels[0]], 1);
    EXPECT_EQ(got[channels[1]], 1);
    EXPECT_EQ(got[channels[2]], 64);
    EXPECT_TRUE(std::is_sorted(dealTimes.begin(), dealTimes.end()));
    EXPECT_EQ(core.inboxCounts()->frames, 0u);
}

TEST_F(StreamCoreLive, NoRecoveryForASocketClosedOrReplacedDuringTheWait) {
    CoreOwner owner;
    StreamCore core(policyWith(1 << 20), owner);
    ASSERT_TRUE(core.connect(url));
    ASSERT_TRUE(RunLoop::runUntil([&] { return owner.count("open") == 1; }, kWait));
    ASSERT_TRUE(RunLoop::runUntil([&] { return exchange.market().sessionCount() == 1; }, kWait));
    exchange.market().dropConnections();
    ASSERT_TRUE(RunLoop::runUntil([&] { return !core.isOpen(); }, kWait));
    // The socket has closed but the recovery delay is still running. drop() has to call off the
    // pending report, so even 5 s later the owner has heard nothing.
    core.drop();
    RunLoop::advance(5.0);
    EXPECT_EQ(owner.count("recover"), 0u);

    ASSERT_TRUE(core.connect(url));
    ASSERT_TRUE(RunLoop::runUntil([&] { return owner.count("open") == 2; }, kWait));
    ASSERT_TRUE(RunLoop::runUntil([&] { return exchange.market().sessionCount() == 1; }, kWait));
    exchange.market().dropConnections();
    ASSERT_TRUE(RunLoop::runUntil([&] { return !core.isOpen(); }, kWait));
    // A new connection during the wait replaces the closed socket, and the old socket's loss must
    // not be reported against it.
    ASSERT_TRUE(core.connect(url));
    RunLoop::advance(1.0);
    EXPECT_EQ(owner.count("recover"), 0u);
    EXPECT_FALSE(core.connect("not a url"));
    EXPECT_TRUE(core.socket());
}

}  // namespace
