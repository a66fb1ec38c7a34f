#include "keelbase/foundation/Decimal.hpp"

#include <algorithm>
#include <array>
#include <boost/multiprecision/cpp_int.hpp>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Keelbase {

namespace {

__extension__ typedef unsigned __int128 u128;
using boost::multiprecision::cpp_int;

constexpr std::array<u128, 39> makePowers() {
    std::array<u128, 39> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}
constexpr auto kPow10 = makePowers();
constexpr u128 kCoefficientLimit = kPow10[38];  // coefficients stay below it

cpp_int toBig(u128 v) {
    cpp_int r = static_cast<std::uint64_t>(v >> 64);
    r <<= 64;
    r |= static_cast<std::uint64_t>(v);
    return r;
}

u128 toU128(const cpp_int& v) {
    const auto lo = static_cast<std::uint64_t>(v & cpp_int(~std::uint64_t{0}));
    const auto hi = static_cast<std::uint64_t>(v >> 64);
    return (static_cast<u128>(hi) << 64) | lo;
}

cpp_int pow10(std::int64_t n) {
    if (n < static_cast<std::int64_t>(kPow10.size())) return toBig(kPow10[static_cast<std::size_t>(n)]);
    return boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(n));
}

int digitCount(u128 v) {
    int d = 1;
    while (d < 39 && v >= kPow10[static_cast<std::size_t>(d)]) ++d;
    return d;
}

// Decimal digits of a positive integer.
std::int64_t digitCount(const cpp_int& v) {
    if (v < toBig(kCoefficientLimit)) return digitCount(toU128(v));
    const auto bits = static_cast<std::int64_t>(boost::multiprecision::msb(v)) + 1;
    auto d = static_cast<std::int64_t>(static_cast<double>(bits - 1) * 0.30102999566398120) + 1;
    while (pow10(d) <= v) ++d;
    while (d > 1 && pow10(d - 1) > v) --d;
    return d;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

struct DecimalAccess {
    static u128 coefficient(const Decimal& d) { return (static_cast<u128>(d.hi_) << 64) | d.lo_; }

    static Decimal make(bool negative, u128 coefficient, int exponent) {
        Decimal d;
        d.hi_ = static_cast<std::uint64_t>(coefficient >> 64);
        d.lo_ = static_cast<std::uint64_t>(coefficient);
        d.exponent_ = static_cast<std::int16_t>(exponent);
        d.negative_ = negative && coefficient != 0;
        return d;
    }

    // Brings the exact value (-1)^negative * num / den * 10^exp (num >= 0,
    // den > 0) into range: at most 38 significant digits, rounded halves away
    // from zero without a rounding, or to the rounding's scale and mode.
    static Decimal fromExact(bool negative, const cpp_int& num, const cpp_int& den, std::int64_t exp,
                             std::optional<DecimalRounding> rounding) {
        if (num == 0) return Decimal();

        // Position of the most significant digit of the value.
        std::int64_t k = digitCount(num) - digitCount(den);
        if (k >= 0) {
            if (num < den * pow10(k)) --k;
        } else if (num * pow10(-k) < den) {
            --k;
        }
        const std::int64_t msd = k + exp;
        if (msd > Decimal::kMaxExponent + Decimal::kMaxDigits) return Decimal::notANumber();

        std::int64_t target = msd - (Decimal::kMaxDigits - 1);
        RoundingMode mode = RoundingMode::Plain;
        if (rounding) {
            target = std::max<std::int64_t>(target, -static_cast<std::int64_t>(rounding->scale));
            mode = rounding->mode;
        }
        target = std::max<std::int64_t>(target, Decimal::kMinExponent);

        cpp_int q;
        cpp_int rem;
        cpp_int divisor;
        const std::int64_t shift = exp - target;
        bool farBelow = false;  // the value is a tiny non-zero fraction of one unit at the target
        if (shift >= 0) {
            divisor = den;
            boost::multiprecision::divide_qr(cpp_int(num * pow10(shift)), den, q, rem);
        } else if (msd <= target - 2) {
            farBelow = true;  // below a tenth of a unit: no need to build 10^-shift
        } else {
            divisor = den * pow10(-shift);
            boost::multiprecision::divide_qr(num, divisor, q, rem);
        }

        bool increment = false;
        if (farBelow) {
            increment = (mode == RoundingMode::Up && !negative) || (mode == RoundingMode::Down && negative);
        } else if (rem != 0) {
            switch (mode) {
                case RoundingMode::Plain:
                    increment = rem * 2 >= divisor;
                    break;
                case RoundingMode::Bankers: {
                    const cpp_int twice = rem * 2;
                    increment = twice > divisor || (twice == divisor && (q & 1) != 0);
                    break;
                }
                case RoundingMode::Down:
                    increment = negative;
                    break;
                case RoundingMode::Up:
                    increment = !negative;
                    break;
            }
        }
        if (increment) ++q;
        if (q == 0) return Decimal();

        u128 c = toU128(q);
        if (c >= kCoefficientLimit) {  // a carry made 10^38
            c /= 10;
            ++target;
        }
        while (c % 10 == 0 && target < Decimal::kMaxExponent) {
            c /= 10;
            ++target;
        }
        while (target > Decimal::kMaxExponent && c < kPow10[37]) {
            c *= 10;
            --target;
        }
        if (target > Decimal::kMaxExponent) return Decimal::notANumber();
        return make(negative, c, static_cast<int>(target));
    }

    static Decimal fromExact(bool negative, const cpp_int& num, std::int64_t exp,
                             std::optional<DecimalRounding> rounding) {
        static const cpp_int one = 1;
        return fromExact(negative, num, one, exp, rounding);
    }

    static Decimal addSigned(const Decimal& a, const Decimal& b, bool negateB,
                             std::optional<DecimalRounding> rounding) {
        if (a.nan_ || b.nan_) return Decimal::notANumber();
        const bool negB = b.negative_ != negateB && !b.isZero();
        const std::int64_t exp = std::min<std::int64_t>(a.exponent_, b.exponent_);
        const cpp_int ca = toBig(coefficient(a)) * pow10(a.exponent_ - exp);
        const cpp_int cb = toBig(coefficient(b)) * pow10(b.exponent_ - exp);
        if (a.negative_ == negB) return fromExact(a.negative_, cpp_int(ca + cb), exp, rounding);
        if (ca >= cb) return fromExact(a.negative_, cpp_int(ca - cb), exp, rounding);
        return fromExact(negB, cpp_int(cb - ca), exp, rounding);
    }
};

Decimal Decimal::notANumber() {
    Decimal d;
    d.nan_ = true;
    return d;
}

Decimal Decimal::fromInt64(std::int64_t value) {
    const bool negative = value < 0;
    const u128 magnitude = negative ? static_cast<u128>(-(value + 1)) + 1 : static_cast<u128>(value);
    return DecimalAccess::fromExact(negative, toBig(magnitude), 0, std::nullopt);
}

namespace {

struct Scanned {
    std::size_t length = 0;  // characters read, 0 when no number starts the text
    Decimal value;
};

Scanned scan(std::string_view text, bool skipSpace) {
    std::size_t i = 0;
    if (skipSpace)
        while (i < text.size() && isSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::string digits;
    std::int64_t fractionDigits = 0;
    bool sawDigit = false;
    bool sawPoint = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            sawDigit = true;
            if (!(digits.empty() && c == '0')) digits += c;
            if (sawPoint) ++fractionDigits;
        } else if (c == '.' && !sawPoint) {
            sawPoint = true;
        } else {
            break;
        }
    }
    if (!sawDigit) return {};

    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            expNegative = text[j] == '-';
            ++j;
        }
        if (j < text.size() && isDigit(text[j])) {
            for (; j < text.size() && isDigit(text[j]); ++j)
                exponent = std::min<std::int64_t>(exponent * 10 + (text[j] - '0'), 1'000'000'000);
            if (expNegative) exponent = -exponent;
            i = j;
        }
    }

    Scanned out;
    out.length = i;
    if (digits.empty()) return out;  // zero
    // Digits far beyond the 38 kept only decide the rounding; cap their
    // count so a hostile text cannot make the arithmetic huge.
    if (digits.size() > 120) {
        const bool nonZeroTail = digits.find_first_not_of('0', 120) != std::string::npos;
        exponent += static_cast<std::int64_t>(digits.size()) - 120;
        digits.resize(120);
        if (nonZeroTail) digits.back() = digits.back() == '0' ? '1' : digits.back();
    }
    const std::int64_t exp = exponent - fractionDigits;
    const std::int64_t msd = exp + static_cast<std::int64_t>(digits.size()) - 1;
    if (msd > Decimal::kMaxExponent + Decimal::kMaxDigits) {
        out.value = Decimal::notANumber();
        return out;
    }
    if (msd < Decimal::kMinExponent - 2) return out;  // rounds to zero
    out.value = DecimalAccess::fromExact(negative, cpp_int(digits), exp, std::nullopt);
    return out;
}

}  // namespace

Decimal Decimal::parse(std::string_view text) {
    const Scanned s = scan(text, true);
    if (s.length == 0) return notANumber();
    return s.value;
}

std::optional<Decimal> Decimal::parseExact(std::string_view text) {
    const Scanned s = scan(text, false);
    if (s.length == 0 || s.length != text.size()) return std::nullopt;
    return s.value;
}

int Decimal::sign() const {
    if (nan_ || isZero()) return 0;
    return negative_ ? -1 : 1;
}

std::string Decimal::coefficientDigits() const {
    if (nan_) return {};
    u128 c = DecimalAccess::coefficient(*this);
    std::string s;
    do {
        s += static_cast<char>('0' + static_cast<int>(c % 10));
        c /= 10;
    } while (c != 0);
    std::reverse(s.begin(), s.end());
    return s;
}

std::string Decimal::toString() const {
    if (nan_) return "NaN";
    if (isZero()) return "0";
    const std::string digits = coefficientDigits();
    std::string out;
    if (negative_) out += '-';
    if (exponent_ >= 0) {
        out += digits;
        out.append(static_cast<std::size_t>(exponent_), '0');
        return out;
    }
    const auto fraction = static_cast<std::size_t>(-static_cast<int>(exponent_));
    if (digits.size() > fraction) {
        out.append(digits, 0, digits.size() - fraction);
        out += '.';
        out.append(digits, digits.size() - fraction);
    } else {
        out += "0.";
        out.append(fraction - digits.size(), '0');
        out += digits;
    }
    return out;
}

double Decimal::toDouble() const {
    if (nan_) return std::numeric_limits<double>::quiet_NaN();
    const std::string text = (negative_ ? "-" : "") + coefficientDigits() + "e" + std::to_string(exponent_);
    double d = 0;
    std::from_chars(text.data(), text.data() + text.size(), d);
    // Out-of-range values leave d untouched; give the infinities and zeros.
    if (std::abs(d) == 0 && !isZero() && exponent_ > 0) d = negative_ ? -HUGE_VAL : HUGE_VAL;
    return d;
}

Decimal Decimal::add(const Decimal& other, std::optional<DecimalRounding> rounding) const {
    return DecimalAccess::addSigned(*this, other, false, rounding);
}

Decimal Decimal::subtract(const Decimal& other, std::optional<DecimalRounding> rounding) const {
    return DecimalAccess::addSigned(*this, other, true, rounding);
}

Decimal Decimal::multiply(const Decimal& other, std::optional<DecimalRounding> rounding) const {
    if (nan_ || other.nan_) return notANumber();
    const cpp_int product = toBig(DecimalAccess::coefficient(*this)) * toBig(DecimalAccess::coefficient(other));
    return DecimalAccess::fromExact(negative_ != other.negative_, product,
                                    static_cast<std::int64_t>(exponent_) + other.exponent_, rounding);
}

Decimal Decimal::divide(const Decimal& other, std::optional<DecimalRounding> rounding) const {
    if (nan_ || other.nan_ || other.isZero()) return notANumber();
    return DecimalAccess::fromExact(negative_ != other.negative_, toBig(DecimalAccess::coefficient(*this)),
                                    toBig(DecimalAccess::coefficient(other)),
                                    static_cast<std::int64_t>(exponent_) - other.exponent_, rounding);
}

Decimal Decimal::multiplyByPowerOf10(int power, std::optional<DecimalRounding> rounding) const {
    if (nan_) return notANumber();
    return DecimalAccess::fromExact(negative_, toBig(DecimalAccess::coefficient(*this)),
                                    static_cast<std::int64_t>(exponent_) + power, rounding);
}

Decimal Decimal::rounded(DecimalRounding rounding) const {
    return multiplyByPowerOf10(0, rounding);
}

Decimal Decimal::negated() const {
    Decimal d = *this;
    if (!nan_ && !isZero()) d.negative_ = !negative_;
    return d;
}

std::strong_ordering Decimal::operator<=>(const Decimal& other) const {
    if (nan_ || other.nan_) return !nan_ <=> !other.nan_;
    const int sa = sign();
    const int sb = other.sign();
    if (sa != sb) return sa <=> sb;
    if (sa == 0) return std::strong_ordering::equal;
    const u128 ca = DecimalAccess::coefficient(*this);
    const u128 cb = DecimalAccess::coefficient(other);
    // Compare magnitudes: first by the position of the leading digit.
    const int ma = digitCount(ca) + exponent_;
    const int mb = digitCount(cb) + other.exponent_;
    std::strong_ordering magnitude = ma <=> mb;
    if (magnitude == 0) {
        // Same leading position: the scaled coefficient keeps at most 38 digits.
        if (exponent_ >= other.exponent_)
            magnitude = ca * kPow10[static_cast<std::size_t>(exponent_ - other.exponent_)] <=> cb;
        else
            magnitude = ca <=> cb * kPow10[static_cast<std::size_t>(other.exponent_ - exponent_)];
    }
    return sa > 0 ? magnitude : 0 <=> magnitude;
}

}  // namespace Keelbase
