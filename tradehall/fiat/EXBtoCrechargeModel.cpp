/*
 * Reads a bank account from a dictionary, or gives an empty one when makeRecord yields nothing.
 */
#include "tradehall/fiat/EXBtoCrechargeModel.hpp"

namespace Tradehall {

EXCompanyBankInfoModel EXCompanyBankInfoModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXCompanyBankInfoModel>(d).value_or(EXCompanyBankInfoModel{});
}

}  // namespace Tradehall
