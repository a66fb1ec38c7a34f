/*
 * Turns spot and OTC balance replies into records and answers lookups by coin. A spot reply
 * arrives as a map from coin name to coin object, from which a sorted list is built; spot lookups
 * read that list, never the map, so the two must change together. The OTC model searches its
 * entries in reply order and has no derived state.
 */
#include "tradehall/base/core/data/EXAccountBalanceModel.hpp"

#include <algorithm>

#include "keelbase/foundation/AmountText.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "platform/foundation/StringCompare.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"

namespace Tradehall {

// With `sort` "2" and "10", "2" comes first because numbers compare by value; with equal `sort`,
// "BTC" comes before "ETH".
bool accountCoinOrder(const EXAccountCoinMapItem& a, const EXAccountCoinMapItem& b) {
    const int bySort = platform::localizedStandardCompare(a.sort, b.sort);
    if (bySort != 0) return bySort < 0;
    return platform::localizedStandardCompare(a.coinName, b.coinName) < 0;
}

EXAccountBalanceModel EXAccountBalanceModel::fromDictionary(const platform::Value::Object& d) {
    // When no record can be made, the caller gets a default model: both totals "--" and no coins.
    return makeRecord<EXAccountBalanceModel>(d).value_or(EXAccountBalanceModel{});
}

void EXAccountBalanceModel::setAllCoinMap(platform::Value::Object map) {
    // Assigning the map directly would leave the list showing the old coins until the next
    // rebuild.
    allCoinMap = std::move(map);
    rebuildCoinList();
}

void EXAccountBalanceModel::rebuildCoinList() {
    std::vector<EXAccountCoinMapItem> list;
    list.reserve(allCoinMap.size());
    for (const auto& [name, value] : allCoinMap) {
        const auto* coin = value.object();
        if (!coin) continue;
        auto item = makeRecord<EXAccountCoinMapItem>(*coin);
        if (!item) continue;
        // The key overrides any name inside the object, and must be set before sorting, which
        // breaks ties by name.
        item->coinName = name;
        list.push_back(std::move(*item));
    }
    std::stable_sort(list.begin(), list.end(), accountCoinOrder);
    allCoinMapList = std::move(list);
}

EXAccountCoinMapItem EXAccountBalanceModel::getItemWithCoinName(std::string_view coinName) const {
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
    // An unlisted coin is not reported as empty; callers that need to tell it from a funded one
    // must look the entry up.
    if (it == allCoinMap.end()) return false;
    // So "0" gives true and "0.5" gives false.
    return !Keelbase::isBig(it->normal, "0");
}

CoinMapItem EXOTCAccountListModel::getCoinMapWithCoinSymbol(std::string_view coinSymbol) const {
    const auto it = std::find_if(allCoinMap.begin(), allCoinMap.end(),
                                 [&](const CoinMapItem& item) { return item.coinSymbol == coinSymbol; });
    return it == allCoinMap.end() ? CoinMapItem{} : *it;
}

std::string EXCommonAssetModel::getCaculatePrice() const {
    // An empty total (not loaded, or no number in the reply) is no figure, not zero.
    return fiatValueText(totalBalanceSymbol, true, totalBalance.empty() ? std::string(Keelbase::kNoAmount) : totalBalance,
                         Keelbase::AmountSign::nonNegative);
}

}  // namespace Tradehall
