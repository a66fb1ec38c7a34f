#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/TextUnits.hpp"

namespace platform {

struct RegexMatch {
    TextRange range;                               // the whole match
    std::vector<std::optional<TextRange>> groups;  // capture groups 1..n; nothing when a group took no part
    std::vector<std::string> groupTexts;           // their texts, "" for a group that took no part

    std::string text;  // the matched text
};

struct RegexOptions {
    bool caseInsensitive = false;
    bool dotMatchesLineSeparators = false;
    bool anchorsMatchLines = false;  // "^" and "$" at every line
};

// An ICU regular expression (the platform's syntax: lookaheads, \p{...},
// \u4e00-\u9fa5 ranges). Compile once and keep it: matching never
// recompiles, and a compiled pattern may be shared between threads.
class Regex {
public:
    using Options = RegexOptions;

    // Nothing when the pattern does not compile; `error` then says why.
    static std::optional<Regex> compile(std::string_view pattern, Options options, std::string* error = nullptr);
    static std::optional<Regex> compile(std::string_view pattern) { return compile(pattern, Options{}); }

    // The whole text matches the pattern.
    bool matchesWhole(std::string_view text) const;
    // Some part of the text matches.
    bool matchesAnywhere(std::string_view text) const { return firstMatch(text).has_value(); }
    std::optional<RegexMatch> firstMatch(std::string_view text) const;
    std::vector<RegexMatch> allMatches(std::string_view text) const;
    // Replaces every match; the template takes "$1" for a group and "\$" for a dollar.
    // The text unchanged when the template is invalid.
    std::string replacingAll(std::string_view text, std::string_view replacementTemplate) const;

    const std::string& pattern() const { return pattern_; }

    // Uncached one-shots; false or the text unchanged when the pattern does not compile.
    static bool wholeMatch(std::string_view pattern, std::string_view text, Options options = {});
    static std::string replaceAll(std::string_view pattern, std::string_view text, std::string_view replacementTemplate,
                                  Options options = {});

    struct Impl;

private:
    Regex(std::string pattern, std::shared_ptr<const Impl> impl)
        : pattern_(std::move(pattern)), impl_(std::move(impl)) {}

    std::string pattern_;
    std::shared_ptr<const Impl> impl_;
};

}  // namespace platform
