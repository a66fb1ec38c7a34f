#pragma once

#include <memory>
#include <optional>
#include <string>

#include "keelbase/ui/extensions/StyledButton.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIImage.hpp"

namespace Swap {

using EXSButtonStyles = Keelbase::ButtonStyles;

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
class EXSButton : public Keelbase::StyledButton {
public:
    template <typename Button = EXSButton>
    static std::shared_ptr<Button> create(const platform::CGRect& frame = platform::CGRect{}) {
        return std::make_shared<Button>(frame);
    }
    explicit EXSButton(const platform::CGRect& frame = platform::CGRect{});

    int _selectStyle() const { return selectStyleRaw_; }
    // A number that names no style gives `defultColor`.
    void set_selectStyle(int raw);

    // Theme colour names as interface files give them; an empty name changes nothing.
    void setIbcolor(const std::string& name);
    void setIbHighlight(const std::string& name);
    void setIbselected(const std::string& name);
    void setIbdisable(const std::string& name);

    void addBorder() { clearLinedBorder(); }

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
    int selectStyleRaw_ = 0;
};

}  // namespace Swap
