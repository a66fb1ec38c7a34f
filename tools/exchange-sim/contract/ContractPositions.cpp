// Positions: fills opening and closing them, their margin, profit and
// liquidation price, closing them, take-profit and stop-loss, liquidation
// and funding.

#include <algorithm>

#include <boost/json/parse.hpp>

#include "exchange-sim/Server.hpp"
#include "exchange-sim/contract/ContractExchange.hpp"

namespace json = boost::json;

namespace ExchangeSim {

using Impl = ContractUserState::Impl;
using ContractMoney::Decimal;
using ContractMoney::kStep;
namespace req = ContractRequests;

Impl::Position* Impl::positionOf(User& user, std::int64_t contractId, bool isLong) {
    for (auto& position : user.positions)
        if (position.contractId == contractId && position.isLong == isLong) return &position;
    return nullptr;
}

Decimal Impl::closableOf(const std::string& token, const User&, const Position& position) const {
    Decimal claimed;
    for (const auto& order : book)
        if (order.token == token && !order.open && order.contractId == position.contractId &&
            order.buy == !position.isLong)
            claimed = claimed.add(order.volume.subtract(order.dealVolume));
    const Decimal left = position.volume.subtract(claimed);
    return left.sign() < 0 ? Decimal() : left;
}

void Impl::applyFill(User& user, const Order& order, const Decimal& price, const Decimal& volume, const Decimal& fee,
                     Decimal& realized) {
    const auto& terms = *ContractTerms::find(order.contractId);
    const std::int64_t now = nowMs();
    credit(user, terms.marginCoin, fee.negated(), order.open ? kOpenFeeRecord : kCloseFeeRecord, terms.symbol);
    // A close reduces the opposite position; in the one-way mode an opening
    // order does so too, and opens only what is left over.
    Decimal opening = order.open ? volume : Decimal();
    if (!order.open || user.positionModel == kOneWayMode) {
        if (Position* opposite = positionOf(user, order.contractId, !order.buy)) {
            const Decimal closed = std::min(volume, opposite->volume);
            opening = order.open ? volume.subtract(closed) : Decimal();
            reducePosition(user, order.token, *opposite, price, closed, opening.sign() > 0 ? Decimal() : fee, realized);
        }
    }
    if (opening.sign() <= 0) return;
    Position* position = positionOf(user, order.contractId, order.buy);
    if (!position) {
        Position fresh;
        fresh.id = ++nextId;
        fresh.contractId = order.contractId;
        fresh.isLong = order.buy;
        fresh.lever = order.lever;
        fresh.positionType = order.positionType;
        fresh.ctime = now;
        user.positions.push_back(fresh);
        position = &user.positions.back();
    }
    const Decimal total = position->volume.add(opening);
    position->avgPrice =
        position->avgPrice.multiply(position->volume).add(price.multiply(opening)).divide(total, kStep);
    position->volume = total;
    position->margin =
        position->margin.add(terms.value(opening, price).divide(Decimal::fromInt64(position->lever), kStep));
    position->fees = position->fees.add(fee);
    position->realized = position->realized.subtract(fee);
    position->mtime = now;
    // Take-profit and stop-loss sent with the order guard the position it opened.
    for (auto [trigger, kind] :
         {std::pair{&order.takeProfitTrigger, "TAKE_PROFIT"}, std::pair{&order.stopLossTrigger, "STOP_LOSS"}}) {
        if (trigger->empty()) continue;
        Order stop = stopOrder(order.token, *position, kind, ContractMoney::number(*trigger), opening);
        user.stopOrders.push_back(std::move(stop));
    }
}

void Impl::reducePosition(User& user, const std::string& token, Position& position, const Decimal& price,
                          const Decimal& closed, const Decimal& fee, Decimal& realized) {
    const auto& terms = *ContractTerms::find(position.contractId);
    const Decimal profit = terms.profit(position.isLong, closed, position.avgPrice, price);
    credit(user, terms.marginCoin, profit, position.isLong ? kLongSettledRecord : kShortSettledRecord, terms.symbol);
    realized = realized.add(profit);
    // The margin of the closed share goes back to the balance.
    const Decimal released = position.margin.multiply(closed).divide(position.volume, kStep);
    position.margin = position.margin.subtract(released);
    position.volume = position.volume.subtract(closed);
    position.closedVolume = position.closedVolume.add(closed);
    position.closeMoney = position.closeMoney.add(price.multiply(closed));
    position.closeProfit = position.closeProfit.add(profit);
    position.fees = position.fees.add(fee);
    position.realized = position.realized.add(profit).subtract(fee);
    position.mtime = nowMs();
    if (position.volume.sign() > 0) return;
    // Closed in full: to the history, and what still guarded or would close it ends.
    const std::int64_t id = position.id;
    const std::int64_t contractId = position.contractId;
    const bool isLong = position.isLong;
    position.margin = Decimal();
    user.closedPositions.push_back(position);
    std::erase_if(user.positions, [&](const Position& held) { return held.id == id; });
    std::erase_if(user.stopOrders, [&](const Order& stop) { return stop.positionId == id; });
    cancelCloses(token, contractId, isLong);
}

void Impl::cancelCloses(const std::string& token, std::int64_t contractId, bool isLong) {
    std::vector<Order> closes;
    std::erase_if(book, [&](Order& resting) {
        if (resting.token != token || resting.open || resting.contractId != contractId || resting.buy == isLong)
            return false;
        closes.push_back(std::move(resting));
        return true;
    });
    for (auto& resting : closes) {
        resting.status = resting.dealVolume.isZero() ? kCancelled : kPartialCancelled;
        finish(std::move(resting));
    }
}

Impl::Order Impl::closingOrder(const std::string& token, const Position& position) {
    Order order;
    order.id = ++nextId;
    order.token = token;
    order.contractId = position.contractId;
    order.buy = !position.isLong;
    order.open = false;
    order.type = kMarket;
    order.volume = position.volume;
    order.lever = position.lever;
    order.positionType = position.positionType;
    order.positionId = position.id;
    order.ctime = order.mtime = nowMs();
    return order;
}

Impl::Order Impl::stopOrder(const std::string& token, const Position& position, const char* kind,
                            const Decimal& trigger, const Decimal& volume) {
    Order stop = closingOrder(token, position);
    stop.volume = volume;
    stop.stopKind = kind;
    stop.triggerType = stop.stopKind == "STOP_LOSS" ? "1" : "2";
    stop.triggerPrice = trigger;
    stop.triggerAbove = trigger > priceOf(position.contractId);
    return stop;
}

std::optional<Decimal> Impl::liquidationPrice(const std::string& token, const User& user,
                                              const Position& position) const {
    const auto& terms = *ContractTerms::find(position.contractId);
    // An isolated position stands on its own margin; a cross position also on
    // the balance no margin holds (its own loss is what the price measures).
    Decimal margin = position.margin;
    if (position.positionType == kCross) {
        const Decimal free = balanceOf(user, terms.marginCoin).subtract(lockedOf(token, user, terms.marginCoin));
        if (free.sign() > 0) margin = margin.add(free);
    }
    return terms.orderLiquidationPrice(position.isLong, position.volume, position.avgPrice, margin,
                                       ContractMoney::number(ContractTerms::kMaxFeeRate));
}

json::object Impl::positionReply(const std::string& token, const User& user, const Position& position) const {
    const auto& terms = *ContractTerms::find(position.contractId);
    const Decimal mark = priceOf(position.contractId);
    const bool open = position.volume.sign() > 0;
    const Decimal unrealized =
        open ? terms.profit(position.isLong, position.volume, position.avgPrice, mark) : Decimal();
    const Decimal valueAtMark = terms.value(position.volume, mark);
    const Decimal keepRate = terms.tierFor(valueAtMark).marginRate;
    const auto liquidation = open ? liquidationPrice(token, user, position) : std::nullopt;
    // Maintenance margin over what the position has: margin and profit.
    const Decimal equity = position.margin.add(unrealized);
    const Decimal ratio =
        equity.sign() > 0 ? valueAtMark.multiply(keepRate, kStep).divide(equity, kStep) : Decimal::fromInt64(1);
    // Isolated margin above what the leverage needs at the mark may be taken out.
    Decimal removable = position.margin.add(std::min(unrealized, Decimal()))
                            .subtract(valueAtMark.divide(Decimal::fromInt64(position.lever), kStep));
    if (removable.sign() < 0 || position.positionType != kIsolated) removable = Decimal();
    const std::string closePrice = position.closedVolume.isZero()
                                       ? "0"
                                       : terms.priceText(position.closeMoney.divide(position.closedVolume, kStep));
    const std::string base = terms.symbol.substr(0, terms.symbol.find('-'));
    return json::object{
        {"id", position.id},
        {"contractId", position.contractId},
        {"instrument_id", position.contractId},
        {"contractName", terms.symbol},
        {"contractOtherName", terms.symbol},
        {"orderSide", position.isLong ? "BUY" : "SELL"},
        {"side", position.isLong ? "BUY" : "SELL"},
        {"positionType", std::to_string(position.positionType)},
        {"leverageLevel", std::to_string(position.lever)},
        {"positionVolume", ContractMoney::plain(open ? position.volume : position.closedVolume)},
        {"canCloseVolume", ContractMoney::plain(open ? closableOf(token, user, position) : Decimal())},
        {"openAvgPrice", terms.priceText(position.avgPrice)},
        {"openEndPrice", terms.priceText(position.avgPrice)},
        {"closePrice", closePrice},
        {"holdAmount", terms.coinText(position.margin)},
        {"openAmount", terms.coinText(position.margin)},
        {"indexPrice", terms.priceText(mark)},
        {"reducePrice", liquidation ? terms.priceText(*liquidation) : std::string("0")},
        {"marginRate", ContractMoney::fixed(ratio, 4)},
        {"keepRate", ContractMoney::plain(keepRate)},
        {"maxFeeRate", ContractTerms::kMaxFeeRate},
        {"unRealizedAmount", terms.coinText(unrealized)},
        {"realizedAmount", terms.coinText(position.realized)},
        {"profitRealizedAmount", terms.coinText(position.closeProfit)},
        {"historyRealizedAmount", terms.coinText(position.realized)},
        {"returnRate", position.margin.isZero() ? std::string("0")
                                                : ContractMoney::fixed(unrealized.divide(position.margin, kStep), 4)},
        {"canUseAmount", terms.coinText(availableOf(token, user, terms.marginCoin))},
        {"canSubMarginAmount", terms.coinText(removable)},
        {"positionBalance", terms.coinText(terms.value(position.volume, position.avgPrice))},
        {"settleProfit", terms.coinText(position.closeProfit)},
        {"tradeFee", terms.coinText(position.fees)},
        {"capitalFee", terms.coinText(position.funding)},
        {"closeProfit", terms.coinText(position.closeProfit)},
        {"shareAmount", terms.coinText(position.realized)},
        {"ctime", std::to_string(position.ctime)},
        {"mtime", std::to_string(position.mtime)},
        {"marginCoin", terms.marginCoin},
        {"pricePrecision", std::to_string(terms.priceDecimals)},
        {"marginCoinPrecision", std::to_string(terms.coinDecimals)},
        {"multiplier", ContractMoney::plain(terms.faceValue)},
        {"quote", terms.inverse ? "USD" : "USDT"},
        {"base", base},
        {"liquidated", position.liquidated},
    };
}

void Impl::liquidate(std::int64_t contractId) {
    const Decimal mark = priceOf(contractId);
    for (auto& [token, user] : users) {
        std::vector<std::pair<std::int64_t, Decimal>> due;
        for (const auto& position : user.positions) {
            if (position.contractId != contractId) continue;
            const auto price = liquidationPrice(token, user, position);
            if (price && (position.isLong ? mark <= *price : mark >= *price)) due.emplace_back(position.id, *price);
        }
        for (const auto& [id, price] : due) {
            auto it = std::find_if(user.positions.begin(), user.positions.end(),
                                   [&](const Position& held) { return held.id == id; });
            if (it == user.positions.end()) continue;
            // Its resting closes go first, then the whole position closes at the liquidation price.
            cancelCloses(token, contractId, it->isLong);
            it->liquidated = true;
            Order order = closingOrder(token, *it);
            order.source = kLiquidationSource;
            fill(order, price, order.volume, false);
            order.status = kFilled;
            finish(std::move(order));
        }
    }
}

void Impl::settleFunding(std::int64_t contractId, const Decimal& rate) {
    const auto& terms = *ContractTerms::find(contractId);
    const Decimal mark = priceOf(contractId);
    for (auto& [token, user] : users) {
        for (auto& position : user.positions) {
            if (position.contractId != contractId) continue;
            // What the position receives: shorts are paid what longs pay.
            Decimal received = terms.value(position.volume, mark).multiply(rate, kStep);
            if (position.isLong) received = received.negated();
            position.funding = position.funding.add(received);
            position.realized = position.realized.add(received);
            credit(user, terms.marginCoin, received, kFundingRecord, terms.symbol);
        }
    }
    liquidate(contractId);
}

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
            const std::optional<Decimal> amount =
                given->sign() < 0 ? Decimal::fromInt64(0).subtract(*given) : *given;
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
