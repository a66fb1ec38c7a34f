#include "tradehall/network/EXVoidModel.hpp"

namespace Tradehall {

CommonAryModel CommonAryModel::fromDictionary(const platform::Value::Object& dict) {
    CommonAryModel model;
    if (const auto* list = dict.find("dictAry"); list && list->array()) model.dictAry = *list->array();
    return model;
}

CommonStringModel CommonStringModel::fromDictionary(const platform::Value::Object& dict) {
    CommonStringModel model;
    if (const auto* msg = dict.find("msg"); msg && msg->string()) model.msg = *msg->string();
    return model;
}

}  // namespace Tradehall
