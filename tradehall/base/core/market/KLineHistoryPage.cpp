/*
 * Trims a received page to the bars that fit in front of the loaded ones. The order of steps
 * matters: sorting makes the later steps valid, and full and stale are judged before the overlap
 * is cut away.
 */
#include "tradehall/base/core/market/KLineHistoryPage.hpp"

#include <algorithm>

#include "keelbase/foundation/HistoryPageAsks.hpp"

namespace Tradehall {

KLineHistoryPage KLineHistoryPage::take(std::vector<KLineChartItem> received, const std::vector<KLineChartItem>& loaded,
                                        std::size_t cap) {
    KLineHistoryPage page;
    const auto older = [](const KLineChartItem& a, const KLineChartItem& b) { return a.id() < b.id(); };
    // Pages come oldest first: a sort would only copy them through a buffer.
    if (!std::is_sorted(received.begin(), received.end(), older))
        std::stable_sort(received.begin(), received.end(), older);
    // Removes only neighbours with equal ids, hence the sort first; the bar received first is
    // kept.
    received.erase(std::unique(received.begin(), received.end(),
                               [](const KLineChartItem& a, const KLineChartItem& b) { return a.id() == b.id(); }),
                   received.end());
    page.full = received.size() >= kPageSize;
    using Keelbase::HistoryPageAsks;
    // Judged now because the cut below would leave a fully repeated page empty.
    page.stale = Keelbase::addsNoOlderBars(HistoryPageAsks::firstId(received), HistoryPageAsks::firstId(loaded));
    if (!loaded.empty()) {
        const auto front = loaded.front().id();
        // With ids 1, 2, 3, 4 and a loaded front of 3, bars 1 and 2 remain.
        received.erase(std::lower_bound(received.begin(), received.end(), front,
                                        [](const KLineChartItem& bar, std::int64_t id) { return bar.id() < id; }),
                       received.end());
    }
    // The comparison keeps the unsigned subtraction from wrapping. A cap of 3000 with 2900 loaded
    // leaves room for 100.
    const std::size_t room = std::min(kPageSize, cap > loaded.size() ? cap - loaded.size() : 0);
    // Drops the oldest, so the kept bars still adjoin the loaded ones.
    if (received.size() > room) received.erase(received.begin(), received.end() - static_cast<std::ptrdiff_t>(room));
    page.reachesCap = loaded.size() + received.size() >= cap;
    page.bars = std::move(received);
    return page;
}

}  // namespace Tradehall
