#include "tradehall/base/core/network/EXVoidModel.hpp"

namespace Tradehall {

CommonAryModel CommonAryModel::fromDictionary(const platform::Value::Object& dict) {
    CommonAryModel model;
    if (const auto* list = dict.find("dictAry"); list && list->array()) model.dictAry = *list->array();
    return model;
}

}  // namespace Tradehall
