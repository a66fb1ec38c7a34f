/*
 * Answers UTF-16 questions about UTF-8 text by converting positions to byte offsets and back. The
 * two composed-character functions search a sorted list of cluster boundaries and widen to whole
 * clusters, while the two substring functions return nothing for a range that does not map
 * exactly.
 */
#include "platform/text/NSString.hpp"

#include <algorithm>
#include <vector>

#include <unicode/normalizer2.h>

#include "platform/foundation/IcuSupport.hpp"
#include "platform/foundation/TextUnits.hpp"

namespace platform::NSString {
namespace {

// Cluster boundaries in UTF-16 units, {0, ..., length}.
std::vector<std::size_t> boundaries16(std::string_view text) {
    std::vector<std::size_t> out;
    for (std::size_t b : TextUnits::graphemeBoundaries(text)) out.push_back(*TextUnits::utf16Index(text, b));
    return out;
}

}  // namespace

std::string precomposedStringWithCanonicalMapping(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    // On an ICU failure the text comes back as it was, so the result is not certain to be
    // composed. Normally "e" followed by U+0301, 3 bytes, becomes "é", 2 bytes. The normalizer is
    // ICU's shared instance and must not be deleted.
    if (U_FAILURE(status) || !nfc) return std::string(text);
    const icu::UnicodeString composed = nfc->normalize(icu_support::fromUtf8(text), status);
    return U_FAILURE(status) ? std::string(text) : icu_support::toUtf8(composed);
}

std::size_t length(std::string_view text) {
    return TextUnits::utf16Length(text);
}

NSRange rangeOfComposedCharacterSequenceAtIndex(std::string_view text, std::size_t index) {
    const auto b = boundaries16(text);
    if (b.empty() || index >= b.back()) return {NSNotFound, 0};
    // The first boundary beyond the index ends the cluster and the one before it starts it. "a😀b"
    // has the boundaries 0, 1, 3, 4, so index 2 gives {1, 2}. The check above guarantees that a
    // later boundary exists.
    const auto next = std::upper_bound(b.begin(), b.end(), index);
    const std::size_t start = *(next - 1);
    return {start, *next - start};
}

NSRange rangeOfComposedCharacterSequencesForRange(std::string_view text, NSRange range) {
    const auto b = boundaries16(text);
    const std::size_t len = b.empty() ? 0 : b.back();
    const std::size_t from = std::min(range.location, len);
    // Clipped by the room left, so location plus length cannot overflow.
    const std::size_t to = from + std::min(range.length, len - from);
    const std::size_t start = *(std::upper_bound(b.begin(), b.end(), from) - 1);
    std::size_t end = to;
    if (to > from || to < len) {
        // lower_bound keeps an end that is already on a boundary, where upper_bound would take in
        // one more character. In "a😀b" the range {2, 0} grows to {1, 2}, while {1, 0} stays empty.
        const auto it = std::lower_bound(b.begin(), b.end(), to);
        end = it == b.end() ? len : *it;
    }
    return {start, std::max(end, start) - start};
}

std::optional<std::string> substringWithRange(std::string_view text, NSRange range) {
    // NSNotFound is the largest ptrdiff_t, so two values up to it add up without wrapping in a
    // size_t.
    if (range.length > NSNotFound || range.location > NSNotFound) return std::nullopt;
    const auto b0 = TextUnits::utf8Offset(text, range.location);
    const auto b1 = TextUnits::utf8Offset(text, range.location + range.length);
    if (!b0 || !b1) return std::nullopt;
    return std::string(text.substr(*b0, *b1 - *b0));
}

// Refuses a range that cuts a surrogate pair instead of widening it as NSAttributedString does.
// The replacement is inserted byte for byte, with no UTF-8 repair.
std::optional<std::string> stringByReplacingCharactersInRange(std::string_view text, NSRange range,
                                                              std::string_view replacement) {
    if (range.length > NSNotFound || range.location > NSNotFound) return std::nullopt;
    const auto b0 = TextUnits::utf8Offset(text, range.location);
    const auto b1 = TextUnits::utf8Offset(text, range.location + range.length);
    if (!b0 || !b1) return std::nullopt;
    std::string out(text.substr(0, *b0));
    out.append(replacement);
    out.append(text.substr(*b1));
    return out;
}

}  // namespace platform::NSString
