/*
 * Compiles UTF-8 patterns with ICU and runs them over UTF-8 text. Each search converts the text to
 * UTF-16, makes its own matcher from the compiled pattern, and maps the indices ICU reports back
 * to UTF-8 offsets. Failures come back as plain results: no regex, no match, the matches found so
 * far, or the text unchanged.
 */
#include "platform/foundation/Regex.hpp"

#include <unicode/regex.h>

#include "platform/foundation/IcuSupport.hpp"

namespace platform {

struct Regex::Impl {
    std::unique_ptr<icu::RegexPattern> pattern;
};

namespace {

using icu_support::fromUtf8;
using icu_support::toUtf8;

// The UTF-8 offset of a UTF-16 index; an index inside a surrogate pair
// (only a pattern naming half a pair can give one) rounds down.
std::size_t offsetAt(int32_t index, const std::vector<std::size_t>& map) {
    // A match can end at the text's UTF-16 length, so the map needs an entry there too. With {0,
    // 1, npos, 5}, index 2 steps back to 1.
    auto i = static_cast<std::size_t>(index);
    while (i > 0 && map[i] == std::string_view::npos) --i;
    return map[i];
}

// Holds both units: with that map, a match from 1 to 3 gives offset 1 and length 4 in UTF-8, 1 and
// 2 in UTF-16.
TextRange rangeOf(int32_t start, int32_t end, const std::vector<std::size_t>& map) {
    const std::size_t s = offsetAt(start, map);
    const std::size_t e = offsetAt(end, map);
    return TextRange{s, e - s, static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)};
}

// The matcher must stand on a successful find, and the map must come from this same text.
RegexMatch matchFrom(icu::RegexMatcher& m, std::string_view text, const std::vector<std::size_t>& map) {
    UErrorCode status = U_ZERO_ERROR;
    RegexMatch out;
    out.range = rangeOf(m.start(status), m.end(status), map);
    out.text = std::string(text.substr(out.range.offset, out.range.length));
    const int32_t groups = m.groupCount();
    for (int32_t g = 1; g <= groups; ++g) {
        // ICU calls do nothing once the status holds a failure, so a stale one would spoil the
        // later groups.
        status = U_ZERO_ERROR;
        const int32_t s = m.start(g, status);
        const int32_t e = m.end(g, status);
        // A group that took no part starts at -1: (a)|(b) on "b" leaves group 1 empty. Both lists
        // still get an entry, so group g stays at index g - 1.
        if (U_FAILURE(status) || s < 0) {
            out.groups.emplace_back(std::nullopt);
            out.groupTexts.emplace_back();
            continue;
        }
        const TextRange r = rangeOf(s, e, map);
        out.groups.emplace_back(r);
        out.groupTexts.emplace_back(text.substr(r.offset, r.length));
    }
    return out;
}

}  // namespace

std::optional<Regex> Regex::compile(std::string_view pattern, Options options, std::string* error) {
    uint32_t flags = 0;
    if (options.caseInsensitive) flags |= UREGEX_CASE_INSENSITIVE;
    if (options.dotMatchesLineSeparators) flags |= UREGEX_DOTALL;
    if (options.anchorsMatchLines) flags |= UREGEX_MULTILINE;
    UParseError parseError{};
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexPattern> compiled(
        icu::RegexPattern::compile(fromUtf8(pattern), flags, parseError, status));
    if (U_FAILURE(status) || !compiled) {
        if (error) *error = std::string(u_errorName(status)) + " at offset " + std::to_string(parseError.offset);
        return std::nullopt;
    }
    auto impl = std::make_shared<Impl>();
    impl->pattern = std::move(compiled);
    return Regex(std::string(pattern), std::move(impl));
}

bool Regex::matchesWhole(std::string_view text) const {
    UErrorCode status = U_ZERO_ERROR;
    // The matcher refers to this string without copying it, so it must outlive the matcher.
    const icu::UnicodeString u = fromUtf8(text);
    std::unique_ptr<icu::RegexMatcher> m(impl_->pattern->matcher(u, status));
    if (U_FAILURE(status)) return false;
    // Unlike find, this must consume the whole input: "a" does not match "ab".
    const bool whole = m->matches(status);
    return U_SUCCESS(status) && whole;
}

std::optional<RegexMatch> Regex::firstMatch(std::string_view text) const {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString u = fromUtf8(text);
    std::unique_ptr<icu::RegexMatcher> m(impl_->pattern->matcher(u, status));
    if (U_FAILURE(status) || !m->find(status) || U_FAILURE(status)) return std::nullopt;
    return matchFrom(*m, text, icu_support::utf16ToUtf8Offsets(text));
}

std::vector<RegexMatch> Regex::allMatches(std::string_view text) const {
    std::vector<RegexMatch> out;
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString u = fromUtf8(text);
    std::unique_ptr<icu::RegexMatcher> m(impl_->pattern->matcher(u, status));
    if (U_FAILURE(status)) return out;
    std::vector<std::size_t> map;
    // ICU moves on after an empty match, so the loop ends even for a pattern such as "a*".
    while (m->find(status) && U_SUCCESS(status)) {
        if (map.empty()) map = icu_support::utf16ToUtf8Offsets(text);
        out.push_back(matchFrom(*m, text, map));
    }
    return out;
}

std::string Regex::replacingAll(std::string_view text, std::string_view replacementTemplate) const {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString u = fromUtf8(text);
    std::unique_ptr<icu::RegexMatcher> m(impl_->pattern->matcher(u, status));
    if (U_FAILURE(status)) return std::string(text);
    // The template follows ICU's syntax: $1 inserts group 1, and a literal dollar sign needs a
    // backslash.
    const icu::UnicodeString result = m->replaceAll(fromUtf8(replacementTemplate), status);
    if (U_FAILURE(status)) return std::string(text);
    return toUtf8(result);
}

// A pattern that does not compile counts as no match.
bool Regex::wholeMatch(std::string_view pattern, std::string_view text, Options options) {
    const auto re = compile(pattern, options);
    return re && re->matchesWhole(text);
}

std::string Regex::replaceAll(std::string_view pattern, std::string_view text, std::string_view replacementTemplate,
                              Options options) {
    const auto re = compile(pattern, options);
    return re ? re->replacingAll(text, replacementTemplate) : std::string(text);
}

}  // namespace platform
