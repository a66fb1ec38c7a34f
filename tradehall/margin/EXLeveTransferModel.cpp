/*
 * Turns a server reply into margin transfer records and one record into the texts of its row.
 */
#include "tradehall/margin/EXLeveTransferModel.hpp"

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"

namespace Tradehall {

EXLeveTransferModel EXLeveTransferModel::fromDictionary(const platform::Value::Object& d) {
    // A dictionary that makes no record gives a default model with no transfers and empty texts,
    // so the caller has no missing value to handle.
    return makeRecord<EXLeveTransferModel>(d).value_or(EXLeveTransferModel{});
}

EXTransferRecordTexts leverTransferTexts(const EXLeveTransferListModel& model) {
    return {Keelbase::DateTools::strToTimeString(model.createTime, "yyyy-MM-dd HH:mm:ss"),
            formatCoinAmount(model.coinSymbol, true, true, 0, false, model.amount, Keelbase::AmountSign::nonNegative),
            model.transferType == "1"   ? Keelbase::localized("coin_to_leverage")
            : model.transferType == "2" ? Keelbase::localized("leverage_to_coin")
                                        : std::string()};
}

}  // namespace Tradehall
