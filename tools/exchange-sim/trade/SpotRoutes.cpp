/*
 * Translates HTTP requests into calls on the spot model and writes its orders and fills as JSON.
 * The handlers check the texts of a request, find the account it acts for, call the model, and
 * turn a refusal into a code and a message. Both order lists settle resting orders against the
 * current price before they read, so that their states are up to date. The handlers share the
 * exchange through a weak pointer and answer with a 500 once it is gone. Besides the routes,
 * `install` hooks the users' open orders into the market's book frames.
 */
#include "exchange-sim/trade/SpotRoutes.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include <boost/json.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/trade/SpotExchange.hpp"

namespace ExchangeSim {

namespace json = boost::json;
using Keelbase::Decimal;
using Order = SpotModel::Order;

namespace {

// A positive decimal text, else none.
std::optional<Decimal> spotNumber(const std::string& text) {
    // A sign, an exponent or a blank is refused by this check. Zero gets through, and the model
    // turns down an order whose volume is zero. Texts such as "1.2.3" are left to `parseExact`.
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
    return Decimal::parseExact(text);
}

std::string spotLower(std::string text) {
    // The parameter is an unsigned char because `tolower` is undefined for the negative values a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// A whole number sent as text or as a number, else the fallback.
int spotIntParam(const Request& request, std::string_view key, int fallback) {
    const std::string text = request.textParam(key);
    if (auto value = spotNumber(text)) {
        // "2.9" becomes 2. The cap is applied before the conversion, so a very long number cannot
        // overflow the int.
        const auto whole = value->rounded({0, Keelbase::RoundingMode::Down});
        return whole > Decimal::fromInt64(1000000) ? 1000000 : static_cast<int>(std::stoll(whole.toString()));
    }
    const double number = request.numberParam(key, fallback);
    // Negative numbers arrive here, since `spotNumber` takes no sign. Converting a NaN or an
    // out-of-range double to int is undefined, hence the finite check and the clamp.
    return std::isfinite(number) ? static_cast<int>(std::clamp(number, -1e6, 1e6)) : fallback;
}

// An order id text; anything else names no order.
std::int64_t spotIdParam(const Request& request, std::string_view key) {
    const std::string text = request.textParam(key);
    // Numbers of 18 digits fit into 64 bits, so `strtoll` cannot overflow. The model counts its
    // ids up from 1001, so -1 matches no order.
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::strtoll(text.c_str(), nullptr, 10);
}

// A time bound in milliseconds; a text of up to 12 digits counts as seconds.
std::optional<std::int64_t> spotMillisParam(const Request& request, std::string_view key) {
    const std::string text = request.textParam(key);
    if (text.empty() || text.size() > 18 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const std::int64_t value = std::strtoll(text.c_str(), nullptr, 10);
    // "1700000000" has 10 digits and becomes 1700000000000, while a text of 13 digits is taken as
    // it is. Twelve digits times 1000 still fit into 64 bits.
    return text.size() > 12 ? value : value * 1000;
}

// Pages count from 1 and hold 20 orders unless asked otherwise.
struct SpotPage {
    std::size_t first = 0;
    std::size_t size = 20;
};
SpotPage spotPageOf(const Request& request) {
    // A request for 500 orders a page gets 100, and one for 0 gets 1.
    const int size = std::clamp(spotIntParam(request, "pageSize", 20), 1, 100);
    // The lower bound matters for the unsigned offset below, where a page of 0 would wrap around.
    // Page 3 of 20 starts at index 40.
    const int page = std::clamp(spotIntParam(request, "page", 1), 1, 1000000);
    return {static_cast<std::size_t>(page - 1) * static_cast<std::size_t>(size), static_cast<std::size_t>(size)};
}

Keelbase::DecimalRounding spotScale(int decimals) {
    return {static_cast<std::int16_t>(decimals), Keelbase::RoundingMode::Plain};
}

// The codes are views of string literals, so `data()` ends in a null and can be handed on as a C
// string. Meant for real refusals: `none` would also come out as the unknown-order code.
const char* spotCodeOf(SpotModel::Refusal refusal) {
    switch (refusal) {
        case SpotModel::Refusal::unknownPair:
            return SpotExchange::kUnknownPairCode.data();
        case SpotModel::Refusal::tooSmall:
            return SpotExchange::kTooSmallCode.data();
        case SpotModel::Refusal::insufficient:
            return SpotExchange::kInsufficientCode.data();
        default:
            return SpotExchange::kUnknownOrderCode.data();
    }
}

json::object spotOrderObject(const Request& request, const PairQuote& pair, const Order& order) {
    // The volume of a market buy is quote money. It is therefore written at the price's precision,
    // and its remaining volume is given as "0", since taking dealt base coin from quote money has
    // no meaning.
    const bool marketBuy = order.isMarket() && order.buys();
    // The order list shows the state as the exchange words it, in the program's language.
    static const Words statusTexts[] = {
        {"", ""}, {"Open", "未成交"}, {"Filled", "已成交"}, {"Partly filled", "部分成交"}, {"Cancelled", "已撤单"}};
    // The status number doubles as the index into the texts, whose blank first entry fills the
    // unused 0. A new status needs its text at the matching place.
    const int status = static_cast<int>(order.status);
    // The average price is money over volume: 1 dealt at 10 and 3 at 12 make 46 over 4, so 11.5.
    // An order without deals gives "0" instead of dividing by zero. The total of a limit order is
    // what was asked for, that of a market order what was dealt.
    return json::object{
        {"id", std::to_string(order.id)},
        {"side", order.side},
        {"type", order.type},
        {"price", order.isMarket() ? "0" : SpotExchange::fixed(order.price, pair.precision)},
        {"volume", SpotExchange::plain(order.volume, marketBuy ? pair.precision : pair.volumePrecision)},
        {"deal_volume", SpotExchange::plain(order.dealVolume, pair.volumePrecision)},
        {"deal_money", SpotExchange::plain(order.dealMoney)},
        {"remain_volume", marketBuy ? "0" : SpotExchange::plain(order.remaining(), pair.volumePrecision)},
        {"avg_price",
         order.dealVolume.sign() > 0
             ? SpotExchange::fixed(order.dealMoney.divide(order.dealVolume, spotScale(pair.precision)), pair.precision)
             : "0"},
        {"total_price", SpotExchange::plain(order.isMarket() ? order.dealMoney : order.price.multiply(order.volume))},
        {"baseCoin", pair.base},
        {"countCoin", pair.quote},
        {"symbol", order.symbol},
        {"status", std::to_string(status)},
        {"status_text", request.inLanguage(statusTexts[status])},
        {"created_at", std::to_string(order.created)},
        {"time_long", std::to_string(order.created)},
        {"source", ""},
        {"isCloseCancelOrder", "0"},
    };
}

// The side comes from the order, because a fill does not carry one. Time and price each go out
// under two keys with the same text.
json::object spotFillObject(const PairQuote& pair, const Order& order, const SpotModel::Fill& fill) {
    const std::string price = SpotExchange::fixed(fill.price, pair.precision);
    const std::string time = std::to_string(fill.time);
    return json::object{
        {"id", std::to_string(fill.id)},
        {"time_long", time},
        {"ctime", time},
        {"price", price},
        {"deal_price", price},
        {"volume", SpotExchange::plain(fill.volume, pair.volumePrecision)},
        {"side", order.side},
        {"fee", SpotExchange::plain(fill.fee)},
        {"feeCoin", fill.feeCoin},
    };
}

// Lays the open orders onto a book frame's levels: on a level of the same
// price text, else as a level of its own in price order.
void spotOverlay(SpotExchange& exchange, const std::string& symbol, json::array& asks, json::array& buys) {
    const auto* pair = exchange.model().pair(symbol);
    if (!pair) return;
    for (const auto& order : exchange.model().openOrders(symbol)) {
        const bool bid = order.buys();
        json::array& levels = bid ? buys : asks;
        // Levels are matched by text, so a frame's prices have to be written at the pair's
        // precision for an order to join one.
        const std::string price = SpotExchange::fixed(order.price, pair->precision);
        const Decimal amount = order.remaining();
        auto at = levels.begin();
        for (; at != levels.end(); ++at) {
            const auto& level = at->as_array();
            const std::string levelPrice(level.at(0).as_string());
            if (levelPrice == price) break;
            const Decimal value = Decimal::parse(levelPrice);
            // Expects bids from high to low and asks from low to high, and stops at the first
            // worse level. A bid of 99 between 100 and 98 stops at 98 and is inserted before it; a
            // price worse than the whole side goes to the end.
            if (bid ? value < order.price : value > order.price) break;
        }
        if (at != levels.end() && std::string(at->as_array().at(0).as_string()) == price) {
            auto& level = at->as_array();
            // Adding to the level keeps what the market shows there, and several orders at one
            // price add up the same way.
            const Decimal volume = Decimal::parse(std::string(level.at(1).as_string())).add(amount);
            level.at(1) = SpotExchange::fixed(volume, 4);
        } else {
            levels.insert(at, json::array{price, SpotExchange::fixed(amount, 4)});
        }
    }
}

}  // namespace

// Public way to the same object the order routes answer with.
json::object SpotRoutes::orderObject(const Request& request, const PairQuote& pair, const Order& order) {
    return spotOrderObject(request, pair, order);
}

json::object SpotRoutes::fillObject(const PairQuote& pair, const Order& order, const SpotModel::Fill& fill) {
    return spotFillObject(pair, order, fill);
}

void SpotRoutes::install(Server& server, ApiEndpoints& api, const std::shared_ptr<SpotExchange>& exchange) {
    // The handlers capture this weak pointer, so the routes do not keep the exchange alive. Each
    // one locks it for the length of a request.
    std::weak_ptr<SpotExchange> weak = exchange;
    const auto add = [&](const char* path, ApiEndpoints::Handler handler) {
        api.add(server, path, std::move(handler), true);
    };

    add("order/create", [weak](const Request& request) -> Reply {
        auto self = weak.lock();
        if (!self) return failure("500", "exchange stopped", 500);
        SpotModel::NewOrder order;
        order.symbol = spotLower(request.textParam("symbol"));
        order.side = request.textParam("side");
        order.type = request.textParam("type");
        // The model treats a side other than "BUY" as a sell and tells the types apart by "1" and
        // "2" alone, so other texts have to be stopped here.
        if (order.symbol.empty() || (order.side != "BUY" && order.side != "SELL") ||
            (order.type != "1" && order.type != "2"))
            return failure(std::string(SpotExchange::kMissingCode), "symbol, side and type are required");
        if (!self->model().pair(order.symbol))
            return failure(std::string(SpotExchange::kUnknownPairCode), "unknown trading pair");
        const auto volume = spotNumber(request.textParam("volume"));
        // A market order's price is not read at all. It gets a zero, so that the check below fails
        // just for a limit order without a usable price.
        const auto price =
            order.type == "1" ? spotNumber(request.textParam("price")) : std::optional<Decimal>(Decimal());
        if (!volume || !price)
            return failure(std::string(SpotExchange::kMissingCode), "volume and price must be numbers");
        order.volume = *volume;
        order.price = *price;
        std::vector<SpotModel::Deal> deals;
        const auto placed = self->model().place(self->accountOf(request), order, self->levels(order.symbol), deals);
        // Published even when the order was refused: `place` settles the resting orders before it
        // tries to hold the money, so an order with insufficient balance can still leave deals to
        // show.
        self->publish(deals);
        if (placed.refusal != SpotModel::Refusal::none) {
            const char* message = placed.refusal == SpotModel::Refusal::tooSmall       ? "order below the minimum"
                                  : placed.refusal == SpotModel::Refusal::insufficient ? "insufficient balance"
                                                                                       : "unknown trading pair";
            return failure(spotCodeOf(placed.refusal), message);
        }
        return success(spotOrderObject(request, *self->model().pair(order.symbol), placed.order));
    });

    const ApiEndpoints::Handler cancel = [weak](const Request& request) -> Reply {
        auto self = weak.lock();
        if (!self) return failure("500", "exchange stopped", 500);
        // A malformed id, a wrong symbol, another account's order and a finished order all come
        // back as the same refusal.
        const auto refusal = self->model().cancel(self->accountOf(request), spotLower(request.textParam("symbol")),
                                                  spotIdParam(request, "orderId"));
        if (refusal != SpotModel::Refusal::none)
            return failure(std::string(SpotExchange::kUnknownOrderCode), "order not found or already finished");
        return success();
    };
    add("order/cancel", cancel);

    add("order/list/new", [weak](const Request& request) -> Reply {
        auto self = weak.lock();
        if (!self) return failure("500", "exchange stopped", 500);
        // An empty symbol asks for every pair.
        const std::string symbol = spotLower(request.textParam("symbol"));
        const auto* pair = self->model().pair(symbol);
        if (!symbol.empty() && !pair)
            return failure(std::string(SpotExchange::kUnknownPairCode), "unknown trading pair");
        const SpotPage page = spotPageOf(request);
        const std::string side = request.textParam("side");
        const std::string type = request.textParam("type");
        // An order the price has already passed is filled here first, and so drops out of the open
        // list below. With an empty symbol this covers each pair that has open orders.
        self->settleNow(symbol);
        const std::string account = self->accountOf(request);
        const auto open = self->model().orders(account, [&](const Order& order) {
            return (symbol.empty() || order.symbol == symbol) && order.isOpen() &&
                   (side.empty() || order.side == side) && (type.empty() || order.type == type);
        });
        json::array list;
        // With 45 matches and 20 a page, page 3 lists indexes 40 to 44, and a page beyond the end
        // is an empty list. The count in the reply is that of all matches, not of the page.
        for (std::size_t i = page.first; i < open.size() && i < page.first + page.size; ++i)
            list.push_back(spotOrderObject(request, *self->model().pair(open[i].symbol), open[i]));
        json::object data{{"symbol", symbol}, {"count", std::to_string(open.size())}};
        // Balances, minimums and precisions belong to one pair, so a request for all pairs goes
        // without them.
        if (pair) {
            data["baseCoinBalance"] = self->available(account, pair->base);
            data["countCoinBalance"] = self->available(account, pair->quote);
            data["minPrice"] = pair->limitPriceMin;
            data["minVolume"] = pair->limitVolumeMin;
            data["pricePrecision"] = pair->precision;
            data["volumePrecision"] = pair->volumePrecision;
        }
        data["orderList"] = std::move(list);
        return success(std::move(data));
    });

    add("v4/order/entrust_history", [weak](const Request& request) -> Reply {
        auto self = weak.lock();
        if (!self) return failure("500", "exchange stopped", 500);
        const std::string symbol = spotLower(request.textParam("symbol"));
        if (!symbol.empty() && !self->model().pair(symbol))
            return failure(std::string(SpotExchange::kUnknownPairCode), "unknown trading pair");
        const SpotPage page = spotPageOf(request);
        const std::string side = request.textParam("side");
        const std::string type = request.textParam("type");
        const std::string status = request.textParam("status");
        // Cancelled orders are hidden for exactly "0"; a missing or different value shows them.
        const bool hideCancelled = request.textParam("isShowCanceled") == "0";
        const auto from = spotMillisParam(request, "startTime");
        const auto to = spotMillisParam(request, "endTime");
        // Orders the price has passed become filled here and show up in this very reply.
        self->settleNow(symbol);
        const auto done = self->model().orders(self->accountOf(request), [&](const Order& order) {
            if (order.isOpen()) return false;
            if (!symbol.empty() && order.symbol != symbol) return false;
            if ((!side.empty() && order.side != side) || (!type.empty() && order.type != type)) return false;
            // Compared as the number's text, so "2" asks for filled and "4" for cancelled orders.
            // "1" and "3" find nothing, as open orders are already out.
            if (!status.empty() && std::to_string(static_cast<int>(order.status)) != status) return false;
            if (hideCancelled && order.status == SpotModel::Status::cancelled) return false;
            // Both bounds are inclusive and look at when the order was created, not at when it
            // ended. A bound that is missing or is no number does not limit.
            return !((from && order.created < *from) || (to && order.created > *to));
        });
        json::array list;
        for (std::size_t i = page.first; i < done.size() && i < page.first + page.size; ++i)
            list.push_back(spotOrderObject(request, *self->model().pair(done[i].symbol), done[i]));
        return success(json::object{{"count", std::to_string(done.size())}, {"orderList", std::move(list)}});
    });

    const ApiEndpoints::Handler fillsOfOrder = [weak](const Request& request) -> Reply {
        auto self = weak.lock();
        if (!self) return failure("500", "exchange stopped", 500);
        const SpotPage page = spotPageOf(request);
        const std::string account = self->accountOf(request);
        const std::string symbol = spotLower(request.textParam("symbol"));
        const auto order = self->model().order(spotIdParam(request, "order_id"));
        // An order of another account gets the same answer as a missing one, so the reply does not
        // give away that it exists.
        if (!order || order->account != account || order->symbol != symbol)
            return failure(std::string(SpotExchange::kUnknownOrderCode), "order not found");
        // Pages run from the oldest fill on, unlike the order lists, which begin with the newest.
        const auto fills = self->model().fills(order->id);
        const auto& pair = *self->model().pair(order->symbol);
        json::array list;
        for (std::size_t i = page.first; i < fills.size() && i < page.first + page.size; ++i)
            list.push_back(spotFillObject(pair, *order, fills[i]));
        return success(json::object{{"count", std::to_string(fills.size())}, {"trade_list", std::move(list)}});
    };
    add("trade/list_by_order", fillsOfOrder);

    add("order/trade_limit_info", [weak](const Request& request) -> Reply {
        auto self = weak.lock();
        if (!self) return failure("500", "exchange stopped", 500);
        if (!self->model().pair(spotLower(request.textParam("symbol"))))
            return failure(std::string(SpotExchange::kUnknownPairCode), "unknown trading pair");
        // The same fixed answer for each known pair; nothing here depends on the account or its
        // orders.
        return success(json::object{{"trade_limit_sell_info", "0"},
                                    {"trade_symbol_can_mk_trade", "1"},
                                    {"trade_limit_buy_info", "0"},
                                    {"trade_symbol_sell_limit", "0"},
                                    {"trade_symbol_buy_limit", "0"}});
    });

    // The exchange holds its market weakly, so there may be none; the routes are in place either
    // way.
    if (auto market = exchange->market()) {
        // The weak capture keeps the market from owning the exchange. Once the exchange is gone,
        // the callback leaves the frame's levels as they are.
        market->setBookOverlay([weak](const std::string& symbol, json::array& asks, json::array& buys) {
            if (auto self = weak.lock()) spotOverlay(*self, symbol, asks, buys);
        });
    }
}

}  // namespace ExchangeSim
