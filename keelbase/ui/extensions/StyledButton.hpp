#pragma once

#include <memory>
#include <optional>

#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "platform/graphics/UIColor.hpp"

namespace Keelbase {

// The nine colour styles of the styled buttons; each owner gives them its
// own palette.
enum class ButtonStyles : int {
    defultColor = 0,
    up = 1,
    down = 2,
    blueColor = 3,
    defultColorBlueLine = 4,
    lightColor = 5,
    lightBlueColor = 6,
    clearBlueColor = 7,
    blueTextColor = 8,
};

// What one style gives a button: the normal and the pressed (selected and
// highlighted) background and title.
struct ButtonStyleColors {
    platform::UIColorPtr background, pressed, title, pressedTitle;
};

// The body of the framework's and the program's styled buttons: four state
// colours drawn as rounded background images, the first title colour it ever
// gets kept for every later style, and a style applied from the owner's
// palette. Taps pass at most once a second.
class StyledButton : public RepeatButton {
public:
    struct StateColors {
        platform::UIColorPtr normal, highlighted, selected, disabled;
    };
    // How a style is applied where the two owners differ.
    struct StyleLook {
        ButtonStyleColors (*colorsOf)(ButtonStyles);
        platform::UIColorPtr (*disabledBackground)();
        // The layer's corner radius a style sets.
        platform::CGFloat cornerRadius;
    };

    StyledButton(const platform::CGRect& frame, StateColors initial, StyleLook look);

    std::optional<platform::UIColorPtr> storedTitleColor;

    ButtonStyles selectStyle() const { return selectStyle_; }
    void setSelectStyle(ButtonStyles style);

    const platform::UIColorPtr& color() const { return color_; }
    void setColor(platform::UIColorPtr color);
    const platform::UIColorPtr& highlightedColor() const { return highlightedColor_; }
    void setHighlightedColor(platform::UIColorPtr color);
    const platform::UIColorPtr& selectedColor() const { return selectedColor_; }
    void setSelectedColor(platform::UIColorPtr color);
    const platform::UIColorPtr& disabledColor() const { return disabledColor_; }
    void setDisabledColor(platform::UIColorPtr color);
    platform::CGFloat cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(platform::CGFloat radius);

    // Remembers the first title colour ever given, then sets it for the state.
    void setTitleColor(platform::UIColorPtr color, unsigned state);
    void setSelected(bool selected) override;
    void setEnabled(bool enabled) override;

    virtual void clearColors();
    void updateBackgroundImages();

protected:
    // The lined style shows no border: width 0, and no colour unless only disabled.
    void clearLinedBorder();

private:
    void applyStyle();
    // One colour changed: only its state's image needs replacing.
    void updateBackgroundImage(unsigned state);

    StyleLook look_;
    ButtonStyles selectStyle_ = ButtonStyles::defultColor;
    platform::UIColorPtr color_, highlightedColor_, selectedColor_, disabledColor_;
    platform::CGFloat cornerRadius_ = 4;
};

}  // namespace Keelbase
