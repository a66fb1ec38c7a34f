/*
 * Tests the market stream client in two settings: offline, with frames handed to it directly, and
 * against a simulated exchange on loopback. Frames are compressed JSON. Those on a recorded
 * channel go to the record stream, other tickers go to the list stream and the shared review, and
 * a review reply replaces that review. Records and subscription texts last as long as the hold
 * objects a test keeps, so dropping a hold is itself a step under test. The live tests move a
 * virtual clock by hand to check retry delays, heartbeats and giving up, and wait on the run loop
 * for real network events. A recorder turns all that the client publishes or reports into lines
 * that are easy to compare.
 */
#include "tradehall/base/core/market/EXMarketService.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "keelbase/stream/StreamDecodeLanes.hpp"
#include "keelbase/stream/StreamInbox.hpp"
#include "libs/eventbus/EventBus.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Compression.hpp"
#include "platform/foundation/Json.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/ScriptedPeer.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/markets/LocalMarketExchange.hpp"
#include "tradehall/base/core/market/EXMarketReqVm.hpp"

namespace {

using platform::RunLoop;
using Tradehall::EXMarketKlineMessage;
using Tradehall::EXMarketService;
using Tradehall::EXMarketWsEvent;
using Tradehall::EXMarketWsMessage;
using Tradehall::WSRecordItem;

using testsupport::kWait;

// The client takes binary frames as gzip data, so JSON handed to handleBinaryFrame has to pass
// through here first. Tests of broken input skip this step or spoil its result.
std::vector<std::uint8_t> frameOf(std::string_view json) {
    return platform::Compression::gzip(json);
}

// The empty texts and the two -1 values stand for parameters that are not given: the message
// leaves them out. Tests for routing need only the event, the channel and a callback id that tells
// records apart.
WSRecordItem record(std::string event, std::string channel, std::string cbid = "cb") {
    return WSRecordItem(std::move(event), std::move(channel), std::move(cbid), "", "", "", -1, -1);
}

// The host keeps a reference to the recorder, and the recorder creates and owns the host. The name
// is therefore needed before the type is complete, and the host methods that touch the recorder's
// members are defined further down, after it.
struct Recorder;

// The stream's address the test sets; what the client reports goes to the recorder.
class RecordingStreamHost final : public EXMarketService::Host {
public:
    explicit RecordingStreamHost(Recorder& recorder) : recorder_(recorder) {}
    std::string address;
    std::string marketHost() override { return address; }
    void track(const std::string& event, const std::map<std::string, std::string>& params) override;
    void reportInterfaceData(const std::string& page, const std::string& action, const std::string& duration,
                             const std::string& errorType) override;
    void raiseWsAlarm() override;

private:
    Recorder& recorder_;
};

// Everything the client publishes, posts and reports, as lines.
struct Recorder {
    std::vector<std::string> kline;  // "event symbol"
    std::vector<std::string> list;   // "event symbol"
    std::vector<std::string> notifications;
    std::vector<std::string> tracked;  // "event url"
    std::vector<std::string> timings;
    int alarms = 0;
    rx::DisposeBag bag;
    std::vector<platform::ObserverToken> tokens;
    std::vector<EXMarketWsMessage> listMessages;
    // Passing *this this early is fine because the host's constructor only stores the reference. A
    // copied recorder would share this host, whose reports would still go to the original, so a
    // recorder should stay where it was made.
    std::shared_ptr<RecordingStreamHost> host = std::make_shared<RecordingStreamHost>(*this);

    void attach(const std::shared_ptr<EXMarketService>& service) {
        service->onwskLineEventCallback
            .subscribe([this](const EXMarketKlineMessage& m) {
                kline.push_back(std::string(Tradehall::rawValue(m.event)) + " " + m.symbol);
            })
            .disposed(bag);
        service->onwsEventCallback
            .subscribe([this](const EXMarketWsMessage& m) {
                list.push_back(std::string(Tradehall::rawValue(m.event)) + " " + m.symbol);
                listMessages.push_back(m);
            })
            .disposed(bag);
        for (const char* name : {EXMarketService::kConnectedNotification, EXMarketService::kReconnectedNotification,
                                 EXMarketService::kReconnectFailedNotification}) {
            tokens.push_back(platform::NotificationCenter::defaultCenter().addObserver(
                name, nullptr, [this](const platform::Notification& n) { notifications.push_back(n.name); }));
        }
    }
};

void RecordingStreamHost::track(const std::string& event, const std::map<std::string, std::string>& params) {
    // at() throws when the event has no "url" parameter, so an analytics event sent without an
    // address fails the test instead of being recorded with an empty one.
    recorder_.tracked.push_back(event + " " + params.at("url"));
}

void RecordingStreamHost::reportInterfaceData(const std::string& page, const std::string& action,
                                              const std::string& duration, const std::string& errorType) {
    recorder_.timings.push_back(page + " " + action + " " + duration + " " + errorType);
}

void RecordingStreamHost::raiseWsAlarm() {
    ++recorder_.alarms;
}

// A client whose socket exists but never connects: enough for routing,
// records and lists, without the network.
class MarketServiceOffline : public testing::Test {
protected:
    void SetUp() override {
        service = EXMarketService::create(recorder.host);
        // The recorder is attached before connect, so that nothing published during the connection
        // attempt is missed.
        recorder.attach(service);
        service->connect("ws://placeholder.invalid/kline-api/ws");
    }
    // Members are destroyed in reverse order, which would end the recorder before the service. The
    // service holds a host that refers to the recorder, so the service is let go here, while the
    // recorder still exists.
    void TearDown() override { service.reset(); }

    std::shared_ptr<EXMarketService> service;
    Recorder recorder;
};

TEST(WSRecordItemTest, MessageCarriesOnlyTheGivenParameters) {
    struct Case {
        WSRecordItem item;
        std::string expected;
    };
    // Empty texts are left out, and so are numbers that are missing or -1. Zero is a real value
    // and is sent: the third case goes out with "pageSize":0, while the fourth, with an end of -1,
    // has no endIdx.
    const std::vector<Case> cases = {
        {WSRecordItem("sub", "market_btcusdt_depth_step0", "KlineDepthbtcusdt", "150", "150", "", -1, -1),
         R"({"event":"sub","params":{"channel":"market_btcusdt_depth_step0","cb_id":"KlineDepthbtcusdt","asks":"150","bids":"150"}})"},
        {WSRecordItem("req", "market_btcusdt_trade_ticker", "", "", "", "20", std::nullopt, std::nullopt),
         R"({"event":"req","params":{"channel":"market_btcusdt_trade_ticker","top":"20"}})"},
        {WSRecordItem("req", "market_btcusdt_kline_1min", "p", "", "", "", 0, 1700000000),
         R"({"event":"req","params":{"channel":"market_btcusdt_kline_1min","cb_id":"p","pageSize":0,"endIdx":1700000000}})"},
        {WSRecordItem("req", "market_btcusdt_kline_1min", "p", "", "", "", 300, -1),
         R"({"event":"req","params":{"channel":"market_btcusdt_kline_1min","cb_id":"p","pageSize":300}})"},
        // Bar ids are stamps in seconds: past 2^31 (in 2038) and 2^32 they go out whole.
        {WSRecordItem("req", "k", "p", "", "", "", 300, 2147483647),
         R"({"event":"req","params":{"channel":"k","cb_id":"p","pageSize":300,"endIdx":2147483647}})"},
        {WSRecordItem("req", "k", "p", "", "", "", 300, 2200000000),
         R"({"event":"req","params":{"channel":"k","cb_id":"p","pageSize":300,"endIdx":2200000000}})"},
        {WSRecordItem("req", "k", "p", "", "", "", 300, 4294967296),
         R"({"event":"req","params":{"channel":"k","cb_id":"p","pageSize":300,"endIdx":4294967296}})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::json::serialize(platform::Value(c.item.toDict())), c.expected);
    }
    // The key joins channel, event and callback id. A subscription and a request on one channel
    // are thus separate records, and so are two subscriptions with different callback ids, while
    // two holds that agree on all three share one record.
    EXPECT_EQ(cases[0].item.recordKey, "market_btcusdt_depth_step0#sub#KlineDepthbtcusdt");
}

TEST(MarketSymbolTest, SymbolIsTextBetweenFirstTwoUnderscores) {
    // Two underscores next to each other give an empty symbol, which differs from no symbol at
    // all: "market_btcusdt" has just one underscore and gives none. The symbol cannot run over a
    // line break, so in the last case the text after the first underscore is passed over and "d"
    // is found on the second line.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"market_btcusdt_depth_step0", "btcusdt"}, {"market_btcusdt_", "btcusdt"}, {"market__x", ""},
        {"market_btcusdt", std::nullopt},          {"review", std::nullopt},       {"a_b\nc_d_e", "d"},
    };
    for (const auto& [channel, symbol] : cases) {
        EXPECT_EQ(Tradehall::marketSymbolOf(channel), symbol) << channel;
    }
    EXPECT_EQ(Tradehall::marketWsEventFromRaw("ws_DepthNow"), EXMarketWsEvent::klineDepth);
    EXPECT_EQ(Tradehall::marketWsEventFromRaw("ws_unknown"), std::nullopt);
}

TEST_F(MarketServiceOffline, FramesAreRoutedByRecordedChannel) {
    // A record lasts as long as the hold that is returned. Without this list the holds would end
    // at once, and the frames below would find no recorded channel.
    std::vector<Keelbase::MarketSubscription> held;
    held.push_back(service->holdRecords({record("sub", "market_btcusdt_depth_step0")}));
    held.push_back(service->holdRecords({record("req", "market_btcusdt_trade_ticker")}));
    held.push_back(service->holdRecords({record("sub", "market_btcusdt_kline_1min")}));
    held.push_back(service->holdRecords({record("sub", "market_ethusdt_ticker")}));
    // One record may name several channels separated by commas. Each of them has to be matched on
    // its own, so a frame for the second, market_b_kline_5min, is routed just like one for the
    // first.
    held.push_back(service->holdRecords({record("sub_batch", "market_a_depth_step0,market_b_kline_5min")}));
    struct Case {
        std::string channel;
        std::string kline;  // expected on the record stream, or ""
    };
    const std::vector<Case> cases = {
        {"market_btcusdt_depth_step0", "ws_DepthNow btcusdt"},
        {"market_btcusdt_trade_ticker", "ws_historyDeal btcusdt"},
        {"market_btcusdt_kline_1min", "ws_klineHistory btcusdt"},
        {"market_ethusdt_ticker", "ws_marketTicker ethusdt"},
        {"market_a_depth_step0", "ws_DepthNow a"},
        {"market_b_kline_5min", "ws_klineHistory b"},
        {"market_xrpusdt_depth_step0", ""},  // not recorded, and no ticker
        {"market_btcusdt_kline_15min", ""},
    };
    for (const auto& c : cases) {
        recorder.kline.clear();
        service->handleBinaryFrame(frameOf(R"({"channel":")" + c.channel + R"(","tick":{"close":"1"}})"));
        if (c.kline.empty()) {
            EXPECT_TRUE(recorder.kline.empty()) << c.channel;
        } else {
            EXPECT_EQ(recorder.kline, std::vector<std::string>{c.kline}) << c.channel;
        }
    }
    // A ticker with a record goes to the record stream and not to the list, but the client
    // remembers it. The frames that came after ethusdt's were not tickers, so ethusdt is still the
    // latest and is the one that republishing hands to the list.
    EXPECT_TRUE(recorder.list.empty());
    EXPECT_EQ(service->latestSymbol, "ethusdt");

    // The list sees the last recorded ticker again on request.
    service->republishLatestTicker();
    EXPECT_EQ(recorder.list, std::vector<std::string>{"ws_marketTicker ethusdt"});
    EXPECT_EQ(recorder.listMessages.back().model.tick.close, "1");
}

TEST_F(MarketServiceOffline, UnrecordedTickerUpdatesReviewAndListStream) {
    // The review belongs to the shared view model and not to the service, so it is read from
    // there. Pairs are looked up in it by symbol.
    auto review = Tradehall::EXMarketReqVm::shared()->rx_wsReviewData;
    service->handleBinaryFrame(
        frameOf(R"({"channel":"market_a_ticker","ts":1700000000123,"tick":{"close":0.10000000000000001}})"));
    service->handleBinaryFrame(frameOf(R"({"channel":"market_b_ticker"})"));
    EXPECT_EQ(recorder.list, (std::vector<std::string>{"ws_marketTicker a", "ws_marketTicker b"}));
    ASSERT_EQ(recorder.listMessages.size(), 2u);
    // The number keeps the digits it was sent with. Reading it into a double and writing it in the
    // shortest form would give 0.1, and a price on screen would differ from the one the exchange
    // sent.
    EXPECT_EQ(recorder.listMessages[0].model.tick.close, "0.10000000000000001");
    EXPECT_EQ(recorder.listMessages[0].model.ts, "1700000000123");
    // A ticker frame without a tick still reaches the list, marked as having none, but adds no
    // entry to the review. Code that reads the list message must look at hasTick before it trusts
    // the tick's fields.
    EXPECT_FALSE(recorder.listMessages[1].model.hasTick);
    ASSERT_NE(review.value()->find("a"), nullptr);
    EXPECT_EQ(review.value()->find("b"), nullptr);

    // A later tick of the pair takes the place of the one held.
    service->handleBinaryFrame(frameOf(R"({"channel":"market_a_ticker","tick":{"close":"2","vol":"7"}})"));
    ASSERT_EQ(review.value()->size(), 1u);
    EXPECT_EQ(review.value()->find("a")->find("close")->toText(), "2");
    EXPECT_EQ(review.value()->find("a")->find("vol")->toText(), "7");

    // The review reply replaces the whole review and publishes nothing.
    service->handleBinaryFrame(frameOf(R"({"channel":"reviewV2","data":{"btcusdt":{"close":"5"}}})"));
    // The size is 1 again for another reason: pair "a" is gone and btcusdt has come in its place,
    // since a reply replaces the review instead of merging into it. The list still has the three
    // ticker messages from before.
    EXPECT_EQ(review.value()->size(), 1u);
    EXPECT_NE(review.value()->find("btcusdt"), nullptr);
    EXPECT_EQ(recorder.list.size(), 3u);
    EXPECT_TRUE(recorder.kline.empty());
}

TEST_F(MarketServiceOffline, MalformedAndOversizedFramesAreDropped) {
    std::vector<Keelbase::MarketSubscription> held;
    held.push_back(service->holdRecords({record("sub", "market_btcusdt_ticker")}));
    const auto whole = frameOf(R"({"channel":"market_btcusdt_ticker","tick":{}})");
    std::string bomb = R"({"channel":"market_btcusdt_ticker","pad":")";
    bomb.append(33u * 1024u * 1024u, 'a');
    bomb.append("\"}");
    // The cases fail at different stages: unpacking, parsing, the shape of the document, and its
    // channel. Several carry the recorded channel on purpose, so that a frame which slipped
    // through would show up as a line on the record stream.
    const std::vector<std::pair<std::string, std::vector<std::uint8_t>>> cases = {
        {"empty", {}},
        {"not compressed", {'{', '}'}},
        {"truncated", std::vector<std::uint8_t>(whole.begin(), whole.begin() + whole.size() / 2)},
        {"not json", frameOf("{\"channel\": market")},
        {"array", frameOf(R"([{"channel":"market_btcusdt_ticker"}])")},
        {"no channel", frameOf(R"({"tick":{}})")},
        {"channel not text", frameOf(R"({"channel":5})")},
        {"past the inflate cap", platform::Compression::gzip(bomb, 9)},
    };
    for (const auto& [name, bytes] : cases) {
        service->handleBinaryFrame(bytes);
        EXPECT_TRUE(recorder.kline.empty()) << name;
    }
    // The same route still works after them.
    service->handleBinaryFrame(whole);
    EXPECT_EQ(recorder.kline, std::vector<std::string>{"ws_marketTicker btcusdt"});
}

TEST_F(MarketServiceOffline, FrameCapHoldsTheLargestRealFramesAndDropsCostlierOnes) {
    std::vector<Keelbase::MarketSubscription> held;
    held.push_back(service->holdRecords({record("sub", "market_btcusdt_depth_step0")}));
    held.push_back(service->holdRecords({record("req", "market_btcusdt_kline_1min")}));
    std::string depth = R"({"channel":"market_btcusdt_depth_step0","tick":{"asks":[)";
    for (int i = 0; i < 150; ++i) depth += std::string(i ? "," : "") + R"(["27000.12345678","12.34567890"])";
    depth += R"(],"buys":[)";
    for (int i = 0; i < 150; ++i) depth += std::string(i ? "," : "") + R"(["26999.12345678","12.34567890"])";
    depth += "]}}";
    std::string page = R"({"channel":"market_btcusdt_kline_1min","data":[)";
    for (int i = 0; i < 300; ++i) {
        page += std::string(i ? "," : "") + R"({"id":1700000000,"open":"27000.12","close":"27002.50",)" +
                R"("high":"27004.00","low":"26998.50","vol":"12.5000","amount":"337500.0000"})";
    }
    page += "]}";
    // Past the cap, though far under the 32 MiB any inflation may reach.
    std::string padded = R"({"channel":"market_btcusdt_depth_step0","pad":")";
    padded.append(EXMarketService::kMaxFrameBytes, 'a');
    padded += "\"}";
    // Inside the cap, but tiny values that would cost far more than the text
    // to hold (a book's levels past 150 are never held, so they are elsewhere).
    std::string zeros = R"({"channel":"market_btcusdt_depth_step0","data":[)";
    while (zeros.size() < EXMarketService::kMaxFrameBytes - 8) zeros += "0,";
    // The loop adds two bytes at a time and ends at most seven bytes under the cap. These three
    // bytes then leave the text at least four under it, so its length alone cannot be what gets
    // the frame dropped.
    zeros += "0]}";

    service->handleBinaryFrame(platform::Compression::gzip(depth));
    service->handleBinaryFrame(platform::Compression::gzip(page));
    EXPECT_EQ(recorder.kline, (std::vector<std::string>{"ws_DepthNow btcusdt", "ws_klineHistory btcusdt"}));
    // The book comes to about 10 KB and the page of 300 bars to about 39 KB. Both must fit the cap
    // twenty times over, so lowering the cap below roughly 780 KB makes the second check fail.
    EXPECT_LT(depth.size() * 20, EXMarketService::kMaxFrameBytes) << "room to spare";
    EXPECT_LT(page.size() * 20, EXMarketService::kMaxFrameBytes) << "room to spare";

    const auto bomb = platform::Compression::gzip(padded, 9);
    // Repeated letters pack down to almost nothing, so the size of the received bytes says little
    // about the cost of a frame. The cap has to work on the unpacked size, which this check makes
    // plain before the frame is handed in.
    EXPECT_LT(bomb.size(), 8u * 1024u);
    service->handleBinaryFrame(bomb);
    service->handleBinaryFrame(platform::Compression::gzip(zeros, 9));
    EXPECT_EQ(recorder.kline.size(), 2u);
}

TEST_F(MarketServiceOffline, DroppedSubscriptionsOfAChannelEndButItsRequestStays) {
    auto request = service->holdRecords({record("req", "market_btcusdt_trade_ticker", "KlineOrderHistorybtcusdt")});
    auto other = service->holdRecords({record("sub", "market_ethusdt_trade_ticker", "other")});
    {
        // Both subscriptions end with the inner block, one after the other. The request names the
        // same channel, but it is a separate record and has to survive them, as does the
        // subscription of the other pair.
        auto deals = service->holdRecords({record("sub", "market_btcusdt_trade_ticker", "KlineOrderNowbtcusdt")});
        auto drawer = service->holdRecords({record("sub", "market_btcusdt_trade_ticker", "drawer")});
    }

    std::vector<std::string> keys;
    for (const auto& [key, item] : service->recordItemMap()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"market_btcusdt_trade_ticker#req#KlineOrderHistorybtcusdt",
                                              "market_ethusdt_trade_ticker#sub#other"}));
    // The channel is still routed through the remaining request record.
    service->handleBinaryFrame(frameOf(R"({"channel":"market_btcusdt_trade_ticker"})"));
    EXPECT_EQ(recorder.kline, std::vector<std::string>{"ws_historyDeal btcusdt"});

    // Assigning an empty hold ends the one that was there. With its last record gone the channel
    // has no route, and as it is no ticker it does not fall through to the list either.
    request = {};
    other = {};
    EXPECT_TRUE(service->recordItemMap().empty());
    recorder.kline.clear();
    service->handleBinaryFrame(frameOf(R"({"channel":"market_btcusdt_trade_ticker"})"));
    EXPECT_TRUE(recorder.kline.empty());
}

TEST_F(MarketServiceOffline, SubscriptionListsKeepOneCopyOfEachText) {
    {
        auto first = service->hold("sub_batch", "market_a_ticker,market_b_ticker");
        auto second = service->hold("sub_batch", "market_a_ticker,market_b_ticker");
        // Two holds of the same text give one message to send on resume and one on suspend. The
        // suspend message is made from the held event by turning sub_batch into unsub_batch, so
        // callers do not supply it.
        ASSERT_EQ(service->resumeTasks().size(), 1u);
        ASSERT_EQ(service->suspendTasks().size(), 1u);
        auto sub = platform::json::parse(service->resumeTasks()[0]);
        auto unsub = platform::json::parse(service->suspendTasks()[0]);
        ASSERT_TRUE(sub && unsub);
        EXPECT_EQ(sub->find("event")->toText(), "sub_batch");
        EXPECT_EQ((*sub)["params"]["cb_id"].toText(), "");
        EXPECT_EQ(unsub->find("event")->toText(), "unsub_batch");
        // Batch subscriptions are not records: their tickers go to the list stream.
        service->handleBinaryFrame(frameOf(R"({"channel":"market_b_ticker","tick":{"close":"2"}})"));
        EXPECT_EQ(recorder.list, std::vector<std::string>{"ws_marketTicker b"});
        // One hold ending leaves the text to the other; a hold moved on is still one.
        first = {};
        EXPECT_EQ(service->resumeTasks().size(), 1u) << "the other hold still names the channels";
        auto moved = std::move(second);
        // Reading the moved-from hold is intended. Moving has to leave it empty, or the
        // subscription would be released twice, once by each object.
        EXPECT_FALSE(second.holds());
        EXPECT_EQ(service->resumeTasks().size(), 1u);
    }
    // The last hold dropped ends them.
    EXPECT_TRUE(service->resumeTasks().empty());
    EXPECT_TRUE(service->suspendTasks().empty());
}

// Records held twice under one key stay until the second hold ends.
TEST_F(MarketServiceOffline, AHeldRecordEndsWithItsLastHold) {
    const WSRecordItem depth("sub", "market_btcusdt_depth_step0", "depth", "150", "150", "", std::nullopt,
                             std::nullopt);
    auto first = service->holdRecords({depth});
    auto second = service->holdRecords({depth});
    ASSERT_EQ(service->recordItemMap().size(), 1u);
    // Ends the first hold by assigning a default-made one; the second is ended with empty braces
    // below. The record goes away with the last hold, not with the first.
    first = EXMarketSubscription();
    EXPECT_EQ(service->recordItemMap().size(), 1u) << "the other hold still names it";
    second = {};
    EXPECT_TRUE(service->recordItemMap().empty());
}

// What one route of frames publishes, as lines: each record message with its
// whole frame, each list message with its model, each under its channel.
struct PublishedLines {
    rx::DisposeBag bag;
    std::vector<std::pair<std::string, std::string>> lines;  // channel, line

    // The handlers capture this, so an attached object must stay in place until its bag is gone. A
    // copied or moved one would leave them writing to the old address.
    void attach(EXMarketService& service) {
        service.onwskLineEventCallback
            .subscribe([this](const EXMarketKlineMessage& m) {
                lines.emplace_back(m.channel, std::string(Tradehall::rawValue(m.event)) + " " + m.symbol + " " +
                                                  platform::json::serialize(platform::Value(m.frame)));
            })
            .disposed(bag);
        service.onwsEventCallback
            .subscribe([this](const EXMarketWsMessage& m) {
                const auto& t = m.model.tick;
                lines.emplace_back(m.model.channel, std::string(Tradehall::rawValue(m.event)) + " " + m.symbol + " " +
                                                        m.model.ts + " " + (m.model.hasTick ? "tick " : "none ") +
                                                        t.amount + " " + t.close + " " + t.high + " " + t.low + " " +
                                                        t.open + " " + t.rose + " " + t.vol + " " + t.showRose);
            })
            .disposed(bag);
    }
    // Each channel's lines in the order they came; channels may interleave
    // differently, as frames waiting together go by channel.
    std::vector<std::pair<std::string, std::string>> byChannel() const {
        auto sorted = lines;
        // The comparison looks at the channel alone, and the stable sort keeps lines of one
        // channel in the order they arrived. Comparing the text as well would hide a wrong order
        // inside a channel, which is just what has to be noticed.
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return sorted;
    }
};

// A burst decoded off the main queue, on one lane or on two, publishes what
// the same frames decoded here, one by one, publish: every message, each
// channel's in the order its frames came, and the same review. Its bar page
// is big enough for two lanes to take it before the frames ahead of it.
TEST(MarketServiceFrameRoutes, ABurstDecodedOnTheLanesPublishesWhatDecodingOnMainDoes) {
    std::vector<Keelbase::MarketSubscription> held;
    std::vector<std::string> jsons;
    for (int i = 0; i < 120; ++i) {
        const std::string pair = "p" + std::to_string(i) + "usdt";
        // Of every seven frames one is a ticker without a tick, one is a trade on a single shared
        // channel, and five are full tickers. The 17 trades on that one recorded channel are what
        // shows whether order within a channel holds.
        switch (i % 7) {
            case 0:
                jsons.push_back(R"({"channel":"market_)" + pair + R"(_ticker"})");
                break;
            case 1:
                jsons.push_back(R"({"channel":"market_btcusdt_trade_ticker","ts":)" + std::to_string(i) +
                                R"(,"tick":{"data":[{"price":")" + std::to_string(i) + R"(.5","vol":"1"}]}})");
                break;
            default:
                // The fields follow from i in different ways, so a mixed-up or repeated frame
                // changes the text. For i = 2 the ticker has ts 1002, close 26.2, open 3 and vol
                // 2.
                jsons.push_back(R"({"channel":"market_)" + pair + R"(_ticker","ts":)" + std::to_string(1000 + i) +
                                R"(,"tick":{"close":")" + std::to_string(i * 13 % 97) + "." + std::to_string(i % 10) +
                                R"(","open":")" + std::to_string(i % 50 + 1) + R"(","vol":)" + std::to_string(i) +
                                "}}");
        }
        if (i == 40) {
            std::string book = R"({"channel":"market_btcusdt_depth_step0","tick":{"asks":[)";
            for (int l = 0; l < 150; ++l) book += std::string(l ? "," : "") + "[" + std::to_string(100 + l) + ",1]";
            jsons.push_back(book + R"(],"buys":[[99,2]]}})");
        }
        if (i == 60) {
            std::string page = R"({"event_rep":"rep","channel":"market_btcusdt_kline_1min","data":[)";
            for (int b = 0; b < 300; ++b)
                page += std::string(b ? "," : "") + R"({"id":)" + std::to_string(1700000000 + b * 60) + R"(,"open":")" +
                        std::to_string(27000 + b * 37 % 101) + "." + std::to_string(b * 7 % 100) + R"(","vol":")" +
                        std::to_string(b * b % 9973) + "." + std::to_string(b * 13 % 1000) + "\"}";
            jsons.push_back(page + "]}");
            // The page has to stay large after packing, or it would be treated as an ordinary
            // frame and the case would no longer cover big ones. That is why its prices and
            // volumes vary: equal bars would shrink too far.
            EXPECT_GE(frameOf(jsons.back()).size(), Keelbase::StreamInbox::kBigFrameBytes);
        }
        // The reply wipes what earlier tickers put into the review, including the ticker pushed
        // just before it. The final review thus holds p3usdt and the tickers that follow, and
        // applying the reply too early or too late would change the text compared at the end.
        if (i == 80) jsons.push_back(R"({"channel":"reviewV2","data":{"p3usdt":{"close":"5"}}})");
        if (i == 90) jsons.push_back("not json");
    }
    // Lanes 0: decoded on main.
    const auto route = [&](std::size_t lanes) {
        const bool onLanes = lanes > 0;
        if (onLanes) Keelbase::StreamDecodeLanes::shared().choose(lanes);
        auto service = EXMarketService::create(std::make_shared<markettest::FixedMarketHost>(""));
        service->connect("ws://placeholder.invalid/kline-api/ws");
        held.push_back(service->holdRecords({record("sub", "market_btcusdt_depth_step0")}));
        held.push_back(service->holdRecords({record("req", "market_btcusdt_kline_1min")}));
        held.push_back(service->holdRecords({record("sub", "market_btcusdt_trade_ticker")}));
        held.push_back(service->hold("sub_batch", "market_p0usdt_ticker", ""));
        // The review is shared by all services, so each route starts from an empty one. Otherwise
        // pairs left by the route before would end up in this one's result.
        Tradehall::EXMarketReqVm::shared()->rx_wsReviewData.accept(std::make_shared<platform::ValueObject>());
        PublishedLines published;
        published.attach(*service);
        if (onLanes) {
            const auto sink = service->webSocket()->frameSink();
            // A fatal assertion needs a function that returns nothing, and this lambda returns a
            // pair. So the check is recorded as a failure and the lambda then returns early
            // instead of using a null sink.
            EXPECT_NE(sink, nullptr);
            if (!sink) return std::make_pair(published.byChannel(), std::string());
            for (const auto& json : jsons) {
                const auto bytes = frameOf(json);
                sink->take(std::string(bytes.begin(), bytes.end()), false);
            }
            // The burst is in when the lanes are idle and the main queue ran.
            for (int turn = 0; turn < 3; ++turn) {
                EXPECT_TRUE(platform::DispatchQueue::waitForBackgroundWork(kWait));
                RunLoop::runPending();
            }
        } else {
            for (const auto& json : jsons) service->handleBinaryFrame(frameOf(json));
        }
        const auto review = Tradehall::EXMarketReqVm::shared()->rx_wsReviewData.value();
        return std::make_pair(published.byChannel(), platform::json::serialize(platform::Value(*review)));
    };
    const auto onMain = route(0);
    // Guards against comparing two empty results. The 124 frames should give 122 lines, as the
    // review reply and the broken frame publish none; without this check, lanes that drop
    // everything could agree with a main route that does the same.
    EXPECT_GT(onMain.first.size(), 100u);
    for (const std::size_t lanes : {1u, 2u}) {
        SCOPED_TRACE(std::to_string(lanes) + " lanes");
        const auto onLanes = route(lanes);
        EXPECT_EQ(onLanes.first, onMain.first);
        EXPECT_EQ(onLanes.second, onMain.second);
    }
}

TEST(MarketServiceNoSocket, OperationsBeforeConnectDoNothing) {
    std::vector<Keelbase::MarketSubscription> held;
    auto service = EXMarketService::create(std::make_shared<markettest::FixedMarketHost>(""));
    held.push_back(service->holdRecords({record("sub", "market_btcusdt_ticker")}));
    held.push_back(service->hold("sub", "market_btcusdt_ticker", ""));
    // An address that cannot be used leaves the client without a socket. The two holds taken
    // before are not kept for later either: with no socket at the time they were taken, both the
    // records and the resume list stay empty.
    service->connect("not a url");
    EXPECT_EQ(service->webSocket(), nullptr);
    EXPECT_TRUE(service->recordItemMap().empty());
    EXPECT_TRUE(service->resumeTasks().empty());
}

// The client against the simulator's market stream on loopback.
class MarketServiceLive : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(exchange.start());
        market = simtest::held(exchange.market());
        service = EXMarketService::create(recorder.host);
        recorder.attach(service);
        host = server.wsUrl(ExchangeSim::MarketStream::kPath);
        recorder.host->address = host;
    }
    void TearDown() override {
        // The client goes first, so that stopping the server is not seen as a lost connection that
        // starts a recovery. It also ends before the recorder that its host refers to.
        service.reset();
        market->stop();
        exchange.stop();
    }

    // Until the client is open and the server has taken its `accepted`-th
    // connection: the server's side may settle after the client's.
    bool waitConnected(std::size_t accepted = 1) {
        // The server counts connections from the start and does not go back when one closes. A
        // test that reconnects therefore passes 2, then 3; with the default of 1 the first
        // connection would already satisfy the server's half of the condition.
        return RunLoop::runUntil(
            [&] {
                return service->webSocket() && service->webSocket()->isConnected() &&
                       market->acceptedCount() >= accepted;
            },
            kWait);
    }
    bool waitDisconnected() {
        return RunLoop::runUntil([&] { return !service->webSocket()->isConnected(); }, kWait);
    }
    std::size_t countReceived(const std::string& needle) const {
        // A single copy is taken, so that begin and end belong to the same list. What is counted
        // is messages that contain the text, not how often it occurs inside one message.
        const auto texts = market->receivedTexts();
        return static_cast<std::size_t>(std::count_if(
            texts.begin(), texts.end(), [&](const auto& t) { return t.find(needle) != std::string::npos; }));
    }
    bool waitReceived(const std::string& needle, std::size_t count = 1) {
        return RunLoop::runUntil([&] { return countReceived(needle) >= count; }, kWait);
    }

    ExchangeSim::Exchange exchange{
        {.seed = 7, .marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    // Refers into the exchange declared just above. Members are initialised in the order of
    // declaration, so the two must not change places.
    ExchangeSim::Server& server = exchange.server();
    std::shared_ptr<ExchangeSim::MarketStream> market;
    std::shared_ptr<EXMarketService> service;
    Recorder recorder;
    std::string host;
};

TEST_F(MarketServiceLive, SubscribesReceivesAndRoutesEveryChannel) {
    std::vector<Keelbase::MarketSubscription> held;
    service->connectToMarketHost();
    ASSERT_TRUE(waitConnected());
    EXPECT_EQ(recorder.notifications, std::vector<std::string>{"NOTI_WS_CONNECTED"});
    EXPECT_EQ(recorder.tracked, std::vector<std::string>{"wsTrack " + host});
    EXPECT_EQ(recorder.timings, std::vector<std::string>{"wsService ws_open 0 0"});

    held.push_back(service->hold("sub_batch", "market_btcusdt_ticker,market_ethusdt_ticker", ""));
    held.push_back(service->holdRecords(
        {WSRecordItem("sub", "market_ltcusdt_depth_step0", "KlineDepthltcusdt", "150", "150", "", -1, -1)}));
    held.push_back(service->holdRecords(
        {WSRecordItem("req", "market_ltcusdt_trade_ticker", "KlineOrderHistoryltcusdt", "", "", "20", -1, -1)}));
    held.push_back(
        service->holdRecords({WSRecordItem("req", "market_ltcusdt_kline_1min", "Klineltcusdt", "", "", "", 300, -1)}));

    // The recorder keeps just the event and symbol of a record message. This second subscription
    // keeps the whole frames, whose sizes and callback id are checked below.
    std::vector<EXMarketKlineMessage> frames;
    rx::DisposeBag bag;
    service->onwskLineEventCallback.subscribe([&](const EXMarketKlineMessage& m) { frames.push_back(m); })
        .disposed(bag);
    const auto has = [&](const std::string& line, const std::vector<std::string>& lines) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    ASSERT_TRUE(RunLoop::runUntil(
        [&] {
            return has("ws_marketTicker btcusdt", recorder.list) && has("ws_marketTicker ethusdt", recorder.list) &&
                   has("ws_DepthNow ltcusdt", recorder.kline) && has("ws_historyDeal ltcusdt", recorder.kline) &&
                   has("ws_klineHistory ltcusdt", recorder.kline);
        },
        kWait));
    // The replies should be as large as was asked for: 150 levels, 20 deals and 300 bars. The
    // callback id must come back with the deals, which shows that they answer the request held
    // here.
    for (const auto& m : frames) {
        if (m.event == EXMarketWsEvent::klineDepth) {
            EXPECT_EQ(m.frame.find("tick")->find("asks")->array()->size(), 150u);
        } else if (m.event == EXMarketWsEvent::klineDeal) {
            EXPECT_EQ(m.frame.find("data")->array()->size(), 20u);
            EXPECT_EQ(m.frame.find("cb_id")->toText(), "KlineOrderHistoryltcusdt");
        } else if (m.event == EXMarketWsEvent::klineHistory) {
            EXPECT_EQ(m.frame.find("data")->array()->size(), 300u);
        }
    }
    EXPECT_NE(Tradehall::EXMarketReqVm::shared()->rx_wsReviewData.value()->find("btcusdt"), nullptr);

    // A request nobody holds is answered to the review all the same.
    service->requestOnce(platform::ValueObject{{"channel", "reviewV2"}, {"cb_id", "review"}});
    ASSERT_TRUE(RunLoop::runUntil(
        [&] { return Tradehall::EXMarketReqVm::shared()->rx_wsReviewData.value()->size() >= 10; }, kWait));
}

TEST_F(MarketServiceLive, PingIsAnsweredWithItsValueAndHeartbeatSendsWallSeconds) {
    service->connectToMarketHost();
    ASSERT_TRUE(waitConnected());
    market->sendPing();
    ASSERT_TRUE(waitReceived("\"pong\""));
    auto answer = platform::json::parse(market->receivedTexts().back());
    ASSERT_TRUE(answer && answer->isObject());
    // The answer is pong and nothing else. The bound tells milliseconds from seconds, since the
    // present time in seconds is near 1.7 billion, far below it; a client that answered with its
    // own clock in seconds would fail.
    EXPECT_EQ(answer->object()->size(), 1u);
    EXPECT_GT(answer->find("pong")->toInt64(), 1'000'000'000'000);  // the server's milliseconds, unchanged
    EXPECT_TRUE(recorder.kline.empty() && recorder.list.empty());

    // The heartbeat is due ten seconds in. At 9.9 the one pong received is still the answer to the
    // ping, and the last tenth brings the second. The value of that one comes from the client's
    // own clock, in whole seconds.
    RunLoop::advance(9.9);
    EXPECT_EQ(countReceived("\"pong\""), 1u);
    RunLoop::advance(0.1);
    ASSERT_TRUE(waitReceived("\"pong\"", 2));
    auto heartbeat = platform::json::parse(market->receivedTexts().back());
    ASSERT_TRUE(heartbeat);
    EXPECT_EQ(heartbeat->find("pong")->toInt64(), static_cast<std::int64_t>(RunLoop::wallTime()));
}

TEST_F(MarketServiceLive, DroppedConnectionReconnectsAndReplaysEverySubscriptionButNoRequest) {
    std::vector<Keelbase::MarketSubscription> held;
    service->connectToMarketHost();
    ASSERT_TRUE(waitConnected());
    held.push_back(service->hold("sub_batch", "market_btcusdt_ticker,market_ethusdt_ticker", ""));
    held.push_back(service->holdRecords({record("req", "market_ltcusdt_trade_ticker", "KlineOrderHistoryltcusdt")}));
    held.push_back(service->holdRecords({record("sub", "market_ltcusdt_depth_step0", "KlineDepthltcusdt")}));
    // The depth subscription is sent last, and one connection delivers messages in order. Once it
    // has arrived the two before it have too, so the counts that follow can be checked without
    // waiting.
    ASSERT_TRUE(waitReceived("market_ltcusdt_depth_step0"));
    ASSERT_EQ(countReceived("market_ltcusdt_trade_ticker"), 1u);
    ASSERT_EQ(countReceived("sub_batch"), 1u);

    market->dropConnections();
    ASSERT_TRUE(waitDisconnected());
    // Counted through the analytics event: the reconnection may already be
    // done once the clock has moved.
    const std::string trackError = "wsTrackError " + host;
    // The recovery starts one second after the drop, and the error is tracked at that moment, not
    // at the drop itself. Stopping at 0.99 and then adding 0.01 pins both the delay and the
    // moment.
    RunLoop::advance(0.99);
    EXPECT_EQ(std::count(recorder.tracked.begin(), recorder.tracked.end(), trackError), 0);
    RunLoop::advance(0.01);
    EXPECT_EQ(std::count(recorder.tracked.begin(), recorder.tracked.end(), trackError), 1);
    ASSERT_TRUE(waitConnected(2));

    EXPECT_EQ(recorder.notifications, (std::vector<std::string>{"NOTI_WS_CONNECTED", "NOTI_WS_RECONNECTED"}));
    EXPECT_EQ(service->retryTime(), 0);
    ASSERT_TRUE(waitReceived("sub_batch", 2));
    // A screen that never hears of the reconnection gets its book again;
    // a request was answered once and is not repeated.
    ASSERT_TRUE(waitReceived("market_ltcusdt_depth_step0", 2));
    EXPECT_EQ(countReceived("market_ltcusdt_trade_ticker"), 1u);
    // The single entry is from the first connection. A reconnection changes the notification from
    // connected to reconnected, sets the retry count back to 0 and adds no timing.
    EXPECT_EQ(recorder.timings.size(), 1u);  // retries are not timed
    EXPECT_EQ(market->acceptedCount(), 2u);
}

TEST_F(MarketServiceLive, GivesUpTheQuickRetriesAfterThreeAndLineChangeConnectsAgain) {
    // A port held bound but never listened on: every attempt is refused, and
    // no server of a test running beside this one can take it over.
    const testsupport::RefusingPort refusing;
    const std::string deadHost =
        "ws://127.0.0.1:" + std::to_string(refusing.port()) + std::string(ExchangeSim::MarketStream::kPath);
    service->connect(deadHost);
    const auto waitClosed = [&] {
        return RunLoop::runUntil([&] { return service->webSocket()->state() == platform::WebSocket::State::Closed; },
                                 kWait);
    };
    // The delay runs from the close, so each turn waits for the refusal before it moves the clock.
    // The second that follows starts the next attempt: the count goes 1, 2, 3, with no alarm and
    // no long retry delay yet.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        ASSERT_TRUE(waitClosed());
        RunLoop::advance(1.0);
        EXPECT_EQ(service->retryTime(), attempt);
        EXPECT_EQ(recorder.alarms, 0);
        EXPECT_FALSE(service->givenUpRetryDelay());
    }
    // The fourth refusal uses up the quick retries. The count stays at 3, the alarm and the
    // failure notice come once, and the long delay is set from now on. Errors total four: one for
    // the first connection and one for each of the three retries.
    ASSERT_TRUE(waitClosed());
    RunLoop::advance(1.0);
    EXPECT_EQ(recorder.alarms, 1);
    EXPECT_EQ(service->retryTime(), 3);
    EXPECT_EQ(std::count(recorder.tracked.begin(), recorder.tracked.end(), "wsTrackError " + deadHost), 4);
    EXPECT_EQ(recorder.notifications, std::vector<std::string>{"NOTI_WS_RECONNECTEDFALL"});
    EXPECT_EQ(service->givenUpRetryDelay(), EXMarketService::kGivenUpRetryDelay);

    // A line change moves to a live host; the counter says it is a reconnection.
    service->reconnectToMarketHost();
    ASSERT_TRUE(waitConnected());
    // The count was still 3 when the line changed, so the new connection is reported as a
    // reconnection. A change made with the count at 0 reports a plain connection instead.
    EXPECT_EQ(recorder.notifications.back(), "NOTI_WS_RECONNECTED");
    EXPECT_EQ(service->retryTime(), 0);
    EXPECT_FALSE(service->givenUpRetryDelay());
    // A retry still pending from before does nothing to the live connection.
    RunLoop::advance(EXMarketService::kGivenUpRetryDelay);
    EXPECT_TRUE(service->webSocket()->isConnected());
    EXPECT_EQ(recorder.alarms, 1);
}

TEST_F(MarketServiceLive, AClosedStreamTriesNoMoreAfterGivingUp) {
    const testsupport::RefusingPort refusing;
    service->connect("ws://127.0.0.1:" + std::to_string(refusing.port()) +
                     std::string(ExchangeSim::MarketStream::kPath));
    const auto closed = [&] { return service->webSocket()->state() == platform::WebSocket::State::Closed; };
    // Runs one turn more than the limit, because the first connection fails as well as every
    // retry. Moving the clock after the last failure is what takes the client into its given-up
    // state.
    for (int attempt = 0; attempt <= EXMarketService::kRetryLimit; ++attempt) {
        ASSERT_TRUE(RunLoop::runUntil(closed, kWait));
        RunLoop::advance(EXMarketService::kRecoveryDelay);
    }
    ASSERT_TRUE(service->givenUpRetryDelay());
    service->close();
    EXPECT_FALSE(service->givenUpRetryDelay());
    // Four times the delay would be enough for several more attempts if a timer were still
    // pending. Closing has to cancel it and drop the socket, so the failure notice stays at one.
    RunLoop::advance(EXMarketService::kGivenUpRetryDelay * 4);
    EXPECT_FALSE(service->webSocket());
    EXPECT_EQ(std::count(recorder.notifications.begin(), recorder.notifications.end(), "NOTI_WS_RECONNECTEDFALL"), 1);
}

TEST_F(MarketServiceLive, AfterGivingUpItKeepsTryingEveryTwoSecondsUntilItConnectsThenReplays) {
    std::vector<Keelbase::MarketSubscription> held;
    service->connectToMarketHost();
    ASSERT_TRUE(waitConnected());
    held.push_back(service->hold("sub_batch", "market_btcusdt_ticker,market_ethusdt_ticker", ""));
    ASSERT_TRUE(waitReceived("sub_batch"));
    // Clears the notice of the first connection, so that the counts and the last notice below
    // concern the outage alone.
    recorder.notifications.clear();

    // The exchange goes away and refuses the three quick retries and the
    // next seven; the eleventh attempt finds it back. However long it was
    // away, the delay stays: a return is found within two seconds.
    const std::vector<double> failingDelays(7, EXMarketService::kGivenUpRetryDelay);
    // Ten requests are refused, three quick and seven slow, which makes the eleventh the first to
    // succeed. The number follows the length of the list, so adding a delay there keeps the two in
    // step.
    server.dropRequests(3 + static_cast<int>(failingDelays.size()), std::string(ExchangeSim::MarketStream::kPath));
    market->dropConnections();
    ASSERT_TRUE(waitDisconnected());
    const auto closed = [&] { return service->webSocket()->state() == platform::WebSocket::State::Closed; };
    const auto failures = [&] {
        return std::count(recorder.notifications.begin(), recorder.notifications.end(), "NOTI_WS_RECONNECTEDFALL");
    };
    // Here the drop has already closed the socket, so each turn moves the clock first, which
    // starts an attempt, and then waits for its refusal. The step after the loop finds the retries
    // used up and reports the first failure.
    for (int quick = 0; quick < 3; ++quick) {
        RunLoop::advance(EXMarketService::kRecoveryDelay);
        ASSERT_TRUE(RunLoop::runUntil(closed, kWait));
    }
    RunLoop::advance(EXMarketService::kRecoveryDelay);
    ASSERT_EQ(failures(), 1);
    EXPECT_EQ(recorder.alarms, 1);

    for (const double delay : failingDelays) {
        SCOPED_TRACE(delay);
        ASSERT_EQ(service->givenUpRetryDelay(), delay);
        const auto before = failures();
        // Stops just short of the delay to show that nothing is tried early; the remaining
        // hundredth then starts the attempt. Its failure is reported after a further recovery
        // delay, as with the quick retries, and the next long wait begins there.
        RunLoop::advance(delay - 0.01);
        EXPECT_TRUE(closed()) << "no try before the delay is up";
        RunLoop::advance(0.01);
        ASSERT_TRUE(RunLoop::runUntil(closed, kWait));
        RunLoop::advance(EXMarketService::kRecoveryDelay);
        EXPECT_EQ(failures(), before + 1);
    }
    // The alarm is raised once per outage. The seven later failures each add a notice, but none of
    // them raises it again.
    EXPECT_EQ(recorder.alarms, 1);

    ASSERT_EQ(service->givenUpRetryDelay(), EXMarketService::kGivenUpRetryDelay);
    RunLoop::advance(EXMarketService::kGivenUpRetryDelay);
    ASSERT_TRUE(waitConnected(2));
    EXPECT_EQ(recorder.notifications.back(), "NOTI_WS_RECONNECTED");
    EXPECT_EQ(service->retryTime(), 0);
    EXPECT_FALSE(service->givenUpRetryDelay());
    ASSERT_TRUE(waitReceived("sub_batch", 2));
}

TEST_F(MarketServiceLive, LineChangeClosesTheOldSocketWithoutStartingARecovery) {
    service->connectToMarketHost();
    ASSERT_TRUE(waitConnected());
    auto old = service->webSocket();
    service->reconnectToMarketHost();
    EXPECT_NE(service->webSocket(), old);
    ASSERT_TRUE(waitConnected(2));
    ASSERT_TRUE(RunLoop::runUntil([&] { return market->sessionCount() == 1 && market->acceptedCount() == 2; }, kWait));
    // Five seconds is well past the recovery delay of one, so a recovery started by closing the
    // old socket would show up as a retry, a tracked error or a third connection notice.
    RunLoop::advance(5.0);
    EXPECT_EQ(service->retryTime(), 0);
    EXPECT_EQ(std::count(recorder.tracked.begin(), recorder.tracked.end(), "wsTrackError " + host), 0);
    EXPECT_EQ(recorder.notifications, (std::vector<std::string>{"NOTI_WS_CONNECTED", "NOTI_WS_CONNECTED"}));
    // The exchange heard the old socket's normal close.
    ASSERT_TRUE(RunLoop::runUntil([&] { return !market->closeCodes().empty(); }, kWait));
    EXPECT_EQ(market->closeCodes(), std::vector<int>{1000});
}

TEST_F(MarketServiceLive, NetworkReturnReconnectsOnTheMainQueue) {
    service->connectToMarketHost();
    ASSERT_TRUE(waitConnected());
    market->dropConnections();
    ASSERT_TRUE(waitDisconnected());
    // Lets the main queue finish handling the drop, so that the checks below start from a socket
    // that is closed and settled.
    RunLoop::runPending();

    // From a background thread nothing touches the socket until main runs.
    std::thread([&] { service->networkDidReturn(); }).join();
    // The thread has been joined, so the call is over and the socket is still closed: the call
    // just queued its work. Once main runs, the connection starts without the clock being moved,
    // that is, without waiting for the recovery delay.
    EXPECT_EQ(service->webSocket()->state(), platform::WebSocket::State::Closed);
    RunLoop::runPending();  // on loopback the connection may even be open by now
    EXPECT_NE(service->webSocket()->state(), platform::WebSocket::State::Closed);
    ASSERT_TRUE(waitConnected(2));
    EXPECT_EQ(service->retryTime(), 0);

    // The event bus's background delivery takes the same road.
    market->dropConnections();
    ASSERT_TRUE(waitDisconnected());
    eventbus::EventBus::shared().post(EXMarketService::kNetworkConnectedEvent);
    ASSERT_TRUE(waitConnected(3));
}

TEST_F(MarketServiceLive, MalformedFramesFromTheServerAreDroppedAndTheStreamGoesOn) {
    std::vector<Keelbase::MarketSubscription> held;
    service->connectToMarketHost();
    ASSERT_TRUE(waitConnected());
    held.push_back(service->holdRecords({record("sub", "market_btcusdt_ticker")}));
    // Waits for the ticker that answers the subscription, so that one line is the known starting
    // point before the broken frames are sent.
    ASSERT_TRUE(RunLoop::runUntil([&] { return recorder.kline.size() == 1; }, kWait));
    for (const char* kind : {"garbage", "truncated", "notjson", "array", "nochannel", "oversize", "text"}) {
        ASSERT_TRUE(market->sendMalformed(kind)) << kind;
    }
    // Frames on one connection arrive in order. When this good ticker shows up as the second line,
    // the broken ones sent before it have been handled and have added nothing, and the connection
    // has outlived them.
    market->pushNow();
    ASSERT_TRUE(RunLoop::runUntil([&] { return recorder.kline.size() == 2; }, kWait));
    EXPECT_TRUE(service->webSocket()->isConnected());
    EXPECT_EQ(recorder.kline, (std::vector<std::string>{"ws_marketTicker btcusdt", "ws_marketTicker btcusdt"}));
}

TEST(MarketServiceSilentPeer, PeerThatUpgradesAndFallsSilentIsLeftAndTheClientReconnects) {
    // The peer completes the upgrade and then sends nothing more while it keeps the connection
    // open. An empty head means that no request came, and then there is nothing to accept.
    testsupport::ScriptedPeer peer([](testsupport::ScriptedPeer::Connection& connection) {
        const std::string head = connection.readHead();
        if (!head.empty() && connection.acceptUpgrade(head)) connection.holdOpen();
    });
    auto service = EXMarketService::create(std::make_shared<markettest::FixedMarketHost>(""));
    service->connect(peer.url("ws", "/kline-api/ws"));
    // The timeout is a property of the socket that connect has just made, so it cannot be set any
    // earlier. It is kept short, at 0.3 seconds, because the test has to sit through it.
    service->webSocket()->setIdleTimeout(0.3);
    ASSERT_TRUE(RunLoop::runUntil([&] { return service->webSocket()->isConnected(); }, kWait));
    // The failure reaches the main queue after the socket is let go: wait for
    // it there, so the recovery delay runs on the virtual clock from it.
    ASSERT_TRUE(
        RunLoop::runUntil([&] { return service->webSocket()->state() == platform::WebSocket::State::Closed; }, kWait));
    // Shows that a connection lost to silence takes the same recovery as a dropped one: still
    // closed a hundredth before the delay is up, and on its way again exactly when it is.
    RunLoop::advance(EXMarketService::kRecoveryDelay - 0.01);
    EXPECT_EQ(service->webSocket()->state(), platform::WebSocket::State::Closed);
    RunLoop::advance(0.01);
    EXPECT_NE(service->webSocket()->state(), platform::WebSocket::State::Closed);
    ASSERT_TRUE(RunLoop::runUntil([&] { return peer.accepted() == 2; }, kWait));
    // Asked only now: while the peer's thread has yet to see the close, a
    // wait for it moves the clock on, to the reconnect before its delay.
    ASSERT_TRUE(RunLoop::runUntil([&] { return peer.closedByClient() == 1; }, kWait));
    service.reset();
}

}  // namespace
