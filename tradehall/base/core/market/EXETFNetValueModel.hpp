#pragma once

#include <string>
#include <vector>

#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// The net value of a leveraged-token pair.
struct EXETFNetValueModel : EXBaseModel {
    std::string marketName;
    std::string price = "--";
    std::string realLeverValue = "--";
    std::string maxLeverValue = "--";

    static EXETFNetValueModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXETFNetValueModel, (EXBaseModel), (marketName, price, realLeverValue, maxLeverValue))

// One position adjustment of a leveraged token.
struct EXETFRecordListItem : EXBaseModel {
    std::string symbol;
    std::string base;
    std::string quote;
    std::string netValue;
    std::string beforeContractValue;
    std::string afterContractValue;
    std::string beforeLever;
    std::string afterLever;
    std::string type;
    std::string adjustTime;

    // The adjustment time in local "yyyy-MM-dd HH:mm:ss" (milliseconds or
    // seconds), or "--" without one.
    std::string adjustDate() const;
};
BOOST_DESCRIBE_STRUCT(EXETFRecordListItem, (EXBaseModel),
                      (symbol, base, quote, netValue, beforeContractValue, afterContractValue, beforeLever, afterLever,
                       type, adjustTime))

// A page of adjustment records; `count` is the server's total, as delivered.
struct EXETFRecordModel : EXBaseModel {
    std::string count;
    std::vector<EXETFRecordListItem> etfPositionRecordList;

    static EXETFRecordModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXETFRecordModel, (EXBaseModel), (count, etfPositionRecordList))

// A coin's introduction, every text as delivered.
struct EXIntroduceModel : EXBaseModel {
    std::string id;
    std::string coinSymbol;
    std::string symbolName;
    std::string publishTime;
    std::string publishTimeStr;
    std::string publishAmount;
    std::string currencyAmount;
    std::string officialUrl;
    std::string blockchainUrl;
    std::string introduction;
    std::string ctime;
    std::string mtime;

    static EXIntroduceModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXIntroduceModel, (EXBaseModel),
                      (id, coinSymbol, symbolName, publishTime, publishTimeStr, publishAmount, currencyAmount,
                       officialUrl, blockchainUrl, introduction, ctime, mtime))

}  // namespace Tradehall
