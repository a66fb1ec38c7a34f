/*
 * Checks number formatting and parsing per locale: rounding, fraction digits, grouping, defaults
 * and rejected input. Values reach the formatter as decimal text or as a double, and the rounding
 * test requires both routes to give the same string. Most tests are tables run through one helper
 * that builds a configured formatter; the others construct the formatter directly to see its
 * defaults or its state after failures.
 */
#include "platform/foundation/NumberFormatter.hpp"

#include <gtest/gtest.h>

#include <limits>

using platform::Locale;
using platform::NumberFormatter;
using platform::NumberRoundingMode;

namespace {

// Grouping is off here unless asked for, although a new en_US formatter has it on, so the rounding
// tables can expect plain digits.
NumberFormatter formatter(int minFraction, int maxFraction, NumberRoundingMode mode, bool grouping = false,
                          const char* locale = "en_US") {
    NumberFormatter f(Locale::named(locale));
    f.setMaximumFractionDigits(maxFraction);
    f.setMinimumFractionDigits(minFraction);
    f.setRoundingMode(mode);
    f.setUsesGroupingSeparator(grouping);
    return f;
}

TEST(NumberFormatterTest, RoundingModesOnTiesAndSigns) {
    using M = NumberRoundingMode;
    struct Case {
        std::string value;
        M mode;
        std::string expected;
    };
    // The signed cases separate modes that agree on positive values: -2.1 goes to -2 with Ceiling
    // but to -3 with Floor and Up. HalfEven sends 2.5 to 2 and 3.5 to 4, the even neighbours. A
    // negative value rounded to zero keeps its sign, so -0.4 gives "-0".
    const std::vector<Case> cases = {
        {"2.5", M::HalfEven, "2"},   {"3.5", M::HalfEven, "4"},  {"-2.5", M::HalfEven, "-2"},
        {"0.125", M::HalfEven, "0"}, {"2.5", M::HalfUp, "3"},    {"-2.5", M::HalfUp, "-3"},
        {"2.5", M::HalfDown, "2"},   {"2.51", M::HalfDown, "3"}, {"2.1", M::Ceiling, "3"},
        {"-2.1", M::Ceiling, "-2"},  {"2.9", M::Floor, "2"},     {"-2.1", M::Floor, "-3"},
        {"2.9", M::Down, "2"},       {"-2.9", M::Down, "-2"},    {"2.1", M::Up, "3"},
        {"-2.1", M::Up, "-3"},       {"0.4", M::HalfEven, "0"},  {"-0.4", M::HalfEven, "-0"},
    };
    for (const auto& c : cases) {
        const auto f = formatter(0, 0, c.mode);
        EXPECT_EQ(f.stringFromDecimalText(c.value), c.expected) << c.value;
        // The double route has to round exactly as the text route does, ties included.
        EXPECT_EQ(f.string(std::stod(c.value)), c.expected) << c.value;
    }
}

TEST(NumberFormatterTest, HalfEvenAtTwoDecimalsUsesTheShortestDecimalOfADouble) {
    const auto f = formatter(2, 2, NumberRoundingMode::HalfEven);
    struct Case {
        double value;
        std::string expected;
    };
    // Ties are judged on the shortest decimal, not on the stored binary value. The double 2.675
    // lies slightly below that decimal and would round to 2.67 by its exact value; as the text
    // "2.675" it is a tie, and the even neighbour is 2.68.
    const std::vector<Case> cases = {
        {1.005, "1.00"}, {1.015, "1.02"}, {1.025, "1.02"}, {2.675, "2.68"},   {0.125, "0.12"},
        {0.135, "0.14"}, {1.0, "1.00"},   {0.1, "0.10"},   {-1.005, "-1.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(f.string(c.value), c.expected) << c.value;
}

TEST(NumberFormatterTest, FractionDigitsAndGroupingPerLocale) {
    struct Case {
        const char* locale;
        int minFraction;
        int maxFraction;
        bool grouping;
        std::string text;
        std::string expected;
    };
    // Rounding can carry into a new group: 999.999 at two decimals becomes 1000.00, then "1,000"
    // once the optional zeros go. The 17-decimal and 24-digit rows have more digits than a double
    // can hold, so they pass only if text is formatted without going through one. en_IN groups
    // three digits first and then pairs.
    const std::vector<Case> cases = {
        {"en_US", 0, 3, true, "1234567.891", "1,234,567.891"},
        {"en_US", 0, 3, true, "1234567.8915", "1,234,567.892"},
        {"en_US", 2, 2, true, "1234567", "1,234,567.00"},
        {"en_US", 0, 8, false, "0.00001230", "0.0000123"},
        {"en_US", 4, 8, false, "0.1", "0.1000"},
        {"de_DE", 2, 2, true, "1234567.891", "1.234.567,89"},
        {"fr_FR", 2, 2, true, "1234.5", "1\u202f234,50"},
        {"en_IN", 0, 0, true, "12345678", "1,23,45,678"},
        {"en_US", 0, 2, true, "999.999", "1,000"},
        {"en_US", 0, 20, false, "0.10000000000000001", "0.10000000000000001"},
        {"en_US", 0, 2, true, "123456789012345678901234.555", "123,456,789,012,345,678,901,234.56"},
    };
    for (const auto& c : cases) {
        const auto f = formatter(c.minFraction, c.maxFraction, NumberRoundingMode::HalfEven, c.grouping, c.locale);
        EXPECT_EQ(f.stringFromDecimalText(c.text), c.expected) << c.locale << " " << c.text;
    }
}

TEST(NumberFormatterTest, DefaultsAndSeparators) {
    const NumberFormatter en(Locale::named("en_US"));
    EXPECT_EQ(en.minimumFractionDigits(), 0);
    EXPECT_EQ(en.maximumFractionDigits(), 3);
    EXPECT_TRUE(en.usesGroupingSeparator());
    EXPECT_EQ(en.roundingMode(), NumberRoundingMode::HalfEven);
    EXPECT_EQ(en.string(1234.5678), "1,234.568");
    EXPECT_EQ(en.decimalSeparator(), ".");
    EXPECT_EQ(en.groupingSeparator(), ",");
    const NumberFormatter de(Locale::named("de_DE"));
    EXPECT_EQ(de.decimalSeparator(), ",");
    EXPECT_EQ(de.groupingSeparator(), ".");

    NumberFormatter padded(Locale::named("en_US"));
    padded.setMinimumIntegerDigits(2);
    // The integer part is padded with zeros on the left to reach the minimum.
    EXPECT_EQ(padded.string(5), "05");
    // Minimum above maximum raises the maximum.
    padded.setMinimumFractionDigits(5);
    EXPECT_EQ(padded.maximumFractionDigits(), 5);
}

TEST(NumberFormatterTest, DecimalTextThatIsNotANumberGivesNothing) {
    const NumberFormatter f(Locale::named("en_US"));
    // Decimal text is locale-neutral: a grouping comma is refused even for en_US, whereas number()
    // accepts "1,234.5" there. Leading space and hex are refused too.
    for (const char* bad : {"", "abc", "1.2.3", "1,000", "--1", "0x10", " 1"})
        EXPECT_FALSE(f.stringFromDecimalText(bad)) << bad;
}

TEST(NumberFormatterTest, BadDecimalTextLeavesTheFormatterWorking) {
    // Settings no other test uses, so the shared build is this test's own.
    NumberFormatter f(Locale::named("en_GB"));
    f.setMaximumFractionDigits(7);
    // Repeated failures come first so that any error state kept from them would spoil the valid
    // calls below, including those made through a copy.
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(f.stringFromDecimalText("1.2.3"));
    EXPECT_EQ(f.stringFromDecimalText("2.25"), "2.25");
    EXPECT_EQ(f.string(1234.5), "1,234.5");
    EXPECT_EQ(NumberFormatter(f).string(0.125), "0.125");
}

TEST(NumberFormatterTest, ParsesLocalisedTextWholly) {
    struct Case {
        const char* locale;
        std::string text;
        std::optional<double> expected;
    };
    // Parsing follows the locale's separators, so "1.234,5" in de_DE is 1234.5. Trailing letters
    // void the result: "12abc" gives nothing rather than 12.
    const std::vector<Case> cases = {
        {"en_US", "1,234.5", 1234.5},     {"en_US", "-0.25", -0.25},   {"de_DE", "1.234,5", 1234.5},
        {"en_US", "12abc", std::nullopt}, {"en_US", "", std::nullopt}, {"en_US", "abc", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberFormatter(Locale::named(c.locale)).number(c.text), c.expected) << c.text;
}

}  // namespace
