#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Value.hpp"

namespace Swap {

// A reply whose data is a list of objects, as the mapping hands it over.
struct EXSCommonAryModel {
    platform::Value::Array dictAry;
    static EXSCommonAryModel fromDictionary(const platform::ValueObject& object);
};

// The prices of one contract, as decimal texts.
struct EXSwapPriceModel {
    std::string tagPrice, lastPrice, buyOne, sellOne;
    static EXSwapPriceModel fromDictionary(const platform::ValueObject& object);
};

// One entry of the price list: the contract's name and its prices.
struct EXPricelistModel {
    std::string icon;
    EXSwapPriceModel priceModel;
};

// The entries of a price-list reply in order: each element must be an object
// of exactly one member whose value is an object; others are skipped.
std::vector<EXPricelistModel> exsPriceEntries(const platform::Value::Array& elements);

// The coin price rates; the rates are handed on as they came.
struct EXSymboRateList {
    std::optional<std::vector<platform::ValueObject>> symbolRateList;
    std::string usdtToUsdRate;
    static EXSymboRateList fromDictionary(const platform::ValueObject& object);
};

// The leverage margin table of one contract, handed on as it came.
struct EXLeverMarginData {
    platform::Value leverMarginInfo;
    std::string coinAlias, mTime;
    static EXLeverMarginData fromDictionary(const platform::ValueObject& object);
};

}  // namespace Swap
