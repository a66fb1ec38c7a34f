// Orders: placing and its checks, matching against the simulator's price,
// plan orders and cancelling. Their requests map onto these in ContractOrderRoutes.

#include <algorithm>

#include "exchange-sim/contract/ContractExchange.hpp"

namespace ExchangeSim {

using Impl = ContractUserState::Impl;
using Money::Decimal;
using Money::kStep;

namespace {

// Validates new orders, fills them against the one simulated price and keeps what cannot fill yet.
// placeOrder checks a request, then either parks it as a plan order or passes it through admit to
// execute, which fills it at the current price, rests it in the shared book or cancels it. Every
// price change goes through priceMoved, which works off reached resting orders, then plans, then
// stops, and ends with liquidation. Orders are moved between containers, so each one leaves its
// list before it is processed. An order's status must be set before finish puts it in the user's
// history.
constexpr std::int64_t kDayMs = 24 * 3600 * 1000;

// Rounding down to zero decimals must change nothing: 3 passes, 3.5 becomes 3 and fails.
bool ordersWhole(const Decimal& value) {
    return value.rounded({0, Keelbase::RoundingMode::Down}) == value;
}

// A contract id naming no contract; 0 names every contract.
std::optional<Impl::Refusal> ordersUnknownContract(std::int64_t contractId) {
    if (contractId == 0 || ContractTerms::find(contractId)) return std::nullopt;
    return Impl::Refusal{ContractUserState::kUnknownContractCode, "No such contract"};
}

}  // namespace

// Compares the text exactly, so "14" gives 2 while "014" or "10" gives -1. placeOrder relies on
// this to let nothing but these four texts through to its number conversion.
int Impl::cycleIndex(const std::string& days) {
    // The validity periods of plan orders, in days, by their index.
    static constexpr const char* kCycles[] = {"1", "7", "14", "30"};
    for (int k = 0; k < 4; ++k)
        if (days == kCycles[k]) return k;
    return -1;
}

// Decides whether an order may go ahead, without changing anything. The contract must be known
// already, as the lookup is dereferenced unchecked, and order.lever must be set because the margin
// is divided by it. The order must not be in the book yet, or it would be counted against itself.
std::optional<Impl::Refusal> Impl::admit(const std::string& token, User& user, const Order& order,
                                         bool checkLiquidation) const {
    const auto& terms = *ContractTerms::find(order.contractId);
    const Decimal mark = priceOf(order.contractId);
    // A close needs no balance and no leverage check, only a position on the opposite side with
    // enough volume that other resting closes have not claimed. A sell therefore looks for the
    // long position.
    if (!order.open) {
        const Position* position = nullptr;
        for (const auto& held : user.positions)
            if (held.contractId == order.contractId && held.isLong == !order.buy) position = &held;
        if (!position) return Refusal{kUnknownPositionCode, "No position to close"};
        if (order.volume > closableOf(token, user, *position))
            return Refusal{kCloseVolumeCode, "The volume is more than the position can close"};
        return std::nullopt;
    }
    // A market order carries no price of its own, so it is valued at the current one.
    const Decimal execution = order.type == kMarket ? mark : order.price;
    const Decimal value = terms.value(order.volume, execution);
    const Decimal margin = value.divide(Decimal::fromInt64(order.lever), kStep);
    const Decimal fee = value.multiply(Money::number(ContractTerms::kTakerFee), kStep);
    // The balance has to cover margin and fee together. A value of 1000 at leverage 10 needs 100
    // plus the taker fee, and that rate is used even if the order will rest first.
    if (margin.add(fee) > availableOf(token, user, terms.marginCoin))
        return Refusal{kInsufficientCode, "Insufficient balance"};
    // Sums the exposure the user would have in this contract: the new order, the positions of both
    // sides at the current price, and the unfilled part of resting openings at their own prices.
    // Long and short add up here; they do not offset each other.
    Decimal held = value;
    for (const auto& position : user.positions)
        if (position.contractId == order.contractId) held = held.add(terms.value(position.volume, mark));
    for (const auto& resting : book)
        if (resting.token == token && resting.contractId == order.contractId && resting.open)
            held = held.add(terms.value(resting.volume.subtract(resting.dealVolume), resting.price));
    if (held > *terms.ceiling(order.lever))
        return Refusal{kLeverageCode, "The position would be too large for the leverage"};
    // Refuses an opening whose liquidation price is already reached. With the price at 100, a buy
    // that would be liquidated at 100 or above is refused and one at 95 passes. Plan orders skip
    // this when they fire, since trigger passes false.
    if (checkLiquidation) {
        const auto liquidation = terms.orderLiquidationPrice(order.buy, order.volume, execution, margin,
                                                             Money::number(ContractTerms::kMaxFeeRate));
        if (liquidation && (order.buy ? *liquidation >= mark : *liquidation <= mark))
            return Refusal{kLiquidationRiskCode, "The order would be liquidated at the current price"};
    }
    return std::nullopt;
}

// Books one execution on the position, the order and the user's fill list. Callers must keep the
// volume within what the order has left. A fill that closes a position in full also cancels its
// resting closes, so the book may change during this call and must not be under iteration.
void Impl::fill(Order& order, const Decimal& price, const Decimal& volume, bool maker) {
    auto& user = users.at(order.token);
    const auto& terms = *ContractTerms::find(order.contractId);
    const Decimal fee =
        terms.value(volume, price)
            .multiply(Money::number(maker ? ContractTerms::kMakerFee : ContractTerms::kTakerFee), kStep);
    // Starts at zero and is added to by applyFill, so it holds the profit of this fill alone
    // before joining the order's total.
    Decimal realized;
    applyFill(user, order, price, volume, fee, realized);
    order.dealVolume = order.dealVolume.add(volume);
    // Price times volume is summed so that dealMoney divided by dealVolume gives the average
    // price: 2 at 100 and 1 at 106 make 306, an average of 102.
    order.dealMoney = order.dealMoney.add(price.multiply(volume));
    order.fee = order.fee.add(fee);
    order.realized = order.realized.add(realized);
    order.mtime = nowMs();
    user.fills.push_back(
        {++nextId, order.id, order.contractId, order.buy, price, volume, fee, maker, order.mtime, order.open});
}

// Ends an order: nothing stays frozen for it, and it joins its user's history. The caller must
// already have taken it out of the book.
void Impl::finish(Order order) {
    order.frozen = Decimal();
    order.mtime = nowMs();
    users.at(order.token).finished.push_back(std::move(order));
}

// Freezes the margin of the unfilled part at the order's own price. With 10 contracts, 4 of them
// filled, and leverage 5, that is the value of 6 contracts divided by 5. A close freezes nothing,
// because it needs no new margin.
void Impl::rest(Order order) {
    const auto& terms = *ContractTerms::find(order.contractId);
    order.frozen = order.open ? terms.value(order.volume.subtract(order.dealVolume), order.price)
                                    .divide(Decimal::fromInt64(order.lever), kStep)
                              : Decimal();
    book.push_back(std::move(order));
}

// Settles the fate of an admitted order at once; it repeats none of admit's checks. The order
// needs its id and token by now, since both the book and the history rely on them.
void Impl::execute(Order order) {
    const Decimal mark = priceOf(order.contractId);
    // A limit order crosses when its price is at least as good as the current one for the other
    // side. At a price of 100, a buy at 101 or 100 crosses and a buy at 99 does not.
    const bool crossing = order.type == kMarket || (order.buy ? order.price >= mark : order.price <= mark);
    if (!crossing) {
        // These two types may not wait in the book, so without a crossing price they end unfilled.
        if (order.type == kImmediateOrCancel || order.type == kFillOrKill) {
            order.status = kCancelled;
            finish(std::move(order));
        } else {
            rest(std::move(order));
        }
        return;
    }
    // A post-only order never takes: it is cancelled instead.
    if (order.type == kPostOnly) {
        order.status = kCancelled;
        finish(std::move(order));
        return;
    }
    // A crossing order fills at the current price rather than its limit: a buy at 101 with the
    // price at 100 pays 100.
    fillInLots(order, mark, order.volume, false);
    order.status = kFilled;
    finish(std::move(order));
}

// Turns a fired plan into a real order with its own id and time, while the plan keeps its id and
// goes to the finished plans. The caller must have removed the plan from the user's list.
void Impl::trigger(const std::string& token, User& user, Order plan) {
    Order order = plan;
    order.plan = false;
    order.id = ++nextId;
    order.status = kNew;
    order.ctime = order.mtime = nowMs();
    order.source = kPlanSource;
    const auto& terms = *ContractTerms::find(plan.contractId);
    // A market opening is sized by money, so its volume is worked out again at today's price from
    // the amount kept at placement.
    if (order.type == kMarket && order.open) order.volume = terms.contractsFor(plan.amount, priceOf(plan.contractId));
    // Balance and leverage limits are tested here for the first time, because placeOrder parks
    // plans without calling admit. Nobody waits for an answer at this point, so a refusal shows
    // only as the plan's failed status.
    std::optional<Refusal> refusal;
    if (order.volume < terms.minOrderVolume) refusal = Refusal{kVolumeCode, "Volume too small"};
    if (!refusal) refusal = admit(token, user, order, false);
    plan.status = refusal ? kPlanFailed : kPlanTriggered;
    plan.mtime = order.ctime;
    user.finishedPlans.push_back(std::move(plan));
    if (!refusal) execute(std::move(order));
}

// Brings all orders and positions of one contract in line with its new price. Each stage first
// moves what is due out of its list and then acts on it, because filling can erase from the book,
// the positions and the stops.
void Impl::priceMoved(std::int64_t contractId) {
    const Decimal mark = priceOf(contractId);
    // Resting orders the price reached fill at their own price.
    std::vector<Order> reached;
    std::erase_if(book, [&](Order& order) {
        // A resting buy is reached once the price is at or below its own: one at 100 fills at 100
        // or 99 but not at 101. The move below is harmless to the list, as only elements about to
        // be erased are moved from.
        if (order.contractId != contractId || (order.buy ? mark > order.price : mark < order.price)) return false;
        reached.push_back(std::move(order));
        return true;
    });
    for (auto& order : reached) {
        Decimal remaining = order.volume.subtract(order.dealVolume);
        if (!order.open) {
            // A close fills no more than what is still held.
            auto& user = users.at(order.token);
            // The position may have shrunk or vanished through an earlier fill in this loop, and
            // cancelCloses cannot catch these orders since they have left the book. With 5 left to
            // close and 3 held, 3 are filled.
            const Position* position = positionOf(user, contractId, !order.buy);
            remaining = position ? std::min(remaining, position->volume) : Decimal();
        }
        order.frozen = Decimal();
        if (remaining.sign() > 0) fillInLots(order, order.price, remaining, true);
        // The total dealt decides the status, including fills from before. An order of 5 that
        // could close only 3 ends partially cancelled; one that never dealt ends cancelled.
        order.status = order.dealVolume == order.volume ? kFilled
                       : order.dealVolume.isZero()      ? kCancelled
                                                        : kPartialCancelled;
        finish(std::move(order));
    }
    // Plan orders: expired ones end, crossed ones fire.
    const std::int64_t now = nowMs();
    for (auto& [token, user] : users) {
        std::vector<Order> fired;
        std::erase_if(user.planOrders, [&, &user = user](Order& plan) {
            if (plan.contractId != contractId) return false;
            // Expiry is tested before the trigger, so a plan whose time has run out does not fire
            // even if this very price reaches it. An expiresAt of 0 means no end.
            if (plan.expiresAt > 0 && now >= plan.expiresAt) {
                plan.status = kPlanExpired;
                plan.mtime = now;
                user.finishedPlans.push_back(std::move(plan));
                return true;
            }
            // The trigger price itself counts as reached. A plan waiting for a rise to 105 fires
            // at 105 and 106, not at 104.
            if (plan.triggerAbove ? mark < plan.triggerPrice : mark > plan.triggerPrice) return false;
            fired.push_back(std::move(plan));
            return true;
        });
        // Runs before the stops are examined, so take-profit and stop-loss orders added by these
        // fills are tested against the same price below.
        for (auto& plan : fired) trigger(token, user, std::move(plan));
        // Take-profit and stop-loss orders close their position at the price.
        std::vector<Order> stops;
        std::erase_if(user.stopOrders, [&](Order& stop) {
            if (stop.contractId != contractId ||
                (stop.triggerAbove ? mark < stop.triggerPrice : mark > stop.triggerPrice))
                return false;
            // Once out of the list, a fired stop survives the clean-up that follows a full close.
            // If two stops of one position fire together and the first closes it, the second finds
            // no position and does nothing.
            stops.push_back(std::move(stop));
            return true;
        });
        for (auto& stop : stops) {
            if (stop.type != kLimit) {
                // A stop that sells closes a long, hence the negated side. Its volume of 0 stands
                // for the whole position.
                closeAtMarket(token, user, contractId, !stop.buy, stop.volume, kStopSource);
                continue;
            }
            // A limit stop places its close at its price, for what is free of other closes.
            const Position* position = positionOf(user, contractId, !stop.buy);
            if (!position) continue;
            Order close = closingOrder(token, *position);
            const Decimal closable = closableOf(token, user, *position);
            close.type = kLimit;
            close.price = stop.price;
            // A volume of 0 takes everything free, and a larger one is cut to it: 5 asked with 3
            // free places 3.
            close.volume = stop.volume.sign() > 0 && stop.volume < closable ? stop.volume : closable;
            close.source = kStopSource;
            if (close.volume.sign() > 0) execute(std::move(close));
        }
    }
    // Comes last so that stops reached by the same price can close a position before its
    // liquidation is considered.
    liquidate(contractId);
}

// Closes one side of a contract at the current price; a volume of 0 or less means all of it. With
// 10 held and a resting close of 4, a volume of 0 cancels that close and sells all 10, while a
// volume of 8 leaves it and sells 6. Returns false when there was nothing to close.
bool Impl::closeAtMarket(const std::string& token, User& user, std::int64_t contractId, bool isLong,
                         const Decimal& volume, const char* source) {
    if (!positionOf(user, contractId, isLong)) return false;
    // The whole position goes, resting closes first; a part no more than they leave free.
    if (volume.sign() <= 0) cancelCloses(token, contractId, isLong);
    const Position* position = positionOf(user, contractId, isLong);
    Order order = closingOrder(token, *position);
    const Decimal closable = closableOf(token, user, *position);
    order.volume = volume.sign() > 0 && volume < closable ? volume : closable;
    // The position can exist and still have nothing free, when resting closes claim all of a
    // partial request.
    if (order.volume.sign() <= 0) return false;
    order.source = source;
    execute(std::move(order));
    return true;
}

// Checks run from the contract to the numbers, and nothing is stored until they have all passed,
// so a refused request leaves the user's state as it was and uses up no order id.
std::optional<Impl::Refusal> Impl::placeOrder(const std::string& token, User& user, const NewOrder& sent) {
    Order order;
    order.contractId = sent.contractId;
    const auto* found = ContractTerms::find(order.contractId);
    if (!found) return Refusal{kUnknownContractCode, "No such contract"};
    const auto& terms = *found;
    if (!user.opened) return Refusal{kNoAccountCode, "Open a contract account first"};
    if (!sent.buy || !sent.open) return Refusal{kBadNumberCode, "Invalid side"};
    order.buy = *sent.buy;
    order.open = *sent.open;
    // A range test on the numeric values, so the order types must stay contiguous from kLimit to
    // kPostOnly.
    if (!sent.type || *sent.type < kLimit || *sent.type > kPostOnly)
        return Refusal{kBadNumberCode, "Invalid order type"};
    order.type = *sent.type;
    order.plan = sent.plan;
    if (order.plan && order.type != kLimit && order.type != kMarket)
        return Refusal{kBadNumberCode, "Invalid order type"};
    // The leverage of an order is the user's leverage of the contract; one
    // sent with it must at least be a leverage the contract has.
    if (const auto& lever = sent.lever) {
        if (lever->isNaN() || !ordersWhole(*lever) || *lever > Decimal::fromInt64(terms.maxLever()) ||
            *lever < Decimal::fromInt64(ContractTerms::kMinLever))
            return Refusal{kLeverageCode, "Invalid leverage"};
    }
    order.lever = leverOf(user, order.contractId);
    order.positionType = marginModeOf(user, order.contractId);
    // Read once, so the price range, the market volume and the trigger direction are all judged
    // against the same price.
    const Decimal mark = priceOf(order.contractId);

    if (order.type != kMarket) {
        const auto& price = sent.price;
        if (!price || price->sign() <= 0 || Money::decimalsOf(*price) > terms.priceDecimals)
            return Refusal{kPriceCode, "Invalid price"};
        order.price = *price;
        // Limit prices stay within the contract's range of the price they fill against.
        const Decimal reference = order.plan ? sent.triggerPrice.value_or(mark) : mark;
        const Decimal one = Decimal::fromInt64(1);
        if (reference.sign() > 0 && (order.buy ? order.price > reference.multiply(one.add(terms.priceRange))
                                               : order.price < reference.multiply(one.subtract(terms.priceRange))))
            return Refusal{kPriceCode, "The price is too far from the market price"};
    }
    const auto& volume = sent.volume;
    if (!volume || volume->sign() <= 0) return Refusal{kVolumeCode, "Invalid volume"};
    if (order.type == kMarket && order.open) {
        // A market opening is sized by its value in the margin coin.
        if (*volume < terms.minOrderMoney) return Refusal{kVolumeCode, "The order value is below the minimum"};
        if (*volume > terms.maxMarketMoney) return Refusal{kVolumeCode, "The order value is above the maximum"};
        // The amount is kept beside the derived volume so that trigger can size the order afresh.
        order.amount = *volume;
        order.volume = terms.contractsFor(*volume, mark);
        // Plans are exempt because this volume is provisional; trigger applies the minimum to the
        // final one.
        if (!order.plan && order.volume < terms.minOrderVolume)
            return Refusal{kVolumeCode, "The order value buys less than one contract"};
    } else {
        // Market closes take this path too: they are sized in contracts and share the limits of
        // limit orders.
        if (!ordersWhole(*volume) || *volume < terms.minOrderVolume)
            return Refusal{kVolumeCode, "Volume must be a whole number of contracts"};
        if (*volume > terms.maxLimitVolume) return Refusal{kVolumeCode, "Volume above the maximum"};
        order.volume = *volume;
    }
    // Take-profit and stop-loss attached to an opening order.
    for (auto [trigger, field] :
         {std::pair{&sent.takeProfit, &Order::takeProfitTrigger}, std::pair{&sent.stopLoss, &Order::stopLossTrigger}}) {
        if (!*trigger) continue;
        if ((*trigger)->isNaN() || (*trigger)->sign() <= 0) return Refusal{kTriggerCode, "Invalid trigger price"};
        // Kept as text, where an empty one means none was sent. applyFill reads it back once the
        // order has opened a position.
        order.*field = terms.priceText(**trigger);
    }
    order.token = token;
    order.ctime = order.mtime = nowMs();

    if (order.plan) {
        const auto& trigger = sent.triggerPrice;
        if (!trigger || trigger->sign() <= 0 || Money::decimalsOf(*trigger) > terms.priceDecimals)
            return Refusal{kTriggerCode, "Invalid trigger price"};
        const std::string days = sent.validityDays ? std::to_string(*sent.validityDays) : user.expireTime;
        // Must precede the conversion below, which would throw on text that is no number.
        if (cycleIndex(days) < 0) return Refusal{kBadNumberCode, "Invalid validity period"};
        order.triggerPrice = *trigger;
        // Fixes the direction to wait in. With the price at 100, a trigger of 110 waits for a rise
        // and one of 90 for a fall; a trigger equal to the price counts as a fall.
        order.triggerAbove = *trigger > mark;
        order.expireTime = days;
        // Seven days add 604,800,000 ms to the creation time.
        order.expiresAt = order.ctime + std::stoll(days) * kDayMs;
        order.triggerType = sent.triggerType;
        order.id = ++nextId;
        // Parked without a balance check and without freezing margin; admit has its say when the
        // plan fires.
        user.planOrders.push_back(std::move(order));
        return std::nullopt;
    }
    if (auto refusal = admit(token, user, order, sent.checkLiquidation)) return refusal;
    order.id = ++nextId;
    execute(std::move(order));
    return std::nullopt;
}

// With an order id, that id alone picks the order: the contract is checked for existence but not
// compared with the order's. Orders, plans and stops draw ids from one counter, so an id cannot
// match in two lists.
std::optional<Impl::Refusal> Impl::cancelOrder(const std::string& token, User& user, const Cancel& cancel) {
    if (auto refusal = ordersUnknownContract(cancel.contractId)) return refusal;
    // Without an order id the cancel takes every open order of the contract and kind.
    if (!cancel.orderId) return cancelAll(token, user, cancel).refusal;
    const std::int64_t orderId = *cancel.orderId;
    if (cancel.plan) {
        // The plan orders list a position's take-profit and stop-loss among them.
        auto* source = &user.planOrders;
        auto it = std::find_if(source->begin(), source->end(), [&](const Order& plan) { return plan.id == orderId; });
        if (it == source->end()) {
            source = &user.stopOrders;
            it = std::find_if(source->begin(), source->end(), [&](const Order& plan) { return plan.id == orderId; });
        }
        if (it == source->end()) return Refusal{kUnknownOrderCode, "No such order"};
        // Moved out before the erase, which invalidates the iterator.
        Order plan = std::move(*it);
        source->erase(it);
        plan.status = kPlanCancelled;
        plan.mtime = nowMs();
        user.finishedPlans.push_back(std::move(plan));
        return std::nullopt;
    }
    // The book holds the orders of all users, so the token has to match as well; another user's id
    // is answered like an unknown one.
    auto it = std::find_if(book.begin(), book.end(),
                           [&](const Order& order) { return order.id == orderId && order.token == token; });
    if (it == book.end()) return Refusal{kUnknownOrderCode, "No such order"};
    Order order = std::move(*it);
    book.erase(it);
    order.status = order.dealVolume.isZero() ? kCancelled : kPartialCancelled;
    finish(std::move(order));
    return std::nullopt;
}

// Cancels by kind and contract, with contract 0 meaning all of them, and reports how many went.
// Finding none is a success with a count of 0. For plans it also takes the stops of positions.
Impl::Cancelled Impl::cancelAll(const std::string& token, User& user, const Cancel& cancel) {
    const std::int64_t contractId = cancel.contractId;
    if (auto refusal = ordersUnknownContract(contractId)) return {refusal, 0};
    const auto ours = [&](const Order& order) {
        return order.token == token && (contractId == 0 || order.contractId == contractId);
    };
    std::size_t count = 0;
    if (cancel.plan) {
        for (auto* source : {&user.planOrders, &user.stopOrders})
            std::erase_if(*source, [&](Order& plan) {
                if (!ours(plan)) return false;
                plan.status = kPlanCancelled;
                plan.mtime = nowMs();
                user.finishedPlans.push_back(std::move(plan));
                ++count;
                return true;
            });
    } else {
        std::vector<Order> cancelled;
        std::erase_if(book, [&](Order& order) {
            if (!ours(order)) return false;
            cancelled.push_back(std::move(order));
            return true;
        });
        count = cancelled.size();
        for (auto& order : cancelled) {
            // What was filled before stays dealt: an order with 3 of 10 done ends as partially
            // cancelled and keeps its 3.
            order.status = order.dealVolume.isZero() ? kCancelled : kPartialCancelled;
            finish(std::move(order));
        }
    }
    return {std::nullopt, count};
}

}  // namespace ExchangeSim
