#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tradehall/models/EXBaseModel.hpp"

namespace Tradehall {

// One pair account of the margin account list. It reads its values from
// the reply's own account, which it shares with the other records of the
// same reply: the list is built without copying a value, and a value is
// turned into text only when a screen reads it.
struct EXLeverageCoinMapItem {
    // The sort value of a pair the catalogue does not list.
    static constexpr double kUnlistedSort = 10000;
    // The account's members in the reply; null for an empty record.
    std::shared_ptr<const platform::Value::Object> fields;
    // The catalogue's sort value once the list finds the pair there.
    double doubleSort = kUnlistedSort;

    EXLeverageCoinMapItem() = default;
    // The account `fields` of the reply `owner`, kept alive by the record.
    EXLeverageCoinMapItem(const std::shared_ptr<const platform::Value>& owner, const platform::Value::Object* fields,
                          double sort)
        : fields(owner, fields), doubleSort(sort) {}

    // A member as the mapper gives a text field (text as it is, a number as
    // its written text, a switch as "1"/"0"); "" when missing or null.
    std::string text(std::string_view key) const;
    std::string quoteReturnPrecision() const { return text("quoteReturnPrecision"); }
    std::string baseTotalBorrow() const { return text("baseTotalBorrow"); }
    std::string quoteCanBorrow() const { return text("quoteCanBorrow"); }
    std::string quoteBorrowBalance() const { return text("quoteBorrowBalance"); }
    std::string quoteMinBorrow() const { return text("quoteMinBorrow"); }
    std::string riskRate() const { return text("riskRate"); }
    std::string baseNormalBalance() const { return text("baseNormalBalance"); }
    std::string baseTotalBalance() const { return text("baseTotalBalance"); }
    std::string multiple() const { return text("multiple"); }
    std::string quoteNormalBalance() const { return text("quoteNormalBalance"); }
    std::string baseMinBorrow() const { return text("baseMinBorrow"); }
    std::string burstPrice() const { return text("burstPrice"); }
    std::string quoteEXNormalBalance() const { return text("quoteEXNormalBalance"); }
    std::string quoteCoin() const { return text("quoteCoin"); }
    std::string quoteMinPayment() const { return text("quoteMinPayment"); }
    std::string name() const { return text("name"); }
    std::string baseCanBorrow() const { return text("baseCanBorrow"); }
    std::string baseBorrowBalance() const { return text("baseBorrowBalance"); }
    std::string quoteLockBalance() const { return text("quoteLockBalance"); }
    std::string baseLockBalance() const { return text("baseLockBalance"); }
    std::string symbol() const { return text("symbol"); }
    std::string baseReturnPrecision() const { return text("baseReturnPrecision"); }
    std::string baseMinPayment() const { return text("baseMinPayment"); }
    std::string quoteTotalBorrow() const { return text("quoteTotalBorrow"); }
    std::string quoteTotalBalance() const { return text("quoteTotalBalance"); }
    std::string rate() const { return text("rate"); }
    std::string baseCoin() const { return text("baseCoin"); }
    std::string baseExNormalBalance() const { return text("baseExNormalBalance"); }
    std::string symbolBalance() const { return text("symbolBalance"); }

    // A record of its own copy of `d`, its sort value read from it.
    static EXLeverageCoinMapItem fromDictionary(const platform::Value::Object& d);
};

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
    // the sort keeps equal values in the map's order. The records keep the
    // map alive and read their values from it.
    void setLeverMap(std::shared_ptr<const platform::Value> map);

    // The totals by key name, then the list from the reply's "leverMap": a
    // reply handed over keeps its map for the records, any other is copied.
    static EXLeverageAccountListModel fromDictionary(platform::Value::Object&& d);
    static EXLeverageAccountListModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXLeverageAccountListModel, (EXBaseModel), (totalBalanceSymbol, totalBalance, netAssetBalance))

}  // namespace Tradehall
