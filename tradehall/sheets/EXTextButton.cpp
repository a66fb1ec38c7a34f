#include "tradehall/sheets/EXTextButton.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIImage.hpp"

namespace Tradehall {

using namespace platform;

std::shared_ptr<EXTextButton> EXTextButton::create(const CGRect& frame) {
    return std::make_shared<EXTextButton>(frame);
}

EXTextButton::EXTextButton(const CGRect& frame) : UIButton(frame, UIButtonType::custom) {
    layer()->setCornerRadius(4);
    setClipsToBounds(true);
}

void EXTextButton::setColor(const std::shared_ptr<UIColor>& color) {
    auto image = UIImage::imageWithColor(color);
    for (auto state : {UIControlStateNormal, UIControlStateHighlighted, UIControlStateSelected}) {
        setBackgroundImage(image, state);
    }
}

void EXTextButton::setSelected(bool selected) {
    UIButton::setSelected(selected);
    if (!supportCheckHighlight) return;
    layer()->setBorderWidth(selected ? 1 : 0);
    layer()->setBorderColor(selected ? Keelbase::ThemeView::highlight() : nullptr);
}

CGRect EXChoiceGrid::frameAt(std::size_t i, CGFloat screenWidth, CGFloat rowPitch, CGFloat buttonHeight, CGFloat top) {
    const CGFloat gap = 0.06 * screenWidth;
    const CGFloat width = (screenWidth - 30 - 2 * gap) / 3;
    return {15 + (gap + width) * static_cast<CGFloat>(i % 3), top + rowPitch * static_cast<CGFloat>(i / 3), width,
            buttonHeight};
}

}  // namespace Tradehall
