/*
 * Checks the date helpers against a virtual clock, so each expected text or number is exact. The
 * fixture puts Shanghai and a POSIX locale in force before each test and clears them afterwards,
 * along with the duration words. Those three are state shared by the whole process, which the
 * helpers read at each call. The expected values also count on the clock standing at `kStart` when
 * a test begins; two tests then advance it by part of a second to tell cutting from rounding.
 */
#include "keelbase/foundation/DateTools.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "keelbase/foundation/AppService.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Locale.hpp"
#include "platform/foundation/TimeZone.hpp"

namespace Keelbase {
namespace {

constexpr const char* kFormat = "yyyy-MM-dd HH:mm:ss";
// The virtual clock starts at 1700000000: 2023-11-15 06:13:20 in Shanghai.
constexpr double kStart = 1'700'000'000.0;

class DateToolsTest : public testing::Test {
protected:
    void SetUp() override { useZone("Asia/Shanghai"); }
    // The duration words are reset here too, because one test replaces them and they would
    // otherwise carry over into later tests.
    void TearDown() override {
        platform::TimeZone::setCurrent(std::nullopt);
        platform::Locale::setCurrent(std::nullopt);
        DateTools::dateWords() = {};
    }
    // Sets the locale along with the zone, so that digits stay ASCII wherever the tests run.
    static void useZone(const char* zone) {
        platform::TimeZone::setCurrent(platform::TimeZone::named(zone));
        platform::Locale::setCurrent(platform::Locale::named("en_US_POSIX"));
    }
};

TEST_F(DateToolsTest, ClockReadingsCutSecondsAndRoundMilliseconds) {
    EXPECT_EQ(DateTools::getNowTimeInterval(), 1'700'000'000);
    EXPECT_EQ(DateTools::getMillTimeInterval(), "1700000000000");
    // At 1700000000.9996 the seconds are cut to 1700000000, while the 1700000000999.6 milliseconds
    // round up to 1700000001000.
    platform::RunLoop::advance(0.9996);
    EXPECT_EQ(DateTools::getNowTimeInterval(), 1'700'000'000);
    EXPECT_EQ(DateTools::getMillTimeInterval(), "1700000001000");
    // `getNow` is no plain timestamp: it is the wall time shifted by the zone's offset, eight
    // hours in Shanghai.
    EXPECT_DOUBLE_EQ(DateTools::getNow(), platform::RunLoop::wallTime() + 8 * 3600);
}

TEST_F(DateToolsTest, TimestampTextsInSecondsOrMilliseconds) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // Length decides the unit: 13 characters are read as milliseconds, 12 or fewer as seconds,
    // which is why 170000000099 lands in the year 7357. Characters are counted, not bytes. A text
    // that is not wholly a number, even one with a leading space, reads as zero, shown as 08:00
    // because Shanghai is eight hours ahead of UTC.
    const std::vector<Case> cases = {
        {"1700000000", "2023-11-15 06:13:20"},
        {"1700000000123", "2023-11-15 06:13:20"},
        {"1700000000.5", "2023-11-15 06:13:20"},  // 12 characters are read whole as seconds
        {"170000000099", "7357-01-31 22:14:59"},
        {"", "1970-01-01 08:00:00"},
        {"abc", "1970-01-01 08:00:00"},
        {" 1700000000", "1970-01-01 08:00:00"},
        {"1700000000\xc3\xa9\xc3\xa9", "1970-01-01 08:00:00"},  // 12 characters, 14 bytes: read whole
    };
    for (const auto& c : cases) EXPECT_EQ(DateTools::strToTimeString(c.text, kFormat), c.expected) << c.text;
    EXPECT_EQ(DateTools::dateToString(kStart, "yyyy/MM/dd"), "2023/11/15");
    EXPECT_EQ(DateTools::timeStampToString(kStart, "HH:mm"), "06:13");
    EXPECT_EQ(DateTools::dataFromString("2023-11-15 06:13:20", kFormat), kStart);
    // A text that stops short of the pattern gives no date, not midnight of that day.
    EXPECT_FALSE(DateTools::dataFromString("2023-11-15", kFormat));
    EXPECT_EQ(AppService::dateFormatter(1'700'000'000'123.0), "2023-11-15 06:13:20");
    // Unlike `strToTimeString`, this reads the leading digits and ignores what follows them.
    EXPECT_EQ(AppService::dateFormatter("1700000000123xyz"), "2023-11-15 06:13:20");
    EXPECT_EQ(AppService::dateFormatter("abc"), "1970-01-01 08:00:00");
}

// Texts come from a formatter kept between calls: each must follow the zone,
// locale and pattern in force at that call, as a fresh formatter would.
TEST_F(DateToolsTest, TimestampTextsFollowTheCurrentZoneLocaleAndPattern) {
    struct Case {
        const char* zone;
        const char* locale;
        const char* pattern;
        std::string expected;
    };
    // The order of rows matters: the second repeats the first, and later rows change the zone,
    // pattern or locale from the row before, so a formatter kept with a stale setting would fail.
    // The `ar_EG` row is the same 03:43 as the row after it, in Arabic digits.
    const std::vector<Case> cases = {
        {"Asia/Shanghai", "en_US_POSIX", kFormat, "2023-11-15 06:13:20"},
        {"Asia/Shanghai", "en_US_POSIX", kFormat, "2023-11-15 06:13:20"},
        {"America/New_York", "en_US_POSIX", kFormat, "2023-11-14 17:13:20"},
        {"America/New_York", "en_US_POSIX", "HH:mm", "17:13"},
        {"America/New_York", "en_US_POSIX", kFormat, "2023-11-14 17:13:20"},
        {"Asia/Kolkata", "en_US_POSIX", kFormat, "2023-11-15 03:43:20"},
        {"Asia/Kolkata", "ar_EG", "HH:mm", "\xd9\xa0\xd9\xa3:\xd9\xa4\xd9\xa3"},
        {"Asia/Kolkata", "en_US_POSIX", "HH:mm", "03:43"},
        {"Asia/Shanghai", "en_US_POSIX", kFormat, "2023-11-15 06:13:20"},
    };
    for (const auto& c : cases) {
        platform::TimeZone::setCurrent(platform::TimeZone::named(c.zone));
        platform::Locale::setCurrent(platform::Locale::named(c.locale));
        EXPECT_EQ(DateTools::strToTimeString("1700000000123", c.pattern), c.expected) << c.zone << " " << c.locale;
    }
}

// The clock stands at 1700000000.7, so subtracting 100 leaves 1699999900.7, cut to 1699999900. An
// empty text counts as zero, but a text that is no number gives "NaN".
TEST_F(DateToolsTest, DifferenceToNowIsCutToWholeSeconds) {
    platform::RunLoop::advance(0.7);
    EXPECT_EQ(DateTools::nowSubTime("100"), "1699999900");
    EXPECT_EQ(DateTools::nowSubTime(""), "1700000000");
    EXPECT_EQ(DateTools::nowSubTime("abc"), "NaN");
}

TEST_F(DateToolsTest, SecondsSplitIntoSignedParts) {
    using HMS = DateTools::HourMinSec;
    // The sign goes to each part: -3661 is -1 hour, -1 minute and -1 second. Hours are not wrapped
    // at a day, and a text that is not wholly an integer gives zero parts.
    const std::vector<std::pair<std::string, HMS>> cases = {
        {"3661", {1, 1, 1}}, {"-3661", {-1, -1, -1}}, {"+59", {0, 0, 59}}, {"12a", {}}, {"", {}},
        {" 5", {}},          {"90000", {25, 0, 0}},
    };
    for (const auto& [text, parts] : cases) EXPECT_EQ(DateTools::stringToHourMinSec(text), parts) << text;
}

TEST_F(DateToolsTest, DurationsShowTotalHours) {
    EXPECT_EQ(DateTools::stringWithInterval(3661), "01:01:01");
    EXPECT_EQ(DateTools::stringWithInterval(59.9), "00:00:59");
    // A day or more keeps its hours instead of showing the hour of day.
    EXPECT_EQ(DateTools::stringWithInterval(90000), "25:00:00");
    // A negative duration stops at zero, while one that is not a number gives an empty text.
    EXPECT_EQ(DateTools::stringWithInterval(-5), "00:00:00");
    EXPECT_EQ(DateTools::stringWithInterval(std::nan("")), "");
}

TEST_F(DateToolsTest, TimeOfDayTodayKeepsTheHourAbove23) {
    EXPECT_EQ(DateTools::dateFor(1, 2, 3), 1'699'981'323.0);   // 2023-11-15 01:02:03 +08
    // An hour above 23 is not refused: the current hour, 06, stays, and minutes and seconds are
    // still set. A minute of 60 or a negative hour gives no date.
    EXPECT_EQ(DateTools::dateFor(24, 0, 0), 1'699'999'200.0);  // the current hour, 06:00:00
    EXPECT_FALSE(DateTools::dateFor(1, 60, 0));
    EXPECT_FALSE(DateTools::dateFor(-1, 0, 0));
}

TEST_F(DateToolsTest, MonthAndDayOfDateTexts) {
    EXPECT_EQ(DateTools::getMouth("2024-05-17"), "05");
    EXPECT_EQ(DateTools::getMouth("2024"), "");
    EXPECT_EQ(DateTools::getDay("2024-05-17 08:30:00"), "17");
    EXPECT_EQ(DateTools::getDay("2024-05"), "");
    // A text with the second dash but nothing after it must give an empty day.
    EXPECT_EQ(DateTools::getDay("2024-05-"), "");
}

TEST_F(DateToolsTest, BeforeTodayFollowsLocalMidnight) {
    const double midnight = 1'699'977'600.0;  // 2023-11-15 00:00:00 +08
    EXPECT_FALSE(DateTools::isBeforeToday(midnight + 1));
    // Midnight itself belongs to today, so the comparison is strict.
    EXPECT_FALSE(DateTools::isBeforeToday(midnight));
    EXPECT_TRUE(DateTools::isBeforeToday(midnight - 1));
    EXPECT_FALSE(DateTools::isBeforeToday(kStart + 86400 * 3));
    EXPECT_FALSE(DateTools::isBeforeToday(std::nan("")));
}

TEST_F(DateToolsTest, RunningTimeInDaysHoursAndMinutes) {
    const DateWords words{"d", "h", "m"};
    // A start of zero means not started: the result is all zeros whatever the end.
    EXPECT_EQ(DateTools::updateTimeToCurrennTime(0, false, 5000, false, words), "0d 0h 0m");
    // 90061 seconds are 86400 + 3600 + 60 + 1, and the last second is dropped. The flag before the
    // words puts spaces between the parts.
    EXPECT_EQ(DateTools::updateTimeToCurrennTime(1000, false, 1000 + 90061, true, words), "1d 1h 1m");
    EXPECT_EQ(DateTools::updateTimeToCurrennTime(1000, false, 1000 + 90061, false, words), "1d1h1m");
    // With the first flag set both times are milliseconds: 3,660,000 of them make 1 hour and 1
    // minute.
    EXPECT_EQ(DateTools::updateTimeToCurrennTime(1'000'000, true, 4'660'000, true, words), "0d 1h 1m");
    EXPECT_EQ(DateTools::updateTimeToCurrennTime(100000, false, 10000, true, words), "-1d -1h 0m");
    // An end of zero or below stands for the current time.
    EXPECT_EQ(DateTools::updateTimeToCurrennTime(kStart - 3660, false, 0, true, words), "0d 1h 1m");
    DateTools::dateWords() = {" days", " hours", " minutes"};
    // Without words passed in, the shared ones are used.
    EXPECT_EQ(DateTools::updateTimeToCurrennTime(kStart - 86400, false, -1, true), "1 days 0 hours 0 minutes");
}

TEST_F(DateToolsTest, DayStepsAreCalendarDaysAcrossDaylightSaving) {
    useZone("America/New_York");
    const double beforeSpringForward = 1'710'003'600.0;  // 2024-03-09 12:00 EST
    // Clocks go forward that night, so noon to noon is 23 hours; adding 86400 seconds would land
    // at 13:00.
    EXPECT_EQ(dayAfter(beforeSpringForward) - beforeSpringForward, 23 * 3600);
    EXPECT_EQ(dayBefore(dayAfter(beforeSpringForward)), beforeSpringForward);
    // Going back 180 days crosses into daylight saving time, and the local hour still stays at
    // noon.
    EXPECT_EQ(DateTools::dateToString(dayBefore180(beforeSpringForward), kFormat), "2023-09-11 12:00:00");
}

}  // namespace
}  // namespace Keelbase
