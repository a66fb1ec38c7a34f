#include "tradehall/fiat/EXBtoCwithDrawAccountListModel.hpp"

namespace Tradehall {

void EXBtoCwithDrawAccountListModel::setCardNo(const std::string& value) {
    cardNo = value;
    showCardNo = value.size() >= 3 ? value.substr(value.size() - 3) : value;
}

EXBtoCwithDrawAccountListModel EXBtoCwithDrawAccountListModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXBtoCwithDrawAccountListModel>(d).value_or(EXBtoCwithDrawAccountListModel{});
}

EXBtoCwithDrawAccountModel EXBtoCwithDrawAccountModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXBtoCwithDrawAccountModel>(d).value_or(EXBtoCwithDrawAccountModel{});
}

EXBtoCwithDrawUserBankModel EXBtoCwithDrawUserBankModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXBtoCwithDrawUserBankModel>(d).value_or(EXBtoCwithDrawUserBankModel{});
}

}  // namespace Tradehall
