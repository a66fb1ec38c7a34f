/*
 * Checks the functions that take numbers as text and give text back for showing: arithmetic,
 * comparison, rounding to a number of places, filling with zeros and formatting by locale. Most
 * cases are rows with a label, a call and the expected text, run by one helper. Where there is
 * also a faster form that works on a Decimal or changes a text in place, its result must equal
 * that of the plain text function for edge cases and generated input. Three answers for unusable
 * input recur and must not be mixed up: "NaN", "--" and "0".
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "keelbase/foundation/DecimalPlain.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/NSStringCaculateValues.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "platform/foundation/Locale.hpp"

namespace Keelbase {
namespace {

// The call is kept as a function and run only when its row is checked, so `call` can name it if
// the result differs.
struct Row {
    std::string call;
    std::function<std::string()> run;
    std::string expected;
};

void expectRows(const std::vector<Row>& rows) {
    // EXPECT lets the remaining rows run after a mismatch, so one run shows all wrong rows of a
    // table.
    for (const auto& row : rows) EXPECT_EQ(row.run(), row.expected) << row.call;
}

// The sign of the first operand picks the direction, not the sign of the result: a positive one
// rounds to the lower value, a negative one to the higher. 5.55 - 10 is -4.45 and goes down to
// -4.5, -5.55 + 10 is 4.45 and goes up to 4.5. When operand and result share a sign this is a cut
// toward zero, so 10 / 3 gives 3.3333 but 10 / -3 gives -3.3334.
TEST(DecimalTextTest, RoundingFollowsTheReceiversSign) {
    expectRows({
        {"1.239 DecimalString 2", [] { return DecimalString("1.239", 2); }, "1.23"},
        {"-1.239 DecimalString 2", [] { return DecimalString("-1.239", 2); }, "-1.23"},
        {"1.5 DecimalString1 4", [] { return DecimalString1("1.5", 4); }, "1.5000"},
        {"5.55 - 10 at 1 moves away from zero", [] { return stringBySubtracting("5.55", "10", 1); }, "-4.5"},
        {"-5.55 + 10 at 1 moves away from zero", [] { return stringByAdding("-5.55", "10", 1); }, "4.5"},
        {"-2.5 x -3.33 at 2", [] { return stringByMultiplyingBy("-2.5", "-3.33", 2); }, "8.33"},
        {"10 / 3 at 4", [] { return stringByDividingBy("10", "3", 4); }, "3.3333"},
        {"-10 / 3 at 4", [] { return stringByDividingBy("-10", "3", 4); }, "-3.3333"},
        {"10 / -3 at 4", [] { return stringByDividingBy("10", "-3", 4); }, "-3.3334"},
        {"1.999 + 0 at 2 cuts", [] { return stringByAdding("1.999", "0", 2); }, "1.99"},
        {"hangQing 1.005 x 3 at 2", [] { return hangQingstringByMultiplyingBy("1.005", "3", 2); }, "3.01"},
    });
}

TEST(DecimalTextTest, NegativeCountsAreUnroundedExceptForAddition) {
    // With -1, addition rounds to tens: 1234 + 5 is 1239 and becomes 1230. Subtraction,
    // stringByMultiplyingBy and division keep every digit instead, while
    // hangQingstringByMultiplyingBy rounds like addition. The count is narrowed to 16 bits first,
    // so 65538 = 65536 + 2 acts as 2 places.
    expectRows({
        {"1 - 0.3333333 at -1", [] { return stringBySubtracting("1", "0.3333333", -1); }, "0.6666667"},
        {"1234 + 5 at -1 rounds to tens", [] { return stringByAdding("1234", "5", -1); }, "1230"},
        {"1234 x 1 at -1 unrounded", [] { return stringByMultiplyingBy("1234", "1", -1); }, "1234"},
        {"hangQing 1234 x 1 at -1 rounds", [] { return hangQingstringByMultiplyingBy("1234", "1", -1); }, "1230"},
        {"1 / 8 at -1 unrounded", [] { return stringByDividingBy("1", "8", -1); }, "0.125"},
        {"count 65538 takes its low 16 bits", [] { return stringByAdding("1.239", "0", 65538); }, "1.23"},
    });
}

// An empty receiver of a formatter reads as no number, drawn "--"; the
// arithmetic still answers "NaN" for what is no number.
TEST(DecimalTextTest, EmptyOperandsCountAsZeroButAnEmptyReceiverOfARoundingIsNoFigure) {
    // Empty text and text without a number are different things: '' + 5 is 5, abc + 1 is "NaN".
    // The same product of 1 and abc reads "NaN" without the hold flag and "--" with it.
    expectRows({
        {"'' + 5", [] { return stringByAdding("", "5", 2); }, "5"},
        {"5 - ''", [] { return stringBySubtracting("5", "", 2); }, "5"},
        {"'' x 5", [] { return stringByMultiplyingBy("", "5", 2); }, "0"},
        {"'' / 5", [] { return stringByDividingBy("", "5", 2); }, "0"},
        {"'' Gwei", [] { return stringByMultiplyingByGwei(""); }, "0"},
        {"DecimalString ''", [] { return DecimalString("", 2); }, "--"},
        {"DecimalString1 ''", [] { return DecimalString1("", 2); }, "--"},
        {"abc + 1", [] { return stringByAdding("abc", "1", 2); }, "NaN"},
        {"1 x abc", [] { return stringByMultiplyingBy("1", "abc", 2); }, "NaN"},
        {"1 x abc with hold", [] { return stringByMultiplyingBy("1", "abc", 2, true); }, "--"},
    });
}

// Decimal::divide itself answers not a number for a zero divisor, so the "0" comes from the text
// functions. The divisor is judged by its value, which is why "-0", "0e5" and "00" count as well.
// A zero divisor also wins over a bad first operand, abc / 0 being "0", while a divisor that is no
// number gives "NaN".
TEST(DecimalTextTest, DivisionByAnyZeroGivesZero) {
    expectRows({
        {"10 / 0", [] { return stringByDividingBy("10", "0", 2); }, "0"},
        {"10 / 0.000", [] { return stringByDividingBy("10", "0.000", 2); }, "0"},
        {"10 / ''", [] { return stringByDividingBy("10", "", 2); }, "0"},
        {"10 / -0", [] { return stringByDividingBy("10", "-0", 2); }, "0"},
        {"10 / 0e5", [] { return stringByDividingBy("10", "0e5", 2); }, "0"},
        {"10 / 0.", [] { return stringByDividingBy("10", "0.", 2); }, "0"},
        {"10 / 00", [] { return stringByDividingBy("10", "00", 2); }, "0"},
        {"abc / 0", [] { return stringByDividingBy("abc", "0", 2); }, "0"},
        {"10 / 0 unrounded", [] { return stringByDividingRoundDownBy("10", "0", -1); }, "0"},
        {"10 / abc", [] { return stringByDividingBy("10", "abc", 2); }, "NaN"},
    });
}

TEST(DecimalTextTest, ZeroFillCutsWithoutRoundingAndTrimDropsOnlyFractionZeros) {
    // patchZero works on the characters, so it cuts 1.999 to 1.99 and even turns NaN into NaN.00.
    // The fill stops at 32767 places: INT64_MAX on "1" gives 1 + 1 + 32767 = 32769 characters.
    // Trimming touches zeros only after a point, since dropping those of 100 would change the
    // value.
    expectRows({
        {"patchZero 2 on 1.239", [] { return patchZero(2, "1.239"); }, "1.23"},
        {"patchZero 2 on 1.999", [] { return patchZero(2, "1.999"); }, "1.99"},
        {"patchZero 2 on 5", [] { return patchZero(2, "5"); }, "5.00"},
        {"patchZero 4 on 1.5", [] { return patchZero(4, "1.5"); }, "1.5000"},
        {"patchZero 2 on NaN", [] { return patchZero(2, "NaN"); }, "NaN.00"},
        {"patchZero 0 on 7", [] { return patchZero(0, "7"); }, "7"},
        {"patchZero -1 on 7.5", [] { return patchZero(-1, "7.5"); }, "7.5"},
        {"huge count fills a bounded text", [] { return std::to_string(patchZero(INT64_MAX, "1").size()); }, "32769"},
        {"amount with a count no figure shows",
         [] { return formatAmountUseDecimal("1", "9223372036854775807", true, AmountSign::nonNegative); }, "--"},
        {"DecimalString1 0 adds no point", [] { return DecimalString1("5", 0); }, "5"},
        {"x with hold fills", [] { return stringByMultiplyingBy("2", "1.5", 4, true); }, "3.0000"},
        {"x1 with hold cuts", [] { return stringByMultiplyingBy1("0.123456", "100", 2, true); }, "12.34"},
        {"ridTail 1.500", [] { return ridTail("1.500"); }, "1.5"},
        {"ridTail 2.000", [] { return ridTail("2.000"); }, "2"},
        {"ridTail 100", [] { return ridTail("100"); }, "100"},
        {"ridTail NaN", [] { return ridTail("NaN"); }, "NaN"},
        {"removeTrailingZeros 1000", [] { return removeTrailingZeros("1000"); }, "1000"},
        {"removeTrailingZeros 10.00", [] { return removeTrailingZeros("10.00"); }, "10"},
    });
}

// The in-place ending must write what the general one writes for every text
// a decimal gives: cuts, fills, no point, a sign, not a number, bounded counts.
TEST(DecimalTextTest, InPlaceZeroFillOfDecimalTextMatchesTheGeneralOne) {
    const std::vector<std::string> texts = {
        "1.239", "-1.999", "5", "-7", "0", "0.0015", "NaN", "123456789.12", "1500000000", "12.3400000000000000000001"};
    // The values are spelled as std::int64_t because a braced list in a loop must have a single
    // type. They cover no change, no point, cutting, filling and the bounded fill.
    for (const std::int64_t places : {std::int64_t{-1}, std::int64_t{0}, std::int64_t{1}, std::int64_t{2},
                                      std::int64_t{4}, std::int64_t{30}, INT64_MAX}) {
        for (const auto& text : texts) {
            EXPECT_EQ(patchDecimalZero(places, text), patchZero(places, text)) << text << " at " << places;
        }
    }
}

// A value written straight to its places must read as DecimalString1 of the
// value's text: cuts toward zero of both signs, fills, lost minus signs,
// exponents either side, not a number, and counts the writer leaves to the text.
TEST(DecimalTextTest, ValueWrittenToItsPlacesMatchesDecimalString1OfItsText) {
    std::vector<std::string> texts = {"0",
                                      "-0.004",
                                      "13.793103448275862068965517241379310345",
                                      "-12.3456789",
                                      "5",
                                      "1500000000",
                                      "-7e3",
                                      "0.00000001",
                                      "99999999999999999999999999999999999999",
                                      "-0.99999999999999999999999999999999999999",
                                      "1e-40",
                                      "123456.5e30",
                                      "1e200",
                                      "abc",
                                      "0.5",
                                      "-0.5",
                                      "1234.559725"};
    // Taken before the generated texts are added, so a lower index below means a hand-written
    // text.
    const std::size_t edges = texts.size();
    std::mt19937_64 random(59);
    for (int i = 0; i < 4000; ++i) {
        std::string text = random() % 3 == 0 ? "-" : "";
        const auto digits = 1 + random() % 38;
        for (std::uint64_t d = 0; d < digits; ++d) text += static_cast<char>('0' + random() % 10);
        // The point goes in 0 to digits - 1 places from the end, so at least one digit stays
        // before it and the text may also end in a point.
        if (random() % 4 != 0) text.insert(text.size() - random() % digits, ".");
        // The cast comes before the subtraction; on the unsigned draw, 0 - 40 would wrap to a huge
        // number. The exponents run from -40 to 40.
        if (random() % 3 == 0) text += "e" + std::to_string(static_cast<int>(random() % 81) - 40);
        texts.push_back(text);
    }
    // Counts that fill tens of thousands of places go with the edge texts only.
    const std::vector<std::int64_t> counts = {-3, -1, 0, 1, 2, 4, 8, 18, 30, 38, 39, 64, 65};
    // 32767 is the most places a fill gives; the other two lie past it and must end up bounded in
    // the same way.
    const std::vector<std::int64_t> hugeCounts = {32767, 40000, INT64_MAX};
    // The same string is passed for every value and count, so a writer that adds to old contents
    // or leaves a tail behind fails at once.
    std::string out = "left from the last key, longer than any short value";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto& text = texts[i];
        const Decimal value = Decimal::parse(text);
        auto all = counts;
        if (i < edges) all.insert(all.end(), hugeCounts.begin(), hugeCounts.end());
        for (const std::int64_t count : all) {
            writeDecimalString1(out, value, count);
            // The expected text starts from the text of the value, not from the input, so both
            // sides see the same number even where parsing rounded it or found none.
            ASSERT_EQ(out, DecimalString1(value.toString(), count)) << text << " at " << count;
        }
    }
}

// A figure shown by DecimalString1 and then multiplied, read once: the
// shown text written from its value, and the product from the value and a
// factor read once, must be what the text operations give. Signs, leading
// space, cuts to a signless zero, not a number, exponents, 38 digits and
// more, and counts either side of those the value form takes.
TEST(DecimalTextTest, ShownFigureMultipliedFromItsValueMatchesTheTextOperations) {
    std::vector<std::string> texts = {"0",
                                      "-0",
                                      "-0.00001",
                                      " -1.5",
                                      " 2.5",
                                      "",
                                      "NaN",
                                      "abc",
                                      "12345.678",
                                      "-12345.678",
                                      "0.00005",
                                      "99999999999999999999999999999999999999",
                                      "-0.99999999999999999999999999999999999999",
                                      "1e-40",
                                      "123456.5e30",
                                      "1e200",
                                      "7e3",
                                      "1.",
                                      ".5",
                                      "+3.14159"};
    std::vector<std::string> factors = {"7.1",      "0",
                                        "",         "abc",
                                        "-2",       "1e3",
                                        "0.000001", "123456789.123456789",
                                        "-0.5",     "99999999999999999999999999999999999999",
                                        "1e-30"};
    // These two sizes mark where the hand-written entries end; the selection of pairs in the inner
    // loop relies on them.
    const std::size_t edgeTexts = texts.size();
    const std::size_t edgeFactors = factors.size();
    std::mt19937_64 random(66);
    const auto randomFigure = [&random] {
        std::string text = random() % 3 == 0 ? "-" : "";
        // Up to 40 digits are drawn, so some figures exceed the 38 that a value can hold and are
        // rounded when read.
        const auto digits = 1 + random() % 40;
        for (std::uint64_t d = 0; d < digits; ++d) text += static_cast<char>('0' + random() % 10);
        if (random() % 4 != 0) text.insert(text.size() - random() % digits, ".");
        if (random() % 5 == 0) text += "e" + std::to_string(static_cast<int>(random() % 41) - 20);
        return text;
    };
    for (int i = 0; i < 500; ++i) texts.push_back(randomFigure());
    for (int i = 0; i < 40; ++i) factors.push_back(randomFigure());
    const std::vector<std::int64_t> shownCounts = {-2, 0, 1, 2, 4, 8, 18, 38, 64, 65};
    const std::vector<std::int64_t> productCounts = {-1, 0, 1, 2, 8, 64, 65};
    // Reused for every row, so leftovers of a longer text would show up in the next shorter one.
    std::string shown = "left from the row before, longer than any short figure";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto& text = texts[i];
        for (const std::int64_t shownCount : shownCounts) {
            // This is the value of the figure as shown, after the cut to `shownCount`, and not of
            // the text as typed. The product below has to start from it, because the text function
            // multiplies what was shown.
            const Decimal value = decimalString1Value(text, shownCount);
            writeDecimalString1(shown, value, shownCount);
            ASSERT_EQ(shown, DecimalString1(text, shownCount)) << text << " at " << shownCount;
            // All pairs would take too long, so a generated text meets only the first five factors
            // and those whose index leaves the same remainder by 7. Text 20, the first generated
            // one, gets factors 0 to 4 and then 6, 13, 20 and so on.
            for (std::size_t f = 0; f < factors.size(); ++f) {
                // Edge texts meet every factor; generated ones a few of each kind.
                if (i >= edgeTexts && f % 7 != i % 7 && f >= edgeFactors / 2) continue;
                // The factor is handed over both as a value and as its text, and the two must
                // belong together.
                const Decimal factor = operandOfText(factors[f]);
                for (const std::int64_t count : productCounts) {
                    // Each result is compared with the text multiplication with hold on, so the
                    // product must be cut and filled to its places as well.
                    ASSERT_EQ(multipliedShownValue(value, shown, shownCount, factor, factors[f], count),
                              stringByMultiplyingBy1(shown, factors[f], count, true))
                        << text << " at " << shownCount << " times " << factors[f] << " at " << count;
                }
            }
        }
    }
}

TEST(DecimalTextTest, ValueWriterTakesCommonFiguresAndLeavesTheRestUntouched) {
    struct Case {
        const char* value;
        int places;
        const char* written;  // nullptr: refused, `out` left as it was
    };
    // The writer cuts and never rounds up, so 1.9 at 0 places is 1, and a figure cut to nothing
    // loses its minus: -0.004 at 2 is 0.00. It refuses what is no number, a count of -1 or 65, and
    // a value as long as 1e200.
    const std::vector<Case> cases = {
        {"13.793103448275862", 8, "13.79310344"},
        {"-0.004", 2, "0.00"},
        {"-1.5", 2, "-1.50"},
        {"1500", 0, "1500"},
        {"1.9", 0, "1"},
        {"-7e3", 1, "-7000.0"},
        {"0.00000001", 4, "0.0000"},
        {"0.0005", 4, "0.0005"},
        {"0", 3, "0.000"},
        {"abc", 2, nullptr},
        {"1", -1, nullptr},
        {"1", 65, nullptr},
        {"1e200", 2, nullptr},
    };
    for (const auto& c : cases) {
        // The known text shows whether a refusal really left the string alone; a writer that
        // cleared or began it before returning false would be caught here.
        std::string out = "before";
        const bool wrote = writePlainDecimal(out, Decimal::parse(c.value), c.places);
        EXPECT_EQ(wrote, c.written != nullptr) << c.value << " at " << c.places;
        EXPECT_EQ(out, c.written ? c.written : "before") << c.value << " at " << c.places;
    }
}

TEST(DecimalTextTest, AlwaysRoundingCutsTowardZero) {
    // Both signs move toward zero, so -1.239 gives -1.23, and hold decides whether 1.2 is filled
    // to 1.2000. In decimalString the first flag selects this cut and the second the fill; with
    // neither, 5.10 loses its last zero and reads 5.1.
    expectRows({
        {"1.239 at 2 hold", [] { return decimalStringAlwaysRounding("1.239", 2, true); }, "1.23"},
        {"-1.239 at 2 hold", [] { return decimalStringAlwaysRounding("-1.239", 2, true); }, "-1.23"},
        {"1.2 at 4 hold", [] { return decimalStringAlwaysRounding("1.2", 4, true); }, "1.2000"},
        {"1.2 at 4", [] { return decimalStringAlwaysRounding("1.2", 4, false); }, "1.2"},
        {"abc at 2 hold", [] { return decimalStringAlwaysRounding("abc", 2, true); }, "--"},
        {"decimalString routes always", [] { return decimalString("-5.559", 2, true, false); }, "-5.55"},
        {"decimalString routes hold", [] { return decimalString("5", 2, false, true); }, "5.00"},
        {"decimalString routes plain", [] { return decimalString("5.10", 2, false, false); }, "5.1"},
    });
}

TEST(DecimalTextTest, PowerOfTenScalingsAreUnrounded) {
    // The shifts are 10^9 for Gwei, 10^18 for wei and 10^8 for Satoshi, and no digit is dropped on
    // the way. The power given to stringByMultiplyingByDecimals is narrowed to 16 bits, so 65536 +
    // 2 shifts by 2 places and gives 100.
    expectRows({
        {"1.5 Gwei", [] { return stringByMultiplyingByGwei("1.5"); }, "1500000000"},
        {"1 wei", [] { return stringByMultiplyingBywei("1"); }, "1000000000000000000"},
        {"0.00000001 Satoshi", [] { return stringByMultiplyingBySatoshi("0.00000001"); }, "1"},
        {"1500 x 10^-3", [] { return stringByMultiplyingByDecimals("1500", -3); }, "1.5"},
        {"1 x 10^(65536+2)", [] { return stringByMultiplyingByDecimals("1", 65538); }, "100"},
        {"1.23456789012345678 Gwei", [] { return stringByMultiplyingByGwei("1.23456789012345678"); },
         "1234567890.12345678"},
    });
}

TEST(DecimalTextTest, ComparesByValueWithEmptyAsZeroAndNaNLowest) {
    EXPECT_TRUE(isEqualValue("1.50", "1.5"));
    EXPECT_TRUE(isEqualValue("1e2", "100"));
    EXPECT_TRUE(isEqualValue("", "0"));
    // An empty text is zero here, so it is not bigger than "0", and the next line finds even a
    // tiny amount bigger than it.
    EXPECT_FALSE(isBig("", "0"));
    EXPECT_TRUE(isBig("0.0000001", ""));
    // Text without a number sorts below -100, and two such texts are equal to each other, as with
    // Decimal itself.
    EXPECT_TRUE(isSmall("abc", "-100"));
    EXPECT_FALSE(isBig("abc", "-100"));
    EXPECT_TRUE(isEqualValue("abc", "xyz"));
    // Compared as text, "2" would come after "10"; the result -1 shows that the numbers are
    // compared.
    EXPECT_EQ(ob_compare("2", "10"), -1);
    EXPECT_EQ(ob_compare("10", "2"), 1);
    EXPECT_EQ(ob_compare("10.0", "1e1"), 0);
    EXPECT_TRUE(greaterThanOrEqualto("1", "1.0"));
    EXPECT_TRUE(lessThanOrEqualto("-1", "1"));
    EXPECT_FALSE(lessThanOrEqualto("2", "1"));
    // The two differ only in the 22nd digit, which a double could not tell apart.
    EXPECT_TRUE(isBiggerThan("100000000000000000000.1", "100000000000000000000"));
    EXPECT_TRUE(isSmallerThan("-5", "-4.99"));
    EXPECT_TRUE(isEquals("0.10", ".1"));
}

// No count leaves the amount as written; a count that is no whole number
// of a figure's places draws nothing.
TEST(DecimalTextTest, AmountFormatterPassesPlaceholdersAndRefusesBadCounts) {
    // The count must be a whole number with nothing around it: "+2" is accepted, while " 2", "2.0"
    // and a number too big give "--". An empty count means no rounding or filling. An empty amount
    // comes back empty and "--" stays "--", so a placeholder can pass through again. Without hold
    // the places are a limit only, and 1e-07 at 8 reads 0.0000001.
    expectRows({
        {"0.1 to 8 hold", [] { return formatAmountUseDecimal("0.1", "8", true, AmountSign::signedValue); },
         "0.10000000"},
        {"1.239 to 2", [] { return formatAmountUseDecimal("1.239", "2", false, AmountSign::signedValue); }, "1.23"},
        {"-1.239 to 2 hold", [] { return formatAmountUseDecimal("-1.239", "2", true, AmountSign::signedValue); },
         "-1.23"},
        {"1.2 to +2 hold", [] { return formatAmountUseDecimal("1.2", "+2", true, AmountSign::signedValue); }, "1.20"},
        {"1e-7 to 8", [] { return formatAmountUseDecimal("1e-07", "8", false, AmountSign::signedValue); }, "0.0000001"},
        {"empty amount", [] { return formatAmountUseDecimal("", "2", true, AmountSign::signedValue); }, ""},
        {"placeholder", [] { return formatAmountUseDecimal("--", "2", true, AmountSign::signedValue); }, "--"},
        {"decimals 2.0", [] { return formatAmountUseDecimal("1.239", "2.0", true, AmountSign::signedValue); }, "--"},
        {"decimals empty", [] { return formatAmountUseDecimal("1.239", "", true, AmountSign::signedValue); }, "1.239"},
        {"decimals ' 2'", [] { return formatAmountUseDecimal("1.239", " 2", true, AmountSign::signedValue); }, "--"},
        {"decimals too big",
         [] { return formatAmountUseDecimal("1.239", "99999999999999999999", true, AmountSign::signedValue); }, "--"},
    });
}

// An amount is read as the decimal texts read it: white space at the start
// skipped and the longest leading number taken; what holds no number, or one
// no figure can show, is "--", and so is a negative amount.
TEST(DecimalTextTest, AmountFormatterReadsTheLeadingNumberAndShowsNoNumberAsADoubleDash) {
    // A constexpr constant passed by value needs no capture, so the functions in the table can
    // keep their empty brackets.
    constexpr auto kAmount = AmountSign::nonNegative;
    // The last argument decides about a minus: -7.08 is "--" as an amount and "-7.08" as a signed
    // value. 50 places are refused with and without filling, even though 7.08 itself needs only
    // two. "  7.5" reads as 7.50 and "12abc" as 12.00, but "inf" and 1e400 give "--".
    expectRows({
        {"leading spaces", [] { return formatAmountUseDecimal("  7.5", "2", true, kAmount); }, "7.50"},
        {"a trailing rest", [] { return formatAmountUseDecimal("12abc", "2", true, kAmount); }, "12.00"},
        {"both, no count", [] { return formatAmountUseDecimal(" 12abc", "", true, kAmount); }, "12"},
        {"no number", [] { return formatAmountUseDecimal("abc", "2", true, kAmount); }, "--"},
        {"NaN", [] { return formatAmountUseDecimal("NaN", "2", true, kAmount); }, "--"},
        {"inf", [] { return formatAmountUseDecimal("inf", "2", true, kAmount); }, "--"},
        {"past any figure", [] { return formatAmountUseDecimal("1e400", "2", true, kAmount); }, "--"},
        {"NaN without a count", [] { return formatAmountUseDecimal("NaN", "", true, kAmount); }, "--"},
        {"a negative amount", [] { return formatAmountUseDecimal("-7.08", "2", true, kAmount); }, "--"},
        {"a negative change", [] { return formatAmountUseDecimal("-7.08", "2", true, AmountSign::signedValue); },
         "-7.08"},
        {"50 places filled", [] { return formatAmountUseDecimal("7.08", "50", true, kAmount); }, "--"},
        {"50 places trimmed", [] { return formatAmountUseDecimal("7.08", "50", false, kAmount); }, "--"},
    });
}

TEST(DecimalTextTest, DirectedRoundingCutsOrMovesAwayFromZero) {
    // The third argument chooses the direction by size, not by order: true cuts toward zero, false
    // moves away from it, so -1.231 gives -1.23 or -1.24. RoundingMode::Up would take the same
    // value to -1.23. A count of 40000 gives "--" here and is not narrowed as it is for addition.
    // For empty input newDecimalString answers "--" but newNumberFormat an empty text.
    expectRows({
        {"1.231 up", [] { return newDecimalString("1.231", 2, false, false); }, "1.24"},
        {"-1.231 up", [] { return newDecimalString("-1.231", 2, false, false); }, "-1.24"},
        {"1.231 down", [] { return newDecimalString("1.231", 2, true, false); }, "1.23"},
        {"-1.231 down", [] { return newDecimalString("-1.231", 2, true, false); }, "-1.23"},
        {"5 hold 2", [] { return newDecimalString("5", 2, true, true); }, "5.00"},
        {"5 hold 0 adds no point", [] { return newDecimalString("5", 0, true, true); }, "5"},
        {"empty receiver", [] { return newDecimalString("", 2, true, false); }, "--"},
        {"count beyond 16 bits", [] { return newDecimalString("5", 40000, true, false); }, "--"},
        {"newNumberFormat empty", [] { return newNumberFormat("", 2, true, true); }, ""},
        {"newNumberFormat 1.239", [] { return newNumberFormat("1.239", 2, true, true); }, "1.23"},
    });
}

TEST(DecimalTextTest, ExponentExpansionGoesThroughADouble) {
    // A double carries about 17 significant digits, so the 20-digit text comes back shortened to
    // 0.12345678901234568. Text that is not wholly a number, such as "abc" or " 1", is returned
    // unchanged, while nan, infinity and values too large to show become "--". 1e300 is among
    // these although a double can hold it.
    expectRows({
        {"1E-8", [] { return decimalNumberWithDouble("1E-8"); }, "0.00000001"},
        {"1e-07", [] { return decimalNumberWithDouble("1e-07"); }, "0.0000001"},
        {"1.5e3", [] { return decimalNumberWithDouble("1.5e3"); }, "1500"},
        {"+2", [] { return decimalNumberWithDouble("+2"); }, "2"},
        {"20 digits keep 17", [] { return decimalNumberWithDouble("0.12345678901234567890"); }, "0.12345678901234568"},
        {"abc", [] { return decimalNumberWithDouble("abc"); }, "abc"},
        {"empty", [] { return decimalNumberWithDouble(""); }, ""},
        {"leading blank", [] { return decimalNumberWithDouble(" 1"); }, " 1"},
        {"nan", [] { return decimalNumberWithDouble("nan"); }, "--"},
        {"-inf", [] { return decimalNumberWithDouble("-inf"); }, "--"},
        {"1e400", [] { return decimalNumberWithDouble("1e400"); }, "--"},
        {"1e300", [] { return decimalNumberWithDouble("1e300"); }, "--"},
    });
    EXPECT_DOUBLE_EQ(StringToFloat("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(stringToFloat("1e2"), 100);
    // The whole text has to be a number: a leading blank or a trailing letter gives 0, not the
    // part that could be read.
    EXPECT_DOUBLE_EQ(StringToFloat(" 1"), 0);
    EXPECT_DOUBLE_EQ(StringToFloat("1x"), 0);
}

TEST(DecimalTextTest, LocaleFormattingIsForDisplayOnly) {
    // The current locale is shared by the whole process, so it is set before each group of checks
    // instead of relying on the machine.
    platform::Locale::setCurrent(platform::Locale::named("en_US"));
    EXPECT_EQ(formatterNumber(1234.5678), "1234.57");
    EXPECT_EQ(formatterNumber(2.5, 0), "2");  // half-even
    // 0.125 is exact in binary, so this is a true tie, and it goes to the even digit: 0.12, not
    // 0.13.
    EXPECT_EQ(formatterNumber(0.125, 2), "0.12");
    // The count is the most places to show; a whole number gets no zeros.
    EXPECT_EQ(formatterNumber(7, 4), "7");
    // Grouping commas are accepted when reading, although the formatter above writes none.
    EXPECT_EQ(numberFromString("1,234.5"), 1234.5);
    EXPECT_FALSE(numberFromString("abc"));
    // In this locale the comma is the decimal mark, so "1,5" is one and a half. Text written under
    // one locale may read differently under another.
    platform::Locale::setCurrent(platform::Locale::named("de_DE"));
    EXPECT_EQ(formatterNumber(1234.5678), "1234,57");
    EXPECT_EQ(numberFromString("1,5"), 1.5);
    // Clears the setting so that later tests in the same process do not inherit the German one.
    // The checks above are all EXPECT, so a failing one does not skip this line.
    platform::Locale::setCurrent(std::nullopt);
}

TEST(DecimalTextTest, StringLayerForwardsBothFlagsToTheSameResult) {
    EXPECT_EQ(stringByAding("1.239", "1", 2), "2.23");
    // 5.55 - 10 is -4.45 and the positive first operand rounds it down to -4.5, whichever way the
    // flag is set.
    EXPECT_EQ(stringBySubtracting("5.55", "10", 1, true), "-4.5");
    EXPECT_EQ(stringBySubtracting("5.55", "10", 1, false), "-4.5");
    EXPECT_EQ(stringByDividing("10", "3", 2, true), stringByDividing("10", "3", 2, false));
    // Both calls give 4.50, so the zeros come with the first flag and the last one changes nothing
    // here.
    EXPECT_EQ(stringByMultiplying("1.5", "3", 2, true, true), "4.50");
    EXPECT_EQ(stringByMultiplying("1.5", "3", 2, true, false), "4.50");
    EXPECT_EQ(limitSatoshi(), "0.0001");
}

}  // namespace
}  // namespace Keelbase
