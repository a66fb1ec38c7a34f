/*
 * Holds one margin pair's transferable and spot figures as text, with the members described to
 * Boost so they can be handled by name.
 */
#pragma once

#include <string>

#include "tradehall/models/EXBaseModel.hpp"

namespace Tradehall {

// The margin account of one pair as the transfer reads it.
struct EXLeverCoinBorrowRecord : EXBaseModel {
    std::string baseCoin;
    std::string baseCanTransfer;
    std::string quoteCanTransfer;
    std::string baseExNormalBalance;
    std::string quoteEXNormalBalance;

    // A dictionary that yields no record gives a default one with empty strings, so callers need
    // no optional check.
    static EXLeverCoinBorrowRecord fromDictionary(const platform::Value::Object& d) {
        return makeRecord<EXLeverCoinBorrowRecord>(d).value_or(EXLeverCoinBorrowRecord{});
    }
};
BOOST_DESCRIBE_STRUCT(EXLeverCoinBorrowRecord, (EXBaseModel),
                      (baseCoin, baseCanTransfer, quoteCanTransfer, baseExNormalBalance, quoteEXNormalBalance))

}  // namespace Tradehall
