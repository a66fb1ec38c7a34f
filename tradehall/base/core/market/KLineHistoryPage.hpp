#pragma once

#include <cstddef>
#include <vector>

#include "tradehall/base/core/market/KLineChartItem.hpp"

namespace Tradehall {

// One history page of K-line bars made fit to put in front of the loaded
// ones: oldest first, one bar per id, only bars older than the loaded first
// bar, at most a page of the newest of them and never past the history's cap.
struct KLineHistoryPage {
    // A request asks for 300 bars; the chart shows at most 133 at a time, so
    // ten pages is far more than a person drags back through, and bounds what
    // a stream pushing pages can make the program hold.
    static constexpr std::size_t kPageSize = 300;
    static constexpr std::size_t kHistoryCap = 10 * kPageSize;

    std::vector<KLineChartItem> bars;
    // The server sent a whole page: older bars may remain.
    bool full = false;
    // Bars came, yet none older than the loaded first bar: a repeated or late page.
    bool stale = false;
    // With these bars the history holds as many as it keeps.
    bool reachesCap = false;

    static KLineHistoryPage take(std::vector<KLineChartItem> received, const std::vector<KLineChartItem>& loaded,
                                 std::size_t cap = kHistoryCap);
};

}  // namespace Tradehall
