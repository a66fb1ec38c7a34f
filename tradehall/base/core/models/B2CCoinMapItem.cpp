/*
 * Finds currencies in the fiat balance reply by a linear search that the balance test and the
 * copying getter share, and builds both records from dictionaries.
 */
#include "tradehall/base/core/models/B2CCoinMapItem.hpp"

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "platform/core/AppContext.hpp"

namespace Tradehall {

EXB2CAccountListModel& EXB2CAccountListModel::shareInstance() {
    return platform::AppContext::current().get<EXB2CAccountListModel>();
}

// The pointer leads into allCoinMap, so it must not be kept across a change of that list.
const B2CCoinMapItem* EXB2CAccountListModel::itemOf(const std::string& symbol) const {
    for (const auto& item : allCoinMap)
        if (item.symbol == symbol) return &item;
    return nullptr;
}

// An unknown symbol gives false, just like a currency with a balance, so false alone does not
// prove that there is money.
bool EXB2CAccountListModel::isBalanceEmptyWithCoinSymbol(const std::string& symbol) const {
    const auto* item = itemOf(symbol);
    return item && !Keelbase::isBig(item->normalBalance, "0");
}

B2CCoinMapItem EXB2CAccountListModel::getCoinMapWithCoinSymbol(const std::string& symbol) const {
    const auto* item = itemOf(symbol);
    return item ? *item : B2CCoinMapItem{};
}

B2CCoinMapItem B2CCoinMapItem::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<B2CCoinMapItem>(d).value_or(B2CCoinMapItem{});
}

EXB2CAccountListModel EXB2CAccountListModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXB2CAccountListModel>(d).value_or(EXB2CAccountListModel{});
}

}  // namespace Tradehall
