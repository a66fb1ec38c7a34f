// The exchange's state as the replies show it: orders, positions, margin
// accounts and the user's configuration. Amounts are texts to the
// contract's decimals.

#include <algorithm>

#include <boost/json.hpp>

#include "exchange-sim/contract/ContractExchange.hpp"

namespace json = boost::json;

namespace ExchangeSim {

using Impl = ContractUserState::Impl;
using Money::Decimal;
using Money::kStep;

// The order's contractId must be known to ContractTerms, as the result is dereferenced directly.
// Fields common to all orders are filled first; the trigger fields are added, and in one case
// volume is replaced, afterwards.
json::object Impl::orderReply(const Order& order) const {
    const auto& terms = *ContractTerms::find(order.contractId);
    // Average fill price is money dealt over volume dealt: 303 over 3 gives 101, then cut to the
    // contract's price decimals. An unfilled order answers "0", which also keeps the division away
    // from a zero divisor.
    const std::string average =
        order.dealVolume.isZero() ? "0" : terms.priceText(order.dealMoney.divide(order.dealVolume, kStep));
    // A market order shows its price as "0", both here and in exec_px, whatever order.price holds.
    const bool marketPrice = order.type == kMarket;
    // A negative index means the expiry matches no cycle, and the reply then leaves the "cycle"
    // key out.
    const int cycle = cycleIndex(order.expireTime);
    // An unset trigger is an empty string inside the exchange and "--" in the reply. The matching
    // status flags test the same emptiness, so flag and text cannot disagree.
    auto otoText = [](const std::string& trigger) { return trigger.empty() ? std::string("--") : trigger; };
    json::object reply{{"id", order.id},
                       {"contractId", order.contractId},
                       {"symbol", terms.symbol},
                       {"contractName", terms.contractName},
                       {"side", order.buy ? "BUY" : "SELL"},
                       {"open", order.open ? "OPEN" : "CLOSE"},
                       {"type", std::to_string(order.type)},
                       {"orderType", std::to_string(order.type)},
                       {"price", marketPrice ? std::string("0") : terms.priceText(order.price)},
                       {"volume", Money::plain(order.volume)},
                       {"dealVolume", Money::plain(order.dealVolume)},
                       {"avgPrice", average},
                       {"status", order.status},
                       {"memo", order.memo},
                       {"leverage", std::to_string(order.lever)},
                       {"positionType", std::to_string(order.positionType)},
                       {"fee", terms.coinText(order.fee)},
                       {"feeValue", terms.coinText(order.fee)},
                       {"realizedAmount", terms.coinText(order.realized)},
                       {"freezAssets", terms.coinText(order.frozen)},
                       {"source", order.source},
                       {"ctime", std::to_string(order.ctime)},
                       {"mtime", std::to_string(order.mtime)},
                       {"pid", order.positionId},
                       {"otoOrder", json::object{{"takerProfitStatus", !order.takeProfitTrigger.empty()},
                                                 {"takerProfitTrigger", otoText(order.takeProfitTrigger)},
                                                 {"takerProfitPrice", order.takeProfitTrigger.empty() ? "--" : "0"},
                                                 {"stopLossStatus", !order.stopLossTrigger.empty()},
                                                 {"stopLossTrigger", otoText(order.stopLossTrigger)},
                                                 {"stopLossPrice", order.stopLossTrigger.empty() ? "--" : "0"}}}};
    // Only plan orders and orders with a stop kind carry trigger fields; on other orders the keys
    // are absent, not empty.
    if (order.plan || !order.stopKind.empty()) {
        reply["triggerPrice"] = terms.priceText(order.triggerPrice);
        reply["triggerType"] = order.triggerType.empty() ? "1" : order.triggerType;
        reply["exec_px"] = marketPrice ? std::string("0") : terms.priceText(order.price);
        // This text comes from expiresAt, whereas the cycle above was worked out from the separate
        // expireTime field.
        reply["expireTime"] = std::to_string(order.expiresAt);
        if (cycle >= 0) reply["cycle"] = cycle;
        // A market order that opens and was given an amount reports that amount as its volume.
        // Assigning to an existing key replaces the value, so this has to come after the object is
        // built.
        if (order.type == kMarket && order.open && !order.amount.isZero())
            reply["volume"] = Money::plain(order.amount);
    }
    // The same under the names clients of the earlier lists read.
    reply["orderStatus"] = order.status;
    reply["avg_px"] = average;
    reply["instrument_id"] = order.contractId;
    return reply;
}

// Serves both held and fully closed positions. A position with no volume left shows its closed
// volume, nothing closable, zero unrealized profit and a reducePrice of "0".
json::object Impl::positionReply(const std::string& token, const User& user, const Position& position) const {
    const auto& terms = *ContractTerms::find(position.contractId);
    // One price is read here and used for profit, value, margin tier and the indexPrice field, so
    // the figures of one reply agree with each other.
    const Decimal mark = priceOf(position.contractId);
    const bool open = position.volume.sign() > 0;
    const Decimal unrealized =
        open ? terms.profit(position.isLong, position.volume, position.avgPrice, mark) : Decimal();
    const Decimal valueAtMark = terms.value(position.volume, mark);
    // The tier is picked by the value at the current price, not at entry, so keepRate can change
    // as the price moves while the volume stays the same.
    const Decimal keepRate = terms.tierFor(valueAtMark).marginRate;
    // Empty for a closed position, and also when no liquidation price comes back for an open one;
    // both are shown as "0".
    const auto liquidation = open ? liquidationPrice(token, user, position) : std::nullopt;
    // Maintenance margin over what the position has: margin and profit.
    const Decimal equity = position.margin.add(unrealized);
    // With a value of 1000, a rate of 0.005 and an equity of 50, the ratio is 5 / 50, sent as
    // "0.1000". When losses have eaten the margin, equity is zero or below and the quotient would
    // be undefined or negative, so the ratio is set to 1.
    const Decimal ratio =
        equity.sign() > 0 ? valueAtMark.multiply(keepRate, kStep).divide(equity, kStep) : Decimal::fromInt64(1);
    const Decimal removable = removableMargin(position);
    // Average exit price over the volume closed so far, so a partly closed position already has
    // one. It stays "0" until something has been closed.
    const std::string closePrice = position.closedVolume.isZero()
                                       ? "0"
                                       : terms.priceText(position.closeMoney.divide(position.closedVolume, kStep));
    const std::string base = terms.symbol.substr(0, terms.symbol.find('-'));
    // Several amounts repeat under more than one name: closeProfit also appears as
    // profitRealizedAmount and settleProfit, and realized as historyRealizedAmount and
    // shareAmount. Change such a group together. returnRate is unrealized profit over margin, with
    // "0" for a zero margin to avoid dividing by it.
    return json::object{
        {"id", position.id},
        {"contractId", position.contractId},
        {"instrument_id", position.contractId},
        {"contractName", terms.contractName},
        {"contractOtherName", terms.symbol},
        {"orderSide", position.isLong ? "BUY" : "SELL"},
        {"side", position.isLong ? "BUY" : "SELL"},
        {"positionType", std::to_string(position.positionType)},
        {"leverageLevel", std::to_string(position.lever)},
        {"positionVolume", Money::plain(open ? position.volume : position.closedVolume)},
        {"canCloseVolume", Money::plain(open ? closableOf(token, user, position) : Decimal())},
        {"openAvgPrice", terms.priceText(position.avgPrice)},
        {"openEndPrice", terms.priceText(position.avgPrice)},
        {"closePrice", closePrice},
        {"holdAmount", terms.coinText(position.margin)},
        {"openAmount", terms.coinText(position.margin)},
        {"indexPrice", terms.priceText(mark)},
        {"reducePrice", liquidation ? terms.priceText(*liquidation) : std::string("0")},
        {"marginRate", Money::fixed(ratio, 4)},
        {"keepRate", Money::plain(keepRate)},
        {"maxFeeRate", ContractTerms::kMaxFeeRate},
        {"unRealizedAmount", terms.coinText(unrealized)},
        {"realizedAmount", terms.coinText(position.realized)},
        {"profitRealizedAmount", terms.coinText(position.closeProfit)},
        {"historyRealizedAmount", terms.coinText(position.realized)},
        {"returnRate", position.margin.isZero() ? std::string("0")
                                                : Money::fixed(unrealized.divide(position.margin, kStep), 4)},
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
        {"multiplier", Money::plain(terms.faceValue)},
        {"quote", terms.inverse ? "USD" : "USDT"},
        {"base", base},
        {"liquidated", position.liquidated},
    };
}

// Accepts a contractId that has no terms: the top leverage then comes from the first contract in
// ContractTerms, the base is "BTC" and both ceiling objects stay empty. That fallback needs the
// list of terms to hold at least one entry.
json::object Impl::configReply(const User& user, std::int64_t contractId) const {
    const bool busy = !positionModelCanSwitch(user);
    // The position model is checked for the whole user, the margin model for this contract alone,
    // so one may be locked while the other is free.
    const bool contractBusy = !marginModelCanSwitch(user, contractId);
    const auto* terms = ContractTerms::find(contractId);
    const int maxLever = terms ? terms->maxLever() : ContractTerms::all().front().maxLever();
    json::object ceilings, valueCeilings;
    if (terms) {
        const Decimal price = priceOf(contractId);
        // Ceilings are keyed by each tier's top leverage as text. If two tiers had the same
        // leverage, the later one would overwrite the earlier.
        for (const auto& tier : terms->tiers) {
            const std::string lever = std::to_string(tier.maxLever);
            // The most coin (or, for the coin-margined contract, value) the leverage may hold.
            const Decimal coin =
                terms->inverse
                    ? tier.maxValue
                    : tier.maxValue.divide(price, Keelbase::DecimalRounding{0, Keelbase::RoundingMode::Down});
            // The coin figure is rounded down so that it never promises more than the tier allows:
            // a maxValue of 1000000 at a price of 27000 is 37.03, sent as 37. std::stoll reads up
            // to a decimal point, so a fraction in a value ceiling is dropped as well.
            ceilings[lever] = std::stoll(Money::plain(coin));
            valueCeilings[lever] = std::stoll(Money::plain(tier.maxValue));
        }
    }
    std::string base = terms ? terms->symbol.substr(0, terms->symbol.find('-')) : "BTC";
    return json::object{{"contractId", contractId},
                        {"marginModel", marginModeOf(user, contractId)},
                        {"openContract", user.opened ? "1" : "0"},
                        {"marginModelCanSwitch", contractBusy ? "0" : "1"},
                        {"nowLevel", std::to_string(leverOf(user, contractId))},
                        {"minLevel", std::to_string(ContractTerms::kMinLever)},
                        {"maxLevel", std::to_string(maxLever)},
                        {"levelCanSwitch", "1"},
                        {"positionModel", user.positionModel},
                        // The mode is locked while anything is held or resting.
                        {"positionModelCanSwitch", busy ? "0" : "1"},
                        {"coUnit", user.coUnit},
                        {"currentTimeMillis", std::to_string(nowMs())},
                        {"userMaxLevel", std::to_string(maxLever)},
                        {"multiplierCoin", terms && terms->inverse ? "USD" : base},
                        {"leverCeiling", std::move(ceilings)},
                        {"leverOriginCeiling", std::move(valueCeilings)},
                        {"futuresLocalLimit", user.futuresLocalLimit},
                        {"authLevel", user.authLevel},
                        {"brokerType", "1"},
                        {"forceKycOpen", "0"},
                        {"limitDomesticUserTrade", "0"},
                        {"couponTag", "1"},
                        {"expireTime", user.expireTime},
                        {"priceBasis", user.priceBasis},
                        {"pcSecondConfirm", user.pcSecondConfirm}};
}

// An empty `coin` selects all coins; otherwise accounts and positions are both narrowed to it.
// With `onlyAccount` set, positionList is still sent, as an empty array.
json::object Impl::assetsReply(const std::string& token, const User& user, const std::string& coin,
                               bool onlyAccount) const {
    json::array accounts;
    for (const auto& [key, held] : ledger->accountsOf(user.token, AccountKind::contract)) {
        const auto& symbol = key.coin;
        const Decimal balance = held.total();
        if (!coin.empty() && symbol != coin) continue;
        const int decimals = symbol == "USDT" ? 4 : 8;
        // Unrealized profit is counted per margin coin and added to the ledger balance for
        // totalAmount: 1000 USDT with a loss of 12.5 shows "987.5000". The ledger itself is not
        // changed by this.
        const Decimal unrealized = unrealizedOf(user, symbol);
        accounts.push_back(
            json::object{{"symbol", symbol},
                         {"originalCoin", symbol},
                         {"totalAmount", Money::fixed(balance.add(unrealized), decimals)},
                         {"canUseAmount", Money::fixed(availableOf(token, user, symbol), decimals)},
                         {"lockAmount", Money::fixed(lockedOf(token, user, symbol), decimals)},
                         {"unRealizedAmount", Money::fixed(unrealized, decimals)}});
    }
    json::array positions;
    // Positions are matched by the margin coin in their contract's terms, not by the symbol, so
    // "BTC" selects contracts margined in BTC and leaves out a BTC pair margined in USDT.
    if (!onlyAccount)
        for (const auto& position : user.positions)
            if (coin.empty() || ContractTerms::find(position.contractId)->marginCoin == coin)
                positions.push_back(positionReply(token, user, position));
    return json::object{{"accountList", std::move(accounts)},
                        {"positionList", std::move(positions)},
                        {"assetUiUrl", "https://contract.invalid/profit"}};
}

}  // namespace ExchangeSim
