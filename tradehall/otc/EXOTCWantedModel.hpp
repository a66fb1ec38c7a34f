#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tradehall/otc/OTCPulbicManager.hpp"

namespace Tradehall {

// The full record of one OTC advert, as the advert detail gives it.
struct EXOTCWantedModel : EXBaseModel {
    std::string currentUserBanlance;
    std::string side;
    std::string otcNickName;
    std::string totalPrice;
    std::string ctime;
    std::string volume;
    std::string advertId;
    std::string days;
    std::string autoReply;
    std::string Description;
    std::string priceRate;
    std::string priceRateType;
    std::string minTrade;
    std::string loginStatus;
    std::string payCoin;
    std::string volumeBalance;
    std::string dealVolume;
    std::string price;
    std::string imageUrl;
    std::string maxTrade;
    std::string status_text;
    std::string completeOrders;
    std::string turnover;
    std::string coin;
    std::string status;
    std::vector<OTCPaymentModel> payments;
    std::string creditGrade;
    std::string limitTime;

    static constexpr std::pair<std::string_view, std::string_view> kRenamedKeys[] = {{"Description", "description"}};

    static EXOTCWantedModel fromDictionary(const platform::Value::Object& d);
    // Keeps a received fraction as whole percent text: 0.9567 -> "95%".
    void setCreditGrade(const std::string& fraction);
    void afterFill();
    // "1" and "2" are open adverts; anything else is closed.
    bool isOpen() const { return status == "1" || status == "2"; }
};
BOOST_DESCRIBE_STRUCT(EXOTCWantedModel, (EXBaseModel),
                      (currentUserBanlance, side, otcNickName, totalPrice, ctime, volume, advertId, days, autoReply,
                       Description, priceRate, priceRateType, minTrade, loginStatus, payCoin, volumeBalance,
                       dealVolume, price, imageUrl, maxTrade, status_text, completeOrders, turnover, coin, status,
                       payments, creditGrade, limitTime))

// A received completion fraction as whole percent text, cut toward zero
// ("0.999" -> "99%"); "" for a value that is no number.
std::string otcCompletionPercent(std::string_view fraction);

}  // namespace Tradehall
