/*
 * Builds an amount input from a coin label, an all-in button and a note, which are created first
 * and handed to the base class to lay out. Styling and the button's action wait for onCreate,
 * because they need shared_from_this, which does not work inside a constructor.
 */
#include "tradehall/assets/transfer/EXTransferField.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"

namespace Tradehall {

std::shared_ptr<EXTransferField> EXTransferField::create(const platform::CGRect& frame) {
    return make<EXTransferField>(frame);
}

// Delegates so that the three views have names: the base layout and this class's members must
// refer to the same objects.
EXTransferField::EXTransferField(const platform::CGRect& frame)
    : EXTransferField(std::make_shared<platform::UILabel>(), platform::UIButton::create(),
                      std::make_shared<platform::UILabel>(), frame) {}

// The base is initialized before the members, so the layout copies the pointers while they are
// still set, and only then are they moved into the members.
EXTransferField::EXTransferField(std::shared_ptr<platform::UILabel> symbol, std::shared_ptr<platform::UIButton> allIn,
                                 std::shared_ptr<platform::UILabel> note, const platform::CGRect& frame)
    : EXInputField({.band = Keelbase::ThemeView::bg(),
                    .trailing = {{symbol, 8}, {allIn, 12, 0, 32}},
                    .below = {note},
                    .keyboard = platform::UIKeyboardType::decimalPad},
                   frame),
      bottomLabel(std::move(note)),
      symbolLabel(std::move(symbol)),
      allInButton(std::move(allIn)) {}

void EXTransferField::onCreate() {
    EXInputField::onCreate();
    titleLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    bottomLabel->setFont(Keelbase::ThemeFont::SecondaryRegular());
    bottomLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    allInButton->setTitle(Keelbase::localized("common_action_sendall"), platform::UIControlStateNormal);
    allInButton->setTitleColor(Keelbase::UIColorEx().main4(), platform::UIControlStateNormal);
    // The field owns the button and the button keeps the handler, so the handler holds the field
    // weakly.
    std::weak_ptr<EXTransferField> weak = std::static_pointer_cast<EXTransferField>(shared_from_this());
    allInButton->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto field = weak.lock()) field->allInAction();
        },
        platform::UIControlEventTouchUpInside);
}

void EXTransferField::allInAction() {
    input_->setText(avalibleBalance);
    // Sent by hand, so that targets listening for value changes also learn of an amount filled in
    // by code.
    input_->sendActionsForControlEvents(platform::UIControlEventValueChanged);
}

void EXTransferField::setPlaceholderText(const std::string& text, platform::CGFloat fontSize) {
    placeHolder = text;
    EXInputField::setPlaceholderText(text, fontSize);
}

}  // namespace Tradehall
