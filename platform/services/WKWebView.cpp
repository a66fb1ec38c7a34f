#include "platform/services/WKWebView.hpp"
#include "platform/foundation/StringHelpers.hpp"

#include <libpsl.h>

#include <algorithm>
#include <cctype>

#include "platform/core/DispatchQueue.hpp"
#include "platform/foundation/URL.hpp"

namespace platform {
namespace {

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool sameCookie(const WKHTTPCookie& a, const WKHTTPCookie& b) {
    return a.name == b.name && lower(a.domain) == lower(b.domain) && a.path == b.path;
}

// A cookie path applies to the request path itself and to paths below it.
bool pathMatches(const std::string& requestPath, const std::string& cookiePath) {
    const std::string path = requestPath.empty() ? "/" : requestPath;
    if (cookiePath.empty() || cookiePath == "/") return true;
    if (path.rfind(cookiePath, 0) != 0) return false;
    return path.size() == cookiePath.size() || cookiePath.back() == '/' || path[cookiePath.size()] == '/';
}

// Whether cookies for `domain` would reach every site of a registry ("com",
// "co.uk", "github.io"), by the public suffix list. Without the list no
// domain wider than the answering host is taken.
bool isPublicSuffix(const std::string& domain) {
    // Loaded once and kept for the process; the list never changes while it runs.
    static const psl_ctx_t* const list = psl_latest(nullptr);
    if (!list) return true;
    return psl_is_public_suffix2(list, domain.c_str(), PSL_TYPE_ANY) != 0;
}

// One "Set-Cookie" header; nothing when it is malformed, names a domain the
// answering host does not belong to, or names a public suffix other than the
// host itself.
std::optional<WKHTTPCookie> parseSetCookie(const std::string& header, const std::string& host) {
    WKHTTPCookie cookie;
    std::string_view rest = header;
    bool first = true;
    while (!rest.empty() || first) {
        const auto semi = rest.find(';');
        const std::string_view part = rest.substr(0, semi);
        rest = semi == std::string_view::npos ? std::string_view{} : rest.substr(semi + 1);
        const auto eq = part.find('=');
        const std::string key = strings::trim(part.substr(0, eq));
        const std::string value = eq == std::string_view::npos ? std::string{} : strings::trim(part.substr(eq + 1));
        if (first) {
            if (eq == std::string_view::npos || key.empty()) return std::nullopt;
            cookie.name = key;
            cookie.value = value;
            first = false;
            continue;
        }
        const std::string attribute = lower(key);
        if (attribute == "domain" && !value.empty()) {
            std::string domain = lower(value);
            if (domain.front() == '.') domain.erase(0, 1);
            if (!isHostWithinDomain(host, domain)) return std::nullopt;
            // A host that is itself a suffix may still set a cookie for itself alone.
            if (lower(domain) != lower(host) && isPublicSuffix(domain)) return std::nullopt;
            cookie.domain = domain;
        } else if (attribute == "path" && !value.empty() && value.front() == '/') {
            cookie.path = value;
        } else if (attribute == "secure") {
            cookie.secure = true;
        }
    }
    if (cookie.domain.empty()) cookie.domain = lower(host);
    return cookie;
}

std::string decodeEntities(const std::string& text) {
    static const std::pair<const char*, const char*> entities[] = {{"&amp;", "&"},   {"&lt;", "<"},  {"&gt;", ">"},
                                                                   {"&quot;", "\""}, {"&#39;", "'"}, {"&apos;", "'"},
                                                                   {"&nbsp;", " "}};
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        bool replaced = false;
        if (text[i] == '&') {
            for (const auto& [entity, plain] : entities) {
                const std::string_view e(entity);
                if (text.compare(i, e.size(), e) == 0) {
                    out += plain;
                    i += e.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced) out += text[i++];
    }
    return out;
}

}  // namespace

std::vector<WKHTTPCookie> cookiesFromResponseHeaders(const HTTPHeaders& headers, const std::string& url) {
    std::vector<WKHTTPCookie> cookies;
    const auto parsed = URL::parse(url);
    if (!parsed || !parsed->hasHost()) return cookies;
    // The host as the connection used it, escapes kept.
    const std::string host = lower(parsed->encodedHost());
    for (const auto& [name, value] : headers) {
        if (lower(name) != "set-cookie") continue;
        if (auto cookie = parseSetCookie(value, host)) cookies.push_back(std::move(*cookie));
    }
    return cookies;
}

// --- Cookies ---

void WKHTTPCookieStore::store(WKHTTPCookie cookie) {
    cookie.domain = lower(cookie.domain);
    if (cookie.path.empty()) cookie.path = "/";
    std::erase_if(cookies_, [&](const WKHTTPCookie& c) { return sameCookie(c, cookie); });
    cookies_.push_back(std::move(cookie));
}

void WKHTTPCookieStore::setCookie(WKHTTPCookie cookie, std::function<void()> completion) {
    store(std::move(cookie));
    if (completion) DispatchQueue::main().async(std::move(completion));
}

void WKHTTPCookieStore::getAllCookies(std::function<void(std::vector<WKHTTPCookie>)> completion) const {
    if (completion) DispatchQueue::main().async([completion, cookies = cookies_] { completion(cookies); });
}

void WKHTTPCookieStore::deleteCookie(const WKHTTPCookie& cookie, std::function<void()> completion) {
    WKHTTPCookie key = cookie;
    key.domain = lower(key.domain);
    if (key.path.empty()) key.path = "/";
    std::erase_if(cookies_, [&](const WKHTTPCookie& c) { return sameCookie(c, key); });
    if (completion) DispatchQueue::main().async(std::move(completion));
}

std::string WKHTTPCookieStore::cookieHeader(const std::string& url) const {
    const auto parsed = URL::parse(url);
    if (!parsed || !parsed->hasHost()) return {};
    const std::string scheme = lower(parsed->scheme());
    const std::string host = parsed->host();
    const std::string path = parsed->path();
    std::string header;
    for (const auto& cookie : cookies_) {
        if (cookie.secure && scheme != "https") continue;
        if (!isHostWithinDomain(host, cookie.domain)) continue;
        if (!pathMatches(path, cookie.path)) continue;
        if (!header.empty()) header += "; ";
        header += cookie.name + "=" + cookie.value;
    }
    return header;
}

// --- Script messages ---

void WKUserContentController::addScriptMessageHandler(std::weak_ptr<WKScriptMessageHandler> handler,
                                                      const std::string& name) {
    handlers_[name] = std::move(handler);
}

void WKUserContentController::removeScriptMessageHandlerForName(const std::string& name) {
    handlers_.erase(name);
}

bool WKUserContentController::hasScriptMessageHandler(const std::string& name) const {
    const auto it = handlers_.find(name);
    return it != handlers_.end() && !it->second.expired();
}

void WKUserContentController::deliver(const WKScriptMessage& message) {
    const auto it = handlers_.find(message.name);
    if (it == handlers_.end()) return;
    if (auto handler = it->second.lock()) handler->userContentControllerDidReceiveScriptMessage(*this, message);
}

// --- Web view ---

std::shared_ptr<WKWebView> WKWebView::create(const CGRect& frame, WKWebViewConfiguration configuration) {
    return std::make_shared<WKWebView>(frame, std::move(configuration));
}

WKWebView::WKWebView(const CGRect& frame, WKWebViewConfiguration configuration)
    : UIView(frame), configuration_(std::move(configuration)), client_(HTTPClient::create()) {
    if (!configuration_.userContentController) configuration_.userContentController = WKUserContentController::create();
    if (!configuration_.httpCookieStore) configuration_.httpCookieStore = WKHTTPCookieStore::create();
}

WKWebView::~WKWebView() {
    if (task_) task_->cancel();
}

void WKWebView::loadRequest(const std::string& url, const HTTPHeaders& headers) {
    stopLoading();
    url_ = url;
    headers_ = headers;

    HTTPRequest request;
    request.url = url;
    request.headers = headers;
    const std::string cookies = configuration_.httpCookieStore->cookieHeader(url);
    if (!cookies.empty() && !findHeader(headers, "Cookie")) request.setHeader("Cookie", cookies);

    std::weak_ptr<UIView> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<WKWebView>(weak.lock()); };
    // Posted before sending, so that it precedes even a failure the client
    // reports without going to the network.
    const auto generation = ++generation_;
    DispatchQueue::main().async([self, generation] {
        auto view = self();
        if (!view || view->generation_ != generation) return;
        if (auto delegate = view->navigationDelegate.lock()) delegate->webViewDidStartProvisionalNavigation(*view);
    });
    task_ = client_->send(std::move(request), [self](const HTTPResult& result) {
        if (auto view = self()) view->finishLoad(result);
    });
}

void WKWebView::stopLoading() {
    if (!task_) return;
    ++generation_;
    task_->cancel();
    task_.reset();
    if (auto delegate = navigationDelegate.lock()) {
        delegate->webViewDidFailNavigation(*this, makeNetworkError(NetworkErrorCode::Cancelled));
    }
}

void WKWebView::reload() {
    if (!url_.empty()) loadRequest(url_, headers_);
}

void WKWebView::finishLoad(const HTTPResult& result) {
    task_.reset();
    auto delegate = navigationDelegate.lock();
    if (!result.ok()) {
        if (delegate)
            delegate->webViewDidFailNavigation(*this,
                                               result.error.value_or(makeNetworkError(NetworkErrorCode::Unknown)));
        return;
    }
    const HTTPResponse& response = *result.response;
    for (auto& cookie : cookiesFromResponseHeaders(response.headers, response.url.empty() ? url_ : response.url))
        configuration_.httpCookieStore->store(std::move(cookie));
    if (!response.url.empty()) url_ = response.url;
    statusCode_ = response.statusCode;
    source_ = response.body;
    title_ = titleOfPage(source_);
    // An error status still shows the server's page, so the load finishes.
    if (delegate) delegate->webViewDidFinishNavigation(*this);
}

void WKWebView::evaluateJavaScript(const std::string& script,
                                   std::function<void(const Value&, const std::optional<std::string>&)> completion) {
    scripts_.push_back(script);
    JavaScriptResult answer;
    if (javaScriptHook_) answer = javaScriptHook_(script);
    if (completion) {
        DispatchQueue::main().async([completion, answer] { completion(answer.result, answer.error); });
    }
}

void WKWebView::postMessageFromPage(const std::string& name, Value body, bool fromMainFrame) {
    std::weak_ptr<UIView> weak = weak_from_this();
    WKScriptMessage message{name, std::move(body), url_, fromMainFrame};
    DispatchQueue::main().async([weak, message] {
        auto view = std::static_pointer_cast<WKWebView>(weak.lock());
        if (view) view->configuration_.userContentController->deliver(message);
    });
}

std::string WKWebView::titleOfPage(const std::string& html) {
    const std::string lowered = lower(html);
    auto open = lowered.find("<title");
    while (open != std::string::npos) {
        const char next = open + 6 < lowered.size() ? lowered[open + 6] : '\0';
        if (next == '>' || std::isspace(static_cast<unsigned char>(next))) break;
        open = lowered.find("<title", open + 6);
    }
    if (open == std::string::npos) return {};
    const auto start = lowered.find('>', open);
    if (start == std::string::npos) return {};
    const auto end = lowered.find("</title", start);
    if (end == std::string::npos) return {};
    std::string text = decodeEntities(html.substr(start + 1, end - start - 1));
    std::string collapsed;
    bool space = false;
    for (const char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            space = !collapsed.empty();
            continue;
        }
        if (space) collapsed += ' ';
        space = false;
        collapsed += c;
    }
    return collapsed;
}

}  // namespace platform
