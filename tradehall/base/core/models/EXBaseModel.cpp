/*
 * Maps a dictionary to the record, or gives empty text when mapping fails.
 */
#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

CommonStringModel CommonStringModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<CommonStringModel>(d).value_or(CommonStringModel{});
}

}  // namespace Tradehall
