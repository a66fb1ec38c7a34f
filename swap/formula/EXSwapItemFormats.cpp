/*
 * Turns a ticker's raw decimal texts into the texts and colour a market row shows, and fills such
 * rows from stored data. Contracts come from the shared contract store and figures from the
 * stream's cached review; nothing is kept here. Items built by the keyword search carry only an id
 * and a symbol, so setDefaultTicerData or refreshMaketInfo has to run before their price, change
 * and volume can be formatted. Fiat texts first need a rate from getCurRate, while volume texts go
 * through the contract's face value or the user's unit.
 */
#include "swap/formula/EXSwapItemFormats.hpp"

#include <algorithm>
#include <cctype>

#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "swap/core/EXCOMarketService.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXCOStreamRecords.hpp"

namespace Swap::EXSwapItemFormats {

namespace {

// A missing key reads as "", so callers handle missing and empty entries alike.
std::string textOf(const platform::ValueObject& entry, std::string_view key) {
    const platform::Value* value = entry.find(key);
    return value ? value->toText() : "";
}

// The kit's rounding for shown amounts: cut at the decimals, trailing zeros dropped.
std::string times(std::string_view a, std::string_view b, std::int64_t decimals) {
    return Keelbase::stringByMultiplying(a, b, decimals, false, false);
}

// Contracts to coins through the face value: 250 contracts of 0.01 make 2.5 coins. A negative
// count becomes zero. Twelve decimals are kept because callers round later.
std::string coins(std::string_view qty24, const EXContractsModel& contract) {
    return lessThan(qty24, BTZERO) ? std::string(BTZERO) : bigMul(qty24, contract.face_value, 12, false);
}

std::string upper(std::string text) {
    // The lambda takes unsigned char because toupper is undefined for negative values, which bytes
    // outside ASCII may be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

}  // namespace

EXPriceFluctuationType trendType(std::string_view change_rate) {
    // An empty change is settled before any numeric comparison and counts as no movement, as zero
    // does.
    if (change_rate.empty()) return EXPriceFluctuationType::normal;
    if (greaterThan(change_rate, BTZERO)) return EXPriceFluctuationType::up;
    if (lessThan(change_rate, BTZERO)) return EXPriceFluctuationType::down;
    return EXPriceFluctuationType::normal;
}

std::shared_ptr<platform::UIColor> bgColor(std::string_view change_rate) {
    // Testing against down rather than for up puts an unchanged or empty rate on the rise side.
    return Keelbase::RiseFallColor::light(trendType(change_rate) != EXPriceFluctuationType::down);
}

std::optional<std::string> getCurRate(std::string_view fiatCoinSymbol, const std::optional<EXSymboRateList>& rates) {
    if (!rates) return std::nullopt;
    return getCurRate(fiatCoinSymbol, *rates);
}

std::optional<std::string> getCurRate(std::string_view fiatCoinSymbol, const EXSymboRateList& rates) {
    if (fiatCoinSymbol.empty() || !rates.symbolRateList) return std::nullopt;
    for (const auto& entry : *rates.symbolRateList) {
        // The first entry for the symbol decides. If its rate is unusable the result is empty at
        // once, and a later duplicate is not tried.
        if (textOf(entry, "quoteSymbol") != fiatCoinSymbol) continue;
        std::string rate = textOf(entry, "rate");
        if (rate.empty() || rate == "0") return std::nullopt;
        return rate;
    }
    return std::nullopt;
}

std::string showRatePrice(std::string_view last_px, const EXContractsModel* contract, std::string_view fiatCoinSymbol,
                          std::string_view fiatSign, const std::optional<EXSymboRateList>& rates) {
    const auto rate = getCurRate(fiatCoinSymbol, rates);
    if (!rate) return "";
    // Reading rates through -> is valid here: getCurRate gives a rate only when the list is
    // present.
    return showRatePriceAt(last_px, contract, fiatSign, *rate, rates->usdtToUsdRate);
}

std::string showRatePriceAt(std::string_view last_px, const EXContractsModel* contract, std::string_view fiatSign,
                            std::string_view rate, std::string_view usdtToUsdRate) {
    // The price stays local and exact: converting the item's own field would
    // compound the USDT rate on every call, and a whole-number cut loses cents.
    std::string price(last_px);
    if (contract && contract->quote_coin == "usd") price = bigMul(price, usdtToUsdRate, 12, false);
    // The product is cut, not rounded up: a price of 0.125 at rate 7 is 0.875 and shows as 0.87.
    return "≈" + std::string(fiatSign) + times(price, rate, 2);
}

std::string qty24UsdValue(std::string_view qty24, const EXContractsModel* contract, std::string_view rate) {
    if (qty24.empty()) return "";
    // With a contract the count becomes coins first: 250 contracts of 0.01 at rate 40000 give 2.5
    // × 40000 = 100000. Without one the quantity is multiplied as it stands.
    const std::string value = contract ? coins(qty24, *contract) : std::string(qty24);
    return times(value, rate, 2);
}

std::string qty24Volume(std::string_view qty24, const EXContractsModel* contract) {
    if (qty24.empty()) return "";
    return EXSTools::dealVolumeAmountformat(qty24, contract, false, 2);
}

std::string qty24VolumeDisplay(std::string_view qty24, const EXContractsModel* contract) {
    return qty24Volume(qty24, contract) + " " + (contract ? volumeUnit(*contract) : "");
}

std::string qty24BaseCoinUnit(std::string_view qty24, const EXContractsModel* contract) {
    // An empty volume gives the bare placeholder, with no coin name after it.
    if (qty24.empty()) return std::string(kNoValue);
    const std::string base = contract ? coins(qty24, *contract) : std::string(kNoValue);
    // An empty product shows as "0"; other numbers get their large-amount form from
    // dealDataFormate.
    const std::string number = base.empty() ? "0" : EXSTools::dealDataFormate(base);
    return number + " " + (contract ? contract->base_coin : "");
}

std::optional<std::vector<EXSwapItemModel>> getItemsWithkeyWord(std::string_view kw) {
    const auto all = EXSwapPublicInfo::shared().getAllSwapInfo();
    // No stored contracts gives nullopt, while a search without a match gives an empty list, so
    // callers can tell the two apart.
    if (!all) return std::nullopt;
    const std::string key = upper(std::string(kw));
    std::vector<EXSwapItemModel> items;
    for (const auto& contract : *all) {
        // Both sides are upper-cased, so case is ignored. An empty keyword is found at position 0
        // of every name and so selects all contracts.
        if (upper(exsContractShowName(contract)).find(key) == std::string::npos) continue;
        EXSwapItemModel item;
        item.instrument_id = contract.instrument_id;
        item.symbol = contract.symbol;
        items.push_back(std::move(item));
    }
    // The item has no order of its own, so its contract is looked up again by id; one no longer
    // found sorts as 0.
    const auto sortOf = [](const EXSwapItemModel& item) {
        const auto contract = item.ex_contractInfo();
        return contract ? contract->sort : 0;
    };
    std::stable_sort(items.begin(), items.end(),
                     [&](const EXSwapItemModel& a, const EXSwapItemModel& b) { return sortOf(a) < sortOf(b); });
    return items;
}

void setDefaultTicerData(EXSwapItemModel& item) {
    // The stored contract is read in place: a row is bound by the dozen per keystroke.
    // The all-contracts entry has no stream symbol.
    const bool all = item.instrument_id == EXSwapItemModel::kAllContractsId;
    const EXContractsModel* contract = all ? nullptr : EXSwapPublicInfo::shared().getSwapInfo(item.instrument_id);
    if (!all && !contract) return;
    const platform::Value* entry = EXContractMarketReqVm::shared()->review().find(
        contract ? std::string_view(contract->subSymbol) : std::string_view());
    // Leaving before any field is touched keeps the item's earlier figures when the review has no
    // entry for it.
    if (!entry || !entry->object()) return;
    // The three figures as a ticker reads them, a missing one as empty; the
    // rest of a ticker (its shown change) is not needed here.
    const auto figure = [&](std::string_view key, std::string& field) {
        // Clearing first means a key missing from the entry cannot leave an old figure beside new
        // ones.
        field.clear();
        exsTakeText(*entry->object(), key, field);
    };
    figure("rose", item.change_rate);
    figure("close", item.last_px);
    figure("vol", item.qty24);
}

void refreshMaketInfo(std::vector<EXSwapItemModel>& list) {
    for (auto& item : list) setDefaultTicerData(item);
}

}  // namespace Swap::EXSwapItemFormats

namespace Swap {

// Defined here rather than beside the record: naming the all-contracts entry
// needs the language tools, which the records must not reach.
std::optional<EXContractsModel> EXSwapItemModel::ex_contractInfo() const {
    // The all-contracts entry is not looked up in the store: it is built on each call with only
    // its localized name set, the other fields at their defaults.
    if (instrument_id == kAllContractsId) {
        EXContractsModel all;
        all.contractOtherName = EXLanguageTools::getString("cp_contract_all_contracts");
        return all;
    }
    if (const EXContractsModel* found = EXSwapPublicInfo::shared().getSwapInfo(instrument_id)) return *found;
    return std::nullopt;
}

// The other name wins when set, otherwise the symbol is shown. Keyword search matches this same
// name, so a change here also changes what users can find.
std::string exsContractShowName(const EXContractsModel& contract) {
    if (!contract.contractOtherName.empty()) return contract.contractOtherName;
    return contract.symbol;
}

}  // namespace Swap
