/*
 * Converts positions and ranges between UTF-8 bytes, UTF-16 units and grapheme clusters, and trims
 * and changes the case of text. Most position work rests on one table from the ICU helpers, which
 * gives the UTF-8 offset for each UTF-16 index, with the end included and npos between the halves
 * of a surrogate pair. For "a😀b" it is {0, 1, npos, 5, 6}. Nothing is cached, so the table is
 * built anew on each call that needs it.
 */
#include "platform/foundation/TextUnits.hpp"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <memory>

#include "platform/foundation/IcuSupport.hpp"

namespace platform {
namespace {

using icu_support::fromUtf8;
using icu_support::toUtf8;

icu::Locale localeFor(std::string_view id) {
    // The root locale carries no language rules, which keeps case mapping the same on every
    // machine when no id is given.
    return id.empty() ? icu::Locale::getRoot() : icu::Locale(std::string(id).c_str());
}

bool isSpace(UChar32 c) {
    return u_hasBinaryProperty(c, UCHAR_WHITE_SPACE);
}

}  // namespace

bool TextUnits::isAscii(std::string_view text) {
    // No early exit: the loop then runs by whole vector words.
    unsigned char any = 0;
    // The OR of all bytes has its top bit set exactly when at least one byte is 0x80 or above.
    for (const char c : text) any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

bool TextUnits::isValidUtf8(std::string_view text) {
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t i = 0;
    while (i < length) {
        UChar32 c = 0;
        // U8_NEXT moves `i` past the sequence it reads and gives a negative `c` when that sequence
        // is ill-formed.
        U8_NEXT(s, i, length, c);
        if (c < 0) return false;
    }
    return true;
}

std::string TextUnits::toValidUtf8(std::string_view text) {
    if (isValidUtf8(text)) return std::string(text);
    // The round trip through UTF-16 does the repair, since the conversion puts U+FFFD in place of
    // what it cannot decode.
    return toUtf8(fromUtf8(text));
}

std::size_t TextUnits::utf16Length(std::string_view text) {
    if (isAscii(text)) return text.size();
    return static_cast<std::size_t>(fromUtf8(text).length());
}

std::optional<std::size_t> TextUnits::utf8Offset(std::string_view text, std::size_t utf16Index) {
    // In ASCII both offsets are equal, so no table is needed. An index equal to the size is the
    // end and is accepted.
    if (isAscii(text)) return utf16Index <= text.size() ? std::optional<std::size_t>(utf16Index) : std::nullopt;
    const auto map = icu_support::utf16ToUtf8Offsets(text);
    if (utf16Index >= map.size() || map[utf16Index] == std::string_view::npos) return std::nullopt;
    return map[utf16Index];
}

std::optional<std::size_t> TextUnits::utf16Index(std::string_view text, std::size_t utf8Offset) {
    const auto map = icu_support::utf16ToUtf8Offsets(text);
    for (std::size_t i = 0; i < map.size(); ++i) {
        if (map[i] == utf8Offset) return i;
        // Offsets in the table only grow, so once one passes the target it cannot appear later. In
        // "a😀b", offset 3 lies inside the emoji: the scan meets 1, npos, then 5, and stops.
        if (map[i] != std::string_view::npos && map[i] > utf8Offset) break;
    }
    return std::nullopt;
}

std::optional<TextRange> TextUnits::rangeFromUtf8(std::string_view text, std::size_t offset, std::size_t length) {
    // Comparing with the space left, rather than adding offset and length, keeps a huge length
    // from wrapping round and passing.
    if (offset > text.size() || length > text.size() - offset) return std::nullopt;
    const auto start = utf16Index(text, offset);
    const auto end = utf16Index(text, offset + length);
    if (!start || !end) return std::nullopt;
    return TextRange{offset, length, *start, *end - *start};
}

std::optional<TextRange> TextUnits::rangeFromUtf16(std::string_view text, std::size_t location, std::size_t length) {
    const auto map = icu_support::utf16ToUtf8Offsets(text);
    // map.size() - 1 is the length in UTF-16 units. The first test must come first, as it keeps
    // the subtraction in the second from wrapping.
    if (location >= map.size() || length > map.size() - 1 - location) return std::nullopt;
    const std::size_t start = map[location];
    // In "a😀b", location 1 with length 2 reads entries 1 and 3, giving bytes 1 to 5 and so a UTF-8
    // length of 4.
    const std::size_t end = map[location + length];
    if (start == std::string_view::npos || end == std::string_view::npos) return std::nullopt;
    return TextRange{start, end - start, location, length};
}

std::optional<TextRange> TextUnits::rangeOf(std::string_view text, std::string_view needle, bool backwards) {
    if (needle.empty()) return std::nullopt;
    const std::size_t at = backwards ? text.rfind(needle) : text.find(needle);
    if (at == std::string_view::npos) return std::nullopt;
    return rangeFromUtf8(text, at, needle.size());
}

std::vector<TextRange> TextUnits::rangesOf(std::string_view text, std::string_view needle) {
    std::vector<TextRange> out;
    if (needle.empty()) return out;
    // UTF-8 offset -> UTF-16 index, for offsets where a character starts.
    const auto map = icu_support::utf16ToUtf8Offsets(text);
    // The table is inverted once so that each match is looked up directly instead of scanning as
    // utf16Index does. The extra slot serves a match that finishes at the end of the text.
    std::vector<std::size_t> index(text.size() + 1, std::string_view::npos);
    for (std::size_t i = 0; i < map.size(); ++i)
        if (map[i] != std::string_view::npos) index[map[i]] = i;
    const auto indexOf = [&index](std::size_t offset) -> std::optional<std::size_t> {
        if (index[offset] == std::string_view::npos) return std::nullopt;
        return index[offset];
    };
    // The search resumes after the whole match, so "aa" in "aaaa" is found at 0 and 2, not at 1.
    for (std::size_t at = text.find(needle); at != std::string_view::npos; at = text.find(needle, at + needle.size())) {
        const auto start = indexOf(at);
        const auto end = indexOf(at + needle.size());
        // A byte match that begins or ends inside a character has no UTF-16 index and is left out.
        if (start && end) out.push_back(TextRange{at, needle.size(), *start, *end - *start});
    }
    return out;
}

std::size_t TextUnits::graphemeCount(std::string_view text) {
    // The boundaries always hold at least the leading 0, so the subtraction cannot wrap, and empty
    // text counts 0.
    return graphemeBoundaries(text).size() - 1;
}

std::vector<std::size_t> TextUnits::graphemeBoundaries(std::string_view text) {
    std::vector<std::size_t> out{0};
    if (text.empty()) return out;
    const icu::UnicodeString u = fromUtf8(text);
    const auto map = icu_support::utf16ToUtf8Offsets(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !it) {
        // No break data: fall back to one cluster per code point.
        for (std::size_t i = 1; i < map.size(); ++i)
            if (map[i] != std::string_view::npos) out.push_back(map[i]);
        return out;
    }
    it->setText(u);
    // next() first answers the boundary after position 0, which `out` already holds.
    for (int32_t b = it->next(); b != icu::BreakIterator::DONE; b = it->next()) {
        const auto index = static_cast<std::size_t>(b);
        if (index < map.size() && map[index] != std::string_view::npos) out.push_back(map[index]);
    }
    // Callers rely on the last entry being the end of the text, so it is added if the walk did not
    // produce it.
    if (out.back() != text.size()) out.push_back(text.size());
    return out;
}

std::string TextUnits::trimmed(std::string_view text) {
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t start = 0;
    while (start < length) {
        int32_t next = start;
        UChar32 c = 0;
        // Reading through `next` leaves `start` in front of the character until it is known to be
        // white space.
        U8_NEXT(s, next, length, c);
        // Ill-formed bytes are not white space: they stop the trimming and stay in the result.
        if (c < 0 || !isSpace(c)) break;
        start = next;
    }
    int32_t end = length;
    while (end > start) {
        int32_t prev = end;
        UChar32 c = 0;
        // Reading backwards is bounded by `start`. Text that is all white space never gets here,
        // because `start` has already reached the end.
        U8_PREV(s, start, prev, c);
        if (c < 0 || !isSpace(c)) break;
        end = prev;
    }
    return std::string(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
}

std::string TextUnits::uppercased(std::string_view text, std::string_view localeId) {
    // Case mapping can change the length of the text, so offsets taken before it do not apply to
    // the result.
    icu::UnicodeString u = fromUtf8(text);
    u.toUpper(localeFor(localeId));
    return toUtf8(u);
}

std::string TextUnits::lowercased(std::string_view text, std::string_view localeId) {
    icu::UnicodeString u = fromUtf8(text);
    u.toLower(localeFor(localeId));
    return toUtf8(u);
}

}  // namespace platform
