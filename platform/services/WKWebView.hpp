#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Value.hpp"
#include "platform/net/HTTPClient.hpp"
#include "platform/net/NetworkError.hpp"
#include "platform/ui/UIView.hpp"

namespace platform {

class WKWebView;
class WKUserContentController;

struct WKHTTPCookie {
    std::string name;
    std::string value;
    std::string domain;  // a host; sent to it and to hosts below it
    std::string path = "/";
    bool secure = false;  // sent over https only

    bool operator==(const WKHTTPCookie&) const = default;
};

// The cookies a reply from `url` sets: a "Domain" must contain the answering
// host and must not be a public suffix (a page of "a.co.uk" cannot set one for
// "co.uk"); malformed ones are left out.
std::vector<WKHTTPCookie> cookiesFromResponseHeaders(const HTTPHeaders& headers, const std::string& url);

// The cookies of one web view's data store, kept per host. Completions run
// on the main queue.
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

struct WKWebViewConfiguration {
    std::shared_ptr<WKUserContentController> userContentController = WKUserContentController::create();
    std::shared_ptr<WKHTTPCookieStore> httpCookieStore = WKHTTPCookieStore::create();
};

class WKNavigationDelegate {
public:
    virtual ~WKNavigationDelegate() = default;
    virtual void webViewDidStartProvisionalNavigation(WKWebView& /*webView*/) {}
    virtual void webViewDidFinishNavigation(WKWebView& /*webView*/) {}
    // A transport failure, with the platform's error codes; a cancelled
    // load reports NetworkErrorCode::Cancelled.
    virtual void webViewDidFailNavigation(WKWebView& /*webView*/, const NetworkError& /*error*/) {}
};

// A web view that loads pages over HTTP(S) with certificate checks and keeps
// their address, title and cookies. It renders no HTML; pages "talk" through
// `postMessageFromPage` and answer scripts through a test hook.
class WKWebView : public UIView {
public:
    static std::shared_ptr<WKWebView> create(const CGRect& frame = CGRect{},
                                             WKWebViewConfiguration configuration = WKWebViewConfiguration{});
    WKWebView(const CGRect& frame, WKWebViewConfiguration configuration);
    ~WKWebView() override;

    const WKWebViewConfiguration& configuration() const { return configuration_; }
    std::weak_ptr<WKNavigationDelegate> navigationDelegate;

    // Loads a page; any load in flight is cancelled first. The request
    // carries the store's cookies for that address besides `headers`.
    void loadRequest(const std::string& url, const HTTPHeaders& headers = {});
    void stopLoading();
    void reload();

    // The page shown (or being loaded), its title from <title>, and its body.
    const std::string& url() const { return url_; }
    const std::string& title() const { return title_; }
    bool isLoading() const { return task_ != nullptr; }
    const std::string& pageSource() const { return source_; }
    int statusCode() const { return statusCode_; }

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

    // The page's title: the text of the first <title>, entities decoded and
    // spaces collapsed.
    static std::string titleOfPage(const std::string& html);

private:
    void finishLoad(const HTTPResult& result);

    WKWebViewConfiguration configuration_;
    std::shared_ptr<HTTPClient> client_;
    std::shared_ptr<HTTPTask> task_;
    std::uint64_t generation_ = 0;  // which load a posted start belongs to
    std::string url_;
    HTTPHeaders headers_;
    std::string title_;
    std::string source_;
    int statusCode_ = 0;
    JavaScriptHook javaScriptHook_;
    std::vector<std::string> scripts_;
};

}  // namespace platform
