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
#include "platform/ui/UIButton.hpp"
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
// session cookie: it lives as long as its store. Completions run on the
// main queue.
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

private:
    std::vector<WKHTTPCookie> cookies_;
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
// using it, so clearing it touches no other page's data. Completions run on
// the main queue.
class WKWebsiteDataStore {
public:
    static std::shared_ptr<WKWebsiteDataStore> defaultDataStore();
    static std::shared_ptr<WKWebsiteDataStore> nonPersistentDataStore();
    static std::set<std::string> allWebsiteDataTypes();

    explicit WKWebsiteDataStore(bool persistent) : persistent_(persistent) {}

    bool isPersistent() const { return persistent_; }
    const std::shared_ptr<WKHTTPCookieStore>& httpCookieStore() const { return cookies_; }

    // One record per host holding any data of these kinds, sorted by name.
    void fetchDataRecordsOfTypes(const std::set<std::string>& types,
                                 std::function<void(std::vector<WKWebsiteDataRecord>)> completion) const;
    // Removes the data of these kinds of each record's host.
    void removeDataOfTypes(const std::set<std::string>& types, const std::vector<WKWebsiteDataRecord>& records,
                           std::function<void()> completion = {});

    // A page of this address was loaded: its host keeps a cache entry.
    void noteLoaded(const std::string& url);

private:
    std::vector<WKWebsiteDataRecord> records(const std::set<std::string>& types) const;

    const bool persistent_;
    std::shared_ptr<WKHTTPCookieStore> cookies_ = WKHTTPCookieStore::create();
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
// to the page are refused.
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

// What a page does, declared in the page instead of a script of its own: the
// stand-in runs no page code. A page holds at most one block
//     <script type="application/x-page-actions+json">
//         {"load": [STEP, ...], "links": [{"text": TEXT, "steps": [STEP, ...]}, ...]}
//     </script>
// whose "load" steps run once the page has loaded. Its links are the page's
// only drawing: one row of text each, from the top, and a tap on a row runs
// that link's steps. A step is one object of these forms; anything else is
// skipped:
//     {"post": NAME, "body": VALUE}     posts a script message to the handler NAME
//     {"call": METHOD, "argument": VALUE, "reportTo": PATH}
//                                       calls a method of the page's native object;
//                                       with "reportTo" (a path of the page's own
//                                       origin) each answer is POSTed there as
//                                       {"method", "result", "complete"}
//     {"navigate": URL}                 follows a link in the step's frame
//     {"open": URL}                     asks for a new window
//     {"frame": URL}                    loads an inner frame (main page only)
// Addresses may be relative to the page's.
struct WKPageActions {
    static constexpr const char* kBlockType = "application/x-page-actions+json";
    static constexpr std::size_t kMaxSteps = 32;
    static constexpr std::size_t kMaxFrames = 4;
    static constexpr std::size_t kMaxLinks = 8;

    struct Link {
        std::string text;
        std::vector<Value> steps;
    };

    std::vector<Value> load;
    std::vector<Link> links;

    // The page's block; empty lists when there is none or it is malformed.
    static WKPageActions parse(const std::string& html);
};

// A web view that loads pages over HTTP(S) with certificate checks and keeps
// their address, title, history and cookies. It renders no HTML; pages act
// through the steps they declare (`WKPageActions`), and tests can post and
// script on their behalf.
class WKWebView : public UIView {
public:
    static std::shared_ptr<WKWebView> create(const CGRect& frame = CGRect{},
                                             WKWebViewConfiguration configuration = WKWebViewConfiguration{});
    WKWebView(const CGRect& frame, WKWebViewConfiguration configuration);
    ~WKWebView() override;

    const WKWebViewConfiguration& configuration() const { return configuration_; }
    std::weak_ptr<WKNavigationDelegate> navigationDelegate;
    std::weak_ptr<WKUIDelegate> uiDelegate;

    // Loads a page in the main frame once the delegate allows it; any load
    // in flight is cancelled first. The request carries the store's cookies
    // for that address unless its headers name a "Cookie".
    void loadRequest(const URLRequest& request);
    void loadRequest(const std::string& url, const HTTPHeaders& headers = {});
    // Shows `html` as the page, without loading anything; `baseURL` (or
    // "about:blank") becomes the page's address.
    void loadHTMLString(const std::string& html, const std::string& baseURL = {});
    // What a tap on a link of the page does: navigates the main frame when the delegate allows.
    void followLink(const std::string& url);
    void stopLoading();
    void reload();

    // The pages the main frame showed, and a step back through them.
    bool canGoBack() const { return historyIndex_ > 0; }
    void goBack();

    // The page shown (or being loaded), its title from <title>, and its body.
    const std::string& url() const { return url_; }
    const std::string& title() const { return title_; }
    bool isLoading() const { return task_ != nullptr; }
    const std::string& pageSource() const { return source_; }
    int statusCode() const { return statusCode_; }
    // 0.1 once a load starts, 1 once it has finished.
    double estimatedProgress() const { return progress_; }

    // Runs `changed` after every change of a property: "title",
    // "estimatedProgress", "URL" or "canGoBack".
    std::uint64_t addObserver(const std::string& keyPath, std::function<void()> changed);
    void removeObserver(std::uint64_t token);

    // The native objects the pages' scripts may call, by namespace ("" for
    // the default one). The web view holds them.
    void addJavascriptObject(std::shared_ptr<WKScriptObject> object, const std::string& nameSpace = {});
    void removeJavascriptObject(const std::string& nameSpace = {});
    // A page's call of "method" or "namespace.method"; false (and no call)
    // when no object offers it.
    bool callFromPage(const std::string& method, Value argument, const WKFrameInfo& frame,
                      WKScriptObject::Reply reply = {});
    // What the native objects answered the pages, oldest first.
    struct ScriptReply {
        std::string method;
        Value result;
        bool complete = false;
        WKFrameInfo frame;
    };
    const std::vector<ScriptReply>& scriptReplies() const { return replies_; }

    // Scripts run in the page are recorded and answered by the hook (a
    // result value, or an error text); without a hook they yield null.
    struct JavaScriptResult {
        Value result;
        std::optional<std::string> error;
    };
    using JavaScriptHook = std::function<JavaScriptResult(const std::string& script)>;
    void evaluateJavaScript(
        const std::string& script,
        std::function<void(const Value& result, const std::optional<std::string>& error)> completion = {});
    void setJavaScriptHook(JavaScriptHook hook) { javaScriptHook_ = std::move(hook); }
    const std::vector<std::string>& evaluatedScripts() const { return scripts_; }

    // What the page's script would post; delivered on the main queue to the
    // handler registered under that name at delivery time.
    void postMessageFromPage(const std::string& name, Value body, bool fromMainFrame = true);
    void postMessageFromFrame(const std::string& name, Value body, const WKFrameInfo& frame);

    // The frames loaded inside the page shown, in the order they came.
    const std::vector<WKFrameInfo>& frames() const { return frames_; }
    // The rows of the page's links, top first.
    const std::vector<std::shared_ptr<UIButton>>& linkRows() const { return linkRows_; }
    static constexpr CGFloat kLinkRowHeight = 44;

    // The page's title: the text of the first <title>, entities decoded and
    // spaces collapsed.
    static std::string titleOfPage(const std::string& html);

    void layoutSubviews() override;

private:
    bool allows(const WKNavigationAction& action);
    void startMainLoad(const URLRequest& request, WKNavigationType type, std::optional<std::size_t> historyTarget);
    void finishLoad(const HTTPResult& result, const URLRequest& request, std::optional<std::size_t> historyTarget);
    void showPage(std::string source);
    void showLinks();
    void notify(const std::string& keyPath);
    void setProgress(double progress);
    void runSteps(const std::vector<Value>& steps, const WKFrameInfo& frame);
    void runStep(const Value& step, const WKFrameInfo& frame);
    void navigateFrom(const std::string& url, const WKFrameInfo& frame, bool newWindow);
    void loadFrame(const URLRequest& request, const WKFrameInfo& parent);
    void report(const std::string& path, const WKFrameInfo& frame, const std::string& method, const Value& result,
                bool complete);
    std::shared_ptr<WKWebView> self();

    WKWebViewConfiguration configuration_;
    std::shared_ptr<HTTPClient> client_;
    std::shared_ptr<HTTPTask> task_;
    // Inner frames' loads and the pages' reports, cancelled with the page.
    std::vector<std::shared_ptr<HTTPTask>> sideTasks_;
    std::uint64_t generation_ = 0;  // which page a posted step or answer belongs to
    std::string url_;
    URLRequest request_;
    std::string title_;
    std::string source_;
    int statusCode_ = 0;
    double progress_ = 0;
    WKPageActions actions_;
    std::vector<WKFrameInfo> frames_;
    std::vector<std::shared_ptr<UIButton>> linkRows_;
    std::vector<URLRequest> history_;
    std::size_t historyIndex_ = 0;  // the page shown, when `history_` is not empty
    std::map<std::uint64_t, std::pair<std::string, std::function<void()>>> observers_;
    std::uint64_t nextObserver_ = 1;
    std::map<std::string, std::shared_ptr<WKScriptObject>> objects_;
    std::vector<ScriptReply> replies_;
    JavaScriptHook javaScriptHook_;
    std::vector<std::string> scripts_;
};

}  // namespace platform
