#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::size_t NSNotFound = static_cast<std::size_t>(std::numeric_limits<std::ptrdiff_t>::max());

// A range of UTF-16 units, as the platform counts text.
struct NSRange {
    std::size_t location = 0;
    std::size_t length = 0;
    std::size_t max() const { return location + length; }
    bool operator==(const NSRange&) const = default;
};

inline NSRange NSMakeRange(std::size_t location, std::size_t length) {
    return {location, length};
}

// The platform's string counting over our UTF-8 text: lengths and ranges in
// UTF-16 units, whole user-perceived characters where editing needs them.
namespace NSString {

std::size_t length(std::string_view text);

// The text in canonical composed form (NFC), so that equal texts compare
// equal byte for byte and order by their code points.
std::string precomposedStringWithCanonicalMapping(std::string_view text);

// The range of the whole character (grapheme cluster) holding the UTF-16
// index: an emoji with its modifiers, a flag, a letter with its accents.
// {NSNotFound, 0} past the end.
NSRange rangeOfComposedCharacterSequenceAtIndex(std::string_view text, std::size_t index);
// The range grown to whole characters at both ends (clipped to the text).
NSRange rangeOfComposedCharacterSequencesForRange(std::string_view text, NSRange range);

// The text of a UTF-16 range; nothing when it reaches past the end or cuts a
// surrogate pair (as text-input ranges sometimes do).
std::optional<std::string> substringWithRange(std::string_view text, NSRange range);
// The text with a UTF-16 range replaced; nothing when the range does not map.
std::optional<std::string> stringByReplacingCharactersInRange(std::string_view text, NSRange range,
                                                              std::string_view replacement);

}  // namespace NSString
}  // namespace platform
