/*
 * Maps the verification reply; a failed mapping gives an empty name, not passed.
 */
#include "tradehall/base/core/models/EXCurrentAuthResult.hpp"

namespace Tradehall {

EXCurrentAuthResult EXCurrentAuthResult::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXCurrentAuthResult>(d).value_or(EXCurrentAuthResult{});
}

}  // namespace Tradehall
