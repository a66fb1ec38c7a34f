/*
 * Splits text into user-perceived characters, tests whole texts against patterns, takes hosts and
 * paths out of URLs, and encodes or digests text by handing the work to the platform library. Only
 * the pattern test keeps state: a mutex-guarded cache held in the application context.
 */
#include "keelbase/foundation/TextPlatform.hpp"

#include <map>
#include <mutex>

#include "platform/core/AppContext.hpp"
#include "platform/foundation/Digest.hpp"
#include "platform/foundation/Regex.hpp"
#include "platform/foundation/TextUnits.hpp"
#include "platform/foundation/URL.hpp"

namespace Keelbase::text_detail {

namespace {

struct KeelbaseCompiledPatterns {
    std::mutex lock;
    std::map<std::string, std::optional<platform::Regex>, std::less<>> compiled;
};

}  // namespace

std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> out;
    auto bounds = platform::TextUnits::graphemeBoundaries(text);
    // n + 1 boundaries enclose n characters. Testing i + 1 also copes with an empty list, where
    // size() - 1 would wrap.
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i)
        out.push_back(text.substr(bounds[i], bounds[i + 1] - bounds[i]));
    return out;
}

bool wholeMatch(const std::string& pattern, std::string_view text) {
    // The validators run on every keystroke: compile each pattern once.
    auto& patterns = platform::AppContext::current().get<KeelbaseCompiledPatterns>();
    const platform::Regex* regex = nullptr;
    {
        std::lock_guard guard(patterns.lock);
        auto& compiled = patterns.compiled;
        auto it = compiled.find(pattern);
        // A pattern that does not compile is kept as an empty optional, so later calls give false
        // without compiling it again.
        if (it == compiled.end()) it = compiled.emplace(pattern, platform::Regex::compile(pattern)).first;
        if (it->second) regex = &*it->second;
    }
    // Matching runs after the lock is released. The pointer still holds, because map nodes stay
    // put on insertion and nothing here erases them.
    return regex && regex->matchesWhole(text);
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

std::string md5Hex(std::string_view text) {
    return platform::Digest::md5Hex(text);
}

}  // namespace Keelbase::text_detail
