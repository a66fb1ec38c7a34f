/*
 * Checks how Calendar turns instants, counted in seconds since 1970 UTC, into the wall-clock
 * fields of one time zone and back. The tests build a calendar for a named zone and compare its
 * answers with instants worked out by hand. Several cross a daylight-saving change, where a
 * calendar day lasts 23 or 25 hours and plain arithmetic in steps of 86400 seconds gives the wrong
 * clock time.
 */
#include "platform/foundation/Calendar.hpp"

#include <gtest/gtest.h>

#include <tuple>

using platform::Calendar;
using platform::DateComponents;
using platform::TimeZone;

namespace {

// The zone is dereferenced without a check, so id has to be a name that TimeZone::named knows.
Calendar in(const char* id) {
    return Calendar(*TimeZone::named(id));
}

constexpr double kHour = 3600;

TEST(CalendarTest, ComponentsAndDatesReadTheWallClock) {
    const Calendar shanghai = in("Asia/Shanghai");
    const DateComponents c = shanghai.components(1705320000);  // 2024-01-15 20:00 in Shanghai, a Monday
    EXPECT_EQ(c, (DateComponents{2024, 1, 15, 20, 0, 0, 2}));
    // No weekday is given here, so the instant has to follow from the date and time alone.
    EXPECT_EQ(shanghai.date({2024, 1, 15, 20, 0, 0}), 1705320000.0);

    // Each row breaks one field, and date() must refuse it rather than roll it over, say 30
    // February into 1 March.
    for (const DateComponents& bad :
         {DateComponents{2024, 2, 30}, DateComponents{2023, 2, 29}, DateComponents{2024, 13, 1},
          DateComponents{2024, 0, 1}, DateComponents{2024, 1, 1, 24}, DateComponents{2024, 1, 1, 0, 60},
          DateComponents{2024, 1, 1, 0, 0, -1}})
        EXPECT_FALSE(shanghai.date(bad)) << bad.year << "-" << bad.month << "-" << bad.day;
    EXPECT_TRUE(shanghai.date({2024, 2, 29}));
}

TEST(CalendarTest, StartOfDayIsLocalMidnight) {
    const Calendar shanghai = in("Asia/Shanghai");
    // 2024-01-15 20:00 local -> 2024-01-15 00:00 local = 2024-01-14 16:00 UTC.
    EXPECT_EQ(shanghai.startOfDay(1705320000), 1705248000.0);
    EXPECT_EQ(shanghai.startOfDay(1705248000), 1705248000.0);
    // Noon and a half second loses 43200.5 seconds, so the fraction goes too.
    EXPECT_EQ(in("GMT").startOfDay(1705320000.5), 1705276800.0);
}

TEST(CalendarTest, DaysBetweenCountsCalendarDaysNotSpansOf24Hours) {
    const Calendar gmt = in("GMT");
    const double midnight = 1705276800;  // 2024-01-15 00:00 UTC
    struct Case {
        double from;
        double to;
        int days;
    };
    const std::vector<Case> cases = {
        {midnight + 1, midnight + 86399, 0},     {midnight - 1, midnight + 1, 1},  // two seconds apart, different days
        {midnight + 1, midnight - 1, -1},        {midnight, midnight + 10 * 86400, 10},
        {midnight + 86399, midnight + 86400, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(gmt.daysBetween(c.from, c.to), c.days) << c.from << " " << c.to;

    // Across a daylight-saving change a day is still a day.
    const Calendar ny = in("America/New_York");
    // Only 31 hours pass here although the clocks read 32 hours apart.
    EXPECT_EQ(ny.daysBetween(1709974800, 1710054000 + 9 * kHour), 1);  // 03-09 04:00 EST -> 03-10 12:00 EDT
}

TEST(CalendarTest, AddingDaysKeepsTheWallClockAcrossDaylightSaving) {
    struct Case {
        const char* zone;
        double at;
        int days;
        double expectedHours;
    };
    const std::vector<Case> cases = {
        {"America/New_York", 1710003600, 1, 23},    // 2024-03-09 12:00 EST -> 03-10 12:00 EDT
        {"America/New_York", 1710086400, -1, -23},  // and back
        {"Europe/Berlin", 1729936800, 1, 25},       // 2024-10-26 12:00 CEST -> 10-27 12:00 CET
        {"Asia/Shanghai", 1705320000, 180, 180 * 24}, {"GMT", 1705320000, -180, -180 * 24},
    };
    for (const auto& c : cases) {
        const Calendar cal = in(c.zone);
        const double result = cal.addingDays(c.at, c.days);
        // The elapsed time differs from days * 24 hours when a change lies between: New York loses
        // an hour in March, Berlin gains one in October.
        EXPECT_EQ(result - c.at, c.expectedHours * kHour) << c.zone << " " << c.days;
        EXPECT_EQ(cal.components(result).hour, cal.components(c.at).hour) << c.zone;
    }
}

TEST(CalendarTest, SettingTimeOfDayChecksRangesAndSkipsTheGap) {
    const Calendar ny = in("America/New_York");
    const double springDay = 1710072000;  // 2024-03-10 08:00 EDT
    const auto morning = ny.settingTime(springDay, 9, 30, 15);
    ASSERT_TRUE(morning);
    EXPECT_EQ(ny.components(*morning), (DateComponents{2024, 3, 10, 9, 30, 15, 1}));

    // 02:30 does not exist that night: it moves forward to 03:30 EDT.
    const auto gap = ny.settingTime(springDay, 2, 30, 0);
    // 02:30 counted in EST is 07:30 UTC, which reads 03:30 in EDT.
    ASSERT_TRUE(gap);
    EXPECT_EQ(ny.components(*gap).hour, 3);
    EXPECT_EQ(ny.components(*gap).minute, 30);

    // One field per row is just out of range; second 60 is refused too, so leap seconds cannot be
    // set.
    for (auto [h, m, s] : {std::tuple{24, 0, 0}, std::tuple{-1, 0, 0}, std::tuple{0, 60, 0}, std::tuple{0, 0, 60}})
        EXPECT_FALSE(ny.settingTime(springDay, h, m, s)) << h << ":" << m << ":" << s;
}

}  // namespace
