/*
 * Runs the same operations twice, once through the members of Decimal and once through the
 * functions of decimal_general, and requires the same sign, digits and exponent from both. Two
 * helpers do this, one for a pair of values and one for shifts by a power of ten, and both walk
 * one shared list of roundings. One test feeds them hand-picked edge values and the next generated
 * ones, so a rounding added to the list reaches both. The last test stands apart and checks only
 * the written text.
 */
#include "keelbase/foundation/DecimalGeneral.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Keelbase {
namespace {

// Every part of the value, so two results agree only bit for bit.
std::string fastPathBits(const Decimal& d) {
    // NaN returns before the sign, digits and exponent are read, so two not-a-number results agree
    // whatever else they hold.
    if (d.isNaN()) return "NaN";
    // Comparing with == would be too weak here: it takes -0 and 0 as equal, while this text gives
    // them different signs.
    return std::string(d.isNegative() ? "-" : "+") + d.coefficientDigits() + "e" + std::to_string(d.exponent());
}

std::string fastPathName(const std::optional<DecimalRounding>& r) {
    if (!r) return "exact";
    return std::to_string(r->scale) + "/" + std::to_string(static_cast<int>(r->mode));
}

Decimal fastPathValue(const std::string& text) {
    return text == "NaN" ? Decimal::notANumber() : Decimal::parse(text);
}

const std::vector<std::optional<DecimalRounding>>& fastPathRoundings() {
    // The empty entry asks for the unrounded form. The scales reach from -32768 to 32767, the ends
    // of a 16-bit number, and the negative ones round to the left of the point.
    static const std::vector<std::optional<DecimalRounding>> list = {
        std::nullopt,
        DecimalRounding{0, RoundingMode::Plain},
        DecimalRounding{2, RoundingMode::Down},
        DecimalRounding{2, RoundingMode::Up},
        DecimalRounding{2, RoundingMode::Plain},
        DecimalRounding{8, RoundingMode::Bankers},
        DecimalRounding{1, RoundingMode::Bankers},
        DecimalRounding{18, RoundingMode::Down},
        DecimalRounding{38, RoundingMode::Up},
        DecimalRounding{-3, RoundingMode::Plain},
        DecimalRounding{-19, RoundingMode::Up},
        DecimalRounding{32767, RoundingMode::Down},
        DecimalRounding{-32768, RoundingMode::Up},
    };
    return list;
}

// Checks every fast operation on the pair against the general arithmetic.
void expectSameAsGeneral(const Decimal& a, const Decimal& b, const std::string& label) {
    for (const auto& r : fastPathRoundings()) {
        const std::string where = label + " at " + fastPathName(r);
        EXPECT_EQ(fastPathBits(a.add(b, r)), fastPathBits(decimal_general::add(a, b, r))) << "add " << where;
        EXPECT_EQ(fastPathBits(a.subtract(b, r)), fastPathBits(decimal_general::subtract(a, b, r)))
            << "subtract " << where;
        EXPECT_EQ(fastPathBits(a.multiply(b, r)), fastPathBits(decimal_general::multiply(a, b, r)))
            << "multiply " << where;
    }
    // An ordering takes no rounding, so it is checked once per pair, outside the loop.
    EXPECT_EQ((a <=> b), decimal_general::compare(a, b)) << "compare " << label;
}

void expectShiftsAsGeneral(const Decimal& d, const std::string& label) {
    // The outer powers, -32800 and 32800, do not fit in 16 bits. 19 and 20 stand where a
    // coefficient outgrows 64 bits, 38 and 40 at and past the 38 digits a value can hold.
    for (const int power : {-32800, -40, -38, -20, -19, -2, -1, 0, 1, 2, 19, 20, 38, 40, 32767, 32800}) {
        for (const auto& r : fastPathRoundings()) {
            EXPECT_EQ(fastPathBits(d.multiplyByPowerOf10(power, r)),
                      fastPathBits(decimal_general::multiplyByPowerOf10(d, power, r)))
                << label << " x 10^" << power << " at " << fastPathName(r);
        }
    }
    // A shift by 10^0 leaves the value alone, so only its rounding remains to compare with
    // rounded. The empty entry is skipped because rounded must be given a rounding.
    for (const auto& r : fastPathRoundings())
        if (r) {
            EXPECT_EQ(fastPathBits(d.rounded(*r)), fastPathBits(decimal_general::multiplyByPowerOf10(d, 0, r)));
        }
}

TEST(DecimalFastPathTest, EdgeValuesGiveTheGeneralResultBitForBit) {
    // Pairs within each group: values at the ends of the exponent meet the
    // others only far apart, where both ways are the general one (and slow).
    const std::vector<std::vector<std::string>> groups = {
        {"0", "-0", "0e-30", "1", "-1", "5", "0.5", "-0.5", "2.5", "-2.5", "0.002", "100", "-100", "123.456",
         // Where a carry adds a digit, and either side of 64 bits.
         "9999999999999999999", "18446744073709551615", "18446744073709551616", "-18446744073709551615",
         "1.8446744073709551615e38", "1e19", "1e-19", "1e20", "5e-20", "0.0000000000000000015", "999999999999999999e-5",
         "7e-30",
         // The largest coefficient and a 38-digit quotient.
         "99999999999999999999999999999999999999", "-99999999999999999999999999999999999999",
         "0.05263157894736842105263157894736842105", "NaN"},
        {"1e32767", "9e32767", "-9e32767", "99999999999999999999e32767", "1e32740", "NaN"},
        {"1e-32768", "-1e-32768", "5e-32768", "99999999999999999999e-32768", "1e-32740"},
    };
    for (const auto& values : groups) {
        for (const auto& x : values) {
            const Decimal a = fastPathValue(x);
            expectShiftsAsGeneral(a, x);
            // Each value meets the whole group, itself included, so both orders of a pair occur.
            // Subtraction needs that: 5 - 0.5 and 0.5 - 5 are different cases.
            for (const auto& y : values) expectSameAsGeneral(a, fastPathValue(y), x + " and " + y);
        }
    }
}

TEST(DecimalFastPathTest, GeneratedPairsGiveTheGeneralResultBitForBit) {
    std::mt19937_64 rng(20261220);
    const auto coefficientText = [&] {
        // Mostly within 64 bits, as prices and amounts are; some beyond.
        const int digits = static_cast<int>(rng() % 24) + 1;
        std::string text;
        for (int i = 0; i < digits; ++i) text += static_cast<char>('0' + rng() % 10);
        // Runs of nines and of zeros make carries and trailing zeros.
        if (rng() % 5 == 0) text = std::string(static_cast<std::size_t>(digits), '9');
        // These zeros come on top of the 1 to 24 digits drawn above, so a coefficient can reach 29
        // digits.
        if (rng() % 5 == 0) text += std::string(rng() % 6, '0');
        return text;
    };
    const auto value = [&] {
        const int exponent = static_cast<int>(rng() % 51) - 25;
        return Decimal::parse((rng() % 2 ? "-" : "") + coefficientText() + "e" + std::to_string(exponent));
    };
    for (int i = 0; i < 3000; ++i) {
        const Decimal a = value();
        // About one pair in eight is a value and its own negative. The sum then cancels to zero,
        // which independent draws would hardly ever do.
        const Decimal b = rng() % 8 == 0 ? a.negated() : value();
        const std::string label = a.toString() + " and " + b.toString();
        expectSameAsGeneral(a, b, label);
        const int power = static_cast<int>(rng() % 61) - 30;
        // The list is a static inside the function, so this reference stays valid through the
        // checks below.
        const auto& r = fastPathRoundings()[rng() % fastPathRoundings().size()];
        EXPECT_EQ(fastPathBits(a.multiplyByPowerOf10(power, r)),
                  fastPathBits(decimal_general::multiplyByPowerOf10(a, power, r)))
            << a.toString() << " x 10^" << power << " at " << fastPathName(r);
        // A single bad pair can fail under many roundings at once; leaving the loop after it keeps
        // the first failing pair easy to find.
        if (::testing::Test::HasFailure()) break;
    }
}

// The text written from a value, for exponents inside and beyond the buffer
// the common texts are built in.
TEST(DecimalFastPathTest, WritesLongAndShortTextsAlike) {
    // Each expected text is built from counted zeros. 12e93 takes 95 characters and -12e94 takes
    // 97; on the small side 1e-93 takes 95 and -25e-95 takes 98, its 95 places being 93 zeros and
    // the two digits.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"-0.0015", "-0.0015"},
        {"1.5e9", "1500000000"},
        {"5e-2", "0.05"},
        {"-123.456", "-123.456"},
        {"12e93", "12" + std::string(93, '0')},
        {"-12e94", "-12" + std::string(94, '0')},
        {"1e-93", "0." + std::string(92, '0') + "1"},
        {"-25e-95", "-0." + std::string(93, '0') + "25"},
        {"99999999999999999999999999999999999999e-38", "0.99999999999999999999999999999999999999"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(Decimal::parse(text).toString(), written) << text;
}

}  // namespace
}  // namespace Keelbase
