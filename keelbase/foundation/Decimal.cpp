#include "keelbase/foundation/Decimal.hpp"
#include "keelbase/foundation/DecimalGeneral.hpp"
#include "keelbase/foundation/DecimalPlain.hpp"
#include "platform/foundation/StringHelpers.hpp"

#include <algorithm>
#include <array>
#include <boost/multiprecision/cpp_int.hpp>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace Keelbase {

namespace {

__extension__ typedef unsigned __int128 u128;
using boost::multiprecision::cpp_int;

constexpr const auto& kPow10 = kPowersOf10;
constexpr u128 kCoefficientLimit = kPow10[38];  // coefficients stay below it

// The last digit from two 64-bit remainders (2^64 leaves 6 modulo 10): a
// 128-bit remainder is a library call.
unsigned lastDigit(u128 v) {
    const auto high = static_cast<std::uint64_t>(v >> 64);
    const auto low = static_cast<std::uint64_t>(v);
    return static_cast<unsigned>((high % 10 * 6 + low % 10) % 10);
}

// A multiple of ten over ten: half of it times the inverse of 5 modulo 2^128.
u128 exactTenth(u128 v) {
    constexpr u128 kInverseOf5 = (static_cast<u128>(0xCCCCCCCCCCCCCCCCull) << 64) | 0xCCCCCCCCCCCCCCCDull;
    return (v >> 1) * kInverseOf5;
}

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
    return decimalDigitCount(v);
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

    // Whether a rounding moves the cut value one unit away from zero, given
    // how the dropped part compares with half a unit.
    static bool roundsAway(RoundingMode mode, bool negative, bool nonZeroRest, int restVersusHalf, bool odd) {
        if (!nonZeroRest) return false;
        switch (mode) {
            case RoundingMode::Plain:
                return restVersusHalf >= 0;
            case RoundingMode::Bankers:
                return restVersusHalf > 0 || (restVersusHalf == 0 && odd);
            case RoundingMode::Down:
                return negative;
            case RoundingMode::Up:
                return !negative;
        }
        return false;
    }

    // Where the result is cut: the exponent of its last kept digit.
    struct Plan {
        std::int64_t msd = 0;  // exponent of the value's most significant digit
        std::int64_t target = 0;
        RoundingMode mode = RoundingMode::Plain;
        bool overflow = false;
    };

    static Plan plan(std::int64_t msd, std::optional<DecimalRounding> rounding) {
        Plan p;
        p.msd = msd;
        p.overflow = msd > Decimal::kMaxExponent + Decimal::kMaxDigits;
        p.target = msd - (Decimal::kMaxDigits - 1);
        if (rounding) {
            p.target = std::max<std::int64_t>(p.target, -static_cast<std::int64_t>(rounding->scale));
            p.mode = rounding->mode;
        }
        p.target = std::max<std::int64_t>(p.target, Decimal::kMinExponent);
        return p;
    }

    // A coefficient that fits 64 bits sheds its trailing zeros in 64-bit division.
    static void stripZeros64(u128& c, std::int64_t& target) {
        if (c > UINT64_MAX) return;
        auto v = static_cast<std::uint64_t>(c);
        while (v % 10 == 0 && target < Decimal::kMaxExponent) {
            v /= 10;
            ++target;
        }
        c = v;
    }

    // The cut coefficient (at most 10^38 after a carry) at `target`, made canonical.
    static Decimal finish(bool negative, u128 c, std::int64_t target) {
        if (c == 0) return Decimal();
        if (c >= kCoefficientLimit) {  // a carry made 10^38
            c /= 10;
            ++target;
        }
        // Trailing zeros go into the exponent; 64-bit division where it fits,
        // as 128-bit division is a slow library call.
        while (c > UINT64_MAX && c % 10 == 0 && target < Decimal::kMaxExponent) {
            c /= 10;
            ++target;
        }
        stripZeros64(c, target);
        while (target > Decimal::kMaxExponent && c < kPow10[37]) {
            c *= 10;
            --target;
        }
        if (target > Decimal::kMaxExponent) return Decimal::notANumber();
        return make(negative, c, static_cast<int>(target));
    }

    // As finish, without 128-bit library division: the fast paths' end.
    [[gnu::always_inline]] static Decimal finishFast(bool negative, u128 c, std::int64_t target) {
        if (c == 0) return Decimal();
        if (c <= UINT64_MAX && static_cast<std::uint64_t>(c) % 10 != 0 && target <= Decimal::kMaxExponent)
            return make(negative, c, static_cast<int>(target));  // most results end in a nonzero digit
        if (c >= kCoefficientLimit) {
            if (lastDigit(c) != 0) return finish(negative, c, target);  // a cut carry always ends in 0
            c = exactTenth(c);
            ++target;
        }
        while (c > UINT64_MAX && lastDigit(c) == 0 && target < Decimal::kMaxExponent) {
            c = exactTenth(c);
            ++target;
        }
        stripZeros64(c, target);
        if (target > Decimal::kMaxExponent) return finish(negative, c, target);
        return make(negative, c, static_cast<int>(target));
    }

    // A whole coefficient below 10^38 times 10^exp brought to its scale: what
    // fromExact does with a denominator of 1, cut with one division by a
    // power of ten, in 64 bits where the coefficient fits.
    [[gnu::always_inline]] static Decimal cutFast(bool negative, u128 num, std::int64_t exp,
                                                  std::optional<DecimalRounding> rounding) {
        if (num == 0) return Decimal();
        // In range and at or above the scale, nothing is cut: fewer than 39
        // digits put the cut at or below the exponent.
        if (exp >= Decimal::kMinExponent && exp <= Decimal::kMaxExponent &&
            (!rounding || exp >= -static_cast<std::int64_t>(rounding->scale)))
            return finishFast(negative, num, exp);
        const std::int64_t msd = digitCount(num) - 1 + exp;
        if (msd > Decimal::kMaxExponent + Decimal::kMaxDigits) return Decimal::notANumber();
        std::int64_t target = msd - (Decimal::kMaxDigits - 1);
        RoundingMode mode = RoundingMode::Plain;
        if (rounding) {
            target = std::max<std::int64_t>(target, -static_cast<std::int64_t>(rounding->scale));
            mode = rounding->mode;
        }
        target = std::max<std::int64_t>(target, Decimal::kMinExponent);
        if (exp >= target) return finishFast(negative, num, exp);
        if (msd <= target - 2) return finishFast(negative, roundsAway(mode, negative, true, -1, false) ? 1 : 0, target);
        // Here fewer digits are dropped than the coefficient has, so at most 38.
        const auto drop = static_cast<std::size_t>(target - exp);
        u128 q;
        u128 rem;
        if (num <= UINT64_MAX && drop <= 19) {
            const auto n = static_cast<std::uint64_t>(num);
            q = n / powerOf10(drop);
            rem = n % powerOf10(drop);
        } else {
            q = num / kPow10[drop];
            rem = num - q * kPow10[drop];
        }
        const u128 divisor = kPow10[drop];
        const bool away =
            roundsAway(mode, negative, rem != 0, rem * 2 < divisor ? -1 : (rem * 2 == divisor ? 0 : 1), (q & 1) != 0);
        return finishFast(negative, away ? q + 1 : q, target);
    }

    // Exponents at most 38 apart and the aligned coefficient below 10^38:
    // added in 128 bits, cut at once. Everything else goes the general way.
    static Decimal addSigned(const Decimal& a, const Decimal& b, bool negateB,
                             std::optional<DecimalRounding> rounding) {
        const int diff = a.exponent_ - b.exponent_;
        if (!a.nan_ && !b.nan_ && a.hi_ == 0 && b.hi_ == 0 && diff >= -19 && diff <= 19) {
            // Prices and amounts: 64-bit coefficients, aligned in one product.
            const bool negB = b.negative_ != negateB && b.lo_ != 0;
            u128 ca = a.lo_;
            u128 cb = b.lo_;
            std::int64_t exp = a.exponent_;
            if (diff > 0) {
                ca = static_cast<u128>(a.lo_) * powerOf10(static_cast<std::size_t>(diff));
                exp = b.exponent_;
            } else if (diff < 0) {
                cb = static_cast<u128>(b.lo_) * powerOf10(static_cast<std::size_t>(-diff));
            }
            // Each below 2^64 x 10^19, so the sum fits 128 bits, if not always 38 digits.
            const bool same = a.negative_ == negB;
            const u128 r = same ? ca + cb : ca >= cb ? ca - cb : cb - ca;
            if (r < kCoefficientLimit) return cutFast(same || ca >= cb ? a.negative_ : negB, r, exp, rounding);
        } else if (!a.nan_ && !b.nan_ && diff >= -Decimal::kMaxDigits && diff <= Decimal::kMaxDigits) {
            u128 ca = coefficient(a);
            u128 cb = coefficient(b);
            std::int64_t exp = a.exponent_;
            bool aligned = true;
            if (diff > 0) {
                aligned = ca < kPow10[static_cast<std::size_t>(Decimal::kMaxDigits - diff)];
                ca *= kPow10[static_cast<std::size_t>(diff)];
                exp = b.exponent_;
            } else if (diff < 0) {
                aligned = cb < kPow10[static_cast<std::size_t>(Decimal::kMaxDigits + diff)];
                cb *= kPow10[static_cast<std::size_t>(-diff)];
            }
            if (aligned) {
                const bool negB = b.negative_ != negateB && cb != 0;
                bool negative = a.negative_;
                u128 r;
                if (a.negative_ == negB) {
                    r = ca + cb;
                } else if (ca >= cb) {
                    r = ca - cb;
                } else {
                    r = cb - ca;
                    negative = negB;
                }
                if (r < kCoefficientLimit) return cutFast(negative, r, exp, rounding);
            }
        }
        return addSignedGeneral(a, b, negateB, rounding);
    }

    static Decimal multiply(const Decimal& a, const Decimal& b, std::optional<DecimalRounding> rounding) {
        if (!a.nan_ && !b.nan_ && a.hi_ == 0 && b.hi_ == 0) {
            const u128 product = static_cast<u128>(a.lo_) * b.lo_;
            if (product < kCoefficientLimit)
                return cutFast(a.negative_ != b.negative_, product,
                               static_cast<std::int64_t>(a.exponent_) + b.exponent_, rounding);
        }
        return multiplyGeneral(a, b, rounding);
    }

    // A cut toward zero needs no rounding: one division, in 64 bits where the
    // coefficient fits.
    static std::optional<std::int64_t> scaledWhole(const Decimal& d, int power) {
        if (d.nan_) return std::nullopt;
        const u128 c = coefficient(d);
        const std::int64_t exp = static_cast<std::int64_t>(d.exponent_) + power;
        u128 whole = 0;
        if (c == 0) {
            return 0;
        } else if (exp >= 0) {
            if (exp > 18 || c > INT64_MAX) return std::nullopt;
            whole = c * powerOf10(static_cast<std::size_t>(exp));
        } else if (c <= UINT64_MAX) {
            // 10^20 exceeds every 64-bit coefficient.
            if (exp >= -19) whole = static_cast<std::uint64_t>(c) / powerOf10(static_cast<std::size_t>(-exp));
        } else if (exp >= -Decimal::kMaxDigits) {
            whole = c / kPow10[static_cast<std::size_t>(-exp)];
        }
        if (whole > INT64_MAX) return std::nullopt;
        const auto w = static_cast<std::int64_t>(whole);
        return d.negative_ ? -w : w;
    }

    static Decimal multiplyByPowerOf10(const Decimal& d, int power, std::optional<DecimalRounding> rounding) {
        if (d.nan_) return Decimal::notANumber();
        return cutFast(d.negative_, coefficient(d), static_cast<std::int64_t>(d.exponent_) + power, rounding);
    }

    static std::strong_ordering compare(const Decimal& a, const Decimal& b) {
        if (a.nan_ || b.nan_) return !a.nan_ <=> !b.nan_;
        const int sa = (a.hi_ | a.lo_) == 0 ? 0 : (a.negative_ ? -1 : 1);
        const int sb = (b.hi_ | b.lo_) == 0 ? 0 : (b.negative_ ? -1 : 1);
        if (sa != sb || sa == 0) return sa <=> sb;
        const int diff = a.exponent_ - b.exponent_;
        if (a.hi_ == 0 && b.hi_ == 0 && diff >= -19 && diff <= 19) {
            const u128 ca = diff > 0 ? static_cast<u128>(a.lo_) * powerOf10(static_cast<std::size_t>(diff)) : a.lo_;
            const u128 cb = diff < 0 ? static_cast<u128>(b.lo_) * powerOf10(static_cast<std::size_t>(-diff)) : b.lo_;
            return sa > 0 ? ca <=> cb : cb <=> ca;
        }
        if (diff >= -Decimal::kMaxDigits && diff <= Decimal::kMaxDigits) {
            // Aligned in 128 bits when the scaled coefficient stays below 10^38.
            u128 ca = coefficient(a);
            u128 cb = coefficient(b);
            bool aligned = true;
            if (diff > 0) {
                aligned = ca < kPow10[static_cast<std::size_t>(Decimal::kMaxDigits - diff)];
                ca *= kPow10[static_cast<std::size_t>(diff)];
            } else if (diff < 0) {
                aligned = cb < kPow10[static_cast<std::size_t>(Decimal::kMaxDigits + diff)];
                cb *= kPow10[static_cast<std::size_t>(-diff)];
            }
            if (aligned) return sa > 0 ? ca <=> cb : cb <=> ca;
        }
        return compareGeneral(a, b);
    }

    // The common case in 128-bit integers: operands and every intermediate
    // below 10^38; the arbitrary-precision one where they would not fit.
    // Every path returns its result unnamed, so it is built where the caller
    // wants it: a copy of a value just stored field by field stalls.
    static Decimal fromExact(bool negative, u128 num, u128 den, std::int64_t exp,
                             std::optional<DecimalRounding> rounding) {
        if (num == 0) return Decimal();
        if (num >= kCoefficientLimit || den >= kCoefficientLimit)
            return fromExact(negative, toBig(num), toBig(den), exp, rounding);
        const int dn = digitCount(num);
        if (den == 1) {
            // A whole coefficient that needs no cut stays as it is: what a
            // text reads as, a sum, a product, a shift.
            const Plan p = plan(dn - 1 + exp, rounding);
            if (p.overflow) return Decimal::notANumber();
            if (exp >= p.target) return finish(negative, num, exp);
        }
        const int dd = digitCount(den);
        std::int64_t k = dn - dd;
        if (k >= 0 ? num < den * kPow10[static_cast<std::size_t>(k)] : num * kPow10[static_cast<std::size_t>(-k)] < den)
            --k;
        const Plan p = plan(k + exp, rounding);
        if (p.overflow) return Decimal::notANumber();

        std::int64_t target = p.target;
        std::int64_t shift = exp - target;
        if (den == 1 && shift > 0) {
            // An exact value needs no zeros appended only to be stripped again.
            target = exp;
            shift = 0;
        }
        u128 q = 0;
        u128 rem = 0;
        u128 divisor = den;
        bool farBelow = false;
        if (den == 1 && shift == 0) {
            q = num;
        } else if (shift >= 0) {
            if (dn + shift > Decimal::kMaxDigits) return fromExact(negative, toBig(num), toBig(den), exp, rounding);
            const u128 n = num * kPow10[static_cast<std::size_t>(shift)];
            q = n / den;
            rem = n % den;
        } else if (p.msd <= target - 2) {
            farBelow = true;
        } else {
            if (dd - shift > Decimal::kMaxDigits) return fromExact(negative, toBig(num), toBig(den), exp, rounding);
            divisor = den * kPow10[static_cast<std::size_t>(-shift)];
            q = num / divisor;
            rem = num % divisor;
        }
        const bool away = farBelow ? roundsAway(p.mode, negative, true, -1, false)
                                   : roundsAway(p.mode, negative, rem != 0,
                                                rem * 2 < divisor ? -1 : (rem * 2 == divisor ? 0 : 1), (q & 1) != 0);
        return finish(negative, away ? q + 1 : q, target);
    }

    // A product of two coefficients (up to 76 digits) in fixed 256-bit
    // integers, which need no allocation, cut to its scale in one division.
    static Decimal fromWideProduct(bool negative, u128 a, u128 b, std::int64_t exp,
                                   std::optional<DecimalRounding> rounding) {
        using u256 = boost::multiprecision::uint256_t;
        static const std::array<u256, 78> powers = [] {
            std::array<u256, 78> t;
            t[0] = 1;
            for (std::size_t i = 1; i < t.size(); ++i) t[i] = t[i - 1] * 10;
            return t;
        }();
        const auto wide = [](u128 v) {
            return (u256(static_cast<std::uint64_t>(v >> 64)) << 64) | u256(static_cast<std::uint64_t>(v));
        };
        const u256 product = wide(a) * wide(b);
        std::int64_t digits = Decimal::kMaxDigits;
        while (digits < 77 && product >= powers[static_cast<std::size_t>(digits)]) ++digits;
        const Plan p = plan(exp + digits - 1, rounding);
        if (p.overflow) return Decimal::notANumber();

        // The target lies above exp, as the product has more than 38 digits.
        const std::int64_t drop = p.target - exp;
        if (p.msd <= p.target - 2)
            return finish(negative, roundsAway(p.mode, negative, true, -1, false) ? 1 : 0, p.target);
        const u256& divisor = powers[static_cast<std::size_t>(drop)];
        u256 q;
        u256 rem;
        boost::multiprecision::divide_qr(product, divisor, q, rem);
        const u256 rest = divisor - rem;  // rem compared with half the divisor, without overflow
        const int versusHalf = rem < rest ? -1 : (rem == rest ? 0 : 1);
        const auto low = static_cast<std::uint64_t>(q & u256(~std::uint64_t{0}));
        const auto high = static_cast<std::uint64_t>(q >> 64);
        const u128 cut = (static_cast<u128>(high) << 64) | low;
        const bool away = roundsAway(p.mode, negative, rem != 0, versusHalf, (low & 1) != 0);
        return finish(negative, away ? cut + 1 : cut, p.target);
    }

    // Brings the exact value (-1)^negative * num / den * 10^exp (num >= 0,
    // den > 0) into range: at most 38 significant digits, rounded halves away
    // from zero without a rounding, or to the rounding's scale and mode.
    static Decimal fromExact(bool negative, const cpp_int& num, const cpp_int& den, std::int64_t exp,
                             std::optional<DecimalRounding> rounding) {
        if (num == 0) return Decimal();
        std::int64_t k = digitCount(num) - digitCount(den);
        if (k >= 0) {
            if (num < den * pow10(k)) --k;
        } else if (num * pow10(-k) < den) {
            --k;
        }
        const Plan p = plan(k + exp, rounding);
        if (p.overflow) return Decimal::notANumber();

        cpp_int q;
        cpp_int rem;
        cpp_int divisor = den;
        const std::int64_t shift = exp - p.target;
        bool farBelow = false;  // below a tenth of a unit: no need to build 10^-shift
        if (shift >= 0) {
            boost::multiprecision::divide_qr(cpp_int(num * pow10(shift)), den, q, rem);
        } else if (p.msd <= p.target - 2) {
            farBelow = true;
        } else {
            divisor = den * pow10(-shift);
            boost::multiprecision::divide_qr(num, divisor, q, rem);
        }
        bool away = false;
        if (farBelow) {
            away = roundsAway(p.mode, negative, true, -1, false);
        } else {
            const cpp_int twice = rem * 2;
            away =
                roundsAway(p.mode, negative, rem != 0, twice < divisor ? -1 : (twice == divisor ? 0 : 1), (q & 1) != 0);
        }
        if (away) ++q;
        return finish(negative, toU128(q), p.target);
    }

    static Decimal fromExact(bool negative, const cpp_int& num, std::int64_t exp,
                             std::optional<DecimalRounding> rounding) {
        static const cpp_int one = 1;
        return fromExact(negative, num, one, exp, rounding);
    }

    static Decimal addSignedGeneral(const Decimal& a, const Decimal& b, bool negateB,
                                    std::optional<DecimalRounding> rounding) {
        if (a.nan_ || b.nan_) return Decimal::notANumber();
        const bool negB = b.negative_ != negateB && !b.isZero();
        const std::int64_t exp = std::min<std::int64_t>(a.exponent_, b.exponent_);
        const u128 rawA = coefficient(a);
        const u128 rawB = coefficient(b);
        const std::int64_t shiftA = a.exponent_ - exp;
        const std::int64_t shiftB = b.exponent_ - exp;
        if ((rawA == 0 || digitCount(rawA) + shiftA <= Decimal::kMaxDigits) &&
            (rawB == 0 || digitCount(rawB) + shiftB <= Decimal::kMaxDigits)) {
            const u128 ca = rawA == 0 ? 0 : rawA * kPow10[static_cast<std::size_t>(shiftA)];
            const u128 cb = rawB == 0 ? 0 : rawB * kPow10[static_cast<std::size_t>(shiftB)];
            // Both below 10^38, so the sum stays below 2^128.
            if (a.negative_ == negB) {
                const u128 sum = ca + cb;
                if (sum < kCoefficientLimit) return fromExact(a.negative_, sum, 1, exp, rounding);
                return fromExact(a.negative_, toBig(sum), exp, rounding);
            }
            if (ca >= cb) return fromExact(a.negative_, ca - cb, 1, exp, rounding);
            return fromExact(negB, cb - ca, 1, exp, rounding);
        }
        const cpp_int ca = toBig(rawA) * pow10(shiftA);
        const cpp_int cb = toBig(rawB) * pow10(shiftB);
        if (a.negative_ == negB) return fromExact(a.negative_, cpp_int(ca + cb), exp, rounding);
        if (ca >= cb) return fromExact(a.negative_, cpp_int(ca - cb), exp, rounding);
        return fromExact(negB, cpp_int(cb - ca), exp, rounding);
    }

    static Decimal multiplyGeneral(const Decimal& a, const Decimal& b, std::optional<DecimalRounding> rounding) {
        if (a.nan_ || b.nan_) return Decimal::notANumber();
        const u128 ca = coefficient(a);
        const u128 cb = coefficient(b);
        const bool negative = a.negative_ != b.negative_;
        const std::int64_t exp = static_cast<std::int64_t>(a.exponent_) + b.exponent_;
        if (ca == 0 || cb == 0) return Decimal();
        if (digitCount(ca) + digitCount(cb) <= Decimal::kMaxDigits)
            return fromExact(negative, ca * cb, 1, exp, rounding);
        return fromWideProduct(negative, ca, cb, exp, rounding);
    }

    static Decimal multiplyByPowerOf10General(const Decimal& d, int power, std::optional<DecimalRounding> rounding) {
        if (d.nan_) return Decimal::notANumber();
        return fromExact(d.negative_, coefficient(d), 1, static_cast<std::int64_t>(d.exponent_) + power, rounding);
    }

    static std::strong_ordering compareGeneral(const Decimal& a, const Decimal& b) {
        if (a.nan_ || b.nan_) return !a.nan_ <=> !b.nan_;
        const int sa = a.sign();
        const int sb = b.sign();
        if (sa != sb) return sa <=> sb;
        if (sa == 0) return std::strong_ordering::equal;
        const u128 ca = coefficient(a);
        const u128 cb = coefficient(b);
        // Compare magnitudes: first by the position of the leading digit.
        const int ma = digitCount(ca) + a.exponent_;
        const int mb = digitCount(cb) + b.exponent_;
        std::strong_ordering magnitude = ma <=> mb;
        if (magnitude == 0) {
            // Same leading position: the scaled coefficient keeps at most 38 digits.
            if (a.exponent_ >= b.exponent_)
                magnitude = ca * kPow10[static_cast<std::size_t>(a.exponent_ - b.exponent_)] <=> cb;
            else
                magnitude = ca <=> cb * kPow10[static_cast<std::size_t>(b.exponent_ - a.exponent_)];
        }
        return sa > 0 ? magnitude : 0 <=> magnitude;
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
    return DecimalAccess::fromExact(negative, magnitude, 1, 0, std::nullopt);
}

std::optional<std::int64_t> decimalScaledWhole(const Decimal& value, int power) {
    return DecimalAccess::scaledWhole(value, power);
}

Decimal decimalFromParts(bool negative, std::uint64_t coefficient, int exponent) {
    return DecimalAccess::cutFast(negative, coefficient, exponent, std::nullopt);
}

namespace {

// Reads the leading number of the text and sets `length` to the characters
// read, 0 (and not a number) when no number starts the text. The value comes
// back unnamed, built where the caller keeps it.
Decimal scan(std::string_view text, bool skipSpace, std::size_t& length) {
    length = 0;
    std::size_t i = 0;
    if (skipSpace)
        while (i < text.size() && isSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Up to 38 significant digits collect straight into an integer, the
    // first 19 in 64 bits; longer mantissas are read again as text below.
    const std::size_t mantissaStart = i;
    std::uint64_t head = 0;
    u128 small = 0;
    std::size_t significant = 0;
    const auto takeDigits = [&] {
        const std::size_t from = i;
        while (i < text.size() && text[i] == '0' && significant == 0) ++i;
        for (; i < text.size() && platform::strings::isDigit(text[i]); ++i) {
            const auto digit = static_cast<unsigned>(text[i] - '0');
            if (significant < 19) {
                head = head * 10 + digit;
            } else if (significant < static_cast<std::size_t>(Decimal::kMaxDigits)) {
                if (significant == 19) small = head;
                small = small * 10 + digit;
            }
            ++significant;
        }
        return i - from;
    };
    bool sawDigit = takeDigits() > 0;
    std::int64_t fractionDigits = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        fractionDigits = static_cast<std::int64_t>(takeDigits());
        sawDigit = sawDigit || fractionDigits > 0;
    }
    if (!sawDigit) return Decimal::notANumber();
    const std::size_t mantissaEnd = i;

    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            expNegative = text[j] == '-';
            ++j;
        }
        if (j < text.size() && platform::strings::isDigit(text[j])) {
            for (; j < text.size() && platform::strings::isDigit(text[j]); ++j)
                exponent = std::min<std::int64_t>(exponent * 10 + (text[j] - '0'), 1'000'000'000);
            if (expNegative) exponent = -exponent;
            i = j;
        }
    }

    length = i;
    if (significant == 0) return Decimal();
    if (significant <= 19) small = head;
    if (significant <= static_cast<std::size_t>(Decimal::kMaxDigits)) {
        const std::int64_t exp = exponent - fractionDigits;
        if (exp + static_cast<std::int64_t>(significant) - 1 > Decimal::kMaxExponent + Decimal::kMaxDigits)
            return Decimal::notANumber();
        return DecimalAccess::fromExact(negative, small, 1, exp, std::nullopt);
    }
    std::string digits;
    for (std::size_t k = mantissaStart; k < mantissaEnd; ++k)
        if (platform::strings::isDigit(text[k]) && !(digits.empty() && text[k] == '0')) digits += text[k];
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
    if (msd > Decimal::kMaxExponent + Decimal::kMaxDigits) return Decimal::notANumber();
    if (msd < Decimal::kMinExponent - 2) return Decimal();  // rounds to zero
    return DecimalAccess::fromExact(negative, cpp_int(digits), exp, std::nullopt);
}

}  // namespace

Decimal Decimal::parse(std::string_view text) {
    std::size_t length = 0;
    return scan(text, true, length);
}

std::optional<Decimal> Decimal::parseExact(std::string_view text) {
    std::size_t length = 0;
    Decimal value = scan(text, false, length);
    if (length == 0 || length != text.size()) return std::nullopt;
    return value;
}

int Decimal::sign() const {
    if (nan_ || isZero()) return 0;
    return negative_ ? -1 : 1;
}

namespace {

// A coefficient's digits into `out`, which holds 39; returns how many.
std::size_t writeDigits(u128 c, char* out) {
    if (c <= UINT64_MAX)
        return static_cast<std::size_t>(std::to_chars(out, out + 39, static_cast<std::uint64_t>(c)).ptr - out);
    // Below 10^38: a high part below 10^19 and nineteen low digits.
    constexpr std::uint64_t kChunk = 10'000'000'000'000'000'000ull;
    std::uint64_t low = static_cast<std::uint64_t>(c % kChunk);
    const auto n =
        static_cast<std::size_t>(std::to_chars(out, out + 39, static_cast<std::uint64_t>(c / kChunk)).ptr - out);
    for (std::size_t k = n + 19; k > n; --k, low /= 10) out[k - 1] = static_cast<char>('0' + low % 10);
    return n + 19;
}

}  // namespace

int Decimal::wholeDigits() const {
    if (nan_ || isZero()) return 0;
    return std::max(0, digitCount(DecimalAccess::coefficient(*this)) + exponent_);
}

std::string Decimal::coefficientDigits() const {
    if (nan_) return {};
    char digits[39];
    return std::string(digits, writeDigits(DecimalAccess::coefficient(*this), digits));
}

std::string Decimal::toString() const {
    if (nan_) return "NaN";
    if (isZero()) return "0";
    // Sign, 38 digits, a point or leading "0." and the zeros either side fit
    // here for every exponent a price or amount has; others go by pieces.
    char text[96];
    char* out = text;
    if (negative_) *out++ = '-';
    char digits[39];
    const std::size_t n = writeDigits(DecimalAccess::coefficient(*this), digits);
    if (exponent_ >= 0) {
        const auto zeros = static_cast<std::size_t>(exponent_);
        if (n + zeros > sizeof text - 1)
            return std::string(text, out) + std::string(digits, n) + std::string(zeros, '0');
        std::memcpy(out, digits, n);
        out += n;
        std::memset(out, '0', zeros);
        out += zeros;
        return std::string(text, out);
    }
    const auto fraction = static_cast<std::size_t>(-static_cast<int>(exponent_));
    if (n > fraction) {
        std::memcpy(out, digits, n - fraction);
        out += n - fraction;
        *out++ = '.';
        std::memcpy(out, digits + n - fraction, fraction);
        out += fraction;
        return std::string(text, out);
    }
    if (fraction + 2 > sizeof text - 1)
        return std::string(text, out) + "0." + std::string(fraction - n, '0') + std::string(digits, n);
    *out++ = '0';
    *out++ = '.';
    std::memset(out, '0', fraction - n);
    out += fraction - n;
    std::memcpy(out, digits, n);
    out += n;
    return std::string(text, out);
}

namespace {

// writePlainDecimal of a 64-bit coefficient at or right of the point, the
// common case: cut in one division and written straight into `out`, as
// bytes copied through a buffer just written stall the reads that follow.
bool writePlainDecimal64(std::string& out, const Decimal& value, std::size_t places) {
    const u128 c = DecimalAccess::coefficient(value);
    if (c > UINT64_MAX || value.exponent() > 0) return false;
    auto v = static_cast<std::uint64_t>(c);
    auto fraction = static_cast<std::size_t>(-value.exponent());
    if (fraction > places) {
        const std::size_t drop = fraction - places;
        v = drop > 19 ? 0 : v / powerOf10(drop);
        fraction = places;
    }
    // 10^20 exceeds every 64-bit coefficient: a longer fraction has no whole part.
    const std::uint64_t whole = fraction > 19 ? 0 : v / powerOf10(fraction);
    std::uint64_t rest = fraction > 19 ? v : v % powerOf10(fraction);
    const bool negative = value.isNegative() && v != 0;  // a cut to zero has lost its sign
    const auto wholeSize = static_cast<std::size_t>(digitCount(whole));
    out.resize((negative ? 1 : 0) + wholeSize + (places > 0 ? 1 + places : 0));
    char* p = out.data();
    if (negative) *p++ = '-';
    p = std::to_chars(p, p + wholeSize, whole).ptr;
    if (places == 0) return true;
    *p++ = '.';
    char* const filled = p + fraction;
    for (char* q = filled; q != p; rest /= 10) *--q = static_cast<char>('0' + rest % 10);
    std::memset(filled, '0', places - fraction);
    return true;
}

}  // namespace

bool writePlainDecimal(std::string& out, const Decimal& value, int places) {
    constexpr int kMostPlaces = 64;
    if (value.isNaN() || places < 0 || places > kMostPlaces) return false;
    if (writePlainDecimal64(out, value, static_cast<std::size_t>(places))) return true;
    const Decimal cut =
        value.rounded({static_cast<std::int16_t>(places), value.isNegative() ? RoundingMode::Up : RoundingMode::Down});
    char text[128];
    char* p = text;
    if (cut.isNegative()) *p++ = '-';  // a cut to zero has lost its sign
    char digits[39];
    const std::size_t n = cut.isZero() ? (digits[0] = '0', 1) : writeDigits(DecimalAccess::coefficient(cut), digits);
    // After the cut the exponent is at least -places.
    const std::int64_t exponent = cut.isZero() ? 0 : cut.exponent();
    const auto fraction = static_cast<std::size_t>(exponent < 0 ? -exponent : 0);
    const auto zeros = static_cast<std::size_t>(exponent > 0 ? exponent : 0);
    if (fraction > static_cast<std::size_t>(places)) return false;
    const std::size_t whole = n > fraction ? n - fraction : 0;
    const auto size = static_cast<std::size_t>(p - text) + (whole == 0 ? 1 : whole + zeros) +
                      (places > 0 ? 1 + static_cast<std::size_t>(places) : 0);
    if (size > sizeof text) return false;
    if (whole == 0) {
        *p++ = '0';
    } else {
        p = std::copy(digits, digits + whole, p);
        p = std::fill_n(p, zeros, '0');
    }
    if (places > 0) {
        *p++ = '.';
        // Leading zeros of a fraction shorter than its digits' place, the digits, then the fill.
        const std::size_t lead = fraction - (n - whole);
        p = std::fill_n(p, lead, '0');
        p = std::copy(digits + whole, digits + n, p);
        p = std::fill_n(p, static_cast<std::size_t>(places) - fraction, '0');
    }
    out.assign(text, p);
    return true;
}

double Decimal::toDouble() const {
    if (nan_) return std::numeric_limits<double>::quiet_NaN();
    // A coefficient and a power of ten that are both exact doubles give the
    // nearest double in one rounded operation: most figures are such.
    constexpr int kExactPower = static_cast<int>(kExactDoublePowers.size()) - 1;
    const u128 c = DecimalAccess::coefficient(*this);
    if (c <= (u128{1} << 53) && exponent_ >= -kExactPower && exponent_ <= kExactPower) {
        const double whole = static_cast<double>(static_cast<std::uint64_t>(c));
        const double power = kExactDoublePowers[static_cast<std::size_t>(exponent_ < 0 ? -exponent_ : exponent_)];
        const double d = exponent_ < 0 ? whole / power : whole * power;
        return negative_ ? -d : d;
    }
    std::string text;
    if (negative_) text += '-';
    text += coefficientDigits();
    text += 'e';
    text += std::to_string(exponent_);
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
    return DecimalAccess::multiply(*this, other, rounding);
}

Decimal Decimal::divide(const Decimal& other, std::optional<DecimalRounding> rounding) const {
    if (nan_ || other.nan_ || other.isZero()) return notANumber();
    return DecimalAccess::fromExact(negative_ != other.negative_, DecimalAccess::coefficient(*this),
                                    DecimalAccess::coefficient(other),
                                    static_cast<std::int64_t>(exponent_) - other.exponent_, rounding);
}

Decimal Decimal::multiplyByPowerOf10(int power, std::optional<DecimalRounding> rounding) const {
    return DecimalAccess::multiplyByPowerOf10(*this, power, rounding);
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
    return DecimalAccess::compare(*this, other);
}

namespace decimal_general {

Decimal add(const Decimal& a, const Decimal& b, std::optional<DecimalRounding> rounding) {
    return DecimalAccess::addSignedGeneral(a, b, false, rounding);
}

Decimal subtract(const Decimal& a, const Decimal& b, std::optional<DecimalRounding> rounding) {
    return DecimalAccess::addSignedGeneral(a, b, true, rounding);
}

Decimal multiply(const Decimal& a, const Decimal& b, std::optional<DecimalRounding> rounding) {
    return DecimalAccess::multiplyGeneral(a, b, rounding);
}

Decimal multiplyByPowerOf10(const Decimal& d, int power, std::optional<DecimalRounding> rounding) {
    return DecimalAccess::multiplyByPowerOf10General(d, power, rounding);
}

std::strong_ordering compare(const Decimal& a, const Decimal& b) {
    return DecimalAccess::compareGeneral(a, b);
}

}  // namespace decimal_general

}  // namespace Keelbase
