#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/foundation/Value.hpp"
#include "platform/net/HTTPClient.hpp"
#include "platform/net/NetworkError.hpp"
#include "platform/services/WKPageEngine.hpp"
#include "platform/ui/UIView.hpp"

namespace platform {

class WKWebView;
class WKUserContentController;

struct WKHTTPCookie {
    std::string name;
    std::string value;
    std::string domain;  // a host; sent to it and to hosts below it
    std::string path = "/";
    bool secure = false;    // sent over https only
    bool httpOnly = false;  // never handed to page scripts
    bool hostOnly = false;  // sent to `domain` itself only, never to hosts below it

    bool operator==(const WKHTTPCookie&) const = default;
};

// The cookies a reply from `url` sets: a "Domain" must contain the answering
// host and must not be a public suffix (a page of "a.co.uk" cannot set one for
// "co.uk"); one without a "Domain" belongs to the answering host alone;
// malformed ones are left out.
std::vector<WKHTTPCookie> cookiesFromResponseHeaders(const HTTPHeaders& headers, const std::string& url);

// The cookies of one web view's data store, kept per host. Every cookie is a
// session cookie: it lives as long as its store. What the program sets here
// goes to the engine's own jar too, before any later page load; the record
// holds what the program set (the engine keeps what pages set). Completions
// run on the main queue.
class WKHTTPCookieStore {
public:
    static std::shared_ptr<WKHTTPCookieStore> create() { return std::make_shared<WKHTTPCookieStore>(); }

    // Replaces a cookie of the same name, domain and path.
    void setCookie(WKHTTPCookie cookie, std::function<void()> completion = {});
    void getAllCookies(std::function<void(std::vector<WKHTTPCookie>)> completion) const;
    void deleteCookie(const WKHTTPCookie& cookie, std::function<void()> completion = {});

    // Immediate forms for the web view itself.
    void store(WKHTTPCookie cookie);
    const std::vector<WKHTTPCookie>& all() const { return cookies_; }
    // The "Cookie" header value for a URL; "" when none applies.
    std::string cookieHeader(const std::string& url) const;

    // Where changes go besides the record: the data store's engine.
    void forwardTo(std::weak_ptr<WKStoreEngine> engine) { engine_ = std::move(engine); }

private:
    std::vector<WKHTTPCookie> cookies_;
    std::weak_ptr<WKStoreEngine> engine_;
};

// The kinds of data a website data store keeps for a site.
inline constexpr const char* WKWebsiteDataTypeCookies = "WKWebsiteDataTypeCookies";
inline constexpr const char* WKWebsiteDataTypeDiskCache = "WKWebsiteDataTypeDiskCache";

// What a store keeps for one host.
struct WKWebsiteDataRecord {
    std::string displayName;  // the host (a cookie's domain)
    std::set<std::string> dataTypes;

    bool operator==(const WKWebsiteDataRecord&) const = default;
};

// Where web views keep cookies and the traces of the pages they loaded. The
// default store is shared by every web view of the run that names no other;
// a non-persistent store is a web view's own and goes with the last one
// using it, so clearing it touches no other page's data. Each store is one
// context of the engine (its own cookie jar, cache and network session).
// Completions run on the main queue.
class WKWebsiteDataStore {
public:
    static std::shared_ptr<WKWebsiteDataStore> defaultDataStore();
    static std::shared_ptr<WKWebsiteDataStore> nonPersistentDataStore();
    static std::set<std::string> allWebsiteDataTypes();

    explicit WKWebsiteDataStore(bool persistent);

    bool isPersistent() const { return persistent_; }
    const std::shared_ptr<WKHTTPCookieStore>& httpCookieStore() const { return cookies_; }
    // The store in the engine, made on first use.
    const std::shared_ptr<WKStoreEngine>& engine();

    // One record per host holding any data of these kinds, sorted by name:
    // what the program set and loaded, and what the engine holds.
    void fetchDataRecordsOfTypes(const std::set<std::string>& types,
                                 std::function<void(std::vector<WKWebsiteDataRecord>)> completion);
    // Removes the data of these kinds of each record's host, here and in the engine.
    void removeDataOfTypes(const std::set<std::string>& types, const std::vector<WKWebsiteDataRecord>& records,
                           std::function<void()> completion = {});

    // A page of this address was loaded: its host keeps a cache entry.
    void noteLoaded(const std::string& url);

private:
    std::vector<WKWebsiteDataRecord> records(const std::set<std::string>& types) const;

    const bool persistent_;
    std::shared_ptr<WKHTTPCookieStore> cookies_ = WKHTTPCookieStore::create();
    std::shared_ptr<WKStoreEngine> engine_;
    std::set<std::string> cachedHosts_;
};

// Where a script runs or a navigation starts: the page's address and its
// scheme, host and port (0 for the scheme's default).
struct WKSecurityOrigin {
    std::string protocol;
    std::string host;
    int port = 0;

    bool operator==(const WKSecurityOrigin&) const = default;
    static WKSecurityOrigin of(const std::string& url);
};

struct WKFrameInfo {
    bool isMainFrame = true;
    // The address of the page the frame shows.
    std::string url;
    WKSecurityOrigin securityOrigin;

    static WKFrameInfo make(const std::string& url, bool isMainFrame);
};

struct WKScriptMessage {
    std::string name;
    Value body;
    // The page that sent it, so a receiver can check where it came from.
    std::string url;
    // False when a frame inside the page (an advert, another site) sent it.
    bool isMainFrame = true;
};

class WKScriptMessageHandler {
public:
    virtual ~WKScriptMessageHandler() = default;
    virtual void userContentControllerDidReceiveScriptMessage(WKUserContentController& controller,
                                                              const WKScriptMessage& message) = 0;
};

// The names a page may post to. Handlers are held weakly so that a screen
// that is its own handler is not kept alive by its web view.
class WKUserContentController {
public:
    static std::shared_ptr<WKUserContentController> create() { return std::make_shared<WKUserContentController>(); }

    // Replaces a handler of the same name.
    void addScriptMessageHandler(std::weak_ptr<WKScriptMessageHandler> handler, const std::string& name);
    void removeScriptMessageHandlerForName(const std::string& name);
    void removeAllScriptMessageHandlers() { handlers_.clear(); }
    bool hasScriptMessageHandler(const std::string& name) const;
    // Runs the handler registered now under the message's name, if any.
    void deliver(const WKScriptMessage& message);

private:
    std::map<std::string, std::weak_ptr<WKScriptMessageHandler>> handlers_;
};

// A call a page's script makes on a native object, and the frame it came from.
struct WKScriptCall {
    std::string method;
    Value argument;
    WKFrameInfo frame;
};

// A native object a web view offers to its pages' scripts (the script
// bridge). The page calls a method with one argument; the object answers
// through `reply` any number of times, `complete` marking the last answer,
// or never.
class WKScriptObject {
public:
    virtual ~WKScriptObject() = default;
    using Reply = std::function<void(const Value& result, bool complete)>;
    virtual bool hasMethod(const std::string& method) const = 0;
    virtual void callMethod(const WKScriptCall& call, Reply reply) = 0;
};

// Off: the page's scripts neither run nor post messages, and scripts sent
// to the page are refused. On, each navigation's `WKWebpagePreferences`
// still decide for its page.
struct WKPreferences {
    bool javaScriptEnabled = true;
};

struct WKWebViewConfiguration {
    WKPreferences preferences;
    bool allowsInlineMediaPlayback = false;
    std::shared_ptr<WKUserContentController> userContentController = WKUserContentController::create();
    std::shared_ptr<WKWebsiteDataStore> websiteDataStore = WKWebsiteDataStore::defaultDataStore();
};

// A load as a page or the program asks for it.
struct URLRequest {
    std::string url;
    HTTPHeaders headers;
    // Real seconds for the whole exchange with the server.
    TimeInterval timeoutInterval = 60;
};

enum class WKNavigationType { linkActivated, backForward, reload, other };

// A navigation the program or a page asks for. The engine does not say
// which frame a page's own navigation comes from or goes to: until it is
// known to be the main frame's (a load of the program, a link the main
// frame's page was tapped on, or once the engine starts it in the main
// frame, when it is asked about again), it is asked about as an inner
// frame's, of the page shown.
struct WKNavigationAction {
    URLRequest request;
    WKNavigationType navigationType = WKNavigationType::other;
    WKFrameInfo sourceFrame;
    // The frame that would show the page; none when the page asked for a new window.
    std::optional<WKFrameInfo> targetFrame;
};

enum class WKNavigationActionPolicy { cancel, allow };

struct WKNavigationResponse {
    std::string url;
    int statusCode = 0;
    bool isForMainFrame = true;
};

enum class WKNavigationResponsePolicy { cancel, allow };

class WKNavigationDelegate {
public:
    virtual ~WKNavigationDelegate() = default;
    // Asked before every navigation (a load, a link, a frame, a new window):
    // cancel loads nothing.
    virtual WKNavigationActionPolicy decidePolicyForNavigationAction(WKWebView& /*webView*/,
                                                                     const WKNavigationAction& /*action*/) {
        return WKNavigationActionPolicy::allow;
    }
    // The same, with what the main frame's new page may do.
    virtual WKNavigationActionPolicy decidePolicyForNavigationAction(WKWebView& webView,
                                                                     const WKNavigationAction& action,
                                                                     WKWebpagePreferences& /*preferences*/) {
        return decidePolicyForNavigationAction(webView, action);
    }
    // Asked when a reply arrives, before it is shown: cancel fails the load.
    virtual WKNavigationResponsePolicy decidePolicyForNavigationResponse(WKWebView& /*webView*/,
                                                                         const WKNavigationResponse& /*response*/) {
        return WKNavigationResponsePolicy::allow;
    }
    // The three below concern the main frame only.
    virtual void webViewDidStartProvisionalNavigation(WKWebView& /*webView*/) {}
    virtual void webViewDidFinishNavigation(WKWebView& /*webView*/) {}
    // A transport failure, with the platform's error codes; a cancelled
    // load reports NetworkErrorCode::Cancelled.
    virtual void webViewDidFailNavigation(WKWebView& /*webView*/, const NetworkError& /*error*/) {}
};

class WKUIDelegate {
public:
    virtual ~WKUIDelegate() = default;
    // A page asked for a new window (an allowed navigation without a target
    // frame): the web view to show it in, or none, and then nothing opens.
    virtual std::shared_ptr<WKWebView> createWebViewWithConfiguration(WKWebView& /*webView*/,
                                                                      const WKWebViewConfiguration& /*configuration*/,
                                                                      const WKNavigationAction& /*action*/) {
        return nullptr;
    }
};

// A web view: the page drawn by the web engine (its own processes, run on a
// thread of the engine's own), loaded over HTTP(S) with certificate checks,
// with its address, title, history and the cookies of its data store. The
// page takes the view's touches and keys; the view draws the engine's last
// picture of it. What the engine reports reaches the delegates and
// observers on the main queue.
class WKWebView : public UIView, public WKPageEngineClient {
public:
    static std::shared_ptr<WKWebView> create(const CGRect& frame = CGRect{},
                                             WKWebViewConfiguration configuration = WKWebViewConfiguration{});
    WKWebView(const CGRect& frame, WKWebViewConfiguration configuration);
    ~WKWebView() override;

    const WKWebViewConfiguration& configuration() const { return configuration_; }
    std::weak_ptr<WKNavigationDelegate> navigationDelegate;
    std::weak_ptr<WKUIDelegate> uiDelegate;

    // Loads a page in the main frame once the delegate allows it; any load
    // in flight is cancelled first. The engine sends the store's cookies for
    // that address: the cookies of a "Cookie" header the store lacks become
    // session cookies of the request's host first.
    void loadRequest(const URLRequest& request);
    void loadRequest(const std::string& url, const HTTPHeaders& headers = {});
    // Shows `html` as the page; `baseURL` (or "about:blank") becomes the
    // page's address. Its scripts run as the configuration says, or as the
    // preferences given say.
    void loadHTMLString(const std::string& html, const std::string& baseURL = {});
    void loadHTMLString(const std::string& html, const std::string& baseURL, WKWebpagePreferences preferences);
    void stopLoading();
    void reload();

    // The pages the main frame showed, and a step back through them.
    bool canGoBack() const { return state_.canGoBack; }
    void goBack();

    // The page shown (or being loaded) and its title.
    const std::string& url() const { return state_.url; }
    const std::string& title() const { return state_.title; }
    bool isLoading() const { return state_.loading; }
    // 0.1 once a load starts, 1 once it has finished.
    double estimatedProgress() const { return state_.progress; }

    // Runs `changed` after every change of a property: "title",
    // "estimatedProgress", "URL" or "canGoBack".
    std::uint64_t addObserver(const std::string& keyPath, std::function<void()> changed);
    void removeObserver(std::uint64_t token);

    // The native objects the pages' scripts may call, by namespace ("" for
    // the default one). The web view holds them. Only the main frame's
    // scripts reach them; a page calls `window.nativeBridge.call(method,
    // argument, callback)`, "namespace.method" for another namespace, and
    // the callback gets each answer with its completion flag.
    void addJavascriptObject(std::shared_ptr<WKScriptObject> object, const std::string& nameSpace = {});
    void removeJavascriptObject(const std::string& nameSpace = {});

    // Runs a script in the main frame's page; refused while its scripts are off.
    void evaluateJavaScript(
        const std::string& script,
        std::function<void(const Value& result, const std::optional<std::string>& error)> completion = {});

    // The engine's last picture of the page, and whether the page shown now
    // has drawn one that is not blank.
    const std::shared_ptr<UIImage>& pageImage() const { return frame_.image; }
    bool hasDrawnPage() const { return drawnPage_; }

    // The engine drawing the page (a test's own engine, when it installed one).
    WKPageEngine& pageEngine() { return *engine_; }

    void layoutSubviews() override;
    void draw(const CGRect& rect) override;
    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent* event) override;
    bool canBecomeFirstResponder() const override { return true; }
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;
    void insertText(const std::string& text) override;
    void deleteBackward() override;
    void pressesBegan(const UIKey& key) override;

    // The engine's side.
    void engineDecidePolicyForAction(const WKNavigationAction& action, ActionDecision decide) override;
    void engineDecidePolicyForResponse(const WKNavigationResponse& response, ResponseDecision decide) override;
    void engineAskedForWindow(const WKNavigationAction& action) override;
    void engineDidStart() override;
    void engineDidFinish() override;
    void engineDidFail(const NetworkError& error) override;
    void engineStateChanged(const WKPageState& state) override;
    void engineReceivedMessage(const WKScriptMessage& message) override;
    void engineReceivedCall(const WKScriptCall& call, Reply reply) override;
    void engineDrew(const WKPageFrame& frame) override;

private:
    void setState(WKPageState state);
    void notify(const std::string& keyPath);
    void sendTouches(const UITouchSet& touches, WKPageEngine::TouchPhase phase);
    bool scriptsOn() const { return configuration_.preferences.javaScriptEnabled && pageScripts_; }

    WKWebViewConfiguration configuration_;
    std::unique_ptr<WKPageEngine> engine_;
    WKPageState state_;
    // What the main frame's page was allowed, by the last decision about it.
    bool pageScripts_ = true;
    WKPageFrame frame_;
    bool drawnPage_ = false;
    std::map<std::uint64_t, std::pair<std::string, std::function<void()>>> observers_;
    std::uint64_t nextObserver_ = 1;
    std::map<std::string, std::shared_ptr<WKScriptObject>> objects_;
    std::map<const UITouch*, int> fingers_;
    int nextFinger_ = 0;
};

}  // namespace platform
