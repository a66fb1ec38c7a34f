/*
 * Turns reply dictionaries into order history records: pages of orders, single orders and the
 * fills of an order. Each factory passes the dictionary to makeRecord and returns a default record
 * when that yields none, so a caller always gets a value but cannot tell a failed mapping from an
 * empty reply. Such a default page has no entries.
 */
#include "tradehall/base/core/models/EXHistoryEntrustRecords.hpp"

namespace Tradehall {

EXHistoryEntrustArr EXHistoryEntrustArr::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXHistoryEntrustArr>(d).value_or(EXHistoryEntrustArr{});
}

EXHistoryEntrustOpenArr EXHistoryEntrustOpenArr::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXHistoryEntrustOpenArr>(d).value_or(EXHistoryEntrustOpenArr{});
}

EXHistoryEntrustEntity EXHistoryEntrustEntity::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXHistoryEntrustEntity>(d).value_or(EXHistoryEntrustEntity{});
}

EXHistoryDetailEntity EXHistoryDetailEntity::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXHistoryDetailEntity>(d).value_or(EXHistoryDetailEntity{});
}

EXHistoryDetailAllEntity EXHistoryDetailAllEntity::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXHistoryDetailAllEntity>(d).value_or(EXHistoryDetailAllEntity{});
}

EXLeverageHistoryDetailModel EXLeverageHistoryDetailModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXLeverageHistoryDetailModel>(d).value_or(EXLeverageHistoryDetailModel{});
}

}  // namespace Tradehall
