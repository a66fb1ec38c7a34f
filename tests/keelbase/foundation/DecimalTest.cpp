/*
 * Pins down what Decimal promises: how text is read and written, exact arithmetic up to 38
 * significant digits, the four rounding modes, the order of values and the conversion to double.
 * Tables of fixed cases come first. Random values then have to satisfy identities that hold only
 * for exact arithmetic. Products too long for 38 digits are checked against a separate reference
 * that multiplies and rounds strings of digits, so it shares only parse and comparison with the
 * code under test.
 */
#include "keelbase/foundation/Decimal.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace Keelbase {
namespace {

// `written` is what toString gives for the parsed input, with "NaN" standing for input that holds
// no number.
struct TextCase {
    std::string input;
    std::string written;
};

TEST(DecimalTest, ReadsTheLeadingNumberAndWritesPlainNotation) {
    // An exponent counts only when digits follow it, so "12e" and "12e+" are 12. Too large an
    // exponent gives NaN, too small a one gives 0. In the 40-digit case the last two digits, 51,
    // are over half of a unit, so the 38 kept digits end in 79 in place of 78, with two zeros
    // after them.
    const std::vector<TextCase> cases = {
        {"1.5", "1.5"},
        {"  12abc", "12"},
        {"\t-0.0015xyz", "-0.0015"},
        {"+3", "3"},
        {".5", "0.5"},
        {"5.", "5"},
        {"-1.2300", "-1.23"},
        {"-0", "0"},
        {"0.000", "0"},
        {"1e-7", "0.0000001"},
        {"1.5E9", "1500000000"},
        {"12e", "12"},
        {"12e+", "12"},
        {"3e-2x", "0.03"},
        {"1.2.3", "1.2"},
        {"0.10000000000000001", "0.10000000000000001"},
        {"123456789012345678.123456789012", "123456789012345678.123456789012"},
        // Either side of 19 digits, where the coefficient outgrows 64 bits.
        {"9999999999999999999", "9999999999999999999"},
        {"10000000000000000000", "10000000000000000000"},
        {"18446744073709551616", "18446744073709551616"},
        {"-100000000000000000005e-3", "-100000000000000000.005"},
        {"1000000000000000000000000000000000000.1", "1000000000000000000000000000000000000.1"},
        {"000.000100", "0.0001"},
        // Beyond 38 significant digits the value rounds halves away from zero.
        {"1234567890123456789012345678901234567851", "1234567890123456789012345678901234567900"},
        {"-0.123456789012345678901234567890123456785", "-0.12345678901234567890123456789012345679"},
        {"", "NaN"},
        {"abc", "NaN"},
        {"-", "NaN"},
        {".", "NaN"},
        {"e5", "NaN"},
        {"1e40000", "NaN"},
        {"1e-40000", "0"},
        {"1e999999999999999999999", "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(Decimal::parse(c.input).toString(), c.written) << "input: " << c.input;
}

// parse skips leading white space and ignores what follows the number; parseExact refuses both, so
// the whole text must be the number.
TEST(DecimalTest, ExactReadingRejectsSurroundingText) {
    EXPECT_EQ(Decimal::parseExact("1.25")->toString(), "1.25");
    EXPECT_EQ(Decimal::parseExact("-2e3")->toString(), "-2000");
    EXPECT_FALSE(Decimal::parseExact(" 1"));
    EXPECT_FALSE(Decimal::parseExact("1 "));
    EXPECT_FALSE(Decimal::parseExact("12abc"));
    EXPECT_FALSE(Decimal::parseExact(""));
}

TEST(DecimalTest, ArithmeticIsExactWhereBinaryFloatingPointIsNot) {
    EXPECT_EQ(Decimal::parse("0.1").add(Decimal::parse("0.2")).toString(), "0.3");
    EXPECT_EQ(Decimal::parse("1.1").multiply(Decimal::parse("1.1")).toString(), "1.21");
    // The first value has 20 significant digits, more than a double can hold, so the cent would be
    // lost in binary floating point.
    EXPECT_EQ(Decimal::parse("100000000000000000.01").subtract(Decimal::parse("0.01")).toString(),
              "100000000000000000");
    // The sum has 39 digits but only one that is not zero, so a coefficient with an exponent still
    // holds it exactly.
    EXPECT_EQ(Decimal::parse("99999999999999999999999999999999999999").add(Decimal::parse("1")).toString(),
              "100000000000000000000000000000000000000");
    // Unrounded division keeps 38 significant digits, the last rounded half away.
    EXPECT_EQ(Decimal::parse("10").divide(Decimal::parse("3")).toString(), "3.3333333333333333333333333333333333333");
    // Half away from zero works on the size of the number: the digits end in 67 for -2 / 3 just as
    // they would for 2 / 3.
    EXPECT_EQ(Decimal::parse("-2").divide(Decimal::parse("3")).toString(), "-0.66666666666666666666666666666666666667");
    // The two values lie 60000 places apart, so the small one vanishes in the rounding. What
    // remains is a 1 with 30000 zeros, 30001 characters.
    EXPECT_EQ(Decimal::parse("1e30000").add(Decimal::parse("1e-30000")).toString().size(), 30001u);
}

TEST(DecimalTest, UndefinedAndOverflowingResultsAreNotANumber) {
    EXPECT_TRUE(Decimal::parse("1").divide(Decimal()).isNaN());
    EXPECT_TRUE(Decimal::parse("1").add(Decimal::notANumber()).isNaN());
    // Not a number wins even over a factor of zero.
    EXPECT_TRUE(Decimal::notANumber().multiply(Decimal::parse("0")).isNaN());
    // A written exponent of 32790 still makes a number; only the further factors of 1e20 and
    // 10^100 below push it out of range.
    const Decimal huge = Decimal::parse("9e32790");
    EXPECT_FALSE(huge.isNaN());
    EXPECT_TRUE(huge.multiply(Decimal::parse("1e20")).isNaN());
    EXPECT_TRUE(huge.multiplyByPowerOf10(100).isNaN());
    // Far below the smallest exponent a value rounds to zero.
    EXPECT_TRUE(Decimal::parse("1e-30000").multiply(Decimal::parse("1e-30000")).isZero());
}

struct RoundingCase {
    std::string value;
    int scale;
    RoundingMode mode;
    std::string expected;
};

TEST(DecimalTest, RoundsToAScaleInEachMode) {
    // Down goes to the lower value and Up to the higher, whatever the sign: -1.231 becomes -1.24
    // and -1.23. Plain takes a half away from zero, Bankers to the even neighbour, so 2.5 gives 3
    // and 2. A remainder far below the scale still counts: 1e-200 at 5 places goes Up to 0.00001.
    // A negative scale rounds left of the point, 1234 at -1 to 1230.
    const std::vector<RoundingCase> cases = {
        {"1.231", 2, RoundingMode::Down, "1.23"},
        {"-1.231", 2, RoundingMode::Down, "-1.24"},
        {"1.231", 2, RoundingMode::Up, "1.24"},
        {"-1.231", 2, RoundingMode::Up, "-1.23"},
        {"1.23", 2, RoundingMode::Up, "1.23"},
        {"2.5", 0, RoundingMode::Plain, "3"},
        {"-2.5", 0, RoundingMode::Plain, "-3"},
        {"2.49", 0, RoundingMode::Plain, "2"},
        {"2.5", 0, RoundingMode::Bankers, "2"},
        {"3.5", 0, RoundingMode::Bankers, "4"},
        {"2.51", 0, RoundingMode::Bankers, "3"},
        {"1234", -1, RoundingMode::Down, "1230"},
        {"1234", -1, RoundingMode::Up, "1240"},
        {"-1234", -2, RoundingMode::Down, "-1300"},
        {"9.999", 2, RoundingMode::Up, "10"},
        {"0.0001", 2, RoundingMode::Up, "0.01"},
        {"-0.0001", 2, RoundingMode::Up, "0"},
        {"1e-200", 5, RoundingMode::Up, "0.00001"},
        {"-1e-200", 5, RoundingMode::Down, "-0.00001"},
        {"1e-200", 5, RoundingMode::Plain, "0"},
        {"7", 4, RoundingMode::Down, "7"},
    };
    for (const auto& c : cases) {
        // The scale is a 16-bit number and braces forbid a narrowing conversion, hence the cast.
        const Decimal r = Decimal::parse(c.value).rounded({static_cast<std::int16_t>(c.scale), c.mode});
        EXPECT_EQ(r.toString(), c.expected) << c.value << " at " << c.scale << " mode " << static_cast<int>(c.mode);
    }
}

// Forty places are more than 38 digits can give for 1 / 3, so the digit limit sets where the cut
// falls. The mode still applies there, which is why the last digit goes up to 4.
TEST(DecimalTest, DivisionRoundsFromTheExactQuotient) {
    // A directed mode must see the remainder beyond 38 digits, not a rounded quotient.
    EXPECT_EQ(Decimal::parse("1").divide(Decimal::parse("3"), DecimalRounding{40, RoundingMode::Up}).toString(),
              "0.33333333333333333333333333333333333334");
    EXPECT_EQ(Decimal::parse("2").divide(Decimal::parse("3"), DecimalRounding{4, RoundingMode::Down}).toString(),
              "0.6666");
    EXPECT_EQ(Decimal::parse("-2").divide(Decimal::parse("3"), DecimalRounding{4, RoundingMode::Down}).toString(),
              "-0.6667");
}

TEST(DecimalTest, OrdersByValueWithNotANumberLowest) {
    EXPECT_EQ(Decimal::parse("1.0"), Decimal::parse("1"));
    EXPECT_EQ(Decimal::parse("1e2"), Decimal::parse("100"));
    EXPECT_EQ(Decimal::parse("-0"), Decimal::parse("0"));
    EXPECT_LT(Decimal::parse("0.1"), Decimal::parse("0.10001"));
    EXPECT_LT(Decimal::parse("-2"), Decimal::parse("-1"));
    EXPECT_LT(Decimal::parse("-1e30"), Decimal::parse("1e-30"));
    EXPECT_GT(Decimal::parse("1e30"), Decimal::parse("999999999999999999999999999999"));
    // Not a number sorts below every number tried here, even a huge negative one.
    EXPECT_LT(Decimal::notANumber(), Decimal::parse("-1e300"));
    // Two not-a-number values are equal, unlike two NaN doubles, so EXPECT_EQ on Decimals also
    // works for them.
    EXPECT_EQ(Decimal::notANumber(), Decimal::parse("abc"));
}

TEST(DecimalTest, ConvertsToTheNearestDouble) {
    // The nearest double exactly, inside the exact powers of ten and past them.
    for (const char* text : {"0.1", "0.3", "123.456", "-98765.4321e-22", "9007199254740992e22", "9007199254740993",
                             "1e23", "4.35e-23", "2.5e300"})
        EXPECT_EQ(Decimal::parse(text).toDouble(), std::strtod(text, nullptr)) << text;
    // EXPECT_DOUBLE_EQ forgives a few units in the last place, so these two are looser than the
    // exact comparison in the loop above.
    EXPECT_DOUBLE_EQ(Decimal::parse("0.1").toDouble(), 0.1);
    EXPECT_DOUBLE_EQ(Decimal::parse("-1234.5678").toDouble(), -1234.5678);
    EXPECT_TRUE(std::isnan(Decimal::notANumber().toDouble()));
    // 1e400 is an ordinary Decimal but beyond the range of a double, so it becomes infinity and
    // not NaN.
    EXPECT_TRUE(std::isinf(Decimal::parse("1e400").toDouble()));
    // The size of INT64_MIN does not fit in a signed 64-bit number, so simply negating it would
    // overflow.
    EXPECT_EQ(Decimal::fromInt64(INT64_MIN).toString(), "-9223372036854775808");
}

}  // namespace
}  // namespace Keelbase

namespace Keelbase {
namespace {

// Random values of up to 18 digits within twenty decimal places of each
// other: every sum, difference and product stays exact within 38 digits, so
// the arithmetic must obey the identities of exact arithmetic.
class DecimalIdentities : public testing::Test {
protected:
    Decimal next() {
        std::uniform_int_distribution<std::uint64_t> digits(0, 999'999'999'999'999'999ull);
        std::uniform_int_distribution<int> exponent(-10, 10);
        std::bernoulli_distribution negative(0.5);
        std::string text =
            (negative(rng_) ? "-" : "") + std::to_string(digits(rng_)) + "e" + std::to_string(exponent(rng_));
        return Decimal::parse(text);
    }
    // The fixture is built anew for each test, so each one starts from the same seed whichever
    // tests run with it.
    std::mt19937_64 rng_{20261216};
};

TEST_F(DecimalIdentities, ExactArithmeticRoundTrips) {
    for (int i = 0; i < 3000; ++i) {
        const Decimal a = next();
        const Decimal b = next();
        SCOPED_TRACE(a.toString() + " and " + b.toString());
        EXPECT_EQ(Decimal::parse(a.toString()), a);
        EXPECT_EQ(a.add(b).subtract(b), a);
        EXPECT_EQ(a.subtract(b).add(b), a);
        EXPECT_EQ(a.add(b), b.add(a));
        // The order is checked a second way, through the sign of the exact difference, so
        // comparison and subtraction have to agree.
        const int order = a.subtract(b).sign();
        EXPECT_EQ(order < 0, a < b);
        EXPECT_EQ(order == 0, a == b);
        // Division by zero gives not a number, which would not equal `a`. For other divisors the
        // product has at most 36 digits, so dividing gives `a` back exactly.
        if (!b.isZero()) {
            EXPECT_EQ(a.multiply(b).divide(b), a);
        }
    }
}

TEST_F(DecimalIdentities, DirectedRoundingsBracketTheValueWithinOneUnit) {
    for (int i = 0; i < 3000; ++i) {
        const Decimal a = next();
        // The scales run from -12 to 12, on both sides of the point.
        const auto scale = static_cast<std::int16_t>(i % 25 - 12);
        const Decimal down = a.rounded({scale, RoundingMode::Down});
        const Decimal up = a.rounded({scale, RoundingMode::Up});
        SCOPED_TRACE(a.toString() + " at " + std::to_string(scale));
        EXPECT_LE(down, a);
        EXPECT_GE(up, a);
        // One unit of the last kept place is 10^-scale: 0.01 for scale 2, 100 for scale -2.
        const Decimal unit = Decimal::parse("1").multiplyByPowerOf10(-scale);
        // Both directions meet only when the value already lies on the scale; otherwise they are
        // one unit apart. 1.234 at 2 gives 1.23 and 1.24.
        EXPECT_EQ(down == up ? Decimal() : unit, up.subtract(down));
        const Decimal plain = a.rounded({scale, RoundingMode::Plain});
        EXPECT_TRUE(plain == down || plain == up);
    }
}

}  // namespace
}  // namespace Keelbase

namespace Keelbase {
namespace {

// Schoolbook product of two digit strings, for an exact reference.
std::string multiplyDigits(const std::string& a, const std::string& b) {
    // A product never has more digits than its two factors together, so this length is enough.
    // Unused places stay as leading zeros: "12" x "34" comes out as "0408".
    std::vector<int> out(a.size() + b.size(), 0);
    for (std::size_t i = a.size(); i-- > 0;)
        for (std::size_t j = b.size(); j-- > 0;) {
            const int sum = out[i + j + 1] + (a[i] - '0') * (b[j] - '0');
            // One digit stays here and the rest moves to the place on the left, which the next
            // step of the inner loop picks up again.
            out[i + j + 1] = sum % 10;
            out[i + j] += sum / 10;
        }
    std::string text;
    for (const int d : out) text += static_cast<char>('0' + d);
    return text;
}

// The exact digits rounded once, written out digit by digit: the reference
// a product beyond 38 digits must match.
Decimal roundDigits(bool negative, std::string digits, std::int64_t exponent, std::optional<DecimalRounding> r) {
    // For a text of zeros only, the search finds nothing and returns npos; the min turns that into
    // the full length, so everything is erased and the line below returns zero.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty()) return Decimal();
    const auto size = static_cast<std::int64_t>(digits.size());
    const std::int64_t msd = exponent + size - 1;
    // From `msd` down to `msd` - 37 there are 38 places. Without a rounding this is the last place
    // kept, and a half goes away from zero.
    std::int64_t target = msd - 37;
    RoundingMode mode = RoundingMode::Plain;
    if (r) {
        // The coarser of the two limits wins. With 40 digits and exponent -10 the top place is 29
        // and the digit limit -8; scale 2 asks for -2, so -2 is used. Rounding to one limit and
        // then to the other could round twice.
        target = std::max<std::int64_t>(target, -r->scale);
        mode = r->mode;
    }
    const std::string sign = negative ? "-" : "";
    const std::int64_t drop = target - exponent;
    // Nothing lies below the target place, so the digits fit as they are and parse loses none.
    if (drop <= 0) return Decimal::parse(sign + digits + "e" + std::to_string(exponent));
    std::string keep = drop >= size ? "0" : digits.substr(0, static_cast<std::size_t>(size - drop));
    // When the cut lies above all digits, zeros are put in front so that `rest` starts right below
    // the target place. "7" with 3 places dropped becomes "007", well under half.
    const std::string rest = drop >= size ? std::string(static_cast<std::size_t>(drop - size), '0') + digits
                                          : digits.substr(static_cast<std::size_t>(size - drop));
    const bool nonZero = rest.find_first_not_of('0') != std::string::npos;
    int versusHalf = rest[0] > '5' ? 1 : (rest[0] < '5' ? -1 : 0);
    // A leading 5 is a tie only when nothing but zeros follows: "50" is exactly half, "51" is
    // more.
    if (versusHalf == 0 && rest.find_first_not_of('0', 1) != std::string::npos) versusHalf = 1;
    const bool odd = (keep.back() - '0') % 2 == 1;
    bool away = false;
    // If only zeros were dropped the value is exact, and no mode may move it.
    if (nonZero) {
        switch (mode) {
            case RoundingMode::Plain:
                away = versusHalf >= 0;
                break;
            case RoundingMode::Bankers:
                away = versusHalf > 0 || (versusHalf == 0 && odd);
                break;
            // Going to the lower value makes the digits larger only for a negative number; Up is
            // the mirror image.
            case RoundingMode::Down:
                away = negative;
                break;
            case RoundingMode::Up:
                away = !negative;
                break;
        }
    }
    if (away) {
        // The carry runs through the nines at the end: "1299" becomes "1300". When all digits are
        // nines a 1 goes in front, "999" to "1000", and a kept "0" becomes "1".
        std::size_t i = keep.size();
        while (i > 0 && keep[i - 1] == '9') keep[--i] = '0';
        if (i == 0)
            keep.insert(keep.begin(), '1');
        else
            ++keep[i - 1];
    }
    return Decimal::parse(sign + keep + "e" + std::to_string(target));
}

TEST(DecimalWideProducts, CutsProductsBeyond38DigitsLikeTheExactValue) {
    std::mt19937_64 rng(7);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> leading(1, 9);
    // Factors of 15 to 38 digits give products of 29 to 76 digits, so some still fit into 38 and
    // most need a cut.
    std::uniform_int_distribution<int> length(15, 38);
    std::uniform_int_distribution<int> exponent(-40, 10);
    const RoundingMode modes[] = {RoundingMode::Plain, RoundingMode::Down, RoundingMode::Up, RoundingMode::Bankers};
    for (int i = 0; i < 2000; ++i) {
        // The first digit is never zero, so the length drawn is the true number of digits and no
        // product is zero.
        std::string a = std::to_string(leading(rng));
        std::string b = std::to_string(leading(rng));
        for (int k = length(rng); k > 1; --k) a += static_cast<char>('0' + digit(rng));
        for (int k = length(rng); k > 1; --k) b += static_cast<char>('0' + digit(rng));
        const int ea = exponent(rng);
        const int eb = exponent(rng);
        const bool negative = i % 3 == 0;
        const Decimal x = Decimal::parse((negative ? "-" : "") + a + "e" + std::to_string(ea));
        // This factor is never negative, so the sign of the first one is the sign of the product.
        const Decimal y = Decimal::parse(b + "e" + std::to_string(eb));
        const std::string exact = multiplyDigits(a, b);
        // The scale runs from -5 to 34, so at times the scale sets the cut and at times the
        // 38-digit limit.
        const DecimalRounding rounding{static_cast<std::int16_t>(i % 40 - 5), modes[i % 4]};
        SCOPED_TRACE(x.toString() + " x " + y.toString() + " at " + std::to_string(rounding.scale));
        // The exact product is a whole number of 10^(ea + eb), because both factors are whole
        // numbers times a power of ten.
        EXPECT_EQ(x.multiply(y, rounding), roundDigits(negative, exact, ea + eb, rounding));
        EXPECT_EQ(x.multiply(y), roundDigits(negative, exact, ea + eb, std::nullopt));
    }
}

}  // namespace
}  // namespace Keelbase
