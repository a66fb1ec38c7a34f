/*
 * Draws a button whose look comes from a style: fill colours for four control states, title
 * colours and a corner radius. Choosing a style looks up its colours and pushes them through the
 * same setters callers use, and those setters regenerate the background images. A colour set by a
 * caller therefore lasts only until the next style is applied. The first title colour is
 * remembered, for later styles and for the end of loading.
 */
#include "tradehall/base/views/buttons/EXButton.hpp"

#include <algorithm>
#include <map>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorHex.hpp"
#include "keelbase/foundation/UIViewTheme.hpp"
#include "keelbase/ui/extensions/RoundedStateImage.hpp"

namespace Tradehall {

namespace {

using platform::UIColorPtr;

// One style's colours. pressed and pressedTitle each serve two states, selected and highlighted;
// the disabled colours are not part of a style.
struct StyleColors {
    UIColorPtr background, pressed, title, pressedTitle;
};

// The rise and fall colours do not follow the theme: made once, dark enough
// for their white titles.
const UIColorPtr& hex(const char* which) {
    // One colour per hex string, shared by all buttons. Map entries do not move when others are
    // added, so a returned reference stays valid after later calls.
    static std::map<std::string, UIColorPtr> made;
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
            // Both styles share this branch; only the flag differs, and pick uses it to choose one
            // of each pair. The second pair is the pressed shade, and the title stays white in
            // both.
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
    // Reached only for a value that no case names. The call recurses once, since defultColor
    // returns from the switch.
    return colorsOf(EXButtonStyles::defultColor);
}

// Compared with the whole state, not tested as a bit: a button that is disabled and also selected
// does not match.
constexpr unsigned kDisabledOnly = platform::UIControlStateDisabled;

}  // namespace

// Fills the colour members directly and then draws the four images once. No style is applied here,
// so the highlight colour is the fill until a style or colour is set.
EXButton::EXButton(const platform::CGRect& frame)
    : Keelbase::RepeatButton(frame),
      color_(Keelbase::ThemeLabel::colorHighlight()),
      highlightedColor_(Keelbase::overlayWhite(*Keelbase::ThemeLabel::colorHighlight())),
      selectedColor_(Keelbase::ThemeLabel::colorHighlight()),
      disabledColor_(Keelbase::themeColor("bButtonDisabled")) {
    titleLabel()->setFont(Keelbase::ThemeFont::HeadBold());
    setAdjustsImageWhenHighlighted(false);
    updateBackgroundImages();
    setNeedsDisplay();
}

void EXButton::setSelectStyle(EXButtonStyles style) {
    selectStyle_ = style;
    selectStyleRaw_ = static_cast<int>(style);
    applySelectStyle();
}

void EXButton::setSelectStyleRaw(int raw) {
    // Values outside 0 to 8 become defultColor. Passing 9 therefore leaves defultColor's own
    // number in selectStyleRaw_, not 9.
    setSelectStyle(raw >= 0 && raw <= 8 ? static_cast<EXButtonStyles>(raw) : EXButtonStyles::defultColor);
}

// The key is translated at the time of the call, and nullopt clears the normal title. The key is
// kept, but a later language change needs another call to show.
void EXButton::setLocationString(std::optional<std::string> key) {
    locationString_ = std::move(key);
    if (locationString_)
        setTitle(Keelbase::localized(*locationString_), platform::UIControlStateNormal);
    else
        setTitle(std::nullopt, platform::UIControlStateNormal);
}

void EXButton::setColor(std::shared_ptr<platform::UIColor> color) {
    color_ = std::move(color);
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
    // The radius is drawn into the images, so all four have to be made again.
    updateBackgroundImages();
}

void EXButton::setIbcolor(const std::string& key) {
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
    // Keeps the first colour given, whichever state it was for; while one is stored, later calls
    // leave it alone. The copy has to be taken before the next line moves the colour away.
    if (!storedTitleColor) storedTitleColor = color;
    platform::UIButton::setTitleColor(std::move(color), state);
}

void EXButton::setSelected(bool selected) {
    // The base class goes first because updateBorder reads the state this call changes.
    Keelbase::RepeatButton::setSelected(selected);
    updateBorder();
}

void EXButton::setEnabled(bool enabled) {
    Keelbase::RepeatButton::setEnabled(enabled);
    updateBorder();
    if (state() == kDisabledOnly) setTitleColor(Keelbase::themeColor("bText5"), platform::UIControlStateDisabled);
}

// Clears the fills only; title colours and the border stay. setColor redraws four images and the
// other three setters one each, seven updates in all.
void EXButton::clearColors() {
    setColor(platform::UIColor::clearColor());
    setHighlightedColor(platform::UIColor::clearColor());
    setDisabledColor(platform::UIColor::clearColor());
    setSelectedColor(platform::UIColor::clearColor());
}

void EXButton::updateBorder() {
    // Other styles leave at once, so a border set on them elsewhere is not touched here.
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
    // Picks the fill by exact state, with color_ for the normal one. A combined state such as
    // selected plus highlighted would also fall through to color_, so pass single states.
    const auto& fill = state == platform::UIControlStateHighlighted ? highlightedColor_
                       : state == platform::UIControlStateSelected  ? selectedColor_
                       : state == platform::UIControlStateDisabled  ? disabledColor_
                                                                    : color_;
    // Zero depth and offset with a clear second colour ask for a plain fill; only the fill and the
    // radius vary.
    setBackgroundImage(makeBackgroundImage(fill, platform::UIColor::clearColor(), 0, cornerRadius_, 0), state);
    setNeedsDisplay();
}

// Overwrites all four fills, so custom colours have to be set after the style. setSelectStyle must
// have stored selectStyle_ first, since the colours are looked up from it.
void EXButton::applySelectStyle() {
    const StyleColors colors = colorsOf(selectStyle_);
    setColor(colors.background);
    setDisabledColor(Keelbase::themeColor("bButtonDisabled"));
    setSelectedColor(colors.pressed);
    setHighlightedColor(colors.pressed);
    // A remembered title colour wins over the style's own in the normal, selected and highlighted
    // states.
    if (storedTitleColor) {
        for (unsigned state : {unsigned(platform::UIControlStateNormal), unsigned(platform::UIControlStateSelected),
                               unsigned(platform::UIControlStateHighlighted)})
            setTitleColor(*storedTitleColor, state);
    } else {
        setTitleColor(colors.title, platform::UIControlStateNormal);
        setTitleColor(colors.pressedTitle, platform::UIControlStateSelected);
        setTitleColor(colors.pressedTitle, platform::UIControlStateHighlighted);
    }
    // Set in both cases, so a remembered title colour does not carry over to the disabled state.
    setTitleColor(Keelbase::ThemeLabel::colorMedium(), platform::UIControlStateDisabled);
    Keelbase::setCorneradius(*this, 4);
    updateBorder();
    setNeedsDisplay();
}

void EXButton::startLoading(platform::CGSize size) {
    LoadingAnimation::startLoading(size);
    // Hides the title behind the animation by making it clear. The base class is called directly
    // because this class's setTitleColor could remember the clear colour, and stopLoading would
    // then bring back an invisible title.
    platform::UIButton::setTitleColor(platform::UIColor::clearColor(), platform::UIControlStateNormal);
}

void EXButton::stopLoading() {
    LoadingAnimation::endLoading();
    // Only the normal state is restored, as it is the only one startLoading changed.
    if (storedTitleColor) platform::UIButton::setTitleColor(*storedTitleColor, platform::UIControlStateNormal);
}

std::shared_ptr<platform::UIImage> EXButton::makeBackgroundImage(const std::shared_ptr<platform::UIColor>& fill,
                                                                 const std::shared_ptr<platform::UIColor>& second,
                                                                 platform::CGFloat depth, platform::CGFloat radius,
                                                                 platform::CGFloat offset) {
    return Keelbase::roundedStateImage(fill, second, depth, radius, offset);
}

// The count belongs to the shared drawing helper, not to one button, so compare its value before
// and after an action.
std::size_t EXButton::backgroundImagesDrawn() {
    return Keelbase::roundedStateImagesDrawn();
}

}  // namespace Tradehall
