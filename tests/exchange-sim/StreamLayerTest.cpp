#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <boost/json/parse.hpp>

#include "exchange-sim/contract/ContractStream.hpp"
#include "exchange-sim/market/MarketStream.hpp"
#include "platform/foundation/Compression.hpp"

namespace {

namespace json = boost::json;
using ExchangeSim::StreamLayer;

// A connection that keeps what the stream sends it.
class RecordingSession final : public ExchangeSim::WsSession {
public:
    explicit RecordingSession(std::uint64_t id) : id_(id) {}
    void sendText(std::string text) override { add(std::move(text), true); }
    void sendBinary(std::string bytes) override { add(std::move(bytes), false); }
    void sendPing(std::string) override {}
    void close(int, std::string) override {}
    void drop() override {}
    std::uint64_t id() const override { return id_; }
    const std::string& target() const override { return target_; }
    std::string header(std::string_view) const override { return {}; }

    // Every binary frame inflated and read as JSON; a text frame fails the test.
    std::vector<json::object> frames() {
        std::lock_guard lock(mutex_);
        std::vector<json::object> out;
        for (const auto& [bytes, text] : sent_) {
            EXPECT_FALSE(text) << bytes;
            const auto inflated = platform::Compression::inflate(bytes);
            EXPECT_TRUE(inflated.ok());
            out.push_back(json::parse(std::string(inflated.bytes.begin(), inflated.bytes.end())).as_object());
        }
        sent_.clear();
        return out;
    }

private:
    void add(std::string bytes, bool text) {
        std::lock_guard lock(mutex_);
        sent_.emplace_back(std::move(bytes), text);
    }
    std::uint64_t id_;
    std::string target_ = "/";
    std::mutex mutex_;
    std::vector<std::pair<std::string, bool>> sent_;
};

std::string channelOf(const json::object& frame) {
    const auto* channel = frame.if_contains("channel");
    return channel && channel->is_string() ? std::string(channel->as_string()) : std::string();
}

struct StreamCase {
    const char* name;
    std::shared_ptr<StreamLayer> stream;
    std::string ticker;
    std::string depth;
    // Whether a request's "cb_id" comes back in its reply.
    bool echoesCallbackId;
};

std::vector<StreamCase> bothStreams() {
    // No install: no timers and no server, the connections are driven by hand.
    return {
        {"market",
         std::make_shared<ExchangeSim::MarketStream>(ExchangeSim::MarketStreamOptions{},
                                                     std::map<std::string, ExchangeSim::PairQuote>{}),
         "market_btcusdt_ticker", "market_btcusdt_depth_step0", true},
        {"contract",
         std::make_shared<ExchangeSim::ContractStream>(ExchangeSim::ContractStreamOptions{},
                                                       ExchangeSim::ContractStream::defaultContracts()),
         "market_e_btcusdt_ticker", "market_e_btcusdt_depth_step0", false},
    };
}

TEST(StreamLayer, BothStreamsKeepSubscriptionsAndPushEachChannelOncePerRound) {
    for (auto& c : bothStreams()) {
        SCOPED_TRACE(c.name);
        const auto handler = c.stream->handler();
        auto one = std::make_shared<RecordingSession>(1);
        auto two = std::make_shared<RecordingSession>(2);
        handler.onOpen(one);
        handler.onOpen(two);

        // A batch subscription answers each of its channels at once.
        handler.onText(one, R"({"event":"sub_batch","params":{"channel":")" + c.ticker + "," + c.depth + R"("}})");
        handler.onText(two, R"({"event":"sub","params":{"channel":")" + c.ticker + R"("}})");
        auto first = one->frames();
        ASSERT_EQ(first.size(), 2u);
        EXPECT_EQ(channelOf(first[0]), c.ticker);
        EXPECT_EQ(channelOf(first[1]), c.depth);
        EXPECT_EQ(c.stream->subscribedChannels(), (std::vector<std::string>{c.depth, c.ticker}));
        two->frames();

        c.stream->pushNow();
        EXPECT_EQ(one->frames().size(), 2u);
        EXPECT_EQ(two->frames().size(), 1u);

        // An unsubscribed channel gets nothing more; a closed connection neither.
        handler.onText(one, R"({"event":"unsub","params":{"channel":")" + c.depth + R"("}})");
        handler.onClose(two, 1000, "");
        c.stream->pushNow();
        const auto after = one->frames();
        ASSERT_EQ(after.size(), 1u);
        EXPECT_EQ(channelOf(after[0]), c.ticker);
        EXPECT_TRUE(two->frames().empty());
        EXPECT_EQ(c.stream->sessionCount(), 1u);
        EXPECT_EQ(c.stream->acceptedCount(), 2u);

        // Pings go to every connection; pongs and texts that are no message are kept and counted, never answered.
        c.stream->sendPing();
        const auto ping = one->frames();
        ASSERT_EQ(ping.size(), 1u);
        EXPECT_TRUE(ping[0].contains("ping"));
        handler.onText(one, R"({"pong":1})");
        handler.onText(one, "not json");
        EXPECT_TRUE(one->frames().empty());
        EXPECT_EQ(c.stream->pongCount(), 1u);
        EXPECT_EQ(c.stream->receivedTexts().size(), 5u);

        // A review request is answered on the connection that asked.
        handler.onText(one, R"({"event":"req","params":{"channel":"review","cb_id":"r7"}})");
        const auto review = one->frames();
        ASSERT_EQ(review.size(), 1u);
        EXPECT_EQ(channelOf(review[0]), "review");
        EXPECT_EQ(review[0].contains("cb_id"), c.echoesCallbackId);
        // Each symbol with the whole ticker its channel pushes, so a list
        // drawn from the review shows a change before the first push.
        handler.onText(one, R"({"event":"sub","params":{"channel":")" + c.ticker + R"("}})");
        const auto pushed = one->frames();
        ASSERT_EQ(pushed.size(), 1u);
        const auto& tick = pushed[0].at("tick").as_object();
        const std::string symbol = c.ticker.substr(7, c.ticker.size() - 7 - 7);
        const auto* entry = review[0].at("data").as_object().if_contains(symbol);
        ASSERT_TRUE(entry && entry->is_object()) << symbol;
        for (const auto& [key, value] : tick) EXPECT_TRUE(entry->as_object().contains(key)) << symbol << " " << key;
        c.stream->stop();
    }
}

TEST(StreamLayer, MalformedFramesReachEveryConnectionAndUnknownKindsAreRefused) {
    for (auto& c : bothStreams()) {
        SCOPED_TRACE(c.name);
        const auto handler = c.stream->handler();
        auto session = std::make_shared<RecordingSession>(1);
        handler.onOpen(session);
        EXPECT_FALSE(c.stream->sendMalformed("nonsense"));
        ASSERT_TRUE(c.stream->sendMalformed("nochannel"));
        const auto frames = session->frames();
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_FALSE(frames[0].contains("channel"));
        c.stream->stop();
    }
}

// Both streams as the exchange makes them: with the symbols they list.
std::vector<StreamCase> listedStreams() {
    ExchangeSim::MarketStreamOptions market;
    market.listed = {"btc3lusdt"};
    return {
        {"market",
         std::make_shared<ExchangeSim::MarketStream>(
             market, std::map<std::string, ExchangeSim::PairQuote>{{"btcusdt", ExchangeSim::PairQuote{61234.5, 2}}}),
         "market_btcusdt_ticker", "market_btcusdt_depth_step", true},
        {"contract",
         std::make_shared<ExchangeSim::ContractStream>(ExchangeSim::ContractStreamOptions{},
                                                       ExchangeSim::ContractStream::defaultContracts()),
         "market_e_btcusdt_ticker", "market_e_btcusdt_depth_step", false},
    };
}

std::string textOf(const json::object& frame, const char* key) {
    const auto* value = frame.if_contains(key);
    return value && value->is_string() ? std::string(value->as_string()) : std::string();
}

// One client subscribing 50,000 channels of symbols nobody lists made the
// stream keep a walk for each and push to all of them every round.
TEST(StreamLayer, UnknownSymbolsAreRefusedAndAConnectionHoldsAtMostItsCap) {
    constexpr std::size_t kCap = ExchangeSim::StreamRoster::kMaxChannelsPerSession;
    for (auto& c : listedStreams()) {
        SCOPED_TRACE(c.name);
        const auto handler = c.stream->handler();
        auto session = std::make_shared<RecordingSession>(1);
        handler.onOpen(session);

        // Each refusal is one error reply naming the channels and why.
        struct Row {
            const char* text;
            const char* channel;
            const char* event;
        };
        const Row refused[] = {
            {R"({"event":"sub","params":{"channel":"market_nosuchcoin_ticker","cb_id":"t1"}})",
             "market_nosuchcoin_ticker", "sub"},
            {R"({"event":"req","params":{"channel":"market_nosuchcoin_kline_1min","cb_id":"k1","pageSize":300}})",
             "market_nosuchcoin_kline_1min", "req"},
            {R"({"event":"sub","params":{"channel":"market_btcusdt_nonsense"}})", "market_btcusdt_nonsense", "sub"},
        };
        for (const auto& row : refused) {
            SCOPED_TRACE(row.text);
            handler.onText(session, row.text);
            const auto frames = session->frames();
            ASSERT_EQ(frames.size(), 1u);
            EXPECT_EQ(channelOf(frames[0]), row.channel);
            EXPECT_EQ(textOf(frames[0], "status"), "error");
            EXPECT_EQ(textOf(frames[0], "err-msg"), "unknown channel");
            EXPECT_EQ(textOf(frames[0], "event_rep"), row.event);
        }

        // A batch of 50,000 unknown channels and one listed: the listed one is
        // answered, the rest refused in one reply, nothing of them kept.
        std::string batch = c.ticker;
        for (int i = 0; i < 50000; ++i) batch += ",market_coin" + std::to_string(i) + "usdt_ticker";
        handler.onText(session, R"({"event":"sub_batch","params":{"channel":")" + batch + R"("}})");
        auto frames = session->frames();
        ASSERT_EQ(frames.size(), 2u);
        EXPECT_EQ(channelOf(frames[0]), c.ticker);
        EXPECT_EQ(textOf(frames[1], "err-msg"), "unknown channel");
        EXPECT_EQ(c.stream->subscribedChannels(), std::vector<std::string>{c.ticker});
        c.stream->pushNow();
        EXPECT_EQ(session->frames().size(), 1u);

        // Listed channels past the cap are refused; one more fits once one has ended.
        std::string many;
        for (std::size_t i = 0; i < kCap + 20; ++i) many += (i ? "," : "") + c.depth + std::to_string(i);
        handler.onText(session, R"({"event":"sub_batch","params":{"channel":")" + many + R"("}})");
        frames = session->frames();
        ASSERT_EQ(frames.size(), kCap);
        EXPECT_EQ(textOf(frames.back(), "err-msg"), "too many channels");
        const std::string over = channelOf(frames.back());
        EXPECT_EQ(std::count(over.begin(), over.end(), ',') + 1, 21);
        EXPECT_EQ(c.stream->subscribedChannels().size(), kCap);
        handler.onText(session, R"({"event":"unsub","params":{"channel":")" + c.ticker + R"("}})");
        handler.onText(session, R"({"event":"sub","params":{"channel":")" + c.depth + R"(5000"}})");
        frames = session->frames();
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(channelOf(frames[0]), c.depth + "5000");

        // The cap is a connection's own: another holds channels of its own.
        auto other = std::make_shared<RecordingSession>(2);
        handler.onOpen(other);
        handler.onText(other, R"({"event":"sub","params":{"channel":")" + c.ticker + R"("}})");
        ASSERT_EQ(other->frames().size(), 1u);
        c.stream->stop();
    }
}

}  // namespace
