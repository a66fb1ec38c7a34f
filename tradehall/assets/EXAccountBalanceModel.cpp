/*
 * Turns balance replies into spot and OTC account models, answers coin lookups on them and writes
 * amounts as approximate prices in another unit. The spot model holds the raw coin map and a
 * sorted list derived from it; replacing the map through setAllCoinMap keeps the two in step.
 * Lookups hand back copies, and a miss gives a default item rather than an error.
 */
#include "tradehall/assets/EXAccountBalanceModel.hpp"

#include <algorithm>

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "platform/foundation/StringCompare.hpp"
#include "tradehall/stores/EXAppMarketManager.hpp"

namespace Tradehall {

// The coin name decides only when the sort texts compare equal.
bool accountCoinOrder(const EXAccountCoinMapItem& a, const EXAccountCoinMapItem& b) {
    const int bySort = platform::localizedStandardCompare(a.sort, b.sort);
    if (bySort != 0) return bySort < 0;
    return platform::localizedStandardCompare(a.coinName, b.coinName) < 0;
}

EXAccountBalanceModel EXAccountBalanceModel::fromDictionary(const platform::Value::Object& d) {
    // A dictionary that makes no record becomes a default model, so the caller gets no sign of the
    // failure.
    return makeRecord<EXAccountBalanceModel>(d).value_or(EXAccountBalanceModel{});
}

void EXAccountBalanceModel::setAllCoinMap(platform::Value::Object map) {
    allCoinMap = std::move(map);
    rebuildCoinList();
}

void EXAccountBalanceModel::rebuildCoinList() {
    std::vector<EXAccountCoinMapItem> list;
    list.reserve(allCoinMap.size());
    for (const auto& [name, value] : allCoinMap) {
        const auto* coin = value.object();
        // Entries that are not objects or make no record are dropped, so the list can be shorter
        // than the map.
        if (!coin) continue;
        auto item = makeRecord<EXAccountCoinMapItem>(*coin);
        if (!item) continue;
        // The map key is the coin's name and replaces what the record held; it must be set before
        // sorting, which reads it.
        item->coinName = name;
        list.push_back(std::move(*item));
    }
    std::stable_sort(list.begin(), list.end(), accountCoinOrder);
    allCoinMapList = std::move(list);
}

EXAccountCoinMapItem EXAccountBalanceModel::getItemWithCoinName(std::string_view coinName) const {
    // Searches from the back, so the last of several equal names wins.
    for (auto it = allCoinMapList.rbegin(); it != allCoinMapList.rend(); ++it) {
        if (it->coinName == coinName) return *it;
    }
    return {};
}

EXOTCAccountListModel EXOTCAccountListModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXOTCAccountListModel>(d).value_or(EXOTCAccountListModel{});
}

bool EXOTCAccountListModel::isBalanceEmptyWithCoinSymbol(std::string_view coinSymbol) const {
    const auto it = std::find_if(allCoinMap.begin(), allCoinMap.end(),
                                 [&](const CoinMapItem& item) { return item.coinSymbol == coinSymbol; });
    // A coin that is not listed answers false, the same as a coin with a balance above zero.
    if (it == allCoinMap.end()) return false;
    return !Keelbase::isBig(it->normal, "0");
}

CoinMapItem EXOTCAccountListModel::getCoinMapWithCoinSymbol(std::string_view coinSymbol) const {
    const auto it = std::find_if(allCoinMap.begin(), allCoinMap.end(),
                                 [&](const CoinMapItem& item) { return item.coinSymbol == coinSymbol; });
    return it == allCoinMap.end() ? CoinMapItem{} : *it;
}

std::string caculatePrice(const std::string& amount, const std::string& unit) {
    const auto rate = EXAppMarketManager::shared()->rateInfo(unit);
    auto product = Keelbase::stringByMultiplyingBy(amount, rate.rate, rate.precision, true);
    // The kit zero-fills even its not-a-number answer ("NaN.00").
    if (product.empty() || product.starts_with("NaN")) product = "0";
    // With sign "$" and product "12.50" the text is "≈$12.50"; an empty or NaN product gives
    // "≈$0".
    return "≈" + rate.sign + product;
}

std::string EXCommonAssetModel::getCaculatePrice() const {
    return caculatePrice(totalBalance, totalBalanceSymbol);
}

}  // namespace Tradehall
