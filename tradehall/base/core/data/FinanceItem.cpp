/*
 * Builds journal records from server dictionaries and translates between scene keys and their raw
 * texts. Each fromDictionary falls back to a default record when makeRecord yields nothing, so
 * callers always get an object.
 */
#include "tradehall/base/core/data/FinanceItem.hpp"

#include "keelbase/foundation/DateTools.hpp"

namespace Tradehall {

std::string FinanceItem::displayTime(std::string_view value) {
    if (value.empty() || value.find('-') != std::string_view::npos) return "--";
    return Keelbase::DateTools::strToTimeString(value, "yyyy-MM-dd HH:mm:ss");
}

// Meant for raw values, and once: displayTime's formatted output holds dashes, so a second pass
// would turn a finished time into "--". createTime stays as received.
void FinanceItem::afterFill() {
    setWalletTime(walletTime);
    setUpdateTime(updateTime);
    setCreatedAtTime(createdAtTime);
}

std::string_view rawValue(EXJournalListSceneKey key) {
    switch (key) {
        case EXJournalListSceneKey::withdraw: return "withdraw";
        case EXJournalListSceneKey::internalTransfer: return "inner_withdraw";
        case EXJournalListSceneKey::deposit: return "deposit";
        case EXJournalListSceneKey::otctransfer: return "otc_transfer";
        case EXJournalListSceneKey::none: return "noscene";
    }
    return "noscene";
}

// Searches through rawValue so both directions share one spelling; a new enumerator must join this
// list too. "noscene" gives none, an unlisted text nullopt.
std::optional<EXJournalListSceneKey> journalSceneKeyFromRaw(std::string_view raw) {
    for (auto key : {EXJournalListSceneKey::withdraw, EXJournalListSceneKey::internalTransfer,
                     EXJournalListSceneKey::deposit, EXJournalListSceneKey::otctransfer, EXJournalListSceneKey::none})
        if (rawValue(key) == raw) return key;
    return std::nullopt;
}

FinanceItem FinanceItem::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<FinanceItem>(d).value_or(FinanceItem{});
}

EXJournalListModel EXJournalListModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXJournalListModel>(d).value_or(EXJournalListModel{});
}

EXJournalSceneModel EXJournalSceneModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXJournalSceneModel>(d).value_or(EXJournalSceneModel{});
}

}  // namespace Tradehall
