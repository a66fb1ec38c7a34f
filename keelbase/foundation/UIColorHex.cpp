/*
 * Converts between hexadecimal texts, channel numbers and platform colours. The parsers clean the
 * text, strip its prefix and let `scanPairs` read three numbers, which are divided by 255 to give
 * channels of 0 to 1. The writers go the other way, from a colour's components through
 * `colorHexString`, and join the pairs with alpha last or first. Blending and a few ready-made
 * colours complete the set.
 */
#include "keelbase/foundation/UIColorHex.hpp"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <random>

#include "keelbase/foundation/StringValidation.hpp"
#include "keelbase/foundation/TextPlatform.hpp"

namespace Keelbase {

using platform::CGFloat;
using platform::UIColor;
using platform::UIColorPtr;

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads the leading hexadecimal digits of a pair the way the platform's
// scanner does (an optional "0x" prefix, then digits up to the first other
// character); nothing readable gives 0.
unsigned scanHexPair(std::string_view pair) {
    std::size_t i = 0;
    while (i < pair.size() && std::isspace(static_cast<unsigned char>(pair[i]))) ++i;
    if (pair.size() - i >= 3 && pair[i] == '0' && (pair[i + 1] == 'x' || pair[i + 1] == 'X') &&
        hexDigit(pair[i + 2]) >= 0) {
        i += 2;
    }
    unsigned value = 0;
    for (; i < pair.size() && hexDigit(pair[i]) >= 0; ++i)
        value = value * 16 + static_cast<unsigned>(hexDigit(pair[i]));
    return value;
}

// The three pairs at character positions 0, 2 and 4; a missing pair reads 0.
std::tuple<unsigned, unsigned, unsigned> scanPairs(std::string_view text) {
    // Positions count characters as the helper splits them, not bytes, so a multi-byte character
    // does not shift later pairs by its extra bytes.
    auto chars = text_detail::characters(text);
    auto pair = [&chars](std::size_t at) {
        std::string out;
        // The second bound lets short texts through: "FF00F" gives the pairs "FF", "00" and "F",
        // so 255, 0 and 15.
        for (std::size_t i = at; i < at + 2 && i < chars.size(); ++i) out.append(chars[i]);
        return scanHexPair(out);
    };
    return {pair(0), pair(2), pair(4)};
}

std::string upper(std::string_view text) {
    std::string out(text);
    for (auto& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::size_t utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and add nothing. A lead byte from
        // 0xF0 up starts a character that needs a surrogate pair, so a four-byte emoji counts 2
        // and a two-byte "é" counts 1.
        auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

}  // namespace

UIColorPtr extColorWithHex(std::string_view hex, CGFloat alpha) {
    std::string text = removeAllSapce(hex);
    std::string_view digits = text;
    if (digits.starts_with('#')) digits.remove_prefix(1);
    auto [r, g, b] = scanPairs(digits);
    return UIColor::colorWithRed(r / 255.0, g / 255.0, b / 255.0, alpha);
}

UIColorPtr extRGBA(CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha) {
    return UIColor::colorWithRed(red / 255.0, green / 255.0, blue / 255.0, alpha);
}

std::tuple<CGFloat, CGFloat, CGFloat> hexColorToRGB(std::string_view hex) {
    std::string text = upper(removeHeadAndTailSpacePro(hex));
    // The length is tested before any prefix comes off, and again below for exactly six units.
    if (utf16Length(text) <= 5) return {0, 0, 0};
    std::string_view digits = text;
    // Upper-casing above lets "0x" match here. The order matters: "0X#FF0000" loses both prefixes
    // and parses, while "#0XFF0000" loses only "#", stays eight long and gives zeros.
    if (digits.starts_with("0X")) digits.remove_prefix(2);
    if (digits.starts_with('#')) digits.remove_prefix(1);
    if (utf16Length(digits) != 6) return {0, 0, 0};
    auto [r, g, b] = scanPairs(digits);
    return {r / 255.0, g / 255.0, b / 255.0};
}

UIColorPtr add(const UIColor& color, const UIColor& overlay) {
    CGFloat r = 0, g = 0, b = 0, a = 0;
    // A base that cannot be read as RGB counts as black. Its alpha is read but plays no part in
    // the blend.
    if (!color.getRed(&r, &g, &b, &a)) r = g = b = 0;
    CGFloat orr = 0, og = 0, ob = 0, oa = 0;
    // Alpha is cleared too, so an unreadable overlay leaves the base channels as they are.
    if (!overlay.getRed(&orr, &og, &ob, &oa)) orr = og = ob = oa = 0;
    // A white overlay of alpha 0.15 on a channel of 0.2 gives 0.15 * 1 + 0.85 * 0.2 = 0.32.
    auto blend = [oa](CGFloat over, CGFloat base) { return oa * over + (1 - oa) * base; };
    return UIColor::colorWithRed(blend(orr, r), blend(og, g), blend(ob, b), 1);
}

UIColorPtr overlayWhite(const UIColor& color) {
    return add(color, *UIColor::colorWithWhite(1, 0.15));
}

std::string colorHexString(CGFloat value) {
    // Must precede the cast, since converting NaN or infinity to an integer is undefined.
    if (!std::isfinite(value)) return "00";
    char buffer[32];
    // 0.5 gives 127.5, cut to 127 and written "7F". The width is a minimum, so a value of 2 gives
    // 510 and three digits, "1FE".
    std::snprintf(buffer, sizeof buffer, "%02lX", static_cast<unsigned long>(static_cast<long>(value * 255)));
    return buffer;
}

std::optional<std::string> rgbString(const UIColor& color) {
    auto components = color.components();
    // Four components are read as red, green, blue and alpha, and two as grey level and alpha;
    // alpha is left out here.
    if (components.size() == 4) {
        return colorHexString(components[0]) + colorHexString(components[1]) + colorHexString(components[2]);
    }
    if (components.size() == 2)
        return colorHexString(components[0]) + colorHexString(components[0]) + colorHexString(components[0]);
    return std::nullopt;
}

std::string alphaString(const UIColor& color) {
    auto components = color.components();
    // Alpha is taken as the last component whatever the colour space; a colour without components
    // gives "00".
    return colorHexString(components.empty() ? 0 : components.back());
}

std::optional<std::string> rgbaString(const UIColor& color) {
    auto rgb = rgbString(color);
    if (!rgb) return std::nullopt;
    return *rgb + alphaString(color);
}

std::optional<std::string> argbString(const UIColor& color) {
    auto rgb = rgbString(color);
    if (!rgb) return std::nullopt;
    return alphaString(color) + *rgb;
}

UIColorPtr bgColor() {
    return UIColor::colorWithRed(240 / 255.0, 240 / 255.0, 240 / 255.0, 1);
}

UIColorPtr RGB(CGFloat red, CGFloat green, CGFloat blue) {
    return extRGBA(red, green, blue, 1);
}

UIColorPtr TestColor() {
    // One engine per thread, seeded at its first use, so concurrent callers share no state and
    // need no lock.
    static thread_local std::mt19937 engine{std::random_device{}()};
    auto channel = [] { return static_cast<CGFloat>(engine() % 255) / 255.0; };
    CGFloat r = channel(), g = channel(), b = channel();
    return UIColor::colorWithRed(r, g, b, 1);
}

UIColorPtr HexToColor(std::string_view hex) {
    // Unlike `hexColorToRGB` there is no length check: "#FFF" reads the pairs "FF", "F" and
    // nothing, so 255, 15 and 0.
    std::string text = upper(removeHeadAndTailSpace(hex));
    std::string_view digits = text;
    if (digits.starts_with('#')) digits.remove_prefix(1);
    auto [r, g, b] = scanPairs(digits);
    return UIColor::colorWithRed(r / 255.0, g / 255.0, b / 255.0, 1);
}

}  // namespace Keelbase
