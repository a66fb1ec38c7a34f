/*
 * Builds an amount input with an action button at its end and two labels below, then styles them
 * and wires the button. A tap runs `onActionBtnClick`, which only passes it on to
 * `sendAllCallback`; filling in an amount is left to the owner.
 */
#include "tradehall/base/kit/fields/EXOTCTradeTextField.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"

namespace Tradehall {

std::shared_ptr<EXOTCTradeTextField> EXOTCTradeTextField::create(const platform::CGRect& frame) {
    return make<EXOTCTradeTextField>(frame);
}

// Makes the three views first, because the base's config needs them before this class's members
// exist.
EXOTCTradeTextField::EXOTCTradeTextField(const platform::CGRect& frame)
    : EXOTCTradeTextField(platform::UIButton::buttonWithType(platform::UIButtonType::custom),
                          std::make_shared<platform::UILabel>(), std::make_shared<platform::UILabel>(), frame) {}

// The config copies the pointers before the members take them by move, so the base and the members
// refer to the same views.
EXOTCTradeTextField::EXOTCTradeTextField(std::shared_ptr<platform::UIButton> action,
                                         std::shared_ptr<platform::UILabel> left,
                                         std::shared_ptr<platform::UILabel> right, const platform::CGRect& frame)
    : EXInputField({.trailing = {{action, 8, 56, 32}}, .below = {left, right}}, frame),
      actionBtn(std::move(action)),
      bottomLeftLabel(std::move(left)),
      bottomRightLabel(std::move(right)) {}

void EXOTCTradeTextField::onCreate() {
    EXInputField::onCreate();
    titleLabel->setFont(Keelbase::ThemeFont::BodyRegular());
    titleLabel->setTextColor(Keelbase::ThemeLabel::colorMedium());
    for (const auto& label : {bottomLeftLabel, bottomRightLabel}) {
        label->setFont(Keelbase::ThemeFont::SecondaryRegular());
        label->setTextColor(Keelbase::ThemeLabel::colorMedium());
    }
    bottomRightLabel->setTextAlignment(platform::NSTextAlignment::right);
    actionBtn->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateNormal);
    // Same colour as the normal state, so selecting the button does not change its title.
    actionBtn->setTitleColor(Keelbase::ThemeLabel::colorHighlight(), platform::UIControlStateSelected);
    // The field holds the button and the button holds this handler, so a strong capture would
    // close a cycle and neither would be freed.
    std::weak_ptr<EXOTCTradeTextField> weak = std::static_pointer_cast<EXOTCTradeTextField>(shared_from_this());
    actionBtn->addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            if (auto field = weak.lock()) field->onActionBtnClick();
        },
        platform::UIControlEventTouchUpInside);
}

void EXOTCTradeTextField::onActionBtnClick() {
    // The callback is optional; until one is set, a tap does nothing.
    if (sendAllCallback) sendAllCallback();
}

}  // namespace Tradehall
