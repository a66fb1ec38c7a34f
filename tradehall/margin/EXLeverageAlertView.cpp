#include "tradehall/margin/EXLeverageAlertView.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ReadableColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/text/NSString.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/base/kit/web/WebVC.hpp"

namespace Tradehall {

namespace {

// The user the acceptance belongs to; empty with nobody logged in.
std::string agreementUser() {
    if (auto user = UserInfoEntity::sharedInstance(); user && !user->uid.empty()) return user->uid;
    return XUserDefault::savedLoginId().value_or("");
}

std::string agreementAddress() {
    const auto config = LanguageToolsHost::shared().appConfig();
    return config ? config->leverProtocolUrl : std::string();
}

std::shared_ptr<platform::UIButton> agreementButton(const char* key, bool filled) {
    auto button = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    button->setTitle(Keelbase::localized(key), platform::UIControlStateNormal);
    button->setTitleColor(
        filled ? Keelbase::titleColorOn(Keelbase::ThemeBtn::highlight()) : Keelbase::ThemeLabel::colorLite(),
        platform::UIControlStateNormal);
    button->setBackgroundColor(filled ? Keelbase::ThemeBtn::highlight() : Keelbase::ThemeView::bgTab());
    button->layer()->setCornerRadius(1.5);
    button->setClipsToBounds(true);
    return button;
}

}  // namespace

bool EXLeverageAlertView::isAccepted() {
    const auto user = agreementUser();
    if (user.empty()) return false;
    const auto stored = platform::UserDefaults::standard().objectRef(kAcceptedKey);
    const auto* users = stored ? stored->object() : nullptr;
    if (!users) return false;
    const auto* accepted = users->find(user);
    return accepted && accepted->boolean() && *accepted->boolean();
}

bool EXLeverageAlertView::shouldAsk() {
    return !isAccepted() && !agreementAddress().empty();
}

std::shared_ptr<EXLeverageAlertView> EXLeverageAlertView::showIfNeeded() {
    if (isAccepted()) return nullptr;
    if (agreementAddress().empty()) return nullptr;
    auto window = platform::UIApplication::shared().keyWindow();
    if (!window) return nullptr;
    for (const auto& child : window->subviews())
        if (std::dynamic_pointer_cast<EXLeverageAlertView>(child)) return nullptr;
    auto notice = std::make_shared<EXLeverageAlertView>();
    notice->build();
    const auto screen = platform::UIScreen::mainScreen().bounds().size;
    notice->setFrame({0, 0, screen.width, screen.height});
    const std::string text = Keelbase::localized("lever_need_read");
    const std::string link = Keelbase::localized("lever_trade_agreement");
    platform::NSTextAttributes plain;
    plain.font = platform::UIFont::systemFontOfSize(16);
    plain.foregroundColor = Keelbase::ThemeLabel::colorLite();
    auto attributed = platform::NSMutableAttributedString::create(text, plain);
    if (const auto at = link.empty() ? std::string::npos : text.find(link); at != std::string::npos) {
        platform::NSTextAttributes linked = plain;
        linked.foregroundColor = Keelbase::ThemeBtn::highlight();
        attributed->addAttributes(linked,
                                  {platform::NSString::length(text.substr(0, at)), platform::NSString::length(link)});
    }
    notice->titleLab->setAttributedText(attributed);
    window->addSubview(notice);
    return notice;
}

void EXLeverageAlertView::build() {
    setBackgroundColor(platform::UIColor::blackColor()->withAlphaComponent(0.4));
    backView = platform::UIView::create();
    backView->setBackgroundColor(Keelbase::ThemeView::alertBg());
    backView->layer()->setCornerRadius(1.5);
    backView->setClipsToBounds(true);
    addSubview(backView);
    titleLab = platform::UILabel::create();
    titleLab->setNumberOfLines(0);
    titleLab->setUserInteractionEnabled(true);
    chooseBtn = platform::UIButton::buttonWithType(platform::UIButtonType::custom);
    chooseBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("unchecked"), platform::UIControlStateNormal);
    chooseBtn->setImage(Keelbase::UIImageTheme::themeImageNamed("selected"), platform::UIControlStateSelected);
    contentLab = platform::UILabel::create();
    contentLab->setText(Keelbase::localized("common_has_known"));
    contentLab->setFont(platform::UIFont::systemFontOfSize(14));
    contentLab->setTextColor(Keelbase::ThemeLabel::colorMedium());
    contentLab->setUserInteractionEnabled(true);
    cancleBtn = agreementButton("common_text_btnCancel", false);
    confirmBtn = agreementButton("common_start_trade", true);
    for (const auto& part : std::initializer_list<std::shared_ptr<platform::UIView>>{titleLab, chooseBtn, contentLab,
                                                                                     cancleBtn, confirmBtn})
        backView->addSubview(part);

    std::weak_ptr<EXLeverageAlertView> weak = std::static_pointer_cast<EXLeverageAlertView>(shared_from_this());
    const auto onTap = [weak](void (EXLeverageAlertView::*action)()) {
        return std::make_shared<platform::UITapGestureRecognizer>([weak, action](platform::UIGestureRecognizer&) {
            if (auto notice = weak.lock()) ((*notice).*action)();
        });
    };
    contentLab->addGestureRecognizer(onTap(&EXLeverageAlertView::tap));
    chooseBtn->addGestureRecognizer(onTap(&EXLeverageAlertView::tap));
    titleLab->addGestureRecognizer(onTap(&EXLeverageAlertView::agree));
    cancleBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto notice = weak.lock()) notice->cancleBtnClick();
        },
        platform::UIControlEventTouchUpInside);
    confirmBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto notice = weak.lock()) notice->confirmBtnClick();
        },
        platform::UIControlEventTouchUpInside);
}

void EXLeverageAlertView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    const double w = size.width - 60;
    const double inner = w - 40;
    const double textHeight = titleLab->sizeThatFits({inner, 1000}).height;
    const double h = 20 + textHeight + 16 + 24 + 24 + 40 + 20;
    backView->setFrame({30, (size.height - h) / 2, w, h});
    titleLab->setFrame({20, 20, inner, textHeight});
    double y = 20 + textHeight + 16;
    chooseBtn->setFrame({20, y + 4, 16, 16});
    contentLab->setFrame({44, y, inner - 24, 24});
    y += 24 + 24;
    const double half = (inner - 12) / 2;
    cancleBtn->setFrame({20, y, half, 40});
    confirmBtn->setFrame({20 + half + 12, y, half, 40});
}

void EXLeverageAlertView::tap() {
    chooseBtn->setSelected(!chooseBtn->isSelected());
}

void EXLeverageAlertView::agree() {
    auto window = EXAppUIDefines::mainWindow();
    auto root = window ? window->rootViewController() : nullptr;
    if (!root) return;
    auto page = WebVC::create();
    page->customTitle = Keelbase::localized("lever_trade_agreement");
    std::weak_ptr<EXLeverageAlertView> weak = std::static_pointer_cast<EXLeverageAlertView>(shared_from_this());
    page->missBlock = [weak] {
        if (auto notice = weak.lock()) notice->setHidden(false);
    };
    setHidden(true);
    // The page gets the login cookies only as an https page of the exchange's own hosts.
    page->loadUrl(agreementAddress());
    page->modalPresentationStyle = platform::UIModalPresentationStyle::fullScreen;
    root->presentViewController(page, true);
}

void EXLeverageAlertView::confirmBtnClick() {
    if (!chooseBtn->isSelected()) return;
    if (const auto user = agreementUser(); !user.empty()) {
        const auto stored = platform::UserDefaults::standard().objectRef(kAcceptedKey);
        platform::Value::Object users;
        if (stored && stored->object()) users = *stored->object();
        users.set(user, platform::Value(true));
        platform::UserDefaults::standard().set(kAcceptedKey, platform::Value(std::move(users)));
    }
    // The window held the notice: it lives on until its block has run.
    auto keep = shared_from_this();
    removeFromSuperview();
    if (confirmBlock) confirmBlock();
}

bool EXLeverageAlertView::accessibilityPerformEscape() {
    cancleBtnClick();
    return true;
}

void EXLeverageAlertView::cancleBtnClick() {
    auto keep = shared_from_this();
    removeFromSuperview();
    if (cancleBlock) cancleBlock();
}

}  // namespace Tradehall
