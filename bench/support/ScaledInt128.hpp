#pragma once

// Decimal texts as __int128 numbers scaled by 10^12: the floor the contract
// arithmetic is measured against.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace benchscaled {

__extension__ typedef __int128 i128;
__extension__ typedef unsigned __int128 u128;
constexpr i128 kScale = 1'000'000'000'000;  // 12 decimals

// Text to a number scaled by 10^12, extra decimals cut. Digits gather in
// 64-bit words, 18 at a time; only whole parts longer than that fold in
// 128 bits.
inline i128 parseScaled(std::string_view text) {
    bool negative = false;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    i128 whole = 0;
    while (i < text.size() && text[i] != '.') {
        std::uint64_t word = 0, unit = 1;
        for (int k = 0; k < 18 && i < text.size() && text[i] != '.'; ++k, ++i) {
            word = word * 10 + static_cast<std::uint64_t>(text[i] - '0');
            unit *= 10;
        }
        whole = whole == 0 ? static_cast<i128>(word) : whole * static_cast<i128>(unit) + static_cast<i128>(word);
    }
    if (i < text.size()) ++i;
    std::uint64_t fraction = 0;
    int places = 0;
    for (; i < text.size() && places < 12; ++i, ++places)
        fraction = fraction * 10 + static_cast<std::uint64_t>(text[i] - '0');
    for (; places < 12; ++places) fraction *= 10;
    const i128 value = whole * kScale + static_cast<i128>(fraction);
    return negative ? -value : value;
}

// Toward minus infinity, as the working rounding of positive operands.
inline i128 floorDiv(i128 a, i128 b) {
    i128 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// A scaled number as text with `places` decimals (cut), trailing zeros
// trimmed unless `holdZero`. One 128-bit division splits off the fraction
// (none when the number fits 64 bits); the digits come from 64-bit words.
inline std::string formatScaled(i128 value, int places, bool holdZero) {
    std::string out;
    if (value < 0) out += '-', value = -value;
    constexpr std::uint64_t kScale64 = 1'000'000'000'000;
    constexpr std::uint64_t kWord = 10'000'000'000'000'000'000u;  // 19 digits
    const auto magnitude = static_cast<u128>(value);
    std::uint64_t low = 0, high = 0, fraction = 0;
    if ((magnitude >> 64) == 0) {
        const auto m = static_cast<std::uint64_t>(magnitude);
        low = m / kScale64;
        fraction = m % kScale64;
    } else {
        const u128 whole = magnitude / kScale64;
        fraction = static_cast<std::uint64_t>(magnitude % kScale64);
        low = static_cast<std::uint64_t>(whole % kWord);
        high = static_cast<std::uint64_t>(whole / kWord);  // below 2^64 for any __int128 / 10^12
    }
    char digits[48];
    int n = 0;
    if (high > 0) {
        for (int k = 0; k < 19; ++k) digits[n++] = static_cast<char>('0' + low % 10), low /= 10;
        do digits[n++] = static_cast<char>('0' + high % 10), high /= 10;
        while (high > 0);
    } else {
        do digits[n++] = static_cast<char>('0' + low % 10), low /= 10;
        while (low > 0);
    }
    while (n > 0) out += digits[--n];
    if (places <= 0) return out;
    char frac[12];
    for (int k = 11; k >= 0; --k) frac[k] = static_cast<char>('0' + fraction % 10), fraction /= 10;
    int kept = places;
    if (!holdZero)
        while (kept > 0 && frac[kept - 1] == '0') --kept;
    if (kept == 0) return out;
    out += '.';
    out.append(frac, static_cast<std::size_t>(kept));
    return out;
}

}  // namespace benchscaled
