#include "platform/foundation/DateFormatter.hpp"

#include <unicode/basictz.h>
#include <unicode/gregocal.h>
#include <unicode/tztrans.h>
#include <unicode/smpdtfmt.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>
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

// Patterns of only numbered fields ("yyyy-MM-dd HH:mm:ss") are written
// without ICU, which costs microseconds a date in long lists. A pattern may
// take that way when it holds nothing but yyyy, MM, dd, HH, mm and ss
// between plain separators, and when ICU writes a probe date of it in the
// locale with the same digits: a locale of other digits keeps ICU.
enum class NumberedField : char { year = 'y', month = 'M', day = 'd', hour = 'H', minute = 'm', second = 's' };

struct NumberedPattern {
    bool numbered = false;
    // A field letter, or 0 with a literal character.
    std::vector<std::pair<char, char>> parts;
    // Characters written.
    std::size_t length = 0;
};

std::optional<NumberedPattern> parseNumbered(const std::string& pattern) {
    NumberedPattern out;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (c == 'y' || c == 'M' || c == 'd' || c == 'H' || c == 'm' || c == 's') {
            std::size_t run = 1;
            while (i + run < pattern.size() && pattern[i + run] == c) ++run;
            if (run != (c == 'y' ? 4u : 2u)) return std::nullopt;
            out.parts.emplace_back(c, 0);
            out.length += run;
            i += run;
            continue;
        }
        if (c != '-' && c != ':' && c != ' ' && c != '/' && c != '.') return std::nullopt;
        out.parts.emplace_back(0, c);
        ++out.length;
        ++i;
    }
    return out;
}

// Days since 1970-01-01 to a proleptic Gregorian date.
void civilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2 ? 1 : 0));
}

// The zone's offset at an instant in milliseconds, with the span between the
// transitions around it where that offset holds (empty when ICU names none
// that holds the instant). Rows of a list mostly fall in the same span, so
// each thread keeps the last one; it is exact, as the offset only changes at
// a transition.
struct OffsetSpan {
    std::int32_t offset = 0;
    double from = 0, until = 0;
};

std::optional<OffsetSpan> offsetSpanAt(const TimeZone& zone, double at) {
    thread_local struct {
        std::string zone;
        OffsetSpan span;
        bool known = false;
    } kept;
    if (kept.known && at >= kept.span.from && at < kept.span.until && kept.zone == zone.identifier()) return kept.span;
    const icu::TimeZone& icuZone = *zone.impl().zone;
    int32_t raw = 0;
    int32_t dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    icuZone.getOffset(at, false, raw, dst, status);
    if (U_FAILURE(status)) return std::nullopt;
    const auto* basic = dynamic_cast<const icu::BasicTimeZone*>(&icuZone);
    if (!basic) return OffsetSpan{raw + dst, 0, 0};
    icu::TimeZoneTransition before;
    icu::TimeZoneTransition after;
    const double inf = std::numeric_limits<double>::infinity();
    OffsetSpan span{raw + dst, basic->getPreviousTransition(at, true, before) ? before.getTime() : -inf,
                    basic->getNextTransition(at, false, after) ? after.getTime() : inf};
    if (!(span.from <= at && at < span.until)) span.from = span.until = 0;
    kept = {zone.identifier(), span, span.from < span.until};
    return span;
}

// The numbered text of an instant, or nothing outside years 1 to 9999.
std::optional<std::string> writeNumbered(const std::vector<std::pair<char, char>>& parts, std::size_t length,
                                         double secondsSince1970, const TimeZone& zone) {
    const double at = secondsSince1970 * 1000.0;
    const auto span = offsetSpanAt(zone, at);
    if (!span) return std::nullopt;
    const double local = std::floor(at + span->offset);
    if (!std::isfinite(local) || std::fabs(local) > 4.0e6 * 86400000.0) return std::nullopt;
    const auto ms = static_cast<std::int64_t>(local);
    std::int64_t days = ms / 86400000;
    if (ms % 86400000 < 0) --days;
    const std::int64_t inDay = (ms - days * 86400000) / 1000;
    int year = 0, month = 0, day = 0;
    civilFromDays(days, year, month, day);
    if (year < 1 || year > 9999) return std::nullopt;
    std::string out(length, '\0');
    char* p = out.data();
    const auto two = [&p](std::int64_t v) {
        *p++ = static_cast<char>('0' + v / 10);
        *p++ = static_cast<char>('0' + v % 10);
    };
    for (const auto& [field, literal] : parts) {
        switch (field) {
            case 'y':
                two(year / 100);
                two(year % 100);
                break;
            case 'M': two(month); break;
            case 'd': two(day); break;
            case 'H': two(inDay / 3600); break;
            case 'm': two(inDay / 60 % 60); break;
            case 's': two(inDay % 60); break;
            default: *p++ = literal;
        }
    }
    return out;
}

// Whether the pattern takes the numbered way in this locale and zone; found
// out once per thread and kept.
const NumberedPattern* numberedFor(const std::string& pattern, const Locale& locale, const TimeZone& zone) {
    thread_local std::map<std::string, NumberedPattern> decided;
    // Lists format row after row alike: the last answer, without building a key.
    thread_local struct {
        std::string pattern, locale, zone;
        const NumberedPattern* answer = nullptr;
        bool known = false;
    } last;
    if (last.known && last.pattern == pattern && last.locale == locale.identifier() &&
        last.zone == zone.identifier())
        return last.answer;
    constexpr std::size_t kMaxDecided = 32;
    const auto remember = [&](const NumberedPattern* answer) {
        last = {pattern, locale.identifier(), zone.identifier(), answer, true};
        return answer;
    };
    std::string key = pattern;
    key += '\0';
    key += locale.identifier();
    key += '\0';
    key += zone.identifier();
    if (auto it = decided.find(key); it != decided.end()) return remember(it->second.numbered ? &it->second : nullptr);
    NumberedPattern result;
    if (auto parsed = parseNumbered(pattern)) {
        result = std::move(*parsed);
        icu::SimpleDateFormat* format = formatFor(pattern, locale, zone);
        // A probe with every digit, written both ways.
        constexpr double kProbe = 1234567890.0;
        icu::UnicodeString written;
        if (format) format->format(kProbe * 1000.0, written);
        const auto ours = writeNumbered(result.parts, result.length, kProbe, zone);
        result.numbered = format && ours && icu_support::toUtf8(written) == *ours;
    }
    if (decided.size() >= kMaxDecided) {
        decided.clear();
        last.known = false;
    }
    const auto& stored = decided.emplace(std::move(key), std::move(result)).first->second;
    return remember(stored.numbered ? &stored : nullptr);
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
    if (const auto* numbered = numberedFor(pattern_, locale_, timeZone_))
        if (auto text = writeNumbered(numbered->parts, numbered->length, secondsSince1970, timeZone_))
            return std::move(*text);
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

CurrentDateFormatter::CurrentDateFormatter(std::string pattern) : pattern_(std::move(pattern)) {}

void CurrentDateFormatter::refresh(std::uint64_t generation) {
    formatter_.emplace(pattern_, Locale::current(), TimeZone::current());
    generation_ = generation;
    parts_.clear();
    timeFields_.clear();
    dayFrom_ = dayUntil_ = 0;
    const auto* numbered = numberedFor(pattern_, formatter_->locale(), formatter_->timeZone());
    numbered_ = numbered != nullptr;
    if (!numbered_) return;
    parts_ = numbered->parts;
    length_ = numbered->length;
    std::size_t at = 0;
    for (const auto& [field, literal] : parts_) {
        if (field == 'H' || field == 'm' || field == 's')
            timeFields_.emplace_back(at, field == 'H' ? 0 : field == 'm' ? 1 : 2);
        at += field == 'y' ? 4 : field ? 2 : 1;
    }
}

std::string CurrentDateFormatter::string(double secondsSince1970) {
    std::string out;
    write(out, secondsSince1970);
    return out;
}

void CurrentDateFormatter::write(std::string& out, double secondsSince1970) {
    // Read before the settings: a change made meanwhile shows at the next call.
    const std::uint64_t generation = Locale::currentGeneration() + TimeZone::currentGeneration();
    if (!formatter_ || generation != generation_) refresh(generation);
    if (!numbered_ || !std::isfinite(secondsSince1970)) {
        out = formatter_->string(secondsSince1970);
        return;
    }
    const double at = secondsSince1970 * 1000.0;
    if (at >= dayFrom_ && at < dayUntil_) {
        // The same offset and local day as the kept text: only the time differs.
        const double local = std::floor(at + dayOffset_);
        if (local >= dayStart_ && local < dayStart_ + 86400000.0) {
            const auto inDay = static_cast<unsigned>(local - dayStart_) / 1000;
            const unsigned values[] = {inDay / 3600, inDay / 60 % 60, inDay % 60};
            out.assign(dayText_);
            for (const auto& [place, part] : timeFields_) {
                const unsigned v = values[static_cast<std::size_t>(part)];
                out[place] = static_cast<char>('0' + v / 10);
                out[place + 1] = static_cast<char>('0' + v % 10);
            }
            return;
        }
    }
    auto text = writeNumbered(parts_, length_, secondsSince1970, formatter_->timeZone());
    if (!text) {
        out = formatter_->string(secondsSince1970);
        return;
    }
    // Kept for the instants of this local day under this offset.
    if (const auto span = offsetSpanAt(formatter_->timeZone(), at); span && span->from < span->until) {
        const auto ms = static_cast<std::int64_t>(std::floor(at + span->offset));
        std::int64_t days = ms / 86400000;
        if (ms % 86400000 < 0) --days;
        dayStart_ = static_cast<double>(days * 86400000);
        dayOffset_ = span->offset;
        dayFrom_ = span->from;
        dayUntil_ = span->until;
        dayText_ = *text;
    }
    out = std::move(*text);
}

}  // namespace platform
