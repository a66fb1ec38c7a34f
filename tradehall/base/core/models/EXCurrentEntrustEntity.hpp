#pragma once

#include <string>
#include <vector>

#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// One spot or margin order as the API sends it. Statuses "0", "1" and "3"
// are open and may be cancelled, "2" is done, "4" cancelled.
struct EXCurrentEntrustEntity : EXBaseModel {
    std::string id;
    std::string volume;
    std::string total_price;
    std::string created_at;
    std::string avg_price;
    std::string countCoin;
    std::string remain_volume;
    std::string side;
    std::string source;
    std::string type;
    std::string price;
    std::string deal_volume;
    std::string deal_money;
    std::string baseCoin;
    std::string time_long = "0";
    std::string status_text;
    std::string status;
    std::string isCloseCancelOrder;

    bool isCancellable() const { return status == "0" || status == "1" || status == "3"; }
    // The pair's display name, from the market catalogue.
    std::string getShowName() const;

    static EXCurrentEntrustEntity fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXCurrentEntrustEntity, (EXBaseModel),
                      (id, volume, total_price, created_at, avg_price, countCoin, remain_volume, side, source, type,
                       price, deal_volume, deal_money, baseCoin, time_long, status_text, status, isCloseCancelOrder))

// The open orders of one pair with the pair's available balances.
struct EXCurrentEntrustArr : EXBaseModel {
    std::string symbol;
    std::string minPrice = "0.01";
    std::string baseCoinBalance = "0";
    int volumePrecision = 2;
    std::string price;
    std::string count;
    std::string countCoinBalance = "0";
    std::string minVolume = "0.01";
    int pricePrecision = 2;
    std::vector<EXCurrentEntrustEntity> orderList;

    static EXCurrentEntrustArr fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXCurrentEntrustArr, (EXBaseModel),
                      (symbol, minPrice, baseCoinBalance, volumePrecision, price, count, countCoinBalance, minVolume,
                       pricePrecision, orderList))

}  // namespace Tradehall
