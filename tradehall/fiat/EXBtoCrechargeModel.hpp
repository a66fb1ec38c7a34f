#pragma once

#include <string>

#include "tradehall/base/core/models/EXBaseModel.hpp"

namespace Tradehall {

// The deposit form while it is filled in.
struct EXBtoCrechargeModel {
    std::string coinSymbol;
    std::string amount;
    std::string imgUrl;
    std::string depositMin;
};

// The exchange's own bank account of one fiat currency, to transfer to.
struct EXCompanyBankInfoModel : EXBaseModel {
    std::string bankName;
    std::string id;
    std::string cardNo;
    std::string bankNo;
    std::string bankSub;
    std::string name;
    std::string ctime;
    std::string mtime;
    std::string isDelete;
    std::string defaultBankName;
    std::string isTransferVoucher;
    std::string langKey;
    std::string symbol;
    std::string remark;

    // Only the one-character "1" makes the voucher compulsory.
    bool voucherRequired() const { return isTransferVoucher == "1"; }

    static EXCompanyBankInfoModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXCompanyBankInfoModel, (EXBaseModel),
                      (bankName, id, cardNo, bankNo, bankSub, name, ctime, mtime, isDelete, defaultBankName,
                       isTransferVoucher, langKey, symbol, remark))

}  // namespace Tradehall
