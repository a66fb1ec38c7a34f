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

}  // namespace ExchangeSim
