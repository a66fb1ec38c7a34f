#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Keelbase {

// The day, hour and minute words of running-time texts.
struct DateWords {
    std::string day;
    std::string hour;
    std::string minute;
};

// Clock readings and the conversions of server timestamps into display
// texts. Instants are seconds since 1970 UTC; "now" is the platform clock's
// wall time. Every formatter is made per call in the current locale,
// calendar and time zone, so any thread may call these.
class DateTools {
public:
    // Now in whole seconds, the fraction cut off.
    static std::int64_t getNowTimeInterval();
    // Now in milliseconds, rounded to nearest (halves away from zero), as digits.
    static std::string getMillTimeInterval();

    // A timestamp text formatted with an LDML pattern. Texts longer than 12
    // characters are milliseconds: their first 10 characters are the seconds.
    // A text that is not wholly a number counts as 0.
    static std::string strToTimeString(std::string_view timestamp, std::string_view dateFormat);
    static std::string dateToString(double seconds, std::string_view dateFormat);
    static std::string timeStampToString(double seconds, std::string_view dateFormat);
    // The instant the whole text names in that pattern, or nothing.
    static std::optional<double> dataFromString(std::string_view timeString, std::string_view dateFormat);

    // Now shifted by the current zone's offset from GMT (its GMT rendering
    // shows local wall-clock time).
    static double getNow();
    // Now minus the given seconds, as a decimal text cut to whole seconds.
    static std::string nowSubTime(std::string_view seconds);

    struct HourMinSec {
        std::int64_t hours = 0;
        std::int64_t minutes = 0;
        std::int64_t seconds = 0;
        bool operator==(const HourMinSec&) const = default;
    };
    // A count of seconds (optional sign, digits only) split into parts that
    // keep its sign; (0, 0, 0) for anything else.
    static HourMinSec stringToHourMinSec(std::string_view text);

    // A duration as "HH:mm:ss" with the total hours in the hour place
    // (90000 seconds show 25:00:00). Negative durations show 00:00:00; a
    // duration that is not a finite number gives "".
    static std::string stringWithInterval(double duration);
    // Today at that time of day; an hour above 23 keeps the current hour.
    // Nothing when a part is out of its range.
    static std::optional<double> dateFor(std::int64_t hour, std::int64_t minute, std::int64_t second);

    // The month and the day of a date text ("2024-05-17 08:30:00"); "" when missing.
    static std::string getMouth(std::string_view text);
    static std::string getDay(std::string_view text);

    // Whether the instant's calendar day is earlier than today.
    static bool isBeforeToday(double seconds);

    // Days, hours and minutes from the start to the end (or to now when the
    // end is not above 0), each cut toward zero; with isPravate the parts are
    // separated by blanks. A start of 0 gives the zero form with blanks.
    // The words are the host's (dateWords()).
    static std::string updateTimeToCurrennTime(double timeStamp, bool isMillisecond, double endTimeStamp,
                                               bool isPravate);
    static std::string updateTimeToCurrennTime(double timeStamp, bool isMillisecond, double endTimeStamp,
                                               bool isPravate, const DateWords& words);

    // The day, hour and minute words the host supplies through EXUIDatasource
    // (its noun_date_* fields are these strings), read at each call. Main
    // thread only, as the host writes them at start-up.
    static DateWords& dateWords();
};

// Calendar-day arithmetic on an instant in the current calendar (a day
// across a daylight-saving change is 23 or 25 hours).
double dayAfter(double date);
double dayBefore(double date);
double dayBefore180(double date);

}  // namespace Keelbase
