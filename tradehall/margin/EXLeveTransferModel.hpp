#pragma once

#include <string>
#include <vector>

#include "tradehall/base/core/models/EXBaseModel.hpp"
#include "tradehall/base/kit/assetpage/EXTransferRecordCell.hpp"

namespace Tradehall {

// One transfer between the spot and a margin account.
struct EXLeveTransferListModel : EXBaseModel {
    std::string createTime;
    std::string amount;
    std::string symbol;
    std::string coinSymbol;
    std::string showName;
    std::string transferType;
};
BOOST_DESCRIBE_STRUCT(EXLeveTransferListModel, (EXBaseModel),
                      (createTime, amount, symbol, coinSymbol, showName, transferType))

struct EXLeveTransferModel : EXBaseModel {
    std::vector<EXLeveTransferListModel> financeList;
    std::string count;
    std::string pageSize;

    static EXLeveTransferModel fromDictionary(const platform::Value::Object& d);
};
BOOST_DESCRIBE_STRUCT(EXLeveTransferModel, (EXBaseModel), (financeList, count, pageSize))

// What a transfer record row shows of a margin transfer: the time (sent in
// seconds or milliseconds), the amount at eight decimals and the direction,
// none for a direction other than "1" or "2".
EXTransferRecordTexts leverTransferTexts(const EXLeveTransferListModel& model);

}  // namespace Tradehall
