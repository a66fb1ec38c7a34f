#include "keelbase/foundation/TextJoin.hpp"

#include <cstdint>
#include <optional>

namespace Keelbase {

namespace {

// The code point of the UTF-8 sequence starting at `at`; none for a broken one.
std::optional<char32_t> codePointAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + length > text.size()) return std::nullopt;
    if (length == 1) return lead;
    char32_t point = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
        point = (point << 6) | (byte(at + i) & 0x3F);
    }
    return point;
}

std::optional<char32_t> lastCodePoint(std::string_view text) {
    std::size_t at = text.size() - 1;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    return codePointAt(text, at);
}

// Writing that sets no spaces between words, with its punctuation and full-width forms.
bool closeSet(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool space(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == 0xA0;
}

}  // namespace

std::string joinedText(std::string_view first, std::string_view second) {
    std::string out(first);
    if (first.empty() || second.empty()) return out += second;
    const auto end = lastCodePoint(first);
    const auto start = codePointAt(second, 0);
    const bool apart = end && start && !space(*end) && !space(*start) && !closeSet(*end) && !closeSet(*start) &&
                       std::u32string_view(U"([{/").find(*end) == std::u32string_view::npos &&
                       std::u32string_view(U")]}/,.:;!?%").find(*start) == std::u32string_view::npos;
    if (apart) out += ' ';
    return out += second;
}

std::string joinedText(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (const auto part : parts) out = joinedText(out, part);
    return out;
}

}  // namespace Keelbase
