/*
 * Builds the leveraged-token and coin-introduction records through makeRecord and falls back to a
 * default record when that yields nothing, so callers get a plain value and no optional; a net
 * value then shows its "--" texts.
 */
#include "tradehall/base/core/market/EXETFNetValueModel.hpp"

#include "keelbase/foundation/DateTools.hpp"

namespace Tradehall {

std::string EXETFRecordListItem::adjustDate() const {
    if (adjustTime.empty()) return "--";
    return Keelbase::DateTools::strToTimeString(adjustTime, "yyyy-MM-dd HH:mm:ss");
}

EXETFNetValueModel EXETFNetValueModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXETFNetValueModel>(d).value_or(EXETFNetValueModel{});
}

EXETFRecordModel EXETFRecordModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXETFRecordModel>(d).value_or(EXETFRecordModel{});
}

EXIntroduceModel EXIntroduceModel::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXIntroduceModel>(d).value_or(EXIntroduceModel{});
}

}  // namespace Tradehall
