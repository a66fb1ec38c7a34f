#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "platform/foundation/DateFormatter.hpp"

using platform::CurrentDateFormatter;
using platform::DateFormatter;
using platform::Locale;
using platform::TimeZone;

namespace {

struct CurrentSettingsScope {
    ~CurrentSettingsScope() {
        TimeZone::setCurrent(std::nullopt);
        Locale::setCurrent(std::nullopt);
    }
};

// A fresh formatter's text in the current settings.
std::string freshText(const std::string& pattern, double at) {
    return DateFormatter(pattern, Locale::current(), TimeZone::current()).string(at);
}

// ICU's own text in the current settings: a quoted "'" keeps the pattern off
// the quick way, and is cut off again.
std::string icuText(const std::string& pattern, double at) {
    auto text = freshText(pattern + "''", at);
    if (!text.empty()) text.pop_back();
    return text;
}

void setCurrent(const char* zone, const char* locale) {
    TimeZone::setCurrent(TimeZone::named(zone));
    Locale::setCurrent(Locale::named(locale));
}

// Rows of a list: walks through days (whole, fractional and negative
// instants), across midnights and changes of offset, both ways, so each
// instant comes both on a kept day and on a fresh one.
std::vector<double> listInstants() {
    std::vector<double> out;
    for (const double start :
         {1765000000.0, 1743290000.0, 1761430000.0, 1711800000.0, 1728100000.0, -1000000.25, -2208988800.5})
        for (int i = 0; i < 60; ++i) out.push_back(start + i * 1201.5);
    // Offset changes (Berlin, New York, Lord Howe), a millisecond and a second either side.
    for (const double edge : {1743296400.0, 1761440400.0, 1710054000.0, 1711846800.0, 1728142200.0})
        for (const double step : {-1.0, -0.001, 0.0, 0.001, 1.0}) out.push_back(edge + step);
    // Ends of days and of the years the formatter writes itself.
    for (const double at : {0.0, -0.001, 0.9995, 86399.999, 86400.0, 253402300799.0, 253402300800.0, -62135596800.0,
                            -62135596801.0, 1e15})
        out.push_back(at);
    const std::vector<double> forth = out;
    out.insert(out.end(), forth.rbegin(), forth.rend());
    return out;
}

}  // namespace

// The kept formatter and day write, row after row, what a fresh formatter
// writes for each instant: in zones of half-hour offsets and summer time, in
// locales of other digits, in patterns with the time first or no time at
// all, and with the settings changing under the same kept formatters.
TEST(CurrentDateFormatterTest, WritesWhatIcuWritesRowAfterRow) {
    CurrentSettingsScope restore;
    const std::vector<std::string> patterns = {"yyyy-MM-dd HH:mm:ss", "MM/dd HH:mm", "HH:mm:ss yyyy/MM/dd",
                                               "yyyy.MM.dd", "MMM d, HH:mm"};
    std::vector<CurrentDateFormatter> kept;
    for (const auto& pattern : patterns) kept.emplace_back(pattern);
    const auto instants = listInstants();
    for (const char* zone : {"GMT", "Asia/Shanghai", "Europe/Berlin", "America/New_York", "America/St_Johns",
                             "Australia/Lord_Howe", "Asia/Kathmandu"})
        for (const char* locale : {"en_US", "ar_EG", "zh_Hans_CN"}) {
            setCurrent(zone, locale);
            for (std::size_t p = 0; p < patterns.size(); ++p)
                for (const double at : instants)
                    ASSERT_EQ(kept[p].string(at), freshText(patterns[p], at))
                        << patterns[p] << " " << zone << " " << locale << " " << at;
        }
}

TEST(CurrentDateFormatterTest, NonFiniteInstantsGiveEmptyText) {
    CurrentDateFormatter formatter("yyyy-MM-dd HH:mm:ss");
    EXPECT_EQ(formatter.string(1765000000), DateFormatter().string(1765000000));
    for (const double at : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity()})
        EXPECT_EQ(formatter.string(at), "");
}

// The locale and zone are kept, yet every setting of either shows at the
// next text, from whatever thread it was made, and a return to the system's
// settings too; the kept day of the old zone never shows in the new one.
TEST(CurrentDateFormatterTest, EverySettingOfLocaleOrZoneShowsAtTheNextText) {
    CurrentSettingsScope restore;
    constexpr double kAt = 1765000000;  // 2025-12-06 05:46:40 UTC
    CurrentDateFormatter formatter("yyyy-MM-dd HH:mm:ss");
    setCurrent("Asia/Shanghai", "en_US");
    EXPECT_EQ(formatter.string(kAt), "2025-12-06 13:46:40");
    EXPECT_EQ(formatter.string(kAt + 1), "2025-12-06 13:46:41");
    TimeZone::setCurrent(TimeZone::named("Europe/Berlin"));
    EXPECT_EQ(formatter.string(kAt + 1), "2025-12-06 06:46:41");
    std::thread([] { TimeZone::setCurrent(TimeZone::named("America/St_Johns")); }).join();
    EXPECT_EQ(formatter.string(kAt), "2025-12-06 02:16:40");
    std::thread([] { Locale::setCurrent(Locale::named("ar_EG")); }).join();
    const auto arabic = formatter.string(kAt);
    EXPECT_EQ(arabic, icuText("yyyy-MM-dd HH:mm:ss", kAt));
    EXPECT_NE(arabic, "2025-12-06 02:16:40");
    Locale::setCurrent(Locale::named("en_US"));
    EXPECT_EQ(formatter.string(kAt), "2025-12-06 02:16:40");
    // Set to the same zone again: still right.
    TimeZone::setCurrent(TimeZone::named("America/St_Johns"));
    EXPECT_EQ(formatter.string(kAt + 60), "2025-12-06 02:17:40");
    TimeZone::setCurrent(std::nullopt);
    Locale::setCurrent(std::nullopt);
    EXPECT_EQ(formatter.string(kAt),
              DateFormatter("yyyy-MM-dd HH:mm:ss", Locale::system(), TimeZone::system()).string(kAt));
}

// Each thread keeps its own formatter; both follow a setting made on either.
TEST(CurrentDateFormatterTest, FormattersOnTwoThreadsFollowOneSetting) {
    CurrentSettingsScope restore;
    constexpr double kAt = 1765000000;
    setCurrent("GMT", "en_US");
    CurrentDateFormatter here("HH:mm");
    EXPECT_EQ(here.string(kAt), "05:46");
    std::string there;
    std::thread([&] {
        CurrentDateFormatter own("HH:mm");
        const auto before = own.string(kAt);
        TimeZone::setCurrent(TimeZone::named("Asia/Kathmandu"));
        there = before + " " + own.string(kAt);
    }).join();
    EXPECT_EQ(there, "05:46 11:31");
    EXPECT_EQ(here.string(kAt), "11:31");
}
