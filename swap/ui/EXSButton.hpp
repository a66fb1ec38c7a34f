#pragma once

#include <memory>
#include <optional>
#include <string>

#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIImage.hpp"

namespace Swap {

enum class EXSButtonStyles : int {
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

// The style of a raw number; none for 9 or more (or below 0).
std::optional<EXSButtonStyles> exsButtonStyle(int raw);
// The normal background of a style and its selected and pressed one.
std::shared_ptr<platform::UIColor> styleColor(EXSButtonStyles style);
std::shared_ptr<platform::UIColor> styleSelectedColor(EXSButtonStyles style);

// The six fixed colours of the styles, each made once.
struct EXSButtonColor {
    static const std::shared_ptr<platform::UIColor>& green();
    static const std::shared_ptr<platform::UIColor>& highlightedGreen();
    static const std::shared_ptr<platform::UIColor>& red();
    static const std::shared_ptr<platform::UIColor>& highlightedRed();
    static const std::shared_ptr<platform::UIColor>& blue();
    static const std::shared_ptr<platform::UIColor>& highlightedBlue();
};

// The styled button of the contract forms, sheets and footers: nine palette
// styles or free colours per state, drawn as rounded background images. The
// first title colour it ever gets is kept for every later style. Taps pass
// at most once a second.
class EXSButton : public Keelbase::RepeatButton {
public:
    template <typename Button = EXSButton>
    static std::shared_ptr<Button> create(const platform::CGRect& frame = platform::CGRect{}) {
        return std::make_shared<Button>(frame);
    }
    explicit EXSButton(const platform::CGRect& frame = platform::CGRect{});

    std::optional<std::shared_ptr<platform::UIColor>> storedTitleColor;

    EXSButtonStyles selectStyle() const { return selectStyle_; }
    void setSelectStyle(EXSButtonStyles style);
    int _selectStyle() const { return selectStyleRaw_; }
    // A number that names no style gives `defultColor`.
    void set_selectStyle(int raw);

    const std::shared_ptr<platform::UIColor>& color() const { return color_; }
    void setColor(std::shared_ptr<platform::UIColor> color);
    const std::shared_ptr<platform::UIColor>& highlightedColor() const { return highlightedColor_; }
    void setHighlightedColor(std::shared_ptr<platform::UIColor> color);
    const std::shared_ptr<platform::UIColor>& selectedColor() const { return selectedColor_; }
    void setSelectedColor(std::shared_ptr<platform::UIColor> color);
    const std::shared_ptr<platform::UIColor>& disabledColor() const { return disabledColor_; }
    void setDisabledColor(std::shared_ptr<platform::UIColor> color);
    platform::CGFloat cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(platform::CGFloat radius);

    // Theme colour names as interface files give them; an empty name changes nothing.
    void setIbcolor(const std::string& name);
    void setIbHighlight(const std::string& name);
    void setIbselected(const std::string& name);
    void setIbdisable(const std::string& name);

    // Remembers the first title colour ever given, then sets it for the state.
    void setTitleColor(std::shared_ptr<platform::UIColor> color, unsigned state);
    void setSelected(bool selected) override;
    void setEnabled(bool enabled) override;

    void addBorder();
    virtual void clearColors();
    void updateBackgroundImages();

    // A rounded image of the colour at the size; an empty image when nothing renders.
    static std::shared_ptr<platform::UIImage> image(const std::shared_ptr<platform::UIColor>& color,
                                                    platform::CGSize size, platform::CGFloat cornerRadius);
    // The stretchable state background (the kit's rounded state image).
    static std::shared_ptr<platform::UIImage> buttonImage(const std::shared_ptr<platform::UIColor>& color,
                                                          platform::CGFloat shadowHeight,
                                                          const std::shared_ptr<platform::UIColor>& shadowColor,
                                                          platform::CGFloat cornerRadius,
                                                          platform::CGFloat frontImageOffset);

private:
    void restyle();

    EXSButtonStyles selectStyle_ = EXSButtonStyles::defultColor;
    int selectStyleRaw_ = 0;
    std::shared_ptr<platform::UIColor> color_, highlightedColor_, selectedColor_, disabledColor_;
    platform::CGFloat cornerRadius_ = 4;
};

}  // namespace Swap
