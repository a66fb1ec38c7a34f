#pragma once

#include <string>

#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// The percentage form of a server rate: above zero it becomes the rate times
// 100, rounded up to 2 decimals, with "%"; anything else (zero, negative,
// empty, already converted) stays as it is.
std::string leverRatePercent(const std::string& rate);

// The margin account of one pair as the borrowing, repaying and transfer
// screens read it. Its `rate` is kept as the percentage text.
struct EXLeverCoinBorrowRecord : EXBaseModel {
    std::string quoteReturnPrecision;
    std::string baseTotalBorrow;
    std::string quoteCanBorrow;
    std::string quoteBorrowBalance;
    std::string quoteMinBorrow;
    std::string riskRate;
    std::string baseNormalBalance;
    std::string baseTotalBalance;
    std::string multiple;
    std::string quoteNormalBalance;
    std::string baseMinBorrow;
    std::string burstPrice;
    std::string quoteEXNormalBalance;
    std::string quoteCoin;
    std::string quoteMinPayment;
    std::string quoteCanTransfer;
    std::string baseCanBorrow;
    std::string baseBorrowBalance;
    std::string quoteLockBalance;
    std::string baseLockBalance;
    std::string name;
    std::string symbol;
    std::string baseReturnPrecision;
    std::string baseMinPayment;
    std::string quoteTotalBorrow;
    std::string quoteTotalBalance;
    std::string baseCanTransfer;
    std::string rate;
    std::string baseCoin;
    std::string baseExNormalBalance;
    std::string symbolBalance;

    void setRate(const std::string& value) { rate = leverRatePercent(value); }
    void afterFill() { setRate(rate); }
    static EXLeverCoinBorrowRecord fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXLeverCoinBorrowRecord, (EXBaseModel),
                      (quoteReturnPrecision, baseTotalBorrow, quoteCanBorrow, quoteBorrowBalance, quoteMinBorrow,
                       riskRate, baseNormalBalance, baseTotalBalance, multiple, quoteNormalBalance, baseMinBorrow,
                       burstPrice, quoteEXNormalBalance, quoteCoin, quoteMinPayment, quoteCanTransfer, baseCanBorrow,
                       baseBorrowBalance, quoteLockBalance, baseLockBalance, name, symbol, baseReturnPrecision,
                       baseMinPayment, quoteTotalBorrow, quoteTotalBalance, baseCanTransfer, rate, baseCoin,
                       baseExNormalBalance, symbolBalance))

}  // namespace Tradehall
