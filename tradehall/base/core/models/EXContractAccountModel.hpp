#pragma once

#include <optional>
#include <string>

#include "platform/graphics/UIColor.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// One contract account of the user, per margin coin, as the application's
// screens carry it; the contract framework owns the live data.
struct EXContractAccountModel : EXBaseModel {
    std::string margin;
    std::string unrealisedAmount;
    std::string useMarginRate;
    std::string reverseOrderList;
    std::string walletBalance;
    std::string openPositionFee;
    std::string walletAccountType;
    std::string positionMargin;
    std::string orderMargin;
    std::string contractAccountType;
    std::string canUseBalance;
    std::string accountRight;
    std::string quoteSymbol;
    std::string bouns_qty;
    std::string originalCoin;
};
BOOST_DESCRIBE_STRUCT(EXContractAccountModel, (EXBaseModel),
                      (margin, unrealisedAmount, useMarginRate, reverseOrderList, walletBalance, openPositionFee,
                       walletAccountType, positionMargin, orderMargin, contractAccountType, canUseBalance, accountRight,
                       quoteSymbol, bouns_qty, originalCoin))

// One contract position as a list row, with its profit and loss for display.
struct EXContractHoldModel : EXBaseModel {
    EXContractHoldModel();

    std::string contractId;
    std::string contractName;
    std::string volume;
    platform::UIColorPtr volumeColor;
    std::string realisedAmount;
    platform::UIColorPtr realisedColor;
    std::string unrealisedAmount;
    platform::UIColorPtr unrealisedColor;
    std::string quoteSymbol;
    std::string side;
    std::string bond;
    std::string symbol;
    std::string contractSeries;
    std::string showPrecision;
    std::string leverageLevel;

    // `showPrecision` as a whole number; none when empty or not one.
    std::optional<int> precisionValue() const;
    // The amounts cut to `showPrecision` places, trailing zeros dropped; each
    // is returned as it is when it or the precision is empty.
    std::string fmtRealisedAmount() const;
    std::string fmtUnrealisedAmountMarket() const;
};
BOOST_DESCRIBE_STRUCT(EXContractHoldModel, (EXBaseModel),
                      (contractId, contractName, volume, realisedAmount, unrealisedAmount, quoteSymbol, side, bond,
                       symbol, contractSeries, showPrecision, leverageLevel))

}  // namespace Tradehall
