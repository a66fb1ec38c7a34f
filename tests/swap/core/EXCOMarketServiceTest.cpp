/*
 * Exercises the contract market stream client at three depths. The offline fixture hands zipped
 * frames straight to the service and checks which callback publishes them and which records and
 * tasks the holds leave behind. The live fixture connects the same service to a simulated exchange
 * and checks what the server receives: subscriptions, pongs, and the replay after a lost
 * connection. The last test feeds the stream inbox with the service's own policy to check sizes
 * and threading. In all of them a subscription lasts as long as the returned hold object, which is
 * why the tests keep holds in vectors or end them by scope.
 */
#include "swap/core/EXCOMarketService.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/contract/ContractStream.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "keelbase/stream/StreamInbox.hpp"
#include "libs/eventbus/EventBus.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Compression.hpp"
#include "platform/foundation/Json.hpp"
#include "swap/core/EXNetworkReachabilityManager.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/TestSupport.hpp"

namespace {

using platform::RunLoop;
using Swap::EXCOKlineMessage;
using Swap::EXCOMarketService;
using Swap::EXCOMarketWsMessage;
using Swap::EXSWSRecordItem;
using testsupport::kWait;

// handleBinaryFrame and the inbox both take gzip bytes, so test JSON is zipped before it goes in.
std::vector<std::uint8_t> contractFrame(std::string_view json) {
    return platform::Compression::gzip(json);
}

// Blank texts and -1 are the values a record leaves out of its message, so what remains here is
// the event, the channel and, if given, the id. Zero would not do for the numbers, since it is
// sent as a real value.
EXSWSRecordItem contractRecord(std::string event, std::string channel, std::string cbid = "") {
    return EXSWSRecordItem(std::move(event), std::move(channel), std::move(cbid), "", "", "", -1, -1);
}

// What the client publishes, as "event symbol" lines.
struct ContractStreamLog {
    // A frame whose channel has a record lands in raw, while a ticker without one lands in
    // tickers. A frame should never show up in both.
    std::vector<std::string> raw;
    std::vector<std::string> tickers;
    std::vector<EXCOKlineMessage> rawMessages;
    // Declared last and so destroyed first: the subscriptions end before the vectors they write to
    // are gone.
    rx::DisposeBag bag;

    // Both handlers capture this, so the log must stay at its address while the bag holds them.
    // Neither copy nor move it once attached.
    void attach(const std::shared_ptr<EXCOMarketService>& service) {
        service->onwskLineEventCallback
            .subscribe([this](const EXCOKlineMessage& m) {
                // A depth frame on market_btcusdt_depth_step0, for example, becomes the line
                // "ws_DepthNow btcusdt".
                raw.push_back(std::string(Swap::rawValue(m.event)) + " " + m.symbol);
                rawMessages.push_back(m);
            })
            .disposed(bag);
        service->onwsEventCallback
            .subscribe([this](const EXCOMarketWsMessage& m) {
                tickers.push_back(std::string(Swap::rawValue(m.event)) + " " + m.symbol);
            })
            .disposed(bag);
    }
};

// Compares the whole serialized text, so the order of the keys is checked along with their
// presence.
TEST(ContractStreamMessagesTest, RecordMessageCarriesOnlyTheGivenParameters) {
    struct Case {
        EXSWSRecordItem item;
        std::string expected;
    };
    // The first record has an empty id and -1 for both numbers, and none of the three keys
    // appears. The second has empty asks and bids, which vanish, but its pageSize of 0 is sent:
    // only -1 means not given.
    const std::vector<Case> cases = {
        {EXSWSRecordItem("sub", "market_e_btcusdt_depth_step0", "", "150", "150", "", -1, -1),
         R"({"event":"sub","params":{"channel":"market_e_btcusdt_depth_step0","asks":"150","bids":"150"}})"},
        {EXSWSRecordItem("req", "market_e_btcusdt_kline_1min", "k", "", "", "", 0, 1700000000),
         R"({"event":"req","params":{"channel":"market_e_btcusdt_kline_1min","cb_id":"k","pageSize":0,"endIdx":1700000000}})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::json::serialize(platform::Value(c.item.toDict())), c.expected);
    }
    // The key joins channel and event with # and ends in a bare # when the record has no id.
    EXPECT_EQ(cases[0].item.recordKey, "market_e_btcusdt_depth_step0#sub#");
    // The symbol is the piece between "market_" and the next underscore. A contract channel such
    // as market_e_btcusdt_depth_step0 therefore gives just "e", which is what the live test
    // expects to see published. A name without the market_ prefix gives nothing.
    EXPECT_EQ(Swap::getChannelSymbol("market_e_btcusdt_depth_step0"), "e");
    EXPECT_EQ(Swap::getChannelSymbol("market_btcusdt_depth_step0"), "btcusdt");
    EXPECT_FALSE(Swap::getChannelSymbol("btcusdt_ticker"));
}

// A socket that exists but never connects: routing, records and lists without the network.
class ContractStreamOffline : public testing::Test {
protected:
    // The log is attached before anything can arrive. The connect call matters although the
    // reserved .invalid host never resolves: holds are only kept once a socket object exists.
    void SetUp() override {
        service = std::make_shared<EXCOMarketService>();
        log.attach(service);
        service->connect("ws://placeholder.invalid/contract-ws");
    }
    // Enters where the socket would deliver a frame and publishes before returning, so a test can
    // look at the log right after the call without turning the run loop.
    void route(std::string_view json) { service->handleBinaryFrame(contractFrame(json)); }

    std::shared_ptr<EXCOMarketService> service;
    ContractStreamLog log;
};

TEST_F(ContractStreamOffline, FramesAreRoutedByRecordedChannelFirst) {
    // Dropping a hold removes its record, so this vector has to outlive the frames routed below.
    // Without it each channel would count as not recorded.
    std::vector<Keelbase::MarketSubscription> held;
    held.push_back(service->holdRecords({contractRecord("sub", "market_btcusdt_depth_step0")}));
    held.push_back(service->holdRecords({contractRecord("sub", "market_btcusdt_ticker")}));
    held.push_back(service->holdRecords({contractRecord("req", "market_btcusdt_trade_ticker")}));
    // One record names two channels separated by a comma. The xrpusdt frame below matches it on
    // the second name alone.
    held.push_back(
        service->holdRecords({contractRecord("sub_batch", "market_ethusdt_kline_1min,market_xrpusdt_kline_1min")}));
    route(R"({"channel":"market_btcusdt_depth_step0","ts":1,"tick":{}})");
    route(R"({"channel":"market_btcusdt_ticker","tick":{"close":"1"}})");
    route(R"({"channel":"market_btcusdt_trade_ticker","tick":{}})");
    route(R"({"channel":"market_xrpusdt_kline_1min","tick":{}})");
    route(R"({"channel":"market_ltcusdt_ticker","tick":{"close":"2"}})");  // not recorded: the ticker stream
    route(R"({"channel":"market_ltcusdt_depth_step0","tick":{}})");        // not recorded, no ticker: dropped
    // The btcusdt ticker is here and not in tickers because its channel was recorded. The record
    // is looked at before the ticker rule.
    EXPECT_EQ(log.raw, (std::vector<std::string>{"ws_DepthNow btcusdt", "ws_marketTicker btcusdt",
                                                 "ws_historyDeal btcusdt", "ws_klineHistory xrpusdt"}));
    EXPECT_EQ(log.tickers, (std::vector<std::string>{"ws_marketTicker ltcusdt"}));
}

// The last stamp is kept per channel. With one stamp for the whole stream, the first frame of book
// b would be taken for a repeat of book a and lost.
TEST_F(ContractStreamOffline, EachDepthChannelKeepsItsOwnLastTs) {
    std::vector<Keelbase::MarketSubscription> held;
    held.push_back(service->holdRecords({contractRecord("sub", "market_a_depth_step0")}));
    held.push_back(service->holdRecords({contractRecord("sub", "market_b_depth_step0")}));
    route(R"({"channel":"market_a_depth_step0","ts":5})");
    route(R"({"channel":"market_a_depth_step0","ts":5})");    // a repeat: dropped
    route(R"({"channel":"market_b_depth_step0","ts":5})");    // another book with the same stamp: kept
    route(R"({"channel":"market_a_depth_step0","ts":"5"})");  // not an integer: no check
    route(R"({"channel":"market_a_depth_step0","ts":6})");
    // Five frames went in and one was dropped: a at 5, b at 5, a with the text "5", and a at 6
    // remain.
    EXPECT_EQ(log.raw.size(), 4u);
    EXPECT_EQ(service->lastTs("market_a_depth_step0"), 6);
    EXPECT_EQ(service->lastTs("market_b_depth_step0"), 5);
}

// Frames for the review channel go to the shared relay and reach neither callback, which the empty
// logs at the end confirm.
TEST_F(ContractStreamOffline, ReviewFillsTheRelayAndCorruptFramesAreDropped) {
    route(R"({"channel":"review","data":{"e_btcusdt":{"close":"1"}}})");
    EXPECT_TRUE(Swap::EXContractMarketReqVm::shared()->rx_wsReviewData.value().contains("e_btcusdt"));
    // The name only starts like the review channel. The entry stored above has to survive its
    // empty data.
    route(R"({"channel":"reviewX","data":{}})");
    EXPECT_TRUE(Swap::EXContractMarketReqVm::shared()->rx_wsReviewData.value().contains("e_btcusdt"));
    // Four kinds of input that must not publish: bytes that are no gzip at all, a gzip stream cut
    // in half, valid JSON that is an array instead of an object, and a ping.
    service->handleBinaryFrame(std::vector<std::uint8_t>{'n', 'o', 'p', 'e'});
    auto truncated = contractFrame(R"({"channel":"market_x_ticker","tick":{"close":"1"}})");
    truncated.resize(truncated.size() / 2);
    service->handleBinaryFrame(truncated);
    route("[1,2]");
    route(R"({"ping":1})");  // answered, never published
    EXPECT_TRUE(log.raw.empty());
    EXPECT_TRUE(log.tickers.empty());
}

// Tasks come from hold and records from holdRecords. Both are released by the destruction of the
// returned object, so the inner blocks below are what ends the subscriptions.
TEST_F(ContractStreamOffline, DroppedHoldsLeaveBothListsAndTheirRecords) {
    auto c = service->hold("sub", "market_c_ticker", "x");
    {
        // The same batch is held twice but listed once: with the hold on c that makes two tasks,
        // not three. When both holds end, only c is left in either list.
        auto batch = service->hold("sub_batch", "market_a_ticker,market_b_ticker", "");
        auto again = service->hold("sub_batch", "market_a_ticker,market_b_ticker", "");
        EXPECT_EQ(service->resumeTasks().size(), 2u);
        EXPECT_EQ(service->suspendTasks().size(), 2u);
        // Unlike a record's message, a task's text names cb_id even though the batch was held with
        // an empty one.
        EXPECT_NE(service->resumeTasks()[1].find("\"cb_id\""), std::string::npos);
    }
    ASSERT_EQ(service->resumeTasks().size(), 1u);
    EXPECT_NE(service->resumeTasks()[0].find("market_c_ticker"), std::string::npos);
    EXPECT_EQ(service->suspendTasks().size(), 1u);

    // Four records differ by event, channel or id: the request with id 3, the kline with id 4, and
    // the two ticker subscriptions with ids 1 and 2. Ending the last two must not touch the
    // request, although it names the same channel.
    auto request = service->holdRecords({contractRecord("req", "market_d_ticker", "3")});
    auto kline = service->holdRecords({contractRecord("sub", "market_d_kline_1min", "4")});
    {
        auto one = service->holdRecords({contractRecord("sub", "market_d_ticker", "1")});
        auto two = service->holdRecords({contractRecord("sub", "market_d_ticker", "2")});
        EXPECT_EQ(service->recordItemMap().size(), 4u);
    }
    EXPECT_EQ(service->recordItemMap().size(), 2u);  // the request and the other channel's record stay
}

// The returned holds are kept on purpose, so the empty lists cannot be the result of a hold being
// dropped at once.
TEST(ContractStreamNoSocket, NothingIsKeptWithoutASocket) {
    std::vector<Keelbase::MarketSubscription> held;
    auto service = std::make_shared<EXCOMarketService>();
    held.push_back(service->holdRecords({contractRecord("sub", "market_a_ticker")}));
    held.push_back(service->hold("sub", "market_a_ticker", ""));
    EXPECT_TRUE(service->recordItemMap().empty());
    EXPECT_TRUE(service->resumeTasks().empty());
    // An address that cannot be used leaves the service without a socket, unlike the unreachable
    // but well-formed one in the offline fixture.
    service->connect("not a url");
    EXPECT_FALSE(service->webSocket());
}

class ContractStreamLive : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(exchange.start());
        stream = simtest::held(exchange.contractStream());
        // connectToMarketHost takes no address, so the simulated server's has to be in the shared
        // config before a test calls it.
        Swap::EXSwapPrivateConfig::shared().ws = server.wsUrl(ExchangeSim::ContractStream::kPath);
        service = std::make_shared<EXCOMarketService>();
        log.attach(service);
    }
    // The client goes first, so that it is no longer there to react when the server side closes.
    void TearDown() override {
        service.reset();
        stream->stop();
        exchange.stop();
    }
    // The accepted count covers the whole test. After a dropped connection, asking for 2 makes
    // sure a new connection was made and the old one is not mistaken for it.
    bool waitConnected(std::size_t accepted = 1) {
        return RunLoop::runUntil(
            [&] {
                return service->webSocket() && service->webSocket()->isConnected() &&
                       stream->acceptedCount() >= accepted;
            },
            kWait);
    }
    // Needs an existing socket, since it is used without a check: call it only after waitConnected
    // has succeeded.
    bool waitDisconnected() {
        return RunLoop::runUntil([&] { return !service->webSocket()->isConnected(); }, kWait);
    }
    std::size_t countReceived(const std::string& needle) const {
        // Kept in a local so that both iterators below belong to the same list.
        const auto texts = stream->receivedTexts();
        return static_cast<std::size_t>(std::count_if(
            texts.begin(), texts.end(), [&](const auto& t) { return t.find(needle) != std::string::npos; }));
    }
    // Counts from the start of the stream, not from this call, so a second message of a kind is
    // awaited with a count of 2. The needle matches anywhere: a plain sub would also find unsub
    // and sub_batch.
    bool waitReceived(const std::string& needle, std::size_t count = 1) {
        return RunLoop::runUntil([&] { return countReceived(needle) >= count; }, kWait);
    }

    // After the first frames that follow a subscription, the tests ask for further ones through
    // pushNow, so exact frame counts can be expected.
    ExchangeSim::Exchange exchange{
        {.seed = 3, .marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    // Refers into exchange and must stay declared after it.
    ExchangeSim::Server& server = exchange.server();
    std::shared_ptr<ExchangeSim::ContractStream> stream;
    std::shared_ptr<EXCOMarketService> service;
    ContractStreamLog log;
};

TEST_F(ContractStreamLive, SubscribesToBatchesAndDepthAndRoutesWhatArrives) {
    std::vector<Keelbase::MarketSubscription> held;
    service->connectToMarketHost();
    ASSERT_TRUE(waitConnected());
    // The upgrade names the host it was asked for.
    held.push_back(service->hold("sub_batch", "market_e_btcusdt_ticker,market_e_ethusdt_ticker", ""));
    held.push_back(
        service->holdRecords({EXSWSRecordItem("sub", "market_e_solusdt_depth_step0", "", "150", "150", "", -1, -1)}));
    // The two tickers were taken with hold, which makes no record, so they arrive through tickers.
    // The depth channel was taken with holdRecords and arrives through raw.
    ASSERT_TRUE(RunLoop::runUntil([&] { return log.tickers.size() >= 2 && log.raw.size() >= 1; }, kWait));
    EXPECT_EQ(log.raw.front(), "ws_DepthNow e");
    const auto& depth = log.rawMessages.front().frame;
    ASSERT_TRUE(depth.find("tick"));
    // As many levels as the record asked for with its asks of 150.
    EXPECT_EQ(depth.find("tick")->find("asks")->array()->size(), 150u);
    EXPECT_EQ(stream->subscribedChannels(),
              (std::vector<std::string>{"market_e_btcusdt_ticker", "market_e_ethusdt_ticker",
                                        "market_e_solusdt_depth_step0"}));

    // Dropping the batch's hold ends its channels at the server.
    held.erase(held.begin());
    ASSERT_TRUE(waitReceived("unsub_batch"));
    // One erased hold carried two channels, so three subscriptions fall to one and the depth
    // channel stays.
    ASSERT_TRUE(RunLoop::runUntil([&] { return stream->subscribedChannels().size() == 1; }, kWait));
    // Prices move with every push.
    const double before = stream->lastPrice("e_solusdt");
    stream->pushNow();
    EXPECT_NE(stream->lastPrice("e_solusdt"), before);
}

TEST_F(ContractStreamLive, PingIsAnsweredAndTheHeartbeatGoesEveryTenSeconds) {
    service->connectToMarketHost();
    ASSERT_TRUE(waitConnected());
    stream->sendPing();
    ASSERT_TRUE(RunLoop::runUntil([&] { return stream->pongCount() == 1; }, kWait));
    // Nothing was subscribed in this test, so the last text received is the pong.
    auto answer = platform::json::parse(stream->receivedTexts().back());
    ASSERT_TRUE(answer);
    // A Unix time in milliseconds is above this bound, while one in seconds, around 1.7 billion,
    // would fail.
    EXPECT_GT(answer->find("pong")->toInt64(), 1'000'000'000'000);

    // The clock stops just short of ten seconds first, where the count must still be the one
    // answer. The next 0.1 completes the interval and brings the heartbeat.
    RunLoop::advance(9.9);
    EXPECT_EQ(stream->pongCount(), 1u);
    RunLoop::advance(0.1);
    ASSERT_TRUE(RunLoop::runUntil([&] { return stream->pongCount() == 2; }, kWait));
    auto heartbeat = platform::json::parse(stream->receivedTexts().back());
    EXPECT_EQ(heartbeat->find("pong")->toInt64(), static_cast<std::int64_t>(RunLoop::wallTime()));
}

TEST_F(ContractStreamLive, NetworkReturnReconnectsAndReplaysOnlyLiveTasks) {
    std::vector<Keelbase::MarketSubscription> held;
    service->connectToMarketHost();
    ASSERT_TRUE(waitConnected());
    held.push_back(service->hold("sub_batch", "market_e_btcusdt_ticker", ""));
    // A hold taken and dropped again.
    (void)service->hold("sub", "market_e_ethusdt_ticker", "");
    // Both the sub and its unsub are at the server before the connection is cut, so the count of
    // one sub at the end can only grow through a replay.
    ASSERT_TRUE(waitReceived("unsub"));

    stream->dropConnections();
    ASSERT_TRUE(waitDisconnected());
    // Lets whatever the disconnect has queued run before the network event is posted.
    RunLoop::runPending();
    // Posted from a background thread; the retry runs on the main queue.
    std::thread([] { eventbus::EventBus::shared().post(Swap::EXReachabilityKey::onNetworkConnected); }).join();
    ASSERT_TRUE(waitConnected(2));
    // One message from the original hold and one from the replay. The quotes in the needle keep
    // unsub_batch out of the count.
    ASSERT_TRUE(waitReceived("\"sub_batch\"", 2));
    // The cancelled subscription did not come back.
    EXPECT_EQ(countReceived("\"event\" : \"sub\","), 1u);
    EXPECT_EQ(stream->subscribedChannels(), std::vector<std::string>{"market_e_btcusdt_ticker"});
}

TEST_F(ContractStreamLive, ReviewRequestFillsTheReviewRelay) {
    service->connectToMarketHost();
    ASSERT_TRUE(waitConnected());
    // Sent as a single request with no hold to keep. The reply is recognised by its channel and
    // fills the relay.
    service->requestOnce(platform::ValueObject{{"channel", "review"}, {"cb_id", ""}});
    ASSERT_TRUE(RunLoop::runUntil(
        [] { return Swap::EXContractMarketReqVm::shared()->rx_wsReviewData.value().contains("e_btcusdt"); }, kWait));
    EXPECT_TRUE(log.raw.empty() && log.tickers.empty());
}

TEST_F(ContractStreamLive, CorruptFramesAreSurvived) {
    std::vector<Keelbase::MarketSubscription> held;
    service->connectToMarketHost();
    ASSERT_TRUE(waitConnected());
    held.push_back(service->holdRecords({contractRecord("sub", "market_e_btcusdt_ticker")}));
    // Subscribing brings the first frame, which fixes the starting count for the check after the
    // broken frames.
    ASSERT_TRUE(RunLoop::runUntil([&] { return log.raw.size() == 1; }, kWait));
    for (const char* kind : {"garbage", "truncated", "notjson", "nochannel", "oversize"}) {
        ASSERT_TRUE(stream->sendMalformed(kind)) << kind;
    }
    stream->pushNow();
    // Exactly two: had any of the five malformed frames been published, the count would have
    // passed this.
    ASSERT_TRUE(RunLoop::runUntil([&] { return log.raw.size() == 2; }, kWait));
    EXPECT_TRUE(service->webSocket()->isConnected());
}

}  // namespace

namespace {

// A book frame of `levels` per side, short levels so that 50,000 a side stay under 2 MiB.
std::string contractWideBook(std::size_t levels) {
    std::string side;
    side.reserve(levels * 18);
    // A level takes 18 characters and a comma, so 50,000 of them come to 949,999 a side. Both
    // sides make about 1.9 million, under the 2,097,152 bytes of 2 MiB, and the wide book is cut
    // for its levels and not refused for its size.
    for (std::size_t i = 0; i < levels; ++i) side += (i == 0 ? "" : ",") + std::string(R"(["6123.5","0.125"])");
    return R"({"channel":"market_e_btcusdt_depth_step0","ts":1,"tick":{"asks":[)" + side + R"(],"buys":[)" + side +
           "]}}";
}

// A valid ticker frame padded past `bytes`.
std::string contractPaddedTicker(std::size_t bytes) {
    // The text around the padding adds 67 characters, so a padding of 2 MiB less 200 gives a frame
    // 133 bytes below the limit.
    std::string body = R"({"channel":"market_e_btcusdt_ticker","tick":{"close":"1"},"pad":")";
    body.append(bytes, 'a');
    return body + "\"}";
}

}  // namespace

// What reaches the main queue from the contract stream's inbox: frames are
// decoded off it, a frame past 2 MiB never arrives, and a huge book arrives
// cut to the levels the screens show.
TEST(ContractStreamFrames, DecodedOffMainWithinTwoMiBAndBooksCutTo150ASide) {
    // Taken from the service itself, so a change to its limits is tested here without copying
    // numbers.
    const auto policy = EXCOMarketService::streamPolicy();
    ASSERT_TRUE(policy.decodeInBackground);
    Keelbase::StreamInbox::Limits limits;
    limits.maxFrameBytes = policy.maxFrameBytes;
    limits.maxBookLevels = policy.maxBookLevels;
    std::vector<platform::ValueObject> arrived;
    auto inbox = std::make_shared<Keelbase::StreamInbox>(
        limits, policy.replacesWaiting, [&](Keelbase::StreamInbox&, std::vector<Keelbase::StreamInbox::Item>& items) {
            // An item can come without a decoded frame, and only those with one count as arrived.
            for (auto& item : items)
                if (item.frame) arrived.push_back(std::move(*item.frame));
        });
    struct Case {
        std::string name;
        std::string json;
        bool arrives;
        // Levels expected on each side after the cut. Zero marks a frame that is no book and skips
        // that check.
        std::size_t levels;
    };
    // The 3 MiB frame is one repeated letter and zips to a few kilobytes, so it is refused only if
    // the limit applies to the unzipped size. The books cover far above the cut, exactly at it,
    // and below it, where nothing may be added or removed.
    const std::vector<Case> cases{
        {"a 3 MiB frame", contractPaddedTicker(3u * 1024u * 1024u), false, 0},
        {"a frame just under 2 MiB", contractPaddedTicker(2u * 1024u * 1024u - 200u), true, 0},
        {"a 100,000-level book", contractWideBook(50'000), true, 150},
        {"a book of 150 a side", contractWideBook(150), true, 150},
        {"a book of 3 a side", contractWideBook(3), true, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        arrived.clear();
        const auto bytes = platform::Compression::gzip(c.json);
        inbox->take(std::string(bytes.begin(), bytes.end()), false);
        // Nothing is decoded on the caller's turn of the main queue.
        EXPECT_TRUE(arrived.empty());
        // The order matters: decoding has to finish in the background before the main queue is
        // run, or runPending would find nothing to deliver.
        ASSERT_TRUE(platform::DispatchQueue::waitForBackgroundWork(kWait));
        RunLoop::runPending();
        EXPECT_EQ(arrived.size(), c.arrives ? 1u : 0u);
        // Also protects the front call below, since a refused frame leaves the list empty.
        if (!c.arrives || c.levels == 0) continue;
        const platform::Value* tick = arrived.front().find("tick");
        ASSERT_TRUE(tick);
        EXPECT_EQ(tick->find("asks")->array()->size(), c.levels);
        EXPECT_EQ(tick->find("buys")->array()->size(), c.levels);
    }
}
