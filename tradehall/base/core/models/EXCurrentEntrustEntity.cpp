/*
 * Builds one order or a pair's open orders from a dictionary, falling back to the declared
 * defaults when the mapper yields no record.
 */
#include "tradehall/base/core/models/EXCurrentEntrustEntity.hpp"

namespace Tradehall {

EXCurrentEntrustEntity EXCurrentEntrustEntity::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXCurrentEntrustEntity>(d).value_or(EXCurrentEntrustEntity{});
}

EXCurrentEntrustArr EXCurrentEntrustArr::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXCurrentEntrustArr>(d).value_or(EXCurrentEntrustArr{});
}

}  // namespace Tradehall
