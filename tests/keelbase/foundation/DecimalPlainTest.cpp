/*
 * Checks the short way of reading a plain number, digits with an optional minus and point, against
 * the full parse of Decimal. Accepted texts must give the same sign, digits and exponent as
 * parseExact, and refused ones must come back empty so that a caller can turn to the general
 * reading. The same idea covers the neighbouring helpers: a value built from parts is held against
 * the parse of its text, and a scaled whole number against the rounding of Decimal itself.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "keelbase/foundation/Decimal.hpp"
#include "keelbase/foundation/DecimalPlain.hpp"

namespace Keelbase {
namespace {

// The reader's value is what the decimal's own parse makes of the same text:
// same sign, digits and exponent.
void expectSameAsParse(std::string_view text, const PlainDecimal& read) {
    const auto parsed = Decimal::parseExact(text);
    // ASSERT leaves only this helper, not the calling test. It must come before the lines below,
    // which read through the optional.
    ASSERT_TRUE(parsed.has_value()) << text;
    const Decimal value = read.value();
    // The three parts are compared one by one because == on the values would let a lost minus sign
    // on zero pass.
    EXPECT_EQ(value.isNegative(), parsed->isNegative()) << text;
    EXPECT_EQ(value.exponent(), parsed->exponent()) << text;
    EXPECT_EQ(value.coefficientDigits(), parsed->coefficientDigits()) << text;
}

TEST(DecimalPlain, ReadsPlainTextAsItsDigitsAndPlaces) {
    // `digits` is the number with its point taken out, `places` the digits after the point, and
    // `count` all digits read, leading zeros included. So -0012.50 gives 1250, 2 and 6.
    struct Row {
        const char* text;
        std::uint64_t digits;
        int places;
        int count;
        bool negative;
    };
    // Nineteen digits is the most that is taken, since even nineteen nines stay below 2^64. The
    // count covers zeros too: 0.000000000000000001 has 18 places and uses up all 19.
    const std::vector<Row> rows = {
        {"0", 0, 0, 1, false},
        {"-0", 0, 0, 1, true},
        {"-0.000", 0, 3, 4, true},
        {"7.25", 725, 2, 3, false},
        {"-0012.50", 1250, 2, 6, true},
        {"100", 100, 0, 3, false},
        {"0.00000001", 1, 8, 9, false},
        {"1234567890123456789", 1234567890123456789ull, 0, 19, false},
        {"9999999999999999999", 9999999999999999999ull, 0, 19, false},
        {"-999999999.9999999999", 9999999999999999999ull, 10, 19, true},
        {"0.000000000000000001", 1, 18, 19, false},
    };
    for (const auto& row : rows) {
        const auto read = plainDecimal(row.text);
        ASSERT_TRUE(read.has_value()) << row.text;
        EXPECT_EQ(read->digits, row.digits) << row.text;
        EXPECT_EQ(read->places, row.places) << row.text;
        EXPECT_EQ(read->count, row.count) << row.text;
        EXPECT_EQ(read->negative, row.negative) << row.text;
        // The length includes the minus sign and the point, so a full read ends exactly at the end
        // of the text.
        EXPECT_EQ(read->length, std::string_view(row.text).size()) << row.text;
        expectSameAsParse(row.text, *read);
        // The shape alone sits where the full read found the digits.
        const auto shape = plainDecimalShape(row.text);
        ASSERT_TRUE(shape.has_value()) << row.text;
        EXPECT_EQ(shape->places, row.places) << row.text;
        EXPECT_EQ(shape->count, row.count) << row.text;
        EXPECT_EQ(shape->negative, row.negative) << row.text;
        EXPECT_EQ(shape->length, read->length) << row.text;
    }
}

// What decides is the number of digits, not the size of the value. 00000000000000000001 is only 1
// but has 20 digits, and 18446744073709551615 would just fit in 64 bits, yet both are refused.
TEST(DecimalPlain, AnythingElseIsLeftToTheGeneralReading) {
    // Other forms, and more digits than 64 bits surely hold (the 20th digit
    // could wrap): callers read these the general way.
    for (const char* text : {"",
                             "-",
                             ".",
                             ".5",
                             "-.5",
                             "5.",
                             "-5.",
                             "+5",
                             " 5",
                             "5 ",
                             "1e3",
                             "1.5e3",
                             "5.5.5",
                             "1,5",
                             "NaN",
                             "inf",
                             "0x10",
                             "12345678901234567890",
                             "18446744073709551615",
                             "0.0000000000000000001",
                             "1234567890.1234567890",
                             "00000000000000000001",
                             "--5",
                             "5-"}) {
        EXPECT_FALSE(plainDecimal(text).has_value()) << text;
        EXPECT_FALSE(plainDecimalShape(text).has_value()) << text;
    }
}

TEST(DecimalPlain, LeadingReadStopsWhereThePlainNumberEnds) {
    struct Row {
        const char* text;
        std::size_t length;  // 0: nothing read
    };
    // A point counts only with a digit after it, so "5." stops after one character. A run of too
    // many digits is refused as a whole, not cut: the 21-digit text gives 0 and not 19.
    const std::vector<Row> rows = {
        {"1.0717734625362931e+20", 18},
        {"-5e-324", 2},
        {"5.", 1},
        {"12abc", 2},
        {"0.5.5", 3},
        {"-", 0},
        {"inf", 0},
        {".5", 0},
        {"123456789012345678901", 0},
    };
    for (const auto& row : rows) {
        const auto read = leadingPlainDecimal(row.text);
        EXPECT_EQ(read ? read->length : 0, row.length) << row.text;
        // Only the part that was read is parsed again, because parseExact would refuse the rest,
        // such as the "abc" of "12abc".
        if (read) expectSameAsParse(std::string_view(row.text).substr(0, read->length), *read);
    }
}

TEST(DecimalPlain, GeneratedTextsReadAsTheDecimalParses) {
    // Random digit strings of 1 to 19 digits, the point anywhere, with and
    // without a minus and leading zeros.
    std::uint64_t state = 0x2545F4914F6CDD1Dull;
    const auto next = [&state] {
        // These xor and shift steps turn a zero state into zero again for good, so the starting
        // value must not be zero.
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (int k = 0; k < 20000; ++k) {
        const int digits = 1 + static_cast<int>(next() % 19);
        std::string text;
        if (next() % 2) text += '-';
        // Every third text uses only the digits 0 and 1, which makes leading zeros and long runs
        // of zeros common.
        for (int d = 0; d < digits; ++d) text += static_cast<char>('0' + next() % (k % 3 == 0 ? 2 : 10));
        // The point falls at 0 to digits - 1 places from the end, so at least one digit stays in
        // front of it. A text like ".5" would be refused.
        const int point = static_cast<int>(next() % static_cast<std::uint64_t>(digits));
        // Counting from the end keeps the minus sign out of the sum: "-1234" with 2 places goes in
        // at index 3 and becomes "-12.34". Zero places adds no point, since "5." is not plain.
        if (point > 0) text.insert(text.size() - static_cast<std::size_t>(point), 1, '.');
        const auto read = plainDecimal(text);
        ASSERT_TRUE(read.has_value()) << text;
        EXPECT_EQ(read->count, digits) << text;
        EXPECT_EQ(read->places, point) << text;
        expectSameAsParse(text, *read);
    }
}

// The pairs stand at and beyond both ends of the exponent, where digits and exponent may not fit
// as given. The parse of the same number written with an "e" decides what must come out, not a
// number included.
TEST(DecimalPlain, PartsOutsideTheExponentRangeBecomeWhatTheTextReadsAs) {
    for (const auto& [digits, exponent] : std::vector<std::pair<std::uint64_t, int>>{{1, Decimal::kMinExponent - 1},
                                                                                     {15, Decimal::kMinExponent - 1},
                                                                                     {1, Decimal::kMaxExponent},
                                                                                     {1000, Decimal::kMaxExponent},
                                                                                     {18446744073709551615ull, 0},
                                                                                     {1, Decimal::kMaxExponent + 40},
                                                                                     {0, 12}}) {
        const std::string text = std::to_string(digits) + "e" + std::to_string(exponent);
        const Decimal parsed = Decimal::parse(text);
        const Decimal made = decimalFromParts(false, digits, exponent);
        EXPECT_EQ(made.isNaN(), parsed.isNaN()) << text;
        EXPECT_EQ(made.exponent(), parsed.exponent()) << text;
        EXPECT_EQ(made.coefficientDigits(), parsed.coefficientDigits()) << text;
        EXPECT_EQ(decimalFromParts(true, digits, exponent).toString(), Decimal::parse("-" + text).toString()) << text;
    }
}

// A cut toward zero of value x 10^power, against the decimal's own rounding
// to a whole number; nothing once the whole number leaves 64 bits.
TEST(DecimalPlain, ScaledWholeIsTheValueCutTowardZero) {
    // Down goes to the lower value, also below zero, so a negative value needs Up to be cut toward
    // zero. -0.0506 x 10 is -0.506, which Up takes to 0 and Down would take to -1.
    const auto cut = [](const Decimal& value, int power) {
        const auto toward = value.isNegative() ? RoundingMode::Up : RoundingMode::Down;
        return value.multiplyByPowerOf10(power, DecimalRounding{0, toward});
    };
    const auto same = [&cut](const Decimal& value, int power) {
        const auto whole = decimalScaledWhole(value, power);
        const Decimal expected = cut(value, power);
        // The lowest 64-bit number is left out, so the range is the same on both sides of zero.
        // 922337203685477580.7 x 10 is exactly INT64_MAX and still fits; 9223372036854775808 x 1
        // does not.
        const bool fits = expected >= Decimal::fromInt64(INT64_MIN + 1) && expected <= Decimal::fromInt64(INT64_MAX);
        ASSERT_EQ(whole.has_value(), fits) << value.toString() << " e" << power;
        if (whole) {
            EXPECT_EQ(Decimal::fromInt64(*whole), expected) << value.toString() << " e" << power;
        }
    };
    for (const char* text :
         {"0", "-0", "0.0506", "-0.0506", "0.098", "9223372036854775807", "9223372036854775808", "-9223372036854775807",
          "922337203685477580.7", "0.0526315789473684210526315789473684210526",
          "-0.0526315789473684210526315789473684210526", "12345678901234567890123456789.99999999", "1e-40", "1e18",
          "1e19", "5e-20", "18446744073709551615", "1844674407370955161.5"})
        for (int power : {-2, 0, 1, 4, 18, 19, 40}) same(Decimal::parse(text), power);
    EXPECT_FALSE(decimalScaledWhole(Decimal::notANumber(), 4).has_value());
    // The quotients are mostly endless fractions filled up to 38 digits, of both signs, and the
    // divisor starts at 1. With -50 / 14 the value x 10^4 is -35714.28..., so -35714 is expected.
    for (int a = -50; a <= 50; a += 7)
        for (int b = 1; b <= 400; b += 13) same(Decimal::fromInt64(a).divide(Decimal::fromInt64(b)), 4);
}

}  // namespace
}  // namespace Keelbase
