#include "tradehall/shell/commands/EXURLRouter.hpp"

#include <optional>

#include "platform/foundation/URL.hpp"

namespace Tradehall {

namespace {

// Scheme, host and path: what a URL is matched on. The host and path come
// decoded, so an escaped spelling of a pattern still matches it.
std::optional<std::string> matchKey(const platform::URL& url) {
    if (url.scheme().empty()) return std::nullopt;
    return url.scheme() + "://" + url.host() + url.path();
}

std::optional<std::string> patternKey(std::string_view pattern) {
    auto url = platform::URL::parse(pattern);
    if (!url || url->query() || url->fragment()) return std::nullopt;
    return matchKey(*url);
}

}  // namespace

bool EXURLRouter::handle(std::string_view pattern, OpenHandler handler) {
    auto key = patternKey(pattern);
    if (!key || !handler) return false;
    handlers_[*key] = std::move(handler);
    return true;
}

bool EXURLRouter::registerFactory(std::string_view pattern, Factory factory) {
    auto key = patternKey(pattern);
    if (!key || !factory) return false;
    factories_[*key] = std::move(factory);
    return true;
}

bool EXURLRouter::open(std::string_view text) const {
    auto url = platform::URL::parse(text);
    if (!url) return false;
    auto key = matchKey(*url);
    auto it = key ? handlers_.find(*key) : handlers_.end();
    if (it == handlers_.end()) return false;
    // A copy: a handler may replace this router while it runs.
    auto handler = it->second;
    return handler(queryParameters(text));
}

std::shared_ptr<platform::UIViewController> EXURLRouter::viewController(std::string_view text) const {
    auto url = platform::URL::parse(text);
    if (!url) return nullptr;
    auto key = matchKey(*url);
    auto it = key ? factories_.find(*key) : factories_.end();
    if (it == factories_.end()) return nullptr;
    auto factory = it->second;
    return factory(queryParameters(text));
}

EXURLQuery EXURLRouter::queryParameters(std::string_view text) {
    EXURLQuery query;
    auto url = platform::URL::parse(text);
    if (!url) return query;
    for (const auto& item : url->queryItems()) query[item.name] = item.value.value_or("");
    return query;
}

}  // namespace Tradehall
