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
    std::vector<EXLeverageCoinMapItem> items;
    items.reserve(members->size());
    for (const auto& [name, value] : *members) {
        const auto* fields = value.object();
        if (!fields) continue;
        auto item = EXLeverageCoinMapItem::fromDictionary(*fields);
        if (const auto* pair = item.name.empty() ? nullptr : vm.pairNamed(item.name); pair && *pair)
            item.doubleSort = (*pair)->doubleSort;
        items.push_back(std::move(item));
    }
    // The items are large: sort their places, then move each once.
    std::vector<std::size_t> order(items.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return items[a].doubleSort < items[b].doubleSort; });
    leverCoinMapListArr.reserve(leverCoinMapListArr.size() + items.size());
    for (const auto at : order) leverCoinMapListArr.push_back(std::move(items[at]));
}

}  // namespace Tradehall
