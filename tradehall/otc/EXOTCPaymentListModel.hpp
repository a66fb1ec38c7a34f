#pragma once

#include <memory>
#include <string>

#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// One payment account of the user, or a payment kind offered as an advert
// option. `isChoose` is the advert form's own mark; the record is shared
// between the form and its option cells, so both see the same choice.
struct EXOTCPaymentListModel : EXBaseModel {
    std::string id;
    std::string payment;
    std::string userName;
    std::string account;
    std::string qrcodeImg;
    std::string bankName;
    std::string bankOfDeposit;
    std::string ifscCode;
    std::string remittanceInformation;
    bool isChoose = false;
    std::string isOpen;
    std::string icon;
    std::string title;
    std::string accountType;
    std::string cci;
    std::string idNumber;
    std::string email;

    bool active() const { return isOpen == "1"; }

    static EXOTCPaymentListModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXOTCPaymentListModel, (EXBaseModel),
                      (id, payment, userName, account, qrcodeImg, bankName, bankOfDeposit, ifscCode,
                       remittanceInformation, isOpen, icon, title, accountType, cci, idNumber, email))

using EXOTCPaymentListPtr = std::shared_ptr<EXOTCPaymentListModel>;

}  // namespace Tradehall
