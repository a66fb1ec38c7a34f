/*
 * Checks when the home advert may be shown and how its record reads the window times.
 * isNeedShowToday() gets the window, an audience code and a Moment holding the clock, login, last
 * show and zone, so the tests can set them freely without waiting or touching the machine's clock.
 * The rule tests vary one of these at a time and keep the others permissive. The record test
 * covers the step before that: how time texts become the seconds the rule compares.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/Json.hpp"
#include "tradehall/home/EXHomeAdModel.hpp"

namespace Tradehall {
namespace {

// 2026-12-19 23:30:00 in Tokyo (UTC+9, no daylight saving).
constexpr double kLateEvening = 1797690600;
// The zone data must know this name, since the result is dereferenced at once.
const platform::TimeZone kTokyo = *platform::TimeZone::named("Asia/Tokyo");

// Without a last show, the advert counts as not yet shown, so the once-a-day rule can't interfere.
EXHomeAdModel::Moment adMoment(double now, bool loggedIn, std::optional<double> lastShown = std::nullopt) {
    return {.now = now, .loggedIn = loggedIn, .lastShown = lastShown, .zone = kTokyo};
}

TEST(HomeAdvertRule, AudienceCodesByLogin) {
    struct Case {
        const char* code;
        bool loggedOut, loggedIn;
    };
    // "0" and "3" admit everybody, "1" and "2" only a logged-in user. Unknown codes show nothing,
    // and " 0" is not trimmed into "0".
    const std::vector<Case> cases = {{"0", true, true},  {"1", false, true}, {"2", false, true},
                                     {"3", true, true},  {"4", false, false}, {"", false, false},
                                     {" 0", false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(EXHomeAdModel::isNeedShowToday(0, 2'000'000'000, c.code, adMoment(kLateEvening, false)), c.loggedOut)
            << "logged out, code '" << c.code << "'";
        EXPECT_EQ(EXHomeAdModel::isNeedShowToday(0, 2'000'000'000, c.code, adMoment(kLateEvening, true)), c.loggedIn)
            << "logged in, code '" << c.code << "'";
    }
}

TEST(HomeAdvertRule, TheWindowIncludesItsStartAndExcludesItsEnd) {
    const auto start = static_cast<std::int64_t>(kLateEvening);
    struct Case {
        double now;
        bool shows;
    };
    // The clock has fractions while the window is in whole seconds: 0.9 past the start is inside,
    // 59 is the last whole second, and 60 is already out.
    const std::vector<Case> cases = {{kLateEvening - 1, false}, {kLateEvening, true},   {kLateEvening + 0.9, true},
                                     {kLateEvening + 59, true}, {kLateEvening + 60, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(EXHomeAdModel::isNeedShowToday(start, start + 60, "0", adMoment(c.now, false)), c.shows)
            << c.now - kLateEvening;
    }
    // Without window times both intervals are 0: never shown.
    EXPECT_FALSE(EXHomeAdModel::isNeedShowToday(0, 0, "0", adMoment(kLateEvening, true)));
}

TEST(HomeAdvertRule, OnceADayCountsCalendarDaysOfTheZoneAcrossMidnight) {
    struct Case {
        const char* what;
        std::optional<double> lastShown;
        double now;
        bool shows;
    };
    // Adding 120 seconds to this gives 00:01 the next day, so the advert may show again after two
    // minutes, while 22:30 and 23:30 on one evening share a day. A last show on a later day also
    // blocks it.
    const double minuteToMidnight = kLateEvening + 29 * 60;  // 23:59 Tokyo
    const std::vector<Case> cases = {
        {"never shown", std::nullopt, kLateEvening, true},
        {"shown earlier the same day", kLateEvening - 3600, kLateEvening, false},
        {"shown a minute ago", minuteToMidnight - 60, minuteToMidnight, false},
        {"shown before midnight, now after", minuteToMidnight, minuteToMidnight + 120, true},
        {"shown yesterday", kLateEvening - 86400, kLateEvening, true},
        {"shown tomorrow (clock moved back)", kLateEvening + 86400, kLateEvening, false},
    };
    for (const auto& c : cases) {
        for (const char* code : {"2", "3"}) {
            // The user is logged in here so that code "2" isn't refused for its audience.
            EXPECT_EQ(EXHomeAdModel::isNeedShowToday(0, 2'000'000'000, code, adMoment(c.now, true, c.lastShown)),
                      c.shows)
                << c.what << ", code " << code;
        }
        // Every-time codes never look at the last show.
        EXPECT_TRUE(EXHomeAdModel::isNeedShowToday(0, 2'000'000'000, "0", adMoment(c.now, true, c.lastShown)));
    }
    // The same two instants are one day in UTC and two in Tokyo.
    const auto utc = platform::TimeZone::gmt();
    // In UTC the instants are 14:59 and 15:01 of one day. The Moment is written out because
    // adMoment() fixes the zone to Tokyo.
    EXPECT_FALSE(EXHomeAdModel::isNeedShowToday(
        0, 2'000'000'000, "3",
        {.now = minuteToMidnight + 120, .loggedIn = false, .lastShown = minuteToMidnight, .zone = utc}));
}

TEST(HomeAdvertRecord, WindowTimesBecomeSecondsOnlyFromLongMillisecondTexts) {
    struct Case {
        const char* start;
        std::int64_t seconds;
    };
    // 13 digits are divided by 1000; 10 or 12 digits are too short, and a letter spoils a text of
    // the right length. Those leave 0 for both ends, a window that shows nothing.
    const std::vector<Case> cases = {{"1797690600000", 1797690600},
                                     {"1797690600", 0},
                                     {"179769060000", 0},
                                     {"17976906x0000", 0},
                                     {"", 0}};
    for (const auto& c : cases) {
        const auto value = platform::json::parse(std::string(R"({"startTime":")") + c.start +
                                                 R"(","endTime":")" + c.start + R"(","isLogin":"3"})");
        ASSERT_TRUE(value && value->object());
        const auto ad = EXHomeAdModel::fromDictionary(*value->object());
        EXPECT_EQ(ad.startTimeInterval, c.seconds) << c.start;
        EXPECT_EQ(ad.endTimeInterval, c.seconds) << c.start;
        EXPECT_EQ(ad.isLogin, "3");
    }
    // A short text later leaves the interval it had.
    EXHomeAdModel ad;
    // The order matters: the long text must set the interval first, so that the short one has
    // something to overwrite.
    ad.setStartTime("1797690600000");
    ad.setStartTime("123");
    EXPECT_EQ(ad.startTimeInterval, 1797690600);
}

}  // namespace
}  // namespace Tradehall
