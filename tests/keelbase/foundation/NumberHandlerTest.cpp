/*
 * Checks how amounts become short display text, how precision steps and loose input are read, and
 * which colour or sign a value takes. Most tests run a table of inputs against expected texts and
 * print the input on a mismatch, so one bad row does not hide the rest. The expected texts show
 * digits being cut, not rounded. One test has no fixed answers and instead rebuilds the text by
 * way of a float, then compares the two over many amounts.
 */
#include "keelbase/foundation/NumberHandler.hpp"

#include "keelbase/foundation/Decimal.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/foundation/NumberText.hpp"
#include "tests/support/CapturedLog.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Keelbase {
namespace {

struct Case {
    std::string input;
    std::string expected;
};

// Decimals are cut to four and the text then to six characters: 1005.123456 becomes 1005.1234 and
// then 1005.1. The width gives way to integer digits, as 12345B shows, and a negative volume reads
// as "--", like text that is no number.
TEST(NumberHandlerTest, OrderBookVolumeHasFourDecimalsAndShortensFrom1010) {
    const std::vector<Case> cases = {
        {"0", "0.0000"},
        {"0.00", "0.0000"},
        {"-5", "--"},
        {"0.00009", "0.0000"},
        {"0.0001", "0.0001"},
        {"1005.123456", "1005.1"},
        {"1009.99", "1009.9"},
        {"1010", "1.01K"},
        {"2500000", "2.50M"},
        {"12.3456789", "12.345"},
        {"abc", "--"},
        // A volume in the trillions keeps every integer digit.
        {"12345000000000", "12345B"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberHandler::dealPanKouVolume(c.input), c.expected) << c.input;
}

// A plain 0 gets no decimals here, unlike in the order book. 12.34567 ends as 12.34 because the
// text is held to five characters, while 987654B shows that integer digits are not cut to fit.
TEST(NumberHandlerTest, VolumeHasThreeDecimalsAndShortensFrom1010) {
    const std::vector<Case> cases = {
        {"0", "0"},       {"0.0005", "0.000"}, {"0.001", "0.001"}, {"12.34567", "12.34"},
        {"1009", "1009"}, {"1010", "1.01K"},   {"abc", "--"},      {"987654321000000", "987654B"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberHandler::dealVolumFormate(c.input), c.expected) << c.input;
}

// The point counts among the four characters: 12345 is 12.345 thousand and gives 12.3K, while
// 999999 gives "999." whose bare point is dropped, leaving 999K. Amounts under 1000 and negative
// ones come back as they were written, so 0999.5 keeps its leading zero.
TEST(NumberHandlerTest, ShorteningCutsToFourCharactersButNeverIntegerDigits) {
    const std::vector<Case> cases = {
        {"999.99", "999.99"},
        {"1000", "1.00K"},
        {"12345", "12.3K"},
        {"999999", "999K"},
        {"1234567", "1.23M"},
        {"1500000000", "1.50B"},
        {"-2000000", "-2000000"},
        {"abc", "--"},
        {"12345000000000", "12345B"},
        {"999999999999", "999B"},
        // Just under and at each divisor, with leading zeros and other forms.
        {"99999999", "99.9M"},
        {"999999999.99", "999M"},
        {"100000000", "100M"},
        {"000001000", "1.00K"},
        {"1e9", "1.00B"},
        {"+2000000", "2.00M"},
        {"0999.5", "0999.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberHandler::dealDataFormate(c.input), c.expected) << c.input;
}

// There is no width limit here, only a cut to two decimals: 99999999 gives 99.99M where the
// four-character form gives 99.9M. Negative amounts get their decimals but no letter, and "--" and
// the empty text pass through unchanged.
TEST(NumberHandlerTest, PrivateShorteningWritesTwoDecimals) {
    const std::vector<Case> cases = {
        {"1234", "1.23K"},
        {"1000", "1.00K"},
        {"1000000000", "1.00B"},
        {"12000000", "12.00M"},
        {"999.999", "999.99"},
        {"-5000", "-5000.00"},
        {"--", "--"},
        {"", ""},
        // Just under and at each divisor, with leading zeros and other forms.
        {"99999999", "99.99M"},
        {"999999999.99", "999.99M"},
        {"100000000", "100.00M"},
        {"2500000.50", "2.50M"},
        {"0999.5", "999.50"},
        {"000001000", "1.00K"},
        {"1e9", "1.00B"},
        {"+2000000", "2.00M"},
        {"-1500000000", "-1500000000.00"},
        {".5", "0.50"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberHandler::privateDealDataFormate(c.input), c.expected) << c.input;
}

// A row's volume: cut to its pair's decimals first, then shortened.
TEST(NumberHandlerTest, PrivateShorteningOfAVolumeCutsItFirst) {
    struct CutCase {
        std::string input;
        std::int64_t decimals;
        std::string expected;
    };
    // The cut can change what is left to write: 999.999 at 0 decimals becomes 999 and then 999.00,
    // and -0.004 at 2 becomes zero and loses its sign. An empty text gives "--" here, though the
    // form without decimals returns it empty. Negative decimals and 1e400 also give "--".
    const std::vector<CutCase> cases = {
        {"2500000.567", 2, "2.50M"}, {"999.999", 0, "999.00"},   {"999.999", 2, "999.99"},
        {"1999.999", -3, "--"},      {"-1234.5", 1, "-1234.50"}, {"-0.004", 2, "0.00"},
        {"1e400", 2, "--"},          {"abc", 2, "--"},           {"", 2, "--"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberHandler::privateDealDataFormate(c.input, c.decimals), c.expected)
            << c.input << " at " << c.decimals;
}

// A shortened quotient is written as the float it reads as. Those of six
// digits and fewer are written from their digits: every such quotient
// (sampled here across 0.00 to 9999.99, its ends and the powers of ten in it
// whole) must read as the float route writes it, and the seven-digit ones
// past it, cut from longer amounts, still go that route.
TEST(NumberHandlerTest, ShortQuotientsAreWrittenAsTheirFloatReadsThem) {
    // The expected text is built the long way: hundredths to a decimal, to a double, narrowed to a
    // float, described as text and cut to two decimals. The narrowing must stay, since it decides
    // the digits of long quotients.
    const auto floatRoute = [](std::int64_t hundredths, const char* letter) {
        const Decimal quotient = Decimal::fromInt64(hundredths).multiplyByPowerOf10(-2);
        return DecimalString1(platform::NumberText::description(static_cast<float>(quotient.toDouble())), 2) + letter;
    };
    // The long entries are where a float runs out of digits: 13107221 stands for 131072.21, but
    // the nearest float is 131072.203125. 1677721600 stands for 16777216, or 2 to the 24th, past
    // which a float no longer holds every whole number.
    std::vector<std::int64_t> quotients = {100,    101,    109,     110,     999,        1000,    99999,    100000,
                                           100001, 999999, 1000000, 1000001, 1677721600, 9999999, 12345678, 13107221};
    // 37 shares no factor with 100, so the sampled quotients run through every pair of final
    // digits. Starting at 100 keeps each quotient at 1.00 or more, enough to earn its letter.
    for (std::int64_t k = 100; k < 1000000; k += 37) quotients.push_back(k);
    const std::pair<int, const char*> steps[] = {{9, "B"}, {6, "M"}, {3, "K"}};
    for (const auto k : quotients) {
        for (const auto& [power, letter] : steps) {
            // The amount whose quotient is k hundredths, with digits below them that the cut drops.
            const std::string amount = std::to_string(k) + std::string(static_cast<std::size_t>(power - 2), '0') + ".7";
            // With k = 100000 and power 3 the amount is 1000000.7, which is written in M and not
            // K. B has no step above it, so it alone carries the quotients of 1000 and more.
            if (power == 3 && k >= 100000) continue;  // reaches the next step
            if (power == 6 && k >= 100000) continue;
            ASSERT_EQ(NumberHandler::privateDealDataFormate(amount), floatRoute(k, letter)) << amount;
            // One decimal keeps the whole of ".7", so cutting first must not change the text.
            ASSERT_EQ(NumberHandler::privateDealDataFormate(amount, 1), floatRoute(k, letter)) << amount;
        }
    }
}

// The second argument is the width in characters, the third the decimals. 999.99 at 4 and 3
// becomes 999.990, then "999.", then 999. Integer digits outlast any width, so 123456.5 at width 4
// still gives 123456, and -1.5 at width 0 gives -1.
TEST(NumberHandlerTest, CutsToAWidthAndDropsATrailingPoint) {
    EXPECT_EQ(NumberHandler::dealDecimalPoint("12.3456789", 6, 4), "12.345");
    EXPECT_EQ(NumberHandler::dealDecimalPoint("0.5", 6, 4), "0.5000");
    EXPECT_EQ(NumberHandler::dealDecimalPoint("999.99", 4, 3), "999");
    EXPECT_EQ(NumberHandler::dealDecimalPoint("123456.5", 4, 2), "123456");
    EXPECT_EQ(NumberHandler::dealDecimalPoint("-1.5", 0, 2), "-1");
}

TEST(NumberHandlerTest, PrecisionStepIsOneUnitInTheLastPlace) {
    EXPECT_EQ(NumberHandler::depthToDouble(0), "1");
    EXPECT_EQ(NumberHandler::depthToDouble(-3), "1");
    EXPECT_EQ(NumberHandler::depthToDouble(1), "0.1");
    EXPECT_EQ(NumberHandler::depthToDouble(3), "0.001");
    // The depth is bounded: a zero, a point and 32767 decimals make these 32769 characters,
    // however large the number asked for.
    EXPECT_EQ(NumberHandler::depthToDouble(INT64_MAX).size(), 32768u + 1u);
    // Only the leading whole number counts: "2.9" is read as 2 and " 3x" as 3. Text without one
    // counts as 0, which gives "1", as a negative depth does.
    const std::vector<Case> cases = {
        {"0", "1"}, {"", "1"}, {"abc", "1"}, {"2", "0.01"}, {"2.9", "0.01"}, {" 3x", "0.001"}, {"-2", "1"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberHandler::strToPrecision(c.input), c.expected) << c.input;
}

TEST(NumberHandlerTest, HandleDoubleReadsNumbersAndLeadingText) {
    EXPECT_DOUBLE_EQ(NumberHandler::handleDouble(2.5), 2.5);
    EXPECT_DOUBLE_EQ(NumberHandler::handleDouble(7), 7);
    // 1.5 is exact in binary, so widening the float brings in no error.
    EXPECT_DOUBLE_EQ(NumberHandler::handleDouble(1.5f), 1.5);
    EXPECT_DOUBLE_EQ(NumberHandler::handleDouble(" 12.5abc"), 12.5);
    EXPECT_DOUBLE_EQ(NumberHandler::handleDouble("abc"), 0);
    EXPECT_DOUBLE_EQ(NumberHandler::handleDouble(platform::Value::numberFromText("3.25")), 3.25);
    EXPECT_DOUBLE_EQ(NumberHandler::handleDouble(platform::Value("1e3")), 1000);
    // The capture starts just before the boolean is read, so the comparison below sees the lines
    // of that call alone: one message, along with a result of 0.
    const testsupport::CapturedLog log;
    EXPECT_DOUBLE_EQ(NumberHandler::handleDouble(platform::Value(true)), 0);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"error double"});
}

TEST(NumberHandlerTest, SignedValuesTakeTheRiseFallOrNeutralColour) {
    // If both directions had the same colour, the table below could not tell a rise from a fall.
    ASSERT_NE(ThemekLine::up(), ThemekLine::down());
    struct ColorCase {
        std::string text;
        ThemeColor deal;   // dealNumColor: whole numbers above zero rise
        ThemeColor value;  // getValueColor: compared by value with zero
    };
    // The two functions part on two rows: 0.5 has no whole part above zero, so dealNumColor stays
    // neutral while getValueColor rises, and "abc" is neutral for the first but falls for the
    // second.
    const std::vector<ColorCase> cases = {
        {"12", ThemekLine::up(), ThemekLine::up()},
        {"+3", ThemekLine::up(), ThemekLine::up()},
        {"0.5", ThemeLabel::colorLite(), ThemekLine::up()},
        {"0", ThemeLabel::colorLite(), ThemeLabel::colorLite()},
        {"0.00", ThemeLabel::colorLite(), ThemeLabel::colorLite()},
        {"", ThemeLabel::colorLite(), ThemeLabel::colorLite()},
        {"-1.5", ThemekLine::down(), ThemekLine::down()},
        {"--", ThemekLine::down(), ThemekLine::down()},
        {"abc", ThemeLabel::colorLite(), ThemekLine::down()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberHandler::dealNumColor(c.text), c.deal) << c.text;
        EXPECT_EQ(getValueColor(c.text), c.value) << c.text;
    }
}

// Whatever is not above zero comes back untouched, including empty text and text that is no
// number.
TEST(NumberHandlerTest, PlusSignOnlyForValuesAboveZero) {
    EXPECT_EQ(plusSymbolStr("0.01"), "+0.01");
    EXPECT_EQ(plusSymbolStr("0"), "0");
    EXPECT_EQ(plusSymbolStr(""), "");
    EXPECT_EQ(plusSymbolStr("-1.5"), "-1.5");
    EXPECT_EQ(plusSymbolStr("abc"), "abc");
}

}  // namespace
}  // namespace Keelbase
