/*
 * Generates market data from seeded pseudo-random price walks, one per symbol, and shapes it into
 * JSON frames. A channel name is split into a kind and a symbol, and `firstFrame`, `reply` and the
 * function from `beginRound` pick the frame builder by kind. The builders share the walks in
 * `Impl` under one mutex, and most of them move the price, so a ticker, a book and a deal frame of
 * one symbol follow each other along the same walk. Deals reported through `addDeal` reset that
 * price and wait for the next round. Overlays run after the mutex is released.
 */
#include "exchange-sim/market/MarketStream.hpp"

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/Clock.hpp"
#include "exchange-sim/core/HttpRouter.hpp"

#include <algorithm>
#include <boost/json.hpp>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>

namespace ExchangeSim {

namespace json = boost::json;

namespace {

// Bars in a K-line reply when the request names no "pageSize".
constexpr int kKlinePage = 300;

// The SplitMix64 generator: it advances the caller's state and returns a scrambled copy. The same
// starting state gives the same sequence, which makes the walks repeatable; the unsigned
// arithmetic wraps by design.
std::uint64_t splitmix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Turns a name into a generator state. The stream's seed is mixed in before the text, so two
// symbols start apart under one seed, and one symbol starts apart under two seeds.
std::uint64_t hashText(std::string_view text, std::uint64_t seed) {
    std::uint64_t h = 1469598103934665603ULL ^ seed;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ULL;
    return h;
}

// Frames carry prices and amounts as text with a fixed number of decimals, so 0.5 with four
// decimals becomes "0.5000".
std::string fixedDecimals(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

std::int64_t nowMillis() {
    return clockMillis();
}

// "market_btcusdt_ticker" -> "btcusdt"; "" when the channel names no symbol.
std::string symbolOf(std::string_view channel) {
    constexpr std::string_view prefix = "market_";
    if (channel.substr(0, prefix.size()) != prefix) return {};
    const auto rest = channel.substr(prefix.size());
    return std::string(rest.substr(0, rest.find('_')));
}

// The order of the tests matters: "market_btcusdt_trade_ticker" also contains "_ticker", so it
// must be caught as a trade first. An empty result means the channel is unknown.
std::string_view kindOf(std::string_view channel) {
    if (channel.find("_depth_step") != std::string_view::npos) return "depth";
    if (channel.find("_trade_ticker") != std::string_view::npos) return "trade";
    if (channel.find("_kline_") != std::string_view::npos) return "kline";
    if (channel.find("_ticker") != std::string_view::npos) return "ticker";
    if (channel == "review" || channel == "reviewV2") return "review";
    return {};
}

// K-line interval in seconds; unknown intervals count as one minute.
std::int64_t intervalSeconds(std::string_view channel) {
    // The interval is whatever follows the last underscore: "market_btcusdt_kline_5min" gives
    // "5min", hence 300. A month is a flat 30 days, so its bars don't follow the calendar.
    const auto at = channel.rfind('_');
    const std::string_view interval = at == std::string_view::npos ? channel : channel.substr(at + 1);
    static const std::map<std::string_view, std::int64_t> table = {
        {"1min", 60},  {"5min", 300},   {"15min", 900},    {"30min", 1800},     {"60min", 3600},
        {"4h", 14400}, {"1day", 86400}, {"1week", 604800}, {"1month", 2592000},
    };
    auto it = table.find(interval);
    return it == table.end() ? 60 : it->second;
}

// Stands in for the catalogue in the review snapshot when the stream was given no pairs.
const std::vector<std::string>& reviewSymbols() {
    static const std::vector<std::string> symbols = {"btcusdt", "ethusdt", "ltcusdt", "xrpusdt",  "eosusdt",
                                                     "dotusdt", "adausdt", "trxusdt", "linkusdt", "ethbtc"};
    return symbols;
}

}  // namespace

// The stream's state and the arithmetic on it. Its methods don't lock; the `MarketStream` methods
// that call them hold `mutex` throughout, since even a plain lookup may insert a walk. References
// to walks and series stay valid while others are added, because `std::map` doesn't move its
// elements.
class MarketStream::Impl {
public:
    Impl(MarketStreamOptions options, std::map<std::string, PairQuote> pairs)
        : options(options), pairs(std::move(pairs)) {}

    // The price stays above zero: it starts positive, `step` has a floor, and `addDeal` ignores
    // values that aren't positive. `tradeId` is the last id given out, so a symbol's first deal is
    // 1.
    struct Walk {
        double price = 0;
        int precision = 2;
        std::uint64_t rng = 0;
        std::uint64_t tradeId = 0;
    };
    // `id` is the second at which the bar starts, a multiple of the interval. `low` and `high`
    // enclose both `open` and `close`.
    struct Bar {
        std::int64_t id = 0;
        double open = 0;
        double close = 0;
        double high = 0;
        double low = 0;
        double vol = 0;
    };
    // One pair's bars at one interval, oldest first; the last is the live bar.
    struct Series {
        std::int64_t interval = 60;
        std::uint64_t rng = 0;
        std::deque<Bar> bars;
    };

    MarketStreamOptions options;
    std::map<std::string, PairQuote> pairs;
    mutable std::mutex mutex;
    std::map<std::string, Walk> walks;
    std::map<std::string, Series> series;
    std::map<std::string, json::array> freshDeals;  // by symbol, until the next push
    BookOverlay overlay;
    TickerOverlay tickerOverlay;

    // Next step of a symbol's price walk; the caller holds the mutex.
    Walk& walk(const std::string& symbol) {
        // A lookup leaves the price where it is; `step` and `addDeal` are what move it. A new walk
        // draws a price from 1.00 to 50000.99, which a positive catalogue price replaces together
        // with the precision. The draw is made either way, so the generator stands at the same
        // point in both cases.
        auto [it, inserted] = walks.try_emplace(symbol);
        if (inserted) {
            it->second.rng = hashText(symbol, options.seed);
            it->second.price = 1.0 + static_cast<double>(splitmix(it->second.rng) % 5000000) / 100.0;
            if (auto quote = pairs.find(symbol); quote != pairs.end() && quote->second.price > 0) {
                it->second.price = quote->second.price;
                it->second.precision = quote->second.precision;
            }
        }
        return it->second;
    }
    std::string px(const Walk& w, double value) const { return fixedDecimals(value, w.precision); }

    // Draws close, high, low and volume in that order from the series' own generator; reordering
    // the draws would change the bars a seed gives. The close lands within 0.4% of the open, but
    // not below the smallest price step. High and low are then pushed outwards from the larger and
    // smaller of the two.
    Bar nextBar(Series& s, const Walk& w, std::int64_t id, double open) {
        const auto draw = [&s] { return static_cast<double>(splitmix(s.rng) % 1000000) / 1000000.0; };
        Bar bar;
        bar.id = id;
        bar.open = open;
        bar.close = std::max(std::pow(10.0, -w.precision), open * (1.0 + (draw() * 2.0 - 1.0) * 0.004));
        bar.high = std::max(bar.open, bar.close) * (1.0 + draw() * 0.002);
        bar.low = std::min(bar.open, bar.close) * (1.0 - draw() * 0.002);
        bar.vol = draw() * 100.0;
        return bar;
    }

    // The pair's bars at this interval, made on first use as a seeded walk
    // that ends at the live price, then grown by one bar per interval passed.
    Series& seriesOf(const std::string& symbol, std::int64_t interval) {
        const Walk& w = walk(symbol);
        const std::int64_t now = nowMillis() / 1000;
        // Rounds down to the start of the current bar: second 125 at a 60-second interval gives
        // 120.
        const std::int64_t liveId = (now / interval) * interval;
        // The key joins symbol and interval, as in "btcusdt#300", so each interval has bars and a
        // generator of its own. Building history therefore takes no draws from the price walk.
        auto [it, inserted] = series.try_emplace(symbol + "#" + std::to_string(interval));
        Series& s = it->second;
        if (inserted) {
            s.interval = interval;
            s.rng = hashText(symbol + "#" + std::to_string(interval), options.seed);
            // Walk backwards from the live price so the history meets it.
            std::vector<double> opens(kHistoryBars);
            double price = w.price;
            // Filled from the newest bar to the oldest, so that the live bar opens at the walk's
            // current price. The second loop then makes the bars oldest first, the order
            // `klineFrame` searches in.
            for (int i = kHistoryBars - 1; i >= 0; --i) {
                opens[i] = price;
                const double r = static_cast<double>(splitmix(s.rng) % 2001) / 1000.0 - 1.0;
                price = std::max(std::pow(10.0, -w.precision), price * (1.0 - r * 0.004));
            }
            for (int i = 0; i < kHistoryBars; ++i) {
                Bar bar = nextBar(s, w, liveId - static_cast<std::int64_t>(kHistoryBars - 1 - i) * interval, opens[i]);
                s.bars.push_back(bar);
            }
        }
        // Catches up after a quiet spell: if three intervals have passed since the last call,
        // three bars are added, each opening at the close before it. A clock that stands still or
        // goes back adds none. The new bar is complete before `push_back`, and a deque keeps
        // `last` valid meanwhile.
        while (s.bars.back().id < liveId) {
            const Bar& last = s.bars.back();
            s.bars.push_back(nextBar(s, w, last.id + interval, last.close));
        }
        return s;
    }

    // "amount" is the volume valued at the close, not a sum over deals: 2 at 50.00 gives
    // "100.0000". "tradeId" repeats the bar's id as text.
    json::object barObject(const Walk& w, const Bar& bar) const {
        return json::object{{"id", bar.id},
                            {"open", px(w, bar.open)},
                            {"close", px(w, bar.close)},
                            {"high", px(w, bar.high)},
                            {"low", px(w, bar.low)},
                            {"vol", fixedDecimals(bar.vol, 4)},
                            {"amount", fixedDecimals(bar.vol * bar.close, 4)},
                            {"ds", ""},
                            {"tradeId", std::to_string(bar.id)}};
    }
    // Moves the price by at most 0.2% and stores it: from 100.00 the next price lies between 99.80
    // and 100.20. With four decimals the floor is 0.0001.
    double step(Walk& w) {
        const double r = static_cast<double>(splitmix(w.rng) % 2001) / 1000.0 - 1.0;  // -1 .. 1
        // Never below the pair's smallest price step: a fixed 0.01 floor pinned cheap coins there.
        w.price = std::max(std::pow(10.0, -w.precision), w.price * (1.0 + r * 0.002));
        return w.price;
    }
    // A draw from 0 up to but not including 1, in millionths. It leaves the price alone but
    // advances the generator, so it does affect later steps.
    double unit(Walk& w) { return static_cast<double>(splitmix(w.rng) % 1000000) / 1000000.0; }

    // Takes one step and reports it as the whole period: `open` is the price before the step and
    // `close` the one after. "rose" is a fraction, so 100.00 to 100.20 gives "0.0020". The
    // division relies on the price staying above zero.
    json::object ticker(const std::string& symbol) {
        Walk& w = walk(symbol);
        const double open = w.price;
        const double close = step(w);
        const double high = std::max(open, close) * (1.0 + unit(w) * 0.01);
        const double low = std::min(open, close) * (1.0 - unit(w) * 0.01);
        const double vol = 1000.0 + unit(w) * 100000.0;
        return json::object{
            {"amount", fixedDecimals(vol * close, 4)},
            {"close", px(w, close)},
            {"high", px(w, high)},
            {"low", px(w, low)},
            {"open", px(w, open)},
            {"rose", fixedDecimals((close - open) / open, 4)},
            {"vol", fixedDecimals(vol, 4)},
        };
    }
};

MarketStream::MarketStream(MarketStreamOptions options, std::map<std::string, PairQuote> pairs)
    : StreamLayer({.pingInterval = options.pingInterval,
                   .pushInterval = options.pushInterval,
                   .malformedChannel = "market_btcusdt_ticker"}),
      impl_(std::make_shared<Impl>(options, std::move(pairs))) {}

// Stops here rather than in the base destructor: by then `impl_` is gone and virtual calls no
// longer reach this class's overrides.
MarketStream::~MarketStream() {
    stop();
}

std::shared_ptr<MarketStream> MarketStream::install(Server& server, MarketStreamOptions options,
                                                    std::map<std::string, PairQuote> pairs) {
    auto stream = std::make_shared<MarketStream>(options, std::move(pairs));
    stream->listen(server, kPath);
    stream->serveControl(server, kControlPath);
    return stream;
}

namespace {

// Clamps while the number still has 64 bits, so a huge request can't wrap on narrowing. With a
// limit of 1000, 5000 becomes 1000 and -3 becomes 0.
int boundedCount(const StreamMessage& message, std::string_view key, std::int64_t fallback, std::int64_t most) {
    return static_cast<int>(std::clamp<std::int64_t>(message.integer(key, fallback), 0, most));
}

}  // namespace

std::optional<json::object> MarketStream::firstFrame(const std::string& channel, const StreamMessage& message) {
    const auto symbol = symbolOf(channel);
    const auto kind = kindOf(channel);
    if (kind == "ticker") return tickerFrame(channel, symbol);
    // "asks" sets the depth of both sides, and a request for 0 still gets one level. A review
    // channel falls through to no frame here; its data comes from `reply`.
    if (kind == "depth") return depthFrame(channel, symbol, std::max(1, boundedCount(message, "asks", 150, 500)));
    if (kind == "trade") return tradeFrame(channel, symbol, 1, false);
    if (kind == "kline") return klineFrame(channel, symbol, 1, -1, false);
    return std::nullopt;
}

std::optional<json::object> MarketStream::reply(const std::string& channel, const StreamMessage& message) {
    const auto symbol = symbolOf(channel);
    const auto kind = kindOf(channel);
    json::object frame;
    if (kind == "kline") {
        // Up to 1000 bars may be asked for, but `klineFrame` cuts the page to `kMaxPage`. Without
        // "endIdx" the page ends with the live bar.
        frame = klineFrame(channel, symbol, boundedCount(message, "pageSize", kKlinePage, 1000),
                           message.integer("endIdx", -1), true);
    } else if (kind == "trade") {
        frame = tradeFrame(channel, symbol, boundedCount(message, "top", 20, 500), true);
    } else if (kind == "review") {
        frame = reviewFrame(channel);
    } else if (kind == "ticker") {
        // `tickerFrame` builds the pushed shape, so the two fields that mark a reply are added
        // afterwards.
        frame = tickerFrame(channel, symbol);
        frame["event_rep"] = "rep";
        frame["status"] = "ok";
    } else if (kind == "depth") {
        frame = depthFrame(channel, symbol, std::max(1, boundedCount(message, "asks", 150, 500)));
    } else {
        return std::nullopt;
    }
    // Echoes the request's id when it had one.
    if (!message.cbid.empty()) frame["cb_id"] = message.cbid;
    return frame;
}

bool MarketStream::knowsChannel(const std::string& channel) {
    const auto kind = kindOf(channel);
    if (kind.empty()) return false;
    // Accepted before the symbol test, because a review channel names no symbol. A name such as
    // "market__ticker" has a kind but an empty symbol and is refused below.
    if (kind == "review") return true;
    const auto symbol = symbolOf(channel);
    if (symbol.empty()) return false;
    // Both are set once, at construction.
    const auto& listed = impl_->options.listed;
    if (impl_->pairs.empty() && listed.empty()) return true;
    return impl_->pairs.contains(symbol) || listed.contains(symbol);
}

StreamLayer::RoundFrames MarketStream::beginRound() {
    // Deals the exchange made since the last round go out with this one's deal frames.
    auto fresh = std::make_shared<std::map<std::string, json::array>>();
    {
        std::lock_guard lock(impl_->mutex);
        // Swapping empties the shared map in the same locked step, so a deal added during the
        // round waits for the next one instead of being lost or sent twice. The returned function
        // shares this batch across the round's channels.
        fresh->swap(impl_->freshDeals);
    }
    return [this, fresh](const std::string& channel) -> std::optional<json::object> {
        const auto symbol = symbolOf(channel);
        const auto kind = kindOf(channel);
        if (kind == "ticker") return tickerFrame(channel, symbol);
        if (kind == "depth") return depthFrame(channel, symbol, kBookLevels);
        if (kind == "kline") return klineFrame(channel, symbol, 1, -1, false);
        // Review channels, like unknown ones, get nothing in a round.
        if (kind != "trade") return std::nullopt;
        auto frame = tradeFrame(channel, symbol, 3, false);
        // Reported deals are appended after the three generated ones. They are copied, not moved,
        // so another channel of the same symbol in this round gets them too.
        if (auto deals = fresh->find(symbol); deals != fresh->end()) {
            auto& data = frame["tick"].as_object()["data"].as_array();
            for (const auto& deal : deals->second) data.push_back(deal);
        }
        return frame;
    };
}

json::object MarketStream::tickerFrame(const std::string& channel, const std::string& symbol) {
    json::object tick;
    TickerOverlay overlay;
    {
        std::lock_guard lock(impl_->mutex);
        tick = impl_->ticker(symbol);
        // Copied under the lock and called outside it. The mutex isn't recursive, so an overlay
        // that asked for `lastPrice` would otherwise block itself, and the copy stays callable if
        // `setTickerOverlay` replaces the original meanwhile.
        overlay = impl_->tickerOverlay;
    }
    if (overlay) overlay(symbol, tick);
    return json::object{{"channel", channel}, {"ts", nowMillis()}, {"tick", std::move(tick)}};
}

json::object MarketStream::depthFrame(const std::string& channel, const std::string& symbol, int levels) {
    json::array asks;
    json::array buys;
    BookOverlay overlay;
    {
        std::lock_guard lock(impl_->mutex);
        auto& w = impl_->walk(symbol);
        // A book frame moves the price one step, then spaces its levels 0.05% of that price apart:
        // around 100.00 the first ask is 100.05 and the first buy 99.95. Both sides thus run from
        // the best price outwards.
        const double mid = impl_->step(w);
        for (int i = 0; i < levels; ++i) {
            const double gap = mid * 0.0005 * (i + 1);
            asks.push_back(json::array{impl_->px(w, mid + gap), fixedDecimals(impl_->unit(w) * 10.0, 4)});
            buys.push_back(
                json::array{impl_->px(w, std::max(0.0, mid - gap)), fixedDecimals(impl_->unit(w) * 10.0, 4)});
        }
        overlay = impl_->overlay;
    }
    // Outside the lock: the exchange asks for the price under its own.
    if (overlay) overlay(symbol, asks, buys);
    return json::object{{"channel", channel},
                        {"ts", nowMillis()},
                        {"tick", json::object{{"asks", std::move(asks)}, {"buys", std::move(buys)}}}};
}

// Reads without stepping, so asking repeatedly gives the same price until a frame or a deal moves
// it. A symbol not seen before gets its walk here.
double MarketStream::lastPrice(const std::string& symbol) {
    std::lock_guard lock(impl_->mutex);
    return impl_->walk(symbol).price;
}

void MarketStream::addDeal(const std::string& symbol, const std::string& side, const std::string& price,
                           const std::string& volume) {
    std::lock_guard lock(impl_->mutex);
    auto& w = impl_->walk(symbol);
    // Text that isn't a number parses as 0, which leaves the walk's price alone. A positive price
    // becomes the point from which the next step starts. The deal itself carries the caller's
    // price and volume text unchanged, with only "amount" computed.
    const double value = std::strtod(price.c_str(), nullptr);
    if (value > 0) w.price = value;
    const double vol = std::strtod(volume.c_str(), nullptr);
    impl_->freshDeals[symbol].push_back(json::object{{"id", static_cast<std::int64_t>(++w.tradeId)},
                                                     {"side", side},
                                                     {"price", price},
                                                     {"vol", volume},
                                                     {"amount", fixedDecimals(value * vol, 4)},
                                                     {"ts", nowMillis()},
                                                     {"ds", ""}});
}

void MarketStream::setBookOverlay(BookOverlay overlay) {
    std::lock_guard lock(impl_->mutex);
    impl_->overlay = std::move(overlay);
}

void MarketStream::setTickerOverlay(TickerOverlay overlay) {
    std::lock_guard lock(impl_->mutex);
    impl_->tickerOverlay = std::move(overlay);
}

json::object MarketStream::tradeFrame(const std::string& channel, const std::string& symbol, int count, bool reply) {
    std::lock_guard lock(impl_->mutex);
    auto& w = impl_->walk(symbol);
    json::array deals;
    const auto now = nowMillis();
    // Each deal takes its own price step and the next id from the counter `addDeal` also uses.
    // Times are a second apart and end at now: three deals at 10000 ms get 8000, 9000 and 10000.
    for (int i = 0; i < count; ++i) {
        const double price = impl_->step(w);
        const double vol = impl_->unit(w) * 5.0;
        deals.push_back(json::object{{"id", static_cast<std::int64_t>(++w.tradeId)},
                                     {"side", impl_->unit(w) < 0.5 ? "BUY" : "SELL"},
                                     {"price", impl_->px(w, price)},
                                     {"vol", fixedDecimals(vol, 4)},
                                     {"amount", fixedDecimals(price * vol, 4)},
                                     {"ts", now - (count - 1 - i) * 1000},
                                     {"ds", ""}});
    }
    // A reply has its deals in a top-level "data"; a push wraps them in "tick".
    if (reply) {
        return json::object{
            {"event_rep", "rep"}, {"channel", channel}, {"ts", now}, {"status", "ok"}, {"data", std::move(deals)}};
    }
    return json::object{{"channel", channel}, {"ts", now}, {"tick", json::object{{"data", std::move(deals)}}}};
}

json::object MarketStream::klineFrame(const std::string& channel, const std::string& symbol, int count,
                                      std::int64_t endIdx, bool reply) {
    std::lock_guard lock(impl_->mutex);
    auto& w = impl_->walk(symbol);
    // Brings the bars up to the current time before either branch uses them, so `back()` below is
    // the live bar and the series is never empty.
    auto& series = impl_->seriesOf(symbol, intervalSeconds(channel));
    if (!reply) {
        // The live bar moves with the pair's price.
        Impl::Bar& live = series.bars.back();
        // The step becomes the close, and high and low only ever widen to take it in. A later bar
        // opens at this close.
        live.close = impl_->step(w);
        live.high = std::max(live.high, live.close);
        live.low = std::min(live.low, live.close);
        live.vol += impl_->unit(w);
        return json::object{{"channel", channel}, {"ts", nowMillis()}, {"tick", impl_->barObject(w, live)}};
    }
    // Up to `count` bars before `endIdx`, oldest first.
    auto end = series.bars.end();
    if (endIdx >= 0) {
        // The bound is exclusive: with bars 60, 120 and 180, an `endIdx` of 180 stops after 120.
        // The binary search needs ids in rising order. An `endIdx` at or before the oldest bar
        // leaves nothing available and gives an empty page.
        end = std::lower_bound(series.bars.begin(), series.bars.end(), endIdx,
                               [](const Impl::Bar& bar, std::int64_t id) { return bar.id < id; });
    }
    const auto available = static_cast<int>(end - series.bars.begin());
    const int take = std::clamp(count, 0, std::min(available, kMaxPage));
    json::array bars;
    for (auto it = end - take; it != end; ++it) bars.push_back(impl_->barObject(w, *it));
    return json::object{
        {"event_rep", "rep"}, {"channel", channel}, {"ts", nowMillis()}, {"status", "ok"}, {"data", std::move(bars)}};
}

json::object MarketStream::depthMap(const std::string& symbol) {
    std::lock_guard lock(impl_->mutex);
    auto& w = impl_->walk(symbol);
    // Uses the price as it stands, without the step `depthFrame` takes, and lays no overlay on the
    // book.
    const double mid = w.price;
    json::array asks;
    json::array buys;
    double askTotal = 0;
    double bidTotal = 0;
    for (int i = 0; i < kBookLevels; ++i) {
        const double gap = mid * 0.0005 * (i + 1);
        const double askAmount = impl_->unit(w) * 10.0;
        const double bidAmount = impl_->unit(w) * 10.0;
        // The third entry of a level is the running total from the best price outwards: amounts of
        // 2.5 and 4 give totals of 2.5 and 6.5.
        askTotal += askAmount;
        bidTotal += bidAmount;
        asks.push_back(json::array{impl_->px(w, mid + gap), fixedDecimals(askAmount, 4), fixedDecimals(askTotal, 4)});
        buys.push_back(json::array{impl_->px(w, std::max(0.0, mid - gap)), fixedDecimals(bidAmount, 4),
                                   fixedDecimals(bidTotal, 4)});
    }
    return json::object{
        {"asks", std::move(asks)}, {"buys", std::move(buys)}, {"middle", mid}, {"time", std::to_string(nowMillis())}};
}

void MarketStream::serveDepthMap(Server& server, ApiEndpoints& api) {
    // The route holds the stream weakly, so registering it doesn't prolong the stream's life.
    // `shared_from_this` needs an owning `shared_ptr`, which `install` provides.
    std::weak_ptr<MarketStream> weak = std::static_pointer_cast<MarketStream>(shared_from_this());
    api.add(server, "common/depth_map", [weak](const Request& request) {
        auto self = weak.lock();
        if (!self) return failure("500", "market stream stopped", 500);
        const std::string symbol = request.textParam("symbol");
        if (symbol.empty()) return failure("10001", "symbol missing");
        return success(self->depthMap(symbol));
    });
}

// Steps the walk of each pair it lists, so a snapshot moves those prices just as a ticker frame
// does. The mutex is held for the whole loop, and the ticker overlay isn't applied.
json::object MarketStream::reviewFrame(const std::string& channel) {
    std::lock_guard lock(impl_->mutex);
    json::object data;
    if (impl_->pairs.empty()) {
        for (const auto& symbol : reviewSymbols()) data[symbol] = impl_->ticker(symbol);
    } else {
        // Every pair of the catalogue.
        for (const auto& [symbol, quote] : impl_->pairs) data[symbol] = impl_->ticker(symbol);
    }
    return json::object{
        {"event_rep", "rep"}, {"channel", channel}, {"ts", nowMillis()}, {"status", "ok"}, {"data", std::move(data)}};
}

}  // namespace ExchangeSim
