#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

namespace ExchangeSim {

// The contracts' K-line histories and recent deals: per contract and
// interval a seeded series of bars ending in the bar of the present moment,
// deep enough to page back at every interval, whose last bar follows the
// contract's price as it walks. Safe to call from any thread.
class ContractKlines {
public:
    static constexpr int kHistoryBars = 1000;
    static constexpr int kPage = 300;
    static constexpr int kMostPerPage = 1000;
    // No bar starts before this (1990-01-01): bar ids stay positive, as the
    // client's page requests need them.
    static constexpr std::int64_t kFirstMoment = 631152000;

    struct Bar {
        std::int64_t id = 0;
        double open = 0;
        double close = 0;
        double high = 0;
        double low = 0;
        double vol = 0;
    };

    explicit ContractKlines(std::uint64_t seed) : seed_(seed) {}

    // An interval of the channels in seconds ("1min" ... "1month"); 0 for any other.
    static std::int64_t intervalSeconds(const std::string& interval);

    // Up to `count` bars before the bar `endIdx` (none: up to the live one),
    // oldest first; the first call for a series lays it out ending at
    // `nowSeconds` at `price`.
    std::vector<Bar> page(const std::string& symbol, const std::string& interval, double price,
                          std::int64_t nowSeconds, int count, std::int64_t endIdx);
    // The live bar after the price moved to `price` at `nowSeconds`: a new
    // bar starts when its interval begins.
    Bar live(const std::string& symbol, const std::string& interval, double price, std::int64_t nowSeconds);
    // The oldest bar's id of a series that exists.
    std::int64_t firstId(const std::string& symbol, const std::string& interval);

    // `count` deals at about `price`, the newest last.
    boost::json::array deals(const std::string& symbol, double price, std::int64_t nowMillis, int count);

    static boost::json::object barObject(const Bar& bar, int decimals);

private:
    struct Series {
        std::int64_t interval = 60;
        std::uint64_t rng = 0;
        std::deque<Bar> bars;
    };
    Series& seriesOf(const std::string& symbol, const std::string& interval, double price, std::int64_t now);
    static double draw(std::uint64_t& state);

    std::uint64_t seed_;
    std::mutex mutex_;
    std::map<std::pair<std::string, std::string>, Series> series_;
    std::map<std::string, std::pair<std::uint64_t, std::int64_t>> dealState_;
};

}  // namespace ExchangeSim
