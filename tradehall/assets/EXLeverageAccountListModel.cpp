#include "tradehall/assets/EXLeverageAccountListModel.hpp"

#include <algorithm>

#include "tradehall/stores/EXAppMarketManager.hpp"

namespace Tradehall {

EXLeverageAccountListModel& EXLeverageAccountListModel::shareInstance() {
    // Lives for the process, as the asset page's memory of the last list.
    static auto* instance = new EXLeverageAccountListModel();
    return *instance;
}

void EXLeverageAccountListModel::setLeverMap(const platform::Value& map) {
    if (&map != &leverMap) leverMap = map;
    const auto* members = map.object();
    if (!members) return;
    const auto& vm = *EXAppMarketManager::shared()->marketVm;
    leverCoinMapListArr.reserve(leverCoinMapListArr.size() + members->size());
    for (const auto& [name, value] : *members) {
        const auto* fields = value.object();
        if (!fields) continue;
        auto item = EXLeverageCoinMapItem::fromDictionary(*fields);
        if (const auto* pair = item.name.empty() ? nullptr : vm.pairNamed(item.name); pair && *pair)
            item.doubleSort = (*pair)->doubleSort;
        leverCoinMapListArr.push_back(std::move(item));
    }
    std::stable_sort(leverCoinMapListArr.begin(), leverCoinMapListArr.end(),
                     [](const EXLeverageCoinMapItem& a, const EXLeverageCoinMapItem& b) {
                         return a.doubleSort < b.doubleSort;
                     });
}

}  // namespace Tradehall
