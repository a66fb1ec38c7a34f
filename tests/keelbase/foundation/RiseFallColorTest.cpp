/*
 * Checks that rise and fall colours follow the user's choice of which direction is red, wherever
 * they are read from. The fixture loads test palettes; a test then switches the trend or theme,
 * which is shared state, and compares the colours read afterwards by their channels. Both the
 * reference trend and the chosen one matter: rise is green when they agree. The last test needs no
 * theme, as it checks only how numbers, texts and booleans turn into a direction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "tests/keelbase/foundation/ThemeTestSupport.hpp"

using namespace Keelbase;
using themetest::rgba;

namespace {

class RiseFallColorTest : public themetest::ThemeFixture {
protected:
    // Loading the test's own palettes fixes the colours that the constants below expect.
    void SetUp() override { start(themetest::kLightColors, themetest::kDarkColors); }
};

const auto kGreen = rgba(0, 0xAA / 255.0, 0);
const auto kRed = rgba(0xAA / 255.0, 0, 0);
// The light shades use 0xBB where the full ones use 0xAA, so a full colour merely given an alpha
// of 0.15 would not pass for one.
const auto kGreen15 = rgba(0, 0xBB / 255.0, 0, 0.15);
const auto kRed15 = rgba(0xBB / 255.0, 0, 0, 0.15);

}  // namespace

TEST_F(RiseFallColorTest, EveryColourOfADirectionFollowsTheUsersChoiceOfWhichWayIsRed) {
    using Trend = EXTheme::KLineTrend;
    struct Case {
        const char* name;
        Trend reference;
        Trend chosen;
        bool risesGreen;
        bool gradedSwapped;  // the palette's grades follow `reversed` itself
    };
    // The four rows are every pairing of reference and choice. risesGreen holds where the two are
    // equal, gradedSwapped where the choice is reversed, so the third row has green rises but
    // swapped grades.
    const std::vector<Case> cases = {
        {"reference normal, normal chosen", Trend::normal, Trend::normal, true, false},
        {"reference normal, reversed chosen", Trend::normal, Trend::reversed, false, true},
        {"reference reversed, reversed chosen", Trend::reversed, Trend::reversed, true, true},
        {"reference reversed, normal chosen", Trend::reversed, Trend::normal, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one theme state, so each sets it up afresh before changing the trend.
        SetUp();
        // The reference is set before the choice is made active, so that all the reads below see
        // both.
        Trend::defaultTrend() = c.reference;
        c.chosen.active();
        const auto& rise = c.risesGreen ? kGreen : kRed;
        const auto& fall = c.risesGreen ? kRed : kGreen;
        EXPECT_EQ(RiseFallColor::risesGreen(), c.risesGreen);
        EXPECT_EQ(EXKLineManager::isGreen(), c.risesGreen);
        EXPECT_EQ(rgba(RiseFallColor::color(true)), rise);
        EXPECT_EQ(rgba(RiseFallColor::color(false)), fall);
        EXPECT_EQ(rgba(RiseFallColor::color(RiseFall::rise)), rise);
        EXPECT_EQ(rgba(RiseFallColor::color(RiseFall::fall)), fall);
        EXPECT_EQ(rgba(RiseFallColor::light(true)), c.risesGreen ? kGreen15 : kRed15);
        EXPECT_EQ(rgba(RiseFallColor::light(false)), c.risesGreen ? kRed15 : kGreen15);
        // The kit's named tables and the themed background read the same place.
        EXPECT_EQ(rgba(ThemekLine::up()), rise);
        EXPECT_EQ(rgba(ThemekLine::down15()), rgba(RiseFallColor::light(false)));
        EXPECT_EQ(rgba(themebgColor("kline.up")), rise);
        EXPECT_EQ(rgba(themebgColor("kline.down")), fall);
        // Grades depend on the choice alone: with reference and choice both reversed, color(true)
        // is green while the first rise grade is red.
        EXPECT_EQ(rgba(RiseFallColor::graded(true, 1)), c.gradedSwapped ? rgba(1, 0, 0) : rgba(0, 1, 0));
        EXPECT_EQ(rgba(UIColorEx().down1()), c.gradedSwapped ? rgba(0, 1, 0) : rgba(1, 0, 0));
        // Wrapping the result in a string compares the text and not the addresses of the literals.
        EXPECT_EQ(std::string(RiseFallColor::pick(true, "green", "red")), c.risesGreen ? "green" : "red");
        EXPECT_EQ(std::string(RiseFallColor::pick(false, "green", "red")), c.risesGreen ? "red" : "green");
    }
}

TEST_F(RiseFallColorTest, FlatTakesTheNeutralColourTheCallerNames) {
    EXPECT_EQ(rgba(RiseFallColor::color(RiseFall::flat)), rgba(ThemeLabel::colorLite()));
    EXPECT_EQ(RiseFallColor::color(RiseFall::flat, ThemekLine::labcolorLite()), ThemekLine::labcolorLite());
    // The neutral colour named by the caller counts only for flat; a rise ignores it.
    EXPECT_EQ(rgba(RiseFallColor::color(RiseFall::rise, ThemekLine::labcolorLite())), kGreen);
}

TEST_F(RiseFallColorTest, ScopedReadsTakeTheScopesModeAndStillSwap) {
    EXTheme::dayKLineNight().active();
    // The chart scope is dark here, the global one light.
    EXPECT_EQ(rgba(RiseFallColor::color(true)), rgba(0, 0xCC / 255.0, 0));
    // Passing UIColorEx() reads the global scope, which is light, so the green is 0xAA here and
    // not the chart's 0xCC.
    EXPECT_EQ(rgba(RiseFallColor::color(true, UIColorEx())), kGreen);
    EXPECT_EQ(rgba(RiseFallColor::light(false, UIColorEx())), kRed15);
    // Reversing the trend leaves day and night alone: the same light palette is read, with red and
    // green exchanged.
    EXTheme::KLineTrend(EXTheme::KLineTrend::reversed).active();
    EXPECT_EQ(rgba(RiseFallColor::color(true, UIColorEx())), kRed);
    EXPECT_EQ(rgba(RiseFallColor::light(false, UIColorEx())), kGreen15);
}

// Plain TEST is enough, since directions are worked out without any colour.
TEST(RiseFallDirection, NumbersAndDecimalTextsPointByTheirSign) {
    struct Case {
        std::string text;
        double number;
        RiseFall direction;
    };
    // A negative zero is flat both as text and as a number, and so is empty text. "1e2" is read
    // with its exponent, as 100.
    const std::vector<Case> cases = {
        {"3.5", 3.5, RiseFall::rise}, {"0.0001", 0.0001, RiseFall::rise}, {"-2", -2, RiseFall::fall},
        {"0", 0, RiseFall::flat},     {"-0.00", -0.0, RiseFall::flat},    {"", 0, RiseFall::flat},
        {"1e2", 100, RiseFall::rise},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RiseFallColor::ofDecimal(c.text), c.direction) << c.text;
        EXPECT_EQ(RiseFallColor::ofSign(c.number), c.direction) << c.text;
    }
    // NaN is neither above nor below zero, so it falls through to flat.
    EXPECT_EQ(RiseFallColor::ofSign(std::numeric_limits<double>::quiet_NaN()), RiseFall::flat);
    EXPECT_EQ(RiseFallColor::of(true), RiseFall::rise);
    EXPECT_EQ(RiseFallColor::of(false), RiseFall::fall);
}
