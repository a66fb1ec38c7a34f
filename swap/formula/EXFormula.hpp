#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "swap/models/EXContractOrderRecords.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace Swap {

// The contract arithmetic, one place for every screen: values, the margin
// ladder, leverage, liquidation and close prices and close profit. Inputs and
// results are decimal texts at 12 decimals cutting toward zero; a missing
// contract or a negative input gives the fixed fallback of each rule, and a
// division by zero gives "--" rather than a wrong number.
struct EXFormula {
    // Quantities between contracts and coins (the price is not read).
    static std::string ticket(std::string_view toCoin, std::string_view price, const EXContractsModel* contract,
                              bool holdzero);
    static std::string coin(std::string_view toTicket, std::string_view price, const EXContractsModel* contract);

    static std::string calculateContractValue(std::string_view withVol, std::string_view price,
                                              const EXContractsModel* contract);
    static std::string calculateContractValueWithCoinVol(std::string_view withCoinVol, std::string_view price,
                                                         const EXContractsModel* contractModel);
    static std::string calculateContractValueWithValue(std::string_view withValue, std::string_view price,
                                                       const EXContractsModel* contract);
    static std::string valueToCoin(std::string_view value, std::string_view price,
                                   const EXContractsModel* contractModel);
    // A coin amount as whole contracts, cut down; "0.00" reads as "0" and a
    // negative amount gives "0".
    static std::string wholeContracts(std::string_view coinAmount, const EXContractsModel* contract);
    // The amount a leverage tier's remaining value stands for at a price: the
    // value times the price for an inverse contract, value x marginRate /
    // price otherwise.
    static std::string levelCapAmount(std::string_view value, std::string_view price, const EXContractsModel& contract);
    // The reference price of up to three prices (unreadable ones skipped):
    // the median of three as written, the mean of two cut to `decimals`, a
    // single one as written, "" for none.
    static std::string middlePrice(const std::vector<std::string_view>& prices, int decimals);
    // The sum of amounts at 12 decimals; an empty or unreadable amount adds
    // nothing and the sum goes on.
    static std::string sumValues(const std::vector<std::string_view>& amounts);
    static std::string valueTobi(std::string_view value, std::string_view price, const EXContractsModel* contractModel);
    // The volume an asset opens at a leverage (the maximum open quantity).
    static std::string calculateVolume(std::string_view withAsset, std::string_view price, std::string_view lever,
                                       const EXSwapPositionModel* position, const EXContractsModel& contractInfo);

    // The initial-margin rate of the ladder tier holding the value; the top
    // tier when none holds it, "" without a ladder.
    static std::string calculateIMR(std::string_view withTotalValue, const EXContractsModel* contractModel);
    // The margin a value takes at a leverage: value x marginRate / leverage,
    // as the order form and the positions count it.
    static std::string initialMargin(std::string_view value, std::string_view leverage,
                                     const EXContractsModel& contract);

    static std::string calculatePositionLeverage(const EXSwapPositionModel& withPosition,
                                                 const EXContractsModel& contract);
    static std::string calculatePositionLiquidatePrice(const EXSwapPositionModel& position,
                                                       const EXContractsModel& contractInfo);
    // "--" when the contract has no ladder yet.
    static std::string newCalculateOrderLiquidatePrice(const EXContractOrderModel& order,
                                                       const EXContractsModel* contractInfo);
    static std::string calculateOrderLiquidatePrice(const EXContractOrderModel& order,
                                                    const EXContractsModel* contractInfo);
    // The ROI is a fraction (0.5 for 50 %); the result is not formatted.
    static std::string calculateClosePrice(const EXContractOrderModel& order, std::string_view ROI,
                                           const EXContractsModel* contractInfo);
    static std::string calculateCloseLongProfitAmount(std::string_view amount, std::string_view holdAvgPrice,
                                                      std::string_view markPrice, const EXContractsModel& contractInfo);
    static std::string calculateCloseShortProfitAmount(std::string_view amount, std::string_view holdAvgPrice,
                                                       std::string_view markPrice,
                                                       const EXContractsModel& contractInfo);
    // A position's unrealised profit at a price: the held value at the open
    // price less its value at the price for an inverse contract (contractSide
    // "0"), else the price move x quantity x face value x marginRate; a short
    // takes the other sign. Each step plainly cut to 12 decimals.
    static std::string positionProfit(bool isLong, std::string_view qty, std::string_view avgOpenPrice,
                                      std::string_view price, const EXContractsModel& contract);
    // Profit over margin as a percentage with two decimals; "--" for no margin.
    static std::string returnRate(std::string_view profit, std::string_view margin);
};

}  // namespace Swap
