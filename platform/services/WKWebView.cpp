#include "platform/services/WKWebView.hpp"

#include <libpsl.h>

#include <algorithm>
#include <cctype>

#include <boost/url/parse.hpp>
#include <boost/url/url.hpp>

#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/StringHelpers.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/UILabel.hpp"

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
        } else if (attribute == "httponly") {
            cookie.httpOnly = true;
        }
    }
    if (cookie.domain.empty()) {
        cookie.domain = lower(host);
        cookie.hostOnly = true;
    }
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
        if (cookie.hostOnly ? lower(host) != cookie.domain : !isHostWithinDomain(host, cookie.domain)) continue;
        if (!pathMatches(path, cookie.path)) continue;
        if (!header.empty()) header += "; ";
        header += cookie.name + "=" + cookie.value;
    }
    return header;
}

// --- Website data ---

std::shared_ptr<WKWebsiteDataStore> WKWebsiteDataStore::defaultDataStore() {
    return AppContext::current().getShared<WKWebsiteDataStore>(
        [] { return std::make_shared<WKWebsiteDataStore>(true); });
}

std::shared_ptr<WKWebsiteDataStore> WKWebsiteDataStore::nonPersistentDataStore() {
    return std::make_shared<WKWebsiteDataStore>(false);
}

std::set<std::string> WKWebsiteDataStore::allWebsiteDataTypes() {
    return {WKWebsiteDataTypeCookies, WKWebsiteDataTypeDiskCache};
}

std::vector<WKWebsiteDataRecord> WKWebsiteDataStore::records(const std::set<std::string>& types) const {
    std::map<std::string, std::set<std::string>> byHost;
    if (types.contains(WKWebsiteDataTypeCookies))
        for (const auto& cookie : cookies_->all()) byHost[cookie.domain].insert(WKWebsiteDataTypeCookies);
    if (types.contains(WKWebsiteDataTypeDiskCache))
        for (const auto& host : cachedHosts_) byHost[host].insert(WKWebsiteDataTypeDiskCache);
    std::vector<WKWebsiteDataRecord> out;
    for (auto& [host, kinds] : byHost) out.push_back({host, std::move(kinds)});
    return out;
}

void WKWebsiteDataStore::fetchDataRecordsOfTypes(
    const std::set<std::string>& types, std::function<void(std::vector<WKWebsiteDataRecord>)> completion) const {
    if (completion) DispatchQueue::main().async([completion, found = records(types)] { completion(found); });
}

void WKWebsiteDataStore::removeDataOfTypes(const std::set<std::string>& types,
                                           const std::vector<WKWebsiteDataRecord>& records,
                                           std::function<void()> completion) {
    for (const auto& record : records) {
        const std::string host = lower(record.displayName);
        if (types.contains(WKWebsiteDataTypeCookies)) {
            std::vector<WKHTTPCookie> gone;
            for (const auto& cookie : cookies_->all())
                if (cookie.domain == host) gone.push_back(cookie);
            for (const auto& cookie : gone) cookies_->deleteCookie(cookie);
        }
        if (types.contains(WKWebsiteDataTypeDiskCache)) cachedHosts_.erase(host);
    }
    if (completion) DispatchQueue::main().async(std::move(completion));
}

void WKWebsiteDataStore::noteLoaded(const std::string& url) {
    if (auto parsed = URL::parse(url); parsed && parsed->hasHost() && !parsed->host().empty())
        cachedHosts_.insert(lower(parsed->host()));
}

// --- Frames ---

WKSecurityOrigin WKSecurityOrigin::of(const std::string& url) {
    WKSecurityOrigin origin;
    auto parsed = URL::parse(url);
    if (!parsed || !parsed->hasHost()) return origin;
    origin.protocol = lower(parsed->scheme());
    origin.host = lower(parsed->host());
    origin.port = parsed->port().value_or(0);
    return origin;
}

WKFrameInfo WKFrameInfo::make(const std::string& url, bool isMainFrame) {
    return {isMainFrame, url, WKSecurityOrigin::of(url)};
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

// --- Page steps ---

namespace {

// `reference` read against the page's address; nothing when either cannot be read.
std::optional<std::string> resolvedAgainst(const std::string& base, const std::string& reference) {
    auto ref = boost::urls::parse_uri_reference(reference);
    if (!ref) return std::nullopt;
    if (ref->has_scheme()) return std::string(ref->buffer());
    auto from = boost::urls::parse_uri(base);
    if (!from) return std::nullopt;
    boost::urls::url out;
    if (!boost::urls::resolve(*from, *ref, out)) return std::nullopt;
    return std::string(out.buffer());
}

const std::string* textMember(const Value& object, const char* key) {
    const auto* dict = object.object();
    const auto* value = dict ? dict->find(key) : nullptr;
    return value ? value->string() : nullptr;
}

std::vector<Value> stepsOf(const Value& block, const char* key) {
    std::vector<Value> steps;
    const auto* dict = block.object();
    const auto* list = dict ? dict->find(key) : nullptr;
    if (!list || !list->array()) return steps;
    for (const auto& step : *list->array()) {
        if (steps.size() == WKPageActions::kMaxSteps) break;
        if (step.isObject()) steps.push_back(step);
    }
    return steps;
}

}  // namespace

WKPageActions WKPageActions::parse(const std::string& html) {
    const std::string lowered = lower(html);
    for (auto open = lowered.find("<script"); open != std::string::npos; open = lowered.find("<script", open + 7)) {
        const auto tagEnd = lowered.find('>', open);
        if (tagEnd == std::string::npos) break;
        const std::string_view tag(lowered.data() + open, tagEnd - open);
        const std::string type = kBlockType;
        if (tag.find("type=\"" + type + "\"") == std::string_view::npos &&
            tag.find("type='" + type + "'") == std::string_view::npos)
            continue;
        const auto close = lowered.find("</script", tagEnd);
        if (close == std::string::npos) break;
        auto block = json::parse(std::string_view(html).substr(tagEnd + 1, close - tagEnd - 1));
        if (!block) break;
        WKPageActions actions{stepsOf(*block, "load"), {}};
        const auto* dict = block->object();
        const auto* links = dict ? dict->find("links") : nullptr;
        for (const auto& link : links && links->array() ? *links->array() : Value::Array{}) {
            if (actions.links.size() == kMaxLinks) break;
            const auto* text = textMember(link, "text");
            if (text && !text->empty()) actions.links.push_back({*text, stepsOf(link, "steps")});
        }
        return actions;
    }
    return {};
}

// --- Web view ---

std::shared_ptr<WKWebView> WKWebView::create(const CGRect& frame, WKWebViewConfiguration configuration) {
    return std::make_shared<WKWebView>(frame, std::move(configuration));
}

WKWebView::WKWebView(const CGRect& frame, WKWebViewConfiguration configuration)
    : UIView(frame), configuration_(std::move(configuration)), client_(HTTPClient::create()) {
    if (!configuration_.userContentController) configuration_.userContentController = WKUserContentController::create();
    if (!configuration_.websiteDataStore) configuration_.websiteDataStore = WKWebsiteDataStore::defaultDataStore();
}

WKWebView::~WKWebView() {
    if (task_) task_->cancel();
    for (auto& task : sideTasks_) task->cancel();
}

std::shared_ptr<WKWebView> WKWebView::self() {
    return std::static_pointer_cast<WKWebView>(shared_from_this());
}

bool WKWebView::allows(const WKNavigationAction& action) {
    auto delegate = navigationDelegate.lock();
    return !delegate || delegate->decidePolicyForNavigationAction(*this, action) == WKNavigationActionPolicy::allow;
}

void WKWebView::loadRequest(const std::string& url, const HTTPHeaders& headers) {
    loadRequest(URLRequest{url, headers});
}

void WKWebView::loadRequest(const URLRequest& request) {
    WKNavigationAction action{request, WKNavigationType::other, WKFrameInfo::make(url_, true),
                              WKFrameInfo::make(url_, true)};
    if (!allows(action)) return;
    startMainLoad(request, WKNavigationType::other, std::nullopt);
}

void WKWebView::followLink(const std::string& url) {
    WKNavigationAction action{URLRequest{url, {}}, WKNavigationType::linkActivated, WKFrameInfo::make(url_, true),
                              WKFrameInfo::make(url_, true)};
    if (!allows(action)) return;
    startMainLoad(action.request, WKNavigationType::linkActivated, std::nullopt);
}

void WKWebView::reload() {
    if (request_.url.empty()) return;
    WKNavigationAction action{request_, WKNavigationType::reload, WKFrameInfo::make(url_, true),
                              WKFrameInfo::make(url_, true)};
    if (!allows(action)) return;
    startMainLoad(request_, WKNavigationType::reload, historyIndex_);
}

void WKWebView::goBack() {
    if (!canGoBack()) return;
    const std::size_t target = historyIndex_ - 1;
    WKNavigationAction action{history_[target], WKNavigationType::backForward, WKFrameInfo::make(url_, true),
                              WKFrameInfo::make(url_, true)};
    if (!allows(action)) return;
    startMainLoad(history_[target], WKNavigationType::backForward, target);
}

void WKWebView::startMainLoad(const URLRequest& request, WKNavigationType, std::optional<std::size_t> historyTarget) {
    stopLoading();
    for (auto& task : sideTasks_) task->cancel();
    sideTasks_.clear();
    const std::string before = url_;
    url_ = request.url;
    request_ = request;
    if (url_ != before) notify("URL");

    HTTPRequest http;
    http.url = request.url;
    http.headers = request.headers;
    http.timeout = request.timeoutInterval;
    const std::string cookies = configuration_.websiteDataStore->httpCookieStore()->cookieHeader(request.url);
    if (!cookies.empty() && !findHeader(request.headers, "Cookie")) http.setHeader("Cookie", cookies);

    std::weak_ptr<UIView> weak = weak_from_this();
    // Posted before sending, so that it precedes even a failure the client
    // reports without going to the network.
    const auto generation = ++generation_;
    DispatchQueue::main().async([weak, generation] {
        auto view = std::static_pointer_cast<WKWebView>(weak.lock());
        if (!view || view->generation_ != generation) return;
        if (auto delegate = view->navigationDelegate.lock()) delegate->webViewDidStartProvisionalNavigation(*view);
    });
    setProgress(0.1);
    task_ = client_->send(std::move(http), [weak, request, historyTarget](const HTTPResult& result) {
        if (auto view = std::static_pointer_cast<WKWebView>(weak.lock()))
            view->finishLoad(result, request, historyTarget);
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

void WKWebView::finishLoad(const HTTPResult& result, const URLRequest& request,
                           std::optional<std::size_t> historyTarget) {
    task_.reset();
    auto delegate = navigationDelegate.lock();
    if (!result.ok()) {
        if (delegate)
            delegate->webViewDidFailNavigation(*this,
                                               result.error.value_or(makeNetworkError(NetworkErrorCode::Unknown)));
        return;
    }
    const HTTPResponse& response = *result.response;
    const std::string address = response.url.empty() ? request.url : response.url;
    if (delegate && delegate->decidePolicyForNavigationResponse(*this, {address, response.statusCode, true}) ==
                        WKNavigationResponsePolicy::cancel) {
        delegate->webViewDidFailNavigation(*this, makeNetworkError(NetworkErrorCode::Cancelled));
        return;
    }
    auto& store = *configuration_.websiteDataStore;
    for (auto& cookie : cookiesFromResponseHeaders(response.headers, address))
        store.httpCookieStore()->store(std::move(cookie));
    store.noteLoaded(address);
    if (address != url_) {
        url_ = address;
        notify("URL");
    }
    statusCode_ = response.statusCode;
    const bool couldGoBack = canGoBack();
    if (historyTarget && *historyTarget < history_.size()) {
        historyIndex_ = *historyTarget;
        history_[historyIndex_] = request;
    } else {
        if (!history_.empty()) history_.resize(historyIndex_ + 1);
        history_.push_back(request);
        historyIndex_ = history_.size() - 1;
    }
    if (canGoBack() != couldGoBack) notify("canGoBack");
    // An error status still shows the server's page, so the load finishes.
    showPage(response.body);
    setProgress(1);
    if (delegate) delegate->webViewDidFinishNavigation(*this);
}

void WKWebView::loadHTMLString(const std::string& html, const std::string& baseURL) {
    stopLoading();
    for (auto& task : sideTasks_) task->cancel();
    sideTasks_.clear();
    ++generation_;
    const std::string before = url_;
    url_ = baseURL.empty() ? std::string("about:blank") : baseURL;
    if (url_ != before) notify("URL");
    request_ = {};
    statusCode_ = 0;
    showPage(html);
    std::weak_ptr<UIView> weak = weak_from_this();
    const auto generation = generation_;
    DispatchQueue::main().async([weak, generation] {
        auto view = std::static_pointer_cast<WKWebView>(weak.lock());
        if (!view || view->generation_ != generation) return;
        if (auto delegate = view->navigationDelegate.lock()) delegate->webViewDidFinishNavigation(*view);
    });
}

// The page replaces the one shown; its "load" steps run once its finish
// has been reported, as a page's scripts run after its load event.
void WKWebView::showPage(std::string source) {
    source_ = std::move(source);
    frames_.clear();
    actions_ = WKPageActions::parse(source_);
    const std::string title = titleOfPage(source_);
    if (title != title_) {
        title_ = title;
        notify("title");
    }
    showLinks();
    if (actions_.load.empty() || !configuration_.preferences.javaScriptEnabled) return;
    std::weak_ptr<UIView> weak = weak_from_this();
    DispatchQueue::main().async([weak, generation = generation_] {
        auto view = std::static_pointer_cast<WKWebView>(weak.lock());
        if (!view || view->generation_ != generation) return;
        view->runSteps(view->actions_.load, WKFrameInfo::make(view->url_, true));
    });
}

// The links are the one thing a page draws: rows of link-blue text on white.
void WKWebView::showLinks() {
    for (auto& row : linkRows_) row->removeFromSuperview();
    linkRows_.clear();
    std::weak_ptr<UIView> weak = weak_from_this();
    for (std::size_t i = 0; i < actions_.links.size(); ++i) {
        auto row = UIButton::buttonWithType(UIButtonType::custom);
        row->setTitle(actions_.links[i].text, UIControlStateNormal);
        row->setTitleColor(UIColor::colorWithRed(0x1A / 255.0, 0x5F / 255.0, 0xB4 / 255.0), UIControlStateNormal);
        row->titleLabel()->setFont(UIFont::systemFontOfSize(16));
        row->setContentHorizontalAlignment(UIControlContentHorizontalAlignment::left);
        row->setBackgroundColor(UIColor::whiteColor());
        row->addTarget(
            [weak, i, generation = generation_](UIControl&, const UIEvent*) {
                auto view = std::static_pointer_cast<WKWebView>(weak.lock());
                if (!view || view->generation_ != generation || i >= view->actions_.links.size()) return;
                if (!view->configuration_.preferences.javaScriptEnabled) return;
                // Copied: a step may replace the page and its links.
                const auto steps = view->actions_.links[i].steps;
                view->runSteps(steps, WKFrameInfo::make(view->url_, true));
            },
            UIControlEventTouchUpInside);
        addSubview(row);
        linkRows_.push_back(row);
    }
    setNeedsLayout();
}

void WKWebView::layoutSubviews() {
    UIView::layoutSubviews();
    const CGFloat width = bounds().width();
    for (std::size_t i = 0; i < linkRows_.size(); ++i)
        linkRows_[i]->setFrame({16, 12 + static_cast<CGFloat>(i) * (kLinkRowHeight + 4),
                                std::max<CGFloat>(0, width - 32), kLinkRowHeight});
}

void WKWebView::runSteps(const std::vector<Value>& steps, const WKFrameInfo& frame) {
    auto keep = self();
    const auto generation = generation_;
    for (const auto& step : steps) {
        // A step that replaced the page ends the old page's steps.
        if (generation_ != generation) return;
        runStep(step, frame);
    }
}

void WKWebView::runStep(const Value& step, const WKFrameInfo& frame) {
    if (const auto* name = textMember(step, "post")) {
        const auto* body = step.object()->find("body");
        postMessageFromFrame(*name, body ? *body : Value(), frame);
    } else if (const auto* method = textMember(step, "call")) {
        const auto* argument = step.object()->find("argument");
        const std::string reportTo = textMember(step, "reportTo") ? *textMember(step, "reportTo") : std::string();
        std::weak_ptr<UIView> weak = weak_from_this();
        callFromPage(*method, argument ? *argument : Value(), frame,
                     [weak, reportTo, frame, method = *method](const Value& result, bool complete) {
                         auto view = std::static_pointer_cast<WKWebView>(weak.lock());
                         if (view && !reportTo.empty()) view->report(reportTo, frame, method, result, complete);
                     });
    } else if (const auto* url = textMember(step, "navigate")) {
        navigateFrom(*url, frame, false);
    } else if (const auto* url = textMember(step, "open")) {
        navigateFrom(*url, frame, true);
    } else if (const auto* url = textMember(step, "frame")) {
        if (!frame.isMainFrame || frames_.size() >= WKPageActions::kMaxFrames) return;
        if (auto address = resolvedAgainst(frame.url, *url)) loadFrame(URLRequest{*address, {}}, frame);
    }
}

void WKWebView::navigateFrom(const std::string& url, const WKFrameInfo& frame, bool newWindow) {
    const auto address = resolvedAgainst(frame.url, url);
    if (!address) return;
    WKNavigationAction action{URLRequest{*address, {}}, WKNavigationType::linkActivated, frame, std::nullopt};
    if (!newWindow) action.targetFrame = frame;
    if (!allows(action)) return;
    if (newWindow) {
        auto ui = uiDelegate.lock();
        auto window = ui ? ui->createWebViewWithConfiguration(*this, configuration_, action) : nullptr;
        if (window) window->loadRequest(action.request);
        return;
    }
    if (frame.isMainFrame) {
        startMainLoad(action.request, WKNavigationType::linkActivated, std::nullopt);
    } else {
        loadFrame(action.request, WKFrameInfo::make(url_, true));
    }
}

// An inner frame shows its page without becoming the main page: only its
// own "load" steps run, as that frame's.
void WKWebView::loadFrame(const URLRequest& request, const WKFrameInfo& parent) {
    WKNavigationAction action{request, WKNavigationType::other, parent, WKFrameInfo::make(parent.url, false)};
    if (!allows(action)) return;
    HTTPRequest http;
    http.url = request.url;
    http.timeout = request.timeoutInterval;
    const std::string cookies = configuration_.websiteDataStore->httpCookieStore()->cookieHeader(request.url);
    if (!cookies.empty()) http.setHeader("Cookie", cookies);
    std::weak_ptr<UIView> weak = weak_from_this();
    const auto generation = generation_;
    sideTasks_.push_back(client_->send(std::move(http), [weak, generation, request](const HTTPResult& result) {
        auto view = std::static_pointer_cast<WKWebView>(weak.lock());
        if (!view || view->generation_ != generation || !result.ok()) return;
        const auto& response = *result.response;
        const std::string address = response.url.empty() ? request.url : response.url;
        if (auto delegate = view->navigationDelegate.lock();
            delegate && delegate->decidePolicyForNavigationResponse(*view, {address, response.statusCode, false}) ==
                            WKNavigationResponsePolicy::cancel)
            return;
        for (auto& cookie : cookiesFromResponseHeaders(response.headers, address))
            view->configuration_.websiteDataStore->httpCookieStore()->store(std::move(cookie));
        const auto frame = WKFrameInfo::make(address, false);
        view->frames_.push_back(frame);
        if (view->configuration_.preferences.javaScriptEnabled)
            view->runSteps(WKPageActions::parse(response.body).load, frame);
    }));
}

// What a page sends its own server: only a path of the frame's own origin.
void WKWebView::report(const std::string& path, const WKFrameInfo& frame, const std::string& method,
                       const Value& result, bool complete) {
    const auto address = resolvedAgainst(frame.url, path);
    if (!address || WKSecurityOrigin::of(*address) != frame.securityOrigin || frame.securityOrigin.host.empty()) return;
    auto request = HTTPRequest::postJSON(
        *address, Value(Value::Object{{"method", method}, {"result", result}, {"complete", complete}}));
    request.timeout = 60;
    const std::string cookies = configuration_.websiteDataStore->httpCookieStore()->cookieHeader(*address);
    if (!cookies.empty()) request.setHeader("Cookie", cookies);
    sideTasks_.push_back(client_->send(std::move(request), [](const HTTPResult&) {}));
}

void WKWebView::setProgress(double progress) {
    if (progress == progress_) return;
    progress_ = progress;
    notify("estimatedProgress");
}

std::uint64_t WKWebView::addObserver(const std::string& keyPath, std::function<void()> changed) {
    const auto token = nextObserver_++;
    observers_[token] = {keyPath, std::move(changed)};
    return token;
}

void WKWebView::removeObserver(std::uint64_t token) {
    observers_.erase(token);
}

void WKWebView::notify(const std::string& keyPath) {
    std::vector<std::function<void()>> toCall;
    for (const auto& [token, entry] : observers_)
        if (entry.first == keyPath) toCall.push_back(entry.second);
    for (const auto& call : toCall) call();
}

void WKWebView::addJavascriptObject(std::shared_ptr<WKScriptObject> object, const std::string& nameSpace) {
    if (object) objects_[nameSpace] = std::move(object);
}

void WKWebView::removeJavascriptObject(const std::string& nameSpace) {
    objects_.erase(nameSpace);
}

bool WKWebView::callFromPage(const std::string& method, Value argument, const WKFrameInfo& frame,
                             WKScriptObject::Reply reply) {
    if (!configuration_.preferences.javaScriptEnabled) return false;
    std::string nameSpace, name = method;
    if (const auto dot = method.rfind('.'); dot != std::string::npos) {
        nameSpace = method.substr(0, dot);
        name = method.substr(dot + 1);
    }
    const auto it = objects_.find(nameSpace);
    if (it == objects_.end() || !it->second->hasMethod(name)) return false;
    std::weak_ptr<UIView> weak = weak_from_this();
    auto object = it->second;
    object->callMethod({name, std::move(argument), frame},
                       [weak, method, frame, reply = std::move(reply)](const Value& result, bool complete) {
                           auto view = std::static_pointer_cast<WKWebView>(weak.lock());
                           if (!view) return;
                           view->replies_.push_back({method, result, complete, frame});
                           if (reply) reply(result, complete);
                       });
    return true;
}

void WKWebView::evaluateJavaScript(const std::string& script,
                                   std::function<void(const Value&, const std::optional<std::string>&)> completion) {
    JavaScriptResult answer;
    if (!configuration_.preferences.javaScriptEnabled) {
        answer.error = "JavaScript is disabled";
    } else {
        scripts_.push_back(script);
        if (javaScriptHook_) answer = javaScriptHook_(script);
    }
    if (completion) {
        DispatchQueue::main().async([completion, answer] { completion(answer.result, answer.error); });
    }
}

void WKWebView::postMessageFromPage(const std::string& name, Value body, bool fromMainFrame) {
    postMessageFromFrame(name, std::move(body), WKFrameInfo::make(url_, fromMainFrame));
}

void WKWebView::postMessageFromFrame(const std::string& name, Value body, const WKFrameInfo& frame) {
    // Without scripts the page has nothing that could post.
    if (!configuration_.preferences.javaScriptEnabled) return;
    std::weak_ptr<UIView> weak = weak_from_this();
    WKScriptMessage message{name, std::move(body), frame.url, frame.isMainFrame};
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
