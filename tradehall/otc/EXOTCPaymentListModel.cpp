#include "tradehall/otc/EXOTCPaymentListModel.hpp"

namespace Tradehall {

EXOTCPaymentListModel EXOTCPaymentListModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXOTCPaymentListModel>(d).value_or(EXOTCPaymentListModel{});
}

}  // namespace Tradehall
