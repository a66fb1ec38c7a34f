// Positions: fills opening and closing them, their margin, profit and
// liquidation price, closing them, take-profit and stop-loss, liquidation
// and funding.

#include <algorithm>

#include "exchange-sim/contract/ContractExchange.hpp"

namespace ExchangeSim {

using Impl = ContractUserState::Impl;
using Money::Decimal;
using Money::kStep;
namespace req = ContractRequests;

// Keeps each user's positions, at most one per contract and side, and moves the money their fills,
// closes and funding cause. Fills arrive through applyFill, which shrinks the opposite position by
// way of reducePosition before it opens or enlarges one. Closing requests and market stops return
// through closeAtMarket in the order code, while liquidation calls fill directly to set its own
// price. Margin is a claim on the balance, not a payment out of it, so only fees, profit and
// funding are credited. Pointers into user.positions go stale when a position is added or erased,
// so code looks them up again after a fill.
Impl::Position* Impl::positionOf(User& user, std::int64_t contractId, bool isLong) {
    for (auto& position : user.positions)
        if (position.contractId == contractId && position.isLong == isLong) return &position;
    return nullptr;
}

// Subtracts the unfilled part of the user's resting closes on this side. With 10 held and a close
// of 4 that has dealt 1, 7 are free. The result does not go below zero, even when the position has
// shrunk beneath its closes.
Decimal Impl::closableOf(const std::string& token, const User&, const Position& position) const {
    Decimal claimed;
    for (const auto& order : book)
        if (order.token == token && !order.open && order.contractId == position.contractId &&
            order.buy == !position.isLong)
            claimed = claimed.add(order.volume.subtract(order.dealVolume));
    const Decimal left = position.volume.subtract(claimed);
    return left.sign() < 0 ? Decimal() : left;
}

// Books the fee, then the closing part, then the opening part of one fill. Profit from the closing
// part is added to realized, which the caller must have initialised.
void Impl::applyFill(User& user, const Order& order, const Decimal& price, const Decimal& volume, const Decimal& fee,
                     Decimal& realized) {
    const auto& terms = *ContractTerms::find(order.contractId);
    const std::int64_t now = nowMs();
    // Charged once for the whole fill, whatever split follows; below, the fee is only attributed
    // to a position's own totals.
    credit(user, terms.marginCoin, fee.negated(), order.open ? kOpenFeeRecord : kCloseFeeRecord, terms.symbol);
    // A close reduces the opposite position; in the one-way mode an opening
    // order does so too, and opens only what is left over.
    Decimal opening = order.open ? volume : Decimal();
    // In the one-way mode a sell to open 5 against a long of 3 closes the 3 and opens a short of
    // 2. In the other mode an opening order leaves the opposite position alone.
    if (!order.open || user.positionModel == kOneWayMode) {
        if (Position* opposite = positionOf(user, order.contractId, !order.buy)) {
            const Decimal closed = std::min(volume, opposite->volume);
            opening = order.open ? volume.subtract(closed) : Decimal();
            // The fee is attributed to one position only: the newly opened one if anything is left
            // to open, otherwise the reduced one. The opposite pointer may dangle after this call,
            // as a full close erases the position.
            reducePosition(user, order.token, *opposite, price, closed, opening.sign() > 0 ? Decimal() : fee, realized);
        }
    }
    if (opening.sign() <= 0) return;
    Position* position = positionOf(user, order.contractId, order.buy);
    // The order's leverage and margin mode apply only to a new position; an existing one keeps its
    // own.
    if (!position) {
        Position fresh;
        fresh.id = ++nextId;
        fresh.contractId = order.contractId;
        fresh.isLong = order.buy;
        fresh.lever = order.lever;
        fresh.positionType = order.positionType;
        fresh.ctime = now;
        user.positions.push_back(fresh);
        // Taken after the push, which may have moved the vector's elements.
        position = &user.positions.back();
    }
    const Decimal total = position->volume.add(opening);
    // Weighted by volume, and so computed before the volume is updated: 2 held at 100 plus 3 at
    // 110 give 530 / 5 = 106.
    position->avgPrice =
        position->avgPrice.multiply(position->volume).add(price.multiply(opening)).divide(total, kStep);
    position->volume = total;
    // Uses the position's leverage, not the order's, so that all of its margin follows one rule.
    position->margin =
        position->margin.add(terms.value(opening, price).divide(Decimal::fromInt64(position->lever), kStep));
    position->fees = position->fees.add(fee);
    // Fees count against the realized result from the start, so a fresh position begins slightly
    // negative.
    position->realized = position->realized.subtract(fee);
    position->mtime = now;
    // Take-profit and stop-loss sent with the order guard the position it opened.
    for (auto [trigger, kind] :
         {std::pair{&order.takeProfitTrigger, "TAKE_PROFIT"}, std::pair{&order.stopLossTrigger, "STOP_LOSS"}}) {
        if (trigger->empty()) continue;
        // The stop covers what this fill opened, not the order's full volume: if 3 of 5 went into
        // closing the opposite side, it guards 2.
        Order stop = stopOrder(order.token, *position, kind, Money::number(*trigger), opening);
        user.stopOrders.push_back(std::move(stop));
    }
}

// Takes a share out of a position and settles its profit. The closed volume must not exceed the
// position's, which must not be zero as it is a divisor. After a full close the position reference
// is dead, so callers must not use it again.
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
    // The history gets its copy before the erase, so flags such as liquidated must be set before
    // the closing fill.
    user.closedPositions.push_back(position);
    std::erase_if(user.positions, [&](const Position& held) { return held.id == id; });
    // Matched by position id, so stops of the opposite side or of other contracts stay.
    std::erase_if(user.stopOrders, [&](const Order& stop) { return stop.positionId == id; });
    cancelCloses(token, contractId, isLong);
}

// Removes the user's resting closes of one side. The close of a long is a sell, so orders whose
// buy flag equals isLong belong to the other side and stay. They are finished only after the book
// has been swept.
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

// Builds an order for the whole position at the market but neither places nor stores it. Each call
// uses up an id. Callers override type, price, volume and source as needed; the volume is a copy
// and does not follow the position afterwards.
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

// Builds on closingOrder, so the stop carries the position's id, by which it is removed when the
// position closes. A volume of 0 means the whole position at the time it fires.
Impl::Order Impl::stopOrder(const std::string& token, const Position& position, const char* kind,
                            const Decimal& trigger, const Decimal& volume) {
    Order stop = closingOrder(token, position);
    stop.volume = volume;
    stop.stopKind = kind;
    stop.triggerType = stop.stopKind == "STOP_LOSS" ? "1" : "2";
    stop.triggerPrice = trigger;
    // Whether to wait for a rise or a fall is fixed by the price now: at 100, a trigger of 110
    // waits for a rise and one of 95 for a fall.
    stop.triggerAbove = trigger > priceOf(position.contractId);
    return stop;
}

// Gives no price when the contract's terms yield none, and callers must treat that as no
// liquidation.
std::optional<Decimal> Impl::liquidationPrice(const std::string& token, const User& user,
                                              const Position& position) const {
    const auto& terms = *ContractTerms::find(position.contractId);
    // An isolated position stands on its own margin; a cross position also on
    // the balance no margin holds (its own loss is what the price measures).
    Decimal margin = position.margin;
    if (position.positionType == kCross) {
        const Decimal free = balanceOf(user, terms.marginCoin).subtract(lockedOf(token, user, terms.marginCoin));
        // A cross position with a margin of 50 and 200 free is backed by 250. When more is locked
        // than the balance holds, the shortfall is ignored and the position still counts its own
        // margin.
        if (free.sign() > 0) margin = margin.add(free);
    }
    return terms.orderLiquidationPrice(position.isLong, position.volume, position.avgPrice, margin,
                                       Money::number(ContractTerms::kMaxFeeRate));
}

// What can be taken out is the margin, less any unrealized loss, less the margin the position
// needs at the current price. With a margin of 150, a loss of 20, a value of 1000 and leverage 10,
// that is 150 - 20 - 100 = 30. An unrealized profit adds nothing. Cross positions give zero.
Decimal Impl::removableMargin(const Position& position) const {
    if (position.positionType != kIsolated || position.volume.sign() <= 0) return Decimal();
    const auto& terms = *ContractTerms::find(position.contractId);
    const Decimal mark = priceOf(position.contractId);
    const Decimal unrealized = terms.profit(position.isLong, position.volume, position.avgPrice, mark);
    const Decimal removable =
        position.margin.add(std::min(unrealized, Decimal()))
            .subtract(terms.value(position.volume, mark).divide(Decimal::fromInt64(position.lever), kStep));
    return removable.sign() < 0 ? Decimal() : removable;
}

// Changes only the margin figure of the position; no balance record is written, because margin is
// a held part of the balance.
std::optional<Impl::Refusal> Impl::changeMargin(const std::string& token, User& user, std::int64_t positionId,
                                                const std::optional<Decimal>& amount, std::optional<bool> add) {
    auto it = std::find_if(user.positions.begin(), user.positions.end(),
                           [&](const Position& position) { return position.id == positionId; });
    if (it == user.positions.end()) return Refusal{kUnknownPositionCode, "No such position"};
    if (it->positionType != kIsolated) return Refusal{kMarginCode, "Only an isolated position's margin can be changed"};
    // The app sends the change itself: margin taken out comes with its minus sign.
    if (!amount || amount->sign() == 0 || (amount->sign() < 0 && add != false))
        return Refusal{kBadNumberCode, "Invalid amount"};
    if (!add) return Refusal{kBadNumberCode, "Invalid type"};
    // For a removal, -20 and 20 both mean taking out 20.
    const Decimal size = amount->sign() < 0 ? amount->negated() : *amount;
    const auto& terms = *ContractTerms::find(it->contractId);
    if (*add) {
        if (size > availableOf(token, user, terms.marginCoin))
            return Refusal{kInsufficientCode, "Insufficient balance"};
        it->margin = it->margin.add(size);
    } else {
        // No more than the account shows may be taken out.
        const Decimal shown = removableMargin(*it).rounded(
            {static_cast<std::int16_t>(terms.coinDecimals), Keelbase::RoundingMode::Plain});
        if (size > shown) return Refusal{kMarginCode, "The margin cannot be reduced that far"};
        it->margin = it->margin.subtract(size);
    }
    it->mtime = nowMs();
    return std::nullopt;
}

// A sell closes the long, so the flag doubles as the side of the position. The zero volume asks
// closeAtMarket for all of it, which also cancels the resting closes.
std::optional<Impl::Refusal> Impl::closePosition(const std::string& token, User& user, std::int64_t contractId,
                                                 std::optional<bool> sell) {
    if (!ContractTerms::find(contractId)) return Refusal{kUnknownContractCode, "No such contract"};
    if (!sell) return Refusal{kBadNumberCode, "Invalid side"};
    if (!closeAtMarket(token, user, contractId, *sell, Decimal(), kUserSource))
        return Refusal{kUnknownPositionCode, "No position to close"};
    return std::nullopt;
}

// Contract 0 closes everything. Having nothing to close is a success here, unlike in
// closePosition.
std::optional<Impl::Refusal> Impl::closeAll(const std::string& token, User& user, std::int64_t contractId) {
    if (contractId != 0 && !ContractTerms::find(contractId)) return Refusal{kUnknownContractCode, "No such contract"};
    // A snapshot of the keys, since each close erases from user.positions and would break a loop
    // over it.
    std::vector<std::pair<std::int64_t, bool>> held;
    for (const auto& position : user.positions)
        if (contractId == 0 || position.contractId == contractId)
            held.emplace_back(position.contractId, position.isLong);
    for (const auto& [id, isLong] : held) closeAtMarket(token, user, id, isLong, Decimal(), kUserSource);
    return std::nullopt;
}

// A refusal for the whole request means nothing was added. Otherwise legs holds one entry per sent
// leg in the same order, empty for an accepted one, and a refused leg does not undo those accepted
// before it.
Impl::StopsAdded Impl::addStops(const std::string& token, User& user, std::int64_t contractId, std::optional<bool> buy,
                                std::int64_t positionId, const std::optional<std::vector<StopLeg>>& legs) {
    if (!ContractTerms::find(contractId)) return {Refusal{kUnknownContractCode, "No such contract"}};
    if (!legs) return {Refusal{kBadOrderListCode, "Bad order list"}};
    if (!buy) return {Refusal{kBadNumberCode, "Invalid side"}};
    // The orders close the position: its contract, and the side opposite to it.
    const auto held = std::find_if(user.positions.begin(), user.positions.end(), [&](const Position& p) {
        return p.id == positionId && p.contractId == contractId && p.isLong == !*buy;
    });
    if (held == user.positions.end()) return {Refusal{kUnknownPositionCode, "No such position"}};
    const Decimal mark = priceOf(contractId);
    StopsAdded out;
    for (const auto& leg : *legs) {
        const auto& price = leg.trigger;
        if (!price || price->sign() <= 0) {
            out.legs.push_back(Refusal{kTriggerCode, "Trigger price invalid"});
            continue;
        }
        // A take-profit lies on the position's winning side of the price, a stop-loss on the other.
        if (*price == mark || ((*price > mark) != (held->isLong != leg.loss))) {
            out.legs.push_back(Refusal{kTriggerCode, leg.loss
                                                         ? "The stop-loss price is on the wrong side of the price"
                                                         : "The take-profit price is on the wrong side of the price"});
            continue;
        }
        // Whole contracts, or the whole position when none are given.
        const Decimal size = leg.volume.value_or(Decimal());
        if (size.isNaN() || size.sign() < 0 || size.rounded({0, Keelbase::RoundingMode::Down}) != size ||
            (leg.limit && (!leg.price || leg.price->sign() <= 0))) {
            out.legs.push_back(Refusal{kBadNumberCode, "Invalid order"});
            continue;
        }
        Order stop = stopOrder(token, *held, leg.loss ? "STOP_LOSS" : "TAKE_PROFIT", *price, size);
        if (leg.limit) {
            stop.type = kLimit;
            stop.price = *leg.price;
        }
        user.stopOrders.push_back(std::move(stop));
        out.legs.push_back(std::nullopt);
    }
    return out;
}

// Ids that match none of this user's stops are ignored, so the call cannot fail. The stops are
// simply erased, with no entry in finishedPlans.
void Impl::cancelStops(User& user, const std::vector<std::int64_t>& ids) {
    std::erase_if(user.stopOrders,
                  [&](const Order& stop) { return std::find(ids.begin(), ids.end(), stop.id) != ids.end(); });
}

// Works in two passes per user: first it finds the positions due and their prices, then it closes
// them. Closing changes the balance that cross positions lean on, so all prices come from the
// state before the first close.
void Impl::liquidate(std::int64_t contractId) {
    const Decimal mark = priceOf(contractId);
    for (auto& [token, user] : users) {
        std::vector<std::pair<std::int64_t, Decimal>> due;
        for (const auto& position : user.positions) {
            if (position.contractId != contractId) continue;
            const auto price = liquidationPrice(token, user, position);
            // Reaching the price is enough: a long with a liquidation price of 90 is due at 90 and
            // at 89.
            if (price && (position.isLong ? mark <= *price : mark >= *price)) due.emplace_back(position.id, *price);
        }
        for (const auto& [id, price] : due) {
            // Found again by id, because an earlier close in this loop erases its position and
            // shifts the others.
            auto it = std::find_if(user.positions.begin(), user.positions.end(),
                                   [&, &id = id](const Position& held) { return held.id == id; });
            if (it == user.positions.end()) continue;
            // Its resting closes go first, then the whole position closes at the liquidation price.
            cancelCloses(token, contractId, it->isLong);
            // Set before the fill, which copies the position into the history and then erases it.
            it->liquidated = true;
            Order order = closingOrder(token, *it);
            order.source = kLiquidationSource;
            // Bypasses execute, which would fill at the current price. The iterator must not be
            // used after this call, as the position is gone.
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
    // Funding changes balances and with them the liquidation prices of cross positions. It runs
    // after the loop, since it erases positions.
    liquidate(contractId);
}

}  // namespace ExchangeSim
