/*
 * Converts text between UTF-8 and ICU's UTF-16 strings and maps positions in the second back to
 * the first.
 */
#include "platform/foundation/IcuSupport.hpp"

#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace platform::icu_support {

icu::UnicodeString fromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string toUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

std::vector<std::size_t> utf16ToUtf8Offsets(std::string_view text) {
    std::vector<std::size_t> map;
    map.reserve(text.size() + 1);
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t i = 0;
    while (i < length) {
        const int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(s, i, length, c);
        // U8_NEXT reports an ill-formed sequence as negative; U+FFFD takes one UTF-16 unit, which
        // keeps the indexes in step with fromUtf8.
        if (c < 0) c = 0xFFFD;
        map.push_back(static_cast<std::size_t>(start));
        // "a", U+1F600, "b" gives 0, 1, npos, 5, 6.
        if (U16_LENGTH(c) == 2) map.push_back(std::string_view::npos);
    }
    map.push_back(text.size());
    return map;
}

}  // namespace platform::icu_support
