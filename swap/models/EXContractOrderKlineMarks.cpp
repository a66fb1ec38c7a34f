/*
 * Marks the chart candles in which the user's orders were created. getHistoryBuySellKlineData
 * turns the orders' creation texts into seconds, limits the work to a window around the earliest
 * and latest, and tests the candles inside it against the orders through getKLineEndStimap. That
 * test gets the candle's end from candleEnd, which uses the fixed table in timeIntervalMap or, for
 * a month, the calendar helper. The candles are changed in place and flags are only ever set, so
 * marks already present stay.
 */
#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

#include "swap/models/EXContractOrderRecords.hpp"
#include "swap/models/EXSKLineChartItem.hpp"
#include "swap/models/EXStoreData.hpp"

namespace Swap {

namespace {

constexpr std::int64_t kDay = 86400;

// The whole text must be a number: from_chars stops at the first character it can't use, so "12a"
// fails the end check, and an empty text fails with an error code.
std::optional<std::int64_t> milliseconds(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::int64_t> candleEnd(std::int64_t start, std::string_view interval) {
    if (interval == "1month") {
        // Months differ in length, so the end is looked up from the start. Without a next month
        // the current time closes the candle, and an order stamped now or later falls outside it.
        const auto next = EXSDateTools::getNextMonth(std::to_string(start));
        return next ? static_cast<std::int64_t>(*next) : EXSDateTools::getNowTimeInterval();
    }
    if (const auto length = EXContractOrderModel::timeIntervalMap(interval)) return start + *length;
    return std::nullopt;
}

}  // namespace

std::optional<std::int64_t> EXContractOrderModel::timeIntervalMap(std::string_view interval) {
    static constexpr std::pair<std::string_view, std::int64_t> kLengths[] = {
        {"1min", 60}, {"5min", 300}, {"15min", 900},  {"30min", 1800},   {"60min", 3600},
        {"1h", 3600}, {"4h", 14400}, {"1day", 86400}, {"1week", 604800},
    };
    for (const auto& [name, seconds] : kLengths)
        if (name == interval) return seconds;
    return std::nullopt;
}

bool EXContractOrderModel::getKLineEndStimap(std::int64_t orderTime, std::int64_t start, std::string_view interval) {
    const auto end = candleEnd(start, interval);
    // Half-open, so an order at a candle boundary marks one candle, not two.
    return end && start <= orderTime && orderTime < *end;
}

std::vector<EXSKLineChartItem>& EXContractOrderModel::getHistoryBuySellKlineData(
    const std::vector<EXContractOrderModel>& orderList, std::string_view timeInterval,
    std::vector<EXSKLineChartItem>& orginKlineData) {
    if (orderList.empty() || orginKlineData.empty()) return orginKlineData;
    // The orders' earliest and latest times, whichever end of the list holds them.
    std::vector<std::int64_t> times;
    for (const auto& order : orderList)
        if (const auto ms = milliseconds(order.created_at)) times.push_back(*ms / 1000);
    // The minmax iterators are dereferenced below, which needs at least one readable time.
    if (times.empty()) return orginKlineData;
    const auto [earliest, latest] = std::minmax_element(times.begin(), times.end());
    const std::int64_t from = *earliest - kDay;
    const std::int64_t to = *latest + kDay;
    for (auto& item : orginKlineData) {
        // Only the candle's start is compared. Orders at 1000000 and 1100000 seconds give a window
        // from 913600 up to, not including, 1186400.
        if (item.time < from || item.time >= to) continue;
        for (const auto& order : orderList) {
            const auto ms = milliseconds(order.created_at);
            // An unreadable time or an interval without a known end skips the pair and leaves the
            // candle as it was.
            if (!ms || !getKLineEndStimap(*ms / 1000, item.time, timeInterval)) continue;
            item.buySellPointShow = true;
            // A side that is not an opening one, unkown included, marks the top. One candle can
            // carry both marks when several orders fall into it.
            const bool opening =
                order.side == BTContractOrderWay::buy_OpenLong || order.side == BTContractOrderWay::sell_OpenShort;
            (opening ? item.buySellKlineShowBottom : item.buySellKlineShowTop) = true;
        }
    }
    return orginKlineData;
}

}  // namespace Swap
