#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tradehall/otc/OTCPulbicManager.hpp"

namespace Tradehall {

// The public profile of one OTC user.
struct EXMerchantModel : EXBaseModel {
    std::string lastLoginTime;
    std::string mobileAuthStatus;
    std::string registerTime;
    std::string identity;
    std::string otcNickName;
    std::string imageUrl;
    std::string complainNum;
    std::string loginStatus;
    std::string completeOrders;
    std::string authLevel;
    std::string sucComplainNum;
    std::string trustScore;

    static EXMerchantModel fromDictionary(const platform::Value::Object& d);
    // Keeps the complement of a received fraction as whole percent text:
    // 0.05 -> "95%", "" -> "100%".
    void setTrustScore(const std::string& fraction);
};
BOOST_DESCRIBE_STRUCT(EXMerchantModel, (EXBaseModel),
                      (lastLoginTime, mobileAuthStatus, registerTime, identity, otcNickName, imageUrl, complainNum,
                       loginStatus, completeOrders, authLevel, sucComplainNum, trustScore))

// One advert of a merchant's list.
struct EXAdListItem : EXBaseModel {
    std::string payCoin;
    std::string paySymbol;
    std::string volume;
    std::string side;
    std::string createTime;
    std::string price;
    std::string sell;
    std::string advertId;
    std::string status;
    std::string coin;
    std::string isHaveOrder;
    std::string minTrade;
    std::string maxTrade;
    std::vector<OTCPaymentModel> payments;

    std::string fmtMin() const;
    std::string fmtMax() const;
    std::string fmtPrice() const;
    // Whether the advert may be traded: a positive price and amount within limits that are amounts.
    bool isOffered() const;
};
BOOST_DESCRIBE_STRUCT(EXAdListItem, (EXBaseModel),
                      (payCoin, paySymbol, volume, side, createTime, price, sell, advertId, status, coin, isHaveOrder,
                       minTrade, maxTrade, payments))

// One page of a merchant's adverts.
struct EXMerchantAdListModel : EXBaseModel {
    std::vector<EXAdListItem> adList;

    static EXMerchantAdListModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXMerchantAdListModel, (EXBaseModel), (adList))

// The fiat's decimals: its rate entry's `coin_fiat_precision`, 4 when the
// market store has none or it is no whole number.
int otcFiatPrecision(std::string_view payCoin);
// An amount in a fiat, cut toward zero and zero-filled to the fiat's
// decimals; "" for an empty amount, "--" for one that is no amount.
std::string otcFiatText(std::string_view payCoin, std::string_view amount);
// An advert's limits as its rows show them: "¥100.00-¥5000.00", a missing
// or unknown limit as "--".
std::string otcLimitsText(std::string_view paySymbol, std::string_view payCoin, std::string_view least,
                          std::string_view most);

}  // namespace Tradehall
