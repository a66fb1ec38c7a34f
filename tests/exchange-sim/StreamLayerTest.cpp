#include <gtest/gtest.h>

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

}  // namespace
