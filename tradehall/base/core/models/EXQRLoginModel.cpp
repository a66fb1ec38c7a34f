/*
 * Builds the QR login record from a dictionary through the shared `makeRecord`.
 */
#include "tradehall/base/core/models/EXQRLoginModel.hpp"

namespace Tradehall {

EXQRLoginModel EXQRLoginModel::fromDictionary(const platform::Value::Object& d) {
    return *makeRecord<EXQRLoginModel>(d);
}

}  // namespace Tradehall
