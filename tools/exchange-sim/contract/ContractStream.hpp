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

// The contract market stream: gzip-compressed JSON binary frames out, JSON
// text messages in ("sub", "unsub", "sub_batch", "unsub_batch", "req",
// "pong"). Depth ("market_S_depth_stepN", asks and buys) and ticker
// ("market_S_ticker") channels of a seeded price walk per contract, kept near
// the contract's index when it has one, batches of tickers, and the "review"
// request. Tests script its faults in process.
//
// Install it after starting the server and destroy it before the server.
class ContractStream : public std::enable_shared_from_this<ContractStream> {
public:
    static constexpr std::string_view kPath = "/contract-ws";
    static constexpr int kBookLevels = 150;

    // The contracts' stream symbols and the prices their walks start from.
    static std::map<std::string, double> defaultContracts();
    static std::shared_ptr<ContractStream> install(Server& server, ContractStreamOptions options = {},
                                                   std::map<std::string, double> contracts = defaultContracts());
    ~ContractStream();
    void stop();

    void dropConnections();
    // One frame of a kind `malformedFrame` knows to every connection; false
    // for an unknown kind.
    bool sendMalformed(std::string_view kind);
    void sendPing();
    // One round of pushes now, each walk moved one step first.
    void pushNow();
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

    std::size_t sessionCount() const;
    std::size_t acceptedCount() const;
    std::vector<std::string> receivedTexts() const;
    // Channels the open connections are subscribed to, sorted.
    std::vector<std::string> subscribedChannels() const;
    // Heartbeats and ping answers received ({"pong": ...}).
    std::size_t pongCount() const;

    boost::json::object tickerFrame(const std::string& channel, const std::string& symbol);
    boost::json::object depthFrame(const std::string& channel, const std::string& symbol, int levels);
    boost::json::object reviewFrame();
    double lastPrice(const std::string& symbol);

    class Impl;
    ContractStream(ContractStreamOptions options, std::map<std::string, double> contracts);

private:
    void handleText(std::uint64_t session, const std::string& text);
    void run();

    std::shared_ptr<Impl> impl_;
};

}  // namespace ExchangeSim
