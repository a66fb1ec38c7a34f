/*
 * Shows a web page under the program's own bar and keeps the page's login in step with the
 * program's. loadUrl turns the given text into an address, stores the login cookies and sends the
 * request; text that is no address is shown as an HTML document instead. A later login repeats the
 * request from the text kept in rawAddress_. The web view is made on first use, so loading can
 * begin before the screen's view exists. Navigations then pass through
 * decidePolicyForNavigationAction, and the finish callback updates the close button and
 * background.
 */
#include "tradehall/base/kit/web/WebVC.hpp"

#include <algorithm>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/StringValidation.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/net/RequestCore.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "keelbase/ui/extensions/UIViewGeometry.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/core/Log.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIProgressView.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"
#include "tradehall/base/kit/views/entry/EXAlert.hpp"
#include "tradehall/base/kit/web/EXJsApiMethod.hpp"
#include "tradehall/base/kit/web/EXScriptMessageProxy.hpp"
#include "tradehall/base/kit/web/WebCacheCleaner.hpp"
#include "tradehall/base/kit/web/WebVm.hpp"

namespace Tradehall {

using constraints::ConstraintMaker;
using constraints::of;

namespace {

// Puts the separator between parts only: "a=1" and "b=2" with ";" give "a=1;b=2", and no parts
// give an empty text.
std::string cookieLine(const std::vector<std::string>& parts, const char* separator) {
    std::string out;
    for (const auto& part : parts) {
        if (!out.empty()) out += separator;
        out += part;
    }
    return out;
}

}  // namespace

// The login cookies are read when the screen is made; loginSuccess replaces them after a new
// login.
WebVC::WebVC() : excookies(headerCookies()) {}

WebVC::~WebVC() {
    // The member is tested directly because webView() would create a missing view through
    // shared_from_this, which cannot work during destruction.
    if (!webView_) return;
    for (const auto token : observations_) webView_->removeObserver(token);
    if (isCopyContract != 1) return;
    webView_->configuration().userContentController->removeScriptMessageHandlerForName(kMessageName);
    // A copy-trading page keeps its cookies in a store of its own: wiping it
    // leaves every other page's login alone.
    if (const auto& store = webView_->configuration().websiteDataStore; store && !store->isPersistent())
        WebCacheCleaner::clearAll(store);
    loginToken_.remove();
    cancelToken_.remove();
}

std::vector<std::string> WebVC::headerCookies() {
    return WebVm::headerCookies();
}

std::shared_ptr<platform::WKWebsiteDataStore> WebVC::dataStore() {
    return platform::WKWebsiteDataStore::defaultDataStore();
}

// Creates the web view on the first call. The screen must already be owned by a shared_ptr, so
// this cannot be called from a constructor.
const std::shared_ptr<platform::WKWebView>& WebVC::webView() {
    if (webView_) return webView_;
    auto self = std::static_pointer_cast<WebVC>(shared_from_this());
    platform::WKWebViewConfiguration configuration;
    configuration.allowsInlineMediaPlayback = true;
    configuration.websiteDataStore = dataStore();
    // One answer governs three things: whether JavaScript is enabled, whether the message handler
    // is added and whether the native bridge object is attached.
    const bool scripts = allowsPageScripts();
    configuration.preferences.javaScriptEnabled = scripts;
    // The content controller keeps its handler, so it gets the proxy; handing it the screen itself
    // would form a cycle of screen, web view and controller.
    proxy_ = EXScriptMessageProxy::create(std::weak_ptr<platform::WKScriptMessageHandler>(self));
    if (scripts) configuration.userContentController->addScriptMessageHandler(proxy_, kMessageName);
    webView_ = platform::WKWebView::create({}, std::move(configuration));
    Keelbase::extUseAutoLayout(*webView_);
    webView_->navigationDelegate = self;
    webView_->uiDelegate = self;
    // A view that is not opaque lets the background set by changeBgColor show where the page
    // paints none.
    webView_->setOpaque(false);
    if (scripts) webView_->addJavascriptObject(std::make_shared<EXJsApiMethod>());
    return webView_;
}

const std::shared_ptr<platform::UIProgressView>& WebVC::progressView() {
    if (!progressView_) {
        progressView_ = platform::UIProgressView::create(platform::UIProgressViewStyle::normal);
        Keelbase::extUseAutoLayout(*progressView_);
        progressView_->setProgressTintColor(Keelbase::ThemeView::highlight());
        progressView_->setTrackTintColor(Keelbase::ThemeView::bg());
        progressView_->setBackgroundColor(Keelbase::ThemeView::bg());
    }
    return progressView_;
}

const std::shared_ptr<platform::UIButton>& WebVC::closeBtn() {
    if (!closeBtn_) {
        closeBtn_ = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
        Keelbase::extUseAutoLayout(*closeBtn_);
        closeBtn_->setImage(Keelbase::UIImageTheme::themeImageNamed("personal_shutdown"),
                            platform::UIControlStateNormal);
        closeBtn_->setHidden(true);
        // The button belongs to the screen, so its action holds the screen weakly to avoid a
        // cycle.
        std::weak_ptr<WebVC> weak = std::static_pointer_cast<WebVC>(shared_from_this());
        closeBtn_->addTarget(
            [weak](platform::UIControl&, const platform::UIEvent*) {
                if (auto screen = weak.lock()) screen->closeWebVc();
            },
            platform::UIControlEventTouchUpInside);
    }
    return closeBtn_;
}

std::string WebVC::percentEncode(const std::string& text) {
    return WebVm::percentEncode(text);
}

std::optional<std::string> WebVC::composeAddress(const std::string& given) {
    return WebVm::composeAddress(given);
}

// Adapts a document to the night theme and returns it unchanged in the day theme.
std::string WebVC::themedDocument(const std::string& html) {
    if (!Keelbase::EXThemeManager::isNight(Keelbase::UIColorEx::global)) return html;
    const auto hex = [](const platform::UIColorPtr& colour) {
        // A missing or unconvertible colour becomes "inherit", so the style rule stays valid CSS.
        const auto rgb = colour ? Keelbase::rgbString(*colour) : std::nullopt;
        return rgb ? "#" + *rgb : std::string("inherit");
    };
    const std::string style = "<style>html,body{background:" + hex(Keelbase::ThemeView::bg()) +
                              "!important;color:" + hex(Keelbase::ThemeLabel::colorDark()) +
                              "!important}body *{color:inherit!important;background-color:transparent!important;"
                              "border-color:" +
                              hex(Keelbase::ThemeView::seperator()) +
                              "!important}a{color:" + hex(Keelbase::ThemeLabel::colorHighlight()) +
                              "!important}</style>";
    std::string out = html;
    // The style goes just before the first "</head>": in "<head></head>" that is position 6,
    // between the tags. A fragment such as "<p>Hi</p>" has no head and gets the style in front.
    const auto head = out.find("</head>");
    out.insert(head == std::string::npos ? 0 : head, style);
    return out;
}

// An empty address leaves the current page as it is.
void WebVC::loadUrl(const std::string& address, const std::vector<std::string>& customCookies) {
    if (address.empty()) return;
    // The text is kept as given, since loginSuccess composes the address from it again.
    rawAddress_ = address;
    const auto composed = composeAddress(address);
    if (!composed) {
        showsHtml_ = true;
        urlStr = address;
        // A document has no request behind it, so the one of an earlier page is forgotten.
        lastRequest_.reset();
        // Text that is no address of the exchange's runs no script.
        webView()->loadHTMLString(themedDocument(address), {}, platform::WKWebpagePreferences{false});
        return;
    }
    showsHtml_ = false;
    urlStr = *composed;
    requestPage(urlStr, customCookies);
}

// Sends the request with the cookies chosen for this address; one that does not parse sends
// nothing and leaves lastRequest_ untouched.
void WebVC::requestPage(const std::string& address, const std::vector<std::string>& customCookies) {
    if (!platform::URL::parse(address)) return;
    platform::URLRequest request{address, {}, kTimeout};
    const auto cookies = WebVm::cookiesFor(address, excookies, customCookies);
    // Stored before the load starts, so the cookies are already handed to the store when the
    // request goes out.
    keep(cookies.stored);
    if (!cookies.header.empty()) request.headers.emplace_back("Cookie", cookieLine(cookies.header, ";"));
    lastRequest_ = request;
    webView()->loadRequest(request);
}

void WebVC::storeLoginCookies(const std::string& address) {
    keep(WebVm::cookiesFor(address, excookies, {}).stored);
}

// Goes through webView(), so storing cookies creates the web view if there is none yet. They go
// into the store of this view's configuration, which need not be the shared default one.
void WebVC::keep(const std::vector<WebVm::StoredCookie>& cookies) {
    const auto store = webView()->configuration().websiteDataStore->httpCookieStore();
    // The path "/" makes a cookie valid for the whole host, not just for the page being opened.
    for (const auto& cookie : cookies) store->store({cookie.name, cookie.value, cookie.host, "/", cookie.secure, true, true});
}

// Takes the same path as a login: cookies are read anew and the address is composed again. An HTML
// document is not loaded again.
void WebVC::reload() {
    loginSuccess();
}

void WebVC::loginSuccess() {
    // Refreshed before the early return, so that a later loadUrl uses the new login even when
    // there is no page to request now.
    excookies = headerCookies();
    // Composed again from the text given, so an escape is never escaped twice.
    if (showsHtml_ || rawAddress_.empty()) return;
    const auto composed = composeAddress(rawAddress_);
    if (!composed) return;
    urlStr = *composed;
    requestPage(urlStr, {});
}

void WebVC::loginCanceled() {
    popBack(*this, true);
}

void WebVC::setNavCustomV() {
    setNavtype(NavType::listtitle);
}

// Places the close button beside the back button and gives the title a fixed room in the middle.
void WebVC::configNaviBackBtn() {
    const auto& bar = navCustomView();
    const auto& back = bar->popBtn();
    // The button must be in the bar before it is constrained against the back button.
    bar->backView()->addSubview(closeBtn());
    constraints::makeConstraints(closeBtn(), [&](ConstraintMaker& make) {
        make.left().equalTo(of(back).right()).offset(10);
        make.centerY().equalTo(back);
        make.width().height().equalTo(45);
    });
    const auto& title = bar->middleTitle();
    title->setTextAlignment(platform::NSTextAlignment::center);
    const auto width = platform::UIScreen::mainScreen().bounds().size.width;
    constraints::remakeConstraints(title, [&](ConstraintMaker& make) {
        make.centerY().equalTo(closeBtn());
        make.height().lessThanOrEqualTo(64);
        make.left().equalTo(bar).offset(96);
        // Leaves 96 points on both sides: on a screen 390 wide the title starts at 96 and is 198
        // wide, ending 96 before the right edge.
        make.width().equalTo(width - 192);
    });
}

// The base class goes first, as the steps below work on its bar and content view.
void WebVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    configNaviBackBtn();
    view()->setBackgroundColor(platform::UIColor::clearColor());
    contentView()->addSubview(webView());
    constraints::makeConstraints(webView(), [&](ConstraintMaker& make) { make.edges().equalTo(contentView()); });
    if (!customTitle.empty()) setTitle(customTitle, nullptr, nullptr);
    handleNoti();

    // The observers are kept by the web view, which the screen owns; a strong capture would keep
    // both alive. Their tokens are collected so that the destructor can remove them.
    std::weak_ptr<WebVC> weak = std::static_pointer_cast<WebVC>(shared_from_this());
    observations_.push_back(webView()->addObserver("estimatedProgress", [weak] {
        if (auto screen = weak.lock()) screen->progressView()->setProgress(screen->webView()->estimatedProgress());
    }));
    const auto& bar = navCustomView();
    bar->addSubview(progressView());
    constraints::makeConstraints(progressView(), [&](ConstraintMaker& make) {
        make.left().right().bottom().equalTo(bar);
        make.height().equalTo(2);
    });
    // Reads the style options from urlStr, so loadUrl must have run by now for them to take
    // effect.
    checkNaviStyle();
    observations_.push_back(webView()->addObserver("title", [weak] {
        if (auto screen = weak.lock()) screen->setTitleFromPage();
    }));
    // A page that came in before the view did shows its title now.
    setTitleFromPage();
}

// A custom title wins over the page's, and a title hidden by the address stays hidden. An empty
// page title leaves the shown one in place.
void WebVC::setTitleFromPage() {
    if (!customTitle.empty() || titleHidden_ || !webView_ || webView_->title().empty()) return;
    setTitle(webView_->title(), nullptr, nullptr);
}

// Runs missBlock whenever the screen goes out of view, which includes being covered by another
// pushed screen.
void WebVC::viewWillDisappear(bool animated) {
    NavCustomVC::viewWillDisappear(animated);
    if (missBlock) missBlock();
}

// Listens for the end of a login: success requests the page again, cancelling leaves the screen.
// Registered only once the view has loaded.
void WebVC::handleNoti() {
    auto& center = platform::NotificationCenter::defaultCenter();
    std::weak_ptr<WebVC> weak = std::static_pointer_cast<WebVC>(shared_from_this());
    loginToken_ = center.addObserver(BusinessTools::kLoginSuccess, nullptr, [weak](const platform::Notification&) {
        if (auto screen = weak.lock()) screen->loginSuccess();
    });
    cancelToken_ = center.addObserver(kCancelLoginNotification, nullptr, [weak](const platform::Notification&) {
        if (auto screen = weak.lock()) screen->loginCanceled();
    });
}

// Applies the display options in the address's query: "?navi_style=transparent&navi_titleHide=1"
// clears the bar and hides the title.
void WebVC::checkNaviStyle() {
    const auto url = platform::URL::parse(urlStr);
    if (!url) return;
    for (const auto& item : url->queryItems()) {
        if (item.name == "navi_style" && item.value == "transparent") transparentStyle();
        if (item.name == "navi_titleHide" && item.value == "1") {
            // Without this flag the title observer would put the page's title back as soon as it
            // arrives.
            titleHidden_ = true;
            setTitle("", nullptr, nullptr);
        }
    }
}

void WebVC::transparentStyle() {
    const auto& bar = navCustomView();
    bar->setTransparentStyle();
    // The page runs under the clear bar, over the whole screen.
    constraints::remakeConstraints(contentView(), [&](ConstraintMaker& make) { make.edges().equalTo(view()); });
    // The content now covers the bar's area as well, so the bar is raised above it to stay visible
    // and usable.
    view()->bringSubviewToFront(bar);
}

// Takes the background from the query of the address given to loadUrl, not of the page reached
// since: "color=1A2B3C" becomes "#1A2B3C" at full opacity.
void WebVC::changeBgColor() {
    const auto url = platform::URL::parse(urlStr);
    if (!url) return;
    for (const auto& item : url->queryItems())
        if (item.name == "color" && item.value && !item.value->empty())
            webView()->setBackgroundColor(Keelbase::extColorWithHex("#" + *item.value, 1));
}

void WebVC::checkGoBack() {
    closeBtn()->setHidden(!webView()->canGoBack());
}

// Goes back through the page's own history first and leaves the screen only when that is used up.
void WebVC::navBack() {
    if (webView()->canGoBack()) {
        // Shown at once, so the user can leave without stepping through the history; checkGoBack
        // hides it again if the page then loaded is the first one.
        closeBtn()->setHidden(false);
        webView()->goBack();
        return;
    }
    popBack(*this, true);
}

void WebVC::closeWebVc() {
    // A closeBlock replaces the pop entirely, so whoever sets it must also take the screen away.
    if (closeBlock) {
        closeBlock();
        return;
    }
    popBack(*this, true);
}

platform::WKNavigationActionPolicy WebVC::decidePolicyForNavigationAction(platform::WKWebView&,
                                                                          const platform::WKNavigationAction& action,
                                                                          platform::WKWebpagePreferences& preferences) {
    // Set before the verdict, because an allowed page loads with these preferences. Scripts run
    // only if both the screen and the target address permit them.
    preferences.allowsContentJavaScript = allowsPageScripts() && WebVm::runsScripts(action.request.url);
    switch (WebVm::navigationTo(action.request.url, action.sourceFrame.isMainFrame, action.sourceFrame.url)) {
        case WebVm::Navigation::show:
            return platform::WKNavigationActionPolicy::allow;
        case WebVm::Navigation::askToOpenOutside:
            // The navigation is cancelled whatever the user answers, since the dialog's reply
            // comes after this method has returned.
            openOutside(action.request.url);
            break;
        case WebVm::Navigation::refuse:
            break;
    }
    // The web view shows no other scheme itself.
    return platform::WKNavigationActionPolicy::cancel;
}

// Asks before handing an address to the system; when no app can open it, nothing is shown.
void WebVC::openOutside(const std::string& address) {
    if (!platform::UIApplicationURLs::canOpenURL(address)) return;
    auto alert = EXNormalAlert::create();
    alert->configTwoButtons(std::nullopt, LanguageTools::getString("webview_tip_openOutside"),
                            LanguageTools::getString("common_text_btnCancel"),
                            LanguageTools::getString("common_text_btnConfirm"));
    // The address is captured by value because the callback outlives this call. Only button index
    // 0 opens it.
    alert->alertCallback = [address](int index) {
        if (index == 0) platform::UIApplicationURLs::open(address);
    };
    EXAlert::showAlert(alert, 20, false);
}

platform::WKNavigationResponsePolicy WebVC::decidePolicyForNavigationResponse(
    platform::WKWebView&, const platform::WKNavigationResponse& response) {
    // The address goes through loggableURL before it reaches the log; the response itself is
    // allowed in every case.
    platform::log(platform::LogLevel::Debug, "navigationResponse Response = " + Keelbase::loggableURL(response.url));
    return platform::WKNavigationResponsePolicy::allow;
}

void WebVC::webViewDidStartProvisionalNavigation(platform::WKWebView&) {
    progressView()->setHidden(false);
}

// The back history may have changed with the new page, so the close button is checked again here.
void WebVC::webViewDidFinishNavigation(platform::WKWebView&) {
    progressView()->setHidden(true);
    checkGoBack();
    changeBgColor();
}

// Only the progress bar is hidden; the failure is not reported to the user.
void WebVC::webViewDidFailNavigation(platform::WKWebView&, const platform::NetworkError&) {
    progressView()->setHidden(true);
}

std::shared_ptr<platform::WKWebView> WebVC::createWebViewWithConfiguration(platform::WKWebView& view,
                                                                           const platform::WKWebViewConfiguration&,
                                                                           const platform::WKNavigationAction& action) {
    // A page's new window opens in this page: no second web view.
    if (!action.targetFrame || !action.targetFrame->isMainFrame) view.loadRequest(action.request);
    // Null tells the web view that no window was made. A request loaded into this view instead
    // still goes through the navigation policy.
    return nullptr;
}

// Arrives through the proxy. Only the exact text "WebLogin" under the registered name has an
// effect; any other body is ignored.
void WebVC::userContentControllerDidReceiveScriptMessage(platform::WKUserContentController&,
                                                         const platform::WKScriptMessage& message) {
    if (message.name != kMessageName) return;
    // The page knows its login is gone (the login screen at once, as the
    // page's session may have ended while the program still holds a token).
    if (const auto* body = message.body.string(); body && *body == "WebLogin") BusinessTools::presentLogin("1");
}

}  // namespace Tradehall
