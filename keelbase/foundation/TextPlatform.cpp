#include "keelbase/foundation/TextPlatform.hpp"

#include <memory>
#include <mutex>
#include <unordered_map>

#include <unicode/brkiter.h>
#include <unicode/regex.h>
#include <unicode/unistr.h>

#include "platform/foundation/Digest.hpp"
#include "platform/foundation/URL.hpp"

namespace Keelbase::text_detail {

std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> out;
    if (text.empty()) return out;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    UText* ut = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    if (U_FAILURE(status) || !it) {
        if (ut) utext_close(ut);
        for (std::size_t i = 0; i < text.size(); ++i) out.push_back(text.substr(i, 1));
        return out;
    }
    it->setText(ut, status);
    int32_t start = it->first();
    for (int32_t end = it->next(); end != icu::BreakIterator::DONE; start = end, end = it->next()) {
        out.push_back(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
    }
    utext_close(ut);
    return out;
}

bool wholeMatch(const std::string& pattern, std::string_view text) {
    static std::mutex lock;
    static std::unordered_map<std::string, std::unique_ptr<icu::RegexPattern>> compiled;
    std::lock_guard guard(lock);
    auto& entry = compiled[pattern];
    if (!entry) {
        UErrorCode status = U_ZERO_ERROR;
        UParseError parseError;
        entry.reset(icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(pattern), 0, parseError, status));
        if (U_FAILURE(status)) entry.reset();
        if (!entry) return false;
    }
    UErrorCode status = U_ZERO_ERROR;
    auto input = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    std::unique_ptr<icu::RegexMatcher> matcher(entry->matcher(input, status));
    if (U_FAILURE(status) || !matcher) return false;
    bool result = matcher->matches(status);
    return U_SUCCESS(status) && result;
}

std::optional<std::string> urlHost(std::string_view text) {
    auto url = platform::URL::parse(text);
    if (!url || !url->hasHost()) return std::nullopt;
    auto host = url->host();
    if (host.empty()) return std::nullopt;
    return host;
}

std::string urlPath(std::string_view text) {
    auto url = platform::URL::parse(text);
    return url ? url->path() : std::string();
}

std::string percentEncodeQuery(std::string_view text) {
    return platform::percentEncode(text, platform::PercentEncodeSet::QueryAllowed);
}

std::string formatDate(double seconds, std::string_view pattern) {
    (void)seconds;
    (void)pattern;
    return {};
}

std::string md5Hex(std::string_view text) {
    return platform::Digest::md5Hex(text);
}

}  // namespace Keelbase::text_detail
