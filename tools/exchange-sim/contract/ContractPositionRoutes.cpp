// The requests of positions: their lists, margin, closing and their
// take-profit and stop-loss, mapped onto the contract exchange's rules.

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

Reply positionRoutesReply(const std::optional<Impl::Refusal>& refusal) {
    return refusal ? req::refuse(*refusal) : success();
}

// A number of a leg sent as text; none when it is not, or is no number.
std::optional<Decimal> positionRoutesNumber(const json::object& leg, std::string_view key) {
    const auto* value = leg.if_contains(key);
    return value && value->is_string() ? Money::read(value->as_string()) : std::nullopt;
}

// The legs of "orderListStr"; none when it is no list.
std::optional<std::vector<Impl::StopLeg>> positionRoutesLegs(const std::string& text) {
    boost::system::error_code ec;
    auto list = json::parse(text, ec);
    if (ec || !list.is_array()) return std::nullopt;
    std::vector<Impl::StopLeg> legs;
    for (const auto& entry : list.as_array()) {
        Impl::StopLeg leg;
        if (const auto* fields = entry.if_object()) {
            leg.trigger = positionRoutesNumber(*fields, "triggerPrice");
            // "triggerType" "1" is a stop-loss and "2" a take-profit; "type" 1
            // closes at "price", 2 at the market (a text "STOP_LOSS" there names the kind).
            const auto* kind = fields->if_contains("triggerType");
            const auto* execution = fields->if_contains("type");
            leg.loss = kind ? kind->is_string() && kind->as_string() == "1"
                            : execution && execution->is_string() && execution->as_string() == "STOP_LOSS";
            leg.limit = execution && execution->is_int64() && execution->as_int64() == Impl::kLimit;
            leg.price = positionRoutesNumber(*fields, "price");
            const auto* volume = fields->if_contains("volume");
            if (volume && volume->is_string() && !volume->as_string().empty())
                leg.volume = Money::read(volume->as_string()).value_or(Decimal::notANumber());
        }
        legs.push_back(std::move(leg));
    }
    return legs;
}

// "BUY" or "SELL" as whether it is a sell; none for anything else.
std::optional<bool> positionRoutesSell(const std::string& side) {
    if (side == "SELL") return true;
    if (side == "BUY") return false;
    return std::nullopt;
}

// The ids of a comma-separated list; anything but plain digits names no order.
std::vector<std::int64_t> positionRoutesIds(const std::string& text) {
    std::vector<std::int64_t> ids;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = std::min(text.find(',', start), text.size());
        const auto id = text.substr(start, end - start);
        if (!id.empty() && id.size() <= 18 && id.front() != '0' &&
            id.find_first_not_of("0123456789") == std::string::npos)
            ids.push_back(std::stoll(id));
        start = end + 1;
    }
    return ids;
}

}  // namespace

void Impl::installPositions(Server& server, ContractApi& api) {
    add(server, api, "position/change_position_margin",
        [](Impl& self, const std::string& token, User& user, const Request& request) {
            const std::string type = req::text(request, "type");
            const auto add = type == "1"   ? std::optional<bool>(true)
                             : type == "2" ? std::optional<bool>(false)
                                           : std::nullopt;
            return positionRoutesReply(self.changeMargin(token, user, req::id(request, "positionId"),
                                                         Money::param(request, "amount"), add));
        });
    add(server, api, "position/history_position_list",
        [](Impl& self, const std::string& token, User& user, const Request& request) {
            const std::int64_t contractId = req::id(request, "contractId");
            if (auto refusal = req::unknownContract(contractId)) return *refusal;
            const std::string side = req::text(request, "side");
            const auto page = req::page(request);
            json::array list;
            std::int64_t index = 0;
            for (auto it = user.closedPositions.rbegin(); it != user.closedPositions.rend(); ++it) {
                if (contractId > 0 && it->contractId != contractId) continue;
                if ((side == "BUY" && !it->isLong) || (side == "SELL" && it->isLong)) continue;
                if (page.holds(index++)) list.push_back(self.positionReply(token, user, *it));
            }
            return success(json::object{{"positionList", std::move(list)}, {"count", index}});
        });
    // Closing at the price: one position, or every position (of a contract).
    add(server, api, "order/light_close", [](Impl& self, const std::string& token, User& user, const Request& request) {
        // A sell closes the long position.
        auto sell = positionRoutesSell(req::text(request, "side"));
        if (req::text(request, "open") != "CLOSE") sell.reset();
        return positionRoutesReply(self.closePosition(token, user, req::id(request, "contractId"), sell));
    });
    add(server, api, "order/close_all_position",
        [](Impl& self, const std::string& token, User& user, const Request& request) {
            return positionRoutesReply(self.closeAll(token, user, req::id(request, "contractId")));
        });
    // Take-profit and stop-loss orders of a position: each is refused on its
    // own when its trigger price is not positive.
    add(server, api, "order/condition_create",
        [](Impl& self, const std::string& token, User& user, const Request& request) {
            const auto sell = positionRoutesSell(req::text(request, "side"));
            const auto added = self.addStops(
                token, user, req::id(request, "contractId"), sell ? std::optional<bool>(!*sell) : std::nullopt,
                req::id(request, "positionId"), positionRoutesLegs(req::text(request, "orderListStr")));
            if (added.refusal) return req::refuse(*added.refusal);
            json::array replies;
            for (const auto& leg : added.legs)
                replies.push_back(leg ? json::object{{"code", leg->code}, {"msg", leg->message}, {"succ", false}}
                                      : json::object{{"code", "0"}, {"succ", true}});
            return success(json::object{{"respList", std::move(replies)}});
        });
    add(server, api, "order/take_profit_stop_loss",
        [](Impl& self, const std::string&, User& user, const Request& request) {
            const std::int64_t contractId = req::id(request, "contractId");
            if (auto refusal = req::unknownContract(contractId)) return *refusal;
            // "orderSide" names the position's side; its stops trade the other way.
            const std::string side = req::text(request, "orderSide");
            json::array takeProfit, stopLoss;
            for (const auto& stop : user.stopOrders) {
                if (contractId > 0 && stop.contractId != contractId) continue;
                if ((side == "BUY" && stop.buy) || (side == "SELL" && !stop.buy)) continue;
                (stop.stopKind == "STOP_LOSS" ? stopLoss : takeProfit).push_back(self.orderReply(stop));
            }
            return success(
                json::object{{"takeProfitList", std::move(takeProfit)}, {"stopLossList", std::move(stopLoss)}});
        });
    add(server, api, "order/order_tpsl_cancel", [](Impl& self, const std::string&, User& user, const Request& request) {
        const std::string ids = req::text(request, "orderIds");
        if (ids.empty()) return req::refuse(kMissingCode, "orderIds is required");
        self.cancelStops(user, positionRoutesIds(ids));
        return success();
    });
}

}  // namespace ExchangeSim
