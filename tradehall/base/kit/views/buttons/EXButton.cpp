/*
 * Supplies the shared styled button with this application's colours and adds style numbers,
 * localised titles and a loading state. `colorsOf` turns a style into two background and two title
 * colours, which the base class receives as a function along with the disabled background. Style
 * changes by enum or by number meet in `setSelectStyle`, so the recorded number always matches the
 * style applied. Loading hides the title by making its colour clear and later puts the stored
 * colour back.
 */
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

#include <algorithm>
#include <map>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "keelbase/ui/extensions/RoundedStateImage.hpp"

namespace Tradehall {

namespace {

using platform::UIColorPtr;

using StyleColors = Keelbase::ButtonStyleColors;

// The rise and fall colours do not follow the theme: made once, dark enough
// for their white titles.
const UIColorPtr& hex(const char* which) {
    static std::map<std::string, UIColorPtr> made;
    // The returned reference stays valid as more colours are added, because a `std::map` does not
    // move its elements.
    auto& slot = made[which];
    if (!slot) slot = Keelbase::extColorWithHex(which, 1);
    return slot;
}

// Titles read against what they are drawn on: "bText4" on the filled brand
// colour, the highlight text colour for a link on the page, the page's text
// colour on a card.
StyleColors colorsOf(EXButtonStyles style) {
    using namespace Keelbase;
    const auto white = platform::UIColor::whiteColor();
    const auto clear = platform::UIColor::clearColor();
    switch (style) {
        case EXButtonStyles::defultColor:
            return {ThemeView::bg(), ThemeView::bg(), ThemeBtn::title(), ThemeBtn::title()};
        case EXButtonStyles::up:
        case EXButtonStyles::down: {
            // Both styles share one branch. `pick` is asked at each call and only the finished
            // colours are cached, so a different answer from it takes effect the next time the
            // colours are requested.
            const bool rises = style == EXButtonStyles::up;
            return {hex(RiseFallColor::pick(rises, "00735C", "BE2B42")),
                    hex(RiseFallColor::pick(rises, "008066", "A82539")), white, white};
        }
        case EXButtonStyles::blueColor:
            return {themeColor("main2"), themeColor("bButton"), themeColor("bText4"), themeColor("bText4")};
        case EXButtonStyles::defultColorBlueLine:
            return {ThemeView::card2(), ThemeView::bgTab(), ThemeLabel::colorLite(), ThemeLabel::colorLite()};
        case EXButtonStyles::lightColor:
            return {ThemeBtn::normal(), ThemeBtn::touch(), themeColor("bText4"), themeColor("bText4")};
        case EXButtonStyles::lightBlueColor:
            return {ThemeBtn::normal(), ThemeBtn::highlight(), themeColor("bText4"), themeColor("bText4")};
        case EXButtonStyles::clearBlueColor:
            return {clear, clear, ThemeBtn::title(), ThemeLabel::colorHighlight()};
        case EXButtonStyles::blueTextColor:
            return {clear, clear, ThemeLabel::colorHighlight(), ThemeLabel::colorHighlight()};
    }
    // Reached only by a value outside the enumerators. The call ends at once, as `defultColor` has
    // its own case.
    return colorsOf(EXButtonStyles::defultColor);
}

UIColorPtr disabledBackground() {
    return Keelbase::themeColor("bButtonDisabled");
}

}  // namespace

// The starting colours come from the highlight text colour and not from a style in `colorsOf`.
// That function and `disabledBackground` are handed over as functions, so their theme colours are
// looked up when they are called and not fixed here.
EXButton::EXButton(const platform::CGRect& frame)
    : Keelbase::StyledButton(frame,
                             {Keelbase::ThemeLabel::colorHighlight(),
                              Keelbase::overlayWhite(*Keelbase::ThemeLabel::colorHighlight()),
                              Keelbase::ThemeLabel::colorHighlight(), disabledBackground()},
                             {&colorsOf, &disabledBackground, 4}) {}

void EXButton::setSelectStyle(EXButtonStyles style) {
    selectStyleRaw_ = static_cast<int>(style);
    Keelbase::StyledButton::setSelectStyle(style);
}

void EXButton::setSelectStyleRaw(int raw) {
    // The range is checked before the cast. A raw value of 12 applies the default style, and
    // `selectStyleRaw` then reports that style's number, not 12.
    setSelectStyle(raw >= 0 && raw <= 8 ? static_cast<EXButtonStyles>(raw) : EXButtonStyles::defultColor);
}

// The text is looked up now and only the key is kept, so a title in another language needs another
// call. An absent key clears the title.
void EXButton::setLocationString(std::optional<std::string> key) {
    locationString_ = std::move(key);
    if (locationString_)
        setTitle(Keelbase::localized(*locationString_), platform::UIControlStateNormal);
    else
        setTitle(std::nullopt, platform::UIControlStateNormal);
}

void EXButton::setIbcolor(const std::string& key) {
    // An empty key leaves the present colour alone.
    if (!key.empty()) setColor(Keelbase::themeColor(key));
}

void EXButton::setIbHighlight(const std::string& key) {
    setHighlightedColor(Keelbase::themeColor(key));
}

void EXButton::setIbselected(const std::string& key) {
    if (!key.empty()) setSelectedColor(Keelbase::themeColor(key));
}

void EXButton::setIbdisable(const std::string& key) {
    if (!key.empty()) setDisabledColor(disabledBackground());
}

void EXButton::setEnabled(bool enabled) {
    Keelbase::StyledButton::setEnabled(enabled);
    // The state is read after the base call, which may have changed it. The disabled title colour
    // is looked up again on each such call, so it is the theme's current one.
    if (state() == platform::UIControlStateDisabled)
        setTitleColor(Keelbase::themeColor("bText5"), platform::UIControlStateDisabled);
}

void EXButton::startLoading(platform::CGSize size) {
    LoadingAnimation::startLoading(size);
    // Only the colour of the normal title changes, so its text stays in place under the spinner.
    // The call names `platform::UIButton` to bypass any override, so the clear colour is not taken
    // for the title colour to be stored.
    platform::UIButton::setTitleColor(platform::UIColor::clearColor(), platform::UIControlStateNormal);
}

void EXButton::stopLoading() {
    // Has to name `LoadingAnimation`: a plain `endLoading()` would reach this class's override,
    // which calls `stopLoading` again without end.
    LoadingAnimation::endLoading();
    // What returns is `storedTitleColor`, not whatever colour was showing when loading began.
    if (storedTitleColor) platform::UIButton::setTitleColor(*storedTitleColor, platform::UIControlStateNormal);
}

// With a radius of 4 and a depth of 2 the square has a side of 2 x 4 + 2 + 1 = 11. The result is
// shared, so callers must not treat it as their own copy.
std::shared_ptr<platform::UIImage> EXButton::makeBackgroundImage(const std::shared_ptr<platform::UIColor>& fill,
                                                                 const std::shared_ptr<platform::UIColor>& second,
                                                                 platform::CGFloat depth, platform::CGFloat radius,
                                                                 platform::CGFloat offset) {
    return Keelbase::roundedStateImage(fill, second, depth, radius, offset);
}

// The count belongs to the shared drawing code and not to one button, so compare readings taken
// before and after a step.
std::size_t EXButton::backgroundImagesDrawn() {
    return Keelbase::roundedStateImagesDrawn();
}

}  // namespace Tradehall
