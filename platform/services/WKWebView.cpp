/*
 * Implements a web view on top of a replaceable page engine, together with its cookie store,
 * website data store and script message handlers. The view passes loads, touches and keys to the
 * engine and hears back through its engine methods, where it asks the navigation delegate, updates
 * the page state and notifies observers. Cookies are kept in a list here and forwarded to the
 * store engine, which is made on first use and then given the cookies already held. State changes
 * go through setState, so observers see the new values when they are called.
 */
#include "platform/services/WKWebView.hpp"

#include <libpsl.h>

#include <algorithm>
#include <cctype>

#include "platform/core/AppContext.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/foundation/StringHelpers.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIEvent.hpp"

namespace platform {
namespace {

// The lambda takes unsigned char because tolower is undefined for negative values, which bytes
// above 127 can be as plain char.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Name, domain and path make up a cookie's identity; value and flags do not, so storing a cookie
// with a new value replaces the old one. Only the domain ignores case.
bool sameCookie(const WKHTTPCookie& a, const WKHTTPCookie& b) {
    return a.name == b.name && lower(a.domain) == lower(b.domain) && a.path == b.path;
}

// A cookie path applies to the request path itself and to paths below it.
bool pathMatches(const std::string& requestPath, const std::string& cookiePath) {
    const std::string path = requestPath.empty() ? "/" : requestPath;
    if (cookiePath.empty() || cookiePath == "/") return true;
    if (path.rfind(cookiePath, 0) != 0) return false;
    // The prefix must end at a path boundary: "/docs" matches "/docs" and "/docs/a", but not
    // "/docsearch".
    return path.size() == cookiePath.size() || cookiePath.back() == '/' || path[cookiePath.size()] == '/';
}

// Whether cookies for `domain` would reach every site of a registry ("com",
// "co.uk", "github.io"), by the public suffix list. Without the list no
// domain wider than the answering host is taken.
bool isPublicSuffix(const std::string& domain) {
    // Loaded once and kept for the process; the list never changes while it runs.
    static const psl_ctx_t* const list = psl_latest(nullptr);
    if (!list) return true;
    // PSL_TYPE_ANY takes in the list's ICANN and private sections; "github.io" stands in the
    // private one.
    return psl_is_public_suffix2(list, domain.c_str(), PSL_TYPE_ANY) != 0;
}

// One "Set-Cookie" header; nothing when it is malformed, names a domain the
// answering host does not belong to, or names a public suffix other than the
// host itself.
std::optional<WKHTTPCookie> parseSetCookie(const std::string& header, const std::string& host) {
    WKHTTPCookie cookie;
    std::string_view rest = header;
    bool first = true;
    // The check of first lets an empty header in once, so that it is turned down for having no
    // name instead of yielding an empty cookie.
    while (!rest.empty() || first) {
        const auto semi = rest.find(';');
        const std::string_view part = rest.substr(0, semi);
        rest = semi == std::string_view::npos ? std::string_view{} : rest.substr(semi + 1);
        // Only the first equals sign splits, so "t=a=b" gives the name "t" and the value "a=b".
        const auto eq = part.find('=');
        const std::string key = strings::trim(part.substr(0, eq));
        const std::string value = eq == std::string_view::npos ? std::string{} : strings::trim(part.substr(eq + 1));
        if (first) {
            // The first part must be a named pair. "id=7; Path=/a; Secure" gives id with value 7,
            // path "/a" and the secure flag; a bare "id" gives nothing.
            if (eq == std::string_view::npos || key.empty()) return std::nullopt;
            cookie.name = key;
            cookie.value = value;
            first = false;
            continue;
        }
        const std::string attribute = lower(key);
        if (attribute == "domain" && !value.empty()) {
            std::string domain = lower(value);
            // A leading dot carries no meaning here: ".Example.com" is kept as "example.com".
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
        // Without a domain the cookie belongs to this very host: cookieHeader then asks for an
        // equal host and does not send it to subdomains.
        cookie.hostOnly = true;
    }
    return cookie;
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
        // Each header is parsed on its own, so one that is turned down does not cost the others.
        if (auto cookie = parseSetCookie(value, host)) cookies.push_back(std::move(*cookie));
    }
    return cookies;
}

// --- Cookies ---

void WKHTTPCookieStore::store(WKHTTPCookie cookie) {
    // Domain and path get one stored form, because cookieHeader compares a host-only domain as it
    // stands and records groups by it.
    cookie.domain = lower(cookie.domain);
    if (cookie.path.empty()) cookie.path = "/";
    // The old cookie is erased and the new one appended, so a replaced cookie moves to the end of
    // the list and of the Cookie header.
    std::erase_if(cookies_, [&](const WKHTTPCookie& c) { return sameCookie(c, cookie); });
    // Forwarded before the line below moves the cookie away. The pointer is weak; until an engine
    // is attached the cookie is only kept here, and WKWebsiteDataStore::engine hands it on later.
    if (auto engine = engine_.lock()) engine->setCookie(cookie, {});
    cookies_.push_back(std::move(cookie));
}

void WKHTTPCookieStore::setCookie(WKHTTPCookie cookie, std::function<void()> completion) {
    store(std::move(cookie));
    // The completion follows the change to the list here; it does not wait for the engine.
    if (completion) DispatchQueue::main().async(std::move(completion));
}

void WKHTTPCookieStore::getAllCookies(std::function<void(std::vector<WKHTTPCookie>)> completion) const {
    // The list is copied at the time of the call, so changes made before the completion runs do
    // not show in it.
    if (completion) DispatchQueue::main().async([completion, cookies = cookies_] { completion(cookies); });
}

void WKHTTPCookieStore::deleteCookie(const WKHTTPCookie& cookie, std::function<void()> completion) {
    // Brought into the same form as in store: a key with domain "Example.com" and no path removes
    // the cookie held under "example.com" and "/".
    WKHTTPCookie key = cookie;
    key.domain = lower(key.domain);
    if (key.path.empty()) key.path = "/";
    std::erase_if(cookies_, [&](const WKHTTPCookie& c) { return sameCookie(c, key); });
    if (auto engine = engine_.lock()) engine->deleteCookie(key, {});
    if (completion) DispatchQueue::main().async(std::move(completion));
}

// Joins the cookies that fit the URL in stored order, such as "a=1; b=2". A URL that does not
// parse or has no host gives an empty string.
std::string WKHTTPCookieStore::cookieHeader(const std::string& url) const {
    const auto parsed = URL::parse(url);
    if (!parsed || !parsed->hasHost()) return {};
    const std::string scheme = lower(parsed->scheme());
    const std::string host = parsed->host();
    const std::string path = parsed->path();
    std::string header;
    for (const auto& cookie : cookies_) {
        if (cookie.secure && scheme != "https") continue;
        // The host must be equal for a host-only cookie; otherwise it may also lie within the
        // cookie's domain.
        if (cookie.hostOnly ? lower(host) != cookie.domain : !isHostWithinDomain(host, cookie.domain)) continue;
        if (!pathMatches(path, cookie.path)) continue;
        if (!header.empty()) header += "; ";
        header += cookie.name + "=" + cookie.value;
    }
    return header;
}

// --- Website data ---

std::shared_ptr<WKWebsiteDataStore> WKWebsiteDataStore::defaultDataStore() {
    // One store per application context, so views made without a store of their own share cookies
    // and data.
    return AppContext::current().getShared<WKWebsiteDataStore>(
        [] { return std::make_shared<WKWebsiteDataStore>(true); });
}

std::shared_ptr<WKWebsiteDataStore> WKWebsiteDataStore::nonPersistentDataStore() {
    // Each call makes a separate store; views that should share cookies must be given the same
    // one.
    return std::make_shared<WKWebsiteDataStore>(false);
}

WKWebsiteDataStore::WKWebsiteDataStore(bool persistent) : persistent_(persistent) {}

const std::shared_ptr<WKStoreEngine>& WKWebsiteDataStore::engine() {
    if (!engine_) {
        engine_ = WKPageEngines::makeStore(persistent_);
        // Attached before the replay, so later cookies reach the engine through the store. The
        // replay calls the engine directly, since storing the cookies again would change the list
        // being walked.
        cookies_->forwardTo(engine_);
        // What the program set before the engine was there.
        for (const auto& cookie : cookies_->all()) engine_->setCookie(cookie, {});
    }
    return engine_;
}

std::set<std::string> WKWebsiteDataStore::allWebsiteDataTypes() {
    return {WKWebsiteDataTypeCookies, WKWebsiteDataTypeDiskCache};
}

std::vector<WKWebsiteDataRecord> WKWebsiteDataStore::records(const std::set<std::string>& types) const {
    // Grouping by host gives one record per host: a cookie and a cache entry for the same host end
    // up in one record with both kinds. The map also sorts the records by host.
    std::map<std::string, std::set<std::string>> byHost;
    if (types.contains(WKWebsiteDataTypeCookies))
        for (const auto& cookie : cookies_->all()) byHost[cookie.domain].insert(WKWebsiteDataTypeCookies);
    if (types.contains(WKWebsiteDataTypeDiskCache))
        for (const auto& host : cachedHosts_) byHost[host].insert(WKWebsiteDataTypeDiskCache);
    std::vector<WKWebsiteDataRecord> out;
    for (auto& [host, kinds] : byHost) out.push_back({host, std::move(kinds)});
    return out;
}

void WKWebsiteDataStore::fetchDataRecordsOfTypes(const std::set<std::string>& types,
                                                 std::function<void(std::vector<WKWebsiteDataRecord>)> completion) {
    if (!completion) return;
    // Taken now, so the answer holds this store's data as of the call, even if the engine replies
    // later.
    auto own = records(types);
    if (!engine_) {
        DispatchQueue::main().async([completion, own] { completion(own); });
        return;
    }
    engine_->fetchRecords(types, [completion, own](std::vector<WKWebsiteDataRecord> found) {
        std::map<std::string, std::set<std::string>> byHost;
        // The engine's records are merged with our own. Lower-casing lets "A.com" and "a.com" fall
        // together, and the sets drop kinds that both sides report.
        for (const auto& list : {own, found})
            for (const auto& record : list)
                byHost[lower(record.displayName)].insert(record.dataTypes.begin(), record.dataTypes.end());
        std::vector<WKWebsiteDataRecord> out;
        for (auto& [host, kinds] : byHost) out.push_back({host, std::move(kinds)});
        completion(std::move(out));
    });
}

void WKWebsiteDataStore::removeDataOfTypes(const std::set<std::string>& types,
                                           const std::vector<WKWebsiteDataRecord>& records,
                                           std::function<void()> completion) {
    std::vector<std::string> hosts;
    for (const auto& record : records) {
        const std::string host = lower(record.displayName);
        hosts.push_back(host);
        if (types.contains(WKWebsiteDataTypeCookies)) {
            std::vector<WKHTTPCookie> gone;
            for (const auto& cookie : cookies_->all())
                if (cookie.domain == host) gone.push_back(cookie);
            for (const auto& cookie : gone) cookies_->deleteCookie(cookie);
        }
        if (types.contains(WKWebsiteDataTypeDiskCache)) cachedHosts_.erase(host);
    }
    // With an engine, the completion is handed over to it and is not posted here as well; without
    // one, the removal is already done and the completion is only queued.
    if (engine_) {
        engine_->removeData(types, hosts, std::move(completion));
    } else if (completion) {
        DispatchQueue::main().async(std::move(completion));
    }
}

// Keeps just the host, so many pages of one site make one entry, which records reports as disk
// cache.
void WKWebsiteDataStore::noteLoaded(const std::string& url) {
    if (auto parsed = URL::parse(url); parsed && parsed->hasHost() && !parsed->host().empty())
        cachedHosts_.insert(lower(parsed->host()));
}

// --- Frames ---

WKSecurityOrigin WKSecurityOrigin::of(const std::string& url) {
    WKSecurityOrigin origin;
    auto parsed = URL::parse(url);
    // A URL without a host, such as "about:blank", gives the default origin.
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
    // Held weakly, so registering does not keep the handler alive; whoever adds it must own it.
    // The same name again replaces the earlier handler.
    handlers_[name] = std::move(handler);
}

void WKUserContentController::removeScriptMessageHandlerForName(const std::string& name) {
    handlers_.erase(name);
}

bool WKUserContentController::hasScriptMessageHandler(const std::string& name) const {
    const auto it = handlers_.find(name);
    // A handler that has died counts as absent, though its entry stays until it is removed or
    // replaced.
    return it != handlers_.end() && !it->second.expired();
}

void WKUserContentController::deliver(const WKScriptMessage& message) {
    const auto it = handlers_.find(message.name);
    if (it == handlers_.end()) return;
    // The locked pointer keeps the handler alive through the call, even if it removes itself by
    // name meanwhile.
    if (auto handler = it->second.lock()) handler->userContentControllerDidReceiveScriptMessage(*this, message);
}

// --- Engines ---

void WKPageEngines::install(MakePage makePage, MakeStore makeStore) {
    auto& engines = AppContext::current().get<WKPageEngines>();
    // The factories belong to the current application context. Installing an empty function brings
    // the system's engine back, as makePage and makeStore test for one.
    engines.makePage_ = std::move(makePage);
    engines.makeStore_ = std::move(makeStore);
}

std::unique_ptr<WKPageEngine> WKPageEngines::makePage(WKPageEngineClient& client,
                                                      const std::shared_ptr<WKStoreEngine>& store) {
    auto& engines = AppContext::current().get<WKPageEngines>();
    return engines.makePage_ ? engines.makePage_(client, store) : makeSystemPage(client, store);
}

std::shared_ptr<WKStoreEngine> WKPageEngines::makeStore(bool persistent) {
    auto& engines = AppContext::current().get<WKPageEngines>();
    return engines.makeStore_ ? engines.makeStore_(persistent) : makeSystemStore(persistent);
}

// --- Web view ---

namespace {

bool isHttpScheme(const std::string& url) {
    const auto parsed = URL::parse(url);
    // A URL that does not parse gives an empty scheme and so false.
    const std::string scheme = parsed ? lower(parsed->scheme()) : std::string();
    return scheme == "http" || scheme == "https";
}

}  // namespace

std::shared_ptr<WKWebView> WKWebView::create(const CGRect& frame, WKWebViewConfiguration configuration) {
    return std::make_shared<WKWebView>(frame, std::move(configuration));
}

WKWebView::WKWebView(const CGRect& frame, WKWebViewConfiguration configuration)
    : UIView(frame), configuration_(std::move(configuration)) {
    // Filled in once here, so the other methods can use the controller and the data store without
    // checking for null.
    if (!configuration_.userContentController) configuration_.userContentController = WKUserContentController::create();
    if (!configuration_.websiteDataStore) configuration_.websiteDataStore = WKWebsiteDataStore::defaultDataStore();
    // Asking the data store for its engine creates it if needed, and so passes it the cookies set
    // so far before this page's engine is made.
    engine_ = WKPageEngines::makePage(*this, configuration_.websiteDataStore->engine());
    // An empty frame is not passed on; layoutSubviews sends the size once there is one.
    if (frame.size.width > 0 && frame.size.height > 0) engine_->resize(frame.size);
}

// The engine goes with the view, and its page's process with it.
WKWebView::~WKWebView() = default;

void WKWebView::loadRequest(const std::string& url, const HTTPHeaders& headers) {
    loadRequest(URLRequest{url, headers});
}

// Copies the request's cookies into the store, asks the navigation delegate, marks the page as
// loading and only then calls the engine. If the delegate does not allow the load, page state and
// script permission stay as they were.
void WKWebView::loadRequest(const URLRequest& request) {
    // The engine sends a page's cookies from its jar alone.
    if (const auto header = findHeader(request.headers, "Cookie"); header && isHttpScheme(request.url)) {
        // Needs no check before use, because isHttpScheme has just parsed the same URL.
        const auto parsed = URL::parse(request.url);
        auto& store = *configuration_.websiteDataStore->httpCookieStore();
        const std::string host = lower(parsed->host());
        // Splits the header into pairs, leaving out parts without an equals sign or a name: "a=1;
        // junk; b=2" gives a and b.
        for (const auto& pair : [&] {
                 std::vector<std::pair<std::string, std::string>> pairs;
                 std::string_view rest = *header;
                 while (!rest.empty()) {
                     const auto semi = rest.find(';');
                     const auto part = rest.substr(0, semi);
                     rest = semi == std::string_view::npos ? std::string_view{} : rest.substr(semi + 1);
                     const auto eq = part.find('=');
                     if (eq == std::string_view::npos) continue;
                     auto name = strings::trim(part.substr(0, eq));
                     if (!name.empty()) pairs.emplace_back(std::move(name), strings::trim(part.substr(eq + 1)));
                 }
                 return pairs;
             }()) {
            // A pair, not a structured binding: clang 14 lets no lambda capture one.
            const bool held = std::any_of(store.all().begin(), store.all().end(), [&](const WKHTTPCookie& c) {
                return c.name == pair.first && c.domain == host && c.path == "/";
            });
            if (!held) store.store({pair.first, pair.second, host, "/", false, false, true});
        }
    }
    // The source is the page shown now and the target the page asked for, both as main frame.
    WKNavigationAction action{request, WKNavigationType::other, WKFrameInfo::make(state_.url, true),
                              WKFrameInfo::make(request.url, true)};
    WKWebpagePreferences preferences;
    preferences.allowsContentJavaScript = configuration_.preferences.javaScriptEnabled;
    if (auto delegate = navigationDelegate.lock();
        delegate &&
        delegate->decidePolicyForNavigationAction(*this, action, preferences) != WKNavigationActionPolicy::allow)
        return;
    // The delegate may turn scripts off for one page, but it cannot turn them on against the
    // configuration.
    if (!configuration_.preferences.javaScriptEnabled) preferences.allowsContentJavaScript = false;
    pageScripts_ = preferences.allowsContentJavaScript;
    auto state = state_;
    state.loading = true;
    state.progress = 0.1;
    state.url = request.url;
    setState(std::move(state));
    const auto parsed = URL::parse(request.url);
    if (!parsed || !parsed->hasHost() || parsed->host().empty() || isPlaceholderHost(parsed->host())) {
        // Nothing is sent to a host that is none.
        std::weak_ptr<UIView> weak = weak_from_this();
        // Reported later on the main queue, so the caller sees the same course as with a real
        // load: a start, then a failure after this method has returned. Loading is cleared before
        // the failure is reported, so the delegate finds a view that is at rest.
        DispatchQueue::main().async([weak] {
            auto view = std::static_pointer_cast<WKWebView>(weak.lock());
            if (!view) return;
            view->engineDidStart();
            auto state = view->state_;
            state.loading = false;
            view->setState(std::move(state));
            view->engineDidFail(makeNetworkError(NetworkErrorCode::CannotFindHost));
        });
        return;
    }
    engine_->load(request, preferences);
}

// Takes the script permission from the configuration. Unlike loadRequest, neither form asks the
// navigation delegate.
void WKWebView::loadHTMLString(const std::string& html, const std::string& baseURL) {
    WKWebpagePreferences preferences;
    preferences.allowsContentJavaScript = configuration_.preferences.javaScriptEnabled;
    loadHTMLString(html, baseURL, preferences);
}

void WKWebView::loadHTMLString(const std::string& html, const std::string& baseURL, WKWebpagePreferences preferences) {
    // The caller's preferences can only narrow what the configuration allows.
    if (!configuration_.preferences.javaScriptEnabled) preferences.allowsContentJavaScript = false;
    pageScripts_ = preferences.allowsContentJavaScript;
    // Loading from the moment it is asked, as a request is: an engine slow to
    // start reports nothing for a while, and the view must not pass meanwhile
    // for one that shows no page, or a finished one.
    const std::string url = baseURL.empty() ? std::string("about:blank") : baseURL;
    auto state = state_;
    state.loading = true;
    state.progress = 0.1;
    state.url = url;
    setState(std::move(state));
    engine_->loadHTML(html, url, preferences);
}

void WKWebView::stopLoading() {
    engine_->stop();
}

void WKWebView::reload() {
    engine_->reload();
}

void WKWebView::goBack() {
    if (canGoBack()) engine_->goBack();
}

std::uint64_t WKWebView::addObserver(const std::string& keyPath, std::function<void()> changed) {
    // Tokens count up and are not handed out again after removal, so an old token cannot remove a
    // newer observer.
    const auto token = nextObserver_++;
    observers_[token] = {keyPath, std::move(changed)};
    return token;
}

void WKWebView::removeObserver(std::uint64_t token) {
    observers_.erase(token);
}

void WKWebView::notify(const std::string& keyPath) {
    // The callbacks are copied first, so one of them may add or remove observers without upsetting
    // the loop. One removed during the round is still called in it.
    std::vector<std::function<void()>> toCall;
    for (const auto& [token, entry] : observers_)
        if (entry.first == keyPath) toCall.push_back(entry.second);
    for (const auto& call : toCall) call();
}

// Stores the new state before notifying, so observers read current values, and calls only those
// whose value changed. Going from progress 0.1 to 0.5 on the same page notifies
// "estimatedProgress" alone; a change of loading by itself notifies nobody.
void WKWebView::setState(WKPageState state) {
    const auto before = state_;
    state_ = std::move(state);
    if (before.url != state_.url) notify("URL");
    if (before.title != state_.title) notify("title");
    if (before.progress != state_.progress) notify("estimatedProgress");
    if (before.canGoBack != state_.canGoBack) notify("canGoBack");
}

void WKWebView::addJavascriptObject(std::shared_ptr<WKScriptObject> object, const std::string& nameSpace) {
    // A null object is ignored and leaves the one registered before in place. An empty namespace
    // is valid and serves calls without a dot.
    if (object) objects_[nameSpace] = std::move(object);
}

void WKWebView::removeJavascriptObject(const std::string& nameSpace) {
    objects_.erase(nameSpace);
}

void WKWebView::evaluateJavaScript(const std::string& script,
                                   std::function<void(const Value&, const std::optional<std::string>&)> completion) {
    // The completion still gets an answer, an error posted to the main queue, so a caller waiting
    // for it is not left hanging.
    if (!scriptsOn()) {
        if (completion)
            DispatchQueue::main().async([completion] { completion(Value(), std::string("JavaScript is disabled")); });
        return;
    }
    engine_->evaluate(script, std::move(completion));
}

// --- What the engine reports ---

void WKWebView::engineDecidePolicyForAction(const WKNavigationAction& action, ActionDecision decide) {
    WKWebpagePreferences preferences;
    preferences.allowsContentJavaScript = configuration_.preferences.javaScriptEnabled;
    auto delegate = navigationDelegate.lock();
    auto policy = delegate ? delegate->decidePolicyForNavigationAction(*this, action, preferences)
                           : WKNavigationActionPolicy::allow;
    if (!configuration_.preferences.javaScriptEnabled) preferences.allowsContentJavaScript = false;
    // An action without a target frame counts as not the main one. A frame inside the page must
    // not change the permission kept for the whole page.
    const bool mainFrame = action.targetFrame && action.targetFrame->isMainFrame;
    if (policy == WKNavigationActionPolicy::allow && mainFrame) pageScripts_ = preferences.allowsContentJavaScript;
    // A cancelled main-frame navigation will bring no further report, so the loading mark is
    // cleared here.
    if (policy == WKNavigationActionPolicy::cancel && mainFrame && state_.loading) {
        auto state = state_;
        state.loading = false;
        setState(std::move(state));
    }
    // Reached on every path, after the view's own state is settled, since the engine may go on
    // from inside this call.
    decide(policy, preferences);
}

void WKWebView::engineDecidePolicyForResponse(const WKNavigationResponse& response, ResponseDecision decide) {
    auto delegate = navigationDelegate.lock();
    decide(delegate ? delegate->decidePolicyForNavigationResponse(*this, response) : WKNavigationResponsePolicy::allow);
}

void WKWebView::engineAskedForWindow(const WKNavigationAction& action) {
    auto delegate = navigationDelegate.lock();
    WKWebpagePreferences preferences;
    // Two consents are needed: the navigation delegate, if there is one, must allow the action,
    // and the UI delegate must supply a view. Without a UI delegate nothing opens.
    if (delegate &&
        delegate->decidePolicyForNavigationAction(*this, action, preferences) != WKNavigationActionPolicy::allow)
        return;
    auto ui = uiDelegate.lock();
    auto window = ui ? ui->createWebViewWithConfiguration(*this, configuration_, action) : nullptr;
    // The new view loads through its own loadRequest, so its own navigation delegate is asked as
    // well.
    if (window) window->loadRequest(action.request);
}

void WKWebView::engineDidStart() {
    // From here until the first frame that is not blank, nothing of the new page counts as drawn.
    drawnPage_ = false;
    if (auto delegate = navigationDelegate.lock()) delegate->webViewDidStartProvisionalNavigation(*this);
}

void WKWebView::engineDidFinish() {
    // Noted before the delegate is told, so website data it asks for from there already includes
    // this host.
    configuration_.websiteDataStore->noteLoaded(state_.url);
    if (auto delegate = navigationDelegate.lock()) delegate->webViewDidFinishNavigation(*this);
}

void WKWebView::engineDidFail(const NetworkError& error) {
    if (auto delegate = navigationDelegate.lock()) delegate->webViewDidFailNavigation(*this, error);
}

void WKWebView::engineStateChanged(const WKPageState& state) {
    setState(state);
}

void WKWebView::engineReceivedMessage(const WKScriptMessage& message) {
    // Without scripts the page has nothing that could post.
    if (!scriptsOn()) return;
    configuration_.userContentController->deliver(message);
}

void WKWebView::engineReceivedCall(const WKScriptCall& call, Reply reply) {
    if (!scriptsOn()) return;
    std::string nameSpace, name = call.method;
    // Splits at the last dot: "app.user.get" looks for "get" on the object registered as
    // "app.user", while a plain "get" goes to the object with the empty namespace.
    if (const auto dot = call.method.rfind('.'); dot != std::string::npos) {
        nameSpace = call.method.substr(0, dot);
        name = call.method.substr(dot + 1);
    }
    const auto it = objects_.find(nameSpace);
    if (it == objects_.end() || !it->second->hasMethod(name)) return;
    // An own reference keeps the object alive if its method removes it from the view.
    auto object = it->second;
    // A copy, so that the object gets the bare method name and the rest of the call unchanged.
    WKScriptCall named = call;
    named.method = name;
    object->callMethod(named, std::move(reply));
}

void WKWebView::engineDrew(const WKPageFrame& frame) {
    frame_ = frame;
    // A blank frame is still kept and shown, but does not count as the page having drawn; nor does
    // it take the mark back.
    if (!frame.blank) drawnPage_ = true;
    setNeedsDisplay();
}

// --- Drawing and input ---

void WKWebView::layoutSubviews() {
    UIView::layoutSubviews();
    const auto size = bounds().size;
    // Sent on each layout. While the view has no area the engine keeps its last size.
    if (size.width > 0 && size.height > 0) engine_->resize(size);
}

void WKWebView::draw(const CGRect& rect) {
    UIView::draw(rect);
    if (!frame_.image) return;
    auto context = UIGraphicsGetCurrentContext();
    if (!context) return;
    const auto size = frame_.image->size();
    // Drawn from the top left at the picture's own size, so after a resize the old frame is not
    // stretched until a new one comes.
    context->drawImage(frame_.image, {{0, 0}, size});
}

// Turns touch objects into small finger numbers for the engine. A number is given at the down,
// reused for the moves and dropped at the up.
void WKWebView::sendTouches(const UITouchSet& touches, WKPageEngine::TouchPhase phase) {
    for (const auto& touch : touches) {
        if (!touch) continue;
        auto finger = fingers_.find(touch.get());
        if (finger == fingers_.end()) {
            // A move or lift whose down was not seen here is skipped, so the engine gets no
            // movement for an unknown finger.
            if (phase != WKPageEngine::TouchPhase::down) continue;
            // The numbers stay between 0 and 15; after 15 comes 0.
            finger = fingers_.emplace(touch.get(), nextFinger_++ % 16).first;
        }
        engine_->touch(phase, touch->locationInView(this), finger->second);
        // Forgotten once lifted, as a later touch may have the same address and must start afresh.
        if (phase == WKPageEngine::TouchPhase::up) fingers_.erase(finger);
    }
}

void WKWebView::touchesBegan(const UITouchSet& touches, const UIEvent*) {
    // Focus comes first, so the engine is already focused when the touch reaches it and the page
    // can put a text field in use.
    becomeFirstResponder();
    sendTouches(touches, WKPageEngine::TouchPhase::down);
}

void WKWebView::touchesMoved(const UITouchSet& touches, const UIEvent*) {
    sendTouches(touches, WKPageEngine::TouchPhase::motion);
}

void WKWebView::touchesEnded(const UITouchSet& touches, const UIEvent*) {
    sendTouches(touches, WKPageEngine::TouchPhase::up);
}

void WKWebView::touchesCancelled(const UITouchSet& touches, const UIEvent*) {
    // The engine knows no cancelled phase, so a cancelled touch is sent as a lift; otherwise the
    // finger would stay down for the page.
    sendTouches(touches, WKPageEngine::TouchPhase::up);
}

bool WKWebView::becomeFirstResponder() {
    // The engine is told only after the base class agrees, which keeps its focus in step with the
    // responder's; resignFirstResponder does the same the other way.
    if (!UIView::becomeFirstResponder()) return false;
    engine_->setFocused(true);
    return true;
}

bool WKWebView::resignFirstResponder() {
    if (!UIView::resignFirstResponder()) return false;
    engine_->setFocused(false);
    return true;
}

void WKWebView::insertText(const std::string& text) {
    engine_->typeText(text);
}

void WKWebView::deleteBackward() {
    // Sent as a key press, so the page itself decides what to delete.
    UIKey key;
    key.keyCode = UIKeyboardHIDUsage::keyboardDeleteOrBackspace;
    engine_->pressKey(key);
}

void WKWebView::pressesBegan(const UIKey& key) {
    // Escape and Tab stay the window's: back, and the next field.
    if (key.keyCode == UIKeyboardHIDUsage::keyboardEscape || key.keyCode == UIKeyboardHIDUsage::keyboardTab) {
        UIView::pressesBegan(key);
        return;
    }
    engine_->pressKey(key);
}

}  // namespace platform
