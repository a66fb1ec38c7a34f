/*
 * Gives access to the one holder of the user's contract data in the current application context,
 * and looks up, copies out or clears its tables.
 */
#include "swap/models/EXSwapPersonInfo.hpp"

#include "platform/core/AppContext.hpp"

namespace Swap {

EXSwapPersonInfo& EXSwapPersonInfo::shared() {
    return platform::AppContext::current().get<EXSwapPersonInfo>();
}

void EXSwapPersonInfo::clearUserData() {
    historyKlineDataDict.clear();
    positionDict.clear();
    positionCoinDict.clear();
    swapOrderDict.clear();
    swapPlanOrderDict.clear();
    swapAssetDict.clear();
}

// The pointer leads into the map itself, so it must not be kept across the removal of that entry
// or a call to clearUserData.
const EXCItemCoinModel* EXSwapPersonInfo::getSwapAssetItem(const std::string& coin) const {
    if (coin.empty()) return nullptr;
    const auto found = swapAssetDict.find(coin);
    return found == swapAssetDict.end() ? nullptr : &found->second;
}

std::vector<EXCItemCoinModel> EXSwapPersonInfo::getAllSwapAssetItem() const {
    std::vector<EXCItemCoinModel> items;
    items.reserve(swapAssetDict.size());
    for (const auto& [coin, item] : swapAssetDict) items.push_back(item);
    return items;
}

// Checks the same six tables that clearUserData empties; a table added to one belongs in the
// other.
bool EXSwapPersonInfo::empty() const {
    return historyKlineDataDict.empty() && positionDict.empty() && positionCoinDict.empty() && swapOrderDict.empty() &&
           swapPlanOrderDict.empty() && swapAssetDict.empty();
}

}  // namespace Swap
