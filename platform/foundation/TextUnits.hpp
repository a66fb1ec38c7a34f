#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A range of text given both ways: UTF-8 bytes for our strings, UTF-16
// units for the platform's ranges.
struct TextRange {
    std::size_t offset = 0;  // UTF-8 bytes
    std::size_t length = 0;
    std::size_t utf16Location = 0;
    std::size_t utf16Length = 0;

    bool operator==(const TextRange&) const = default;
};

// Unicode helpers over UTF-8 text. The platform counts text in UTF-16 units
// (ranges, lengths), users see grapheme clusters, we store UTF-8: these move
// between the three. Ill-formed UTF-8 reads as U+FFFD, one for each maximal
// ill-formed byte sequence (one UTF-16 unit, one grapheme).
class TextUnits {
public:
    static bool isValidUtf8(std::string_view text);
    // Plain ASCII: valid, with one UTF-16 unit a byte. Most texts shown are
    // numbers and names.
    static bool isAscii(std::string_view text);
    // The text with every ill-formed sequence replaced by U+FFFD.
    static std::string toValidUtf8(std::string_view text);

    static std::size_t utf16Length(std::string_view text);
    // The UTF-8 offset of a UTF-16 index (the length itself included). Nothing
    // past the end or between the two halves of a surrogate pair.
    static std::optional<std::size_t> utf8Offset(std::string_view text, std::size_t utf16Index);
    // The UTF-16 index of a UTF-8 offset. Nothing past the end or inside a character.
    static std::optional<std::size_t> utf16Index(std::string_view text, std::size_t utf8Offset);

    // User-perceived characters ("e" + combining accent, a flag, a family emoji: one each).
    static std::size_t graphemeCount(std::string_view text);
    // UTF-8 offsets where clusters start, plus the end: {0, ..., text.size()}.
    static std::vector<std::size_t> graphemeBoundaries(std::string_view text);

    // Literal (byte-exact) search. Nothing, or no ranges, for an empty needle.
    static std::optional<TextRange> rangeOf(std::string_view text, std::string_view needle, bool backwards = false);
    // Every occurrence, left to right, not overlapping.
    static std::vector<TextRange> rangesOf(std::string_view text, std::string_view needle);
    // The range of given UTF-8 bytes in both units; nothing when it splits a character.
    static std::optional<TextRange> rangeFromUtf8(std::string_view text, std::size_t offset, std::size_t length);
    // The range of given UTF-16 units in both units; nothing when it splits a pair or passes the end.
    static std::optional<TextRange> rangeFromUtf16(std::string_view text, std::size_t location, std::size_t length);

    // Removes Unicode white space and line breaks (U+3000, U+00A0, U+2028, ...) at both ends.
    static std::string trimmed(std::string_view text);
    // Full Unicode case mapping ("ß" -> "SS"); `localeId` selects rules such
    // as Turkish dotted i, "" means language-neutral.
    static std::string uppercased(std::string_view text, std::string_view localeId = "");
    static std::string lowercased(std::string_view text, std::string_view localeId = "");
};

}  // namespace platform
