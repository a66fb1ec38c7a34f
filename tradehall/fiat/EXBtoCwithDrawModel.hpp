#pragma once

#include <optional>
#include <string>

#include "tradehall/base/core/models/B2CCoinMapItem.hpp"
#include "tradehall/fiat/EXBtoCwithDrawAccountListModel.hpp"

namespace Tradehall {

// The withdrawal form while it is filled in.
struct EXBtoCwithDrawModel {
    std::string coinSymbol;
    std::string account;
    std::string withdrawalAmount;
    std::string canuseAmount;
    std::string poundage;
    std::string singleMax;
    std::string singleMin;
    std::string canAmount;
};

// The decimals a currency shows: its `showPrecision` when a whole number, else 2.
int fiatPrecision(const std::string& showPrecision);
// The fee of an amount to that account: a percentage cut down to the
// precision, or the fixed fee as written; "" without a fee rule or when the
// rule does not read, so no earlier account's fee can stay.
std::string fiatWithdrawFee(const EXBtoCwithDrawAccountListModel& account, const std::string& amount, int precision);
// What arrives, followed by the symbol, or "--" while amount or fee is unknown.
std::string fiatArrivalText(const std::string& amount, const std::string& poundage, int precision,
                            const std::string& symbol);
// The first refusal of a typed amount, as its toast says it, or nothing: the
// five limits in order, then an amount that would leave nothing after the fee.
std::optional<std::string> fiatWithdrawRefusal(const B2CCoinMapItem& coin, const std::string& amount,
                                               const std::string& poundage);

}  // namespace Tradehall
