#include "swap/ui/EXCheckButton.hpp"

#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "platform/core/DispatchQueue.hpp"

namespace Swap {

std::shared_ptr<EXCheckButton> EXCheckButton::create(const platform::CGRect& frame) {
    auto button = std::make_shared<EXCheckButton>(frame);
    button->config();
    return button;
}

EXCheckButton::EXCheckButton(const platform::CGRect& frame) : platform::UIButton(frame) {
    checkImage->setHidden(true);
}

void EXCheckButton::config() {
    Keelbase::UIColorEx ex;
    titleLabel()->setFont(Keelbase::ThemeFont::BodyBold());
    // The grey text shade: the disabled face colour does not read as text on the page.
    setTitleColor(ex.named("label.colorDark"), platform::UIControlStateDisabled);
    setTitleColor(ex.named("bText2"), platform::UIControlStateNormal);
    setTitleColor(ex.named("bText1"), platform::UIControlStateSelected);
    layer()->setBorderColor(ex.named("bBorder"));
    layer()->setBorderWidth(1);
    layer()->setCornerRadius(8);
    addClickEevnt();
}

// The trailing tap of a burst wins: every tap moves the generation on, and
// only the delivery of the latest one finds it unchanged.
void EXCheckButton::addClickEevnt() {
    std::weak_ptr<EXCheckButton> weak = std::static_pointer_cast<EXCheckButton>(shared_from_this());
    addTarget(
        [weak](platform::UIControl&, const platform::UIEvent*) {
            auto self = weak.lock();
            if (!self) return;
            const auto generation = ++self->tapGeneration_;
            platform::DispatchQueue::main().asyncAfter(kDebounce, [weak, generation] {
                auto button = weak.lock();
                if (!button || button->tapGeneration_ != generation) return;
                if (button->tapClickBlock) button->tapClickBlock(*button);
            });
        },
        platform::UIControlEventTouchUpInside);
}

void EXCheckButton::setSelected(bool selected) {
    platform::UIButton::setSelected(selected);
    checkImage->setHidden(!selected);
    updateLooks();
}

void EXCheckButton::setEnabled(bool enabled) {
    platform::UIButton::setEnabled(enabled);
    updateLooks();
}

void EXCheckButton::updateLooks() {
    Keelbase::UIColorEx ex;
    layer()->setBorderColor(isEnabled() && isSelected() ? ex.named("bText1") : ex.named("bBorder"));
}

}  // namespace Swap
