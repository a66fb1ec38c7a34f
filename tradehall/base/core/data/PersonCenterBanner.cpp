/*
 * Builds the banner and unread-count records from dictionaries; when makeRecord yields nothing, a
 * default record is returned, with a count of "0".
 */
#include "tradehall/base/core/data/PersonCenterBanner.hpp"

namespace Tradehall {

PersonCenterBanner PersonCenterBanner::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<PersonCenterBanner>(d).value_or(PersonCenterBanner{});
}

EXNoReadEntity EXNoReadEntity::fromDictionary(const platform::Value::Object& d) {
    return makeRecord<EXNoReadEntity>(d).value_or(EXNoReadEntity{});
}

}  // namespace Tradehall
