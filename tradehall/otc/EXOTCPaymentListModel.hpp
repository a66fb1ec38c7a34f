#pragma once

#include <memory>
#include <string>

#include "tradehall/models/EXBaseModel.hpp"

namespace Tradehall {

// One payment account of the user, or a payment kind offered as an advert
// option. `isChoose` is the advert form's own mark; the record is shared
// between the form and its option cells, so both see the same choice.
struct EXOTCPaymentListModel : EXBaseModel {
    std::string id;
    std::string payment;
    std::string title;
    std::string icon;
    std::string isOpen;
    std::string userName;
    std::string account;
    bool isChoose = false;

    static EXOTCPaymentListModel fromDictionary(const platform::Value::Object& d) {
        return makeRecord<EXOTCPaymentListModel>(d).value_or(EXOTCPaymentListModel{});
    }
};
BOOST_DESCRIBE_STRUCT(EXOTCPaymentListModel, (EXBaseModel), (id, payment, title, icon, isOpen, userName, account))

using EXOTCPaymentListPtr = std::shared_ptr<EXOTCPaymentListModel>;

}  // namespace Tradehall
