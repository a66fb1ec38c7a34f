/*
 * Runs grid strategies on spot pairs against a market price. `save` checks the parameters, turns
 * them into price lines, freezes the investment and appends a strategy. `settle` later compares
 * the current price with what waits in each interval and flips it between holding quote for a buy
 * and holding base for a sell, while `stop` or a stop price ends the strategy. One mutex guards
 * the strategies and counters: public calls take it, and the private helpers that touch strategies
 * expect it held. `settle` locks too, so the listing calls run it before taking the lock
 * themselves.
 */
#include "exchange-sim/quant/QuantBots.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <boost/json.hpp>

#include "exchange-sim/trade/SpotExchange.hpp"

namespace ExchangeSim {

namespace json = boost::json;
using Keelbase::Decimal;
using Keelbase::DecimalRounding;
using Keelbase::RoundingMode;

namespace {

// Volumes and per-interval amounts are kept to this many places.
constexpr std::int16_t kAmountScale = 8;

// Text that does not parse and text that parses to NaN both come back empty, so callers have one
// test to make before they compare or calculate.
std::optional<Decimal> quantNumber(const std::string& text) {
    auto value = Decimal::parseExact(text);
    if (!value || value->isNaN()) return std::nullopt;
    return value;
}

Decimal quantDown(const Decimal& value, int scale) {
    return value.rounded(DecimalRounding{static_cast<std::int16_t>(scale), RoundingMode::Down});
}

std::string quantText(const Decimal& value, int scale) {
    return SpotExchange::plain(value, scale);
}

std::string quantFixed(const Decimal& value, int scale) {
    return SpotExchange::fixed(value, scale);
}

// A stop price of "0" or "" is no stop.
std::optional<Decimal> quantStop(const std::string& text) {
    // A negative stop also counts as no stop. `save` and `settleOne` both read stops through here,
    // so they agree on whether one is set.
    auto value = quantNumber(text);
    if (!value || value->sign() <= 0) return std::nullopt;
    return value;
}

}  // namespace

std::string_view QuantBots::codeOf(Refusal refusal) {
    switch (refusal) {
        case Refusal::none:
            return "0";
        case Refusal::missing:
            return "10001";
        case Refusal::unknownPair:
            return "20001";
        case Refusal::insufficient:
            return "20003";
        case Refusal::badGrid:
            return "21001";
        case Refusal::belowMinimum:
            return "21002";
        case Refusal::outOfRange:
            return "21003";
        case Refusal::unknownStrategy:
            return "21004";
        case Refusal::notRunning:
            return "21005";
    }
    // Reached only by a value that is none of the enumerators; leaving `default` out of the switch
    // lets a compiler warn when a new one has no code.
    return "500";
}

std::string_view QuantBots::messageOf(Refusal refusal) {
    switch (refusal) {
        case Refusal::none:
            return "success";
        case Refusal::missing:
            return "a grid parameter is missing";
        case Refusal::unknownPair:
            return "grid trading is not open for this pair";
        case Refusal::insufficient:
            return "insufficient balance";
        case Refusal::badGrid:
            return "the grid's prices or count are not valid";
        case Refusal::belowMinimum:
            return "the investment is below the minimum";
        case Refusal::outOfRange:
            return "the price is outside the grid";
        case Refusal::unknownStrategy:
            return "strategy not found";
        case Refusal::notRunning:
            return "the strategy is not running";
    }
    return "error";
}

QuantBots::QuantBots(std::map<std::string, PairQuote> pairs, std::shared_ptr<SpotFunds> funds, PriceOf price,
                     Clock clock)
    : funds_(std::move(funds)), price_(std::move(price)), clock_(std::move(clock)) {
    // The incoming map is keyed by stream symbol; this one is keyed by the name users send, such
    // as "BTC/USDT", and keeps the symbol for price lookups. It is not changed afterwards, so
    // lookups need no lock and the pointers `pairNamed` returns stay valid.
    for (auto& [symbol, quote] : pairs) byName_[quote.base + "/" + quote.quote] = Pair{symbol, quote};
}

const QuantBots::Pair* QuantBots::pairNamed(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &it->second;
}

// An empty price function, no price, NaN and a price of zero or less all give none. The result is
// cut to the pair's precision, the same as the inner grid lines it is compared with: 123.456 at
// two places becomes 123.45.
std::optional<Decimal> QuantBots::priceOf(const Pair& pair) const {
    auto price = price_ ? price_(pair.symbol) : std::nullopt;
    if (!price || price->isNaN() || price->sign() <= 0) return std::nullopt;
    return quantDown(*price, pair.quote.precision);
}

std::optional<std::string> QuantBots::symbolOfName(const std::string& name) const {
    const auto* pair = pairNamed(name);
    if (!pair) return std::nullopt;
    return pair->symbol;
}

std::size_t QuantBots::size() const {
    std::lock_guard lock(mutex_);
    // Ended strategies stay in the vector, so they count too.
    return strategies_.size();
}

std::optional<json::object> QuantBots::aiStrategyInfo(const std::string& name) {
    const auto* pair = pairNamed(name);
    if (!pair) return std::nullopt;
    const auto price = priceOf(*pair);
    const int p = pair->quote.precision;
    json::object info{{"symbol", name},
                      {"quantType", "1"},
                      {"strategyStatus", ""},
                      {"makerFee", kMakerFee},
                      {"minimumOrderQuantity", kMinimumOrderQuantity},
                      {"limitTotalMin", kLimitTotalMin},
                      {"everyGridLimitMin", kEveryGridLimitMin},
                      {"configParamMap", nullptr}};
    // A known pair without a price still gets its limits and fee, with `configParamMap` left null;
    // only an unknown pair gives none.
    if (!price) return info;
    // A band of 8 % either side of the price, in equal steps.
    const Decimal low = quantDown(price->multiply(Decimal::parse("0.92")), p);
    const Decimal high = quantDown(price->multiply(Decimal::parse("1.08")), p);
    // `kAiGrids` counts lines, so ten of them bound nine intervals. At a price of 100 the band is
    // 92 to 108 and the step is 16 / 9, about 1.7778.
    const Decimal step = high.subtract(low).divide(Decimal::fromInt64(kAiGrids - 1), DecimalRounding{kAmountScale});
    const Decimal fee2 = Decimal::parse(kMakerFee).multiply(Decimal::fromInt64(2));
    const Decimal hundred = Decimal::fromInt64(100);
    // The same step is worth most on the lowest interval and least on the highest, so these two
    // bound the profit of one buy and sell, in percent after both fees. With the band 92 to 108
    // that is 1.7778 / 92 - 0.002, about 1.73 %, and 1.7778 / 106.2222 - 0.002, about 1.47 %.
    const Decimal maxRate = step.divide(low, DecimalRounding{kAmountScale}).subtract(fee2).multiply(hundred);
    const Decimal minRate =
        step.divide(high.subtract(step), DecimalRounding{kAmountScale}).subtract(fee2).multiply(hundred);
    info["everyProfitMin"] = quantText(minRate, 4);
    info["everyProfitMax"] = quantText(maxRate, 4);
    // A figure of the last week's grid, steady per pair.
    const auto seed = static_cast<unsigned>(std::hash<std::string>{}(name) % 2000);
    info["sevenAnnualizedYield"] = quantText(Decimal::fromInt64(500 + seed).multiplyByPowerOf10(-2), 2);
    info["configParamMap"] = json::object{{"gridNumber", std::to_string(kAiGrids)},
                                          {"lowestPrice", quantFixed(low, p)},
                                          {"highestPrice", quantFixed(high, p)},
                                          {"stopHighPrice", "0"},
                                          {"stopLowPrice", "0"},
                                          {"totalQuoteAmount", ""},
                                          {"totalBaseAmount", ""},
                                          {"gridLineType", "1"},
                                          {"useOwnBase", "0"},
                                          {"fee", kMakerFee}};
    return info;
}

// Returns the grid's prices from lowest to highest, or an empty vector when they are not valid.
// Callers rely on at least two strictly rising, positive prices: they divide by a line and by the
// number of intervals, which is one less than the number of lines.
std::vector<Decimal> QuantBots::lines(const Pair& pair, const Params& params) const {
    const auto low = quantNumber(params.lowestPrice);
    const auto high = quantNumber(params.highestPrice);
    const auto count = quantNumber(params.gridNumber);
    if (!low || !high || !count) return {};
    const int n = static_cast<int>(count->toDouble());
    // Comparing the truncated count with the original refuses fractions: 10.5 becomes 10 and no
    // longer matches.
    if (n < 2 || n > 100 || Decimal::fromInt64(n) != *count || low->sign() <= 0 || *low >= *high) return {};
    const int p = pair.quote.precision;
    std::vector<Decimal> out;
    out.reserve(static_cast<std::size_t>(n));
    if (params.gridLineType == "2") {
        // Equal ratios: the ratio in binary, each line cut to the pair's precision.
        const double ratio = std::pow(high->toDouble() / low->toDouble(), 1.0 / (n - 1));
        for (int i = 0; i < n; ++i) {
            char text[64];
            // Four places more than the pair's precision let the print round away binary error
            // before the cut. At two places 199.9999999999 prints as 200.000000 and stays 200,
            // where a direct cut would give 199.99.
            std::snprintf(text, sizeof text, "%.*f", p + 4, low->toDouble() * std::pow(ratio, i));
            // The two outer lines are the user's own prices, not computed ones, so rounding cannot
            // move the ends of the grid.
            out.push_back(i == 0 ? *low : i == n - 1 ? *high : quantDown(Decimal::parse(text), p));
        }
    } else {
        // From 100 to 110 with four lines the step is 3.33333333 and the lines are 100, 103.33,
        // 106.66 and 110. The last is taken as given because adding up the rounded step would miss
        // it.
        const Decimal step = high->subtract(*low).divide(Decimal::fromInt64(n - 1), DecimalRounding{kAmountScale});
        for (int i = 0; i < n; ++i)
            out.push_back(i == n - 1 ? *high : quantDown(low->add(step.multiply(Decimal::fromInt64(i))), p));
    }
    // Cutting can make neighbours equal when the lines are too dense: 1.00 to 1.05 with ten lines
    // at two places starts 1.00, 1.00. Such an interval would buy and sell at one price, so the
    // whole grid is refused.
    for (std::size_t i = 1; i < out.size(); ++i)
        if (out[i] <= out[i - 1]) return {};
    return out;
}

// Only estimates: it checks neither balances nor the minimum, and a price outside the grid is
// accepted. `amount` is written only when the result is `none`.
QuantBots::Refusal QuantBots::baseAmount(const Params& params, const std::string& currentPrice, std::string& amount) {
    const auto* pair = pairNamed(params.symbol);
    if (!pair) return Refusal::unknownPair;
    const auto total = quantNumber(params.totalQuoteAmount);
    if (!total || total->sign() <= 0) return Refusal::missing;
    const auto grid = lines(*pair, params);
    if (grid.empty()) return Refusal::badGrid;
    // The caller's price wins when it is a positive number; otherwise the market price is used.
    auto price = quantNumber(currentPrice);
    if (!price || price->sign() <= 0) price = priceOf(*pair);
    if (!price) return Refusal::outOfRange;
    const Decimal cost = intervalCost(*total, grid.size());
    Decimal base;
    for (std::size_t i = 0; i + 1 < grid.size(); ++i)
        // Only the intervals that sell from the start take base (see `save`).
        if (*price <= grid[i]) base = base.add(cost.divide(grid[i], DecimalRounding{kAmountScale}));
    amount = quantText(quantDown(base, pair->quote.volumePrecision), pair->quote.volumePrecision);
    return Refusal::none;
}

// The counter has no lock of its own; it is reached through `settle`, which holds the mutex.
std::string QuantBots::nextOrderId() {
    return std::to_string(nextOrder_++);
}

// All refusals come before the first change to funds or strategies, so a refused save leaves both
// as they were. The balance check and the holds share one lock, which keeps other calls on this
// object from spending the same money between them.
QuantBots::Refusal QuantBots::save(const std::string& account, const Params& params, std::string& id) {
    const auto* pair = pairNamed(params.symbol);
    if (!pair) return Refusal::unknownPair;
    const auto total = quantNumber(params.totalQuoteAmount);
    // An empty fee means the default maker fee, while a fee that is not a number is refused as
    // missing.
    const auto fee = quantNumber(params.fee.empty() ? std::string(kMakerFee) : params.fee);
    if (!total || !fee || total->sign() <= 0 || fee->sign() < 0) return Refusal::missing;
    const auto grid = lines(*pair, params);
    if (grid.empty()) return Refusal::badGrid;
    const auto stopLow = quantStop(params.stopLowPrice);
    const auto stopHigh = quantStop(params.stopHighPrice);
    // The low stop may lie on the lowest line, but the high stop must be above the highest.
    // `settleOne` tests stops before fills, so a high stop on the top line would end the strategy
    // before that line's sell could fill.
    if ((stopLow && *stopLow > grid.front()) || (stopHigh && *stopHigh <= grid.back())) return Refusal::badGrid;
    // The floor the proposal states: per interval and in all.
    const Decimal floor = std::max(
        Decimal::parse(kEveryGridLimitMin).multiply(Decimal::fromInt64(static_cast<std::int64_t>(grid.size() - 1))),
        std::max(Decimal::parse(kLimitTotalMin), Decimal::parse(kMinimumOrderQuantity)));
    // Ten lines make nine intervals, 45 in all, so the total minimum of 50 decides; fifteen lines
    // make fourteen intervals and raise the floor to 70.
    if (*total < floor) return Refusal::belowMinimum;
    std::lock_guard lock(mutex_);
    // Read once and used for the range check, the choice of sides and the market buys, so these
    // cannot disagree. The price function and the clock run with the mutex held here, so they must
    // not call back into a method that locks it.
    const auto price = priceOf(*pair);
    if (!price || *price < grid.front() || *price > grid.back()) return Refusal::outOfRange;
    const bool ownBase = params.useOwnBase == "1";
    const Decimal cost = intervalCost(*total, grid.size());
    const std::string& base = pair->quote.base;
    const std::string& quote = pair->quote.quote;
    Decimal quoteNeeded, baseNeeded;
    // An interval at or above the price sells at its upper line; the one the
    // price is inside waits, like those under it, to buy at its lower line:
    // base bought now just under that line would sell at a loss of both fees.
    const auto sells = [&](std::size_t i) { return *price <= grid[i]; };
    for (std::size_t i = 0; i + 1 < grid.size(); ++i) {
        if (ownBase && sells(i))
            baseNeeded = baseNeeded.add(cost.divide(grid[i], DecimalRounding{kAmountScale}));
        else
            quoteNeeded = quoteNeeded.add(cost);
    }
    if (funds_->available(account, quote) < quoteNeeded || funds_->available(account, base) < baseNeeded)
        return Refusal::insufficient;
    Strategy strategy;
    // Taken after the last refusal, so refused saves use up no id.
    strategy.id = std::to_string(nextId_++);
    strategy.account = account;
    strategy.name = params.symbol;
    strategy.symbol = pair->symbol;
    strategy.pair = pair->quote;
    strategy.params = params;
    // Stored as a plain number, the default filled in, because `settleOne` parses this text
    // without checking it.
    strategy.params.fee = quantText(*fee, 8);
    strategy.ctime = clock_();
    for (std::size_t i = 0; i + 1 < grid.size(); ++i) {
        // Starts as a waiting buy with the whole share held in quote; the selling branches below
        // overwrite `selling` and `held`. `cost` stays in quote, as later profit is measured
        // against it.
        Interval interval{grid[i], grid[i + 1], false, cost, cost, std::nullopt};
        if (!sells(i)) {
            // Under the price or around it: a buy waits at the lower line.
            (void)funds_->hold(account, quote, cost);
        } else if (ownBase) {
            interval.selling = true;
            // Own base is valued at the interval's lower line, not at the market price, as if it
            // had been bought there.
            interval.held = cost.divide(grid[i], DecimalRounding{kAmountScale});
            (void)funds_->hold(account, base, interval.held);
        } else {
            // The base a sell needs is bought at the market now.
            (void)funds_->hold(account, quote, cost);
            // With a cost of 100, a price of 50 and a fee of 0.001 the volume is 2, the charge
            // 0.002 and the base held 1.998. The fee comes out of the base, so it lowers the later
            // sale and with it the profit. `bought` stays empty, since no grid order made this
            // purchase.
            const Decimal volume = cost.divide(*price, DecimalRounding{kAmountScale});
            const Decimal charged = quantDown(volume.multiply(*fee), kAmountScale);
            funds_->settle(account, quote, cost, base, volume, charged);
            interval.selling = true;
            interval.held = volume.subtract(charged);
            (void)funds_->hold(account, base, interval.held);
        }
        strategy.grid.push_back(interval);
    }
    // Copied before the move below, which leaves the local strategy's strings in an unspecified
    // state.
    id = strategy.id;
    strategies_.push_back(std::move(strategy));
    return Refusal::none;
}

// Another account's id is treated just like an unknown one. The pointer goes into a vector that
// `save` may reallocate, so it is good only while the mutex stays held.
QuantBots::Strategy* QuantBots::find(const std::string& account, const std::string& id) {
    for (auto& strategy : strategies_)
        if (strategy.id == id && strategy.account == account) return &strategy;
    return nullptr;
}

// `lines` must be at least two, which a grid that passed the checks has. A total of 100 over four
// lines gives 33.33333333 per interval, and the last 0.00000001 stays uninvested.
Decimal QuantBots::intervalCost(const Decimal& total, std::size_t lines) {
    return total.divide(Decimal::fromInt64(static_cast<std::int64_t>(lines - 1)),
                        DecimalRounding{kAmountScale, RoundingMode::Down});
}

// Intervals waiting to buy add nothing. One holding 1.998 base that cost 100 adds 9.89 at a price
// of 55.
Decimal QuantBots::positionProfit(const Strategy& strategy, const Decimal& price) {
    Decimal position;
    for (const auto& interval : strategy.grid)
        if (interval.selling) position = position.add(interval.held.multiply(price).subtract(interval.cost));
    return position;
}

void QuantBots::release(Strategy& strategy, const std::string& meta, const std::optional<Decimal>& price) {
    // Must come before the loop, which clears the held amounts this value is built from. Without a
    // price the position is recorded as zero.
    strategy.positionAtEnd = price ? positionProfit(strategy, *price) : Decimal();
    for (auto& interval : strategy.grid) {
        // Nothing is sold here: a selling interval gives back base and a waiting one quote.
        // Clearing `held` afterwards makes the frozen totals of an ended strategy come out as
        // zero.
        funds_->release(strategy.account, interval.selling ? strategy.pair.base : strategy.pair.quote, interval.held);
        interval.held = Decimal();
    }
    strategy.status = "3";
    // The reason is "1" for `stop`, "2" for the low stop price and "3" for the high one; the
    // status is "3" in all three cases.
    strategy.shutdownMeta = meta;
    strategy.endTime = clock_();
}

QuantBots::Refusal QuantBots::stop(const std::string& account, const std::string& id) {
    std::lock_guard lock(mutex_);
    auto* strategy = find(account, id);
    if (!strategy) return Refusal::unknownStrategy;
    if (strategy->status != "0" && strategy->status != "1") return Refusal::notRunning;
    const auto* pair = pairNamed(strategy->name);
    // No settling pass runs first, so lines the price has crossed since the last one are not
    // filled. The stop goes through even when there is no price.
    release(*strategy, "1", pair ? priceOf(*pair) : std::nullopt);
    return Refusal::none;
}

void QuantBots::settleOne(Strategy& strategy, const Decimal& price) {
    if (strategy.status != "0" && strategy.status != "1") return;
    // The first pass that has a price moves a new strategy from "0" to "1"; both count as running.
    strategy.status = "1";
    const auto stopLow = quantStop(strategy.params.stopLowPrice);
    const auto stopHigh = quantStop(strategy.params.stopHighPrice);
    // A stop ends the pass before any fill, so a price that falls through the low stop does not
    // buy on the way down.
    if (stopLow && price <= *stopLow) return release(strategy, "2", price);
    if (stopHigh && price >= *stopHigh) return release(strategy, "3", price);
    const Decimal fee = Decimal::parse(strategy.params.fee);
    const std::string& base = strategy.pair.base;
    const std::string& quote = strategy.pair.quote;
    const auto now = clock_();
    // One fill per interval a pass: a price that crossed a line fills what waits there.
    for (auto& interval : strategy.grid) {
        // The two branches exclude each other, so an interval that buys in this pass can sell in a
        // later one at the earliest. Fills use the line's price even when the market has gone past
        // it: 100 held at a line of 100 with a fee of 0.001 buys 1 and keeps 0.999.
        if (!interval.selling && price <= interval.low) {
            const Decimal volume = interval.held.divide(interval.low, DecimalRounding{kAmountScale});
            const Decimal charged = quantDown(volume.multiply(fee), kAmountScale);
            funds_->settle(strategy.account, quote, interval.held, base, volume, charged);
            // The order must be recorded while `held` is still the quote spent; two lines down it
            // becomes the base bought.
            interval.bought = Order{nextOrderId(), "BUY", now, interval.low, volume, interval.held};
            interval.selling = true;
            interval.held = volume.subtract(charged);
            (void)funds_->hold(strategy.account, base, interval.held);
        } else if (interval.selling && price >= interval.high) {
            // Selling 0.999 at 110 brings 109.89; less a charge of 0.10989 that is 109.78011, a
            // profit of 9.78011 over a cost of 100.
            const Decimal money = quantDown(interval.held.multiply(interval.high), kAmountScale);
            const Decimal charged = quantDown(money.multiply(fee), kAmountScale);
            funds_->settle(strategy.account, base, interval.held, quote, money, charged);
            const Decimal net = money.subtract(charged);
            Finished done;
            done.profit = net.subtract(interval.cost);
            done.buy = interval.bought;
            // Base that was there from the start has no buy order, so the strategy's own start
            // time stands in.
            done.buyTime = interval.bought ? interval.bought->ctime : strategy.ctime;
            done.sell = Order{nextOrderId(), "SELL", now, interval.high, interval.held, money};
            strategy.finished.push_back(done);
            strategy.totalProfit = strategy.totalProfit.add(done.profit);
            strategy.profitTimes += 1;
            // The interval's own amount waits again as a buy; the profit stays available.
            interval.selling = false;
            interval.bought.reset();
            // After a gain only the original cost is held again, so profits do not compound. When
            // narrow lines leave less than the cost after fees, only what came back is held.
            interval.held = std::min(net, interval.cost);
            (void)funds_->hold(strategy.account, quote, interval.held);
        }
    }
}

void QuantBots::settle(const std::string& symbol) {
    std::lock_guard lock(mutex_);
    // Each symbol's price is asked for once per pass, and a missing one is remembered too, so
    // strategies on one symbol settle at the same price.
    std::map<std::string, std::optional<Decimal>> prices;
    for (auto& strategy : strategies_) {
        if (!symbol.empty() && strategy.symbol != symbol) continue;
        if (strategy.status != "0" && strategy.status != "1") continue;
        auto it = prices.find(strategy.symbol);
        if (it == prices.end()) {
            const auto* pair = pairNamed(strategy.name);
            it = prices.emplace(strategy.symbol, pair ? priceOf(*pair) : std::nullopt).first;
        }
        // Without a price the strategy stays as it is until a later pass.
        if (it->second) settleOne(strategy, *it->second);
    }
}

json::object QuantBots::orderObject(const Strategy& strategy, const std::optional<Order>& order) const {
    // An absent order becomes an empty object, not null.
    if (!order) return json::object{};
    return json::object{{"orderId", order->orderId},
                        {"orderSide", order->side},
                        {"orderCtime", std::to_string(order->ctime)},
                        {"avgPrice", quantFixed(order->avgPrice, strategy.pair.precision)},
                        {"dealVolume", quantText(order->dealVolume, 8)},
                        {"dealMoney", quantText(order->dealMoney, 8)}};
}

json::object QuantBots::strategyObject(const Strategy& strategy) const {
    const int p = strategy.pair.precision;
    Decimal frozenQuote, frozenBase;
    for (const auto& interval : strategy.grid) {
        // An interval's `held` is in base or quote depending on its side, so the two must be
        // summed apart.
        auto& frozen = interval.selling ? frozenBase : frozenQuote;
        frozen = frozen.add(interval.held);
    }
    Decimal position;
    // An ended strategy shows the value recorded when it ended. A running one is valued at the
    // current price, or at zero when there is none.
    if (strategy.positionAtEnd) {
        position = *strategy.positionAtEnd;
    } else if (const auto* pair = pairNamed(strategy.name)) {
        if (const auto price = priceOf(*pair)) position = positionProfit(strategy, *price);
    }
    const Decimal total = Decimal::parse(strategy.params.totalQuoteAmount);
    const Decimal rate =
        total.sign() > 0
            ? strategy.totalProfit.divide(total, DecimalRounding{kAmountScale}).multiply(Decimal::fromInt64(100))
            : Decimal();
    // A year over the time run so far, at least a day.
    const auto end = strategy.endTime > 0 ? strategy.endTime : clock_();
    // Whole days only: 36 hours count as one day, and the lower bound also keeps the division
    // below from dividing by zero. `endTime` is zero while the strategy runs, hence the clock. A
    // rate of 2.5 % over ten days becomes 91.25 % a year.
    const auto days = std::max<std::int64_t>(1, (end - strategy.ctime) / 86'400'000);
    const Decimal annual = rate.multiply(Decimal::fromInt64(365)).divide(Decimal::fromInt64(days), DecimalRounding{4});
    const auto& params = strategy.params;
    return json::object{
        {"id", strategy.id},
        {"uid", strategy.account},
        {"symbol", strategy.name},
        {"quantType", params.quantType},
        {"strategyStatus", strategy.status},
        {"shutdownMeta", strategy.shutdownMeta},
        {"ctime", std::to_string(strategy.ctime)},
        {"startTime", std::to_string(strategy.ctime)},
        {"endTime", std::to_string(strategy.endTime)},
        {"makerFee", params.fee},
        {"sevenAnnualizedYield", ""},
        {"everyProfit", ""},
        {"totalProfit", quantText(strategy.totalProfit, 8)},
        {"totalProfitRate", quantText(rate, 4)},
        {"annualizedYield", quantText(annual, 4)},
        {"positionProfit", quantText(position, 8)},
        {"finishCount", std::to_string(strategy.finished.size())},
        {"orderingCount", std::to_string(strategy.status == "3" ? 0 : strategy.grid.size())},
        {"configParamMap", json::object{{"gridNumber", params.gridNumber},
                                        {"highestPrice", params.highestPrice},
                                        {"lowestPrice", params.lowestPrice},
                                        {"stopHighPrice", params.stopHighPrice.empty() ? "0" : params.stopHighPrice},
                                        {"stopLowPrice", params.stopLowPrice.empty() ? "0" : params.stopLowPrice},
                                        {"totalQuoteAmount", params.totalQuoteAmount},
                                        {"totalBaseAmount", params.useOwnBase == "1" ? params.totalBaseAmount : ""},
                                        {"gridLineType", params.gridLineType},
                                        {"useOwnBase", params.useOwnBase},
                                        {"fee", params.fee}}},
        {"freezQuoteAmount", quantFixed(frozenQuote, p)},
        {"freezBaseAmount", quantText(frozenBase, strategy.pair.volumePrecision + 2)},
        {"totalProfitTimes", std::to_string(strategy.profitTimes)},
        {"yesterdayProfitTimes", "0"},
    };
}

json::object QuantBots::list(const std::string& account, const std::string& name, bool running, int page,
                             int pageSize) {
    // The mutex is not recursive, so settling after taking the lock below would deadlock.
    settle();
    std::lock_guard lock(mutex_);
    std::vector<const Strategy*> picked;
    // Strategies are appended as they start, so walking backwards gives the newest first.
    for (auto it = strategies_.rbegin(); it != strategies_.rend(); ++it) {
        if (it->account != account || (!name.empty() && it->name != name)) continue;
        const bool live = it->status == "0" || it->status == "1";
        if (live == running) picked.push_back(&*it);
    }
    page = std::max(page, 1);
    pageSize = std::clamp(pageSize, 1, 100);
    json::array rows;
    // Page 3 of 20 starts at index 40. A page past the end has no rows, while the count still
    // covers all matches.
    const auto first = static_cast<std::size_t>(page - 1) * static_cast<std::size_t>(pageSize);
    for (std::size_t i = first; i < picked.size() && i < first + static_cast<std::size_t>(pageSize); ++i)
        rows.push_back(strategyObject(*picked[i]));
    return json::object{{"count", std::to_string(picked.size())},
                        {"page", std::to_string(page)},
                        {"pageSize", std::to_string(pageSize)},
                        {"strategyVoList", std::move(rows)}};
}

std::optional<json::object> QuantBots::orderingGrids(const std::string& account, const std::string& id) {
    settle();
    std::lock_guard lock(mutex_);
    auto* strategy = find(account, id);
    if (!strategy) return std::nullopt;
    json::array buys, sells;
    // An ended strategy gives two empty lists; none is kept for an id the account does not have.
    if (strategy->status == "0" || strategy->status == "1") {
        // The lines rise through the grid, so buys are read from the top and sells from the bottom
        // to put the price nearest the market first.
        for (auto it = strategy->grid.rbegin(); it != strategy->grid.rend(); ++it)
            if (!it->selling) buys.emplace_back(quantFixed(it->low, strategy->pair.precision));
        for (const auto& interval : strategy->grid)
            if (interval.selling) sells.emplace_back(quantFixed(interval.high, strategy->pair.precision));
    }
    return json::object{{"BUY", std::move(buys)}, {"SELL", std::move(sells)}};
}

std::optional<json::object> QuantBots::finishedGrids(const std::string& account, const std::string& id, int page,
                                                     int pageSize) {
    settle();
    std::lock_guard lock(mutex_);
    auto* strategy = find(account, id);
    if (!strategy) return std::nullopt;
    page = std::max(page, 1);
    pageSize = std::clamp(pageSize, 1, 100);
    json::array rows;
    const auto& done = strategy->finished;
    const auto first = static_cast<std::size_t>(page - 1) * static_cast<std::size_t>(pageSize);
    for (std::size_t i = first; i < done.size() && i < first + static_cast<std::size_t>(pageSize); ++i) {
        // Finished pairs are stored oldest first, so the index is mirrored: with five pairs, page
        // 2 of size 2 reads indexes 2 and 1.
        const auto& pair = done[done.size() - 1 - i];
        rows.push_back(json::object{{"buyTime", std::to_string(pair.buyTime)},
                                    {"profit", quantText(pair.profit, 8)},
                                    {"symbol", strategy->name},
                                    {"strategyStatus", strategy->status},
                                    {"buyOrder", orderObject(*strategy, pair.buy)},
                                    {"sellOrder", orderObject(*strategy, pair.sell)}});
    }
    return json::object{
        {"count", std::to_string(done.size())}, {"page", std::to_string(page)}, {"list", std::move(rows)}};
}

}  // namespace ExchangeSim
