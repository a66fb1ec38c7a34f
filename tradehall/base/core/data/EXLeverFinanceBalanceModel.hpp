#pragma once

#include <memory>
#include <string>

#include "platform/graphics/UIColor.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// The risk thresholds every margin view judges by, as percentages.
namespace LeverRisk {
inline constexpr int kShown = 110;
inline constexpr int kDial3 = 120;
inline constexpr int kFull = 150;
inline constexpr int kSafe = 200;
}  // namespace LeverRisk

// The margin account of a pair as the trading page shows it, with the risk
// values its bar, panel and figures read. Every derived value is computed on
// read from the record and the market store as they are then.
struct EXLeverFinanceBalanceModel : EXBaseModel {
    std::string baseTotalBalance;
    std::string baseNormalBalance;
    std::string baseLockBalance;
    std::string baseBorrowBalance;
    std::string baseCanBorrow;
    std::string baseTotalBorrow;
    std::string quoteTotalBalance;
    std::string quoteNormalBalance;
    std::string quoteLockBalance;
    std::string quoteBorrowBalance;
    std::string quoteCanBorrow;
    std::string quoteTotalBorrow;
    std::string quoteCoin;
    std::string baseCoin;
    std::string riskRate;
    std::string burstPrice;
    std::string symbol;
    std::string name;
    std::string multiple;
    std::string rate;
    std::string baseMinBorrow;
    std::string baseMinPayment;
    std::string quoteMinBorrow;
    std::string quoteMinPayment;
    std::string baseExNormalBalance;
    std::string quoteEXNormalBalance;
    std::string baseCanTransfer;
    std::string quoteCanTransfer;
    std::string baseReturnPrecision;
    std::string quoteReturnPrecision;

    bool hiddenRisk() const;
    double riskLength() const;
    std::shared_ptr<platform::UIColor> riskColor() const;
    int riskStep() const;
    std::string fmsRiskRate() const;
    std::string fmsburstPrice() const;
    std::string getSymbolCoin() const;
    std::string fmsBaseNormalBalance() const;
    std::string fmsQuoteNormalBalance() const;

    // The risk bar's length at a screen width; `riskLength` uses the main screen's.
    double riskLengthAt(double width) const;

    static EXLeverFinanceBalanceModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXLeverFinanceBalanceModel, (EXBaseModel),
                      (baseTotalBalance, baseNormalBalance, baseLockBalance, baseBorrowBalance, baseCanBorrow,
                       baseTotalBorrow, quoteTotalBalance, quoteNormalBalance, quoteLockBalance, quoteBorrowBalance,
                       quoteCanBorrow, quoteTotalBorrow, quoteCoin, baseCoin, riskRate, burstPrice, symbol, name,
                       multiple, rate, baseMinBorrow, baseMinPayment, quoteMinBorrow, quoteMinPayment,
                       baseExNormalBalance, quoteEXNormalBalance, baseCanTransfer, quoteCanTransfer,
                       baseReturnPrecision, quoteReturnPrecision))

// Display names as the margin screens show them: a coin by its catalogue
// `showName` (the code when unknown or empty), a pair by the catalogue pair
// of that exact name (the name when unknown).
std::string leverCoinName(const std::string& coin);

}  // namespace Tradehall
