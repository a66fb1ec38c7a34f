#include "tradehall/account/login/EXCapchaView.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/ui/UIScreen.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"

namespace Tradehall {

namespace {

// Scheme, host and port: what makes two addresses one page's.
std::optional<std::string> originOf(const std::string& address) {
    auto url = platform::URL::parse(address);
    if (!url || url->host().empty()) return std::nullopt;
    return url->scheme() + "://" + url->host() + ":" + std::to_string(url->port().value_or(0)) + url->path();
}

}  // namespace

std::shared_ptr<EXCapchaView> EXCapchaView::create() {
    auto view = std::make_shared<EXCapchaView>();
    view->setUp();
    return view;
}

EXCapchaView::EXCapchaView() = default;

bool EXCapchaView::mayLoad(const std::string& address) {
    auto url = platform::URL::parse(address);
    if (!url || url->host().empty()) return false;
    if (url->scheme() == "https") return true;
    const auto host = url->host();
    return url->scheme() == "http" && (host == "127.0.0.1" || host == "localhost" || host == "::1");
}

std::optional<EXAliCaptchaModel> EXCapchaView::modelFromBody(const platform::Value& body) {
    const auto* dict = body.object();
    if (!dict) return std::nullopt;
    EXAliCaptchaModel model;
    const auto take = [&](const char* key, std::string& field) {
        if (const auto* v = dict->find(key); v && v->string()) field = *v->string();
    };
    take("token", model.token);
    take("sig", model.sig);
    take("scene", model.scene);
    take("sessionId", model.sessionId);
    return model;
}

void EXCapchaView::setUp() {
    setBackgroundColor(Keelbase::ThemeView::alertBg());
    title->setText(Keelbase::localized("captcha_aliyun_title"));
    title->setFont(Keelbase::ThemeFont::HeadMedium());
    title->setTextColor(Keelbase::ThemeLabel::colorLite());
    platform::WKWebViewConfiguration configuration;
    configuration.userContentController->addScriptMessageHandler(
        std::static_pointer_cast<EXCapchaView>(shared_from_this()), kMessageName);
    webView_ = platform::WKWebView::create({}, configuration);
    webView_->setBackgroundColor(Keelbase::ThemeView::bg());
    closeBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("login_close", false), platform::UIControlStateNormal);
    addSubview(title);
    addSubview(webView_);
    addSubview(closeBtn);
    auto self = shared_from_this();
    const auto width = platform::UIScreen::mainScreen().bounds().size.width;
    constraints::makeConstraints(title, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(self).offset(18);
        make.centerX().equalTo(self);
    });
    constraints::makeConstraints(webView_, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(constraints::of(title).bottom()).offset(24);
        make.centerX().equalTo(self);
        make.width().equalTo(width - 90);
        make.height().equalTo(50);
        make.bottom().equalTo(self).offset(-20);
    });
    constraints::makeConstraints(closeBtn, [&](constraints::ConstraintMaker& make) {
        make.top().equalTo(self).offset(12);
        make.right().equalTo(self).offset(-12);
        make.width().height().equalTo(16);
    });
    std::weak_ptr<EXCapchaView> weak = std::static_pointer_cast<EXCapchaView>(self);
    closeBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto v = weak.lock()) v->closeBtnAction();
        },
        platform::UIControlEventTouchUpInside);
    const auto address = EXAppConfigManager::shared()->ncCaptchaUrl();
    // A page outside https (but for the local simulator) never gets to answer the captcha.
    if (!mayLoad(address)) return;
    pageAddress_ = address;
    webView_->loadRequest(address);
}

bool EXCapchaView::fromCaptchaPage(const platform::WKScriptMessage& message) const {
    if (!pageAddress_ || !message.isMainFrame) return false;
    const auto expected = originOf(*pageAddress_);
    return expected && originOf(message.url) == expected;
}

void EXCapchaView::userContentControllerDidReceiveScriptMessage(platform::WKUserContentController&,
                                                                const platform::WKScriptMessage& message) {
    if (message.name != kMessageName || !fromCaptchaPage(message)) return;
    auto model = modelFromBody(message.body);
    if (model && onAliCallback) onAliCallback(*model);
}

void EXCapchaView::closeBtnAction() {
    if (onAliCancel) onAliCancel();
    Keelbase::KeelbaseAlert::dismiss();
}

void EXCapchaView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    layer()->setCornerRadius(4);
}

}  // namespace Tradehall
