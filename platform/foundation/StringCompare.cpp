/*
 * Orders two strings with an ICU collator built on each thread's first comparison and reused
 * there. If no collator can be made, or a comparison fails, plain byte order decides instead.
 */
#include "platform/foundation/StringCompare.hpp"

#include <unicode/coll.h>

#include <memory>

#include "platform/foundation/IcuSupport.hpp"
#include "platform/foundation/Locale.hpp"

namespace platform {

namespace {

std::unique_ptr<icu::Collator> makeCollator() {
    UErrorCode status = U_ZERO_ERROR;
    const auto locale = icu::Locale::createCanonical(Locale::current().identifier().c_str());
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(locale, status));
    if (U_FAILURE(status) || !collator) {
        // ICU calls return at once when handed a failed status, so it must be cleared before the
        // root locale is tried.
        status = U_ZERO_ERROR;
        collator.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) return nullptr;
    }
    collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
    return collator;
}

}  // namespace

int localizedStandardCompare(std::string_view a, std::string_view b) {
    // Initialised once per thread, so a locale change after that does not reach this thread's
    // collator. A null result is kept too, and creation is not retried.
    thread_local const std::unique_ptr<icu::Collator> collator = makeCollator();
    if (!collator) return a < b ? -1 : (b < a ? 1 : 0);
    UErrorCode status = U_ZERO_ERROR;
    const auto result = collator->compare(icu_support::fromUtf8(a), icu_support::fromUtf8(b), status);
    if (U_FAILURE(status)) return a < b ? -1 : (b < a ? 1 : 0);
    return result == UCOL_LESS ? -1 : (result == UCOL_GREATER ? 1 : 0);
}

}  // namespace platform
