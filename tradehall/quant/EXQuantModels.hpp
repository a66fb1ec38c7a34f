#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// The grid parameters of a strategy, nested as "configParamMap".
struct EXQuantStrategyConfigParamDataModel : EXBaseModel {
    std::string gridNumber;
    std::string highestPrice;
    std::string lowestPrice;
    std::string stopHighPrice;
    std::string stopLowPrice;
    std::string totalQuoteAmount;
    std::string totalBaseAmount;
    std::string gridLineType;
    std::string useOwnBase;
    std::string fee;
};
BOOST_DESCRIBE_STRUCT(EXQuantStrategyConfigParamDataModel, (EXBaseModel),
                      (gridNumber, highestPrice, lowestPrice, stopHighPrice, stopLowPrice, totalQuoteAmount,
                       totalBaseAmount, gridLineType, useOwnBase, fee))

// A nested parameter set that may be null: the raw value is read by key and
// turned into the record after the fill.
std::optional<EXQuantStrategyConfigParamDataModel> quantConfigOf(const platform::Value& value);

// The server's proposal for a pair.
struct EXQuantAIStrategyInfoDataModel : EXBaseModel {
    platform::Value configParamMapValue;
    std::optional<EXQuantStrategyConfigParamDataModel> configParamMap;
    std::string symbol;
    std::string quantType;
    std::string strategyStatus;
    std::string startTime;
    std::string endTime;
    std::string ctime;
    std::string makerFee;
    std::string sevenAnnualizedYield;
    std::string everyProfitMax;
    std::string everyProfitMin;
    std::string minimumOrderQuantity;
    std::string limitTotalMin;
    std::string everyGridLimitMin;

    static constexpr std::pair<std::string_view, std::string_view> kRenamedKeys[] = {
        {"configParamMapValue", "configParamMap"}};
    // The raw value has done its job once read: rows copy the record, not the text again.
    void afterFill() {
        configParamMap = quantConfigOf(configParamMapValue);
        configParamMapValue = platform::Value();
    }
    static EXQuantAIStrategyInfoDataModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXQuantAIStrategyInfoDataModel, (EXBaseModel),
                      (configParamMapValue, symbol, quantType, strategyStatus, startTime, endTime, ctime, makerFee,
                       sevenAnnualizedYield, everyProfitMax, everyProfitMin, minimumOrderQuantity, limitTotalMin,
                       everyGridLimitMin))

struct EXCalBaseModel : EXBaseModel {
    std::string baseAmount;
    static EXCalBaseModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXCalBaseModel, (EXBaseModel), (baseAmount))

// One strategy of the user.
struct EXQuantStrategyListItem : EXBaseModel {
    platform::Value configParamMapValue;
    std::optional<EXQuantStrategyConfigParamDataModel> configParamMap;
    std::string id;
    std::string uid;
    std::string symbol;
    std::string quantType;
    std::string strategyStatus;
    std::string shutdownMeta;
    std::string ctime;
    std::string startTime;
    std::string endTime;
    std::string makerFee;
    std::string sevenAnnualizedYield;
    std::string everyProfit;
    std::string totalProfit;
    std::string totalProfitRate;
    std::string annualizedYield;
    std::string positionProfit;
    std::string finishCount;
    std::string orderingCount;
    std::string freezQuoteAmount;
    std::string freezBaseAmount;
    std::string totalProfitTimes;
    std::string yesterdayProfitTimes;

    static constexpr std::pair<std::string_view, std::string_view> kRenamedKeys[] = {
        {"configParamMapValue", "configParamMap"}};
    // The raw value has done its job once read: rows copy the record, not the text again.
    void afterFill() {
        configParamMap = quantConfigOf(configParamMapValue);
        configParamMapValue = platform::Value();
    }
    // The localised status; the empty text for a code the table does not know.
    std::string getStatus() const;
    // The key behind `getStatus`, empty when there is none.
    static std::string statusKey(const std::string& strategyStatus, const std::string& shutdownMeta);
};
BOOST_DESCRIBE_STRUCT(EXQuantStrategyListItem, (EXBaseModel),
                      (id, uid, symbol, quantType, strategyStatus, shutdownMeta, ctime, startTime, endTime, makerFee,
                       sevenAnnualizedYield, everyProfit, totalProfit, totalProfitRate, annualizedYield,
                       positionProfit, finishCount, orderingCount, configParamMapValue, freezQuoteAmount,
                       freezBaseAmount, totalProfitTimes, yesterdayProfitTimes))

struct EXQuantStrategyList : EXBaseModel {
    std::string count;
    std::string page;
    std::string pageSize;
    std::vector<EXQuantStrategyListItem> strategyVoList;
    static EXQuantStrategyList fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXQuantStrategyList, (EXBaseModel), (count, page, pageSize, strategyVoList))

struct EXOrderingGridListModel : EXBaseModel {
    std::vector<platform::Value> SELL;
    std::vector<platform::Value> BUY;
    static EXOrderingGridListModel fromDictionary(const platform::Value::Object& d);
    // An element as text: a string as it is, a number as its decimal text, anything else empty.
    static std::string priceText(const platform::Value& value);
};
BOOST_DESCRIBE_STRUCT(EXOrderingGridListModel, (EXBaseModel), (SELL, BUY))

// One side of a finished pair; an empty `orderId` means that side has not filled.
struct EXOrderedItem : EXBaseModel {
    std::string orderId;
    std::string orderSide;
    std::string orderCtime;
    std::string avgPrice;
    std::string dealVolume;
    std::string dealMoney;
};
BOOST_DESCRIBE_STRUCT(EXOrderedItem, (EXBaseModel), (orderId, orderSide, orderCtime, avgPrice, dealVolume, dealMoney))

struct EXOrderedGridListItem : EXBaseModel {
    std::string buyTime;
    std::string profit;
    std::string symbol;
    std::string strategyStatus;
    EXOrderedItem buyOrder;
    EXOrderedItem sellOrder;
    bool isExpand = false;
};
BOOST_DESCRIBE_STRUCT(EXOrderedGridListItem, (EXBaseModel),
                      (buyTime, profit, symbol, strategyStatus, buyOrder, sellOrder))

struct EXFinishedGridList : EXBaseModel {
    std::string count;
    std::string page;
    std::vector<EXOrderedGridListItem> list;
    static EXFinishedGridList fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXFinishedGridList, (EXBaseModel), (count, page, list))

// The form of one strategy tab.
struct EXQuantSaveStrategyConfig : EXBaseModel {
    std::string symbol;
    std::string quantType = "1";
    std::string gridLineType;
    std::string gridNumber;
    std::string lowestPrice;
    std::string highestPrice;
    std::string stopHighPrice;
    std::string stopLowPrice;
    std::string totalQuoteAmount;
    std::string useOwnBase;
    std::string fee;
    std::string everyProfitMin;
    std::string everyProfitMax;
    std::string minimumOrderQuantity;
    std::string limitTotalMin;
    std::string everyGridLimitMin;

    void configWithAI(const EXQuantAIStrategyInfoDataModel& model);
    void configWithCustom(const EXQuantAIStrategyInfoDataModel& model);
    bool isCustomHasEmpty() const;
    bool isAiHasEmpty() const;
    void clearAIConfig();
    void clearCustomConfig();
};

enum class EXQuantStrategyType { aiStrategy, customStrategy };

}  // namespace Tradehall
