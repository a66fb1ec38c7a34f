#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "exchange-sim/catalogue/Catalogue.hpp"
#include "exchange-sim/trade/SpotFunds.hpp"
#include "keelbase/foundation/Decimal.hpp"

namespace ExchangeSim {

// The spot exchange's state and rules, without requests: orders matched
// against the pair's book, which is the users' resting orders on top of the
// market's best levels. A market order or a crossing limit order fills at
// once (resting orders of the other side first, best price first, then the
// market's level); any other limit order rests until it is cancelled or the
// price walks through it. Money moves through the funds.
class SpotModel {
public:
    using Decimal = Keelbase::Decimal;

    // Amounts of balances and fills keep this many decimals.
    static constexpr int kAmountDecimals = 8;
    // Taken from what a fill brings in.
    static constexpr const char* kFeeRate = "0.001";

    enum class Status { open = 1, filled = 2, partlyFilled = 3, cancelled = 4 };
    enum class Refusal { none, unknownPair, tooSmall, insufficient, unknownOrder };

    struct Order {
        std::int64_t id = 0;
        std::string account;
        std::string symbol;
        std::string side;  // "BUY" or "SELL"
        std::string type;  // "1" limit, "2" market
        Decimal price;
        Decimal volume;      // base coin; the quote amount of a market buy
        Decimal dealVolume;  // base coin
        Decimal dealMoney;   // quote coin
        Decimal lockedLeft;  // what the order still holds of the account
        Status status = Status::open;
        std::int64_t created = 0;

        bool isOpen() const { return status == Status::open || status == Status::partlyFilled; }
        bool buys() const { return side == "BUY"; }
        bool isMarket() const { return type == "2"; }
        Decimal remaining() const { return volume.subtract(dealVolume); }
    };
    // One execution of an order, as its owner sees it.
    struct Fill {
        std::int64_t id = 0;
        Decimal price;
        Decimal volume;  // base coin
        Decimal fee;
        std::string feeCoin;
        std::int64_t time = 0;
    };
    // A trade the market shows.
    struct Deal {
        std::string symbol;
        std::string side;
        Decimal price;
        Decimal volume;
    };
    // The market's best levels of a pair now; zero where there is no market.
    struct Levels {
        Decimal bestAsk;
        Decimal bestBid;
    };
    struct NewOrder {
        std::string symbol;  // lower case
        std::string side;
        std::string type;
        Decimal price;  // of a limit order
        Decimal volume;
    };
    struct Placed {
        Refusal refusal = Refusal::none;
        Order order;
    };

    using Clock = std::function<std::int64_t()>;
    SpotModel(std::map<std::string, PairQuote> pairs, std::shared_ptr<SpotFunds> funds, Clock clock = {});

    const std::map<std::string, PairQuote>& pairs() const { return pairs_; }
    const PairQuote* pair(const std::string& symbol) const;
    SpotFunds& funds() { return *funds_; }

    // Resting orders the market has walked through fill first, then the new
    // order is checked, holds its money and matches.
    Placed place(const std::string& account, const NewOrder& order, const Levels& levels, std::vector<Deal>& deals);
    // Another account's order is as unknown as a missing one.
    Refusal cancel(const std::string& account, const std::string& symbol, std::int64_t orderId);
    // Resting orders that the levels have passed fill at their own price.
    void settle(const std::string& symbol, const Levels& levels, std::vector<Deal>& deals);
    // Pairs with open orders.
    std::vector<std::string> symbolsWithOpenOrders() const;

    // An account's orders (every account's for an empty name), newest first, that `keep` keeps.
    std::vector<Order> orders(const std::string& account, const std::function<bool(const Order&)>& keep) const;
    std::optional<Order> order(std::int64_t id) const;
    std::vector<Fill> fills(std::int64_t orderId) const;
    // Every open order of a pair, oldest first.
    std::vector<Order> openOrders(const std::string& symbol) const;

private:
    void fill(Order& order, const Decimal& quantity, const Decimal& price, std::vector<Deal>& deals, bool taker);
    void release(Order& order);
    void settleLocked(const std::string& symbol, const Levels& levels, std::vector<Deal>& deals);
    void match(Order& taker, const Levels& levels, std::vector<Deal>& deals);

    mutable std::mutex mutex_;
    std::map<std::string, PairQuote> pairs_;
    std::shared_ptr<SpotFunds> funds_;
    Clock clock_;
    Decimal feeRate_;
    // Takes a finished order out of its pair's open orders.
    void closed(const Order& order);

    std::map<std::int64_t, Order> orders_;
    // The open orders of each pair, by id, so that matching looks at the book and not at the history.
    std::map<std::string, std::map<std::int64_t, Order*>> open_;
    std::map<std::int64_t, std::vector<Fill>> fills_;  // by order id, oldest first
    std::int64_t nextId_ = 1000;
    std::int64_t nextFillId_ = 5000;
};

}  // namespace ExchangeSim
