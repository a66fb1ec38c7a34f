#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "exchange-sim/core/Features.hpp"
#include "exchange-sim/catalogue/Catalogue.hpp"

namespace ExchangeSim {

// The home page's index ("common/index_v6"): banners, notices, function
// entries, the header pairs and the ranking tabs, priced at the stream's walk
// so the home page and the stream agree. Fixed content in the request's
// language, with a way into each feature offered, and seeded prices.
class HomeIndex {
public:
    using PriceOf = std::function<double(const std::string& symbol)>;
    // The exchange's clock, in milliseconds since the epoch.
    using Clock = std::function<std::int64_t()>;
    // The pairs the header and the tabs name, by symbol, in their order.
    static constexpr const char* kHeaderPairs[] = {"btcusdt", "ethusdt", "solusdt"};
    static constexpr const char* kRankedPairs[] = {"btcusdt",  "ethusdt", "solusdt", "xrpusdt",  "adausdt",
                                                   "dogeusdt", "dotusdt", "ltcusdt", "linkusdt", "trxusdt"};

    // Banners, entries and notices lead into the features offered.
    HomeIndex(std::map<std::string, PairQuote> pairs, PriceOf priceOf, Features features = {}, Clock clock = {});

    // The index for a day ("1") or night ("2") theme; "type" "2" asks for
    // the contract layout's lists. Its titles are written in English, or in
    // Chinese when asked; its pictures and pages are on `origin`
    // ("http://HOST:PORT"). Nothing for a body no client sends.
    std::optional<boost::json::object> index(const std::string& timeType, const std::string& coVersion,
                                             const std::string& type, const std::string& origin = {},
                                             bool inChinese = false) const;

private:
    boost::json::object pairRow(const std::string& symbol, int rank) const;

    std::map<std::string, PairQuote> pairs_;
    PriceOf priceOf_;
    Features features_;
    Clock clock_;
};

}  // namespace ExchangeSim
