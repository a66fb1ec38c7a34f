/*
 * Maps a dictionary to the records reply, or gives an empty list when the mapping fails.
 */
#include "tradehall/fiat/EXBtoCwithRecordModel.hpp"

namespace Tradehall {

EXBtoCwithRecordModel EXBtoCwithRecordModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXBtoCwithRecordModel>(d).value_or(EXBtoCwithRecordModel{});
}

}  // namespace Tradehall
