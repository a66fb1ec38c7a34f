#pragma once

// Private to the platform's sources: the bridge between our UTF-8 text and
// ICU's UTF-16 strings. Never include it from a public header.

#include <unicode/unistr.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::icu_support {

// Ill-formed UTF-8 becomes U+FFFD, one for each maximal ill-formed subsequence.
icu::UnicodeString fromUtf8(std::string_view text);
std::string toUtf8(const icu::UnicodeString& text);

// For each UTF-16 index of fromUtf8(text), 0 to its length inclusive, the
// UTF-8 offset in `text` where that unit's character starts. An index in
// the middle of a surrogate pair maps to npos.
std::vector<std::size_t> utf16ToUtf8Offsets(std::string_view text);

}  // namespace platform::icu_support
