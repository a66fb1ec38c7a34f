#include "tradehall/account/login/StatementVC.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"

namespace Tradehall {

const std::shared_ptr<platform::WKWebView>& StatementVC::webView() {
    if (!webView_) {
        platform::WKWebViewConfiguration configuration;
        configuration.preferences.javaScriptEnabled = false;
        webView_ = platform::WKWebView::create({}, std::move(configuration));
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
    mapModel<RegisterInfo>(NetWorkService<AppAPIEndPoint>::shared()->request(AppAPIEndPoint::getRegisterInfo()))
        .subscribe(
            [weak](const RegisterInfo& info) {
                auto s = weak.lock();
                if (!s) return;
                s->registerInfo = info;
                s->webView()->loadHTMLString(info.content);
            },
            [](const rx::Error&) {});
}

RegisterInfo RegisterInfo::fromDictionary(const platform::Value::Object& d) {
    return *makeRecord<RegisterInfo>(d);
}

}  // namespace Tradehall
