#pragma once

#include <string>

#include "tradehall/models/EXBaseModel.hpp"

namespace Tradehall {

// The margin accounts reply as the balance store passes it on: the pair
// accounts as sent and the account's totals.
struct EXLeverageAccountListModel : EXBaseModel {
    platform::Value leverCoinMapListArr;
    std::string totalBalance;
    std::string totalBalanceSymbol;
    std::string netAssetBalance;

    static EXLeverageAccountListModel fromDictionary(const platform::Value::Object& d) {
        return makeRecord<EXLeverageAccountListModel>(d).value_or(EXLeverageAccountListModel{});
    }
};
BOOST_DESCRIBE_STRUCT(EXLeverageAccountListModel, (EXBaseModel),
                      (leverCoinMapListArr, totalBalance, totalBalanceSymbol, netAssetBalance))

}  // namespace Tradehall
