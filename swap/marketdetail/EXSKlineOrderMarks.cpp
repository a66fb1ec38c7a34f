#include "swap/marketdetail/EXSKlineOrderMarks.hpp"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <memory>

#include "platform/core/DispatchQueue.hpp"
#include "platform/foundation/UserDefaults.hpp"

namespace Swap {

namespace {

// Eight ASCII digits, the first in the lowest byte, as their value; none
// when a byte is not a digit.
std::optional<std::uint64_t> eightDigits(std::uint64_t word) {
    // Every high nibble 3, and still 3 after adding 6 (so no byte above '9').
    constexpr std::uint64_t nibbles = 0xF0F0F0F0F0F0F0F0;
    if (((word & nibbles) | (((word + 0x0606060606060606) & nibbles) >> 4)) != 0x3333333333333333) return std::nullopt;
    word -= 0x3030303030303030;
    word = word * 10 + (word >> 8);  // pairs
    return (((word & 0x000000FF000000FF) * (100 + (1000000ULL << 32))) +
            (((word >> 16) & 0x000000FF000000FF) * (1 + (10000ULL << 32)))) >>
           32;
}

std::uint64_t loadWord(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

}  // namespace

std::optional<std::int64_t> exsOrderMilliseconds(std::string_view text) {
    // Order times are 13 digits, parsed for every order on every page: 9 to
    // 16 plain digits are read eight at a time (two overlapping words, the
    // first word's surplus bytes replaced by '0's); anything else, signs
    // and overflow included, goes through the standard parse.
    if constexpr (std::endian::native == std::endian::little) {
        if (text.size() > 8 && text.size() <= 16) {
            const auto lead = static_cast<unsigned>(16 - text.size()) * 8;  // surplus bits
            const std::uint64_t zeros = 0x3030303030303030 & ~(~std::uint64_t{0} << lead);
            const auto high = eightDigits(loadWord(text.data()) << lead | zeros);
            const auto low = eightDigits(loadWord(text.data() + text.size() - 8));
            if (high && low) return static_cast<std::int64_t>(*high * 100'000'000 + *low);
        }
    }
    std::int64_t ms = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ms);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return ms;
}

namespace {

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
        const auto ms = exsOrderMilliseconds(order.created_at);
        if (!ms) continue;
        const std::int64_t seconds = *ms / 1000;
        // The last bar starting at or before the order; equal starts all count.
        // Bars mostly run without gaps, so where the order falls is first guessed.
        const auto guess = guessAfter(bars, seconds, perSecond);
        const auto later = [](std::int64_t t, const EXSKLineChartItem& bar) { return t < bar.time; };
        auto after = guess >= 0 ? bars.begin() + guess : std::upper_bound(bars.begin(), bars.end(), seconds, later);
        if (after == bars.begin()) continue;
        const std::int64_t start = std::prev(after)->time;
        const bool inside =
            length ? seconds < start + *length : EXContractOrderModel::getKLineEndStimap(seconds, start, interval);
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
    platform::DispatchQueue::global().async(
        [work, orders = std::move(orders), interval = std::move(interval), done = std::move(done)]() mutable {
            exsMarkOrderBars(orders, interval, *work);
            platform::DispatchQueue::main().async([work, done = std::move(done)] { done(std::move(*work)); });
        });
}

void exsMarkHistoryPage(const std::vector<EXContractOrderModel>& orders, std::string_view interval,
                        std::vector<EXSKLineChartItem>& bars, EXSKLineChartItem& lastMarked, bool& newestMarked) {
    if (orders.empty()) return;
    exsMarkOrderBars(orders, interval, bars);
    if (bars.empty()) return;
    lastMarked = bars.back();
    newestMarked = true;
}

void exsMarkLiveBar(const std::vector<EXContractOrderModel>& orders, std::string_view interval, EXSKLineChartItem& bar,
                    EXSKLineChartItem& lastMarked, bool& newestMarked) {
    if (orders.empty()) return;
    if (lastMarked.id() < bar.id()) newestMarked = false;
    if (lastMarked.id() == bar.id()) {
        bar.buySellPointShow = lastMarked.buySellPointShow;
        bar.buySellKlineShowTop = lastMarked.buySellKlineShowTop;
        bar.buySellKlineShowBottom = lastMarked.buySellKlineShowBottom;
    }
    if (newestMarked) return;
    std::vector<EXSKLineChartItem> one{bar};
    exsMarkOrderBars(orders, interval, one);
    bar = one.front();
    lastMarked = bar;
    newestMarked = true;
}

}  // namespace Swap
