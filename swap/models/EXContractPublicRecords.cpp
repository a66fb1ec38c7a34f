/*
 * Reads public contract replies such as prices, coin rates and margin tables into plain records.
 * Prices and rates stay texts or raw objects, and nothing is calculated here. Parts of the wrong
 * shape are left out instead of failing the whole reply.
 */
#include "swap/models/EXContractPublicRecords.hpp"

#include "swap/models/EXSwapPublicInfo.hpp"

namespace Swap {

EXSCommonAryModel EXSCommonAryModel::fromDictionary(const platform::ValueObject& o) {
    EXSCommonAryModel m;
    if (const platform::Value* list = o.find("dictAry"); list && list->array()) m.dictAry = *list->array();
    return m;
}

EXSwapPriceModel EXSwapPriceModel::fromDictionary(const platform::ValueObject& o) {
    return {exsTextField(o, "tagPrice"), exsTextField(o, "lastPrice"), exsTextField(o, "buyOne"),
            exsTextField(o, "sellOne")};
}

std::vector<EXPricelistModel> exsPriceEntries(const platform::Value::Array& elements) {
    std::vector<EXPricelistModel> entries;
    for (const auto& element : elements) {
        const auto* object = element.object();
        // The single member's key is the contract's name, so an object with no member or several
        // has no clear name and is skipped.
        if (!object || object->size() != 1) continue;
        const auto& [icon, value] = *object->begin();
        if (const auto* prices = value.object()) entries.push_back({icon, EXSwapPriceModel::fromDictionary(*prices)});
    }
    return entries;
}

EXSymboRateList EXSymboRateList::fromDictionary(const platform::ValueObject& o) {
    EXSymboRateList m;
    if (const platform::Value* list = o.find("symbolRateList"); list && list->array()) {
        // The list is created before its elements are read, so an empty list in the reply stays
        // distinct from a missing one, which leaves the optional unset.
        m.symbolRateList.emplace();
        for (const auto& element : *list->array())
            if (const auto* rate = element.object()) m.symbolRateList->push_back(*rate);
    }
    m.usdtToUsdRate = exsTextField(o, "usdtToUsdRate");
    return m;
}

EXLeverMarginData EXLeverMarginData::fromDictionary(const platform::ValueObject& o) {
    EXLeverMarginData m;
    // The value is copied whatever its kind, so code that uses the table must check its shape
    // itself.
    if (const platform::Value* info = o.find("leverMarginInfo")) m.leverMarginInfo = *info;
    m.coinAlias = exsTextField(o, "coinAlias");
    m.mTime = exsTextField(o, "mTime");
    return m;
}

}  // namespace Swap
