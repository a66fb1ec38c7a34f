#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "keelbase/foundation/TextJoin.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// A coin as the red-packet screens name it: its catalogue `showName` (also
// an empty one), the symbol itself when the catalogue lacks it.
std::string redPacketCoinName(std::string_view symbol);
// Amounts of the red-packet records: a text that reads wholly as a number
// becomes its plain decimal text without trailing zeros (1e-7 -> 0.0000001),
// exactly, never through a double; any other text stays as it came.
std::string redPacketPlainAmount(std::string_view text);

// One coin of the red-packet public information.
struct EXRedPakcetPublicInfoManagerEntity : EXBaseModel {
    std::string singleAmountMin;
    std::string generalStatus;
    std::string amount;
    std::string coinSymbol;
    std::string singleAmountMax;
    std::string singleCountMax;
    std::string randomStatus;
    std::string expiredHour;
    std::int64_t precision = 8;

    // Sets the symbol and takes the catalogue's display precision of the coin, when it has one.
    void setCoinSymbol(std::string symbol);
    // The balance at exactly `precision` decimals, cut toward zero; "0" when
    // empty, "--" when it is no amount.
    std::string fmsAmount() const;
    void afterFill() { setCoinSymbol(coinSymbol); }
};
BOOST_DESCRIBE_STRUCT(EXRedPakcetPublicInfoManagerEntity, (EXBaseModel),
                      (singleAmountMin, generalStatus, amount, coinSymbol, singleAmountMax, singleCountMax,
                       randomStatus, expiredHour))

struct EXRedPakcetPublicInfoEntity : EXBaseModel {
    std::string defaultTip;
    std::string operationType;
    // Shared with every holder, so a lowered balance is seen by all.
    std::vector<std::shared_ptr<EXRedPakcetPublicInfoManagerEntity>> symbolList;

    static EXRedPakcetPublicInfoEntity fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXRedPakcetPublicInfoEntity, (EXBaseModel), (defaultTip, operationType))

// The shared holder of the public information and its request.
class EXRedPakcetPublicInfo {
public:
    static EXRedPakcetPublicInfo& shared();
    std::shared_ptr<EXRedPakcetPublicInfoEntity> entity = std::make_shared<EXRedPakcetPublicInfoEntity>();
    // On success replaces `entity` and runs the completion; on failure neither.
    void requestPublicInfo(std::function<void()> completion);
    // The same, with the completion told whether the information came (true)
    // or the request failed (false).
    void requestPublicInfo(std::function<void(bool fetched)> completion);
    // The first entry of `entity` with this coin, none when absent.
    std::shared_ptr<EXRedPakcetPublicInfoManagerEntity> entryFor(std::string_view coinSymbol) const;

private:
    rx::DisposeBag disposeBag_;
};

// The creation reply.
struct EXCreateRedPacketEntity : EXBaseModel {
    std::string toPayUri;
    std::string appKey;
    std::string userId;
    std::string assetType;
    std::string orderNum;
    std::string coinSymbol;
    std::string background;
    std::string nickName;
    std::string shareUrl;
    std::string isVersion2;

    static EXCreateRedPacketEntity fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXCreateRedPacketEntity, (EXBaseModel),
                      (toPayUri, appKey, userId, assetType, orderNum, coinSymbol, background, nickName, shareUrl,
                       isVersion2))

// The payment reply; its `appkey` is not the creation reply's `appKey`.
struct EXPlatformPEntity : EXBaseModel {
    std::string payAmount;
    std::string outOrderId;
    std::string sign;
    std::string orderNum;
    std::string orderStatus;
    std::string appkey;
    std::string returnUrl;

    static EXPlatformPEntity fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXPlatformPEntity, (EXBaseModel),
                      (payAmount, outOrderId, sign, orderNum, orderStatus, appkey, returnUrl))

// --- Sent packets ---

struct EXSendOutRedPacketListDetailEntity : EXBaseModel {
    std::string amount;
    std::string redPacketGetCount;
    std::string coinSymbol;
    std::string redPacketAllCount;
    std::string stime;
    std::string packetSn;
    std::string type;
    std::string status;
    void afterFill() { amount = redPacketPlainAmount(amount); }
};
BOOST_DESCRIBE_STRUCT(EXSendOutRedPacketListDetailEntity, (EXBaseModel),
                      (amount, redPacketGetCount, coinSymbol, redPacketAllCount, stime, packetSn, type, status))

struct EXSendOutRedPacketListEntity : EXBaseModel {
    std::vector<EXSendOutRedPacketListDetailEntity> redPacketList;
    static EXSendOutRedPacketListEntity fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXSendOutRedPacketListEntity, (EXBaseModel), (redPacketList))

struct EXSendOutRedPacketHeadEntity : EXBaseModel {
    std::string newCount;
    std::string allAmount;
    std::string nickName;
    std::string rateSymbol;
    std::string allCount;
    std::string getCount;
    void afterFill() { allAmount = redPacketPlainAmount(allAmount); }
    // The head's texts; the filled ones through the one substituter.
    std::string fmsNewCount() const;
    std::string fmsAllAmount() const { return Keelbase::joinedText(allAmount, "BTC"); }
    std::string fmsAllCount() const;
    std::string fmsGetCount() const;
    static EXSendOutRedPacketHeadEntity fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXSendOutRedPacketHeadEntity, (EXBaseModel),
                      (newCount, allAmount, nickName, rateSymbol, allCount, getCount))

// --- Details and received packets ---

// The fiat equivalent of an amount of a coin: "≈ " sign and value, "" without a rate.
std::string redPacketEquivalentFiat(const std::string& amount, const std::string& coinSymbol);

struct EXRedPacketListDetailEntity : EXBaseModel {
    std::string amount;
    std::string coinSymbol;
    std::string nickName;
    std::string ctime;
    std::string isNew;
    std::string isLucky;
    void afterFill() { amount = redPacketPlainAmount(amount); }
    std::string equivalentFiat() const { return redPacketEquivalentFiat(amount, coinSymbol); }
};
BOOST_DESCRIBE_STRUCT(EXRedPacketListDetailEntity, (EXBaseModel), (amount, coinSymbol, nickName, ctime, isNew, isLucky))

struct EXRedPacketDetailEntity : EXBaseModel {
    std::string amount;
    std::string myAmount;
    std::string QRCode;
    std::string nickName;
    std::string count;
    std::string tip;
    std::string url;
    std::string status;
    std::string coinSymbol;
    std::string background;
    std::string getAmount;
    std::string getCount;
    std::vector<EXRedPacketListDetailEntity> mapList;
    void afterFill() {
        amount = redPacketPlainAmount(amount);
        myAmount = redPacketPlainAmount(myAmount);
        getAmount = redPacketPlainAmount(getAmount);
    }
    void dealcoinSymbol() {
        for (auto& claim : mapList) claim.coinSymbol = coinSymbol;
    }
    // The user's own amount and the coin's name, one space between.
    std::string getMyAmount() const { return myAmount + " " + redPacketCoinName(coinSymbol); }
    static EXRedPacketDetailEntity fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXRedPacketDetailEntity, (EXBaseModel),
                      (amount, myAmount, QRCode, nickName, count, tip, url, status, coinSymbol, background, getAmount,
                       getCount, mapList))

struct EXReceivedRedPacketEntity : EXBaseModel {
    std::string allAmount;
    std::string nickName;
    std::string rateSymbol;
    std::string count;
    void afterFill() { allAmount = redPacketPlainAmount(allAmount); }
    std::string fmsAllAmount() const { return Keelbase::joinedText(allAmount, "BTC"); }
    std::string fmsAllCount() const;
    static EXReceivedRedPacketEntity fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXReceivedRedPacketEntity, (EXBaseModel), (allAmount, nickName, rateSymbol, count))

struct EXReceivedRedPacketListDetailEntity : EXBaseModel {
    std::string amount;
    std::string coinSymbol;
    std::string ctime;
    std::string packetSn;
    std::string nickName;
    void afterFill() { amount = redPacketPlainAmount(amount); }
    std::string equivalentFiat() const { return redPacketEquivalentFiat(amount, coinSymbol); }
};
BOOST_DESCRIBE_STRUCT(EXReceivedRedPacketListDetailEntity, (EXBaseModel),
                      (amount, coinSymbol, ctime, packetSn, nickName))

struct EXReceivedRedPacketListEntity : EXBaseModel {
    std::vector<EXReceivedRedPacketListDetailEntity> mapList;
    static EXReceivedRedPacketListEntity fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXReceivedRedPacketListEntity, (EXBaseModel), (mapList))

}  // namespace Tradehall
