/*
 * Checks conversions between numbers and text, independent of any locale. On the writing side are
 * the shortest round-trip form, a description form that marks whole values with ".0", and the
 * expansion of exponent text into plain digits. On the reading side, strict parsers refuse a text
 * with anything left over, while the lenient readers take a leading number and ignore the rest.
 * The tables pin the borders between these behaviours, and the C library's strtod serves as the
 * reference for leading doubles.
 */
#include "platform/foundation/NumberText.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

using platform::NumberText;

namespace {

TEST(NumberTextTest, ShortestTextRoundTripsDoublesAndFloats) {
    EXPECT_EQ(NumberText::shortest(1e-7), "1e-07");
    EXPECT_EQ(NumberText::shortest(0.1), "0.1");
    // The sum is not the double nearest 0.3, so 17 digits are needed to read back the same value.
    EXPECT_EQ(NumberText::shortest(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(NumberText::shortest(100.0), "100");
    // The float must keep its own type: widened to double first, 0.1f would need the text
    // 0.10000000149011612.
    EXPECT_EQ(NumberText::shortest(0.1f), "0.1");
    EXPECT_EQ(NumberText::shortest(-0.0), "-0");
    EXPECT_EQ(NumberText::shortest(std::numeric_limits<double>::quiet_NaN()), "nan");
    EXPECT_EQ(NumberText::shortest(-std::numeric_limits<double>::infinity()), "-inf");
}

TEST(NumberTextTest, DescriptionSwitchesToExponentFormAtThePlatformsThresholds) {
    struct DoubleCase {
        double value;
        std::string expected;
    };
    // Whole values keep ".0" while in plain form. 0.0001 stays plain and 0.00001 does not; 1e15
    // stays plain and 1e16 does not.
    const std::vector<DoubleCase> doubles = {
        {1e-7, "1e-07"}, {0.1, "0.1"}, {100.0, "100.0"}, {0.0001, "0.0001"},           {0.00001, "1e-05"},
        {1e16, "1e+16"}, {0.0, "0.0"}, {-2.5, "-2.5"},   {1e15, "1000000000000000.0"},
    };
    for (const auto& c : doubles) EXPECT_EQ(NumberText::description(c.value), c.expected) << c.value;
    struct FloatCase {
        float value;
        std::string expected;
    };
    // Floats change form much earlier than doubles: 16777215 is plain, while 16777216, which is
    // 2^24, is written with an exponent.
    const std::vector<FloatCase> floats = {
        {123456789.0f, "1.2345679e+08"}, {12.0f, "12.0"}, {1.23f, "1.23"}, {16777215.0f, "16777215.0"},
        {16777216.0f, "1.6777216e+07"},
    };
    for (const auto& c : floats) EXPECT_EQ(NumberText::description(c.value), c.expected) << c.value;
    EXPECT_EQ(NumberText::description(std::numeric_limits<float>::infinity()), "inf");
}

TEST(NumberTextTest, StrictDoubleParsingNeedsTheWholeText) {
    struct Case {
        std::string text;
        std::optional<double> expected;
    };
    // Overflow is not a failure: "1e400" gives infinity. Hex is accepted, so "0x10" is 16. The
    // strings built with a length hold a NUL after the digits and must be refused, which a parser
    // stopping at the first NUL would miss. 9007199254740993 is 2^53 + 1, which a double cannot
    // hold, so it reads as the even neighbour 9007199254740992.
    const std::vector<Case> cases = {
        {"1.5", 1.5},
        {"-0.25", -0.25},
        {"+3", 3.0},
        {"1e-8", 1e-8},
        {"1E3", 1000.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"0x10", 16.0},
        {"1e400", INFINITY},
        {"", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1a", std::nullopt},
        {"abc", std::nullopt},
        {"1,5", std::nullopt},
        {"--1", std::nullopt},
        {std::string("1\0", 2), std::nullopt},
        // Plain digits, up to the longest that is exact and past it.
        {"0", 0.0},
        {"007", 7.0},
        {"1765000000", 1765000000.0},
        {"999999999999999", 999999999999999.0},
        {"9007199254740993", 9007199254740992.0},
        {"12345678901234567890", 12345678901234567890.0},
        {std::string("12\0", 3), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText::parseDouble(c.text), c.expected) << c.text;
    // NaN is unequal to itself, so it cannot go in the table compared with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(*NumberText::parseDouble("nan")));
    EXPECT_EQ(NumberText::parseDouble("-inf"), -INFINITY);
    EXPECT_EQ(NumberText::parseDouble("infinity"), INFINITY);
}

TEST(NumberTextTest, PlainDecimalWritesExponentFormOutDigitForDigit) {
    // One more than the permitted padding, so this text must come back unchanged.
    const std::string longPadding = "1e" + std::to_string(NumberText::kMaxPlainPadding + 1);
    struct Case {
        std::string text;
        std::string plain;
    };
    // The point moves and the written digits stay, trailing zeros included: "1.50E+1" becomes
    // "15.0", not "15". A zero takes no padding, so "0E+5" is "0", and a minus sign survives even
    // on zero.
    const std::vector<Case> cases{
        {"8E-1", "0.8"},
        {"1E+2", "100"},
        {"1e2", "100"},
        {"1.50E+1", "15.0"},
        {"12.5E-3", "0.0125"},
        {"-2.5e-7", "-0.00000025"},
        {"0.00012E3", "0.12"},
        {"5E0", "5"},
        {"0E+5", "0"},
        {"-0.0e3", "-0"},
        {"123456789012345678901234567890E-20", "1234567890.12345678901234567890"},
        // Not exponent form, or not a number: as it is.
        {"0.10000000000000001", "0.10000000000000001"},
        {"42", "42"},
        {"1E", "1E"},
        {"E5", "E5"},
        {"1E+2x", "1E+2x"},
        {"", ""},
        // Beyond the padding allowed a text stays short rather than growing without bound.
        {longPadding, longPadding},
        {"1e-99999999999999999999", "1e-99999999999999999999"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText::plainDecimal(c.text), c.plain) << c.text;
    // Exactly at the limit the text is still expanded: a "1" followed by kMaxPlainPadding zeros,
    // hence one character more.
    EXPECT_EQ(NumberText::plainDecimal("1e" + std::to_string(NumberText::kMaxPlainPadding)).size(),
              NumberText::kMaxPlainPadding + 1);
}

TEST(NumberTextTest, LeadingDoubleReadsTheNumberAtTheStart) {
    struct Case {
        std::string text;
        double expected;
    };
    // An unfinished exponent is left out of the number, so "1e+" reads as 1. A text without a
    // number at its start gives 0, which a caller cannot tell from a real "0". Unlike parseDouble,
    // this reader skips leading white space and does not take hex or "inf": "0x10" stops after the
    // "0".
    const std::vector<Case> cases = {
        {"12.5abc", 12.5},
        {"  \n-3", -3},
        {"1e5x", 1e5},
        {"1e", 1},
        {"1e+", 1},
        {"2.5e-1", 0.25},
        {"abc", 0},
        {"", 0},
        {".5", 0.5},
        {"-.5", -0.5},
        {".", 0},
        {"+", 0},
        {"0x10", 0},
        {"inf", 0},
        {"1.2.3", 1.2},
        {"7 8", 7},
        // Read in place, or past the double's range as the C library reads it.
        {"+4.25", 4.25},
        {"1.", 1},
        {"43000.12", 43000.12},
        {"1e400", HUGE_VAL},
        {"-1e400", -HUGE_VAL},
        {"1e-400", std::strtod("1e-400", nullptr)},
        {"0.1000000000000000055511151231257827", 0.1},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText::leadingDouble(c.text), c.expected) << c.text;
}

// Short plain decimals take a quicker way than long ones; both must give the
// double the C library gives, bit for bit, on either side of where the
// quicker way stops (2^53 as the digits' integer, 22 decimals).
TEST(NumberTextTest, LeadingDoubleRoundsEveryPlainDecimalAsTheCLibraryDoes) {
    std::vector<std::string> texts = {
        "0",
        "-0",
        "-0.000",
        "9007199254740992",
        "9007199254740993",
        "9007199254740995",
        "900719925474099.3",
        "0.9007199254740993",
        "-90071992547409.95",
        "0.0000000000000000000001",
        "0.00000000000000000000001",
        "0.0000000000000000000007",
        "1.2345678901234567890123",
        "00000000000000000000000000012.5",
        "123456789012345678901234567890",
        "0.1",
        "0.3",
        "2.675",
        "1.005",
        "4.35",
        "8.41",
        "27000.01",
        "0.07000000",
        "5.",
        "-.0000033",
        "1e-3",
    };
    // Prices and amounts as a book writes them, at every precision a pair uses.
    for (int i = 1; i < 4000; i += 7) {
        for (int decimals : {1, 2, 4, 8, 12, 17}) {
            // For i = 1 the digits are "982451653"; cut after four, with one zero added for
            // decimals = 1, they give "9824.516530". The second text is "0.0982451653".
            const std::string digits = std::to_string(static_cast<long long>(i) * 982451653LL);
            texts.push_back(digits.substr(0, digits.size() / 2) + "." + digits.substr(digits.size() / 2) +
                            std::string(static_cast<std::size_t>(decimals) % 3, '0'));
            texts.push_back("0." + std::string(static_cast<std::size_t>(decimals), '0') + digits);
        }
    }
    for (const auto& text : texts) {
        const double expected = std::strtod(text.c_str(), nullptr);
        const double read = NumberText::leadingDouble(text);
        // Comparing bytes tells -0.0 from 0.0, which == treats as equal, so a lost sign on "-0"
        // would show.
        EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << text << " read " << read << " not " << expected;
    }
}

TEST(NumberTextTest, Int64ParsingTakesASignAndDigitsWithinRange) {
    struct Case {
        std::string text;
        std::optional<std::int64_t> expected;
    };
    // Out of range gives nothing rather than the nearest limit. The minimum's magnitude is one
    // more than the maximum, so "-9223372036854775808" must parse although the same digits without
    // the sign do not.
    const std::vector<Case> cases = {
        {"3661", 3661},
        {"-3661", -3661},
        {"+59", 59},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", std::nullopt},
        {"12a", std::nullopt},
        {"", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {" 1", std::nullopt},
        {"1.0", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText::parseInt64(c.text), c.expected) << c.text;
}

TEST(NumberTextTest, HexScanReadsOnlyLeadingDigits) {
    struct Case {
        std::string text;
        std::optional<std::uint64_t> expected;
    };
    // Reading stops at the first character that is not a hex digit, so "ff00zz" gives 0xff00. Here
    // overflow saturates: eighteen F digits give the largest 64-bit value. A minus sign is
    // refused.
    const std::vector<Case> cases = {
        {"FF", 255},
        {"ff00zz", 0xff00},
        {"0x1A", 0x1a},
        {"0X1a", 0x1a},
        {"  7f", 0x7f},
        {"0x", 0},  // the "0" alone is a digit
        {"0xg", 0},
        {"g1", std::nullopt},
        {"", std::nullopt},
        {"-1", std::nullopt},
        {"FFFFFFFFFFFFFFFFFF", std::numeric_limits<std::uint64_t>::max()},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText::scanHexUInt64(c.text), c.expected) << c.text;
}

}  // namespace
