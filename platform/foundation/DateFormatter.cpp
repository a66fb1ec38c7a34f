#include "platform/foundation/DateFormatter.hpp"

#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>

#include <cmath>

#include "platform/foundation/IcuSupport.hpp"
#include "platform/foundation/TimeZoneImpl.hpp"

namespace platform {

struct DateFormatter::Impl {
    std::unique_ptr<icu::SimpleDateFormat> format;  // null when the pattern is refused
};

namespace {

std::unique_ptr<icu::SimpleDateFormat> makeFormat(const std::string& pattern, const Locale& locale,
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

}  // namespace

DateFormatter::DateFormatter(std::string pattern, Locale locale, TimeZone timeZone)
    : pattern_(std::move(pattern)), locale_(std::move(locale)), timeZone_(std::move(timeZone)) {}

DateFormatter::DateFormatter(const DateFormatter& other)
    : pattern_(other.pattern_), locale_(other.locale_), timeZone_(other.timeZone_) {}

DateFormatter& DateFormatter::operator=(const DateFormatter& other) {
    if (this != &other) {
        pattern_ = other.pattern_;
        locale_ = other.locale_;
        timeZone_ = other.timeZone_;
        impl_.reset();
    }
    return *this;
}

DateFormatter::DateFormatter(DateFormatter&&) noexcept = default;
DateFormatter& DateFormatter::operator=(DateFormatter&&) noexcept = default;
DateFormatter::~DateFormatter() = default;

void DateFormatter::setDateFormat(std::string pattern) {
    pattern_ = std::move(pattern);
    impl_.reset();
}

void DateFormatter::setLocale(Locale locale) {
    locale_ = std::move(locale);
    impl_.reset();
}

void DateFormatter::setTimeZone(TimeZone timeZone) {
    timeZone_ = std::move(timeZone);
    impl_.reset();
}

std::string DateFormatter::string(double secondsSince1970) const {
    if (!std::isfinite(secondsSince1970)) return {};
    if (!impl_) impl_ = std::make_unique<Impl>(Impl{makeFormat(pattern_, locale_, timeZone_)});
    if (!impl_->format) return {};
    icu::UnicodeString out;
    impl_->format->format(secondsSince1970 * 1000.0, out);
    return icu_support::toUtf8(out);
}

std::optional<double> DateFormatter::date(std::string_view text) const {
    if (!impl_) impl_ = std::make_unique<Impl>(Impl{makeFormat(pattern_, locale_, timeZone_)});
    if (!impl_->format) return std::nullopt;
    const icu::UnicodeString u = icu_support::fromUtf8(text);
    icu::ParsePosition position(0);
    const UDate parsed = impl_->format->parse(u, position);
    if (position.getErrorIndex() >= 0 || position.getIndex() != u.length()) return std::nullopt;
    return parsed / 1000.0;
}

}  // namespace platform
