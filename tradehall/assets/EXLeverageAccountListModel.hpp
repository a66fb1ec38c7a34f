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
    // The sort value of a pair the catalogue does not list.
    static constexpr double kUnlistedSort = 10000;
    // The catalogue's sort value once the list finds the pair there.
    double doubleSort = kUnlistedSort;

    static EXLeverageCoinMapItem fromDictionary(const platform::Value::Object& d) {
        return makeRecord<EXLeverageCoinMapItem>(d).value_or(EXLeverageCoinMapItem{});
    }
    // The same record, filled by walking the dictionary's keys once instead
    // of looking each field up: a pair account has fewer keys than fields.
    static EXLeverageCoinMapItem fromMember(const platform::Value::Object& d);
    // Fills this record that way, in place.
    void fillMember(const platform::Value::Object& d);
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

    static EXLeverageAccountListModel& shareInstance();
    // Assigning "leverMap": builds `leverCoinMapListArr` from a map of pair
    // accounts: members that are no object are skipped, each item takes its
    // catalogue pair's sort value (10000 when the catalogue has none), and
    // the sort keeps equal values in the map's order. The map itself is not
    // kept: nothing reads it after the list is built.
    void setLeverMap(const platform::Value& map);

    // The totals by key name, then the list from the reply's own "leverMap"
    // (read in place, never copied).
    static EXLeverageAccountListModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXLeverageAccountListModel, (EXBaseModel), (totalBalanceSymbol, totalBalance, netAssetBalance))

}  // namespace Tradehall
