#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "keelbase/foundation/Decimal.hpp"

namespace Keelbase {

__extension__ typedef unsigned __int128 DecimalWide;

// 10^0 to 10^38: every power a coefficient below 10^38 is cut or grown by.
inline constexpr std::array<DecimalWide, 39> kPowersOf10 = [] {
    std::array<DecimalWide, 39> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
    return p;
}();

// 10^n for n up to 19, in 64 bits: a 64-bit division is far cheaper than a 128-bit one.
constexpr std::uint64_t powerOf10(std::size_t n) {
    return static_cast<std::uint64_t>(kPowersOf10[n]);
}

// How many digits v is written with, one for zero, at most 39. From the
// bit length, which leaves two candidates.
inline int decimalDigitCount(DecimalWide v) {
    v |= 1;  // zero counts as one digit, like one; no other count changes
    const auto high = static_cast<std::uint64_t>(v >> 64);
    const int bits = high != 0 ? 128 - __builtin_clzll(high) : 64 - __builtin_clzll(static_cast<std::uint64_t>(v));
    const int d = (bits * 1233) >> 12;  // floor(bits * log10(2)): the count is d or d + 1
    return d + (v >= kPowersOf10[static_cast<std::size_t>(d)] ? 1 : 0);
}

// 10^0 to 10^22: the powers of ten a double holds exactly.
inline constexpr std::array<double, 23> kExactDoublePowers = [] {
    std::array<double, 23> p{};
    for (std::size_t i = 0; i < p.size(); ++i) p[i] = static_cast<double>(kPowersOf10[i]);
    return p;
}();

// (-1)^negative x coefficient x 10^exponent, as the text of those digits reads.
Decimal decimalFromParts(bool negative, std::uint64_t coefficient, int exponent);

// The value x 10^power cut toward zero, as a whole number when that fits 64
// bits; nothing for not a number or a larger whole.
std::optional<std::int64_t> decimalScaledWhole(const Decimal& value, int power);

// Plain decimal text, "[-]digits[.digits]", as one whole number and its places:
// "-0012.50" is 125 0 with 3 places, 6 digits and a minus.
struct PlainDecimal {
    std::uint64_t digits = 0;  // every digit read, as one whole number
    int places = 0;            // how many of them follow the point
    int count = 0;             // digits read, leading zeros included
    bool negative = false;
    std::size_t length = 0;  // characters read

    // The decimal Decimal::parse reads from the same text.
    Decimal value() const { return decimalFromParts(negative, digits, -places); }
};

// The value as plain text cut toward zero to `places` decimals (0 to 64) and
// zero-filled to them, written over `out`, whose room it keeps: "13.79310344",
// "0.00", "1500". False, `out` untouched, for not a number, another count or
// a text past 128 characters.
bool writePlainDecimal(std::string& out, const Decimal& value, int places);

// At most 19 digits: they always fit 64 bits.
inline constexpr int kPlainDecimalDigits = 19;

namespace plainreading {

// One reader for both forms; without the number it only measures the text.
template <bool kBuildsNumber>
inline std::optional<PlainDecimal> leading(std::string_view text) {
    PlainDecimal out;
    const char* p = text.data();
    const char* const end = p + text.size();
    if (p != end && *p == '-') {
        out.negative = true;
        ++p;
    }
    const char* const first = p;
    std::uint64_t v = 0;
    // Past 19 digits the sum wraps; such a count is refused below.
    for (unsigned d; p != end && (d = static_cast<unsigned>(*p - '0')) <= 9; ++p) {
        if constexpr (kBuildsNumber) v = v * 10 + d;
    }
    if (p == first) return std::nullopt;
    auto count = p - first;
    if (end - p >= 2 && *p == '.' && static_cast<unsigned>(p[1] - '0') <= 9) {
        const char* const fraction = ++p;
        for (unsigned d; p != end && (d = static_cast<unsigned>(*p - '0')) <= 9; ++p) {
            if constexpr (kBuildsNumber) v = v * 10 + d;
        }
        out.places = static_cast<int>(p - fraction);
        count += p - fraction;
    }
    if (count > kPlainDecimalDigits) return std::nullopt;
    out.digits = v;
    out.count = static_cast<int>(count);
    out.length = static_cast<std::size_t>(p - text.data());
    return out;
}

template <bool kBuildsNumber>
inline std::optional<PlainDecimal> whole(std::string_view text) {
    auto read = leading<kBuildsNumber>(text);
    if (read && read->length != text.size()) return std::nullopt;
    return read;
}

}  // namespace plainreading

// The plain decimal the text starts with: an optional minus, at least one
// digit, and a point only when a digit follows it. Nothing when the text does
// not start so or it has more digits than 64 bits surely hold; callers then
// read the text the general way.
inline std::optional<PlainDecimal> leadingPlainDecimal(std::string_view text) {
    return plainreading::leading<true>(text);
}

// The whole text as a plain decimal ("5.", ".5", "+5", "1e3" and "" are not).
inline std::optional<PlainDecimal> plainDecimal(std::string_view text) {
    return plainreading::whole<true>(text);
}

// As plainDecimal, with `digits` left 0: for callers that copy the digits as
// text and need only where they are.
inline std::optional<PlainDecimal> plainDecimalShape(std::string_view text) {
    return plainreading::whole<false>(text);
}

}  // namespace Keelbase
