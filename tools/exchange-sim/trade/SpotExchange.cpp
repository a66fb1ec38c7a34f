#include "exchange-sim/trade/SpotExchange.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <vector>

#include <boost/json.hpp>

#include "exchange-sim/ApiEndpoints.hpp"
#include "exchange-sim/HttpRouter.hpp"
#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/market/MarketStream.hpp"

namespace ExchangeSim {

namespace json = boost::json;

namespace {

// Balances and fills keep this many decimals.
constexpr int kAmountDecimals = 8;
// The stream's best levels lie this far from its price.
constexpr double kSpotSpread = 0.0005;

std::string spotFixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// Plain decimal text without trailing zeros.
std::string spotPlain(double value, int decimals = kAmountDecimals) {
    std::string text = spotFixed(value, decimals);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

double spotRound(double value, int decimals, bool up) {
    const double scale = std::pow(10.0, decimals);
    // The nudge keeps 0.1 * 10 from landing just under 1.
    const double scaled = value * scale;
    return (up ? std::ceil(scaled - 1e-7) : std::floor(scaled + 1e-7)) / scale;
}

// A positive decimal text, else none.
std::optional<double> spotNumber(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string spotLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::int64_t spotNowMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// A whole number sent as text or as a number, else the fallback.
int spotIntParam(const Request& request, std::string_view key, int fallback) {
    const auto text = spotNumber(request.textParam(key));
    const double value = text ? *text : request.numberParam(key, fallback);
    return std::isfinite(value) ? static_cast<int>(std::clamp(value, -1e6, 1e6)) : fallback;
}

// An order id text; anything else names no order.
std::int64_t spotIdParam(const Request& request, std::string_view key) {
    const std::string text = request.textParam(key);
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::strtoll(text.c_str(), nullptr, 10);
}

// A time bound in milliseconds; a text of up to 12 digits counts as seconds.
std::optional<std::int64_t> spotMillisParam(const Request& request, std::string_view key) {
    const std::string text = request.textParam(key);
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const std::int64_t value = std::strtoll(text.c_str(), nullptr, 10);
    return text.size() > 12 ? value : value * 1000;
}

// Pages count from 1 and hold 20 orders unless asked otherwise.
struct SpotPage {
    std::size_t first = 0;
    std::size_t size = 20;
};
SpotPage spotPageOf(const Request& request) {
    const int size = std::clamp(spotIntParam(request, "pageSize", 20), 1, 100);
    const int page = std::clamp(spotIntParam(request, "page", 1), 1, 1000000);
    return {static_cast<std::size_t>(page - 1) * static_cast<std::size_t>(size), static_cast<std::size_t>(size)};
}

}  // namespace

class SpotExchange::Impl {
public:
    struct Balance {
        double available = 0;
        double locked = 0;
    };
    struct Order {
        std::int64_t id = 0;
        std::string account;
        std::string symbol;
        std::string side;  // "BUY" or "SELL"
        std::string type;  // "1" limit, "2" market
        double price = 0;
        double volume = 0;      // base coin; the quote amount of a market buy
        double dealVolume = 0;  // base coin
        double dealMoney = 0;   // quote coin
        double lockedLeft = 0;  // what the order still holds of the account
        int status = 1;         // 1 open, 2 filled, 3 partly filled, 4 cancelled
        std::int64_t created = 0;
    };
    // One execution of an order, as its owner sees it.
    struct Fill {
        std::int64_t id = 0;
        double price = 0;
        double volume = 0;  // base coin
        double fee = 0;
        std::string feeCoin;
        std::int64_t time = 0;
    };
    struct Deal {
        std::string symbol;
        std::string side;
        std::string price;
        std::string volume;
    };

    std::mutex mutex;
    std::map<std::string, PairQuote> pairs;
    std::weak_ptr<MarketStream> market;
    AccountOf accountOf = [](const Request& request) { return request.header("exchange-token"); };
    std::map<std::string, std::map<std::string, Balance>> accounts;
    std::map<std::int64_t, Order> orders;
    std::map<std::int64_t, std::vector<Fill>> fills;  // by order id, oldest first
    std::int64_t nextId = 1000;
    std::int64_t nextFillId = 5000;

    // Every coin starts with the same amount, the first time an account touches it.
    Balance& balance(const std::string& account, const std::string& coin) {
        auto [it, inserted] = accounts[account].try_emplace(coin);
        if (inserted) it->second.available = std::strtod(std::string(kStartingBalance).c_str(), nullptr);
        return it->second;
    }

    // One fill of `order` at `price` for `quantity` of the base coin.
    void fill(Order& order, double quantity, double price, std::vector<Deal>& deals, bool taker) {
        const PairQuote& pair = pairs.at(order.symbol);
        const double money = quantity * price;
        Balance& base = balance(order.account, pair.base);
        Balance& quote = balance(order.account, pair.quote);
        Fill record;
        record.id = ++nextFillId;
        record.price = price;
        record.volume = quantity;
        record.time = spotNowMillis();
        if (order.side == "BUY") {
            const double spent = std::min(money, order.lockedLeft);
            quote.locked -= spent;
            order.lockedLeft -= spent;
            record.fee = quantity * kFeeRate;
            record.feeCoin = pair.base;
            base.available += quantity - record.fee;
        } else {
            const double sold = std::min(quantity, order.lockedLeft);
            base.locked -= sold;
            order.lockedLeft -= sold;
            record.fee = money * kFeeRate;
            record.feeCoin = pair.quote;
            quote.available += money - record.fee;
        }
        fills[order.id].push_back(std::move(record));
        order.dealVolume += quantity;
        order.dealMoney += money;
        if (taker) {
            deals.push_back({order.symbol, order.side, spotFixed(price, pair.precision),
                             spotPlain(quantity, pair.volumePrecision)});
        }
    }

    // Returns what an order no longer needs to the account.
    void release(Order& order) {
        const PairQuote& pair = pairs.at(order.symbol);
        Balance& held = balance(order.account, order.side == "BUY" ? pair.quote : pair.base);
        held.locked -= order.lockedLeft;
        held.available += order.lockedLeft;
        order.lockedLeft = 0;
    }

    double remaining(const Order& order) const { return order.volume - order.dealVolume; }

    // Resting orders that the walk has passed fill at their own price.
    void settle(const std::string& symbol, double bestAsk, double bestBid, std::vector<Deal>& deals) {
        if (bestAsk <= 0 || bestBid <= 0) return;  // no market to walk through them
        for (auto& [id, order] : orders) {
            if (order.symbol != symbol || (order.status != 1 && order.status != 3)) continue;
            const bool crossed = order.side == "BUY" ? order.price >= bestAsk : order.price <= bestBid;
            if (!crossed) continue;
            Order counter = order;  // the stream's side of the deal
            counter.side = order.side == "BUY" ? "SELL" : "BUY";
            fill(order, remaining(order), order.price, deals, false);
            deals.push_back({symbol, counter.side, spotFixed(order.price, pairs.at(symbol).precision),
                             spotPlain(counter.volume - counter.dealVolume, pairs.at(symbol).volumePrecision)});
            order.status = 2;
            release(order);
        }
    }

    // Fills a new order against the resting orders of the other side, then
    // against the stream's best level. A market order never rests.
    void match(Order& taker, double bestAsk, double bestBid, std::vector<Deal>& deals) {
        const PairQuote& pair = pairs.at(taker.symbol);
        const bool buy = taker.side == "BUY";
        const bool market = taker.type == "2";
        std::vector<Order*> makers;
        for (auto& [id, order] : orders) {
            if (order.symbol == taker.symbol && order.side != taker.side && (order.status == 1 || order.status == 3))
                makers.push_back(&order);
        }
        std::stable_sort(makers.begin(), makers.end(), [buy](const Order* a, const Order* b) {
            return buy ? a->price < b->price : a->price > b->price;
        });
        // The base coin still wanted at `price`; a market buy spends quote money.
        const auto wanted = [&](double price) {
            if (buy && market) return spotRound((taker.volume - taker.dealMoney) / price, pair.volumePrecision, false);
            return remaining(taker);
        };
        const auto acceptable = [&](double price) {
            return market || (buy ? price <= taker.price : price >= taker.price);
        };
        for (Order* maker : makers) {
            if (!acceptable(maker->price)) break;
            const double quantity = std::min(wanted(maker->price), remaining(*maker));
            if (quantity <= 0) break;
            fill(*maker, quantity, maker->price, deals, false);
            fill(taker, quantity, maker->price, deals, true);
            maker->status = remaining(*maker) > 1e-12 ? 3 : 2;
            if (maker->status == 2) release(*maker);
        }
        const double best = buy ? bestAsk : bestBid;
        if (best > 0 && acceptable(best)) {
            const double quantity = wanted(best);
            if (quantity > 0) fill(taker, quantity, best, deals, true);
        }
        const bool done = market || remaining(taker) <= 1e-12;
        // A market order that found nothing to take ends cancelled.
        taker.status = done ? (taker.dealVolume > 0 ? 2 : 4) : (taker.dealVolume > 0 ? 3 : 1);
        if (done) release(taker);
    }

    json::object orderObject(const Order& order) const {
        const PairQuote& pair = pairs.at(order.symbol);
        const bool marketBuy = order.type == "2" && order.side == "BUY";
        static const char* statusTexts[] = {"", "Open", "Filled", "Partly filled", "Cancelled"};
        return json::object{
            {"id", std::to_string(order.id)},
            {"side", order.side},
            {"type", order.type},
            {"price", order.type == "2" ? "0" : spotFixed(order.price, pair.precision)},
            {"volume", spotPlain(order.volume, marketBuy ? pair.precision : pair.volumePrecision)},
            {"deal_volume", spotPlain(order.dealVolume, pair.volumePrecision)},
            {"deal_money", spotPlain(order.dealMoney)},
            {"remain_volume", marketBuy ? "0" : spotPlain(remaining(order), pair.volumePrecision)},
            {"avg_price", order.dealVolume > 0 ? spotFixed(order.dealMoney / order.dealVolume, pair.precision) : "0"},
            {"total_price", spotPlain(order.type == "2" ? order.dealMoney : order.price * order.volume)},
            {"baseCoin", pair.base},
            {"countCoin", pair.quote},
            {"symbol", order.symbol},
            {"status", std::to_string(order.status)},
            {"status_text", statusTexts[order.status]},
            {"created_at", std::to_string(order.created)},
            {"time_long", std::to_string(order.created)},
            {"source", ""},
            {"isCloseCancelOrder", "0"},
        };
    }

    json::object fillObject(const Order& order, const Fill& fill) const {
        const PairQuote& pair = pairs.at(order.symbol);
        const std::string price = spotFixed(fill.price, pair.precision);
        const std::string time = std::to_string(fill.time);
        return json::object{
            {"id", std::to_string(fill.id)},
            {"time_long", time},
            {"ctime", time},
            {"price", price},
            {"deal_price", price},
            {"volume", spotPlain(fill.volume, pair.volumePrecision)},
            {"side", order.side},
            {"fee", spotPlain(fill.fee)},
            {"feeCoin", fill.feeCoin},
        };
    }

    static bool isOpen(const Order& order) { return order.status == 1 || order.status == 3; }

    // Lays the open orders onto a book frame's levels: on a level of the same
    // price text, else as a level of its own in price order.
    void overlay(const std::string& symbol, json::array& asks, json::array& buys) {
        std::lock_guard lock(mutex);
        auto pair = pairs.find(symbol);
        if (pair == pairs.end()) return;
        for (const auto& [id, order] : orders) {
            if (order.symbol != symbol || (order.status != 1 && order.status != 3)) continue;
            const bool bid = order.side == "BUY";
            json::array& levels = bid ? buys : asks;
            const std::string price = spotFixed(order.price, pair->second.precision);
            const double amount = remaining(order);
            auto at = levels.begin();
            for (; at != levels.end(); ++at) {
                const auto& level = at->as_array();
                const std::string levelPrice(level.at(0).as_string());
                if (levelPrice == price) break;
                const double value = std::strtod(levelPrice.c_str(), nullptr);
                if (bid ? value < order.price : value > order.price) break;
            }
            if (at != levels.end() && std::string(at->as_array().at(0).as_string()) == price) {
                auto& level = at->as_array();
                const double volume = std::strtod(std::string(level.at(1).as_string()).c_str(), nullptr) + amount;
                level.at(1) = spotFixed(volume, 4);
            } else {
                levels.insert(at, json::array{price, spotFixed(amount, 4)});
            }
        }
    }
};

void SpotExchange::tradeForAccounts(const std::shared_ptr<AccountEndpoints>& accounts) {
    std::weak_ptr<AccountEndpoints> weak = accounts;
    setAccountOf([weak](const Request& request) {
        std::string token = request.header("exchange-token");
        auto known = weak.lock();
        if (auto account = known ? known->accountOfToken(token) : std::nullopt) return *account;
        return token;
    });
}

SpotExchange::SpotExchange(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}

void SpotExchange::setAccountOf(AccountOf accountOf) {
    std::lock_guard lock(impl_->mutex);
    impl_->accountOf = std::move(accountOf);
}

std::string SpotExchange::available(const std::string& account, const std::string& coin) {
    std::lock_guard lock(impl_->mutex);
    return spotPlain(impl_->balance(account, coin).available);
}

void SpotExchange::setBalance(const std::string& account, const std::string& coin, const std::string& amount) {
    std::lock_guard lock(impl_->mutex);
    impl_->balance(account, coin).available = std::strtod(amount.c_str(), nullptr);
}

std::map<std::string, SpotExchange::Holding> SpotExchange::holdings(const std::string& account) {
    std::lock_guard lock(impl_->mutex);
    std::map<std::string, Holding> out;
    for (const auto& [symbol, pair] : impl_->pairs) {
        for (const auto& coin : {pair.base, pair.quote}) {
            if (out.contains(coin)) continue;
            const auto& held = impl_->balance(account, coin);
            out[coin] = {spotPlain(held.available), spotPlain(held.locked)};
        }
    }
    return out;
}

bool SpotExchange::transfer(const std::string& account, const std::string& coin, const std::string& amount) {
    const bool out = !amount.empty() && amount.front() == '-';
    const auto value = spotNumber(out ? amount.substr(1) : amount);
    if (!value) return false;
    std::lock_guard lock(impl_->mutex);
    auto& held = impl_->balance(account, coin);
    if (out && held.available + 1e-12 < *value) return false;
    held.available = spotRound(held.available + (out ? -*value : *value), kAmountDecimals, false);
    return true;
}

std::string SpotExchange::accountOf(const Request& request) {
    std::lock_guard lock(impl_->mutex);
    return impl_->accountOf(request);
}

std::shared_ptr<SpotExchange> SpotExchange::install(Server& server, ApiEndpoints& api,
                                                    std::map<std::string, PairQuote> pairs,
                                                    std::shared_ptr<MarketStream> market) {
    auto impl = std::make_shared<Impl>();
    impl->pairs = std::move(pairs);
    impl->market = market;
    auto exchange = std::make_shared<SpotExchange>(impl);
    std::weak_ptr<Impl> weak = impl;

    // The stream's best levels now, read before the exchange's own lock.
    const auto bestLevels = [weak](const std::string& symbol) -> std::pair<double, double> {
        auto self = weak.lock();
        auto stream = self ? self->market.lock() : nullptr;
        if (!stream) return {0, 0};
        const auto pair = self->pairs.find(symbol);
        if (pair == self->pairs.end()) return {0, 0};
        const double mid = stream->lastPrice(symbol);
        return {spotRound(mid * (1 + kSpotSpread), pair->second.precision, true),
                spotRound(mid * (1 - kSpotSpread), pair->second.precision, false)};
    };
    const auto publish = [weak](const std::vector<Impl::Deal>& deals) {
        auto self = weak.lock();
        auto stream = self ? self->market.lock() : nullptr;
        if (!stream) return;
        for (const auto& deal : deals) stream->addDeal(deal.symbol, deal.side, deal.price, deal.volume);
    };

    api.add(
        server, "order/create",
        [weak, bestLevels, publish](const Request& request) -> Reply {
            auto self = weak.lock();
            if (!self) return failure("500", "exchange stopped", 500);
            const std::string symbol = spotLower(request.textParam("symbol"));
            const std::string side = request.textParam("side");
            const std::string type = request.textParam("type");
            if (symbol.empty() || (side != "BUY" && side != "SELL") || (type != "1" && type != "2"))
                return failure(std::string(kMissingCode), "symbol, side and type are required");
            const auto pair = self->pairs.find(symbol);
            if (pair == self->pairs.end()) return failure(std::string(kUnknownPairCode), "unknown trading pair");
            const PairQuote& rules = pair->second;
            const auto volume = spotNumber(request.textParam("volume"));
            const auto price = type == "1" ? spotNumber(request.textParam("price")) : std::optional<double>(0.0);
            if (!volume || !price) return failure(std::string(kMissingCode), "volume and price must be numbers");
            const bool buy = side == "BUY";
            const auto below = [](double value, const std::string& minimum) {
                return value + 1e-12 < std::strtod(minimum.c_str(), nullptr);
            };
            const bool tooSmall = type == "1"
                                      ? below(*price, rules.limitPriceMin) || below(*volume, rules.limitVolumeMin)
                                      : below(*volume, buy ? rules.marketBuyMin : rules.marketSellMin);
            if (tooSmall || *volume <= 0) return failure(std::string(kTooSmallCode), "order below the minimum");

            const auto [bestAsk, bestBid] = bestLevels(symbol);
            std::vector<Impl::Deal> deals;
            json::object reply;
            {
                std::lock_guard lock(self->mutex);
                const std::string account = self->accountOf(request);
                self->settle(symbol, bestAsk, bestBid, deals);
                const double need = type == "2" ? *volume : (buy ? *price * *volume : *volume);
                Impl::Balance& held = self->balance(account, buy ? rules.quote : rules.base);
                if (held.available + 1e-12 < need) {
                    publish(deals);
                    return failure(std::string(kInsufficientCode), "insufficient balance");
                }
                held.available -= need;
                held.locked += need;
                Impl::Order order{.id = ++self->nextId,
                                  .account = account,
                                  .symbol = symbol,
                                  .side = side,
                                  .type = type,
                                  .price = *price,
                                  .volume = *volume,
                                  .lockedLeft = need,
                                  .created = spotNowMillis()};
                self->match(order, bestAsk, bestBid, deals);
                reply = self->orderObject(order);
                self->orders.emplace(order.id, std::move(order));
            }
            publish(deals);
            return success(std::move(reply));
        },
        true);

    // Settles the resting orders of a pair, or of every pair with open orders
    // when the symbol is empty, against the stream's levels now.
    const auto settleNow = [weak, bestLevels, publish](const std::string& symbol) {
        auto self = weak.lock();
        if (!self) return;
        std::vector<std::string> symbols;
        if (!symbol.empty()) {
            symbols.push_back(symbol);
        } else {
            std::lock_guard lock(self->mutex);
            for (const auto& [id, order] : self->orders) {
                if (Impl::isOpen(order) && std::find(symbols.begin(), symbols.end(), order.symbol) == symbols.end())
                    symbols.push_back(order.symbol);
            }
        }
        std::vector<std::pair<double, double>> levels;
        for (const auto& each : symbols) levels.push_back(bestLevels(each));
        std::vector<Impl::Deal> deals;
        {
            std::lock_guard lock(self->mutex);
            for (std::size_t i = 0; i < symbols.size(); ++i)
                self->settle(symbols[i], levels[i].first, levels[i].second, deals);
        }
        publish(deals);
    };

    // The margin twin cancels from the same books.
    const auto cancel = [weak](const Request& request) -> Reply {
        auto self = weak.lock();
        if (!self) return failure("500", "exchange stopped", 500);
        std::lock_guard lock(self->mutex);
        const std::string account = self->accountOf(request);
        const std::string symbol = spotLower(request.textParam("symbol"));
        const auto it = self->orders.find(spotIdParam(request, "orderId"));
        // Another account's order is as unknown as a missing one.
        if (it == self->orders.end() || it->second.account != account || it->second.symbol != symbol ||
            !Impl::isOpen(it->second))
            return failure(std::string(kUnknownOrderCode), "order not found or already finished");
        it->second.status = 4;
        self->release(it->second);
        return success();
    };
    api.add(server, "order/cancel", cancel, true);
    api.add(server, "lever/order/cancel", cancel, true);

    api.add(
        server, "order/list/new",
        [weak, settleNow](const Request& request) -> Reply {
            auto self = weak.lock();
            if (!self) return failure("500", "exchange stopped", 500);
            // An empty symbol asks for every pair.
            const std::string symbol = spotLower(request.textParam("symbol"));
            const auto pair = self->pairs.find(symbol);
            if (!symbol.empty() && pair == self->pairs.end())
                return failure(std::string(kUnknownPairCode), "unknown trading pair");
            const SpotPage page = spotPageOf(request);
            const std::string side = request.textParam("side");
            const std::string type = request.textParam("type");
            settleNow(symbol);
            std::lock_guard lock(self->mutex);
            const std::string account = self->accountOf(request);
            std::vector<const Impl::Order*> open;
            for (auto it = self->orders.rbegin(); it != self->orders.rend(); ++it) {
                const auto& order = it->second;
                if (order.account == account && (symbol.empty() || order.symbol == symbol) && Impl::isOpen(order) &&
                    (side.empty() || order.side == side) && (type.empty() || order.type == type))
                    open.push_back(&order);
            }
            json::array list;
            for (std::size_t i = page.first; i < open.size() && i < page.first + page.size; ++i)
                list.push_back(self->orderObject(*open[i]));
            json::object data{{"symbol", symbol}, {"count", std::to_string(open.size())}};
            if (pair != self->pairs.end()) {
                const PairQuote& rules = pair->second;
                data["baseCoinBalance"] = spotPlain(self->balance(account, rules.base).available);
                data["countCoinBalance"] = spotPlain(self->balance(account, rules.quote).available);
                data["minPrice"] = rules.limitPriceMin;
                data["minVolume"] = rules.limitVolumeMin;
                data["pricePrecision"] = rules.precision;
                data["volumePrecision"] = rules.volumePrecision;
            }
            data["orderList"] = std::move(list);
            return success(std::move(data));
        },
        true);

    api.add(
        server, "v4/order/entrust_history",
        [weak, settleNow](const Request& request) -> Reply {
            auto self = weak.lock();
            if (!self) return failure("500", "exchange stopped", 500);
            const std::string symbol = spotLower(request.textParam("symbol"));
            if (!symbol.empty() && !self->pairs.contains(symbol))
                return failure(std::string(kUnknownPairCode), "unknown trading pair");
            const SpotPage page = spotPageOf(request);
            const std::string side = request.textParam("side");
            const std::string type = request.textParam("type");
            const std::string status = request.textParam("status");
            const bool hideCancelled = request.textParam("isShowCanceled") == "0";
            const auto from = spotMillisParam(request, "startTime");
            const auto to = spotMillisParam(request, "endTime");
            settleNow(symbol);
            std::lock_guard lock(self->mutex);
            const std::string account = self->accountOf(request);
            std::vector<const Impl::Order*> done;
            for (auto it = self->orders.rbegin(); it != self->orders.rend(); ++it) {
                const auto& order = it->second;
                if (order.account != account || Impl::isOpen(order)) continue;
                if (!symbol.empty() && order.symbol != symbol) continue;
                if ((!side.empty() && order.side != side) || (!type.empty() && order.type != type)) continue;
                if (!status.empty() && std::to_string(order.status) != status) continue;
                if (hideCancelled && order.status == 4) continue;
                if ((from && order.created < *from) || (to && order.created > *to)) continue;
                done.push_back(&order);
            }
            json::array list;
            for (std::size_t i = page.first; i < done.size() && i < page.first + page.size; ++i)
                list.push_back(self->orderObject(*done[i]));
            return success(json::object{{"count", std::to_string(done.size())}, {"orderList", std::move(list)}});
        },
        true);

    // The margin twin lists from the same books.
    const auto fillsOfOrder = [weak](const Request& request) -> Reply {
        auto self = weak.lock();
        if (!self) return failure("500", "exchange stopped", 500);
        const SpotPage page = spotPageOf(request);
        std::lock_guard lock(self->mutex);
        const std::string account = self->accountOf(request);
        const std::string symbol = spotLower(request.textParam("symbol"));
        const auto it = self->orders.find(spotIdParam(request, "order_id"));
        if (it == self->orders.end() || it->second.account != account || it->second.symbol != symbol)
            return failure(std::string(kUnknownOrderCode), "order not found");
        json::array list;
        const auto known = self->fills.find(it->first);
        const std::size_t count = known == self->fills.end() ? 0 : known->second.size();
        for (std::size_t i = page.first; i < count && i < page.first + page.size; ++i)
            list.push_back(self->fillObject(it->second, known->second[i]));
        return success(json::object{{"count", std::to_string(count)}, {"trade_list", std::move(list)}});
    };
    api.add(server, "trade/list_by_order", fillsOfOrder, true);
    api.add(server, "lever/trade/list_by_order", fillsOfOrder, true);

    api.add(
        server, "order/trade_limit_info",
        [weak](const Request& request) -> Reply {
            auto self = weak.lock();
            if (!self) return failure("500", "exchange stopped", 500);
            const std::string symbol = spotLower(request.textParam("symbol"));
            if (!self->pairs.contains(symbol)) return failure(std::string(kUnknownPairCode), "unknown trading pair");
            return success(json::object{{"trade_limit_sell_info", "0"},
                                        {"trade_symbol_can_mk_trade", "1"},
                                        {"trade_limit_buy_info", "0"},
                                        {"trade_symbol_sell_limit", "0"},
                                        {"trade_symbol_buy_limit", "0"}});
        },
        true);

    if (market) {
        market->setBookOverlay([weak](const std::string& symbol, json::array& asks, json::array& buys) {
            if (auto self = weak.lock()) self->overlay(symbol, asks, buys);
        });
    }
    return exchange;
}

}  // namespace ExchangeSim
