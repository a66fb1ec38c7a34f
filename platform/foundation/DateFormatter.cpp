#include "platform/foundation/DateFormatter.hpp"

#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>

#include <cmath>
#include <map>
#include <memory>

#include "platform/foundation/IcuSupport.hpp"
#include "platform/foundation/TimeZoneImpl.hpp"

namespace platform {
namespace {

std::unique_ptr<icu::SimpleDateFormat> buildFormat(const std::string& pattern, const Locale& locale,
                                                   const TimeZone& zone) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale l(locale.identifier().c_str());
    auto format = std::make_unique<icu::SimpleDateFormat>(icu_support::fromUtf8(pattern), l, status);
    if (U_FAILURE(status)) return nullptr;
    // Always Gregorian, whatever calendar the locale prefers.
    auto calendar = std::make_unique<icu::GregorianCalendar>(zone.impl().zone->clone(), l, status);
    if (U_FAILURE(status)) return nullptr;
    format->adoptCalendar(calendar.release());
    format->setLenient(false);
    return format;
}

// Building a formatter (locale symbols, then per-field number formats on
// first use) costs over a hundred microseconds while using a built one costs
// a few, and callers make a fresh DateFormatter per call. Each thread keeps
// its own built formatters, so no locking is needed to use them.
icu::SimpleDateFormat* formatFor(const std::string& pattern, const Locale& locale, const TimeZone& zone) {
    thread_local std::map<std::string, std::unique_ptr<icu::SimpleDateFormat>> built;
    constexpr std::size_t kMaxBuilt = 32;
    std::string key = pattern;
    key += '\0';
    key += locale.identifier();
    key += '\0';
    key += zone.identifier();
    if (auto it = built.find(key); it != built.end()) return it->second.get();
    auto format = buildFormat(pattern, locale, zone);
    if (!format) return nullptr;
    if (built.size() >= kMaxBuilt) built.clear();
    return built.emplace(std::move(key), std::move(format)).first->second.get();
}

}  // namespace

DateFormatter::DateFormatter(std::string pattern, Locale locale, TimeZone timeZone)
    : pattern_(std::move(pattern)), locale_(std::move(locale)), timeZone_(std::move(timeZone)) {}

void DateFormatter::setDateFormat(std::string pattern) {
    pattern_ = std::move(pattern);
}

void DateFormatter::setLocale(Locale locale) {
    locale_ = std::move(locale);
}

void DateFormatter::setTimeZone(TimeZone timeZone) {
    timeZone_ = std::move(timeZone);
}

std::string DateFormatter::string(double secondsSince1970) const {
    if (!std::isfinite(secondsSince1970)) return {};
    icu::SimpleDateFormat* format = formatFor(pattern_, locale_, timeZone_);
    if (!format) return {};
    icu::UnicodeString out;
    format->format(secondsSince1970 * 1000.0, out);
    return icu_support::toUtf8(out);
}

std::optional<double> DateFormatter::date(std::string_view text) const {
    icu::SimpleDateFormat* format = formatFor(pattern_, locale_, timeZone_);
    if (!format) return std::nullopt;
    const icu::UnicodeString u = icu_support::fromUtf8(text);
    icu::ParsePosition position(0);
    const UDate parsed = format->parse(u, position);
    if (position.getErrorIndex() >= 0 || position.getIndex() != u.length()) return std::nullopt;
    return parsed / 1000.0;
}

}  // namespace platform
