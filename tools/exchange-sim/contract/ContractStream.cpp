/*
 * Runs a seeded random price walk per contract and builds the stream's ticker, depth, K-line and
 * deal frames from it. A push round enters through beginRound, which moves every walk one step,
 * calls the step listener and returns the function that builds a channel's frame; firstFrame
 * builds through the same function, while reply answers requests. contractSymbolOf decides from a
 * channel's name which contract it concerns, and an empty result means it is no contract channel.
 * Walks and callbacks share one non-recursive mutex, so the index source, listener and overlays
 * are called only after it is released.
 */
#include "exchange-sim/contract/ContractStream.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <optional>
#include <set>

#include <boost/json/serialize.hpp>

#include "exchange-sim/core/Clock.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/contract/ContractKlines.hpp"
#include "exchange-sim/contract/ContractPublicEndpoints.hpp"
#include "exchange-sim/contract/ContractTerms.hpp"

namespace json = boost::json;

namespace ExchangeSim {

namespace {

std::int64_t contractNowMillis() {
    return clockMillis();
}

std::string contractDecimals(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// The stream names a contract by subSymbol and the terms go by id, so the public contract list
// joins the two. The pointer leads into the static terms table and stays valid; null means the
// symbol is not listed.
const ContractTerms* streamTerms(const std::string& symbol) {
    for (const auto& row : ContractPublicEndpoints::contracts())
        if (symbol == row.subSymbol) return ContractTerms::find(row.id);
    return nullptr;
}

// What one contract of the stream's symbol stands for.
double streamFace(const std::string& symbol) {
    // An unlisted symbol counts as 0.001 coin a contract, so frames can still be built for it. The
    // result is a divisor in streamContracts and must not be zero.
    const auto* terms = streamTerms(symbol);
    return terms ? std::stod(Money::plain(terms->faceValue)) : 0.001;
}

// A book level's quantity: whole contracts, as many as hold about `coins`
// of the contract's coin at `price`.
std::string streamContracts(const std::string& symbol, double coins, double price) {
    const auto* terms = streamTerms(symbol);
    // An inverse contract is counted in dollars, so the coins become dollars first. 0.75 coin
    // makes 750 contracts at a face of 0.001; for the inverse contract at 60990.5 with a face of 1
    // it makes 45742.875, sent as 45743.
    const double value = terms && terms->inverse ? coins * price : coins;
    // At least one contract, since a tiny amount would otherwise round to a level of quantity 0.
    return contractDecimals(std::max(1.0, std::round(value / streamFace(symbol))), 0);
}

// "market_S_ticker" and "market_S_depth_stepN" -> "S"; "" for any other channel.
std::string contractSymbolOf(std::string_view channel) {
    constexpr std::string_view prefix = "market_";
    constexpr std::string_view depth = "_depth_step";
    constexpr std::string_view ticker = "_ticker";
    if (!channel.starts_with(prefix)) return {};
    auto rest = channel.substr(prefix.size());
    // The symbols hold "_" themselves ("e_btcusdt"), so the channel's kind is cut off its end.
    if (const auto at = rest.rfind(depth); at != std::string_view::npos) {
        rest = rest.substr(0, at);
    } else if (rest.ends_with("_trade_ticker")) {
        // Tested before the plain ticker because this name ends in "_ticker" too: the other way
        // round "market_e_btcusdt_trade_ticker" would give "e_btcusdt_trade".
        rest.remove_suffix(std::string_view("_trade_ticker").size());
    } else if (rest.ends_with(ticker)) {
        rest.remove_suffix(ticker.size());
    } else if (const auto kline = rest.rfind("_kline_"); kline != std::string_view::npos) {
        // 7 is the length of "_kline_", so what follows is the interval's name. One that
        // ContractKlines gives no seconds for makes the whole channel unknown.
        if (ContractKlines::intervalSeconds(std::string(rest.substr(kline + 7))) == 0) return {};
        rest = rest.substr(0, kline);
    } else {
        return {};
    }
    return std::string(rest);
}

// "market_S_kline_15min" -> "15min"; "" for any other channel.
std::string contractIntervalOf(std::string_view channel) {
    const auto at = channel.rfind("_kline_");
    return at == std::string_view::npos ? std::string() : std::string(channel.substr(at + 7));
}

std::int64_t contractNowSeconds() {
    return contractNowMillis() / 1000;
}

}  // namespace

class ContractStream::Impl {
public:
    // Prices stay doubles and are rounded only when written as text. After a step high and low
    // enclose price; open keeps the starting price, from which the ticker's rise is measured.
    struct Walk {
        double price = 0;
        double open = 0;
        double high = 0;
        double low = 0;
        double volume = 0;
        std::uint64_t rng = 0;
    };
    static constexpr double kIndexPull = 0.1;
    static constexpr double kDayContracts = 250000;

    ContractStreamOptions options;
    // The contracts the stream was made with; set once, at construction.
    std::set<std::string> listed;
    // Guards the walks and the three callbacks below. Code that holds it must not call lastPrice
    // or a frame method, as those lock it again.
    mutable std::mutex mutex;
    std::map<std::string, Walk> walks;
    std::function<void()> stepListener;
    std::function<std::vector<ContractStream::BookLevel>(const std::string&)> overlay;
    TickerOverlay tickerOverlay;
    std::unique_ptr<ContractKlines> klines;

    // Needs the mutex held. rng is a linear congruential generator on wrapping 64-bit arithmetic,
    // so equal states and indices give equal steps. Sixteen of its bits make unit a number from
    // -0.5 to 0.5, which moves the price by at most 0.1%: 100 goes to between 99.9 and 100.1. With
    // an index of 110, a price of 100 is then pulled a tenth of the gap, to 101.
    double step(Walk& walk, std::optional<double> index) {
        walk.rng = walk.rng * 6364136223846793005ULL + 1442695040888963407ULL;
        const double unit = static_cast<double>((walk.rng >> 11) & 0xFFFF) / 65535.0 - 0.5;
        walk.price = std::max(walk.price * (1.0 + unit * 0.002), 0.0001);
        // Pulled back toward its index each step: it wanders about it, and goes where it goes.
        if (index && *index > 0) walk.price += (*index - walk.price) * kIndexPull;
        // Taken after the pull, so the range covers the price that is actually sent.
        walk.high = std::max(walk.high, walk.price);
        walk.low = std::min(walk.low, walk.price);
        // The last day's volume in whole contracts: each step trades some and
        // lets as much of the oldest go, so the figure wanders about a day's.
        walk.volume = std::max(1000.0, walk.volume + std::round(std::abs(unit) * 200) - 50);
        return walk.price;
    }

    // Needs the mutex held, except during construction. A symbol met for the first time gets a
    // walk at 100, which later rounds move and reviewFrame lists. The symbol's hash is mixed into
    // the seed so that contracts do not all walk alike. The reference survives later insertions,
    // since std::map does not move its nodes.
    Walk& walkOf(const std::string& symbol) {
        auto [it, inserted] = walks.try_emplace(symbol);
        if (inserted) {
            it->second.price = 100;
            it->second.open = it->second.high = it->second.low = 100;
            it->second.volume = kDayContracts;
            it->second.rng = options.seed ^ std::hash<std::string>{}(symbol);
        }
        return it->second;
    }

    // The index of each walk that has one, asked off the lock: the source takes its own.
    std::map<std::string, double> indices() {
        // The names are copied first so that the source can run without the mutex. A missing, zero
        // or negative index leaves the symbol out, and its walk then wanders freely.
        std::vector<std::string> symbols;
        {
            std::lock_guard lock(mutex);
            if (!options.index) return {};
            for (const auto& [symbol, walk] : walks) symbols.push_back(symbol);
        }
        std::map<std::string, double> out;
        for (const auto& symbol : symbols)
            if (auto value = options.index(symbol); value && *value > 0) out[symbol] = *value;
        return out;
    }
};

std::map<std::string, double> ContractStream::defaultContracts() {
    return {{"e_btcusdt", 61234.5}, {"e_ethusdt", 3398.7}, {"e_solusdt", 142.318}, {"e_btcusd", 60990.5}};
}

ContractStream::ContractStream(ContractStreamOptions options, std::map<std::string, double> contracts)
    : StreamLayer({.pingInterval = options.pingInterval,
                   .pushInterval = options.pushInterval,
                   .malformedChannel = "market_e_btcusdt_ticker"}),
      impl_(std::make_shared<Impl>()) {
    // The seed is read before options is moved away, and options must be in impl_ before the first
    // walkOf, which seeds each walk from it.
    impl_->klines = std::make_unique<ContractKlines>(options.seed);
    impl_->options = std::move(options);
    for (const auto& [symbol, price] : contracts) {
        impl_->listed.insert(symbol);
        auto& walk = impl_->walkOf(symbol);
        walk.price = walk.open = walk.high = walk.low = price;
    }
    // A contract with an index starts at it.
    for (const auto& [symbol, index] : impl_->indices()) {
        auto& walk = impl_->walkOf(symbol);
        walk.price = walk.open = walk.high = walk.low = index;
    }
}

std::shared_ptr<ContractStream> ContractStream::install(Server& server, ContractStreamOptions options,
                                                        std::map<std::string, double> contracts) {
    // The stream has to be owned by a shared_ptr: ContractUserState::follow takes weak_from_this,
    // which is empty for a stream made any other way.
    auto stream = std::make_shared<ContractStream>(std::move(options), std::move(contracts));
    stream->listen(server, kPath);
    return stream;
}

ContractStream::~ContractStream() {
    // Stopped here, while impl_ and this class's overrides still exist; by the time the base
    // destructor runs they are gone.
    stop();
}

namespace {

// A contract channel's frame: its book or its ticker; none for any other channel.
std::optional<json::object> contractChannelFrame(ContractStream& stream, const std::string& channel) {
    // A non-empty symbol proves that the name is of one of the four kinds, so the last return can
    // take it for a ticker untested. klineFrame ignores the count of 1 and the index of -1,
    // because a push carries just the live bar.
    const std::string symbol = contractSymbolOf(channel);
    if (symbol.empty()) return std::nullopt;
    if (channel.ends_with("_trade_ticker")) return stream.dealFrame(channel, symbol, 2, false);
    if (channel.find("_kline_") != std::string::npos) return stream.klineFrame(channel, symbol, 1, -1, false);
    if (channel.find("_depth_step") != std::string::npos)
        return stream.depthFrame(channel, symbol, ContractStream::kBookLevels);
    return stream.tickerFrame(channel, symbol);
}

}  // namespace

std::optional<json::object> ContractStream::firstFrame(const std::string& channel, const StreamMessage&) {
    return contractChannelFrame(*this, channel);
}

std::optional<json::object> ContractStream::reply(const std::string& channel, const StreamMessage& message) {
    if (channel == "review" || channel == "reviewV2") return reviewFrame();
    const std::string symbol = contractSymbolOf(channel);
    if (symbol.empty()) return std::nullopt;
    json::object frame;
    if (channel.ends_with("_trade_ticker")) {
        // Clamped while still 64 bits wide: a huge number from the client becomes 500, where a
        // cast to int alone could change it to something unrelated.
        const auto top = std::clamp<std::int64_t>(message.integer("top", 20), 0, 500);
        frame = dealFrame(channel, symbol, static_cast<int>(top), true);
    } else if (channel.find("_kline_") != std::string::npos) {
        const auto count = std::clamp<std::int64_t>(message.integer("pageSize", ContractKlines::kPage), 0,
                                                    ContractKlines::kMostPerPage);
        frame = klineFrame(channel, symbol, static_cast<int>(count), message.integer("endIdx", -1), true);
    } else {
        // Depth and ticker channels are only pushed, so a request for one gets no frame from here.
        return std::nullopt;
    }
    if (!message.cbid.empty()) frame["cb_id"] = message.cbid;
    return frame;
}

json::object ContractStream::klineFrame(const std::string& channel, const std::string& symbol, int count,
                                        std::int64_t endIdx, bool reply) {
    // The walk's price is passed to ContractKlines with the time. A push holds one bar under
    // "tick", while a reply holds a list under "data" and is marked by event_rep, even when the
    // list is empty.
    const double price = lastPrice(symbol);
    const std::string interval = contractIntervalOf(channel);
    auto& klines = *impl_->klines;
    if (!reply) {
        return json::object{
            {"channel", channel},
            {"ts", contractNowMillis()},
            {"tick", ContractKlines::barObject(klines.live(symbol, interval, price, contractNowSeconds()), 4)}};
    }
    json::array bars;
    for (const auto& bar : klines.page(symbol, interval, price, contractNowSeconds(), count, endIdx))
        bars.push_back(ContractKlines::barObject(bar, 4));
    return json::object{{"event_rep", "rep"},
                        {"channel", channel},
                        {"ts", contractNowMillis()},
                        {"status", "ok"},
                        {"data", std::move(bars)}};
}

json::object ContractStream::dealFrame(const std::string& channel, const std::string& symbol, int count, bool reply) {
    // One clock reading serves both the deals and the frame's ts, so the two agree.
    const std::int64_t now = contractNowMillis();
    json::array deals = impl_->klines->deals(symbol, lastPrice(symbol), now, count);
    if (reply)
        return json::object{
            {"event_rep", "rep"}, {"channel", channel}, {"ts", now}, {"status", "ok"}, {"data", std::move(deals)}};
    return json::object{{"channel", channel}, {"ts", now}, {"tick", json::object{{"data", std::move(deals)}}}};
}

json::object ContractStream::depthMap(const std::string& symbol) {
    const double mid = lastPrice(symbol);
    // Levels lie 0.01% of the middle price apart, and at least 0.0001, so that they stay distinct
    // at four decimals. For a middle of 100 the asks begin 100.0100 with 0.750, total 0.750, then
    // 100.0200 with 1.000, total 1.750. depthFrame turns the same amounts into whole contracts;
    // here they are sent as they are, and the book overlay is not asked.
    const double tick = std::max(mid * 0.0001, 0.0001);
    json::array asks;
    json::array buys;
    double askTotal = 0;
    double bidTotal = 0;
    for (int i = 1; i <= kBookLevels; ++i) {
        const double askAmount = 0.5 + (i % 7) * 0.25;
        const double bidAmount = 0.75 + (i % 5) * 0.5;
        askTotal += askAmount;
        bidTotal += bidAmount;
        asks.push_back(json::array{contractDecimals(mid + tick * i, 4), contractDecimals(askAmount, 3),
                                   contractDecimals(askTotal, 3)});
        buys.push_back(json::array{contractDecimals(mid - tick * i, 4), contractDecimals(bidAmount, 3),
                                   contractDecimals(bidTotal, 3)});
    }
    return json::object{{"asks", std::move(asks)},
                        {"buys", std::move(buys)},
                        {"middle", mid},
                        {"time", std::to_string(contractNowMillis())}};
}

bool ContractStream::knowsChannel(const std::string& channel) {
    if (channel == "review" || channel == "reviewV2") return true;
    // Asks listed and not walks, because walkOf adds walks on demand. listed does not change after
    // construction, so no lock is taken.
    return impl_->listed.contains(contractSymbolOf(channel));
}

StreamLayer::RoundFrames ContractStream::beginRound() {
    std::function<void()> listener;
    // Fetched before the lock below, since indices takes the same mutex itself.
    const auto indices = impl_->indices();
    {
        std::lock_guard lock(impl_->mutex);
        for (auto& [symbol, walk] : impl_->walks) {
            const auto index = indices.find(symbol);
            impl_->step(walk, index == indices.end() ? std::nullopt : std::optional<double>(index->second));
        }
        // Copied here and called once the lock is gone: the listener set by
        // ContractUserState::follow calls lastPrice, which would lock the mutex a second time.
        listener = impl_->stepListener;
    }
    if (listener) listener();
    // Frames are built after the step and the listener, so they show what the listener changed.
    // The function holds a plain pointer to the stream and must not outlive it.
    return [this](const std::string& channel) { return contractChannelFrame(*this, channel); };
}

namespace {

// A walk's ticker as its channel pushes it and the review lists it.
template <typename Walk>
json::object contractTick(const std::string& symbol, const Walk& walk) {
    // A fraction, not a percentage: an open of 100 and a price of 101 give 0.0100. An open of zero
    // gives 0 instead of a division by zero.
    const double rose = walk.open > 0 ? (walk.price - walk.open) / walk.open : 0;
    return json::object{{"amount", contractDecimals(streamFace(symbol) * walk.volume * walk.price, 2)},
                        {"close", contractDecimals(walk.price, 4)},
                        {"high", contractDecimals(walk.high, 4)},
                        {"low", contractDecimals(walk.low, 4)},
                        {"open", contractDecimals(walk.open, 4)},
                        {"rose", contractDecimals(rose, 4)},
                        {"vol", contractDecimals(walk.volume, 0)}};
}

}  // namespace

json::object ContractStream::tickerFrame(const std::string& channel, const std::string& symbol) {
    json::object tick;
    TickerOverlay overlay;
    {
        std::lock_guard lock(impl_->mutex);
        tick = contractTick(symbol, impl_->walkOf(symbol));
        overlay = impl_->tickerOverlay;
    }
    // Runs unlocked, so it may call the stream itself. Its changes reach this one frame and not
    // the walk.
    if (overlay) overlay(symbol, tick);
    return json::object{{"channel", channel}, {"ts", contractNowMillis()}, {"tick", std::move(tick)}};
}

void ContractStream::setTickerOverlay(TickerOverlay overlay) {
    std::lock_guard lock(impl_->mutex);
    impl_->tickerOverlay = std::move(overlay);
}

json::object ContractStream::depthFrame(const std::string& channel, const std::string& symbol, int levels) {
    // The overlay is asked before the stream's lock is taken: it takes its own.
    std::function<std::vector<BookLevel>(const std::string&)> overlay;
    {
        std::lock_guard lock(impl_->mutex);
        overlay = impl_->overlay;
    }
    std::vector<BookLevel> extra = overlay ? overlay(symbol) : std::vector<BookLevel>{};
    // Held to the end, so that every level is laid out from the same walk price.
    std::lock_guard lock(impl_->mutex);
    auto& walk = impl_->walkOf(symbol);
    // Each side as (price for ordering, level), best first.
    std::vector<std::pair<double, json::array>> asks;
    std::vector<std::pair<double, json::array>> buys;
    const double tick = std::max(walk.price * 0.0001, 0.0001);
    for (int i = 1; i <= levels; ++i) {
        // Prices as texts with more digits than a double keeps, as the exchange sends them.
        asks.emplace_back(walk.price + tick * i,
                          json::array{contractDecimals(walk.price + tick * i, 4) + "0000000000001",
                                      streamContracts(symbol, 0.5 + (i % 7) * 0.25, walk.price)});
        buys.emplace_back(walk.price - tick * i,
                          json::array{contractDecimals(walk.price - tick * i, 4),
                                      streamContracts(symbol, 0.75 + (i % 5) * 0.5, walk.price)});
    }
    // The double only orders the level, and its text is sent unchanged. That text must be numeric,
    // since std::stod throws on anything else.
    for (auto& level : extra)
        (level.buy ? buys : asks).emplace_back(std::stod(level.price), json::array{level.price, level.volume});
    // The overlay's levels were appended behind the walk's and have to be sorted in; at an equal
    // price the stable sort keeps the walk's level first.
    std::stable_sort(asks.begin(), asks.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::stable_sort(buys.begin(), buys.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    json::array askLevels;
    json::array buyLevels;
    // Cut only after sorting, so a resting order near the middle displaces the farthest level: 150
    // and one extra make 151, and the last is dropped.
    for (std::size_t i = 0; i < asks.size() && i < static_cast<std::size_t>(levels); ++i)
        askLevels.push_back(std::move(asks[i].second));
    for (std::size_t i = 0; i < buys.size() && i < static_cast<std::size_t>(levels); ++i)
        buyLevels.push_back(std::move(buys[i].second));
    return json::object{{"channel", channel},
                        {"ts", contractNowMillis()},
                        {"tick", json::object{{"asks", std::move(askLevels)}, {"buys", std::move(buyLevels)}}}};
}

json::object ContractStream::reviewFrame() {
    json::object data;
    std::lock_guard lock(impl_->mutex);
    // All walks are read under one lock, so the figures belong to the same step. The ticker
    // overlay is not applied here.
    for (const auto& [symbol, walk] : impl_->walks) data[symbol] = contractTick(symbol, walk);
    return json::object{{"channel", "review"}, {"ts", contractNowMillis()}, {"data", std::move(data)}};
}

double ContractStream::lastPrice(const std::string& symbol) {
    std::lock_guard lock(impl_->mutex);
    return impl_->walkOf(symbol).price;
}

void ContractStream::setStepListener(std::function<void()> listener) {
    std::lock_guard lock(impl_->mutex);
    impl_->stepListener = std::move(listener);
}

void ContractStream::setBookOverlay(std::function<std::vector<BookLevel>(const std::string& symbol)> overlay) {
    std::lock_guard lock(impl_->mutex);
    impl_->overlay = std::move(overlay);
}

}  // namespace ExchangeSim
