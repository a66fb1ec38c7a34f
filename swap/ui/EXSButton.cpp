#include "swap/ui/EXSButton.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "keelbase/ui/extensions/RoundedStateImage.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/ui/UIScreen.hpp"

namespace Swap {

using platform::UIColorPtr;

namespace {

struct Titles {
    UIColorPtr normal, pressed;
};

Titles styleTitles(EXSButtonStyles style) {
    using namespace Keelbase;
    const auto white = platform::UIColor::whiteColor();
    switch (style) {
        case EXSButtonStyles::defultColor:
        case EXSButtonStyles::lightColor:
            return {ThemeBtn::title(), ThemeBtn::title()};
        case EXSButtonStyles::up:
        case EXSButtonStyles::down:
        case EXSButtonStyles::blueColor:
            return {white, white};
        case EXSButtonStyles::defultColorBlueLine:
            return {ThemeLabel::colorLite(), ThemeLabel::colorLite()};
        case EXSButtonStyles::lightBlueColor:
        case EXSButtonStyles::blueTextColor:
            return {EXSButtonColor::blue(), EXSButtonColor::blue()};
        case EXSButtonStyles::clearBlueColor:
            return {ThemeBtn::title(), ThemeLabel::colorHighlight()};
    }
    return {ThemeBtn::title(), ThemeBtn::title()};
}

}  // namespace

const UIColorPtr& EXSButtonColor::green() {
    static const UIColorPtr c = Keelbase::extColorWithHex("00CD92", 1);
    return c;
}
const UIColorPtr& EXSButtonColor::highlightedGreen() {
    static const UIColorPtr c = Keelbase::extColorWithHex("00CD92", 1);
    return c;
}
const UIColorPtr& EXSButtonColor::red() {
    static const UIColorPtr c = Keelbase::extColorWithHex("FA6474", 1);
    return c;
}
const UIColorPtr& EXSButtonColor::highlightedRed() {
    static const UIColorPtr c = Keelbase::extColorWithHex("FA6474", 1);
    return c;
}
const UIColorPtr& EXSButtonColor::blue() {
    static const UIColorPtr c = Keelbase::extColorWithHex("0295FD", 1);
    return c;
}
const UIColorPtr& EXSButtonColor::highlightedBlue() {
    static const UIColorPtr c = Keelbase::extColorWithHex("4E8CFF", 1);
    return c;
}

std::optional<EXSButtonStyles> exsButtonStyle(int raw) {
    if (raw < 0 || raw > 8) return std::nullopt;
    return static_cast<EXSButtonStyles>(raw);
}

UIColorPtr styleColor(EXSButtonStyles style) {
    using namespace Keelbase;
    switch (style) {
        case EXSButtonStyles::defultColor:
            return ThemeView::bg();
        case EXSButtonStyles::up:
        case EXSButtonStyles::down:
            return RiseFallColor::pick(style == EXSButtonStyles::up, EXSButtonColor::green(), EXSButtonColor::red());
        case EXSButtonStyles::blueColor:
            return EXSButtonColor::blue();
        case EXSButtonStyles::defultColorBlueLine:
            return ThemeView::card2();
        case EXSButtonStyles::lightColor:
        case EXSButtonStyles::lightBlueColor:
            return ThemeBtn::normal();
        case EXSButtonStyles::clearBlueColor:
        case EXSButtonStyles::blueTextColor:
            return platform::UIColor::clearColor();
    }
    return ThemeView::bg();
}

UIColorPtr styleSelectedColor(EXSButtonStyles style) {
    using namespace Keelbase;
    switch (style) {
        case EXSButtonStyles::defultColor:
            return ThemeView::bg();
        case EXSButtonStyles::up:
        case EXSButtonStyles::down:
            return RiseFallColor::pick(style == EXSButtonStyles::up, EXSButtonColor::highlightedGreen(),
                                       EXSButtonColor::highlightedRed());
        case EXSButtonStyles::blueColor:
            return EXSButtonColor::highlightedBlue();
        case EXSButtonStyles::defultColorBlueLine:
            return ThemeView::bgTab();
        case EXSButtonStyles::lightColor:
            return ThemeBtn::touch();
        case EXSButtonStyles::lightBlueColor:
            return ThemeBtn::highlight();
        case EXSButtonStyles::clearBlueColor:
        case EXSButtonStyles::blueTextColor:
            return platform::UIColor::clearColor();
    }
    return ThemeView::bg();
}

namespace {

Keelbase::ButtonStyleColors styleColors(EXSButtonStyles style) {
    const Titles titles = styleTitles(style);
    return {styleColor(style), styleSelectedColor(style), titles.normal, titles.pressed};
}

UIColorPtr disabledBackground() {
    return Keelbase::ThemeBtn::disable();
}

}  // namespace

EXSButton::EXSButton(const platform::CGRect& frame)
    : Keelbase::StyledButton(frame,
                             // The brand face; the accent text shade is too dark to be one.
                             {Keelbase::ThemeBtn::highlight(), Keelbase::overlayWhite(*Keelbase::ThemeBtn::highlight()),
                              Keelbase::ThemeBtn::highlight(), Keelbase::ThemeBtn::disable()},
                             {&styleColors, &disabledBackground, 8}) {
    // The theme's text on the brand face until an owner says otherwise: the
    // platform's white reads at 1.8:1 there.
    platform::UIButton::setTitleColor(Keelbase::UIColorEx().bText4(), platform::UIControlStateNormal);
}

void EXSButton::set_selectStyle(int raw) {
    selectStyleRaw_ = raw;
    setSelectStyle(exsButtonStyle(raw).value_or(EXSButtonStyles::defultColor));
}

void EXSButton::setIbcolor(const std::string& name) {
    if (!name.empty()) setColor(Keelbase::themeColor(name));
}
void EXSButton::setIbHighlight(const std::string& name) {
    if (!name.empty()) setHighlightedColor(Keelbase::themeColor(name));
}
void EXSButton::setIbselected(const std::string& name) {
    if (!name.empty()) setSelectedColor(Keelbase::themeColor(name));
}
void EXSButton::setIbdisable(const std::string& name) {
    if (!name.empty()) setDisabledColor(Keelbase::themeColor(name));
}

std::shared_ptr<platform::UIImage> EXSButton::image(const UIColorPtr& color, platform::CGSize size,
                                                    platform::CGFloat cornerRadius) {
    if (size.width <= 0 || size.height <= 0) return platform::UIImage::create();
    platform::UIGraphicsImageRendererFormat format;
    format.scale = platform::UIScreen::mainScreen().scale();
    auto made = platform::UIGraphicsImageRenderer(size, format).image([&](platform::CGContext&) {
        platform::UIBezierPath::bezierPathWithRoundedRect({0, 0, size.width, size.height}, cornerRadius)->addClip();
        if (color) color->setFill();
        platform::UIBezierPath::bezierPathWithRect({0, 0, size.width, size.height})->fill();
    });
    return made ? made : platform::UIImage::create();
}

std::shared_ptr<platform::UIImage> EXSButton::buttonImage(const UIColorPtr& color, platform::CGFloat shadowHeight,
                                                          const UIColorPtr& shadowColor, platform::CGFloat cornerRadius,
                                                          platform::CGFloat frontImageOffset) {
    return Keelbase::roundedStateImage(color, shadowColor, shadowHeight, cornerRadius, frontImageOffset);
}

}  // namespace Swap
