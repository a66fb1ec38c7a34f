#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// One income entry. A present `special` marks a heading row of the income list.
struct UserGainList : EXBaseModel {
    platform::Value special;
    std::string gainAmount;
    std::string gainTime;

    bool hasSpecial() const { return !special.isNull(); }
};
BOOST_DESCRIBE_STRUCT(UserGainList, (EXBaseModel), (special, gainAmount, gainTime))

// A protocol project's detail. Its amounts are doubles, as the server sends
// them; money is compared as decimals where it decides (see EXPosAmounts).
struct EXPosDetailProtocolEnity : EXBaseModel {
    std::vector<UserGainList> userGainList;
    std::string gainCoin;
    std::int64_t lockDay = 0;
    double gainRate = 0;
    std::int64_t projectType = 0;
    double buyAmountMin = 0;
    std::string title;
    std::string ltime;
    std::string url;
    std::int64_t status = 0;
    std::int64_t activeStatus = 0;
    double balance = 0;
    std::string name;
    std::string info;
    std::string details;
    std::string progress;
    double progressNum = 0;
    std::string etime;
    std::string stime;
    std::string shortName;
    std::string banner;
    std::int64_t isShowBuy = 0;
    std::string tipMine;
    double totalUserGainAmount = 0;
    double totalAmount = 0;
    std::string logo;
    std::string iasDate;
    double buyAmountMax = 0;
    double raiseAmount = 0;
    double totalGainAmount = 0;
    double currencyExchangeRate = 0;
    std::string remainingTimeSeconds;

    static EXPosDetailProtocolEnity fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXPosDetailProtocolEnity, (EXBaseModel),
                      (userGainList, gainCoin, lockDay, gainRate, projectType, buyAmountMin, title, ltime, url, status,
                       activeStatus, balance, name, info, details, progress, progressNum, etime, stime, shortName,
                       banner, isShowBuy, tipMine, totalUserGainAmount, totalAmount, logo, iasDate, buyAmountMax,
                       raiseAmount, totalGainAmount, currencyExchangeRate, remainingTimeSeconds))

// A position project seen from the user's holding.
struct EXPosDetailPostionEnity : EXBaseModel {
    std::string tipMine;
    std::vector<UserGainList> userGainList;
    std::string shortName;
    double totalGainAmount = 0;
    std::string gainCoin;
    double gainRate = 0;
    std::string url;
    std::string details;
    std::string title;
    std::string logo;
    std::string banner;
    double totalUserGainAmount = 0;
    std::int64_t projectType = 0;
    std::string info;
    std::string name;
    std::int64_t status = 0;

    static EXPosDetailPostionEnity fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXPosDetailPostionEnity, (EXBaseModel),
                      (tipMine, userGainList, shortName, totalGainAmount, gainCoin, gainRate, url, details, title, logo,
                       banner, totalUserGainAmount, projectType, info, name, status))

// One protocol-project row of the history.
struct EXPosHistoryItem : EXBaseModel {
    std::string totalUserGainAmount;
    std::string ltime;
    std::string totalAmount;
    std::string projectStatus;
    std::string baseCoin;
    std::string gainRate;
    std::vector<UserGainList> userGainList;
};
BOOST_DESCRIBE_STRUCT(EXPosHistoryItem, (EXBaseModel),
                      (totalUserGainAmount, ltime, totalAmount, projectStatus, baseCoin, gainRate, userGainList))

// One earning of the position history.
struct EXPosPositionHistoryItem : EXBaseModel {
    std::string gainAmount;
    std::string revenueTime;
    std::string baseAmount;
    std::string gainRate;
    std::string baseCoin;
};
BOOST_DESCRIBE_STRUCT(EXPosPositionHistoryItem, (EXBaseModel), (gainAmount, revenueTime, baseAmount, gainRate, baseCoin))

// The paging counters and the filter texts of a history page.
struct EXPosHistoryBase : EXBaseModel {
    std::int64_t count = 0;
    std::int64_t pageSize = 0;
    std::int64_t page = 0;
    std::string tipNormal;
    std::string tipLock;
    std::string tipStatus;
};
BOOST_DESCRIBE_STRUCT(EXPosHistoryBase, (EXBaseModel), (count, pageSize, page, tipNormal, tipLock, tipStatus))

struct EXPosHistoryEnity : EXPosHistoryBase {
    std::vector<EXPosHistoryItem> posList;
    static EXPosHistoryEnity fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXPosHistoryEnity, (EXPosHistoryBase), (posList))

struct EXPosHistoryPositonEnity : EXPosHistoryBase {
    std::vector<EXPosPositionHistoryItem> posList;
    static EXPosHistoryPositonEnity fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXPosHistoryPositonEnity, (EXPosHistoryBase), (posList))

// What the staking screens hand each other without holding each other. The
// amount and project of an application are the screen's own (see
// EXPosDetailFootView); these fields only mirror the latest values.
class EXPosDetailServer {
public:
    static EXPosDetailServer& shared();
    std::optional<std::string> inputValue;
    std::string projectId;
    std::string tipMine;
};

}  // namespace Tradehall
