#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tradehall/base/core/models/EXBaseModel.hpp"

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

// The pair accounts of the margin account list, in the list's order. The
// list shares the replies it was built from: building or copying it counts
// no reference per account, and a record taken out of it keeps its reply
// alive on its own.
class EXLeverageCoinMapList {
public:
    EXLeverageCoinMapList() = default;
    // Records of any origin, in the given order.
    explicit EXLeverageCoinMapList(const std::vector<EXLeverageCoinMapItem>& items);

    std::size_t size() const { return places_.size(); }
    bool empty() const { return places_.empty(); }
    EXLeverageCoinMapItem operator[](std::size_t at) const;
    EXLeverageCoinMapItem front() const { return (*this)[0]; }
    void clear() {
        owners_.clear();
        places_.clear();
    }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = EXLeverageCoinMapItem;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = EXLeverageCoinMapItem;

        const_iterator() = default;
        const_iterator(const EXLeverageCoinMapList* list, std::size_t at) : list_(list), at_(at) {}
        EXLeverageCoinMapItem operator*() const { return (*list_)[at_]; }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        const_iterator operator++(int) {
            auto before = *this;
            ++at_;
            return before;
        }
        bool operator==(const const_iterator& other) const { return at_ == other.at_; }

    private:
        const EXLeverageCoinMapList* list_ = nullptr;
        std::size_t at_ = 0;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, places_.size()}; }

    // An account of a reply with its sort value and that value's rank: any
    // number that orders as the values do, equal for equal values.
    struct Account {
        double sort;
        const platform::Value::Object* fields;
        std::uint32_t order;
    };
    // Appends the accounts of the reply `owner`, given in the reply's order
    // (which is their order in memory, as a map's members lie), then sorts
    // the list by sort value, equal values in the order they came in; the
    // new accounts are sorted by their ranks.
    void append(std::shared_ptr<const void> owner, std::vector<Account> accounts);

private:
    struct Place {
        double sort;
        const platform::Value::Object* fields;
        std::uint32_t owner;  // place in `owners_`
    };
    std::vector<std::shared_ptr<const void>> owners_;
    std::vector<Place> places_;
};

// The margin balance reply: the pair accounts of "leverMap", ordered like
// the spot catalogue, and the account's totals. The shared instance keeps
// the pair list the margin asset page applied last.
struct EXLeverageAccountListModel : EXBaseModel {
    EXLeverageCoinMapList memoryLeverCoinMapListArr;
    std::string totalBalanceSymbol;
    std::string totalBalance;
    EXLeverageCoinMapList leverCoinMapListArr;
    std::string netAssetBalance;

    static EXLeverageAccountListModel& shareInstance();
    // Assigning "leverMap": builds `leverCoinMapListArr` from a map of pair
    // accounts: members that are no object are skipped, each item takes its
    // catalogue pair's sort value (10000 when the catalogue has none), and
    // the sort keeps equal values in the map's order. The list keeps the
    // map alive and its records read their values from it.
    void setLeverMap(std::shared_ptr<const platform::Value> map);

    // The totals by key name, then the list from the reply's "leverMap": a
    // reply handed over or shared keeps its map for the records, any other is
    // copied.
    static EXLeverageAccountListModel fromDictionary(const std::shared_ptr<const platform::Value::Object>& d);
    static EXLeverageAccountListModel fromDictionary(platform::Value::Object&& d);
    static EXLeverageAccountListModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXLeverageAccountListModel, (EXBaseModel), (totalBalanceSymbol, totalBalance, netAssetBalance))

}  // namespace Tradehall
