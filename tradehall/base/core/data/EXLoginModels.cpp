/*
 * Turns the key-value object of a server reply into one of four login and registration records;
 * each fromDictionary leaves the field mapping to makeRecord for its own type and returns the
 * result by value.
 */
#include "tradehall/base/core/data/EXLoginModels.hpp"

namespace Tradehall {

EXLoginEntity EXLoginEntity::fromDictionary(const platform::Value::Object& d) {
    return *makeRecord<EXLoginEntity>(d);
}

EXLoginSuccessEntity EXLoginSuccessEntity::fromDictionary(const platform::Value::Object& d) {
    return *makeRecord<EXLoginSuccessEntity>(d);
}

EXRegistTwoEntity EXRegistTwoEntity::fromDictionary(const platform::Value::Object& d) {
    return *makeRecord<EXRegistTwoEntity>(d);
}

EXUserConfirmPwdDataModel EXUserConfirmPwdDataModel::fromDictionary(const platform::Value::Object& d) {
    return *makeRecord<EXUserConfirmPwdDataModel>(d);
}

}  // namespace Tradehall
