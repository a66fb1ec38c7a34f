#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// One pattern written in the process's current locale and time zone: the
// text DateFormatter(pattern).string gives at that moment. For long lists:
// it takes the locale and zone again only after either was set, and for
// patterns of numbered fields keeps the text of the last local day and
// writes only the time into it. Not locked: one per thread.
class CurrentDateFormatter {
public:
    explicit CurrentDateFormatter(std::string pattern);

    const std::string& dateFormat() const { return pattern_; }
    // "" for a non-finite instant.
    std::string string(double secondsSince1970);
    // The same text written over `out`, whose room it keeps.
    void write(std::string& out, double secondsSince1970);

private:
    void refresh(std::uint64_t generation);

    std::string pattern_;
    std::optional<DateFormatter> formatter_;
    std::uint64_t generation_ = 0;
    // The pattern's fields when it is written without ICU here.
    bool numbered_ = false;
    std::vector<std::pair<char, char>> parts_;
    std::size_t length_ = 0;
    // Where the hours (0), minutes (1) and seconds (2) go.
    std::vector<std::pair<std::size_t, char>> timeFields_;
    // The kept day: its text, its local start (ms), and the instants (ms)
    // whose offset it was written under.
    std::string dayText_;
    double dayStart_ = 0, dayOffset_ = 0, dayFrom_ = 0, dayUntil_ = 0;
};

}  // namespace platform
