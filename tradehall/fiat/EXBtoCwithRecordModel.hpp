/*
 * Holds one page of fiat records as plain text fields, described for reflection so that generic
 * code can fill them by name.
 */
#pragma once

#include <string>
#include <vector>

#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// One fiat deposit or withdrawal of the records list.
struct EXBtoCwithRecordListModel : EXBaseModel {
    std::string createdAt;
    std::string createdAtTime;
    std::string symbol;
    std::string amount;
    std::string transferVoucher;
    std::string companyCard;
    std::string status_text;
    std::string userCard;
    std::string settledAmount;
    std::string status;
    std::string updatedAt;
    std::string transferType;
    std::string userName;
};
// Reflection sees the members listed here and no others, so a new field has to be added to this
// list as well as to the struct. The macro must stay in the namespace of the struct.
BOOST_DESCRIBE_STRUCT(EXBtoCwithRecordListModel, (EXBaseModel),
                      (createdAt, createdAtTime, symbol, amount, transferVoucher, companyCard, status_text, userCard,
                       settledAmount, status, updatedAt, transferType, userName))

struct EXBtoCwithRecordModel : EXBaseModel {
    std::vector<EXBtoCwithRecordListModel> financeList;

    static EXBtoCwithRecordModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXBtoCwithRecordModel, (EXBaseModel), (financeList))

}  // namespace Tradehall
