/*
 * Turns colours, a radius and a style into background images and title colours for each button
 * state. Each setter stores its value before the images are rebuilt from the fields.
 * setSelectStyle runs applyStyle, which takes a palette from look_ and feeds it through those same
 * setters, replacing colours set earlier. The constructor applies no style, so until then the
 * button shows its initial colours.
 */
#include "keelbase/ui/extensions/StyledButton.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIViewTheme.hpp"
#include "keelbase/ui/extensions/RoundedStateImage.hpp"

namespace Keelbase {

using platform::UIColorPtr;

namespace {

constexpr unsigned kNormal = platform::UIControlStateNormal;
constexpr unsigned kHighlighted = platform::UIControlStateHighlighted;
constexpr unsigned kSelected = platform::UIControlStateSelected;
constexpr unsigned kDisabled = platform::UIControlStateDisabled;

}  // namespace

StyledButton::StyledButton(const platform::CGRect& frame, StateColors initial, StyleLook look)
    : RepeatButton(frame),
      look_(look),
      color_(std::move(initial.normal)),
      highlightedColor_(std::move(initial.highlighted)),
      selectedColor_(std::move(initial.selected)),
      disabledColor_(std::move(initial.disabled)) {
    titleLabel()->setFont(ThemeFont::HeadBold());
    setAdjustsImageWhenHighlighted(false);
    updateBackgroundImages();
    setNeedsDisplay();
}

void StyledButton::setSelectStyle(ButtonStyles style) {
    selectStyle_ = style;
    applyStyle();
}

void StyledButton::setColor(UIColorPtr color) {
    color_ = std::move(color);
    updateBackgroundImages();
}

void StyledButton::setHighlightedColor(UIColorPtr color) {
    highlightedColor_ = std::move(color);
    updateBackgroundImage(kHighlighted);
}

void StyledButton::setSelectedColor(UIColorPtr color) {
    selectedColor_ = std::move(color);
    updateBackgroundImage(kSelected);
}

void StyledButton::setDisabledColor(UIColorPtr color) {
    disabledColor_ = std::move(color);
    updateBackgroundImage(kDisabled);
}

void StyledButton::setCornerRadius(platform::CGFloat radius) {
    cornerRadius_ = radius;
    updateBackgroundImages();
}

void StyledButton::setTitleColor(UIColorPtr color, unsigned state) {
    // This tests the optional, not the pointer, so even a null colour counts as the first one
    // given.
    if (!storedTitleColor) storedTitleColor = color;
    platform::UIButton::setTitleColor(std::move(color), state);
}

void StyledButton::setSelected(bool selected) {
    // The base class goes first because clearLinedBorder reads the resulting state.
    RepeatButton::setSelected(selected);
    clearLinedBorder();
}

void StyledButton::setEnabled(bool enabled) {
    RepeatButton::setEnabled(enabled);
    clearLinedBorder();
}

void StyledButton::clearColors() {
    setColor(platform::UIColor::clearColor());
    setHighlightedColor(platform::UIColor::clearColor());
    setDisabledColor(platform::UIColor::clearColor());
    setSelectedColor(platform::UIColor::clearColor());
}

void StyledButton::clearLinedBorder() {
    if (selectStyle_ != ButtonStyles::defultColorBlueLine) return;
    layer()->setBorderWidth(0);
    // States are bit flags: disabled together with selected is not equal to kDisabled, so the
    // colour is cleared then too.
    if (state() != kDisabled) layer()->setBorderColor(nullptr);
}

// Set when a colour or the radius changes, never while drawing: a new
// background image re-measures the button and lays its screen out again.
void StyledButton::updateBackgroundImages() {
    for (unsigned state : {kNormal, kHighlighted, kSelected, kDisabled}) updateBackgroundImage(state);
}

void StyledButton::updateBackgroundImage(unsigned state) {
    const auto& fill = state == kHighlighted ? highlightedColor_
                       : state == kSelected  ? selectedColor_
                       : state == kDisabled  ? disabledColor_
                                             : color_;
    // With depth 0 there is no lower copy, only the face; the default radius 4 gives a 9 point
    // square.
    setBackgroundImage(roundedStateImage(fill, platform::UIColor::clearColor(), 0, cornerRadius_, 0), state);
    setNeedsDisplay();
}

void StyledButton::applyStyle() {
    const ButtonStyleColors colors = look_.colorsOf(selectStyle_);
    setColor(colors.background);
    setDisabledColor(look_.disabledBackground());
    setSelectedColor(colors.pressed);
    setHighlightedColor(colors.pressed);
    // If no title colour was given before the first style, the else branch runs and its kNormal
    // call stores that style's title. The next style then comes through here and shows that stored
    // title in all three states, not its own.
    if (storedTitleColor) {
        for (unsigned state : {kNormal, kSelected, kHighlighted}) setTitleColor(*storedTitleColor, state);
    } else {
        setTitleColor(colors.title, kNormal);
        setTitleColor(colors.pressedTitle, kSelected);
        setTitleColor(colors.pressedTitle, kHighlighted);
    }
    // This must stay after the branch: run earlier on a button with no stored title, it would make
    // the disabled colour the remembered one. A stored title does not replace the disabled colour.
    setTitleColor(ThemeLabel::colorMedium(), kDisabled);
    // The layer's radius comes from look_ and is separate from cornerRadius_, which shapes the
    // images.
    setCorneradius(*this, look_.cornerRadius);
    clearLinedBorder();
    setNeedsDisplay();
}

}  // namespace Keelbase
