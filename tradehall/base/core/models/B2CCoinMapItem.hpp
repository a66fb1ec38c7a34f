#pragma once

#include <string>
#include <vector>

#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// One currency of the user's fiat account with its balances, switches and limits.
struct B2CCoinMapItem : EXBaseModel {
    std::string depositMin;
    std::string withdrawOpen;
    std::string normalBalance;
    std::string symbol;
    std::string isAuth;
    std::string withdrawMin;
    std::string withdrawMax;
    std::string title;
    std::string lockBalance;
    std::string canWithdrawBalance;
    std::string btcValue;
    std::string totalBalance;
    std::string sort;
    std::string depositOpen;
    std::string showPrecision = "2";

    static B2CCoinMapItem fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(B2CCoinMapItem, (EXBaseModel),
                      (depositMin, withdrawOpen, normalBalance, symbol, isAuth, withdrawMin, withdrawMax, title,
                       lockBalance, canWithdrawBalance, btcValue, totalBalance, sort, depositOpen, showPrecision))

// The fiat balance reply: the currencies, the account total and the notices.
struct EXB2CAccountListModel : EXBaseModel {
    std::vector<B2CCoinMapItem> allCoinMap;
    std::string totalBtcValue;
    std::string totalBalanceSymbol;
    std::string withdrawTip;
    std::string depositTip;

    // The list the fiat asset page loaded last; main thread only.
    static EXB2CAccountListModel& shareInstance();

    const std::vector<B2CCoinMapItem>& getAllCoinMap() const { return allCoinMap; }
    // The first record of exactly that symbol: true when its available balance is not above zero.
    bool isBalanceEmptyWithCoinSymbol(const std::string& symbol) const;
    // The first record of exactly that symbol, or a blank one.
    B2CCoinMapItem getCoinMapWithCoinSymbol(const std::string& symbol) const;
    // The record of the symbol asked for; replies of another currency are not taken.
    const B2CCoinMapItem* itemOf(const std::string& symbol) const;

    static EXB2CAccountListModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXB2CAccountListModel, (EXBaseModel),
                      (allCoinMap, totalBtcValue, totalBalanceSymbol, withdrawTip, depositTip))

}  // namespace Tradehall
