#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tradehall/base/core/models/EXAccountType.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// One coin of the spot account; every amount is decimal text as sent.
struct EXAccountCoinMapItem : EXBaseModel {
    std::string isFiat;
    std::string normal_balance;
    std::string allBalance;
    std::string present_coin_balance;
    std::string lock_position_balance;
    std::string btcValuatin;
    std::string sort;
    std::string depositOpen;
    std::string total_balance;
    std::string nc_lock_balance;
    std::string otcOpen;
    std::string depositMin;
    std::string checked;
    std::string coinName;
    std::string lock_balance;
    std::string exchange_symbol;
    std::string allBtcValuatin;
    std::string withdrawOpen;
    std::string lock_grant_divided_balance;
    std::string overcharge_balance;
    std::string lock_position_v2_amount;
    std::string coupon_balance;
    std::string innerTransferOpen;

    bool isInnerTransferOpen() const { return withdrawOpen == "1" && innerTransferOpen == "1"; }
};
BOOST_DESCRIBE_STRUCT(EXAccountCoinMapItem, (EXBaseModel),
                      (isFiat, normal_balance, allBalance, present_coin_balance, lock_position_balance, btcValuatin,
                       sort, depositOpen, total_balance, nc_lock_balance, otcOpen, depositMin, checked, coinName,
                       lock_balance, exchange_symbol, allBtcValuatin, withdrawOpen, lock_grant_divided_balance,
                       overcharge_balance, lock_position_v2_amount, coupon_balance, innerTransferOpen))

// The spot balance reply. Its coin list follows the coin map: the mapper's
// fill and `setAllCoinMap` rebuild it.
struct EXAccountBalanceModel : EXBaseModel {
    std::string totalBalanceSymbol = "--";
    std::string totalBalance = "--";
    // The reply's coin map, coin name to coin object; set it through `setAllCoinMap`.
    platform::Value::Object allCoinMap;
    // The coins in display order; made from the map, never read from a reply.
    std::vector<EXAccountCoinMapItem> allCoinMapList;

    static EXAccountBalanceModel fromDictionary(const platform::Value::Object& d);

    void setAllCoinMap(platform::Value::Object map);
    // One record per dictionary entry of the map, named by its key, ordered
    // by `accountCoinOrder`.
    void rebuildCoinList();
    void afterFill() { rebuildCoinList(); }

    // The last coin of that exact name; an empty record when there is none.
    EXAccountCoinMapItem getItemWithCoinName(std::string_view coinName) const;
};
BOOST_DESCRIBE_STRUCT(EXAccountBalanceModel, (EXBaseModel), (totalBalanceSymbol, totalBalance, allCoinMap))

// The display order of spot coins: by `sort`, then by name, both compared as
// a person sorts names (numbers by value).
bool accountCoinOrder(const EXAccountCoinMapItem& a, const EXAccountCoinMapItem& b);

// One coin of the OTC account.
struct CoinMapItem : EXBaseModel {
    std::string coinSymbol;
    std::string normal;
    std::string exNormal;
    std::string lock;
    std::string total_balance;
    std::string btcValuation;
    std::string exchangeNormal;
    std::string checked;
};
BOOST_DESCRIBE_STRUCT(CoinMapItem, (EXBaseModel),
                      (coinSymbol, normal, exNormal, lock, total_balance, btcValuation, exchangeNormal, checked))

// The OTC balance reply; entries of the coin list that are no dictionaries
// are left out.
struct EXOTCAccountListModel : EXBaseModel {
    std::vector<CoinMapItem> allCoinMap;
    std::string totalBalance;
    std::string totalBalanceSymbol;
    std::string withdrawTip;
    std::string depositTip;

    static EXOTCAccountListModel fromDictionary(const platform::Value::Object& d);

    // True when the first entry of the coin has nothing available (not above
    // "0"); false for a coin that is not listed.
    bool isBalanceEmptyWithCoinSymbol(std::string_view coinSymbol) const;
    // The first entry of the coin; an empty record when there is none.
    CoinMapItem getCoinMapWithCoinSymbol(std::string_view coinSymbol) const;
};
BOOST_DESCRIBE_STRUCT(EXOTCAccountListModel, (EXBaseModel),
                      (allCoinMap, totalBalance, totalBalanceSymbol, withdrawTip, depositTip))

// The summary card of one account on the assets screen.
struct EXCommonAssetModel : EXBaseModel {
    std::string title;
    std::string bgIcon;
    std::string totalBalance;
    std::string totalBalanceSymbol;
    std::string canUseBalance;
    std::string positionMargin;
    std::string orderMargin;
    std::optional<EXAccountType> assetType;

    // "≈", the fiat sign and the total at the user's fiat rate, written with
    // the rate's precision and its trailing zeros.
    std::string getCaculatePrice() const;
};
BOOST_DESCRIBE_STRUCT(EXCommonAssetModel, (EXBaseModel),
                      (title, bgIcon, totalBalance, totalBalanceSymbol, canUseBalance, positionMargin, orderMargin))

}  // namespace Tradehall
