#include "platform/foundation/NumberText.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>

#include <locale.h>

namespace platform {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Integers up to 2^53 and powers of ten up to 1e22 are exact in a double.
constexpr std::uint64_t kExactMantissa = std::uint64_t(1) << 53;
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// strtod in the C locale, whatever the process locale says.
double strtodC(const char* text, char** end) {
    static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return c ? strtod_l(text, end, c) : std::strtod(text, end);
}

template <typename T>
std::string shortestOf(T value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

template <typename T>
std::string descriptionOf(T value, T exponentFrom) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    const T magnitude = std::fabs(value);
    char buffer[64];
    if (magnitude != 0 && (magnitude < T(1e-4) || magnitude >= exponentFrom)) {
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
        return std::string(buffer, result.ptr);
    }
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    std::string out(buffer, result.ptr);
    if (out.find('.') == std::string::npos) out += ".0";
    return out;
}

}  // namespace

std::string NumberText::shortest(double value) {
    return shortestOf(value);
}
std::string NumberText::shortest(float value) {
    return shortestOf(value);
}
std::string NumberText::description(double value) {
    return descriptionOf(value, 9007199254740992.0);
}
std::string NumberText::description(float value) {
    return descriptionOf(value, 16777216.0f);
}

std::optional<double> NumberText::parseDouble(std::string_view text) {
    if (text.empty() || isBlank(text.front()) || isBlank(text.back())) return std::nullopt;
    // Up to 15 plain digits are exact in a double: time stamps and counts
    // take no copy and no strtod.
    if (text.size() <= 15 && std::all_of(text.begin(), text.end(), isDigit)) {
        std::int64_t whole = 0;
        for (const char c : text) whole = whole * 10 + (c - '0');
        return static_cast<double>(whole);
    }
    const std::string copy(text);  // strtod needs a terminator; an inner NUL fails the length check
    char* end = nullptr;
    const double value = strtodC(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return std::nullopt;
    return value;
}

double NumberText::leadingDouble(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // The digits are gathered as they are scanned: a price of a few digits is
    // then exact as an integer, and one division by an exact power of ten
    // rounds it as correctly as a full parse would.
    std::uint64_t mantissa = 0;
    bool exact = true;
    std::size_t fraction = 0;
    const auto gather = [&](char c) {
        if (!exact) return;
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
        exact = mantissa <= kExactMantissa;
    };
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) gather(text[i++]), ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) gather(text[i++]), ++digits, ++fraction;
    }
    if (digits == 0) return 0;
    // An exponent counts only when digits follow it.
    bool exponent = false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j])) ++j;
            i = j;
            exponent = true;
        }
    }
    if (exact && !exponent && fraction < std::size(kExactPowersOfTen)) {
        const double value = static_cast<double>(mantissa) / kExactPowersOfTen[fraction];
        return text[start] == '-' ? -value : value;
    }
    // Depth frames parse hundreds of these: read in place, and leave the rare
    // out-of-range number to the C library, which saturates as before.
    const std::size_t from = text[start] == '+' ? start + 1 : start;
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data() + from, text.data() + i, value);
    if (ec == std::errc() && end == text.data() + i) return value;
    const std::string number(text.substr(start, i - start));
    return strtodC(number.c_str(), nullptr);
}

std::string NumberText::plainDecimal(std::string_view text) {
    // Most numbers carry no exponent: they pass straight through.
    if (text.find_first_of("eE") == std::string_view::npos) return std::string(text);
    // sign? digits ("." digits)? [eE] sign? digits, nothing else.
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    std::string digits;
    std::size_t integerDigits = 0;
    while (i < text.size() && isDigit(text[i])) digits += text[i++], ++integerDigits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) digits += text[i++];
    }
    if (digits.empty() || i >= text.size() || (text[i] != 'e' && text[i] != 'E')) return std::string(text);
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    if (i >= text.size()) return std::string(text);
    // Saturates well past any padding allowed, so a huge exponent is refused, not wrapped.
    long long exponent = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i])) return std::string(text);
        exponent = std::min<long long>(exponent * 10 + (text[i] - '0'), 1'000'000'000LL);
    }
    if (negativeExponent) exponent = -exponent;

    // The point sits `point` digits from the left of `digits`; leading zeros
    // carry no value, so they go and the point moves with them.
    long long point = static_cast<long long>(integerDigits) + exponent;
    const auto firstNonZero = digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos) return negative ? "-0" : "0";
    digits.erase(0, firstNonZero);
    point -= static_cast<long long>(firstNonZero);
    const long long size = static_cast<long long>(digits.size());
    const long long padding = point <= 0 ? -point : std::max(0LL, point - size);
    if (padding > static_cast<long long>(kMaxPlainPadding)) return std::string(text);

    std::string out = negative ? "-" : "";
    if (point <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-point), '0');
        out += digits;
    } else if (point >= size) {
        out += digits;
        out.append(static_cast<std::size_t>(point - size), '0');
    } else {
        out += digits.substr(0, static_cast<std::size_t>(point));
        out += '.';
        out += digits.substr(static_cast<std::size_t>(point));
    }
    return out;
}

std::optional<std::int64_t> NumberText::parseInt64(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::uint64_t> NumberText::scanHexUInt64(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    if (i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
        hexDigit(text[i + 2]) >= 0)
        i += 2;
    if (i >= text.size() || hexDigit(text[i]) < 0) return std::nullopt;
    std::uint64_t value = 0;
    bool overflow = false;
    for (; i < text.size() && hexDigit(text[i]) >= 0; ++i) {
        if (value > (std::numeric_limits<std::uint64_t>::max() >> 4)) overflow = true;
        value = (value << 4) | static_cast<std::uint64_t>(hexDigit(text[i]));
    }
    return overflow ? std::numeric_limits<std::uint64_t>::max() : value;
}

}  // namespace platform
