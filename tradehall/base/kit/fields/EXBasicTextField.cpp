#include "tradehall/base/kit/fields/EXBasicTextField.hpp"

#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/foundation/UIViewTheme.hpp"
#include "keelbase/ui/extensions/UITextFieldEx.hpp"
#include "platform/ui/CALayer.hpp"

namespace Tradehall {

std::shared_ptr<EXBasicTextField> EXBasicTextField::create(const platform::CGRect& frame) {
    return make<EXBasicTextField>(frame);
}

EXBasicTextField::EXBasicTextField(const platform::CGRect& frame)
    : EXBasicTextField({.layout = EXInputFieldConfig::Layout::box, .boxLeft = 16, .boxRight = 12}, frame) {}

EXBasicTextField::EXBasicTextField(EXInputFieldConfig config, const platform::CGRect& frame)
    : EXInputField(std::move(config), frame) {}

void EXBasicTextField::onCreate() {
    EXInputField::onCreate();
    bandView->layer()->setBorderWidth(1);
    Keelbase::setCorneradius(*bandView, 8);
    input_->setTintColor(Keelbase::UIColorEx().main1());
    input_->setFont(Keelbase::UIFontEx::bold(14));
    Keelbase::setModifyClearButton(*input_, false);
}

std::shared_ptr<EXSecureTextField> EXSecureTextField::create(const platform::CGRect& frame) {
    return make<EXSecureTextField>(frame);
}

EXSecureTextField::EXSecureTextField(const platform::CGRect& frame)
    : EXSecureTextField(platform::UIButton::create(), frame) {}

EXSecureTextField::EXSecureTextField(std::shared_ptr<platform::UIButton> eye, const platform::CGRect& frame)
    : EXBasicTextField({.layout = EXInputFieldConfig::Layout::box,
                        .boxLeft = 16,
                        .boxRight = 16,
                        .trailing = {{eye, 13, 20, 20}},
                        .secure = true},
                       frame),
      eye_(std::move(eye)) {
    maxLenth = 32;
    forceInputLenth = true;
}

void EXSecureTextField::onCreate() {
    EXBasicTextField::onCreate();
    const auto hidden = Keelbase::UIImageTheme::themeImageNamed("login_eyeoff");
    const auto shown = Keelbase::UIImageTheme::themeImageNamed("login_eyeon");
    eye_->setImage(hidden, platform::UIControlStateNormal);
    eye_->setImage(hidden, platform::UIControlStateHighlighted);
    eye_->setImage(shown, platform::UIControlStateSelected);
    eye_->setImage(shown, platform::UIControlStateSelected | platform::UIControlStateHighlighted);
    std::weak_ptr<EXSecureTextField> weakSelf = std::static_pointer_cast<EXSecureTextField>(shared_from_this());
    eye_->addTarget(
        [weakSelf](platform::UIControl&, const platform::UIEvent*) {
            auto field = weakSelf.lock();
            if (!field) return;
            field->eye_->setSelected(!field->eye_->isSelected());
            field->input_->setSecureTextEntry(!field->eye_->isSelected());
        },
        platform::UIControlEventTouchUpInside);
}

}  // namespace Tradehall
