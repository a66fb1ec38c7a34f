/*
 * Builds the tabs of a contract picker from the contract data shared through EXSwapPublicInfo.
 * getSwapDataSoure makes one object per tab, and the constructor puts both row lists into drawer
 * order, so a tab is sorted whoever makes it. getSwapDataSoureTitlelist runs the same build and
 * keeps just the names of the tabs that have rows.
 */
#include "swap/markets/EXSwapDrawerViewData.hpp"

#include <algorithm>
#include <limits>
#include <tuple>

#include "swap/core/EXLanguageTools.hpp"

namespace Swap {

EXSwapDrawerViewData::EXSwapDrawerViewData(std::string name_, std::vector<EXSwapItemModel> searData_,
                                           std::vector<EXSwapItemModel> originData_)
    : name(std::move(name_)), searData(std::move(searData_)), originData(std::move(originData_)) {
    sortInDrawerOrder(originData);
    sortInDrawerOrder(searData);
}

void EXSwapDrawerViewData::sortInDrawerOrder(std::vector<EXSwapItemModel>& rows) {
    const auto& store = EXSwapPublicInfo::shared();
    using Key = std::tuple<bool, std::int64_t, std::int64_t>;
    // The keys are worked out once per row before sorting, so the comparison needs no store
    // lookup. Tuples compare from left to right and false comes before true: a stored contract of
    // sort 5 and id 12 gets {false, 5, 12} and precedes an unknown id 7 with {true, 0, 7}.
    std::vector<std::pair<Key, EXSwapItemModel>> keyed;
    keyed.reserve(rows.size());
    for (auto& row : rows) {
        // The all-contracts entry is a contract of sort 0.
        const EXContractsModel* contract = store.getSwapInfo(row.instrument_id);
        const bool known = contract || row.instrument_id == EXSwapItemModel::kAllContractsId;
        const std::int64_t sort = contract ? contract->sort : 0;
        keyed.emplace_back(Key{!known, known ? sort : 0, row.instrument_id}, std::move(row));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    rows.clear();
    for (auto& [key, row] : keyed) rows.push_back(std::move(row));
}

std::vector<std::shared_ptr<EXSwapDrawerViewData>> EXSwapDrawerViewData::getSwapDataSoure(bool containerUserLike,
                                                                                         bool containAll) {
    using B = BTContract_Block_Type;
    const auto& store = EXSwapPublicInfo::shared();
    const auto tab = [&](const char* key, B area) {
        // An area the store has no tickers for counts as empty. The constructor takes its lists by
        // value, so a later change to searData leaves originData as it was.
        auto rows = store.getTickersWithArea(area).value_or(std::vector<EXSwapItemModel>{});
        return std::make_shared<EXSwapDrawerViewData>(EXLanguageTools::getString(key), rows, rows);
    };
    std::vector<std::shared_ptr<EXSwapDrawerViewData>> tabs;
    if (containAll) tabs.push_back(tab("cp_order_text4", B::CONTRACT_BLOCK_ALL));
    // The favourites tab starts without rows and does not go through the emptiness check that the
    // area tabs meet below.
    if (containerUserLike)
        tabs.push_back(std::make_shared<EXSwapDrawerViewData>(EXLanguageTools::getString("cp_contract_customZone"),
                                                              std::vector<EXSwapItemModel>{},
                                                              std::vector<EXSwapItemModel>{}));
    for (const auto& [key, area] : {std::pair{"cp_contract_data_text13", B::CONTRACT_BLOCK_USDT},
                                    std::pair{"cp_contract_data_text10", B::CONTRACT_BLOCK_STAND},
                                    std::pair{"cp_contract_data_text12", B::CONTRACT_BLOCK_INVERSE},
                                    std::pair{"cp_contract_data_text11", B::CONTRACT_BLOCK_SIMULATION}}) {
        auto entry = tab(key, area);
        if (!entry->originData.empty()) tabs.push_back(std::move(entry));
    }
    return tabs;
}

std::vector<std::string> EXSwapDrawerViewData::getSwapDataSoureTitlelist(bool containerUserLike, bool containAll) {
    std::vector<std::string> titles;
    for (const auto& entry : getSwapDataSoure(containerUserLike, containAll))
        if (!entry->originData.empty()) titles.push_back(entry->name);
    return titles;
}

}  // namespace Swap
