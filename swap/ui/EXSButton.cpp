#include "swap/ui/EXSButton.hpp"

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "keelbase/foundation/UIViewTheme.hpp"
#include "keelbase/ui/extensions/RoundedStateImage.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/ui/UIScreen.hpp"

namespace Swap {

using platform::UIColorPtr;

namespace {

constexpr unsigned kNormal = platform::UIControlStateNormal;
constexpr unsigned kHighlighted = platform::UIControlStateHighlighted;
constexpr unsigned kSelected = platform::UIControlStateSelected;
constexpr unsigned kDisabled = platform::UIControlStateDisabled;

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

EXSButton::EXSButton(const platform::CGRect& frame)
    : Keelbase::RepeatButton(frame),
      // The brand face; the accent text shade is too dark to be one.
      color_(Keelbase::ThemeBtn::highlight()),
      highlightedColor_(Keelbase::overlayWhite(*Keelbase::ThemeBtn::highlight())),
      selectedColor_(Keelbase::ThemeBtn::highlight()),
      disabledColor_(Keelbase::ThemeBtn::disable()) {
    titleLabel()->setFont(Keelbase::ThemeFont::HeadBold());
    // The theme's text on the brand face until an owner says otherwise: the
    // platform's white reads at 1.8:1 there.
    platform::UIButton::setTitleColor(Keelbase::UIColorEx().bText4(), kNormal);
    setAdjustsImageWhenHighlighted(false);
    updateBackgroundImages();
    setNeedsDisplay();
}

void EXSButton::setSelectStyle(EXSButtonStyles style) {
    selectStyle_ = style;
    restyle();
}

void EXSButton::set_selectStyle(int raw) {
    selectStyleRaw_ = raw;
    setSelectStyle(exsButtonStyle(raw).value_or(EXSButtonStyles::defultColor));
}

void EXSButton::setColor(UIColorPtr color) {
    color_ = std::move(color);
    updateBackgroundImages();
    setNeedsDisplay();
}

void EXSButton::setHighlightedColor(UIColorPtr color) {
    highlightedColor_ = std::move(color);
    updateBackgroundImages();
    setNeedsDisplay();
}

void EXSButton::setSelectedColor(UIColorPtr color) {
    selectedColor_ = std::move(color);
    updateBackgroundImages();
    setNeedsDisplay();
}

void EXSButton::setDisabledColor(UIColorPtr color) {
    disabledColor_ = std::move(color);
    updateBackgroundImages();
    setNeedsDisplay();
}

void EXSButton::setCornerRadius(platform::CGFloat radius) {
    cornerRadius_ = radius;
    updateBackgroundImages();
    setNeedsDisplay();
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

void EXSButton::setTitleColor(UIColorPtr color, unsigned state) {
    if (!storedTitleColor) storedTitleColor = color;
    platform::UIButton::setTitleColor(std::move(color), state);
}

void EXSButton::setSelected(bool selected) {
    Keelbase::RepeatButton::setSelected(selected);
    addBorder();
}

void EXSButton::setEnabled(bool enabled) {
    Keelbase::RepeatButton::setEnabled(enabled);
    addBorder();
}

void EXSButton::addBorder() {
    if (selectStyle_ != EXSButtonStyles::defultColorBlueLine) return;
    layer()->setBorderWidth(0);
    if (state() != kDisabled) layer()->setBorderColor(nullptr);
}

void EXSButton::clearColors() {
    setColor(platform::UIColor::clearColor());
    setHighlightedColor(platform::UIColor::clearColor());
    setDisabledColor(platform::UIColor::clearColor());
    setSelectedColor(platform::UIColor::clearColor());
}

// Set when a colour or the radius changes, never while drawing: a new
// background image re-measures the button and lays its screen out again.
void EXSButton::updateBackgroundImages() {
    const auto clear = platform::UIColor::clearColor();
    setBackgroundImage(buttonImage(color_, 0, clear, cornerRadius_, 0), kNormal);
    setBackgroundImage(buttonImage(highlightedColor_, 0, clear, cornerRadius_, 0), kHighlighted);
    setBackgroundImage(buttonImage(selectedColor_, 0, clear, cornerRadius_, 0), kSelected);
    setBackgroundImage(buttonImage(disabledColor_, 0, clear, cornerRadius_, 0), kDisabled);
}

void EXSButton::restyle() {
    setColor(styleColor(selectStyle_));
    setDisabledColor(Keelbase::ThemeBtn::disable());
    setSelectedColor(styleSelectedColor(selectStyle_));
    setHighlightedColor(styleSelectedColor(selectStyle_));
    if (storedTitleColor) {
        for (unsigned state : {kNormal, kSelected, kHighlighted}) setTitleColor(*storedTitleColor, state);
    } else {
        const Titles titles = styleTitles(selectStyle_);
        setTitleColor(titles.normal, kNormal);
        setTitleColor(titles.pressed, kSelected);
        setTitleColor(titles.pressed, kHighlighted);
    }
    setTitleColor(Keelbase::ThemeLabel::colorMedium(), kDisabled);
    Keelbase::setCorneradius(*this, 8);
    addBorder();
    setNeedsDisplay();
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
