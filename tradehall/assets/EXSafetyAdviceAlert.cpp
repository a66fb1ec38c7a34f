#include "tradehall/assets/EXSafetyAdviceAlert.hpp"

#include <mutex>

#include "keelbase/foundation/NSAttributedStringEx.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/extensions/UIButtonEx.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"

namespace Tradehall {

namespace {

// The alert goes after this long; its owner hears of it then.
constexpr double kDismissDelay = 0.5;

template <typename V>
void onTap(const std::shared_ptr<platform::UIButton>& button, std::weak_ptr<V> weak, void (V::*action)()) {
    button->addTarget(
        [weak, action](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weak.lock()) ((*self).*action)();
        },
        platform::UIControlEventTouchUpInside);
}

}  // namespace

std::shared_ptr<EXSafetyAdviceAlert> EXSafetyAdviceAlert::create() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (NibBaseView::hasNib("EXSafetyAdviceAlert")) return;
        // The icon on its round background and the close button on top, the
        // three paragraphs, then the box with its caption.
        NibBaseView::registerNib("EXSafetyAdviceAlert", [](NibBaseView& owner) {
            auto& alert = static_cast<EXSafetyAdviceAlert&>(owner);
            auto content = platform::UIView::create();
            alert.iconBg = platform::UIView::create();
            alert.iconImg = platform::UIImageView::create();
            alert.closeButton = platform::UIButton::create();
            alert.contentLabel1 = platform::UILabel::create();
            alert.contentLabel2 = platform::UILabel::create();
            alert.contentLabel3 = platform::UILabel::create();
            alert.checkboxButton = platform::UIButton::create();
            alert.checkboxLabel = platform::UILabel::create();
            content->addSubview(alert.iconBg);
            alert.iconBg->addSubview(alert.iconImg);
            for (const auto& sub : std::initializer_list<std::shared_ptr<platform::UIView>>{
                     alert.closeButton, alert.contentLabel1, alert.contentLabel2, alert.contentLabel3,
                     alert.checkboxButton, alert.checkboxLabel})
                content->addSubview(sub);
            using constraints::ConstraintMaker;
            constraints::makeConstraints(alert.iconBg, [&](ConstraintMaker& make) {
                make.top().equalTo(content).offset(24);
                make.centerX().equalTo(content);
                make.width().height().equalTo(56);
            });
            alert.iconBg->layer()->setCornerRadius(28);
            constraints::makeConstraints(alert.iconImg, [&](ConstraintMaker& make) {
                make.center().equalTo(alert.iconBg);
                make.width().height().equalTo(32);
            });
            constraints::makeConstraints(alert.closeButton, [&](ConstraintMaker& make) {
                make.top().equalTo(content).offset(16);
                make.right().equalTo(content).offset(-16);
                make.width().height().equalTo(20);
            });
            auto above = alert.iconBg;
            for (const auto& label : {alert.contentLabel1, alert.contentLabel2, alert.contentLabel3}) {
                label->setNumberOfLines(0);
                constraints::makeConstraints(label, [&](ConstraintMaker& make) {
                    make.top().equalTo(constraints::of(above).bottom()).offset(16);
                    make.left().equalTo(content).offset(20);
                    make.right().equalTo(content).offset(-20);
                });
                above = label;
            }
            constraints::makeConstraints(alert.checkboxButton, [&](ConstraintMaker& make) {
                make.top().equalTo(constraints::of(alert.contentLabel3).bottom()).offset(24);
                make.left().equalTo(content).offset(20);
                make.width().height().equalTo(16);
                make.bottom().equalTo(content).offset(-24);
            });
            constraints::makeConstraints(alert.checkboxLabel, [&](ConstraintMaker& make) {
                make.left().equalTo(constraints::of(alert.checkboxButton).right()).offset(8);
                make.centerY().equalTo(alert.checkboxButton);
                make.right().lessThanOrEqualTo(content).offset(-20);
            });
            return content;
        });
    });
    return NibBaseView::create<EXSafetyAdviceAlert>();
}

void EXSafetyAdviceAlert::onCreate() {
    setBackgroundColor(Keelbase::ThemeView::bg());
    layer()->setCornerRadius(12);
    std::weak_ptr<EXSafetyAdviceAlert> weak = std::static_pointer_cast<EXSafetyAdviceAlert>(shared_from_this());
    if (closeButton) {
        closeButton->setImage(Keelbase::UIImageTheme::themeImageNamed("public_close"), platform::UIControlStateNormal);
        onTap(closeButton, weak, &EXSafetyAdviceAlert::onCloseAction);
    }
    if (checkboxLabel) {
        checkboxLabel->setText(LanguageTools::getString("assets_security_advice_noRemind"));
        checkboxLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
        checkboxLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    }
    if (!checkboxButton) return;
    Keelbase::setEnlargeEdgeWithTop(*checkboxButton, 30, 30, 30, 30);
    checkboxButton->setImage(Keelbase::UIImageTheme::themeImageNamed("stop_noml_daytime"),
                             platform::UIControlStateNormal);
    checkboxButton->setImage(Keelbase::UIImageTheme::themeImageNamed("public_selected"),
                             platform::UIControlStateSelected);
    onTap(checkboxButton, weak, &EXSafetyAdviceAlert::onCheckboxAction);
    if (!iconBg || !iconImg) return;
    iconBg->setBackgroundColor(Keelbase::ThemeView::bgTab());
    iconImg->setImage(svgIconImage("img_prompt", true));
    iconImg->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    if (!contentLabel1 || !contentLabel2 || !contentLabel3) return;
    platform::NSParagraphStyle paragraph;
    paragraph.lineSpacing = 10;
    paragraph.alignment = platform::NSTextAlignment::left;
    const platform::NSTextAttributes attributes{
        .font = platform::UIFont::systemFontOfSize(14, platform::UIFontWeight::medium),
        .foregroundColor = Keelbase::ThemeLabel::colorLite(),
        .paragraphStyle = paragraph};
    const std::pair<std::shared_ptr<platform::UILabel>, const char*> paragraphs[] = {
        {contentLabel1, "assets_security_advice_tips1"},
        {contentLabel2, "assets_security_advice_tips2"},
        {contentLabel3, "assets_security_advice_tips3"}};
    for (const auto& [label, key] : paragraphs)
        label->setAttributedText(platform::NSAttributedString::create(LanguageTools::getString(key), attributes));
}

void EXSafetyAdviceAlert::onCheckboxAction() {
    if (checkboxButton) checkboxButton->setSelected(!checkboxButton->isSelected());
}

void EXSafetyAdviceAlert::onCloseAction() {
    // Kept until the owner has heard: the presenter lets go of the alert first.
    auto self = std::static_pointer_cast<EXSafetyAdviceAlert>(shared_from_this());
    Keelbase::KeelbaseAlert::dismissEnd(
        [self] {
            if (self->didClose) self->didClose(self->checkboxButton && self->checkboxButton->isSelected());
        },
        kDismissDelay);
}

}  // namespace Tradehall
