#pragma once

#include <map>
#include <string>
#include <vector>

#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"
#include "tradehall/otc/EXOTCOrderEnums.hpp"
#include "tradehall/otc/OTCPulbicManager.hpp"

namespace Tradehall {

// One advert of the OTC search reply.
struct OTCSearchListItem : EXBaseHanyJsonModel {
    std::string side;
    std::string otcNickName;
    std::string loginStatus;
    std::string userId;
    std::string advertId;
    std::string volume;
    std::string volumeBalance;
    std::string payCoin;
    std::string paySymbol;
    std::string imageUrl;
    std::string completeOrders;
    std::string isBlockTrade;
    std::string minTrade;
    std::string maxTrade;
    std::string price;
    std::string creditGrade;
    std::vector<OTCPaymentModel> payments;

    // The remaining quantity at the coin's shown decimals (8 for an unlisted
    // coin), cut toward zero and trimmed; it replaces `volumeBalance`. "--"
    // for a quantity that is no amount, which stays as it came.
    std::string formatVolumeBalance(const std::string& coin);
    // Whether the advert may be traded: a positive price and quantity within limits that are amounts.
    bool isOffered() const;
};
BOOST_DESCRIBE_STRUCT(OTCSearchListItem, (EXBaseHanyJsonModel),
                      (side, otcNickName, loginStatus, userId, advertId, volume, volumeBalance, payCoin, paySymbol,
                       imageUrl, completeOrders, isBlockTrade, minTrade, maxTrade, price, creditGrade, payments))

// One page of the OTC advert search.
struct EXOTCSearch : EXBaseHanyJsonModel {
    std::string count;
    std::vector<OTCSearchListItem> advertList;

    static EXOTCSearch fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXOTCSearch, (EXBaseHanyJsonModel), (count, advertList))

// The reply of an OTC order submission: the new order's number.
struct EXOTCOrderSaveModel : EXBaseModel {
    std::string sequence;

    static EXOTCOrderSaveModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXOTCOrderSaveModel, (EXBaseModel), (sequence))

// The filter keys of the OTC home, "ALL" meaning no restriction.
using OTCSearchParams = std::map<std::string, std::string>;

// The search request of one OTC home page.
OTCAPIEndPoint otcSearchRequest(OTCTradeType side, const std::string& symbol, long long page,
                                const std::string& payCoin, const OTCSearchParams& params);

}  // namespace Tradehall
