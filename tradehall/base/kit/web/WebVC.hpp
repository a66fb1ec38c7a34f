#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/NotificationCenter.hpp"
#include "platform/services/WKWebView.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"
#include "tradehall/base/kit/web/WebVm.hpp"

namespace platform {
class UIButton;
class UIProgressView;
}  // namespace platform

namespace Tradehall {

class EXScriptMessageProxy;

// The application's in-app web page: one web view under the screen's own bar.
// Screens open web content by making one, optionally titling it, and calling
// `loadUrl`. Every http(s) address gets the application's query suffix; the
// exchange's own pages (`isExchangeAddress`) get the login cookies, as the
// first request's "Cookie" header and as session cookies of the page's exact
// host, and the script bridge of `EXJsApiMethod`. Only they run scripts: a
// page of another host, a frame of another host inside theirs, or HTML
// text, is drawn with its scripts off. The page's title and
// loading progress show in the bar, the address can switch the bar to its
// transparent look, and a login reloads the page.
class WebVC : public NavCustomVC,
              public platform::WKNavigationDelegate,
              public platform::WKUIDelegate,
              public platform::WKScriptMessageHandler {
public:
    static constexpr const char* kMessageName = "jsHandler";
    static constexpr const char* kCancelLoginNotification = "EXCancelLogin";
    static constexpr double kTimeout = 60;

    static std::shared_ptr<WebVC> create() { return std::make_shared<WebVC>(); }
    WebVC();
    ~WebVC() override;

    // 1 marks a copy-trading page: its teardown clears its own website data.
    int isCopyContract = 0;
    // The address last loaded, as composed, or the HTML text shown.
    std::string urlStr;
    // Run every time the screen is about to disappear.
    std::function<void()> missBlock;
    // Run by the close button instead of leaving the screen.
    std::function<void()> closeBlock;
    // A fixed bar title; while set, the page's own title never replaces it.
    std::string customTitle;
    // The login cookies, each "key=value": the request headers.
    std::vector<std::string> excookies;

    const std::shared_ptr<platform::UIProgressView>& progressView();
    const std::shared_ptr<platform::UIButton>& closeBtn();
    // Made on first use, with its message proxy and script bridge.
    const std::shared_ptr<platform::WKWebView>& webView();

    // Loads an address, or shows a text that is none as HTML. Each call's
    // custom cookies ("key=value") go with that call's request only.
    virtual void loadUrl(const std::string& address, const std::vector<std::string>& customCookies = {});
    void reload();
    // The request the last load sent.
    const std::optional<platform::URLRequest>& lastRequest() const { return lastRequest_; }

    // What `loadUrl` makes of a text (`WebVm::composeAddress`).
    static std::optional<std::string> composeAddress(const std::string& given);
    static std::string percentEncode(const std::string& text);
    // A document shown as HTML in the theme's colours: with no script it
    // cannot ask the program which theme is on, so at night it is given the
    // night's colours over its own.
    static std::string themedDocument(const std::string& html);

    void navBack() override;
    virtual void closeWebVc();
    void checkGoBack();
    virtual void checkNaviStyle();
    void changeBgColor();
    void transparentStyle();
    virtual void configNaviBackBtn();
    virtual void handleNoti();
    virtual void loginSuccess();
    void loginCanceled();
    void setNavCustomV() override;

    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

    // Web view delegates.
    platform::WKNavigationActionPolicy decidePolicyForNavigationAction(
        platform::WKWebView& webView, const platform::WKNavigationAction& action,
        platform::WKWebpagePreferences& preferences) override;
    using platform::WKNavigationDelegate::decidePolicyForNavigationAction;
    platform::WKNavigationResponsePolicy decidePolicyForNavigationResponse(
        platform::WKWebView& webView, const platform::WKNavigationResponse& response) override;
    void webViewDidStartProvisionalNavigation(platform::WKWebView& webView) override;
    void webViewDidFinishNavigation(platform::WKWebView& webView) override;
    void webViewDidFailNavigation(platform::WKWebView& webView, const platform::NetworkError& error) override;
    std::shared_ptr<platform::WKWebView> createWebViewWithConfiguration(
        platform::WKWebView& webView, const platform::WKWebViewConfiguration& configuration,
        const platform::WKNavigationAction& action) override;
    void userContentControllerDidReceiveScriptMessage(platform::WKUserContentController& controller,
                                                      const platform::WKScriptMessage& message) override;

protected:
    // False: the page runs no script and gets neither the message handler
    // nor the script bridge (for HTML the exchange's own pages never wrote).
    virtual bool allowsPageScripts() const { return true; }
    // The data store a new web view keeps its cookies in: the shared one.
    virtual std::shared_ptr<platform::WKWebsiteDataStore> dataStore();
    // Loads `address` as it stands, with the cookies the model gives it.
    void requestPage(const std::string& address, const std::vector<std::string>& customCookies);
    // Stores the login cookies the model gives a page at `address` for its host.
    void storeLoginCookies(const std::string& address);
    // Session cookies each of one host alone, as the model named them.
    void keep(const std::vector<WebVm::StoredCookie>& cookies);
    // An address the model hands to the system: opened after the user confirms.
    void openOutside(const std::string& address);

    // The request headers as cookies, each "key=value".
    static std::vector<std::string> headerCookies();

private:
    void setTitleFromPage();

    std::shared_ptr<platform::UIProgressView> progressView_;
    std::shared_ptr<platform::UIButton> closeBtn_;
    std::shared_ptr<platform::WKWebView> webView_;
    std::shared_ptr<EXScriptMessageProxy> proxy_;
    // The text last given to `loadUrl`: a reload composes from it again.
    std::string rawAddress_;
    bool showsHtml_ = false;
    // "navi_titleHide=1": no page title replaces the empty bar title.
    bool titleHidden_ = false;
    std::optional<platform::URLRequest> lastRequest_;
    std::vector<std::uint64_t> observations_;
    platform::ObserverToken loginToken_;
    platform::ObserverToken cancelToken_;
};

}  // namespace Tradehall
