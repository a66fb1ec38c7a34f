#include "swap/marketdetail/EXSKlineOrderMarks.hpp"

#include <algorithm>
#include <charconv>
#include <memory>

#include "platform/core/DispatchQueue.hpp"
#include "platform/foundation/UserDefaults.hpp"

namespace Swap {

namespace {

std::optional<std::int64_t> orderSeconds(const std::string& createdAt) {
    std::int64_t ms = 0;
    const auto [end, ec] = std::from_chars(createdAt.data(), createdAt.data() + createdAt.size(), ms);
    if (ec != std::errc() || end != createdAt.data() + createdAt.size()) return std::nullopt;
    return ms / 1000;
}

// The index of the upper bound of `seconds` if the bars run without gaps
// at `perSecond` bars a second, checked against its neighbours; -1 when
// that guess misses.
std::ptrdiff_t guessAfter(const std::vector<EXSKLineChartItem>& bars, std::int64_t seconds, double perSecond) {
    if (perSecond <= 0 || seconds < bars.front().time) return -1;
    // A product rather than a division: a rounding miss only falls back to the search.
    const double steps = static_cast<double>(seconds - bars.front().time) * perSecond + 1;
    if (!(steps < static_cast<double>(bars.size()) + 1)) return -1;
    const auto after = static_cast<std::size_t>(steps);
    if (bars[after - 1].time > seconds || (after < bars.size() && bars[after].time <= seconds)) return -1;
    return static_cast<std::ptrdiff_t>(after);
}

void markWith(EXSKLineChartItem& bar, const EXContractOrderModel& order) {
    bar.buySellPointShow = true;
    const bool opening =
        order.side == BTContractOrderWay::buy_OpenLong || order.side == BTContractOrderWay::sell_OpenShort;
    (opening ? bar.buySellKlineShowBottom : bar.buySellKlineShowTop) = true;
}

}  // namespace

bool exsOrderMarksShown() {
    return platform::UserDefaults::standard().boolean(kSwapKlineHistoryShowKey);
}

void exsMarkOrderBars(const std::vector<EXContractOrderModel>& orders, std::string_view interval,
                      std::vector<EXSKLineChartItem>& bars) {
    if (orders.empty() || bars.empty()) return;
    // Looked up once: months alone need the calendar per candle.
    const auto length = EXContractOrderModel::timeIntervalMap(interval);
    if (interval != "1month" && !length) return;
    const double perSecond = length && *length > 0 ? 1.0 / static_cast<double>(*length) : 0;
    for (const auto& order : orders) {
        const auto seconds = orderSeconds(order.created_at);
        if (!seconds) continue;
        // The last bar starting at or before the order; equal starts all count.
        // Bars mostly run without gaps, so where the order falls is first guessed.
        const auto guess = guessAfter(bars, *seconds, perSecond);
        const auto later = [](std::int64_t t, const EXSKLineChartItem& bar) { return t < bar.time; };
        auto after = guess >= 0 ? bars.begin() + guess : std::upper_bound(bars.begin(), bars.end(), *seconds, later);
        if (after == bars.begin()) continue;
        const std::int64_t start = std::prev(after)->time;
        const bool inside = length ? *seconds < start + *length
                                   : EXContractOrderModel::getKLineEndStimap(*seconds, start, interval);
        if (!inside) continue;
        for (auto it = std::prev(after);; --it) {
            if (it->time != start) break;
            markWith(*it, order);
            if (it == bars.begin()) break;
        }
    }
}

void exsClearOrderMarks(std::vector<EXSKLineChartItem>& bars) {
    for (auto& bar : bars) bar.buySellPointShow = bar.buySellKlineShowTop = bar.buySellKlineShowBottom = false;
}

void exsApplyMarksById(const std::vector<EXSKLineChartItem>& marked, std::vector<EXSKLineChartItem>& current) {
    std::size_t j = 0;
    for (auto& bar : current) {
        // Both lists run in id order; a miss in between is a bar the marks never saw.
        while (j < marked.size() && marked[j].id() < bar.id()) ++j;
        if (j == marked.size()) break;
        if (marked[j].id() != bar.id()) continue;
        bar.buySellPointShow = marked[j].buySellPointShow;
        bar.buySellKlineShowTop = marked[j].buySellKlineShowTop;
        bar.buySellKlineShowBottom = marked[j].buySellKlineShowBottom;
    }
}

void exsMarkOrderBarsInBackground(std::vector<EXSKLineChartItem> bars, std::vector<EXContractOrderModel> orders,
                                  std::string interval, std::function<void(std::vector<EXSKLineChartItem>)> done) {
    auto work = std::make_shared<std::vector<EXSKLineChartItem>>(std::move(bars));
    platform::DispatchQueue::global().async([work, orders = std::move(orders), interval = std::move(interval),
                                             done = std::move(done)]() mutable {
        exsMarkOrderBars(orders, interval, *work);
        platform::DispatchQueue::main().async([work, done = std::move(done)] { done(std::move(*work)); });
    });
}

}  // namespace Swap
