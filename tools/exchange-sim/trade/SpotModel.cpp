/*
 * Matches spot orders against resting orders and the market's price, and keeps their history,
 * fills and held money. `place` settles what the price has passed, freezes all the new order may
 * need, matches it and then stores it; resting orders that end go through `release` and `closed`.
 * One mutex guards orders, open books and fills, and the private helpers expect it to be held
 * already, since it is not recursive. `open_` points into `orders_`, whose entries are not erased.
 * Deals gather in the caller's vector, to be shown once the lock is gone.
 */
#include "exchange-sim/trade/SpotModel.hpp"

#include <algorithm>
#include <chrono>

#include "exchange-sim/core/Clock.hpp"

namespace ExchangeSim {

namespace {

std::int64_t spotModelNowMillis() {
    return clockMillis();
}

}  // namespace

// An empty `clock` falls back to the simulator's own, and the fee rate is parsed once for all
// fills.
SpotModel::SpotModel(std::map<std::string, PairQuote> pairs, std::shared_ptr<SpotFunds> funds, Clock clock)
    : pairs_(std::move(pairs)),
      funds_(std::move(funds)),
      clock_(clock ? std::move(clock) : Clock(spotModelNowMillis)),
      feeRate_(Decimal::parse(kFeeRate)) {}

// Takes no lock, which works because the pairs do not change after construction. The pointer lives
// as long as the model and is null for an unknown symbol.
const PairQuote* SpotModel::pair(const std::string& symbol) const {
    const auto it = pairs_.find(symbol);
    return it == pairs_.end() ? nullptr : &it->second;
}

void SpotModel::fill(Order& order, const Decimal& quantity, const Decimal& price, std::vector<Deal>& deals,
                     bool taker) {
    const PairQuote& pair = pairs_.at(order.symbol);
    const Decimal money = quantity.multiply(price);
    Fill record;
    record.id = ++nextFillId_;
    record.price = price;
    record.volume = quantity;
    record.time = clock_();
    if (order.buys()) {
        // A limit buy freezes its own price times its volume, so a cheaper fill leaves a surplus:
        // 2 wanted at 10 freeze 20, a fill at 9 spends 18, and the other 2 stay in `lockedLeft`
        // until `release`. The cap keeps the payment within what is frozen.
        const Decimal spent = std::min(money, order.lockedLeft);
        order.lockedLeft = order.lockedLeft.subtract(spent);
        record.fee = quantity.multiply(feeRate_);
        record.feeCoin = pair.base;
        funds_->settle(order.account, pair.quote, spent, pair.base, quantity, record.fee);
    } else {
        const Decimal sold = std::min(quantity, order.lockedLeft);
        order.lockedLeft = order.lockedLeft.subtract(sold);
        // Selling 2 at 10 brings in 20 quote, of which 0.02 is the fee.
        record.fee = money.multiply(feeRate_);
        record.feeCoin = pair.quote;
        funds_->settle(order.account, pair.base, sold, pair.quote, money, record.fee);
    }
    fills_[order.id].push_back(std::move(record));
    order.dealVolume = order.dealVolume.add(quantity);
    order.dealMoney = order.dealMoney.add(money);
    // The maker's half of a trade adds no deal, so two orders that meet show as one trade on the
    // taker's side.
    if (taker) deals.push_back({order.symbol, order.side, price, quantity});
}

void SpotModel::release(Order& order) {
    const PairQuote& pair = pairs_.at(order.symbol);
    funds_->release(order.account, order.buys() ? pair.quote : pair.base, order.lockedLeft);
    // Zeroing the rest keeps a second release from returning the same money again.
    order.lockedLeft = Decimal();
}

void SpotModel::settleLocked(const std::string& symbol, const Levels& levels, std::vector<Deal>& deals) {
    if (levels.bestAsk.sign() <= 0 || levels.bestBid.sign() <= 0) return;  // no market to walk through them
    const auto book = open_.find(symbol);
    if (book == open_.end()) return;
    // Gathered first, because `closed` erases from the very book this loop walks.
    std::vector<Order*> passed;
    for (auto& [id, resting] : book->second) {
        Order& order = *resting;
        // Touching is enough: a buy at 100 fills once the best ask is 100 or lower, a sell at 100
        // once the best bid is 100 or higher.
        const bool crossed = order.buys() ? order.price >= levels.bestAsk : order.price <= levels.bestBid;
        if (crossed) passed.push_back(&order);
    }
    for (Order* each : passed) {
        Order& order = *each;
        // Read before `fill`, which brings `remaining()` down to zero.
        const Decimal left = order.remaining();
        fill(order, left, order.price, deals, false);
        // The market's side of the deal.
        deals.push_back({symbol, order.buys() ? "SELL" : "BUY", order.price, left});
        order.status = Status::filled;
        release(order);
        closed(order);
    }
}

void SpotModel::settle(const std::string& symbol, const Levels& levels, std::vector<Deal>& deals) {
    std::lock_guard lock(mutex_);
    settleLocked(symbol, levels, deals);
}

void SpotModel::match(Order& taker, const Levels& levels, std::vector<Deal>& deals) {
    const PairQuote& pair = pairs_.at(taker.symbol);
    const bool buy = taker.buys();
    const bool market = taker.isMarket();
    std::vector<Order*> makers;
    if (const auto book = open_.find(taker.symbol); book != open_.end()) {
        for (const auto& [id, order] : book->second)
            if (order->side != taker.side) makers.push_back(order);
    }
    // The book runs by rising id, so a stable sort leaves the older order first among equal
    // prices.
    std::stable_sort(makers.begin(), makers.end(),
                     [buy](const Order* a, const Order* b) { return buy ? a->price < b->price : a->price > b->price; });
    const Keelbase::DecimalRounding volumeCut{static_cast<std::int16_t>(pair.volumePrecision),
                                              Keelbase::RoundingMode::Down};
    // The base coin still wanted at `price`; a market buy spends quote money.
    const auto wanted = [&](const Decimal& price) {
        // With 100 quote to spend at 30 and two volume decimals this gives 3.33, costing 99.90.
        // Rounding down keeps the cost within the money held, and the last 0.10 goes back on
        // release.
        if (buy && market) return taker.volume.subtract(taker.dealMoney).divide(price, volumeCut);
        return taker.remaining();
    };
    const auto acceptable = [&](const Decimal& price) {
        return market || (buy ? price <= taker.price : price >= taker.price);
    };
    for (Order* maker : makers) {
        // Prices only get worse further on, so the first unacceptable one ends the walk.
        if (!acceptable(maker->price)) break;
        const Decimal quantity = std::min(wanted(maker->price), maker->remaining());
        if (quantity.sign() <= 0) break;
        fill(*maker, quantity, maker->price, deals, false);
        fill(taker, quantity, maker->price, deals, true);
        maker->status = maker->remaining().sign() > 0 ? Status::partlyFilled : Status::filled;
        if (maker->status == Status::filled) {
            release(*maker);
            closed(*maker);
        }
    }
    const Decimal& best = buy ? levels.bestAsk : levels.bestBid;
    if (best.sign() > 0 && acceptable(best)) {
        // The market's level has no size of its own, so it takes the whole rest of the order.
        const Decimal quantity = wanted(best);
        if (quantity.sign() > 0) fill(taker, quantity, best, deals, true);
    }
    // A market order does not rest: once it has dealt at all it counts as filled, and what it
    // could not use returns to the account.
    const bool done = market || taker.remaining().sign() <= 0;
    const bool dealt = taker.dealVolume.sign() > 0;
    // A market order that found nothing to take ends cancelled.
    taker.status = done ? (dealt ? Status::filled : Status::cancelled) : (dealt ? Status::partlyFilled : Status::open);
    if (done) release(taker);
}

SpotModel::Placed SpotModel::place(const std::string& account, const NewOrder& request, const Levels& levels,
                                   std::vector<Deal>& deals) {
    const PairQuote* rules = pair(request.symbol);
    if (!rules) return {Refusal::unknownPair, {}};
    const bool buy = request.side == "BUY";
    const bool limit = request.type == "1";
    const auto below = [](const Decimal& value, const std::string& minimum) { return value < Decimal::parse(minimum); };
    const bool tooSmall =
        limit ? below(request.price, rules->limitPriceMin) || below(request.volume, rules->limitVolumeMin)
              : below(request.volume, buy ? rules->marketBuyMin : rules->marketSellMin);
    // The sign check refuses a zero volume even where a pair's minimum is zero.
    if (tooSmall || request.volume.sign() <= 0) return {Refusal::tooSmall, {}};

    std::lock_guard lock(mutex_);
    settleLocked(request.symbol, levels, deals);
    // A limit buy of 2 at 10 needs 20 quote. The volume of a market buy is already quote money,
    // and that of a sell is the base coin to hand over.
    const Decimal need = !limit ? request.volume : (buy ? request.price.multiply(request.volume) : request.volume);
    // Has to come before `match`, because fills pay out of the frozen part. A refusal here leaves
    // the settlement above in place, with its deals in `deals`.
    if (!funds_->hold(account, buy ? rules->quote : rules->base, need)) return {Refusal::insufficient, {}};
    Order order;
    order.id = ++nextId_;
    order.account = account;
    order.symbol = request.symbol;
    order.side = request.side;
    order.type = request.type;
    order.price = limit ? request.price : Decimal();
    order.volume = request.volume;
    order.lockedLeft = need;
    order.created = clock_();
    match(order, levels, deals);
    // `open_` needs the address of the stored copy, as the local order is gone after the return.
    // Map entries keep their address while others are added.
    auto& kept = orders_.emplace(order.id, order).first->second;
    if (kept.isOpen()) open_[kept.symbol][kept.id] = &kept;
    return {Refusal::none, std::move(order)};
}

SpotModel::Refusal SpotModel::cancel(const std::string& account, const std::string& symbol, std::int64_t orderId) {
    std::lock_guard lock(mutex_);
    const auto it = orders_.find(orderId);
    // A partly filled order can be cancelled too: its fills stay, and what it still holds is
    // returned.
    if (it == orders_.end() || it->second.account != account || it->second.symbol != symbol || !it->second.isOpen())
        return Refusal::unknownOrder;
    it->second.status = Status::cancelled;
    release(it->second);
    closed(it->second);
    return Refusal::none;
}

// An emptied book stays in `open_`, which is why `symbolsWithOpenOrders` tests for it.
void SpotModel::closed(const Order& order) {
    if (const auto book = open_.find(order.symbol); book != open_.end()) book->second.erase(order.id);
}

std::vector<std::string> SpotModel::symbolsWithOpenOrders() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> symbols;
    for (const auto& [symbol, book] : open_)
        if (!book.empty()) symbols.push_back(symbol);
    return symbols;
}

// `keep` runs under the lock, so it must not call the model's locking methods. Ids rise with each
// order, so walking backwards gives the newest first.
std::vector<SpotModel::Order> SpotModel::orders(const std::string& account,
                                                const std::function<bool(const Order&)>& keep) const {
    std::lock_guard lock(mutex_);
    std::vector<Order> out;
    for (auto it = orders_.rbegin(); it != orders_.rend(); ++it)
        if ((account.empty() || it->second.account == account) && keep(it->second)) out.push_back(it->second);
    return out;
}

std::optional<SpotModel::Order> SpotModel::order(std::int64_t id) const {
    std::lock_guard lock(mutex_);
    const auto it = orders_.find(id);
    if (it == orders_.end()) return std::nullopt;
    return it->second;
}

std::vector<SpotModel::Fill> SpotModel::fills(std::int64_t orderId) const {
    std::lock_guard lock(mutex_);
    const auto it = fills_.find(orderId);
    return it == fills_.end() ? std::vector<Fill>{} : it->second;
}

// Hands out copies, which stay readable after the lock is released and the orders move on.
std::vector<SpotModel::Order> SpotModel::openOrders(const std::string& symbol) const {
    std::lock_guard lock(mutex_);
    std::vector<Order> out;
    if (const auto book = open_.find(symbol); book != open_.end())
        for (const auto& [id, order] : book->second) out.push_back(*order);
    return out;
}

}  // namespace ExchangeSim
