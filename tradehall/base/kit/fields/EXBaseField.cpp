#include "tradehall/base/kit/fields/EXBaseField.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"

namespace Tradehall {

EXBaseField::EXBaseField(Keelbase::InputFieldConfig config, std::shared_ptr<Keelbase::FieldStyle> style,
                         const platform::CGRect& frame)
    : Keelbase::InputField(std::move(config), std::move(style), frame) {}

EXInputRule EXBaseField::inputRule(platform::UIKeyboardType keyboard) const {
    return EXInputRule{keyboard, decimalType, symbol, decimal, maxLenth, forceInputLenth};
}

bool EXBaseField::shouldChangeCharactersIn(platform::UITextField& field, platform::NSRange range,
                                           const std::string& replacement) {
    switch (decideInput(inputRule(field.keyboardType()), field.storedText(), range, replacement)) {
        case EXInputVerdict::accept:
            return true;
        case EXInputVerdict::refuse:
            return false;
        case EXInputVerdict::refuseNotDigits: {
            Keelbase::KeelbaseAlert::showFail(Keelbase::localized("userinfo_tip_inputPhone"), false);
            return false;
        }
    }
    return false;
}

std::shared_ptr<EXDropMessage> EXDropMessage::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXDropMessage>(frame);
    // The background fills the view and the label sits on it.
    view->bgView->setFrame(view->bounds());
    view->bgView->setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth |
                                      platform::UIViewAutoresizingFlexibleHeight);
    view->addSubview(view->bgView);
    view->messageLabel->setFrame(view->bounds());
    view->messageLabel->setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth |
                                            platform::UIViewAutoresizingFlexibleHeight);
    view->addSubview(view->messageLabel);
    return view;
}

EXDropMessage::EXDropMessage(const platform::CGRect& frame)
    : platform::UIView(frame),
      messageLabel(std::make_shared<platform::UILabel>()),
      bgView(platform::UIView::create()) {}

}  // namespace Tradehall
