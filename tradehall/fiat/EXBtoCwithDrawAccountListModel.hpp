#pragma once

#include <string>
#include <vector>

#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// A saved withdrawal bank account.
struct EXBtoCwithDrawAccountListModel : EXBaseModel {
    std::string userName;
    std::string bankName;
    std::string opName;
    std::string id;
    std::string uid;
    std::string cardNo;
    std::string showCardNo;
    std::string bankNo;
    std::string bankSub;
    std::string name;
    std::string ctime;
    std::string mtime;
    std::string status;
    std::string isDelete;
    std::string type;
    std::string outTransId;
    std::string opUid;
    std::string remarks;
    std::string email;
    std::string mobileNumber;
    std::string transferVoucher;
    std::string fee;
    std::string feeType;
    std::string symbol;

    // The tail shown behind "**": the last three characters, or all of fewer.
    void setCardNo(const std::string& value);
    void afterFill() { setCardNo(cardNo); }
    // "bank_**123" as the withdrawal form shows the account.
    std::string displayText() const { return bankName + "_**" + showCardNo; }

    static EXBtoCwithDrawAccountListModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXBtoCwithDrawAccountListModel, (EXBaseModel),
                      (userName, bankName, opName, id, uid, cardNo, showCardNo, bankNo, bankSub, name, ctime, mtime,
                       status, isDelete, type, outTransId, opUid, remarks, email, mobileNumber, transferVoucher, fee,
                       feeType, symbol))

struct EXBtoCwithDrawAccountModel : EXBaseModel {
    std::vector<EXBtoCwithDrawAccountListModel> list;

    static EXBtoCwithDrawAccountModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXBtoCwithDrawAccountModel, (EXBaseModel), (list))

enum class EXBtoCwithDrawAddAccountType { editor = 0, add = 1 };

// The stored account as its detail comes back.
struct EXBtoCwithDrawUserBankModel : EXBaseModel {
    std::string bankNo;
    std::string name;
    std::string bankName;
    std::string bankSub;
    std::string id;
    std::string cardNo;
    std::string status;

    static EXBtoCwithDrawUserBankModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXBtoCwithDrawUserBankModel, (EXBaseModel), (bankNo, name, bankName, bankSub, id, cardNo, status))

// One bank that takes withdrawals of a currency.
struct EXBtoCwithDrawBankModel : EXBaseModel {
    std::string accountName;
    std::string bankNo;
    std::string id;
};
BOOST_DESCRIBE_STRUCT(EXBtoCwithDrawBankModel, (EXBaseModel), (accountName, bankNo, id))

// One row of the bank account form; `state` "0" a text input, "1" a selection.
struct EXBtoCwithDrawAddAccountModel {
    std::string title;
    std::string text;
    std::string placeHolder;
    bool editor = false;
    std::string state = "0";
};

}  // namespace Tradehall
