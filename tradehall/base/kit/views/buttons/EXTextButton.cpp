/*
 * Sets up a text button whose title colour changes when it is highlighted or selected, with an
 * optional border for the selected state. The constructor fills in the theme colours and then runs
 * the same set-up that clearColors offers to later callers.
 */
#include "tradehall/base/kit/views/buttons/EXTextButton.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"

namespace Tradehall {

EXTextButton::EXTextButton(const platform::CGRect& frame)
    : EXButton(frame),
      highlightColor(Keelbase::ThemeView::highlight()),
      normalTextColor(Keelbase::ThemeLabel::colorMedium()),
      highlighTextColor(Keelbase::ThemeLabel::colorLite()) {
    // The set-up reads the title and highlight colours, so it must run after the initialisers
    // above have filled them.
    EXTextButton::clearColors();
    setNeedsDisplay();
}

void EXTextButton::clearColors() {
    layer()->setCornerRadius(4);
    EXButton::clearColors();
    setTitleColor(normalTextColor, platform::UIControlStateNormal);
    setTitleColor(highlighTextColor, platform::UIControlStateHighlighted);
    setTitleColor(highlighTextColor, platform::UIControlStateSelected);
    bgLayer->setLineWidth(0);
    bgLayer->setStrokeColor(checkstrokeColor);
    bgLayer->setFillColor(highlightColor);
    layer()->addSublayer(bgLayer);
    setClipsToBounds(true);
    setAdjustsImageWhenHighlighted(false);
}

void EXTextButton::setSelected(bool selected) {
    EXButton::setSelected(selected);
    if (!supportCheckHighlight) return;
    layer()->setBorderColor(highlightColor);
    // Deselecting sets the width back to 0, which removes the border left by an earlier selection.
    layer()->setBorderWidth(selected ? 0.5 : 0);
    layer()->setCornerRadius(4);
    setBackgroundColor(Keelbase::themeColor("main3"));
    setNeedsDisplay();
}

// The empty body replaces the base class's drawing, so none of that runs for this button.
void EXTextButton::draw(const platform::CGRect&) {}

}  // namespace Tradehall
