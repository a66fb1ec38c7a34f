#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/Locale.hpp"
#include "platform/foundation/TimeZone.hpp"

namespace platform {

// Formats and parses instants (seconds since 1970 UTC) with an LDML
// pattern ("yyyy-MM-dd HH:mm:ss") in a locale and time zone, Gregorian
// calendar. Cheap to make per call: each thread keeps the built ICU
// formatters it used last, so instances are just settings and may be
// used from any thread.
class DateFormatter {
public:
    explicit DateFormatter(std::string pattern = "yyyy-MM-dd HH:mm:ss", Locale locale = Locale::current(),
                           TimeZone timeZone = TimeZone::current());

    const std::string& dateFormat() const { return pattern_; }
    void setDateFormat(std::string pattern);
    const Locale& locale() const { return locale_; }
    void setLocale(Locale locale);
    const TimeZone& timeZone() const { return timeZone_; }
    void setTimeZone(TimeZone timeZone);

    // "" for a non-finite instant.
    std::string string(double secondsSince1970) const;
    // The instant the whole text names; nothing when any of it does not fit
    // the pattern or names no real date ("2024-02-30").
    std::optional<double> date(std::string_view text) const;

private:
    std::string pattern_;
    Locale locale_;
    TimeZone timeZone_;
};

}  // namespace platform
