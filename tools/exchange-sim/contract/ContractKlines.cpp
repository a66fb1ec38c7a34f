/*
 * Candle and deal data is made up here from a seed and one price. The first request for a symbol
 * and interval lays out a history backwards from that price; after that, page copies slices of it
 * and live moves its last bar or appends a new one. Deals are drawn per symbol from a separate
 * generator state and stored nowhere but for that state and the last trade id. The non-static
 * public methods take the one mutex, while seriesOf and draw rely on their caller holding it. Only
 * live brings a series forward in time, so page ends at the last bar that live has reached.
 */
#include "exchange-sim/contract/ContractKlines.hpp"

#include <algorithm>
#include <cstdio>

namespace json = boost::json;

namespace ExchangeSim {

namespace {

std::string klineDecimals(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// Xor and multiply byte by byte, wrapping modulo 2^64. The loop takes unsigned char because a
// negative char would be sign-extended and flip the upper bits. The seed enters before the text,
// so one text gives different streams under different seeds.
std::uint64_t klineHash(const std::string& text, std::uint64_t seed) {
    std::uint64_t h = 1469598103934665603ULL ^ seed;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ULL;
    return h;
}

}  // namespace

// Advances the caller's state by a fixed step and scrambles a copy of it. The result is in [0, 1)
// in steps of one millionth. Every call moves the stream, so adding or reordering draws changes
// all later values of that series or symbol.
double ContractKlines::draw(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    z ^= z >> 31;
    return static_cast<double>(z % 1000000) / 1000000.0;
}

// A month counts as 30 days (30 * 86400 = 2592000), so month bars do not follow the calendar.
std::int64_t ContractKlines::intervalSeconds(const std::string& interval) {
    static const std::map<std::string, std::int64_t> table = {
        {"1min", 60},  {"5min", 300},   {"15min", 900},    {"30min", 1800},     {"60min", 3600},
        {"4h", 14400}, {"1day", 86400}, {"1week", 604800}, {"1month", 2592000},
    };
    auto it = table.find(interval);
    return it == table.end() ? 0 : it->second;
}

// The caller must hold mutex_. Price and now matter only when the series is created; later calls
// return it unchanged. The reference stays valid while other series are added, since std::map does
// not move its nodes.
ContractKlines::Series& ContractKlines::seriesOf(const std::string& symbol, const std::string& interval, double price,
                                                 std::int64_t now) {
    auto [it, inserted] = series_.try_emplace({symbol, interval});
    Series& s = it->second;
    if (!inserted) return s;
    // An unknown interval gives 0 seconds and is raised to 60 here, which keeps the divisions by
    // s.interval from dividing by zero.
    s.interval = std::max<std::int64_t>(intervalSeconds(interval), 60);
    s.rng = klineHash(symbol + "|" + interval, seed_);
    // Laid out backwards from the present price, so the chart meets the ticker.
    const std::int64_t liveId = now / s.interval * s.interval;
    // The history is computed by ratios, so it needs a positive starting price; 100 stands in for
    // zero or less.
    double close = price > 0 ? price : 100;
    for (int i = 0; i < kHistoryBars; ++i) {
        Bar bar;
        bar.id = liveId - static_cast<std::int64_t>(i) * s.interval;
        // Long intervals end early: at now = 1700000000 the month series stops after 412 bars
        // instead of 1000.
        if (bar.id < kFirstMoment) break;
        bar.close = close;
        // The open is solved from the close, with a move of at most 0.6% either way. A draw of
        // 0.75 gives 0.003, so a close of 100 has an open of 100 / 1.003, about 99.70. The floor
        // keeps prices above zero over many bars.
        bar.open = std::max(close / (1.0 + (draw(s.rng) * 2.0 - 1.0) * 0.006), 0.0001);
        bar.high = std::max(bar.open, bar.close) * (1.0 + draw(s.rng) * 0.003);
        bar.low = std::min(bar.open, bar.close) * (1.0 - draw(s.rng) * 0.003);
        bar.vol = 5 + draw(s.rng) * 200;
        s.bars.push_front(bar);
        // The bar before this one must close where this one opens, so the chart has no jumps.
        close = bar.open;
    }
    return s;
}

std::vector<ContractKlines::Bar> ContractKlines::page(const std::string& symbol, const std::string& interval,
                                                      double price, std::int64_t nowSeconds, int count,
                                                      std::int64_t endIdx) {
    std::lock_guard lock(mutex_);
    Series& s = seriesOf(symbol, interval, price, nowSeconds);
    auto end = s.bars.end();
    // Ids ascend from front to back, which the binary search needs. The bar endIdx itself is left
    // out, so a client can pass its oldest id to get the page before it: of 60, 120, 180, 240 with
    // endIdx 180, the candidates are 60 and 120.
    if (endIdx >= 0)
        end = std::lower_bound(s.bars.begin(), s.bars.end(), endIdx,
                               [](const Bar& bar, std::int64_t id) { return bar.id < id; });
    const auto available = static_cast<int>(end - s.bars.begin());
    // A negative count becomes 0, and an endIdx at or before the oldest bar leaves nothing
    // available; both give an empty page.
    const int take = std::clamp(count, 0, std::min(available, kMostPerPage));
    return std::vector<Bar>(end - take, end);
}

ContractKlines::Bar ContractKlines::live(const std::string& symbol, const std::string& interval, double price,
                                         std::int64_t nowSeconds) {
    std::lock_guard lock(mutex_);
    Series& s = seriesOf(symbol, interval, price, nowSeconds);
    const std::int64_t liveId = nowSeconds / s.interval * s.interval;
    // With 60-second bars, last id 120 and now 185, liveId is 180 and a new bar opens at the
    // previous close. However many intervals have passed, one bar is added, so ids may skip. A
    // time before the last bar still updates that last bar.
    if (liveId > s.bars.back().id) {
        const double open = s.bars.back().close;
        s.bars.push_back(Bar{liveId, open, open, open, open, 0});
    }
    Bar& bar = s.bars.back();
    bar.close = price;
    bar.high = std::max(bar.high, price);
    bar.low = std::min(bar.low, price);
    // Volume grows with every call, not with time, so more frequent calls make larger bars.
    bar.vol += draw(s.rng) * 3;
    return bar;
}

// Looks the series up without creating it; an unknown or empty one gives 0.
std::int64_t ContractKlines::firstId(const std::string& symbol, const std::string& interval) {
    std::lock_guard lock(mutex_);
    auto it = series_.find({symbol, interval});
    return it == series_.end() || it->second.bars.empty() ? 0 : it->second.bars.front().id;
}

json::array ContractKlines::deals(const std::string& symbol, double price, std::int64_t nowMillis, int count) {
    std::lock_guard lock(mutex_);
    // The pair holds the generator state and the last trade id. The starting values apply only to
    // a new symbol, so ids keep rising across calls.
    auto [it, inserted] = dealState_.try_emplace(symbol, klineHash(symbol, seed_), 0);
    auto& [rng, tradeId] = it->second;
    json::array out;
    for (int i = 0; i < count; ++i) {
        // Within 0.05% of the price: 100 gives deals from 99.95 up to 100.05.
        const double at = price * (1.0 + (draw(rng) * 2.0 - 1.0) * 0.0005);
        // Braced lists are evaluated left to right, so the side is drawn before the volume. Times
        // are one second apart and end at nowMillis: for count 3 and 10000 they are 8000, 9000 and
        // 10000.
        out.push_back(json::object{{"id", ++tradeId},
                                   {"side", draw(rng) < 0.5 ? "BUY" : "SELL"},
                                   {"price", klineDecimals(at, 4)},
                                   {"vol", klineDecimals(1 + draw(rng) * 40, 0)},
                                   {"amount", klineDecimals(at * 3, 4)},
                                   {"ts", nowMillis - static_cast<std::int64_t>(count - 1 - i) * 1000},
                                   {"ds", ""}});
    }
    return out;
}

// Numbers go out as text, apart from the id. The amount is approximated as volume times close,
// since a bar keeps no turnover of its own.
json::object ContractKlines::barObject(const Bar& bar, int decimals) {
    return json::object{{"id", bar.id},
                        {"open", klineDecimals(bar.open, decimals)},
                        {"close", klineDecimals(bar.close, decimals)},
                        {"high", klineDecimals(bar.high, decimals)},
                        {"low", klineDecimals(bar.low, decimals)},
                        {"vol", klineDecimals(bar.vol, 3)},
                        {"amount", klineDecimals(bar.vol * bar.close, 2)}};
}

}  // namespace ExchangeSim
