#include "tradehall/base/kit/fields/EXBaseField.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/ui/extensions/UITextFieldEx.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "tradehall/base/kit/fields/EXTextFieldPresenter.hpp"

namespace Tradehall {

EXBaseField::EXBaseField(const platform::CGRect& frame) : platform::UIView(frame) {}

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

void EXBaseField::reportBeginEditing(platform::UITextField* input) {
    if (input) {
        const std::string placeholder = input->placeholder();
        // At the size it shows: a field that shrank its placeholder to fit keeps it so.
        platform::CGFloat points = 14;
        if (const auto& shown = input->attributedPlaceholder(); shown && shown->length() > 0)
            if (const auto font = shown->attributesAtIndex(0).font) points = font->pointSize();
        if (!placeholder.empty())
            Keelbase::setPlaceHolderAtt(*input, placeholder, Keelbase::ThemeLabel::colorDark(), points);
    }
    tellBeginEditing();
}

void EXBaseField::reportValueChanged(const std::string& value) {
    tellValueChanged(value);
}

void EXBaseField::reportEndEditing() {
    tellEndEditing();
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
