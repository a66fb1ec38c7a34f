/*
 * Rewrites the Cookie header of a request that follows a redirect. willPerformHTTPRedirection()
 * first drops cookies that may not travel to the new address, then adds what the web view's own
 * store holds for it. With the switch off, the request passes through unchanged.
 */
#include "swap/ui/EXCOCookieWebView.hpp"

#include <algorithm>
#include <cctype>

#include "platform/foundation/URL.hpp"

namespace Swap {

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char may hold.
std::string cookieLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool isCookieHeader(const std::pair<std::string, std::string>& header) {
    return cookieLower(header.first) == "cookie";
}

}  // namespace

std::shared_ptr<EXCOCookieWebView> EXCOCookieWebView::create(const platform::CGRect& frame,
                                                             platform::WKWebViewConfiguration configuration,
                                                             bool useRedirectCookieHandling) {
    return std::make_shared<EXCOCookieWebView>(frame, std::move(configuration), useRedirectCookieHandling);
}

EXCOCookieWebView::EXCOCookieWebView(const platform::CGRect& frame, platform::WKWebViewConfiguration configuration,
                                     bool useRedirectCookieHandling_)
    : platform::WKWebView(frame, std::move(configuration)), useRedirectCookieHandling(useRedirectCookieHandling_) {}

// Host and port must both match to keep the carried cookies, so a move to another port counts as
// another host. If the previous address cannot be parsed, `sameHost` is false and they are dropped
// too.
platform::URLRequest EXCOCookieWebView::willPerformHTTPRedirection(const platform::URLRequest& previous,
                                                                   platform::URLRequest newRequest) const {
    if (!useRedirectCookieHandling || newRequest.url.empty()) return newRequest;
    const auto from = platform::URL::parse(previous.url);
    const auto to = platform::URL::parse(newRequest.url);
    if (!to || !to->hasHost()) return newRequest;
    // Another host, or a step down to plain http, takes none of the first request's cookies along.
    const bool sameHost = from && from->hasHost() && cookieLower(from->host()) == cookieLower(to->host()) &&
                          from->port() == to->port();
    const bool downgrade = from && cookieLower(from->scheme()) == "https" && cookieLower(to->scheme()) != "https";
    if (!sameHost || downgrade) std::erase_if(newRequest.headers, isCookieHeader);
    // Looked up for the new address and after the removal, so the store's cookies are still added
    // when the carried ones were dropped.
    const std::string stored = configuration().websiteDataStore->httpCookieStore()->cookieHeader(newRequest.url);
    if (stored.empty()) return newRequest;
    auto existing = std::find_if(newRequest.headers.begin(), newRequest.headers.end(), isCookieHeader);
    if (existing == newRequest.headers.end()) {
        newRequest.headers.emplace_back("Cookie", stored);
    } else if (existing->second.empty()) {
        existing->second = stored;
    } else {
        // Carried cookies stay in front: "a=1" with "b=2" from the store becomes "a=1; b=2".
        existing->second += "; " + stored;
    }
    return newRequest;
}

}  // namespace Swap
