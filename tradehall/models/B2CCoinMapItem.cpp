/*
 * Answers lookups by coin symbol on one shared account list, scanning it linearly each time.
 */
#include "tradehall/models/B2CCoinMapItem.hpp"

#include "keelbase/foundation/NSStringCaculate.hpp"

namespace Tradehall {

EXB2CAccountListModel& EXB2CAccountListModel::shareInstance() {
    // Never destroyed: read until the very end of the run.
    static auto* instance = new EXB2CAccountListModel();
    return *instance;
}

// The pointer aims into allCoinMap, so it is good only until that list changes.
const B2CCoinMapItem* EXB2CAccountListModel::itemOf(const std::string& symbol) const {
    for (const auto& item : allCoinMap)
        if (item.symbol == symbol) return &item;
    return nullptr;
}

// False for an unlisted symbol too, so false doesn't prove a balance.
bool EXB2CAccountListModel::isBalanceEmptyWithCoinSymbol(const std::string& symbol) const {
    const auto* item = itemOf(symbol);
    return item && !Keelbase::isBig(item->normalBalance, "0");
}

B2CCoinMapItem EXB2CAccountListModel::getCoinMapWithCoinSymbol(const std::string& symbol) const {
    const auto* item = itemOf(symbol);
    return item ? *item : B2CCoinMapItem{};
}

}  // namespace Tradehall
