/*
 * Derives a button's normal and pressed look from one stored colour. A new colour is stored and
 * then applied to both states together, and the constructor takes the same path, so the two states
 * stay in step.
 */
#include "tradehall/base/kit/views/buttons/EXFlatBtn.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorHex.hpp"

namespace Tradehall {

EXFlatBtn::EXFlatBtn(const platform::CGRect& frame) : EXButton(frame) {
    setCornerRadius(0);
    setNeedsDisplay();
    setBgColor(Keelbase::ThemeView::highlight());
    // The title colour for text on the brand colour: white would not read on it.
    setTitleColor(Keelbase::themeColor("bText4"), platform::UIControlStateNormal);
    setAdjustsImageWhenHighlighted(false);
    setNeedsDisplay();
}

void EXFlatBtn::setBgColor(std::shared_ptr<platform::UIColor> color) {
    bgColor_ = std::move(color);
    applyBgColor();
}

void EXFlatBtn::applyBgColor() {
    setColor(bgColor_);
    setNeedsDisplay();
    // With no colour there is nothing to lighten, so the pressed state becomes clear and the null
    // pointer is not dereferenced.
    setHighlightedColor(bgColor_ ? Keelbase::overlayWhite(*bgColor_) : platform::UIColor::clearColor());
    setNeedsDisplay();
}

}  // namespace Tradehall
