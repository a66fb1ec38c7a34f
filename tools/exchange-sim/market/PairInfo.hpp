#pragma once

#include <optional>
#include <string>

#include <boost/json/object.hpp>

namespace ExchangeSim {

// What the detail and trading screens learn about a pair beyond its market:
// a leveraged token's net value and leverage, its position adjustments
// (newest first, `kAdjustmentCount` in all) and a coin's introduction. Every
// figure follows from the names asked about, so runs repeat.
class PairInfo {
public:
    static constexpr int kAdjustmentCount = 45;

    // The token base/quote's net value; none without both names.
    static std::optional<boost::json::object> netValue(const std::string& base, const std::string& quote);
    // One page of a token's adjustments ({"count", "etfPositionRecordList"});
    // the page size is kept to 1..100 and the page to 1 and above.
    static boost::json::object adjustments(const std::string& symbol, int page, int pageSize);
    // A coin's introduction, in Chinese or English; none without a name.
    static std::optional<boost::json::object> introduction(const std::string& coin, bool chinese = false);
};

}  // namespace ExchangeSim
