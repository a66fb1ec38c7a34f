/*
 * Builds the margin order replies from dictionaries through `makeRecord`, each falling back to a
 * default record when none can be made, so a failed mapping reads as a page without orders.
 */
#include "tradehall/margin/EXLeverOrderRecords.hpp"

namespace Tradehall {

EXLeverCurrentModel EXLeverCurrentModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXLeverCurrentModel>(d).value_or(EXLeverCurrentModel{});
}

EXLeverageHistoryModel EXLeverageHistoryModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXLeverageHistoryModel>(d).value_or(EXLeverageHistoryModel{});
}

EXLeverHistoryEntrustArr EXLeverHistoryEntrustArr::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXLeverHistoryEntrustArr>(d).value_or(EXLeverHistoryEntrustArr{});
}

}  // namespace Tradehall
