/*
 * Shows a configured web page and opens main-frame navigations to other pages in a second
 * controller pushed on top. The first controller compares the target with its current address
 * through pageKey; on a difference it cancels its own navigation and pushes a controller that has
 * already been given the request. That second controller remembers the request, so a login can
 * load it again with renewed cookies.
 */
#include "tradehall/web/EXContractFollowUpVC.hpp"

#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"

namespace Tradehall {

namespace {

std::string followReplacingAll(std::string text, std::string_view what, std::string_view with) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text can't loop. The searched text must not be empty.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

}  // namespace

std::string EXContractFollowUpVC::pageKey(const std::string& address) {
    const auto start = address.find("//");
    if (start == std::string::npos) return {};
    const auto from = start + 2;
    const auto end = address.find("//", from);
    return followReplacingAll(address.substr(from, end == std::string::npos ? std::string::npos : end - from), "/?",
                              "?");
}

void EXContractFollowUpVC::viewDidLoad() {
    WebVC::viewDidLoad();
    isCopyContract = 1;
    navCustomView()->popBtn()->setHidden(true);
    setTitle(LanguageTools::getString("other_4"), nullptr, nullptr);
    // An empty setting leaves webURLString as it was set before.
    if (const auto& page = EXAppConfigManager::shared()->followPageUrl; !page.empty()) webURLString = page;
    loadUrl(webURLString);
}

platform::WKNavigationActionPolicy EXContractFollowUpVC::decidePolicyForNavigationAction(
    platform::WKWebView& view, const platform::WKNavigationAction& action,
    platform::WKWebpagePreferences& preferences) {
    if (WebVC::decidePolicyForNavigationAction(view, action, preferences) == platform::WKNavigationActionPolicy::cancel)
        return platform::WKNavigationActionPolicy::cancel;
    // Frames and new windows stay the page's own: only the page itself is kept in place.
    if (!action.targetFrame || !action.targetFrame->isMainFrame || action.request.url.empty())
        return platform::WKNavigationActionPolicy::allow;
    const auto& address = action.request.url;
    if (address.find("//") == std::string::npos) return platform::WKNavigationActionPolicy::allow;
    const auto wanted = pageKey(address);
    // Keys leave out the scheme, so a change of scheme alone stays in this page.
    if (wanted.empty() || wanted == pageKey(urlStr)) return platform::WKNavigationActionPolicy::allow;
    auto pushed = EXContractFollowPushedVC::create();
    pushed->loadPageRequest(action.request);
    if (auto navigation = navigationController()) navigation->pushViewController(pushed, true);
    return platform::WKNavigationActionPolicy::cancel;
}

std::shared_ptr<EXContractFollowPushedVC> EXContractFollowPushedVC::create() {
    auto page = std::make_shared<EXContractFollowPushedVC>();
    page->isCopyContract = 1;
    return page;
}

void EXContractFollowPushedVC::loadPageRequest(const platform::URLRequest& request) {
    request_ = request;
    urlStr = request.url;
    // The cookies go into the store before the load starts, so that the request can use them.
    storeLoginCookies(request.url);
    webView()->loadRequest(request);
}

void EXContractFollowPushedVC::loginSuccess() {
    // If nothing has been loaded yet, a login just renews the cookies.
    excookies = headerCookies();
    if (!request_.url.empty()) loadPageRequest(request_);
}

void EXContractFollowPushedVC::viewDidLoad() {
    WebVC::viewDidLoad();
    // Until the page names itself.
    if (webView()->title().empty()) setTitle(LanguageTools::getString("other_4"), nullptr, nullptr);
}

std::shared_ptr<platform::WKWebsiteDataStore> EXContractFollowPushedVC::dataStore() {
    return store_;
}

}  // namespace Tradehall
