/*
 * Checks DateFormatter in both directions, from instant to text and from text to instant, across
 * zones, locales and daylight-saving changes. The first tests compare with texts written out by
 * hand; the later ones use ICU as the reference, because purely numeric patterns take a quicker
 * way that does not call it. For those, each pattern is formatted twice, once as it stands and
 * once with a quoted apostrophe that forces ICU, and the two must agree once the apostrophe is cut
 * off. The last test also covers the zone offsets that the quick way keeps from one call to the
 * next.
 */
#include "platform/foundation/DateFormatter.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <thread>

using platform::DateFormatter;
using platform::Locale;
using platform::TimeZone;

namespace {

// The zone is dereferenced without a check, so id has to be a known name.
TimeZone zone(const char* id) {
    return *TimeZone::named(id);
}

// A quarter second is exact in binary, so the milliseconds read 250 with no rounding.
constexpr double kMonday = 1705320000.25;  // 2024-01-15 12:00:00.250 UTC

TEST(DateFormatterTest, FormatsPatternsInTheGivenZoneAndLocale) {
    struct Case {
        std::string pattern;
        std::string locale;
        std::string zone;
        double at;
        std::string expected;
    };
    // Instant 0 shows the zone shift at its plainest: eight hours ahead in Shanghai, and five
    // behind in New York, which is still on the last day of 1969.
    const std::vector<Case> cases = {
        {"yyyy-MM-dd HH:mm:ss", "en_US", "GMT", 0, "1970-01-01 00:00:00"},
        {"yyyy-MM-dd HH:mm:ss", "en_US", "Asia/Shanghai", 0, "1970-01-01 08:00:00"},
        {"yyyy-MM-dd HH:mm:ss", "en_US", "America/New_York", 0, "1969-12-31 19:00:00"},
        {"HH:mm:ss.SSS", "en_US", "GMT", kMonday, "12:00:00.250"},
        {"EEEE d MMMM", "en_US", "GMT", kMonday, "Monday 15 January"},
        {"EEEE d MMMM", "de_DE", "GMT", kMonday, "Montag 15 Januar"},
        {"MM/dd hh:mm a", "en_US", "Asia/Shanghai", kMonday, "01/15 08:00 PM"},
        {"yyyy-MM-dd HH:mm", "zh_CN", "Asia/Shanghai", kMonday, "2024-01-15 20:00"},
        // Spring forward in New York: 07:00 UTC is 03:00 EDT.
        {"yyyy-MM-dd HH:mm zzz", "en_US", "America/New_York", 1710054000, "2024-03-10 03:00 EDT"},
        {"'at' HH 'o''clock'", "en_US", "GMT", kMonday, "at 12 o'clock"},
    };
    for (const auto& c : cases) {
        const DateFormatter f(c.pattern, Locale::named(c.locale), zone(c.zone.c_str()));
        EXPECT_EQ(f.string(c.at), c.expected) << c.pattern << " " << c.locale;
    }
}

TEST(DateFormatterTest, ParsesOnlyWholeTextsThatFitThePattern) {
    const DateFormatter f("yyyy-MM-dd HH:mm:ss", Locale::posix(), zone("Asia/Shanghai"));
    // Shanghai is eight hours ahead of UTC, so 08:00 there is instant 0.
    EXPECT_EQ(f.date("1970-01-01 08:00:00"), 0.0);
    EXPECT_EQ(f.date("2024-01-15 20:00:00"), 1705320000.0);
    // Between them the rows are empty, too short, too long, out of range or not a date. A lenient
    // parser would accept some of them, turning 30 February into 1 March for example.
    for (const char* bad : {"", "2024-01-15", "2024-01-15 20:00:00x", "2024-02-30 00:00:00", "2024-13-01 00:00:00",
                            "2024-01-15 25:00:00", "abc"})
        EXPECT_FALSE(f.date(bad)) << bad;

    const DateFormatter dayOnly("yyyy-MM-dd", Locale::posix(), zone("GMT"));
    EXPECT_EQ(dayOnly.date("2024-02-29"), 1709164800.0);
    EXPECT_FALSE(dayOnly.date("2023-02-29"));
}

TEST(DateFormatterTest, RoundTripsAcrossZones) {
    for (const char* id : {"GMT", "Asia/Shanghai", "America/New_York", "Europe/Berlin", "Asia/Kolkata"}) {
        const DateFormatter f("yyyy-MM-dd HH:mm:ss", Locale::posix(), zone(id));
        // 1729990800 is the moment when Berlin's clocks go back, and it reads 02:00:00, as did the
        // instant an hour before. The round trip holds only if date() picks the later of the two.
        for (double at : {0.0, 1705320000.0, 1710054000.0, 1729990800.0}) EXPECT_EQ(f.date(f.string(at)), at) << id;
    }
}

TEST(DateFormatterTest, SettersTakeEffectAndCopiesAreIndependent) {
    DateFormatter f("HH:mm", Locale::posix(), zone("GMT"));
    EXPECT_EQ(f.string(kMonday), "12:00");
    // Copied after the first use, so changing the zone of f must not reach anything the copy has
    // already set up.
    DateFormatter copy = f;
    f.setTimeZone(zone("Asia/Shanghai"));
    EXPECT_EQ(f.string(kMonday), "20:00");
    EXPECT_EQ(copy.string(kMonday), "12:00");
    f.setDateFormat("yyyy");
    EXPECT_EQ(f.string(kMonday), "2024");
    f.setDateFormat("MMMM");
    // The pattern stays MMMM, so only a locale that takes effect after earlier formatting can give
    // the French name.
    f.setLocale(Locale::named("fr_FR"));
    EXPECT_EQ(f.string(kMonday), "janvier");
}

TEST(DateFormatterTest, NonFiniteInstantsGiveEmptyText) {
    const DateFormatter f("yyyy", Locale::posix(), zone("GMT"));
    EXPECT_EQ(f.string(std::numeric_limits<double>::quiet_NaN()), "");
    EXPECT_EQ(f.string(std::numeric_limits<double>::infinity()), "");
}

TEST(DateFormatterTest, FreshFormattersOnSeveralThreadsKeepTheirOwnSettings) {
    const std::vector<std::pair<const char*, std::string>> zones = {
        {"GMT", "12:00"}, {"Asia/Shanghai", "20:00"}, {"America/New_York", "07:00"}, {"Asia/Kolkata", "17:30"}};
    // Threads only count their good results and the main thread does the checking; the counter is
    // atomic because all of them raise it.
    std::atomic<int> good{0};
    std::vector<std::thread> threads;
    for (const auto& [id, expected] : zones) {
        // id and expected are copied into the lambda because they belong to one turn of the loop
        // and the thread may outlive it.
        threads.emplace_back([&, id = id, expected = expected] {
            for (int i = 0; i < 200; ++i) {
                const DateFormatter f("HH:mm", Locale::posix(), zone(id));
                // A second formatter with another pattern on the same thread would show any
                // settings mixed up between the two.
                const DateFormatter other("yyyy", Locale::posix(), zone(id));
                if (f.string(kMonday) == expected && other.string(kMonday) == "2024") ++good;
            }
        });
    }
    // The threads use good by reference, so they must be finished before it is read and before it
    // goes out of scope.
    for (auto& t : threads) t.join();
    // Four zones times 200 rounds.
    EXPECT_EQ(good.load(), 800);
}

}  // namespace

namespace {

// Numbered patterns are written without ICU; each must read exactly as ICU
// writes it. ICU's own text comes from the same pattern with a quoted "'"
// after it, which keeps it off the quick way; the "'" is then cut off.
TEST(DateFormatterTest, NumberedPatternsWriteWhatIcuWrites) {
    const std::vector<const char*> zones = {"GMT",           "Asia/Shanghai",      "America/New_York",
                                            "Europe/Berlin", "Asia/Kolkata",       "Australia/Lord_Howe",
                                            "Europe/Amsterdam", "Pacific/Kiritimati", "America/St_Johns"};
    const std::vector<const char*> patterns = {"yyyy-MM-dd HH:mm:ss", "MM-dd HH:mm:ss", "MM/dd HH:mm:ss",
                                               "yyyy.MM.dd", "HH:mm"};
    // ar_EG is here because ICU writes it in Arabic-Indic digits by default, so the quick way
    // cannot assume 0 to 9.
    const std::vector<const char*> locales = {"en_US", "zh_CN", "de_DE", "ar_EG", "th_TH", "hi_IN"};
    // Old local mean times, both sides of 1970, leap days, DST edges, far years.
    const std::vector<double> instants = {-2208988800.5, -1e9,       -1,         0,          0.999,
                                          951782400,     1710054000, 1710053999, 1730613600, 1705320000.25,
                                          4102444799,    253402300799};
    for (const auto* locale : locales)
        for (const auto* id : zones)
            for (const auto* pattern : patterns) {
                const DateFormatter quick(pattern, Locale::named(locale), zone(id));
                // Two apostrophes in a pattern stand for one in the text, so ICU's result is
                // exactly one byte longer.
                const DateFormatter icu(std::string(pattern) + "''", Locale::named(locale), zone(id));
                for (const double at : instants) {
                    auto expected = icu.string(at);
                    // pop_back on an empty string is undefined, so a text that ICU failed to write
                    // has to stop the test first.
                    ASSERT_FALSE(expected.empty());
                    expected.pop_back();
                    EXPECT_EQ(quick.string(at), expected) << pattern << " " << locale << " " << id << " " << at;
                }
            }
}

}  // namespace

namespace {

// The quick way keeps each zone's offset between two transitions. Walking
// across transitions forwards and backwards, one zone at a time and then with
// the zone changing at every instant, must read as ICU writes each instant afresh.
TEST(DateFormatterTest, KeptZoneOffsetsReadAsIcuAcrossTransitions) {
    // Lord Howe moves its clocks by only half an hour and St John's has a half-hour offset, so
    // whole-hour assumptions fail here.
    const std::vector<const char*> zones = {"America/New_York", "Europe/Berlin", "Australia/Lord_Howe",
                                            "America/St_Johns", "Asia/Shanghai", "GMT", "Europe/Moscow"};
    // Transitions in 2024 (New York, Berlin, Lord Howe), each a second and a
    // millisecond either side.
    std::vector<double> instants;
    // The millisecond before a change must still read the old offset and the change itself the new
    // one, which catches a boundary rounded to the second or off by one.
    for (const double edge : {1710054000.0, 1730613600.0, 1711846800.0, 1729990800.0, 1712415600.0, 1728142200.0})
        for (const double step : {-1.0, -0.001, 0.0, 0.001, 1.0}) instants.push_back(edge + step);
    // Spring and autumn sweeps in years with other rules: old, current, far ones.
    for (const double start : {-631152000.0 + 86400.0 * 85, 1710000000.0, 2152000000.0, 4102444800.0 + 86400.0 * 300})
        for (int i = 0; i < 300; ++i) instants.push_back(start + i * 1201.5);
    std::vector<double> walk = instants;
    // The way back enters each kept stretch from its far end, which a walk going only forward
    // would not do.
    walk.insert(walk.end(), instants.rbegin(), instants.rend());
    // One formatter per zone serves the whole walk, so nothing starts afresh at each instant.
    std::vector<DateFormatter> quick;
    std::vector<DateFormatter> icu;
    for (const auto* id : zones) {
        quick.emplace_back("yyyy-MM-dd HH:mm:ss", Locale::named("en_US"), zone(id));
        icu.emplace_back("yyyy-MM-dd HH:mm:ss''", Locale::named("en_US"), zone(id));
    }
    // A failed ASSERT returns from this lambda only, so the loops go on and report further
    // mismatches.
    const auto check = [&](std::size_t pick, double at) {
        auto expected = icu[pick].string(at);
        ASSERT_FALSE(expected.empty());
        expected.pop_back();
        ASSERT_EQ(quick[pick].string(at), expected) << zones[pick] << " " << at;
    };
    // One zone at a time, then the zone changing at every instant.
    for (std::size_t z = 0; z < zones.size(); ++z)
        for (const double at : walk) check(z, at);
    // Starting one zone further at each instant means that no zone comes twice in a row: with
    // seven zones, the first round ends on 6 and the next begins on 1.
    for (std::size_t i = 0; i < walk.size(); ++i)
        for (std::size_t z = 0; z < zones.size(); ++z) check((z + i) % zones.size(), walk[i]);
}

}  // namespace
