#pragma once

// Decimal texts as __int128 numbers scaled by 10^12: the floor the contract
// arithmetic is measured against.
#include <cstddef>
#include <string>
#include <string_view>

namespace benchscaled {

__extension__ typedef __int128 i128;
constexpr i128 kScale = 1'000'000'000'000;  // 12 decimals

// Text to a number scaled by 10^12, extra decimals cut.
inline i128 parseScaled(std::string_view text) {
    bool negative = false;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    i128 whole = 0, fraction = 0;
    int places = 0;
    for (; i < text.size() && text[i] != '.'; ++i) whole = whole * 10 + (text[i] - '0');
    if (i < text.size()) ++i;
    for (; i < text.size() && places < 12; ++i, ++places) fraction = fraction * 10 + (text[i] - '0');
    for (; places < 12; ++places) fraction *= 10;
    const i128 value = whole * kScale + fraction;
    return negative ? -value : value;
}

// Toward minus infinity, as the working rounding of positive operands.
inline i128 floorDiv(i128 a, i128 b) {
    i128 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// A scaled number as text with `places` decimals (cut), trailing zeros
// trimmed unless `holdZero`.
inline std::string formatScaled(i128 value, int places, bool holdZero) {
    std::string out;
    if (value < 0) out += '-', value = -value;
    i128 whole = value / kScale;
    i128 fraction = value % kScale;
    char digits[48];
    int n = 0;
    do digits[n++] = static_cast<char>('0' + static_cast<int>(whole % 10)), whole /= 10;
    while (whole > 0);
    while (n > 0) out += digits[--n];
    if (places <= 0) return out;
    char frac[12];
    for (int k = 11; k >= 0; --k) frac[k] = static_cast<char>('0' + static_cast<int>(fraction % 10)), fraction /= 10;
    int kept = places;
    if (!holdZero)
        while (kept > 0 && frac[kept - 1] == '0') --kept;
    if (kept == 0) return out;
    out += '.';
    out.append(frac, static_cast<std::size_t>(kept));
    return out;
}

}  // namespace benchscaled
