/*
 * A button whose look comes from one stretchable background image per control state. A style, or a
 * single colour setter, stores colours and then has the images of the affected states made again.
 * `makeBackgroundImage` draws them and keeps them in a cache shared by all buttons, so buttons
 * with equal colours and radius use the same image. Title colours pass through an override that
 * remembers the first one set, which later styles and the end of loading go back to.
 */
#include "tradehall/views/buttons/EXButton.hpp"

#include <algorithm>
#include <map>
#include <tuple>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "keelbase/foundation/UIViewTheme.hpp"
#include "platform/graphics/UIBezierPath.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/ui/UIScreen.hpp"

namespace Tradehall {

namespace {

using platform::UIColorPtr;

// `pressed` and `pressedTitle` serve the selected state as well as the highlighted one.
struct StyleColors {
    UIColorPtr background, pressed, title, pressedTitle;
};

// The rise and fall colours do not follow the theme: made once.
const UIColorPtr& hex(const char* which) {
    static std::map<std::string, UIColorPtr> made;
    auto& slot = made[which];
    if (!slot) slot = Keelbase::extColorWithHex(which, 1);
    return slot;
}

// Looks the colours up again on each call, so a style picks up a changed theme or rise colour only
// when it is applied again. With green as the rise colour `up` gets 00B595 and `down` FA6474;
// otherwise the two swap.
StyleColors colorsOf(EXButtonStyles style) {
    using namespace Keelbase;
    const bool green = EXKLineManager::isGreen();
    const auto white = platform::UIColor::whiteColor();
    const auto clear = platform::UIColor::clearColor();
    switch (style) {
        case EXButtonStyles::defultColor:
            return {ThemeView::bg(), ThemeView::bg(), ThemeBtn::title(), ThemeBtn::title()};
        case EXButtonStyles::up:
            return {hex(green ? "00B595" : "FA6474"), hex(green ? "26C0A4" : "D75E75"), white, white};
        case EXButtonStyles::down:
            return {hex(green ? "FA6474" : "00B595"), hex(green ? "D75E75" : "26C0A4"), white, white};
        case EXButtonStyles::blueColor:
            return {themeColor("main2"), themeColor("bButton"), themeColor("bText4"), themeColor("bText4")};
        case EXButtonStyles::defultColorBlueLine:
            return {ThemeView::card2(), ThemeView::bgTab(), white, white};
        case EXButtonStyles::lightColor:
            return {ThemeBtn::normal(), ThemeBtn::touch(), ThemeBtn::title(), ThemeBtn::title()};
        case EXButtonStyles::lightBlueColor:
            return {ThemeBtn::normal(), ThemeBtn::highlight(), themeColor("main2"), themeColor("main2")};
        case EXButtonStyles::clearBlueColor:
            return {clear, clear, ThemeBtn::title(), ThemeLabel::colorHighlight()};
        case EXButtonStyles::blueTextColor:
            return {clear, clear, themeColor("main2"), themeColor("main2")};
    }
    // Reached only by a value outside the enumerators above. The call goes one level deep, because
    // `defultColor` returns from within the switch.
    return colorsOf(EXButtonStyles::defultColor);
}

using ImageKey = std::tuple<double, double, double, double, double, double, double, double, double, double, double>;

// Entries are added and not removed, so the map grows with the number of different looks, not with
// the number of buttons.
struct ImageCache {
    std::map<ImageKey, std::shared_ptr<platform::UIImage>> images;
    std::size_t drawn = 0;
};

ImageCache& imageCache() {
    static ImageCache cache;
    return cache;
}

// No colour counts as fully transparent and shares its key with clear. An empty result means the
// components cannot be read, and the image is then drawn without the cache.
std::optional<std::array<double, 4>> rgba(const UIColorPtr& color) {
    if (!color) return std::array<double, 4>{0, 0, 0, 0};
    platform::CGFloat r = 0, g = 0, b = 0, a = 0;
    if (!color->getRed(&r, &g, &b, &a)) return std::nullopt;
    return std::array<double, 4>{r, g, b, a};
}

// Compared with the whole state, so a button that is disabled and selected at once does not match.
constexpr unsigned kDisabledOnly = platform::UIControlStateDisabled;

}  // namespace

EXButton::EXButton(const platform::CGRect& frame)
    : Keelbase::RepeatButton(frame),
      color_(Keelbase::ThemeLabel::colorHighlight()),
      highlightedColor_(Keelbase::overlayWhite(*Keelbase::ThemeLabel::colorHighlight())),
      selectedColor_(Keelbase::ThemeLabel::colorHighlight()),
      disabledColor_(Keelbase::themeColor("bButtonDisabled")) {
    titleLabel()->setFont(Keelbase::ThemeFont::HeadBold());
    setAdjustsImageWhenHighlighted(false);
    // The colours above were written straight into the fields and not through the setters, so the
    // images have to be made here once.
    updateBackgroundImages();
    setNeedsDisplay();
}

void EXButton::setSelectStyle(EXButtonStyles style) {
    selectStyle_ = style;
    selectStyleRaw_ = static_cast<int>(style);
    applySelectStyle();
}

void EXButton::setSelectStyleRaw(int raw) {
    // Maps a plain number onto a style: 0 to 8 are taken as they are, while -1 or 9 becomes
    // `defultColor`.
    setSelectStyle(raw >= 0 && raw <= 8 ? static_cast<EXButtonStyles>(raw) : EXButtonStyles::defultColor);
}

void EXButton::setLocationString(std::optional<std::string> key) {
    locationString_ = std::move(key);
    // An empty optional removes the title; a key is translated now, so a later change of language
    // needs another call.
    if (locationString_)
        setTitle(Keelbase::localized(*locationString_), platform::UIControlStateNormal);
    else
        setTitle(std::nullopt, platform::UIControlStateNormal);
}

void EXButton::setColor(std::shared_ptr<platform::UIColor> color) {
    color_ = std::move(color);
    // Remakes the images of all four states, while the other three colour setters replace just
    // their own.
    updateBackgroundImages();
    setNeedsDisplay();
}

void EXButton::setHighlightedColor(std::shared_ptr<platform::UIColor> color) {
    highlightedColor_ = std::move(color);
    updateBackgroundImage(platform::UIControlStateHighlighted);
}

void EXButton::setSelectedColor(std::shared_ptr<platform::UIColor> color) {
    selectedColor_ = std::move(color);
    updateBackgroundImage(platform::UIControlStateSelected);
}

void EXButton::setDisabledColor(std::shared_ptr<platform::UIColor> color) {
    disabledColor_ = std::move(color);
    updateBackgroundImage(platform::UIControlStateDisabled);
}

void EXButton::setCornerRadius(platform::CGFloat radius) {
    cornerRadius_ = radius;
    updateBackgroundImages();
}

void EXButton::setIbcolor(const std::string& key) {
    // An empty key leaves the current colour alone instead of looking up a name that is not there.
    if (!key.empty()) setColor(Keelbase::themeColor(key));
}

void EXButton::setIbHighlight(const std::string& key) {
    setHighlightedColor(Keelbase::themeColor(key));
}

void EXButton::setIbselected(const std::string& key) {
    if (!key.empty()) setSelectedColor(Keelbase::themeColor(key));
}

void EXButton::setIbdisable(const std::string& key) {
    if (!key.empty()) setDisabledColor(Keelbase::themeColor("bButtonDisabled"));
}

void EXButton::setTitleColor(std::shared_ptr<platform::UIColor> color, unsigned state) {
    // Only the first colour is kept, whichever state it was set for. Once there is one,
    // `applySelectStyle` uses it for the normal, selected and highlighted titles in place of the
    // style's own.
    if (!storedTitleColor) storedTitleColor = color;
    platform::UIButton::setTitleColor(std::move(color), state);
}

void EXButton::setSelected(bool selected) {
    Keelbase::RepeatButton::setSelected(selected);
    updateBorder();
}

void EXButton::setEnabled(bool enabled) {
    Keelbase::RepeatButton::setEnabled(enabled);
    updateBorder();
    // Runs after the base has changed the state, since the test reads the new one.
    if (state() == kDisabledOnly) setTitleColor(Keelbase::themeColor("bText5"), platform::UIControlStateDisabled);
}

void EXButton::clearColors() {
    setColor(platform::UIColor::clearColor());
    setHighlightedColor(platform::UIColor::clearColor());
    setDisabledColor(platform::UIColor::clearColor());
    setSelectedColor(platform::UIColor::clearColor());
}

void EXButton::updateBorder() {
    if (selectStyle_ != EXButtonStyles::defultColorBlueLine) return;
    layer()->setBorderWidth(0);
    if (state() != kDisabledOnly) layer()->setBorderColor(nullptr);
}

void EXButton::updateBackgroundImages() {
    for (unsigned state : {unsigned(platform::UIControlStateNormal), unsigned(platform::UIControlStateHighlighted),
                           unsigned(platform::UIControlStateSelected), unsigned(platform::UIControlStateDisabled)})
        updateBackgroundImage(state);
}

// One colour changed: only its state's image needs replacing.
void EXButton::updateBackgroundImage(unsigned state) {
    const auto& fill = state == platform::UIControlStateHighlighted ? highlightedColor_
                       : state == platform::UIControlStateSelected  ? selectedColor_
                       : state == platform::UIControlStateDisabled  ? disabledColor_
                                                                    : color_;
    // The plain case: no second layer, no depth and no offset, just one rounded plate in the
    // state's colour.
    setBackgroundImage(makeBackgroundImage(fill, platform::UIColor::clearColor(), 0, cornerRadius_, 0), state);
    setNeedsDisplay();
}

void EXButton::applySelectStyle() {
    const StyleColors colors = colorsOf(selectStyle_);
    // The style goes through the public setters, so it overwrites colours set earlier by hand;
    // colours meant to differ from the style have to be set after it.
    setColor(colors.background);
    setDisabledColor(Keelbase::themeColor("bButtonDisabled"));
    setSelectedColor(colors.pressed);
    setHighlightedColor(colors.pressed);
    if (storedTitleColor) {
        for (unsigned state : {unsigned(platform::UIControlStateNormal), unsigned(platform::UIControlStateSelected),
                               unsigned(platform::UIControlStateHighlighted)})
            setTitleColor(*storedTitleColor, state);
    } else {
        // This first call also fills `storedTitleColor`, because the override remembers it; the
        // next style applied then takes the branch above.
        setTitleColor(colors.title, platform::UIControlStateNormal);
        setTitleColor(colors.pressedTitle, platform::UIControlStateSelected);
        setTitleColor(colors.pressedTitle, platform::UIControlStateHighlighted);
    }
    setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateDisabled);
    Keelbase::setCorneradius(*this, 4);
    updateBorder();
    setNeedsDisplay();
}

void EXButton::startLoading(platform::CGSize size) {
    LoadingAnimation::startLoading(size);
    // Calls the base class on purpose: through the override the clear colour could be remembered
    // as the title's colour, and `stopLoading` would bring back an invisible title.
    platform::UIButton::setTitleColor(platform::UIColor::clearColor(), platform::UIControlStateNormal);
}

void EXButton::stopLoading() {
    LoadingAnimation::endLoading();
    if (storedTitleColor) platform::UIButton::setTitleColor(*storedTitleColor, platform::UIControlStateNormal);
}

// Stacks a face in `fill` over a lower plate in `second`, moved down by `depth`, and returns the
// result as a stretchable image. `offset` moves the face down over the plate.
std::shared_ptr<platform::UIImage> EXButton::makeBackgroundImage(const std::shared_ptr<platform::UIColor>& fill,
                                                                 const std::shared_ptr<platform::UIColor>& second,
                                                                 platform::CGFloat depth, platform::CGFloat radius,
                                                                 platform::CGFloat offset) {
    const double scale = platform::UIScreen::mainScreen().scale();
    auto fillRGBA = rgba(fill);
    auto secondRGBA = rgba(second);
    std::optional<ImageKey> key;
    if (fillRGBA && secondRGBA) {
        const auto& f = *fillRGBA;
        const auto& s = *secondRGBA;
        // Offset and scale share the last slot: offset 1 at scale 2 gives 1002. The scale belongs
        // in the key because an image drawn for one pixel density would look wrong at another.
        key = ImageKey{f[0], f[1], f[2], f[3], s[0], s[1], s[2], s[3], depth, radius, offset * 1000 + scale};
    }
    auto& cache = imageCache();
    if (key) {
        // A hit returns before anything is drawn and leaves the `drawn` counter as it was.
        if (auto found = cache.images.find(*key); found != cache.images.end()) return found->second;
    }

    // One point between the corner caps is what stretches over the button;
    // caps that meet leave nothing to stretch and the middle would stay empty.
    const platform::CGFloat side = 2 * radius + depth + 1;
    platform::UIGraphicsImageRendererFormat format;
    format.scale = scale;
    auto face = platform::UIGraphicsImageRenderer({side, side}, format).image([&](platform::CGContext&) {
        platform::UIBezierPath::bezierPathWithRoundedRect({0, 0, side, side}, radius)->addClip();
        if (fill) fill->setFill();
        platform::UIBezierPath::bezierPathWithRoundedRect({0, 0, side, side}, radius)->fill();
    });
    std::shared_ptr<platform::UIImage> under;
    // Without depth the face would cover the lower plate completely, so that plate is not drawn.
    if (depth != 0) {
        under = platform::UIGraphicsImageRenderer({side, side}, format).image([&](platform::CGContext&) {
            if (second) second->setFill();
            platform::UIBezierPath::bezierPathWithRoundedRect({0, 0, side, side}, radius)->fill();
        });
    }
    // The canvas is taller by `depth` to make room for the lower plate. The plate goes in first so
    // that the face lies on top.
    auto whole = platform::UIGraphicsImageRenderer({side, side + depth}, format).image([&](platform::CGContext&) {
        if (under) under->drawAtPoint({0, depth});
        if (face) face->drawAtPoint({0, offset});
    });
    ++cache.drawn;
    // The caps keep the corners from being stretched. Radius 4 without depth gives a 9 by 9 image
    // with caps of 4 and 1 point between them; with depth 2 it is 11 by 13, with 4 on top, 6 below
    // and 3 between.
    std::shared_ptr<platform::UIImage> result =
        whole ? whole->resizableImageWithCapInsets({radius + offset, radius, depth + radius - offset, radius},
                                                   platform::UIImageResizingMode::stretch)
              : platform::UIImage::create();
    if (key) cache.images.emplace(*key, result);
    return result;
}

// Counts the images really drawn, with or without a key, so a test can tell whether a change was
// served from the cache.
std::size_t EXButton::backgroundImagesDrawn() {
    return imageCache().drawn;
}

}  // namespace Tradehall
