#include "platform/foundation/TimeZone.hpp"

#include <gtest/gtest.h>

using platform::TimeZone;

namespace {

// 2024-01-15 12:00:00 UTC and 2024-07-15 12:00:00 UTC.
constexpr double kWinter = 1705320000;
constexpr double kSummer = 1721044800;

TEST(TimeZoneTest, KnownIdentifiersGiveZonesAndUnknownOnesNothing) {
    for (const char* id : {"Asia/Shanghai", "Europe/Berlin", "America/New_York", "UTC", "GMT", "Asia/Kolkata"})
        EXPECT_TRUE(TimeZone::named(id)) << id;
    for (const char* id : {"Asia/Beijing", "", "Nowhere/Land", "Etc/Unknown", "asia shanghai"})
        EXPECT_FALSE(TimeZone::named(id)) << id;
    EXPECT_EQ(TimeZone::named("Asia/Shanghai")->identifier(), "Asia/Shanghai");
}

TEST(TimeZoneTest, OffsetFromGmtFollowsDaylightSaving) {
    struct Case {
        const char* id;
        double at;
        int seconds;
        bool dst;
    };
    const std::vector<Case> cases = {
        {"Asia/Shanghai", kWinter, 8 * 3600, false},     {"Asia/Shanghai", kSummer, 8 * 3600, false},
        {"Europe/Berlin", kWinter, 3600, false},         {"Europe/Berlin", kSummer, 7200, true},
        {"America/New_York", kWinter, -5 * 3600, false}, {"America/New_York", kSummer, -4 * 3600, true},
        {"Asia/Kolkata", kWinter, 19800, false},         {"GMT", kSummer, 0, false},
    };
    for (const auto& c : cases) {
        const auto zone = TimeZone::named(c.id);
        ASSERT_TRUE(zone);
        EXPECT_EQ(zone->secondsFromGMT(c.at), c.seconds) << c.id;
        EXPECT_EQ(zone->isDaylightSavingTime(c.at), c.dst) << c.id;
    }
}

TEST(TimeZoneTest, FixedOffsetZones) {
    const auto plus8 = TimeZone::forSecondsFromGMT(8 * 3600);
    ASSERT_TRUE(plus8);
    EXPECT_EQ(plus8->secondsFromGMT(kSummer), 8 * 3600);
    const auto minus330 = TimeZone::forSecondsFromGMT(-(3 * 3600 + 30 * 60));
    ASSERT_TRUE(minus330);
    EXPECT_EQ(minus330->secondsFromGMT(kWinter), -12600);
    EXPECT_NE(plus8->identifier(), minus330->identifier());
    EXPECT_FALSE(TimeZone::forSecondsFromGMT(19 * 3600));
    EXPECT_EQ(TimeZone::forSecondsFromGMT(0)->secondsFromGMT(kWinter), 0);
}

TEST(TimeZoneTest, SystemZoneComesFromTzThenEtcTimezoneThenTheLocaltimeLink) {
    struct Case {
        std::optional<std::string> tz;
        std::optional<std::string> etc;
        std::optional<std::string> link;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"Asia/Tokyo", "Europe/Paris\n", "/usr/share/zoneinfo/America/Chicago", "Asia/Tokyo"},
        {":Asia/Tokyo", std::nullopt, std::nullopt, "Asia/Tokyo"},
        {"/usr/share/zoneinfo/Asia/Tokyo", std::nullopt, std::nullopt, "Asia/Tokyo"},
        {"", "Europe/Paris", std::nullopt, "UTC"},
        {"Not/AZone", "Europe/Paris\n", std::nullopt, "Europe/Paris"},
        {std::nullopt, " Europe/Paris \n", "/usr/share/zoneinfo/America/Chicago", "Europe/Paris"},
        {std::nullopt, std::nullopt, "/usr/share/zoneinfo/America/Chicago", "America/Chicago"},
        {std::nullopt, "", "../usr/share/zoneinfo/posix/Asia/Dubai", "Asia/Dubai"},
        {std::nullopt, "garbage", "/etc/nothing", "GMT"},
        {std::nullopt, std::nullopt, std::nullopt, "GMT"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeZone::systemIdentifier(c.tz, c.etc, c.link), c.expected) << c.tz.value_or("-");
}

TEST(TimeZoneTest, CurrentZoneCanBeOverriddenAndRestored) {
    const TimeZone system = TimeZone::system();
    TimeZone::setCurrent(TimeZone::named("Asia/Shanghai"));
    EXPECT_EQ(TimeZone::current().identifier(), "Asia/Shanghai");
    TimeZone::setCurrent(std::nullopt);
    EXPECT_EQ(TimeZone::current(), system);
}

}  // namespace
