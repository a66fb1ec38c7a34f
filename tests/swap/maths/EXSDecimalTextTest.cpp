/*
 * Pins down the decimal arithmetic, comparison and display functions that work on numbers held as
 * text. Most tests are tables of inputs and exact expected texts, because padding, a kept minus
 * sign and the "--" for no figure are part of the result. Strict parsing, loose reading and exact
 * decimal values follow different rules, and the tables show where they part, above all at empty
 * text, trailing letters and values outside a double's range. The last test compares random plain
 * texts with the same figures written with an exponent, so that both ways of reading must agree.
 */
#include "swap/maths/EXSDecimalText.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "swap/models/EXSCoinMapEntity.hpp"

namespace {

using namespace Swap;

// The call is held as a closure so that operations with different arguments share one table and a
// failure is reported under its row's name.
struct OpCase {
    std::string name;
    std::function<std::string()> run;
    std::string expected;
};

TEST(EXSDecimalText, ArithmeticRoundsBySignAndAbsorbsEmptyAndZeroOperands) {
    // With the last argument false a result is rounded down, but an operand that starts with a
    // minus turns this into rounding up. So -1.239 gives -1.23, and -1 times -0.125, which is
    // 0.125, gives 0.13: two minus signs turn the direction once, not twice. A leading space hides
    // the minus from this test, and " -1.239" goes down to -1.24. An empty operand makes the
    // result 0, while letters make it NaN unless the other operand is a strictly written zero.
    const std::vector<OpCase> cases = {
        {"add empty receiver", [] { return bigAdd("", "3", 12, false); }, "0"},
        {"mul empty other", [] { return bigMul("3", "", 12, false); }, "0"},
        {"sub empty other", [] { return bigSub("3", "", 12, false); }, "0"},
        {"div zero receiver keeps text", [] { return bigDiv("0.000", "3", 12, false); }, "0.000"},
        {"div by zero keeps dividend", [] { return bigDiv("5", "0", 12, false); }, "5"},
        {"mul by zero", [] { return bigMul("0", "7", 12, false); }, "0"},
        {"zero beside no number", [] { return bigMul("0", "abc", 12, false); }, "0"},
        {"zero that is no strict number", [] { return bigMul("0abc", "abc", 12, false); }, "NaN"},
        {"too small for a double is no zero", [] { return bigMul("1e-400", "1e400", 12, false); }, "1"},
        {"negative cut toward zero", [] { return bigAdd("-1.239", "0", 2, false); }, "-1.23"},
        {"up rounds away", [] { return bigAdd("1.239", "0", 2, true); }, "1.24"},
        {"two negatives swap once", [] { return bigMul("-1", "-0.125", 2, false); }, "0.13"},
        {"one negative operand cuts", [] { return bigMul("1", "-0.125", 2, false); }, "-0.12"},
        {"positive cut down", [] { return bigDiv("2", "3", 12, false); }, "0.666666666666"},
        {"negative quotient cut toward zero", [] { return bigDiv("-2", "3", 12, false); }, "-0.666666666666"},
        {"canonical trailing zeros", [] { return bigAdd("1.50", "0", 12, false); }, "1.5"},
        {"exponent read", [] { return bigAdd("1E3", "0", 12, false); }, "1000"},
        {"letters give NaN", [] { return bigAdd("abc", "1", 12, false); }, "NaN"},
        {"no number is not padded", [] { return toString("n/a", 2, true); }, "--"},
        {"sub", [] { return bigSub("0.3", "0.1", 12, false); }, "0.2"},
        {"leading space is not negative", [] { return bigAdd(" -1.239", "0", 2, false); }, "-1.24"},
        {"38 digits exact", [] { return bigAdd("12345678901234567890.123456789012", "0.000000000001", 12, false); },
         "12345678901234567890.123456789013"},
        {"or-no-value on zero divisor", [] { return bigDivOrNoValue("5", "0.00", 12, false); }, "--"},
        {"or-no-value divides", [] { return bigDivOrNoValue("5", "2", 12, false); }, "2.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.run(), c.expected) << c.name;
}

TEST(EXSDecimalText, ComparisonsPutNonNumbersBelowAndTreatDoubleEqualsAsEqual) {
    // Text that is no number ranks below every number, even below -1000, and two such texts rank
    // as equal: neither is less, yet less-or-equal holds.
    EXPECT_FALSE(greaterThan("abc", "1"));
    EXPECT_TRUE(greaterThan("1", "abc"));
    EXPECT_TRUE(lessThan("", "-1000"));
    EXPECT_FALSE(lessThan("abc", "xyz"));
    EXPECT_TRUE(lessThanOrEqual("abc", "xyz"));
    // The or-equal forms accept two texts that become the same double, while the strict forms go
    // on to compare exactly. For 0.10000000000000000001 and 0.1, both greaterThan and
    // lessThanOrEqual are therefore true, and one must not be written as the negation of the
    // other.
    EXPECT_TRUE(greaterThanOrEqual("0.1", "0.10000000000000000001"));
    EXPECT_TRUE(lessThanOrEqual("0.10000000000000000001", "0.1"));
    // Exact stage decides what doubles cannot see.
    EXPECT_TRUE(greaterThan("0.10000000000000000001", "0.1"));
    EXPECT_FALSE(greaterThan("0.1", "0.10000000000000000001"));
    EXPECT_TRUE(lessThan("-0.01", "0.00"));
    EXPECT_FALSE(lessThan("0", "0.00"));
    EXPECT_TRUE(isZero("0.000"));
    EXPECT_TRUE(isZero("-0"));
    // Empty text is not zero here, although the arithmetic above answers 0 when an operand is
    // empty.
    EXPECT_FALSE(isZero(""));
    EXPECT_FALSE(isZero("x"));
}

TEST(EXSDecimalText, PrecisionHelpersCutPadAndMapUnits) {
    // The flag decides only whether zeros are filled in; digits beyond the places are cut toward
    // zero with either setting, so -1.239 becomes -1.23 and not -1.24.
    EXPECT_EQ(exs_decimalString1("12", 2, true), "12.00");
    EXPECT_EQ(exs_decimalString1("1.5", 3, true), "1.500");
    EXPECT_EQ(exs_decimalString1("1.239", 2, true), "1.23");
    EXPECT_EQ(exs_decimalString1("1.239", 2, false), "1.23");
    EXPECT_EQ(exs_decimalString1("-1.239", 2, false), "-1.23");
    EXPECT_EQ(exs_decimalString1("12.7", 0, true), "12");
    EXPECT_EQ(exs_decimalString1("1.239", -1, true), "--");
    EXPECT_EQ(exs_decimalString("1.20", 2), "1.2");
    EXPECT_EQ(exs_formatAmountUseDecimal("1E3", "2", true), "1000.00");
    // The places come as text and must be a whole number. An empty text means no limit is given,
    // so the amount is written out without padding, and an empty amount stays empty instead of
    // turning into "--".
    EXPECT_EQ(exs_formatAmountUseDecimal("1E3", "2.5", true), "--");
    EXPECT_EQ(exs_formatAmountUseDecimal("1E3", "", true), "1000");
    EXPECT_EQ(exs_formatAmountUseDecimal("", "2", true), "");
    // A contract amount that is no finite number is unknown; a signed one keeps its sign.
    for (const char* junk : {"NaN", "inf", "-inf", "1e400", "abc", "--"})
        EXPECT_EQ(exs_formatAmountUseDecimal(junk, "6", true), "--") << junk;
    EXPECT_EQ(exs_formatAmountUseDecimal("-1.5", "2", true), "-1.50");
    EXPECT_EQ(toValuePrecision("3.14159", "3"), "3.141");
    EXPECT_EQ(toString("1.50", 3, true), "1.500");
    // Sixteen places go in and twelve come out: newString cuts at twelve and does not round.
    EXPECT_EQ(newString("0.1234567890123456"), "0.123456789012");
    EXPECT_EQ(exs_decimalNumberWithDouble("1e-05"), "0.00001");
    // Text that cannot be read as a number is handed back unchanged, not replaced by "--".
    EXPECT_EQ(exs_decimalNumberWithDouble("x1"), "x1");
    EXPECT_EQ(to_Precision("0.001"), 3);
    EXPECT_EQ(to_Precision("5."), 1);
    EXPECT_EQ(to_Precision("5"), 0);
    // Turns a count of places into the smallest step at that precision, so 2 gives 0.01 and 0
    // gives 1. A negative count or a text that is no number gives an empty string.
    EXPECT_EQ(mapPrecision("0"), "1");
    EXPECT_EQ(mapPrecision("2"), "0.01");
    EXPECT_EQ(mapPrecision("3"), "0.001");
    EXPECT_EQ(mapPrecision("-1"), "");
    EXPECT_EQ(mapPrecision("x"), "");
    // Trailing zeros after the point do not count, so 0.0100 has two places. The zero in 10
    // belongs to the whole number and leaves the count at 0.
    EXPECT_EQ(EXSTools::decimalValue(std::string("0.0100")), 2);
    EXPECT_EQ(EXSTools::decimalValue(std::string("1")), 0);
    EXPECT_EQ(EXSTools::decimalValue(std::string("10")), 0);
    EXPECT_EQ(EXSTools::decimalValue(std::string("0.5")), 1);
    EXPECT_EQ(EXSTools::decimalValue(std::nullopt), 0);
}

TEST(EXSDecimalText, PercentagesCutAtThePlacesAndGroupingSplitsFromTheRight) {
    // With the last argument false the value is a ratio and is multiplied by 100; with true it is
    // a percentage already, so 1.5 shows as 1.50%. Empty text counts as zero here, while letters
    // give "--".
    EXPECT_EQ(toPercentString("0.12345", 2, false), "12.34%");
    EXPECT_EQ(toPercentString("-0.05", 2, false), "-5.00%");
    EXPECT_EQ(toPercentString("", 2, false), "0.00%");
    EXPECT_EQ(toPercentString("0.000", 2, false), "0.00%");
    EXPECT_EQ(toPercentString("abc", 2, false), "--");
    EXPECT_EQ(toPercentString("1e400", 5, false), "--");
    EXPECT_EQ(toPercentString("1.5", 2, true), "1.50%");
    EXPECT_EQ(toPercentString("0.0001", 5, false), "0.01000%");
    EXPECT_EQ(toPercentString("0.123456789", 5, false), "12.34567%");
    EXPECT_EQ(showInComma("123", 3, ','), "123");
    EXPECT_EQ(showInComma("123456", 3, ','), "123,456");
    EXPECT_EQ(showInComma("1234567", 3, ','), "1,234,567");
    // Only the whole-number digits are grouped.
    EXPECT_EQ(showInComma("1000.5", 3, ','), "1,000.5");
    // The minus sign is not counted as a digit; if it were, -100 would get a comma straight after
    // the sign.
    EXPECT_EQ(showInComma("-100", 3, ','), "-100");
    EXPECT_EQ(showInComma("-1000", 3, ','), "-1,000");
    EXPECT_EQ(showInComma("123.45678", 3, ','), "123.45678");
    EXPECT_EQ(showInComma("1234567.1234", 3, ','), "1,234,567.1234");
}

// Rounded at one place more, then cut: carries, signs, zeros of any
// spelling and exponents; a text no double holds is no figure.
TEST(EXSDecimalText, PercentagesRoundAtTheExtraPlaceBeforeTheCut) {
    struct Case {
        const char* text;
        int decimals;
        bool isCalculated;
        const char* shown;
    };
    // Worked through for 0.099996 at two places: times 100 it is 9.9996, rounded at three places
    // 10.000, then cut to 10.00. The sign depends on the rounded value: -0.0000001 rounds to zero
    // and loses its minus, while -0.000009 rounds to -0.001 and keeps it, though the cut then
    // shows -0.00.
    const Case cases[] = {
        {"0.099996", 2, false, "10.00%"},  {"0.0123456", 2, false, "1.23%"},  {"1.005", 2, true, "1.00%"},
        {"-0.0000001", 2, false, "0.00%"}, {"-0.000009", 2, false, "-0.00%"}, {"-0.99999", 1, true, "-1.0%"},
        {"-0", 2, false, "0.00%"},         {"0e5", 2, false, "0.00%"},        {"+0.5", 1, false, "50.0%"},
        {"1e-5", 2, false, "0.00%"},       {"1.5e3", 0, false, "150000%"},    {"0.125", 0, false, "12%"},
        {"0.12", -3, false, "--"},         {"12", 3, true, "12.000%"},        {"inf", 2, false, "--"},
        {"1e400", 2, false, "--"},         {"1e-400", 2, false, "--"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toPercentString(c.text, c.decimals, c.isCalculated), c.shown) << c.text << " at " << c.decimals;
}

// The framework's formatters keep the kit's figure rule: a value that is
// no figure, or a count of places that is no precision, draws "--".
TEST(EXSDecimalText, FormattersDrawADoubleDashForAValueOrCountThatIsNoFigure) {
    // The wrappers give every formatter the same signature, a text and a count, so one set of bad
    // values can be run through all of them. Where a function takes its places as text or as an
    // int, the wrapper converts the count.
    const std::vector<std::pair<const char*, std::function<std::string(const std::string&, std::int64_t)>>> formatters =
        {
            {"cut", [](const std::string& t, std::int64_t n) { return exs_decimalString(t, n); }},
            {"held", [](const std::string& t, std::int64_t n) { return exs_decimalString1(t, n, true); }},
            {"to string", [](const std::string& t, std::int64_t n) { return toString(t, n, true); }},
            {"to precision",
             [](const std::string& t, std::int64_t n) { return toValuePrecision(t, std::to_string(n)); }},
            {"amount", [](const std::string& t,
                          std::int64_t n) { return exs_formatAmountUseDecimal(t, std::to_string(n), false); }},
            {"percent",
             [](const std::string& t, std::int64_t n) { return toPercentString(t, static_cast<int>(n), true); }},
        };
    for (const auto& [name, format] : formatters) {
        SCOPED_TRACE(name);
        EXPECT_NE(format("12.5", 2), "--");
        // Eighteen is the largest count of places accepted; the loop below starts at 19, the first
        // one refused.
        EXPECT_NE(format("12.5", 18), "--");
        for (const char* value : {"1e400", "-1e400", "NaN", "inf", "-inf", "abc", "{\"a\":1}", "--"})
            EXPECT_EQ(format(value, 2), "--") << value;
        for (const std::int64_t count : {19, 50, -1, 32767}) EXPECT_EQ(format("12.5", count), "--") << count;
        // The parsed count must exist, since value() throws on an empty optional. For each of
        // these texts it has to be one that the formatters refuse, so a bad precision text ends as
        // "--" and not as some default.
        for (const char* text : {"50", "-1", "1e400", "2.5"})
            EXPECT_EQ(format("12.5", decimalsText(text).value()), "--") << text;
    }
    EXPECT_EQ(exs_formatAmountUseDecimal("12.5", "1e400", true), "--");
    EXPECT_EQ(exs_formatAmountUseDecimal("12.5", "2.5", true), "--");
}

TEST(EXSDecimalText, BelowZeroAnswersAsTheComparisonWithZero) {
    struct Case {
        const char* text;
        bool below;
    };
    // Text that is no number counts as below zero, as it does in lessThan, so abc, inf and the
    // empty text are all true. The minus in -1x is not what decides it: +-1 is true as well.
    const Case cases[] = {
        {"-1", true},     {"0", false},      {"-0", false},     {"-0.000", false}, {"1", false},
        {"abc", true},    {"", true},        {" -1", true},     {"-1x", true},     {"+-1", true},
        {"-1e400", true}, {"1e-400", false}, {"-1e-400", true}, {"inf", true},     {"nan", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isBelowZero(c.text), c.below) << c.text;
        // Ties the short test to the general comparison, so that a change to how either one treats
        // odd text shows up here.
        EXPECT_EQ(isBelowZero(c.text), lessThan(c.text, BTZERO)) << c.text;
    }
}

TEST(EXSDecimalText, StrictNumberTestsRefuseSpacesAndTrailingText) {
    EXPECT_FALSE(exsStrictDouble(""));
    EXPECT_FALSE(exsStrictDouble(" 1"));
    EXPECT_FALSE(exsStrictDouble("1x"));
    // The result is an optional, so this checks both that the text was accepted and that the value
    // is right.
    EXPECT_EQ(exsStrictDouble("+2.5"), 2.5);
    EXPECT_EQ(exsStrictDouble("1e3"), 1000.0);
    EXPECT_EQ(exsStrictInt("+12"), 12);
    EXPECT_FALSE(exsStrictInt("1.0"));
    // The nearest double, also where the digits are past what one holds exactly.
    EXPECT_EQ(exsStrictDouble("0.1"), 0.1);
    EXPECT_EQ(exsStrictDouble("-0.30000000000000004"), -0.30000000000000004);
    // This is 2^53 + 1, halfway between two doubles, and the tie goes to the even one,
    // 9007199254740992. The next text, 2^53 + 3, is a tie as well and goes up to 9007199254740996.
    EXPECT_EQ(exsStrictDouble("9007199254740993"), 9007199254740992.0);
    EXPECT_EQ(exsStrictDouble("9007199254740995"), 9007199254740996.0);
    EXPECT_EQ(exsStrictDouble("1234567890.123456789"), 1234567890.123456789);
    // Minus zero compares equal to zero, so only the sign bit can show that the minus was kept.
    EXPECT_TRUE(std::signbit(*exsStrictDouble("-0")));
    // Twenty nines do not fit in 64 bits; the text is refused rather than wrapped or held at the
    // limit.
    EXPECT_FALSE(exsStrictInt("99999999999999999999"));
}

// Texts beyond the double's range are numbers all the same: never read as 0.
TEST(EXSDecimalText, OutOfRangeTextsAreRefusedAsDoublesAndOrderByTheirValue) {
    // The value is 10^400, far above the largest double at about 1.8 * 10^308. The next text is
    // 10^-401, below the smallest one above zero, so converting it would give 0.
    const std::string hugeDigits = "1" + std::string(400, '0');
    const std::string tinyDigits = "0." + std::string(400, '0') + "1";
    struct Case {
        std::string text;
        int sign;  // of the value
    };
    for (const Case& c : std::vector<Case>{
             {"1e400", 1}, {"-1e400", -1}, {hugeDigits, 1}, {"1e-400", 1}, {tinyDigits, 1}, {"-1e-400", -1}}) {
        EXPECT_FALSE(exsStrictDouble(c.text)) << c.text;
        EXPECT_FALSE(isZero(c.text)) << c.text;
        EXPECT_EQ(greaterThan(c.text, "0"), c.sign > 0) << c.text;
        EXPECT_EQ(lessThan(c.text, "0"), c.sign < 0) << c.text;
        // Both could hold together only if the text were taken as equal to zero, which is what
        // happens when a tiny value is squeezed into a double.
        EXPECT_FALSE(lessThanOrEqual(c.text, "0") && greaterThanOrEqual(c.text, "0")) << c.text;
    }
    EXPECT_TRUE(greaterThan("1e400", "99999999"));
    EXPECT_TRUE(lessThan("-1e400", "-99999999"));
    // As doubles both would be 0 and neither greater; the order has to come from the exact decimal
    // values.
    EXPECT_TRUE(greaterThan("1e-400", "1e-401"));
    EXPECT_EQ(bigMul("1e400", "2", 0, false), "2" + std::string(400, '0'));
    // The quotient is 2 * 10^-400, which is not zero but has no digit within two places, so the
    // cut leaves 0.
    EXPECT_EQ(bigDiv("2", "1e400", 2, false), "0");
}

// Figures held, cut and shown as percentages at the edges of their scales:
// signs kept by a cut to zero, zeros of every spelling, the longest 64-bit
// coefficients and past them, exponents, and places from none to eighteen.
TEST(EXSDecimalText, HeldAndCutFiguresKeepTheirValueAtEveryScale) {
    // Each row is formatted twice, once with zeros filled in and once with them trimmed, since the
    // two differ in more than padding: only the held form keeps the minus of a figure cut to zero.
    struct Case {
        const char* text;
        std::int64_t decimals;
        const char* held;  // toString, zeros kept
        const char* cut;   // toString, zeros trimmed
    };
    // At two places -0.001 is held as -0.00 but trimmed to 0, while -0, which is zero from the
    // start, has no sign in either form. Reading is loose here: a leading space is skipped and
    // 12.5abc is read as 12.5, which exsStrictDouble would refuse. The rows around nineteen and
    // twenty digits lie on both sides of what a 64-bit integer can hold, and 1e39 is already too
    // long to be shown although 1e37 is not.
    const Case cases[] = {
        {"27123.456789012345", 2, "27123.45", "27123.45"},
        {"27123.456789012345", 0, "27123", "27123"},
        {"27123.456789012345", 18, "27123.456789012345000000", "27123.456789012345"},
        {"-1.239", 2, "-1.23", "-1.23"},
        {"-0.001", 2, "-0.00", "0"},
        {"-0.001", 0, "-0", "0"},
        {"-0", 2, "0.00", "0"},
        {"0.000", 0, "0", "0"},
        {"0", 18, "0.000000000000000000", "0"},
        {"1.50", 1, "1.5", "1.5"},
        {"007.0100", 3, "7.010", "7.01"},
        {"9223372036854775807", 2, "9223372036854775807.00", "9223372036854775807"},
        {"9999999999999999999", 1, "9999999999999999999.0", "9999999999999999999"},
        {"-99999999999999999999.99", 1, "-99999999999999999999.9", "-99999999999999999999.9"},
        {"0.0000000000000000001", 18, "0.000000000000000000", "0"},
        {"-1e-30", 3, "-0.000", "0"},
        {"1.5e3", 2, "1500.00", "1500"},
        {"-2.5E+20", 1, "-250000000000000000000.0", "-250000000000000000000"},
        {"1e37", 0, "10000000000000000000000000000000000000", "10000000000000000000000000000000000000"},
        {" 12.345", 2, "12.34", "12.34"},
        {"12.5abc", 1, "12.5", "12.5"},
        {"abc", 2, "--", "--"},
        {"1e39", 0, "--", "--"},
        {"12.5", 19, "--", "--"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toString(c.text, c.decimals, true), c.held) << c.text << " at " << c.decimals;
        EXPECT_EQ(toString(c.text, c.decimals, false), c.cut) << c.text << " at " << c.decimals;
    }
    // A figure that holds more digits at its places than a row shows is none.
    EXPECT_EQ(exs_formatAmountUseDecimal("12345678901234567890123456789.5", "18", true), "--");
    EXPECT_EQ(exs_formatAmountUseDecimal("12345678901234567890123456789.5", "1", true),
              "12345678901234567890123456789.5");
    EXPECT_EQ(exs_formatAmountUseDecimal("-0.001", "2", true), "-0.00");
    EXPECT_EQ(exs_formatAmountUseDecimal("-0.001", "2", false), "0");
    EXPECT_EQ(exs_formatAmountUseDecimal("1.2.3", "2", true), "--");
    // Held as written: only the text's own places are cut or filled.
    EXPECT_EQ(exs_decimalString1("007.0100", 3, true), "007.010");
    EXPECT_EQ(exs_decimalString1("-0.001", 2, true), "-0.00");
    EXPECT_EQ(exs_decimalString1("5.", 2, true), "5.00");
    EXPECT_EQ(exs_decimalString1("5", 0, true), "5");
    EXPECT_EQ(decimalString("-000.000"), "0");
    EXPECT_EQ(decimalString("0.000000000000000000000000000001"), "0.000000000000000000000000000001");
    // The exponent is applied first, giving -1.200, and then the trailing zeros are dropped.
    EXPECT_EQ(decimalString("-120.0e-2"), "-1.2");
    EXPECT_EQ(toPercentString("-0.00001", 3, false), "-0.001%");
    EXPECT_EQ(toPercentString("9999999999999999999", 0, true), "9999999999999999999%");
    // Times 100 this is 99.999995; rounding at five places carries all the way to 100.00000 before
    // the cut to four. The line below has 99.99994, which five places hold exactly, so nothing
    // carries and the cut leaves 99.9999.
    EXPECT_EQ(toPercentString("0.99999995", 4, false), "100.0000%");
    EXPECT_EQ(toPercentString("-0.9999994", 4, false), "-99.9999%");
}

// A plain text is read in place and an exponent sends the same figure the
// general way: every operation answers both alike, whatever the sign, the
// digits, the places or the rounding direction.
TEST(EXSDecimalText, PlainTextsAnswerAsTheSameFigureWrittenWithAnExponent) {
    // The fixed seed gives the same texts on every run, so a failing pair can be met again.
    std::mt19937_64 random(20270101);
    // Makes up to nineteen digits with the point at a random spot. With three digits and one place
    // the point comes before the last digit, as in 12.3; with three places the text starts with
    // "0." instead. Leading zeros and a minus before zero can both occur.
    const auto plainText = [&random] {
        const int digits = 1 + static_cast<int>(random() % 19);
        const int places = static_cast<int>(random() % (digits + 1));
        std::string text = random() % 3 == 0 ? "-" : "";
        for (int i = 0; i < digits; ++i) {
            if (i == digits - places && places > 0) text += i == 0 ? "0." : ".";
            // Zeros often, so zeros, trailing zeros and cuts to zero come up.
            text += static_cast<char>('0' + (random() % 3 == 0 ? 0 : random() % 10));
        }
        return text;
    };
    for (int round = 0; round < 4000; ++round) {
        const std::string a = plainText();
        const std::string b = plainText();
        // The suffix e0 multiplies by one, so the value is the same and only the way it is read
        // changes.
        const std::string ae = a + "e0";
        const std::string be = b + "e0";
        // From 0 to 18, the range of places the formatters accept, so that the comparison is
        // between figures and not between two refusals.
        const auto d = static_cast<std::int64_t>(random() % 19);
        const bool up = random() % 2 == 0;
        SCOPED_TRACE(a + " " + b + " at " + std::to_string(d));
        EXPECT_EQ(decimalString(a), decimalString(ae));
        EXPECT_EQ(toString(a, d, true), toString(ae, d, true));
        EXPECT_EQ(toString(a, d, false), toString(ae, d, false));
        EXPECT_EQ(exs_decimalString(a, d), exs_decimalString(ae, d));
        EXPECT_EQ(exs_formatAmountUseDecimal(a, std::to_string(d), true),
                  exs_formatAmountUseDecimal(ae, std::to_string(d), true));
        EXPECT_EQ(exs_formatAmountUseDecimal(a, std::to_string(d), false),
                  exs_formatAmountUseDecimal(ae, std::to_string(d), false));
        EXPECT_EQ(toPercentString(a, static_cast<int>(d), false), toPercentString(ae, static_cast<int>(d), false));
        EXPECT_EQ(toPercentString(a, static_cast<int>(d), true), toPercentString(ae, static_cast<int>(d), true));
        EXPECT_EQ(bigAdd(a, b, static_cast<std::int16_t>(d), up), bigAdd(ae, be, static_cast<std::int16_t>(d), up));
        EXPECT_EQ(bigSub(a, b, static_cast<std::int16_t>(d), up), bigSub(ae, be, static_cast<std::int16_t>(d), up));
        EXPECT_EQ(bigMul(a, b, static_cast<std::int16_t>(d), up), bigMul(ae, be, static_cast<std::int16_t>(d), up));
        // Division hands the dividend's text back unchanged when either operand is zero, so 0.000
        // and 0.000e0 would come back as different texts for the same value. Such pairs are left
        // out.
        if (!isZero(a) && !isZero(b)) {
            EXPECT_EQ(bigDiv(a, b, static_cast<std::int16_t>(d), up), bigDiv(ae, be, static_cast<std::int16_t>(d), up));
        }
        EXPECT_EQ(lessThan(a, b), lessThan(ae, be));
        EXPECT_EQ(greaterThan(a, b), greaterThan(ae, be));
        EXPECT_EQ(isBelowZero(a), isBelowZero(ae));
        EXPECT_EQ(isZero(a), isZero(ae));
    }
}

}  // namespace
