#include "tradehall/base/kit/fields/EXSwitch.hpp"

#include "keelbase/foundation/UIImageTheme.hpp"
#include "tradehall/base/kit/fields/SvgIconImage.hpp"

namespace Tradehall {

std::shared_ptr<EXSwitch> EXSwitch::create(const platform::CGRect& frame) {
    auto view = std::make_shared<EXSwitch>(frame);
    view->setupViews();
    return view;
}

EXSwitch::EXSwitch(const platform::CGRect& frame) : platform::UIButton(frame) {}

void EXSwitch::setupViews() {
    imageView()->setContentMode(platform::UIViewContentMode::scaleAspectFit);
    setBackgroundColor(platform::UIColor::clearColor());
    setImage(Keelbase::UIImageTheme::themeImageNamed("public_switchclose"), platform::UIControlStateNormal);
    setImage(svgIconImage("public_open", true), platform::UIControlStateSelected);
    // Only the lift flips: flipping on every drag-inside too would leave a
    // dragged switch in whatever state the number of move events gave it.
    std::weak_ptr<EXSwitch> weakSelf = std::static_pointer_cast<EXSwitch>(shared_from_this());
    addTarget(
        [weakSelf](platform::UIControl&, const platform::UIEvent*) {
            if (auto self = weakSelf.lock()) self->openOrClose();
        },
        platform::UIControlEventTouchUpInside);
}

void EXSwitch::openOrClose() {
    setSelected(!isSelected());
    isOn = isSelected();
    if (onValueChangeCallback) onValueChangeCallback(isOn);
}

}  // namespace Tradehall
