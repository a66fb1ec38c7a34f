/*
 * Checks the conversions between hex texts, channel numbers and colours, the blending of an
 * overlay, and the integer forms of the colour scopes and modes. Parsers and writers are tested
 * separately with exact doubles, so the scale of 255 and the cutting of fractions are part of what
 * is pinned. The last test changes the device appearance, which is process-wide, and sets it back
 * to light.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "tests/keelbase/foundation/ThemeTestSupport.hpp"

using namespace Keelbase;
using platform::UIColor;
using themetest::rgba;

TEST(UIColorHex, ReadsHexTextsByTheirLeadingPairDigits) {
    const auto f1f3f8 = rgba(0xF1 / 255.0, 0xF3 / 255.0, 0xF8 / 255.0, 0.5);
    struct Case {
        std::string text;
        std::array<double, 4> expected;
    };
    const std::vector<Case> cases = {
        {"#F1F3F8", f1f3f8},
        {"F1F3F8", f1f3f8},
        {"#F1 F3 F8", f1f3f8},                               // blanks removed first
        {"#F1F3F8AA", f1f3f8},                               // digits after the sixth ignored
        {"#ZZ1GF8", rgba(0, 1 / 255.0, 0xF8 / 255.0, 0.5)},  // "ZZ" reads 0, "1G" reads 1
        {"#F1", rgba(0xF1 / 255.0, 0, 0, 0.5)},              // missing pairs read 0
    };
    // The alpha comes from the argument alone: the AA pair of the eight-digit text does not change
    // the expected 0.5.
    for (const auto& c : cases) EXPECT_EQ(rgba(extColorWithHex(c.text, 0.5)), c.expected) << c.text;
}

TEST(UIColorHex, ChannelNumbersNeedExactlySixDigits) {
    using Channels = std::tuple<double, double, double>;
    struct Case {
        std::string text;
        Channels expected;
    };
    // Unlike the reader above, a text of the wrong length is not read in part: it gives zero in
    // all three channels. The prefix and surrounding blanks do not count as digits, and 80 reads
    // as 128 / 255.
    const std::vector<Case> cases = {
        {"0x00FF80", {0, 1, 128 / 255.0}},  // lower-case prefix, upper-cased first
        {" #00ff80\n", {0, 1, 128 / 255.0}},
        {"00FF80", {0, 1, 128 / 255.0}},
        {"#12345678", {0, 0, 0}},  // eight digits
        {"#FFF", {0, 0, 0}},
        {"", {0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(hexColorToRGB(c.text), c.expected) << c.text;
}

TEST(UIColorHex, HexToColorTrimsBlanksAndIsOpaque) {
    EXPECT_EQ(rgba(HexToColor(" #ff8000")), rgba(1, 128 / 255.0, 0));
    EXPECT_EQ(rgba(HexToColor("\t00FF00 ")), rgba(0, 1, 0));
}

TEST(UIColorHex, OverlayBlendsByTheOverlayAlphaAndIsOpaque) {
    auto black = UIColor::colorWithRed(0, 0, 0, 1);
    // White covers black at 0.15, so each channel is 0 * 0.85 + 1 * 0.15. The tolerance allows for
    // rounding in that sum.
    auto got = rgba(overlayWhite(*black));
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], 0.15, 1e-12);
    EXPECT_EQ(got[3], 1);
    auto halfRed = UIColor::colorWithRed(1, 0, 0, 0.3);
    // The two ends of the blend: overlay alpha 0 leaves the base red, and alpha 1 replaces it with
    // blue. The base alpha of 0.3 does not weaken the result, which is opaque in both cases.
    EXPECT_EQ(rgba(add(*halfRed, *UIColor::colorWithRed(0, 0, 1, 0))), rgba(1, 0, 0, 1));
    EXPECT_EQ(rgba(add(*halfRed, *UIColor::colorWithRed(0, 0, 1, 1))), rgba(0, 0, 1, 1));
}

TEST(UIColorHex, WritesChannelsCuttingFractions) {
    auto red = UIColor::colorWithRed(1, 0, 0, 1);
    auto halfRed = UIColor::colorWithRed(1, 0, 0, 0.5);
    EXPECT_EQ(rgbString(*red), "FF0000");
    EXPECT_EQ(rgbaString(*halfRed), "FF00007F");  // 127.5 is cut to 127
    // Same channels as above with the alpha pair in front; mixing up the two orders would give
    // another colour.
    EXPECT_EQ(argbString(*halfRed), "7FFF0000");
    EXPECT_EQ(alphaString(*halfRed), "7F");
    EXPECT_EQ(rgbString(*UIColor::colorWithWhite(0.5, 1)), "7F7F7F");  // grey in every pair
    EXPECT_EQ(colorHexString(0.0), "00");
    EXPECT_EQ(colorHexString(1.0), "FF");
    // Channels are given from 0 to 255 and alpha from 0 to 1: 18, 52 and 86 are 12, 34 and 56 in
    // hex.
    EXPECT_EQ(rgbString(*extRGBA(18, 52, 86, 1)), "123456");
    EXPECT_EQ(rgba(RGB(255, 0, 0)), rgba(1, 0, 0));
    EXPECT_EQ(rgba(bgColor()), rgba(240 / 255.0, 240 / 255.0, 240 / 255.0));
}

TEST(UIColorHex, TestColorNeverReachesFullChannel) {
    // Many calls are checked because the bound must hold for whatever colour a call returns.
    for (int i = 0; i < 500; ++i) {
        auto c = rgba(TestColor());
        EXPECT_LT(c[0], 1.0);
        EXPECT_LT(c[1], 1.0);
        EXPECT_LT(c[2], 1.0);
        EXPECT_EQ(c[3], 1.0);
    }
}

TEST(UIColorScopes, IntegerFormsAndDeviceFollowing) {
    EXPECT_FALSE(UIColorEx::Color::fromRawValue(3));
    EXPECT_FALSE(UIColorEx::Color::fromRawValue(-1));
    // Unspecified has a raw value, yet it is left out of allCases(), which lists just the two
    // concrete modes.
    EXPECT_EQ(UIColorEx::Color::fromRawValue(0), UIColorEx::Color::unspecified);
    EXPECT_FALSE(UIColorEx::fromRawValue(2));
    EXPECT_EQ(UIColorEx::fromRawValue(1), UIColorEx::kLine);
    EXPECT_EQ(UIColorEx::allCases()[0], UIColorEx::global);
    EXPECT_EQ(UIColorEx::allCases()[1], UIColorEx::kLine);
    const auto& modes = UIColorEx::Color::allCases();
    EXPECT_EQ(modes.size(), 2u);
    EXPECT_EQ(std::count(modes.begin(), modes.end(), UIColorEx::Color::unspecified), 0);

    UIColorEx::Color open = UIColorEx::Color::unspecified;
    // The same object is asked again after each change of the device, so the mode must be resolved
    // at the time of the call, not when the object is made.
    platform::UITraitCollection::setCurrentUserInterfaceStyle(platform::UIUserInterfaceStyle::dark);
    EXPECT_EQ(open.description(), "Dark");
    EXPECT_EQ(open.resourceSuffix(), "_night");
    EXPECT_EQ(open.resolved(), UIColorEx::Color::dark);
    // With no appearance from the device either, the mode falls back to light.
    platform::UITraitCollection::setCurrentUserInterfaceStyle(platform::UIUserInterfaceStyle::unspecified);
    EXPECT_EQ(open.description(), "Light");
    EXPECT_EQ(open.resourceSuffix(), "_daytime");
    platform::UITraitCollection::setCurrentUserInterfaceStyle(platform::UIUserInterfaceStyle::light);
    // An explicit mode ignores the device, which is light at this point.
    EXPECT_EQ(UIColorEx::Color(UIColorEx::Color::dark).description(), "Dark");
}
