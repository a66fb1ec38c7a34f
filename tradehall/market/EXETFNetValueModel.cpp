/*
 * Formats a record's adjust time for display, with "--" for an empty time.
 */
#include "tradehall/market/EXETFNetValueModel.hpp"

#include "keelbase/foundation/DateTools.hpp"

namespace Tradehall {

std::string EXETFRecordListItem::adjustDate() const {
    if (adjustTime.empty()) return "--";
    return Keelbase::DateTools::strToTimeString(adjustTime, "yyyy-MM-dd HH:mm:ss");
}

}  // namespace Tradehall
