#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "exchange-sim/catalogue/Catalogue.hpp"

namespace ExchangeSim {

// The home page's index ("common/index_v6"): banners, notices, function
// entries, the header pairs and the ranking tabs, priced at the stream's walk
// so the home page and the stream agree. Fixed content, seeded prices, and
// the function entries an operator adds.
class HomeIndex {
public:
    using PriceOf = std::function<double(const std::string& symbol)>;
    // The pairs the header and the tabs name, by symbol, in their order.
    static constexpr const char* kHeaderPairs[] = {"btcusdt", "ethusdt", "solusdt"};
    static constexpr const char* kRankedPairs[] = {"btcusdt", "ethusdt", "solusdt", "xrpusdt",  "adausdt",
                                                   "dogeusdt", "dotusdt", "ltcusdt", "linkusdt", "trxusdt"};

    HomeIndex(std::map<std::string, PairQuote> pairs, PriceOf priceOf);

    // One more function entry after the fixed ones: its title and in-app target ("action?extra").
    void addEntry(const std::string& title, const std::string& nativeUrl);

    // The index for a day ("1") or night ("2") theme; "type" "2" asks for
    // the contract layout's lists. Its titles are written in English, or in
    // Chinese when asked. Nothing for a body no client sends.
    std::optional<boost::json::object> index(const std::string& timeType, const std::string& coVersion,
                                             const std::string& type, bool inChinese = false) const;

private:
    boost::json::object pairRow(const std::string& symbol, int rank) const;

    std::map<std::string, PairQuote> pairs_;
    PriceOf priceOf_;
    mutable std::mutex mutex_;
    std::vector<std::pair<std::string, std::string>> addedEntries_;
};

}  // namespace ExchangeSim
