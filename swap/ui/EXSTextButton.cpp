/*
 * Builds a text button whose title takes one theme colour at rest and another while highlighted or
 * selected. The constructor only stores the colours; make() runs configure() to apply them and
 * attach the background layer, so buttons created in code go through make().
 */
#include "swap/ui/EXSTextButton.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/ui/CALayer.hpp"

namespace Swap {

EXSTextButton::EXSTextButton(const platform::CGRect& frame)
    : EXSButton(frame),
      highlightColor(Keelbase::ThemeView::highlight()),
      unCheckColor(platform::UIColor::clearColor()),
      checkstrokeColor(platform::UIColor::whiteColor()),
      uncheckstrokeColor(platform::UIColor::clearColor()),
      normalTextColor(Keelbase::ThemeLabel::colorMedium()),
      highlighTextColor(Keelbase::ThemeLabel::colorLite()) {}

std::shared_ptr<EXSTextButton> EXSTextButton::make(const platform::CGRect& frame) {
    auto button = std::make_shared<EXSTextButton>(frame);
    button->configure();
    button->setNeedsDisplay();
    return button;
}

void EXSTextButton::configure() {
    layer()->setCornerRadius(4);
    clearColors();
    setTitleColor(normalTextColor, platform::UIControlStateNormal);
    setTitleColor(highlighTextColor, platform::UIControlStateHighlighted);
    setTitleColor(highlighTextColor, platform::UIControlStateSelected);
    bgLayer->setFillColor(highlightColor);
    bgLayer->setStrokeColor(checkstrokeColor);
    bgLayer->setLineWidth(0);
    // With no path and a zero line width the layer draws nothing until some code gives it a shape.
    bgLayer->setPath(std::nullopt);
    layer()->addSublayer(bgLayer);
    setClipsToBounds(true);
    setAdjustsImageWhenHighlighted(false);
}

void EXSTextButton::setSelected(bool selected) {
    EXSButton::setSelected(selected);
    // The base class has already recorded the state, so selection itself works without the flag;
    // only the border depends on it.
    if (!supportCheckHighlight) return;
    layer()->setBorderColor(highlightColor);
    layer()->setBorderWidth(selected ? 0.5 : 0);
    layer()->setCornerRadius(4);
    setNeedsDisplay();
}

}  // namespace Swap
