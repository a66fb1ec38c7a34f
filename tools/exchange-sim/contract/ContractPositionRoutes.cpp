// The requests of positions: their lists, margin, closing and their
// take-profit and stop-loss, mapped onto the contract exchange's rules.

#include <algorithm>

#include <boost/json.hpp>

#include "exchange-sim/Server.hpp"
#include "exchange-sim/contract/ContractExchange.hpp"

namespace json = boost::json;

namespace ExchangeSim {

using Impl = ContractUserState::Impl;
using ContractMoney::Decimal;
using ContractMoney::kStep;
namespace req = ContractRequests;

void Impl::installPositions(Server& server, ContractApi& api) {
    add(server, api, "position/change_position_margin",
        [](Impl& self, const std::string& token, User& user, const Request& request) {
            const std::int64_t positionId = req::id(request, "positionId");
            auto it = std::find_if(user.positions.begin(), user.positions.end(),
                                   [&](const Position& position) { return position.id == positionId; });
            if (it == user.positions.end()) return req::refuse(kUnknownPositionCode, "No such position");
            if (it->positionType != kIsolated)
                return req::refuse(kMarginCode, "Only an isolated position's margin can be changed");
            const auto given = ContractMoney::param(request, "amount");
            const std::string type = req::text(request, "type");
            // The app sends the change itself: margin taken out comes with its minus sign.
            if (!given || given->sign() == 0 || (given->sign() < 0 && type != "2"))
                return req::refuse(kBadNumberCode, "Invalid amount");
            if (type != "1" && type != "2") return req::refuse(kBadNumberCode, "Invalid type");
            const std::optional<Decimal> amount = given->sign() < 0 ? Decimal::fromInt64(0).subtract(*given) : *given;
            const auto& terms = *ContractTerms::find(it->contractId);
            if (type == "1") {
                if (*amount > self.availableOf(token, user, terms.marginCoin))
                    return req::refuse(kInsufficientCode, "Insufficient balance");
                it->margin = it->margin.add(*amount);
            } else {
                const json::object reply = self.positionReply(token, user, *it);
                const auto removable = ContractMoney::read(reply.at("canSubMarginAmount").as_string());
                if (!removable || *amount > *removable)
                    return req::refuse(kMarginCode, "The margin cannot be reduced that far");
                it->margin = it->margin.subtract(*amount);
            }
            it->mtime = nowMs();
            return success();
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
        const std::int64_t contractId = req::id(request, "contractId");
        if (!ContractTerms::find(contractId)) return req::refuse(kUnknownContractCode, "No such contract");
        const std::string side = req::text(request, "side");
        if ((side != "BUY" && side != "SELL") || req::text(request, "open") != "CLOSE")
            return req::refuse(kBadNumberCode, "Invalid side");
        // A sell closes the long position.
        if (!self.closeAtMarket(token, user, contractId, side == "SELL", Decimal(), kUserSource))
            return req::refuse(kUnknownPositionCode, "No position to close");
        return success();
    });
    add(server, api, "order/close_all_position",
        [](Impl& self, const std::string& token, User& user, const Request& request) {
            const std::int64_t contractId = req::id(request, "contractId");
            if (auto refusal = req::unknownContract(contractId)) return *refusal;
            std::vector<std::pair<std::int64_t, bool>> held;
            for (const auto& position : user.positions)
                if (contractId == 0 || position.contractId == contractId)
                    held.emplace_back(position.contractId, position.isLong);
            for (const auto& [id, isLong] : held) self.closeAtMarket(token, user, id, isLong, Decimal(), kUserSource);
            return success();
        });
    // Take-profit and stop-loss orders of a position: each is refused on its
    // own when its trigger price is not positive.
    add(server, api, "order/condition_create",
        [](Impl& self, const std::string& token, User& user, const Request& request) {
            const std::int64_t contractId = req::id(request, "contractId");
            const auto* terms = ContractTerms::find(contractId);
            if (!terms) return req::refuse(kUnknownContractCode, "No such contract");
            boost::system::error_code ec;
            auto list = json::parse(req::text(request, "orderListStr"), ec);
            if (ec || !list.is_array()) return req::refuse(kBadOrderListCode, "Bad order list");
            const std::string side = req::text(request, "side");
            if (side != "BUY" && side != "SELL") return req::refuse(kBadNumberCode, "Invalid side");
            const std::int64_t positionId = req::id(request, "positionId");
            // The orders close the position: its contract, and the side opposite to it.
            const auto held = std::find_if(user.positions.begin(), user.positions.end(), [&](const Position& p) {
                return p.id == positionId && p.contractId == contractId && p.isLong == (side == "SELL");
            });
            if (held == user.positions.end()) return req::refuse(kUnknownPositionCode, "No such position");
            const Decimal mark = self.priceOf(contractId);
            json::array replies;
            for (const auto& entry : list.as_array()) {
                const auto* leg = entry.if_object();
                const auto* trigger = leg ? leg->if_contains("triggerPrice") : nullptr;
                const auto price = trigger && trigger->is_string() ? ContractMoney::read(trigger->as_string())
                                                                   : std::optional<Decimal>();
                if (!price || price->sign() <= 0) {
                    replies.push_back(
                        json::object{{"code", kTriggerCode}, {"msg", "Trigger price invalid"}, {"succ", false}});
                    continue;
                }
                // "triggerType" "1" is a stop-loss and "2" a take-profit; "type" 1
                // closes at "price", 2 at the market (a text "STOP_LOSS" there names the kind).
                const auto* kind = leg->if_contains("triggerType");
                const auto* execution = leg->if_contains("type");
                const bool loss = kind ? kind->is_string() && kind->as_string() == "1"
                                       : execution && execution->is_string() && execution->as_string() == "STOP_LOSS";
                const bool limit = execution && execution->is_int64() && execution->as_int64() == kLimit;
                // A take-profit lies on the position's winning side of the price, a stop-loss on the other.
                if (*price == mark || ((*price > mark) != (held->isLong != loss))) {
                    replies.push_back(
                        json::object{{"code", kTriggerCode},
                                     {"msg", loss ? "The stop-loss price is on the wrong side of the price"
                                                  : "The take-profit price is on the wrong side of the price"},
                                     {"succ", false}});
                    continue;
                }
                // Whole contracts, or the whole position when none are given.
                const auto* volume = leg->if_contains("volume");
                const std::string volumeText = volume && volume->is_string() ? std::string(volume->as_string()) : "";
                const auto size =
                    volumeText.empty() ? std::optional<Decimal>(Decimal()) : ContractMoney::read(volumeText);
                const auto* priceText = leg->if_contains("price");
                const auto execute = limit && priceText && priceText->is_string()
                                         ? ContractMoney::read(priceText->as_string())
                                         : std::optional<Decimal>(Decimal());
                if (!size || size->sign() < 0 || size->rounded({0, Keelbase::RoundingMode::Down}) != *size ||
                    !execute || (limit && execute->sign() <= 0)) {
                    replies.push_back(
                        json::object{{"code", kBadNumberCode}, {"msg", "Invalid order"}, {"succ", false}});
                    continue;
                }
                Order stop = self.stopOrder(token, *held, loss ? "STOP_LOSS" : "TAKE_PROFIT", *price, *size);
                if (limit) {
                    stop.type = kLimit;
                    stop.price = *execute;
                }
                user.stopOrders.push_back(std::move(stop));
                replies.push_back(json::object{{"code", "0"}, {"succ", true}});
            }
            return success(json::object{{"respList", std::move(replies)}});
        });
    add(server, api, "order/take_profit_stop_loss",
        [](Impl& self, const std::string&, User& user, const Request& request) {
            const std::int64_t contractId = req::id(request, "contractId");
            if (auto refusal = req::unknownContract(contractId)) return *refusal;
            json::array takeProfit, stopLoss;
            for (const auto& stop : user.stopOrders) {
                if (contractId > 0 && stop.contractId != contractId) continue;
                (stop.stopKind == "STOP_LOSS" ? stopLoss : takeProfit).push_back(self.orderReply(stop));
            }
            return success(
                json::object{{"takeProfitList", std::move(takeProfit)}, {"stopLossList", std::move(stopLoss)}});
        });
    add(server, api, "order/order_tpsl_cancel", [](Impl&, const std::string&, User& user, const Request& request) {
        const std::string ids = "," + req::text(request, "orderIds") + ",";
        if (ids == ",,") return req::refuse(kMissingCode, "orderIds is required");
        std::erase_if(user.stopOrders, [&](const Order& stop) {
            return ids.find("," + std::to_string(stop.id) + ",") != std::string::npos;
        });
        return success();
    });
}

}  // namespace ExchangeSim
