#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/core/SpotMarket.hpp"
#include "exchange-sim/core/StreamLayer.hpp"
#include "exchange-sim/catalogue/Catalogue.hpp"

namespace ExchangeSim {

class ApiEndpoints;

struct MarketStreamOptions {
    std::uint64_t seed = 1;
    // Seconds between the server's {"ping": ms} frames, and between rounds of
    // pushes to subscribed channels; 0 stops either.
    double pingInterval = 5.0;
    double pushInterval = 1.0;
    // Symbols served besides the walks' `pairs` (the leveraged tokens).
    std::set<std::string> listed;
};

// The spot-market stream, a channel set on the stream layer: ticker, depth,
// deal and K-line channels of a deterministic price walk and the "review"
// snapshot. Tests script its faults in process or through the control
// endpoint (see `StreamLayer::serveControl`).
//
// Install it after starting the server and destroy it before the server.
class MarketStream final : public StreamLayer, public SpotMarket {
public:
    static constexpr std::string_view kPath = "/kline-api/ws";
    static constexpr std::string_view kControlPath = "/__control/market";

    // `pairs` are the catalogue's: where their walks start and their price
    // decimals; any other symbol walks from a price of its own with two.
    // Channels of symbols neither in `pairs` nor `listed` are refused; a
    // stream given neither serves every symbol.
    static std::shared_ptr<MarketStream> install(Server& server, MarketStreamOptions options = {},
                                                 std::map<std::string, PairQuote> pairs = {});
    // Bars of K-line history kept per pair and interval, and the most a
    // history request gets.
    static constexpr int kHistoryBars = 2000;
    static constexpr int kMaxPage = 300;
    // Levels a side of a pushed book.
    static constexpr int kBookLevels = 150;

    // Registers "common/depth_map" (the depth-chart snapshot of "symbol")
    // behind the API's checks.
    void serveDepthMap(Server& server, ApiEndpoints& api);
    // The depth-chart snapshot's data.
    boost::json::object depthMap(const std::string& symbol);
    ~MarketStream() override;

    // The frames the stream sends, as JSON objects (before compression).
    boost::json::object tickerFrame(const std::string& channel, const std::string& symbol);
    boost::json::object depthFrame(const std::string& channel, const std::string& symbol, int levels);
    boost::json::object tradeFrame(const std::string& channel, const std::string& symbol, int count, bool reply);
    // A history reply holds up to `count` bars before `endIdx` (before the
    // live bar's end when negative), oldest first; a push holds the live bar.
    boost::json::object klineFrame(const std::string& channel, const std::string& symbol, int count,
                                   std::int64_t endIdx, bool reply);
    boost::json::object reviewFrame(const std::string& channel);

    // The exchange's side of the market: where the walk stands now, deals
    // that orders made, and resting orders laid onto every book frame.
    double lastPrice(const std::string& symbol) override;
    void addDeal(const std::string& symbol, const std::string& side, const std::string& price,
                 const std::string& volume) override;
    void setBookOverlay(BookOverlay overlay) override;
    // Rewrites each ticker frame's tick before it goes out (a ticker that became hostile).
    using TickerOverlay = std::function<void(const std::string& symbol, boost::json::object& tick)>;
    void setTickerOverlay(TickerOverlay overlay);

    class Impl;
    MarketStream(MarketStreamOptions options, std::map<std::string, PairQuote> pairs);

private:
    RoundFrames beginRound() override;
    std::optional<boost::json::object> firstFrame(const std::string& channel, const StreamMessage& message) override;
    std::optional<boost::json::object> reply(const std::string& channel, const StreamMessage& message) override;
    bool knowsChannel(const std::string& channel) override;

    std::shared_ptr<Impl> impl_;
};

}  // namespace ExchangeSim
