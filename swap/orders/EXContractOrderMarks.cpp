/*
 * Finds the candles in which orders were created and sets display flags on them. Creation times
 * arrive as millisecond texts and are cut to whole seconds, the unit of the candle times, before
 * any comparison. getHistoryBuySellKlineData pairs candles with orders and lets getKLineEndStimap
 * decide each pair; the candle's end comes from a fixed table of lengths or, for months, from the
 * calendar. The flags are written to the chart items themselves, and this code only sets them, so
 * marks from an earlier call stay.
 */
#include "swap/orders/EXContractOrderMarks.hpp"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/foundation/Calendar.hpp"

namespace Swap {

namespace {

constexpr std::int64_t kDay = 86400;

// The whole text must be one integer: an empty text, trailing characters as in "12a" or an
// overflowing number give nullopt, and the callers then skip that order.
std::optional<std::int64_t> milliseconds(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The start of the next calendar month at the same wall time, the day held
// to the month's last one.
std::optional<std::int64_t> nextMonth(std::int64_t start) {
    const platform::Calendar calendar;
    platform::DateComponents c = calendar.components(static_cast<double>(start));
    if (++c.month > 12) c.month = 1, ++c.year;
    // Tries the day and then earlier ones until the calendar accepts the date, so a candle
    // starting on 31 January ends on 28 February, or on the 29th in a leap year. A start day below
    // 28 exists in every month and goes straight to the conversion after the loop.
    for (; c.day >= 28; --c.day)
        if (const auto at = calendar.date(c)) return static_cast<std::int64_t>(*at);
    if (const auto at = calendar.date(c)) return static_cast<std::int64_t>(*at);
    return std::nullopt;
}

// Months vary in length, so they are handled before the table, which has no entry for them.
std::optional<std::int64_t> candleEnd(std::int64_t start, std::string_view interval) {
    if (interval == "1month") return nextMonth(start);
    if (const auto length = EXContractOrderMarks::timeIntervalMap(interval)) return start + *length;
    return std::nullopt;
}

}  // namespace

std::optional<std::int64_t> EXContractOrderMarks::timeIntervalMap(std::string_view interval) {
    static constexpr std::pair<std::string_view, std::int64_t> kLengths[] = {
        {"1min", 60}, {"5min", 300}, {"15min", 900},  {"30min", 1800},   {"60min", 3600},
        {"1h", 3600}, {"4h", 14400}, {"1day", 86400}, {"1week", 604800},
    };
    for (const auto& [name, seconds] : kLengths)
        if (name == interval) return seconds;
    return std::nullopt;
}

// For a "5min" candle starting at 1000, the order times 1000 to 1299 match and 1300 belongs to the
// next candle. An interval without a known length matches nothing.
bool EXContractOrderMarks::getKLineEndStimap(std::int64_t orderTime, std::int64_t start, std::string_view interval) {
    const auto end = candleEnd(start, interval);
    // Half-open, so an order at a candle boundary marks one candle, not two.
    return end && start <= orderTime && orderTime < *end;
}

const COChartItems& EXContractOrderMarks::getHistoryBuySellKlineData(const std::vector<EXContractOrderModel>& orders,
                                                                     std::string_view interval,
                                                                     const COChartItems& items) {
    if (orders.empty() || items.empty()) return items;
    // The orders' earliest and latest times, whichever end of the list holds them.
    std::vector<std::int64_t> times;
    for (const auto& order : orders)
        if (const auto ms = milliseconds(order.created_at)) times.push_back(*ms / 1000);
    // Without one readable time, minmax_element would return end iterators, which must not be
    // dereferenced below.
    if (times.empty()) return items;
    const auto [earliest, latest] = std::minmax_element(times.begin(), times.end());
    const std::int64_t from = *earliest - kDay;
    const std::int64_t to = *latest + kDay;
    for (const auto& item : items) {
        if (!item || item->time < from || item->time >= to) continue;
        for (const auto& order : orders) {
            const auto ms = milliseconds(order.created_at);
            if (!ms || !getKLineEndStimap(*ms / 1000, item->time, interval)) continue;
            item->buySellPointShow = true;
            // Orders that open a position, long or short, mark the bottom of the candle and the
            // others mark the top. A candle holding both kinds ends up with both flags.
            const bool opening =
                order.side == BTContractOrderWay::buy_OpenLong || order.side == BTContractOrderWay::sell_OpenShort;
            (opening ? item->buySellKlineShowBottom : item->buySellKlineShowTop) = true;
        }
    }
    return items;
}

}  // namespace Swap
