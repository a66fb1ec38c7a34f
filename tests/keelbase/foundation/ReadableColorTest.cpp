#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "tests/keelbase/foundation/ThemeTestSupport.hpp"

using namespace Keelbase;

namespace {

class ReadableColorTest : public themetest::ThemeFixture {};

platform::UIColorPtr hexColour(const char* hex) {
    return extColorWithHex(hex, 1);
}

bool sameRgb(const platform::UIColorPtr& a, const platform::UIColorPtr& b) {
    return themetest::rgba(a) == themetest::rgba(b);
}

}  // namespace

TEST_F(ReadableColorTest, ContrastLaysTheTextOverItsSurfaceByItsAlpha) {
    const auto white = platform::UIColor::whiteColor();
    const auto black = platform::UIColor::blackColor();
    EXPECT_NEAR(contrastRatio(*black, *white), 21, 1e-9);
    EXPECT_NEAR(contrastRatio(*white, *black), 21, 1e-9);
    EXPECT_NEAR(contrastRatio(*white, *white), 1, 1e-9);
    // Half-transparent black on white reads as the grey it shows, not as black.
    const double half = contrastRatio(*black->withAlphaComponent(0.5), *white);
    EXPECT_GT(half, 3);
    EXPECT_LT(half, 4.5);
    EXPECT_EQ(neededContrast(14), 4.5);
    EXPECT_EQ(neededContrast(17.9), 4.5);
    EXPECT_EQ(neededContrast(18), 3.0);
}

TEST_F(ReadableColorTest, TitlesOnFilledFacesReadInDayAndNight) {
    // The faces titles sit on: the brand colour, and the rise and fall
    // colours of each theme (the night's are light, made for text on the page).
    for (const auto& theme : {EXTheme::light(), EXTheme::dark()}) {
        theme.active();
        const std::string mode = theme == EXTheme::light() ? "day" : "night";
        for (const char* face : {"btn.highlight", "view.highlight", "main1", "kline.up", "kline.down", "rise1", "fall1",
                                 "kline.labelcolorDark", "label.colorDark"}) {
            const auto& colour = themeColor(face);
            const auto title = titleColorOn(colour);
            EXPECT_GE(contrastRatio(*title, *colour), 4.5) << face << " in the " << mode << " theme";
        }
    }
    // White stays where it reads: the day's deep green keeps its white title.
    EXTheme::light().active();
    EXPECT_TRUE(sameRgb(titleColorOn(hexColour("#00735C")), platform::UIColor::whiteColor()));
    EXPECT_TRUE(sameRgb(titleColorOn(hexColour("#F0B90B")), themeColor("text4")));
}

TEST_F(ReadableColorTest, AFixedColourTakesTheNearestShadeThatReadsOnItsSurface) {
    struct Case {
        const char* colour;
        const char* surface;
        double pointSize;
    };
    const std::vector<Case> cases = {
        {"#0295FD", "#FFFFFF", 14},                              // a light blue on the day's page: darker
        {"#0295FD", "#F7F8FA", 14}, {"#F0B90B", "#FFFFFF", 14},  // the brand yellow as a legend's text
        {"#F0B90B", "#FFFFFF", 20},                              // large text needs less
        {"#3A3F47", "#0B0E11", 14},                              // a dark grey on the night's page: lighter
        {"#7A2AE3", "#1E2329", 12},
    };
    for (const auto& c : cases) {
        const auto colour = hexColour(c.colour);
        const auto surface = hexColour(c.surface);
        const double needed = neededContrast(c.pointSize);
        const auto shade = readableShade(colour, surface, c.pointSize);
        const std::string name = std::string(c.colour) + " on " + c.surface;
        EXPECT_GE(contrastRatio(*shade, *surface), needed) << name;
        // The least step: a shade barely short of it, half way back to the
        // colour, no longer reads.
        const auto from = themetest::rgba(colour), to = themetest::rgba(shade);
        const auto back =
            platform::UIColor::colorWithRed((from[0] + to[0]) / 2, (from[1] + to[1]) / 2, (from[2] + to[2]) / 2, 1);
        EXPECT_LT(contrastRatio(*back, *surface), needed) << name;
    }
    // A colour that reads is kept as it is.
    const auto blue = hexColour("#0295FD");
    EXPECT_EQ(readableShade(blue, hexColour("#0B0E11")), blue);
    // On a see-through surface what shows under it is not known: kept too.
    EXPECT_EQ(readableShade(blue, platform::UIColor::whiteColor()->withAlphaComponent(0.5)), blue);
    EXPECT_EQ(readableShade(nullptr, hexColour("#FFFFFF")), nullptr);
}
