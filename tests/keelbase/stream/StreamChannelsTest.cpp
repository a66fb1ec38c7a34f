#include "keelbase/foundation/StreamChannels.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using Keelbase::StreamEvent;

struct RouteCase {
    std::string channel;
    std::optional<StreamEvent> event;
    std::string symbol;
};

// Kinds tried in order, the kind's own word taken out before the symbol is
// read, line breaks inside a symbol skipped, and channels far longer than any
// server names.
TEST(StreamChannels, RoutesARecordedChannelToItsKindAndSymbol) {
    const std::string longSymbol(300, 'a');
    const RouteCase cases[] = {
        {"market_btcusdt_ticker", StreamEvent::ticker, "btcusdt"},
        {"market_btcusdt_trade_ticker", StreamEvent::klineDeal, "btcusdt"},
        {"market_btcusdt_kline_1min", StreamEvent::klineHistory, "btcusdt"},
        {"market_btcusdt_depth_step0", StreamEvent::klineDepth, "btcusdt"},
        // The word is taken out wherever it stands, every time.
        {"market_tickerbtc_ticker", StreamEvent::ticker, "btc"},
        {"ticker_market_btc_usdt", StreamEvent::ticker, "market"},
        {"market_kline_eth_kline_5min", StreamEvent::klineHistory, "eth"},
        {"market_a\nb_x_ticker", StreamEvent::ticker, "x"},
        {"market_" + longSymbol + "_ticker", StreamEvent::ticker, longSymbol},
        {"market_" + longSymbol + "_trade_ticker", StreamEvent::klineDeal, longSymbol},
        // No symbol left once the word is out, or no known kind.
        {"marketticker", std::nullopt, ""},
        {"market_btcusdt_review", std::nullopt, ""},
        {"", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        const auto route = Keelbase::routeRecordedChannel(c.channel, "depth_step");
        ASSERT_EQ(route.has_value(), c.event.has_value()) << c.channel;
        if (!route) continue;
        EXPECT_EQ(route->event, *c.event) << c.channel;
        EXPECT_EQ(route->symbol, c.symbol) << c.channel;
    }
}

}  // namespace
