#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Value.hpp"
#include "swap/models/EXSwapPositionModel.hpp"
#include "swap/orders/EXStoplossAlert.hpp"

namespace Swap {

// How both orders execute: at market on their trigger, or at a price.
enum class EXStopProfitLossPriceType { market = 0, limit = 1 };

// One take-profit or stop-loss order as the creation request lists it.
struct SLContractStopProfitOrStopLossOrder {
    std::string triggerType;  // "2" take-profit, "1" stop-loss
    std::string price;
    std::string volume;
    std::optional<std::string> triggerPrice;
    int type = 2;  // 1 limit, 2 market
    std::optional<std::string> expiredTime;

    // The request's object: the optional keys only when set.
    platform::ValueObject toDictionary() const;
};

// What the take-profit and stop-loss screen holds when the rules read it.
struct EXStopProfitLossInputs {
    bool profitChecked = true;
    bool lossChecked = true;
    EXStopProfitLossPriceType priceType = EXStopProfitLossPriceType::market;
    std::string profitTrigger, profitExcutive, lossTrigger, lossExcutive, volume;
    std::string volumeUnit;
};

// The rules behind the take-profit and stop-loss screen: its checks, the two
// orders, the estimate shown while typing and the confirmation rows. They
// keep no state.
struct EXStopProfitLossRules {
    // The key of the first failing input check, or none.
    static std::optional<std::string> checkInputs(const EXStopProfitLossInputs& inputs);

    // One side's order; none for an unchecked side. A failure carries the
    // key of its message.
    struct Built {
        std::optional<SLContractStopProfitOrStopLossOrder> order;
        std::optional<std::string> failure;
    };
    static Built takeProfitOrder(const EXStopProfitLossInputs& inputs, const EXSwapPositionModel& position);
    static Built takeLossOrder(const EXStopProfitLossInputs& inputs, const EXSwapPositionModel& position);

    // The typed quantity in whole contracts, as it is sent: a quantity in
    // coin is divided by the face value and cut to whole contracts.
    static std::string contractVolume(const std::string& volume, const EXContractsModel* contract);
    // The validity period from "EX_DATE_CYCLE"; none for an unknown period.
    static std::optional<std::string> expiredTime();

    // The estimated profit of closing the quantity at the side's price, at
    // the contract's value precision; empty without a position or contract.
    // The quantity counted is the one sent.
    static std::string calculatePorfit(const std::string& excutivePx, const EXStopProfitLossInputs& inputs,
                                       const EXSwapPositionModel* position);
    // The side's price source: its execution price at limit, its trigger at market.
    static const std::string& priceSource(const EXStopProfitLossInputs& inputs, bool profit);

    // The confirmation rows of each checked side, then the check row.
    static std::vector<AlertInfo> messageForMarketAlert(const EXStopProfitLossInputs& inputs);
    static std::vector<AlertInfo> messageForLimitAlert(const EXStopProfitLossInputs& inputs);
};

}  // namespace Swap
