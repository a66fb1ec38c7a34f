/*
 * Shows a server-supplied HTML agreement in a web view that is built on first use with scripts
 * off. Once the page has loaded, it puts the view in place and asks the view model for the
 * document; the model's callback then renders the themed text. The title must be set before
 * viewDidLoad, which copies it into the bar.
 */
#include "tradehall/account/login/StatementVC.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/web/WebVC.hpp"

namespace Tradehall {

const std::shared_ptr<platform::WKWebView>& StatementVC::webView() {
    if (!webView_) {
        platform::WKWebViewConfiguration configuration;
        configuration.preferences.javaScriptEnabled = false;
        webView_ = platform::WKWebView::create({}, std::move(configuration));
        // shared_from_this needs a shared_ptr owner, so this getter cannot be called from the
        // constructor.
        webView_->navigationDelegate = std::static_pointer_cast<StatementVC>(shared_from_this());
    }
    return webView_;
}

void StatementVC::setNavCustomV() {
    setNavtype(NavType::listtitle);
    setLastVC(true);
    navCustomView()->setBackgroundColor(Keelbase::ThemeView::bg());
}

void StatementVC::viewDidLoad() {
    NavCustomVC::viewDidLoad();
    navCustomView()->middleTitle()->setText(titleStr);
    contentView()->addSubview(webView());
    constraints::makeConstraints(webView(),
                                 [&](constraints::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
    getRegister();
}

platform::WKNavigationActionPolicy StatementVC::decidePolicyForNavigationAction(platform::WKWebView&,
                                                                                const platform::WKNavigationAction&) {
    return platform::WKNavigationActionPolicy::cancel;
}

void StatementVC::getRegister() {
    std::weak_ptr<StatementVC> weak = std::static_pointer_cast<StatementVC>(shared_from_this());
    // The page owns vm and vm keeps this callback, so a strong capture would be a cycle that keeps
    // both alive.
    vm->onLoaded = [weak] {
        if (auto s = weak.lock()) s->webView()->loadHTMLString(WebVC::themedDocument(s->vm->registerInfo.content));
    };
    vm->load();
}

}  // namespace Tradehall
