/*
 * Builds contract public information from a dictionary or JSON text, keeping the raw parts beside
 * the models derived from them. `fromJson` parses and hands over to `fromDictionary`, which sends
 * the coin list, the switches and the market through their setters so that raw and derived data
 * change together. Each market entry becomes a list of contracts sorted by kind. Writing a raw
 * field directly skips that step and leaves the derived lists as they were.
 */
#include "tradehall/base/core/models/contract/ContractPublicInfo.hpp"

#include <algorithm>
#include <charconv>

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/foundation/Json.hpp"
#include "swap/models/EXSCoinMapEntity.hpp"

namespace Tradehall {

namespace {

using platform::Value;

// Empty pieces are kept: "10,,50" gives "10", "" and "50", and a trailing comma adds an empty last
// piece.
std::vector<std::string> splitAtComma(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return parts;
        start = comma + 1;
    }
}

// Whether the dictionary sets a text field under the key (null sets nothing).
const Value* settable(const Value::Object& dict, std::string_view key) {
    const Value* v = dict.find(key);
    return v && mapper::textOf(*v) ? v : nullptr;
}

}  // namespace

ContractContentModel::ContractContentModel() : rose_Color(Keelbase::ThemeLabel::colorLite()) {}

void ContractContentModel::setLeverTypes(std::string value) {
    leverTypes = std::move(value);
    leverTypes_arr = splitAtComma(leverTypes);
}

void ContractContentModel::setCurrentPrice(std::string value) {
    if (value == "--") {
        currentPrice = std::move(value);
        return;
    }
    // The precision is read at the moment of the call, so a price set before `pricePrecision` uses
    // the 4-place fallback and is not cut again later.
    currentPrice = Keelbase::DecimalString1(value, Swap::decimalsText(pricePrecision).value_or(4));
}

int ContractContentModel::getPriceDecimal() const {
    return Swap::decimalsText(pricePrecision).value_or(8);
}

std::string ContractContentModel::getSettleTime() const {
    return Keelbase::DateTools::getMouth(settleTime) + Keelbase::DateTools::getDay(settleTime);
}

std::string ContractContentModel::getContractTitle() const {
    static const std::map<std::string, std::string> kKeys = {{"1", "contract_text_currentWeek"},
                                                             {"2", "contract_text_nextWeek"},
                                                             {"3", "noun_date_month"},
                                                             {"4", "noun_date_quarter"}};
    // A type outside "1" to "4", an empty one included, gets the perpetual text without a date.
    auto it = kKeys.find(contractType);
    if (it == kKeys.end()) return Keelbase::localized("contract_text_perpetual");
    return Keelbase::localized(it->second) + " " + getSettleTime();
}

std::string ContractContentModel::getContractName() const {
    return baseSymbol + quoteSymbol + " " + getContractTitle();
}

ContractContentModel ContractContentModel::fromDictionary(const Value::Object& dict) {
    ContractContentModel model;
    // The fill writes the fields without going through the setters, so the derived values are made
    // up for below.
    mapper::fill(model, dict);
    // In declared order the list of choices follows their text unless the
    // dictionary gives the list itself; the precision is in place before the
    // price is cut.
    const Value* givenList = dict.find("leverTypes_arr");
    // A null "leverTypes" must not be split: the empty text would put one empty choice into the
    // list.
    if (settable(dict, "leverTypes") && !(givenList && givenList->array())) {
        model.leverTypes_arr = splitAtComma(model.leverTypes);
    }
    if (settable(dict, "currentPrice")) model.setCurrentPrice(model.currentPrice);
    return model;
}

void ContractCoinListModel::setEntityWithDict(const Value::Object& d) {
    SuperEntity::setEntityWithDict(d);
    // `dictContains` is given no dictionary, so it depends on the base call above having run
    // first.
    showPrecision = dictContains("showPrecision", "");
}

void ContactSwitchModel::setEntityWithDict(const Value::Object& d) {
    SuperEntity::setEntityWithDict(d);
    is_more_position = dictContains("is_more_position", "");
}

void ContractPublicInfo::setCoinList(Value::Object value) {
    coinList = std::move(value);
    // Cleared first, so that a second call replaces the coins instead of adding to them.
    coinListModel.clear();
    for (const auto& [code, entry] : coinList) {
        const auto* coin = entry.object();
        // An entry that is no object gets no model but stays in the raw `coinList`.
        if (!coin) continue;
        ContractCoinListModel model;
        model.key = code;
        model.setEntityWithDict(*coin);
        coinListModel.push_back(std::move(model));
    }
}

void ContractPublicInfo::setSwitch1(Value::Object value) {
    switch1 = std::move(value);
    switchModel.setEntityWithDict(switch1);
}

void ContractPublicInfo::setMarket(std::optional<Value::Object> value) {
    market = std::move(value);
    if (!market) return;
    for (const auto& [key, entry] : *market) {
        Markets contracts;
        const auto* list = entry.array();
        // One entry that is no object leaves the whole key with an empty list, which also replaces
        // the list an earlier call stored for it.
        const bool allObjects =
            list && std::all_of(list->begin(), list->end(), [](const Value& v) { return v.isObject(); });
        if (allObjects) {
            for (const auto& contract : *list)
                contracts.push_back(ContractContentModel::fromDictionary(*contract.object()));
        }
        // Kinds compare as text, and contracts of the same kind keep the order they were sent in.
        std::stable_sort(contracts.begin(), contracts.end(),
                         [](const auto& a, const auto& b) { return a.contractType < b.contractType; });
        marketModels[key] = std::move(contracts);
    }
    // The map keeps its keys in text order already.
    resultMarketModels.assign(marketModels.begin(), marketModels.end());
}

ContractPublicInfo ContractPublicInfo::fromDictionary(const Value::Object& dict) {
    ContractPublicInfo info;
    if (const auto* v = dict.find("marketSymbol")) mapper::assign(info.marketSymbol, *v);
    if (const auto* v = dict.find("coinList"); v && v->object()) info.setCoinList(*v->object());
    if (const auto* v = dict.find("lan"); v && v->object()) info.lan = makeRecord<lanItem>(*v->object());
    // The key "switch" is a C++ keyword, so the field it lands in has another name.
    if (const auto* v = dict.find("switch"); v && v->object()) info.setSwitch1(*v->object());
    if (const auto* v = dict.find("sceneList")) mapper::assign(info.sceneList, *v);
    if (const auto* v = dict.find("market"); v && v->object()) info.setMarket(*v->object());
    return info;
}

std::optional<ContractPublicInfo> ContractPublicInfo::fromJson(std::string_view text) {
    auto parsed = platform::json::parse(text);
    if (!parsed || !parsed->object()) return std::nullopt;
    return fromDictionary(*parsed->object());
}

}  // namespace Tradehall
