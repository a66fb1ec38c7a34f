#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tradehall/models/EXBaseModel.hpp"

namespace Tradehall {

// One pair account of the margin account list.
struct EXLeverageCoinMapItem : EXBaseModel {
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
    std::string name;
    std::string baseCanBorrow;
    std::string baseBorrowBalance;
    std::string quoteLockBalance;
    std::string baseLockBalance;
    std::string symbol;
    std::string baseReturnPrecision;
    std::string baseMinPayment;
    std::string quoteTotalBorrow;
    std::string quoteTotalBalance;
    std::string rate;
    std::string baseCoin;
    std::string baseExNormalBalance;
    std::string symbolBalance;
    // The catalogue's sort value once the list finds the pair there.
    double doubleSort = 10000;

    static EXLeverageCoinMapItem fromDictionary(const platform::Value::Object& d) {
        return makeRecord<EXLeverageCoinMapItem>(d).value_or(EXLeverageCoinMapItem{});
    }
};
BOOST_DESCRIBE_STRUCT(EXLeverageCoinMapItem, (EXBaseModel),
                      (quoteReturnPrecision, baseTotalBorrow, quoteCanBorrow, quoteBorrowBalance, quoteMinBorrow,
                       riskRate, baseNormalBalance, baseTotalBalance, multiple, quoteNormalBalance, baseMinBorrow,
                       burstPrice, quoteEXNormalBalance, quoteCoin, quoteMinPayment, name, baseCanBorrow,
                       baseBorrowBalance, quoteLockBalance, baseLockBalance, symbol, baseReturnPrecision,
                       baseMinPayment, quoteTotalBorrow, quoteTotalBalance, rate, baseCoin, baseExNormalBalance,
                       symbolBalance, doubleSort))

// The margin balance reply: the pair accounts of "leverMap", ordered like
// the spot catalogue, and the account's totals. The shared instance keeps
// the pair list the margin asset page applied last.
struct EXLeverageAccountListModel : EXBaseModel {
    std::vector<EXLeverageCoinMapItem> memoryLeverCoinMapListArr;
    std::string totalBalanceSymbol;
    std::string totalBalance;
    std::vector<EXLeverageCoinMapItem> leverCoinMapListArr;
    std::string netAssetBalance;
    platform::Value leverMap;

    static EXLeverageAccountListModel& shareInstance();
    // Builds `leverCoinMapListArr` from a map of pair accounts: members that
    // are no object are skipped, each item takes its catalogue pair's sort
    // value (10000 when the catalogue has none), and the sort keeps equal
    // values in the map's order.
    void setLeverMap(const platform::Value& map);
    void afterFill() { setLeverMap(leverMap); }

    static EXLeverageAccountListModel fromDictionary(const platform::Value::Object& d) {
        return makeRecord<EXLeverageAccountListModel>(d).value_or(EXLeverageAccountListModel{});
    }
};
BOOST_DESCRIBE_STRUCT(EXLeverageAccountListModel, (EXBaseModel),
                      (totalBalanceSymbol, totalBalance, netAssetBalance, leverMap))

}  // namespace Tradehall
