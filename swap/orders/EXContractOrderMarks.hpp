#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "swap/chart/COChartItem.hpp"
#include "swap/models/EXContractOrderRecords.hpp"

namespace Swap {

// The buy and sell marks the K-line screens draw on the candles in which the
// user's orders were placed.
struct EXContractOrderMarks {
    // The interval's length in seconds; "1month" and unknown names have none.
    static std::optional<std::int64_t> timeIntervalMap(std::string_view interval);
    // Whether the order time lies in the candle starting at `start`: from its
    // start up to, not including, the next candle's start.
    static bool getKLineEndStimap(std::int64_t orderTime, std::int64_t start, std::string_view interval);
    // Marks the candles within a day of the orders, whatever order the list is
    // in, and returns the same items.
    static const COChartItems& getHistoryBuySellKlineData(const std::vector<EXContractOrderModel>& orders,
                                                          std::string_view interval, const COChartItems& items);
};

}  // namespace Swap
