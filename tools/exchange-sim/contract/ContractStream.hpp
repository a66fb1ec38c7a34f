#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/json/object.hpp>

#include "exchange-sim/core/StreamLayer.hpp"

namespace ExchangeSim {

class Server;

struct ContractStreamOptions {
    std::uint64_t seed = 1;
    // Seconds between the server's {"ping": ms} frames and between rounds of
    // pushes to subscribed channels; 0 stops either.
    double pingInterval = 5.0;
    double pushInterval = 1.0;
    // A contract's index by its stream symbol, nothing for one without: its
    // walk starts there and keeps near it. Called off the stream's lock.
    std::function<std::optional<double>(const std::string& symbol)> index;
};

// The contract market stream, a channel set on the stream layer: depth
// ("market_S_depth_stepN", asks and buys), ticker ("market_S_ticker"),
// K-line ("market_S_kline_K": pages on request, the live bar pushed) and deal
// ("market_S_trade_ticker") channels of a seeded price walk per contract, kept near the contract's
// index when it has one, and the "review" request. Tests script its faults
// in process.
//
// Install it after starting the server and destroy it before the server.
class ContractStream final : public StreamLayer {
public:
    static constexpr std::string_view kPath = "/contract-ws";
    static constexpr int kBookLevels = 150;

    // The contracts' stream symbols and the prices their walks start from.
    static std::map<std::string, double> defaultContracts();
    static std::shared_ptr<ContractStream> install(Server& server, ContractStreamOptions options = {},
                                                   std::map<std::string, double> contracts = defaultContracts());
    ~ContractStream() override;
    // As its owners hold it, by its own type.
    std::weak_ptr<ContractStream> weak_from_this() noexcept {
        return std::static_pointer_cast<ContractStream>(StreamLayer::weak_from_this().lock());
    }

    // Each round of pushes (`pushNow`) moves every walk one step first.
    // Called after each step of the walks, before the round's pushes, off the lock.
    void setStepListener(std::function<void()> listener);
    // Levels laid onto a symbol's book beside the walk's own: the exchange's
    // resting orders, price and volume as exact text.
    struct BookLevel {
        bool buy = true;
        std::string price;
        std::string volume;
    };
    void setBookOverlay(std::function<std::vector<BookLevel>(const std::string& symbol)> overlay);

    // Rewrites each ticker frame's tick before it goes out (a ticker that became hostile).
    using TickerOverlay = std::function<void(const std::string& symbol, boost::json::object& tick)>;
    void setTickerOverlay(TickerOverlay overlay);
    boost::json::object tickerFrame(const std::string& channel, const std::string& symbol);
    boost::json::object depthFrame(const std::string& channel, const std::string& symbol, int levels);
    boost::json::object reviewFrame();
    // A K-line page of `count` bars before `endIdx` (a reply), or the live bar.
    boost::json::object klineFrame(const std::string& channel, const std::string& symbol, int count,
                                   std::int64_t endIdx, bool reply);
    // `count` recent deals (a reply), or the newest ones pushed.
    boost::json::object dealFrame(const std::string& channel, const std::string& symbol, int count, bool reply);
    // The REST depth chart of a symbol: 150 levels a side with running totals.
    boost::json::object depthMap(const std::string& symbol);
    double lastPrice(const std::string& symbol);

    class Impl;
    ContractStream(ContractStreamOptions options, std::map<std::string, double> contracts);

private:
    RoundFrames beginRound() override;
    std::optional<boost::json::object> firstFrame(const std::string& channel, const StreamMessage& message) override;
    std::optional<boost::json::object> reply(const std::string& channel, const StreamMessage& message) override;
    bool knowsChannel(const std::string& channel) override;

    std::shared_ptr<Impl> impl_;
};

}  // namespace ExchangeSim
