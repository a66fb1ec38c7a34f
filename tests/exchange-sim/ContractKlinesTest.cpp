/*
 * Drives simulated candle history at two levels: directly through ContractKlines, and through the
 * stream frames built on a running server. The direct tests page backwards, handing the oldest id
 * of one page in as the bound of the next, until an empty page marks the start of history. They
 * also feed prices into a live bar and then read the same object's history, so both views must
 * agree. The stream test checks the size and shape of candle, deal and depth answers.
 */
#include "exchange-sim/contract/ContractKlines.hpp"

#include <gtest/gtest.h>

#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/contract/ContractStream.hpp"

namespace {

using ExchangeSim::ContractKlines;

TEST(ContractKlines, EveryIntervalPagesBackToTheStartOfItsHistoryWithoutGapsOrRepeats) {
    const std::int64_t now = 1'760'000'000;
    for (const char* interval : {"1min", "5min", "15min", "30min", "60min", "4h", "1day", "1week", "1month"}) {
        SCOPED_TRACE(interval);
        ContractKlines klines(7);
        const std::int64_t step = ContractKlines::intervalSeconds(interval);
        auto page = klines.page("e_btcusdt", interval, 61234.5, now, 300, -1);
        // Asserted, since front() and back() below would be undefined on an empty page.
        ASSERT_EQ(page.size(), 300u);
        EXPECT_EQ(page.back().id, now / step * step);
        EXPECT_DOUBLE_EQ(page.back().close, 61234.5);
        int total = static_cast<int>(page.size());
        std::vector<int> sizes{total};
        while (!page.empty()) {
            const std::int64_t oldest = page.front().id;
            page = klines.page("e_btcusdt", interval, 61234.5, now, 300, oldest);
            if (!page.empty()) {
                // The bound is exclusive: the next page ends one step before the oldest bar
                // already held, so none is repeated or skipped.
                EXPECT_EQ(page.back().id, oldest - step);
                for (const auto& bar : page) {
                    EXPECT_GE(bar.high, std::max(bar.open, bar.close));
                    EXPECT_LE(bar.low, std::min(bar.open, bar.close));
                }
            }
            total += static_cast<int>(page.size());
            sizes.push_back(static_cast<int>(page.size()));
        }
        // Both ends count, hence the + 1: a first moment two steps before the current bar gives
        // three bars.
        const std::int64_t since = (now / step * step - ContractKlines::kFirstMoment) / step + 1;
        const int expected = static_cast<int>(std::min<std::int64_t>(ContractKlines::kHistoryBars, since));
        EXPECT_EQ(total, expected);
        // At least one previous page at every interval.
        EXPECT_GE(sizes.size(), 3u);
        EXPECT_EQ(sizes.back(), 0);
    }
}

TEST(ContractKlines, LiveBarFollowsThePriceAndANewIntervalStartsANewBar) {
    ContractKlines klines(7);
    // A multiple of 60, so it opens a minute: now + 5 stays in that bar and now + 60 is the next
    // one.
    const std::int64_t now = 1'760'000'040;
    const auto first = klines.live("e_ethusdt", "1min", 3400, now);
    const auto moved = klines.live("e_ethusdt", "1min", 3500, now + 5);
    EXPECT_EQ(moved.id, first.id);
    EXPECT_DOUBLE_EQ(moved.close, 3500);
    EXPECT_GE(moved.high, 3500);
    const auto next = klines.live("e_ethusdt", "1min", 3450, now + 60);
    EXPECT_EQ(next.id, first.id + 60);
    // The new bar opens at the last close, 3500, not at the 3450 that started it.
    EXPECT_DOUBLE_EQ(next.open, 3500);
    // The history now ends in the new bar.
    const auto page = klines.page("e_ethusdt", "1min", 0, now + 60, 2, -1);
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page.back().id, next.id);
    EXPECT_EQ(ContractKlines::intervalSeconds("2min"), 0);
}

TEST(ContractKlines, StreamAnswersPagesDealsAndTheDepthChart) {
    ExchangeSim::Server server;
    ASSERT_TRUE(server.start());
    auto stream = ExchangeSim::ContractStream::install(server, {.pingInterval = 0, .pushInterval = 0});
    const auto page = stream->klineFrame("market_e_btcusdt_kline_1min", "e_btcusdt", 300, -1, true);
    EXPECT_EQ(page.at("data").as_array().size(), 300u);
    // The last argument picks the shape: true answers with a "data" array, false with a single
    // "tick" object.
    const auto live = stream->klineFrame("market_e_btcusdt_kline_1min", "e_btcusdt", 1, -1, false);
    EXPECT_TRUE(live.at("tick").as_object().contains("id"));
    const auto deals = stream->dealFrame("market_e_btcusdt_trade_ticker", "e_btcusdt", 20, true);
    EXPECT_EQ(deals.at("data").as_array().size(), 20u);
    const auto pushed = stream->dealFrame("market_e_btcusdt_trade_ticker", "e_btcusdt", 2, false);
    EXPECT_EQ(pushed.at("tick").as_object().at("data").as_array().size(), 2u);
    const auto map = stream->depthMap("e_btcusdt");
    ASSERT_EQ(map.at("asks").as_array().size(), 150u);
    ASSERT_EQ(map.at("buys").as_array().size(), 150u);
    // Each entry carries its running total.
    const auto& second = map.at("asks").as_array()[1].as_array();
    EXPECT_EQ(second.size(), 3u);
    stream.reset();
    server.stop();
}

}  // namespace
