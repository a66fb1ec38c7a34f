/*
 * Pins the chart's free helper functions to exact answers: colours, number and time texts, text
 * sizes, list access and limits on decimals. They are called without a chart. Measured sizes and
 * the current time zone outlive a single call, so the test that sets the zone also resets it, and
 * the kept sizes have a test of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/foundation/TimeZone.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "swap/chart/COChartFormat.hpp"
#include "swap/chart/COChartLayers.hpp"

TEST(COChartHelpers, HexColoursIgnoreHigherBits) {
    // Both values end in FF, 80, 00, and the second also has bit 24 set. 0x80 is 128, and 128 /
    // 255 is about 0.502.
    for (const std::uint32_t hex : {0xFF8000u, 0x1FF8000u}) {
        double r = 0, g = 0, b = 0, a = 0;
        Swap::ch_newHex(hex, 1)->getRed(&r, &g, &b, &a);
        EXPECT_DOUBLE_EQ(r, 1);
        EXPECT_NEAR(g, 0.502, 0.001);
        EXPECT_DOUBLE_EQ(b, 0);
        EXPECT_DOUBLE_EQ(a, 1);
    }
}

TEST(COChartHelpers, NumberTextsAreShortestOrCutToTheirDigits) {
    EXPECT_EQ(Swap::ch_newtoString(5), "5.0");
    // Digits are cut, not rounded: rounding 1.239 to two would give 1.24. Short texts are filled
    // with zeros, and a count of 0 acts as if none were given.
    EXPECT_EQ(Swap::ch_newtoString(1.239, 2), "1.23");
    EXPECT_EQ(Swap::ch_newtoString(2.5, 4), "2.5000");
    EXPECT_EQ(Swap::ch_newtoString(2.5, 0), "2.5");
}

TEST(COChartHelpers, MeasuringTimesAndSafeLists) {
    EXPECT_EQ(Swap::ch_newSizeWithConstrained("", platform::UIFont::systemFontOfSize(30), {100, 100}),
              (platform::CGSize{}));
    EXPECT_GT(Swap::ch_newSizeWithConstrained("12:00", platform::UIFont::systemFontOfSize(10), {1e9, 1e9}).width, 0);
    // Four bytes and three code points, but the e and its combining accent count as one character.
    EXPECT_EQ(Swap::ch_newlength("e\xCC\x81x"), 2u);
    platform::TimeZone::setCurrent(platform::TimeZone::gmt());
    // Stamp 0 gives an empty text, not 1970-01-01. In GMT, 86400 seconds is exactly one day later.
    EXPECT_EQ(Swap::ch_newGetTimeByStamp(0, "yyyy-MM-dd"), "");
    EXPECT_EQ(Swap::ch_newGetTimeByStamp(86400, "yyyy-MM-dd"), "1970-01-02");
    platform::TimeZone::setCurrent(std::nullopt);
    const std::vector<int> list{4, 5};
    EXPECT_FALSE(Swap::newSafe(list, -1));
    EXPECT_FALSE(Swap::newSafe(list, 2));
    EXPECT_EQ(Swap::newSafe(list, 1), 5);
    std::vector<int> values{1, 2, 1, 1};
    // Removes one match per listed value, starting from the front, so two of the three 1s go and
    // the last stays behind the 2.
    Swap::ch_removeObjectsInArray(values, {1, 1});
    EXPECT_EQ(values, (std::vector<int>{2, 1}));
}

// The measured sizes are kept by text, font and bounds; asked again in any
// order, each answer is the one a fresh measurement gives.
TEST(COChartHelpers, KeptLabelSizesAreTheirOwnTextsAndFonts) {
    struct Ask {
        std::string text;
        double fontSize;
        platform::CGSize bounds;
    };
    // Several asks share all but one of text, font size and bounds, so a look-up that left one of
    // them out would return another ask's size.
    const std::vector<Ask> asks{{"12:00", 10, {1e9, 1e9}},      {"12:00", 14, {1e9, 1e9}},
                                {"12:00 longer text", 10, {1e9, 1e9}}, {"12", 10, {1e9, 1e9}},
                                {"12:00 longer text", 10, {30, 1e9}},  {"W", 10, {1e9, 1e9}}};
    // The second round asks for sizes that the first has already measured.
    for (int round = 0; round < 2; ++round) {
        for (const auto& ask : asks) {
            const auto font = platform::UIFont::systemFontOfSize(ask.fontSize);
            platform::NSTextAttributes attributes;
            attributes.font = font;
            const auto fresh = platform::boundingRectWithSize(ask.text, ask.bounds,
                                                              platform::NSStringDrawingUsesLineFragmentOrigin,
                                                              attributes)
                                   .size;
            EXPECT_EQ(Swap::ch_newSizeWithConstrained(ask.text, font, ask.bounds), fresh)
                << ask.text << " at " << ask.fontSize << " in " << ask.bounds.width << ", round " << round;
        }
    }
}

TEST(COChartHelpers, DecimalCountsFromOutsideAreBounded) {
    // Pair precisions come from the server; a hostile count must not make huge texts.
    EXPECT_EQ(Swap::chartFixed(1.5, 2), "1.50");
    EXPECT_EQ(Swap::chartFixed(1.5, 100000), "1.500000000000000000");
    // A negative count acts as 0, and 1.5 rounds to 2.
    EXPECT_EQ(Swap::chartFixed(1.5, -7), "2");
    // "1." and 18 decimals make 20 characters.
    EXPECT_EQ(Swap::chartDecimalString1("1.5", 1000000).size(), 20u);
}
