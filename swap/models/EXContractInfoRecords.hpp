#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Value.hpp"

namespace Swap {

// Reply records of the contract information queries: tiers, order fills, the
// insurance fund and funding rates. Each is filled by key name from the reply's
// data object; a missing key, or one of the wrong kind, leaves the default.
// Amounts, prices, rates and times stay the decimal texts the server sent.

// One risk-limit tier.
struct EXContractLadderItem {
    std::string level, minPositionValue, maxPositionValue, minMarginRate;
    static EXContractLadderItem fromDictionary(const platform::ValueObject& object);
};

struct EXContractLadderListInfo {
    std::vector<EXContractLadderItem> ladderList;
    static EXContractLadderListInfo fromDictionary(const platform::ValueObject& object);
};

// One leverage tier; kept, read by no screen of the framework.
struct EXContractLeverInfo {
    std::string lever, minLever, maxLever, maxHoldAmount;
    static EXContractLeverInfo fromDictionary(const platform::ValueObject& object);
};

struct EXContractLeverListInfo {
    std::vector<EXContractLeverInfo> leverList;
    static EXContractLeverListInfo fromDictionary(const platform::ValueObject& object);
};

// The tiers of one contract. Each list sits in an object of its own name.
struct EXContractLadderInfo {
    EXContractLadderListInfo ladderList;
    // Leverage (whole number as text) to its ceiling, as the decimal text sent.
    std::map<std::string, std::string> leverCeiling;
    EXContractLeverListInfo leverList;

    // The first tier's margin rate as a percentage with two decimals; none
    // when there is no tier.
    std::optional<std::string> marginRateText() const;
    static EXContractLadderInfo fromDictionary(const platform::ValueObject& object);
};

// One fill of a contract order.
struct EXContractTradeDetailItem {
    std::string volume, symbol, pricePrecision, side, open, feeCoin, role, price, fee, ctime, id;
    long long feeCoinPrecision = 0;
    static EXContractTradeDetailItem fromDictionary(const platform::ValueObject& object);
};

struct EXContractTradeDetailListModel {
    std::vector<EXContractTradeDetailItem> tradeList;
    static EXContractTradeDetailListModel fromDictionary(const platform::ValueObject& object);
};

// One label/value row of the contract information list.
struct EXContractInfo {
    std::string name;
    std::string describe;
};

// The insurance fund's current balance of one coin.
struct EXSInstrunceblanceAmountModel {
    std::string amount, showString;
    static EXSInstrunceblanceAmountModel fromDictionary(const platform::ValueObject& object);
};

struct EXSInstrunceAmountHistoryModel {
    std::string ctime, amount;
    static EXSInstrunceAmountHistoryModel fromDictionary(const platform::ValueObject& object);
};

struct EXSInstrunceRecordHistoryModel {
    std::string ctime, type, hisAmount;
    static EXSInstrunceRecordHistoryModel fromDictionary(const platform::ValueObject& object);
};

// The insurance fund's history of one coin. Entries that are not objects are
// skipped.
struct EXSInstranceModel {
    std::vector<EXSInstrunceAmountHistoryModel> brokenLineList;
    std::vector<EXSInstrunceRecordHistoryModel> historyList;
    static EXSInstranceModel fromDictionary(const platform::ValueObject& object);
};

struct EXSFundingRateDetailModel {
    std::string amount, ctime, contractName;
    static EXSFundingRateDetailModel fromDictionary(const platform::ValueObject& object);
};

// The funding-rate history of one contract. Entries that are not objects are
// skipped.
struct EXSFundingRateModel {
    std::vector<EXSFundingRateDetailModel> historyList;
    std::vector<EXSFundingRateDetailModel> brokenLineList;
    static EXSFundingRateModel fromDictionary(const platform::ValueObject& object);
};


}  // namespace Swap
