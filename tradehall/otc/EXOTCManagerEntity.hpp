#pragma once

#include <string>
#include <vector>

#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// One payment method an own advert accepts.
struct EXOTCManagerPaymentEntity : EXBaseModel {
    std::string key;
    std::string title;
    std::string icon;
    bool used = false;
};
BOOST_DESCRIBE_STRUCT(EXOTCManagerPaymentEntity, (EXBaseModel), (key, title, icon, used))

// One of the user's own adverts, as the advert manager lists it.
struct EXOTCManagerAdListEntity : EXBaseModel {
    std::vector<EXOTCManagerPaymentEntity> payments;
    std::string minTrade;
    std::string maxTrade;
    std::string payCoin;
    std::string volume;
    std::string leftVolume;
    std::string side;
    std::string createTime;
    std::string price;
    std::string sell;
    std::string advertId;
    // Set through `setStatus` (the fill does the same), which keeps `status_str` with it.
    std::string status;
    std::string status_str;
    std::string coin;
    std::string isHaveOrder;
    std::string priceRateType;

    // Stores the code and, for "1" to "4", its text in the language of now;
    // another code leaves the text as it was.
    void setStatus(const std::string& code);
    // `leftVolume` at the coin's display precision, 18 when the coin or its
    // precision is unknown; `leftVolume` itself when it is no number.
    std::string fmsResidue() const;

    void afterFill() { setStatus(status); }
};
BOOST_DESCRIBE_STRUCT(EXOTCManagerAdListEntity, (EXBaseModel),
                      (payments, minTrade, maxTrade, payCoin, volume, leftVolume, side, createTime, price, sell,
                       advertId, status, status_str, coin, isHaveOrder, priceRateType))

// One page of the user's own adverts.
struct EXOTCManagerEntity : EXBaseModel {
    std::string count;
    std::string closeHide = "0";
    std::vector<EXOTCManagerAdListEntity> adList;

    static EXOTCManagerEntity fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXOTCManagerEntity, (EXBaseModel), (count, closeHide, adList))

// The desk's reference price of a coin in one fiat currency.
struct EXOTCConsiderPrice : EXBaseModel {
    std::string referencePrice;
    std::string paySymbol;

    static EXOTCConsiderPrice fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXOTCConsiderPrice, (EXBaseModel), (referencePrice, paySymbol))

}  // namespace Tradehall
