/*
 * Formats, parses and compares dates held as seconds in a double, and breaks durations into days,
 * hours, minutes and seconds. The current time comes from the run loop's wall clock through now(),
 * and doubles become whole counts through wholePart. Text output for a date goes through format(),
 * which keeps one formatter per thread. The only other shared state is the set of unit words in
 * the current AppContext, which updateTimeToCurrennTime uses when it is given none.
 */
#include "keelbase/foundation/DateTools.hpp"
#include "platform/foundation/StringHelpers.hpp"

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "platform/core/AppContext.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/NumberText.hpp"
#include "platform/foundation/TextUnits.hpp"

namespace Keelbase {

namespace {

double now() {
    return platform::RunLoop::wallTime();
}

// Lists format row after row in one pattern: each thread keeps the last
// formatter, made anew when the pattern, locale or zone differs.
std::string format(double seconds, std::string_view pattern) {
    thread_local std::optional<platform::DateFormatter> kept;
    auto locale = platform::Locale::current();
    auto zone = platform::TimeZone::current();
    // Locale and zone are compared on each call, so a change of either while the program runs
    // shows in the next text. The empty test must come first, since the others look inside the
    // formatter.
    if (!kept || kept->dateFormat() != pattern || !(kept->locale() == locale) || !(kept->timeZone() == zone))
        kept.emplace(std::string(pattern), std::move(locale), std::move(zone));
    return kept->string(seconds);
}

// A whole count from a double: cut toward zero, held within 64 bits, 0 when not finite.
std::int64_t wholePart(double value) {
    if (!std::isfinite(value)) return 0;
    // Casting a double outside the 64-bit range is undefined, so the limits sit a little below
    // 2^63, about 9.22e18. The finite test comes first because NaN would pass both comparisons and
    // reach the cast.
    if (value >= 9.2e18) return INT64_MAX;
    if (value <= -9.2e18) return INT64_MIN;
    return static_cast<std::int64_t>(value);
}

}  // namespace

std::int64_t DateTools::getNowTimeInterval() {
    return wholePart(now());
}

std::string DateTools::getMillTimeInterval() {
    // Rounded before the cut, because a product can land just under a whole millisecond: 1.001 *
    // 1000 gives 1000.9999999999999, which would be cut to 1000.
    return std::to_string(wholePart(std::round(now() * 1000)));
}

std::string DateTools::strToTimeString(std::string_view timestamp, std::string_view dateFormat) {
    // Lengths count as the platform's text does, in UTF-16 units.
    std::string_view seconds = timestamp;
    // More than 12 units is taken as milliseconds, and the first 10 are kept as seconds:
    // "1700000000123" becomes "1700000000". Shorter text is read as seconds as it stands.
    if (platform::TextUnits::utf16Length(timestamp) > 12)
        seconds = timestamp.substr(0, platform::TextUnits::utf8Offset(timestamp, 10).value_or(0));
    // Text that is no number reads as 0, so it is drawn as the date of second 0 and not as an
    // empty text.
    return format(platform::NumberText::parseDouble(seconds).value_or(0), dateFormat);
}

std::string DateTools::dateToString(double seconds, std::string_view dateFormat) {
    return format(seconds, dateFormat);
}

std::string DateTools::timeStampToString(double seconds, std::string_view dateFormat) {
    return format(seconds, dateFormat);
}

std::optional<double> DateTools::dataFromString(std::string_view timeString, std::string_view dateFormat) {
    return platform::DateFormatter(std::string(dateFormat)).date(timeString);
}

// Gives the clock moved by the zone's offset, 28800 seconds ahead at UTC+8, so it is not a true
// moment. Passing it to dateToString would apply the zone a second time.
double DateTools::getNow() {
    const double at = now();
    return at + platform::TimeZone::current().secondsFromGMT(at);
}

std::string DateTools::nowSubTime(std::string_view seconds) {
    std::string result = stringBySubtracting(platform::NumberText::shortest(now()), seconds, 0);
    return result.empty() ? "0" : result;
}

DateTools::HourMinSec DateTools::stringToHourMinSec(std::string_view text) {
    const auto s = platform::NumberText::parseInt64(text);
    if (!s) return {};
    // 3725 gives 1, 2 and 5. Division cuts toward zero, so a negative count gives parts that are
    // negative or zero: -3725 gives -1, -2 and -5.
    return {*s / 3600, (*s % 3600) / 60, *s % 60};
}

std::string DateTools::stringWithInterval(double duration) {
    if (!std::isfinite(duration)) return {};
    // Whole hours, not a time of day: a duration of a day or more keeps its
    // hours, and no daylight-saving gap can shift the text.
    const std::int64_t s = std::max<std::int64_t>(wholePart(duration), 0);
    // Even the largest 64-bit count gives 16 digits of hours and 22 characters in all, so the text
    // is never cut.
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                  static_cast<long long>((s % 3600) / 60), static_cast<long long>(s % 60));
    return text;
}

std::optional<double> DateTools::dateFor(std::int64_t hour, std::int64_t minute, std::int64_t second) {
    const platform::Calendar calendar;
    platform::DateComponents parts = calendar.components(now());
    // Values far outside their ranges give no date, as the calendar refuses them.
    const auto fits = [](std::int64_t v) { return v >= -1'000'000 && v <= 1'000'000; };
    if (!fits(minute) || !fits(second)) return std::nullopt;
    // Starting from today's parts, an hour above 23 is not written, so the result keeps the
    // current hour and takes only the minute and second given.
    if (hour <= 23) {
        if (!fits(hour)) return std::nullopt;
        parts.hour = static_cast<int>(hour);
    }
    parts.minute = static_cast<int>(minute);
    parts.second = static_cast<int>(second);
    return calendar.date(parts);
}

std::string DateTools::getMouth(std::string_view text) {
    const auto parts = platform::strings::split(text, '-');
    return parts.size() < 2 ? std::string() : std::string(parts[1]);
}

std::string DateTools::getDay(std::string_view text) {
    const auto parts = platform::strings::split(text, '-');
    if (parts.size() < 3) return {};
    // The third part may still carry a time: "2024-05-17 08:30:00" leaves "17 08:30:00", and the
    // cut at the space gives "17".
    return std::string(platform::strings::split(parts[2], ' ').front());
}

bool DateTools::isBeforeToday(double seconds) {
    if (!std::isfinite(seconds)) return false;
    const platform::Calendar calendar;
    // Both sides are moved to the start of their day, so one second before midnight already counts
    // as yesterday, while any time today gives 0 and is not before.
    return calendar.daysBetween(calendar.startOfDay(now()), calendar.startOfDay(seconds)) < 0;
}

std::string DateTools::updateTimeToCurrennTime(double timeStamp, bool isMillisecond, double endTimeStamp,
                                               bool isPravate) {
    return updateTimeToCurrennTime(timeStamp, isMillisecond, endTimeStamp, isPravate, dateWords());
}

std::string DateTools::updateTimeToCurrennTime(double timeStamp, bool isMillisecond, double endTimeStamp,
                                               bool isPravate, const DateWords& words) {
    // A start of 0 gives a fixed text of zeros, spaced whatever isPravate says.
    if (timeStamp == 0) return "0" + words.day + " 0" + words.hour + " 0" + words.minute;
    const double divisor = isMillisecond ? 1000 : 1;
    // The divisor applies to both given stamps but not to now(), which is already in seconds. An
    // end of 0 or less means the gap runs up to the present.
    const double end = endTimeStamp > 0 ? endTimeStamp / divisor : now();
    const double difference = end - timeStamp / divisor;
    const std::int64_t days = wholePart(difference / 86400);
    // Each remainder drops the larger units: 93784 seconds give 1 day, then 7384 left for 2 hours,
    // then 184 left for 3 minutes. A start later than the end makes the parts negative or zero, as
    // fmod keeps the sign.
    const std::int64_t hours = wholePart(std::fmod(difference, 86400) / 3600);
    const std::int64_t minutes = wholePart(std::fmod(difference, 3600) / 60);
    const std::string gap = isPravate ? " " : "";
    return std::to_string(days) + words.day + gap + std::to_string(hours) + words.hour + gap + std::to_string(minutes) +
           words.minute;
}

// Hands out the context's own object by reference, so changing it changes the words in later
// texts.
DateWords& DateTools::dateWords() {
    return platform::AppContext::current().get<DateWords>();
}

double dayAfter(double date) {
    // Steps by calendar day and not by 86400 seconds, since a day on which the clocks change is
    // shorter or longer than that.
    return platform::Calendar().addingDays(date, 1);
}

double dayBefore(double date) {
    return platform::Calendar().addingDays(date, -1);
}

double dayBefore180(double date) {
    return platform::Calendar().addingDays(date, -180);
}

}  // namespace Keelbase
