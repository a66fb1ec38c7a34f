// The requests of orders: placing, cancelling, plan orders and the order
// lists and fills, mapped onto the contract exchange's rules.

#include <algorithm>

#include <boost/json.hpp>

#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/contract/ContractExchange.hpp"

namespace json = boost::json;

namespace ExchangeSim {

using Impl = ContractUserState::Impl;
using Money::Decimal;
using Money::kStep;
namespace req = ContractRequests;

namespace {

// "BUY"/"SELL" and "OPEN"/"CLOSE"; none for anything else.
std::optional<bool> orderRoutesChoice(const std::string& text, const char* yes, const char* no) {
    // The match is exact, so "buy" gives none, as does an absent text. The choice is left open for
    // the order rules to judge and is not guessed.
    if (text == yes) return true;
    if (text == no) return false;
    return std::nullopt;
}

// A validity period in whole days as the order form sends it; 0 for any other text.
int orderRoutesDays(const std::string& text) {
    // Digits alone and at most four of them, so std::stoi can neither throw nor overflow. "14"
    // gives 14, while "0", "07", "1.5" and "12345" give 0.
    const bool plain = !text.empty() && text.size() <= 4 && text.front() != '0' &&
                       text.find_first_not_of("0123456789") == std::string::npos;
    return plain ? std::stoi(text) : 0;
}

// Translates the request without refusing anything: doubtful values are carried in the order, and
// placeOrder answers for them.
Impl::NewOrder orderRoutesNewOrder(const Request& request) {
    Impl::NewOrder order;
    order.contractId = req::id(request, "contractId");
    order.buy = orderRoutesChoice(req::text(request, "side"), "BUY", "SELL");
    order.open = orderRoutesChoice(req::text(request, "open"), "OPEN", "CLOSE");
    // A single digit is taken; an absent type or a longer text such as "12" leaves the default of
    // NewOrder.
    if (const std::string type = req::text(request, "type"); type.size() == 1 && type[0] >= '0' && type[0] <= '9')
        order.type = type[0] - '0';
    order.plan = req::flag(request, "isConditionOrder");
    order.lever = req::sentNumber(request, "leverageLevel");
    order.price = Money::param(request, "price");
    order.volume = Money::param(request, "volume");
    order.triggerPrice = Money::param(request, "triggerPrice");
    order.takeProfit = req::sentNumber(request, "takerProfitTrigger");
    order.stopLoss = req::sentNumber(request, "stopLossTrigger");
    // A period that was not sent keeps the default, while one sent in a bad form becomes 0, so the
    // two cases stay distinct.
    if (const std::string days = req::text(request, "expireTime"); !days.empty())
        order.validityDays = orderRoutesDays(days);
    order.triggerType = req::text(request, "triggerType");
    // On unless the request says "0"; an absent value leaves the check on.
    order.checkLiquidation = req::text(request, "isCheckLiq") != "0";
    return order;
}

Impl::Cancel orderRoutesCancel(const Request& request) {
    Impl::Cancel cancel;
    cancel.contractId = req::id(request, "contractId");
    // The orderId is filled whenever some text was sent, because leaving it empty means cancelling
    // all. A malformed id therefore stays a request for one order and does not widen to all of
    // them.
    if (!req::text(request, "orderId").empty()) cancel.orderId = req::id(request, "orderId");
    cancel.plan = req::flag(request, "isConditionOrder");
    return cancel;
}

}  // namespace

void Impl::installOrders(Server& server, ContractApi& api) {
    add(server, api, "order/order_create",
        [](Impl& self, const std::string& token, User& user, const Request& request) {
            // placeOrder returns a refusal or nothing, and nothing means the order was accepted.
            const auto refusal = self.placeOrder(token, user, orderRoutesNewOrder(request));
            return refusal ? req::refuse(*refusal) : success();
        });
    add(server, api, "order/order_cancel",
        [](Impl& self, const std::string& token, User& user, const Request& request) {
            const auto cancel = orderRoutesCancel(request);
            if (cancel.orderId) {
                const auto refusal = self.cancelOrder(token, user, cancel);
                return refusal ? req::refuse(*refusal) : success();
            }
            // Reached without an orderId. The contract and the plan flag travel in cancel, and the
            // reply tells how many orders were cancelled.
            const auto all = self.cancelAll(token, user, cancel);
            return all.refusal ? req::refuse(*all.refusal) : success(json::object{{"count", all.count}});
        });
    // The lists, newest first; "type" narrows them to one order type.
    auto lists = [](bool plans, bool history) {
        // Builds one handler for each pair of flags. They are captured by value because the
        // handler outlives this call.
        return [plans, history](Impl& self, const std::string& token, User& user, const Request& request) {
            const std::int64_t contractId = req::id(request, "contractId");
            // A contractId of 0 that passes here means no narrowing: the filter below compares
            // contracts only for ids above 0.
            if (auto refusal = req::unknownContract(contractId)) return *refusal;
            const std::string type = req::text(request, "type");
            // Pointers into the user's lists and the book, not copies; those containers must not
            // change until the replies are built.
            std::vector<const Order*> items;
            auto take = [&](const Order& order) {
                if (contractId > 0 && order.contractId != contractId) return;
                // Compared as text, so "1" matches type 1 but "01" matches nothing.
                if (!type.empty() && std::to_string(order.type) != type) return;
                items.push_back(&order);
            };
            if (plans) {
                // Walked from the back, so newest first depends on these lists being appended to
                // in order of time.
                const auto& source = history ? user.finishedPlans : user.planOrders;
                for (auto it = source.rbegin(); it != source.rend(); ++it) take(*it);
                // A position's take-profit and stop-loss wait on their trigger as plan orders do.
                if (!history) {
                    for (auto it = user.stopOrders.rbegin(); it != user.stopOrders.rend(); ++it) take(*it);
                    // Two lists, each newest first, were put one after the other, so they have to
                    // be merged by id: plans 9 and 4 with stop 7 become 9, 7, 4. This needs ids
                    // that rise across both kinds.
                    std::stable_sort(items.begin(), items.end(),
                                     [](const Order* a, const Order* b) { return a->id > b->id; });
                }
            } else if (history) {
                for (auto it = user.finished.rbegin(); it != user.finished.rend(); ++it) take(*it);
            } else {
                // The book holds the open orders of all users, so the token test is what keeps
                // other users' orders out of the reply.
                for (auto it = self.book.rbegin(); it != self.book.rend(); ++it)
                    if (it->token == token) take(*it);
            }
            // Paging comes after filtering, so positions count matching orders. The count in the
            // reply is the total, not the page: 45 matches in pages of 20 report 45 each time.
            const auto page = req::page(request);
            json::array list;
            for (std::size_t k = 0; k < items.size(); ++k)
                if (page.holds(static_cast<std::int64_t>(k))) list.push_back(self.orderReply(*items[k]));
            json::object reply{{plans ? "trigOrderList" : "orderList", std::move(list)}, {"count", items.size()}};
            // Both list keys are present in every reply, the one that does not apply being an
            // empty array.
            reply[plans ? "orderList" : "trigOrderList"] = json::array{};
            return success(std::move(reply));
        };
    };
    add(server, api, "order/current_order_list", lists(false, false));
    add(server, api, "order/history_order_list", lists(false, true));
    add(server, api, "order/trigger_order_list", lists(true, false));
    add(server, api, "order/history_trigger_order_list", lists(true, true));
    // The fills of one order, or without an order id those of the contract; newest first.
    add(server, api, "order/get_trade_info", [](Impl&, const std::string&, User& user, const Request& request) {
        const std::int64_t contractId = req::id(request, "contractId");
        if (auto refusal = req::unknownContract(contractId)) return *refusal;
        const bool oneOrder = !req::text(request, "orderId").empty();
        const std::int64_t orderId = req::id(request, "orderId");
        json::array list;
        for (auto fill = user.fills.rbegin(); fill != user.fills.rend(); ++fill) {
            // With an order id the contract is not compared, so an order's fills are found
            // whatever contractId says. Without one, a contractId above 0 narrows the list and 0
            // lets all of the user's fills through.
            if (oneOrder ? fill->orderId != orderId : contractId > 0 && fill->contractId != contractId) continue;
            // Used without a check, so a fill may exist only for a contract that has terms.
            const auto& terms = *ContractTerms::find(fill->contractId);
            // The price is written in the contract's own decimals, and the fee in six, matching
            // feeCoinPrecision. The fill's id is text while orderId and contractId are numbers.
            // All matching fills are sent, without paging.
            list.push_back(json::object{{"id", std::to_string(fill->id)},
                                        {"orderId", fill->orderId},
                                        {"contractId", fill->contractId},
                                        {"symbol", terms.symbol},
                                        {"pricePrecision", std::to_string(terms.priceDecimals)},
                                        {"price", terms.priceText(fill->price)},
                                        {"volume", Money::plain(fill->volume)},
                                        {"fee", Money::fixed(fill->fee, 6)},
                                        {"feeCoin", terms.marginCoin},
                                        {"feeCoinPrecision", 6},
                                        {"side", fill->buy ? "BUY" : "SELL"},
                                        {"open", fill->open ? "OPEN" : "CLOSE"},
                                        {"role", fill->maker ? "MAKER" : "TAKER"},
                                        {"ctime", std::to_string(fill->ctime)}});
        }
        return success(json::object{{"tradeList", std::move(list)}});
    });
}

}  // namespace ExchangeSim
