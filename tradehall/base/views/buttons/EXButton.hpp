#pragma once

#include <memory>
#include <optional>
#include <string>

#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIImage.hpp"
#include "tradehall/base/views/hud/LoadingView.hpp"

namespace Tradehall {

enum class EXButtonStyles : int {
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

// The standard button: nine colour styles, a background image per control
// state, the first title colour it ever gets kept, a title by text key, and
// a spinner for a loading state. Taps pass at most once a second.
class EXButton : public Keelbase::RepeatButton, public LoadingAnimation {
public:
    template <typename Button = EXButton>
    static std::shared_ptr<Button> create(const platform::CGRect& frame = platform::CGRect{}) {
        auto button = std::make_shared<Button>(frame);
        return button;
    }
    explicit EXButton(const platform::CGRect& frame = platform::CGRect{});

    std::shared_ptr<LoadingView> loadingView = LoadingView::create({0, 0, 26, 26});
    std::optional<std::shared_ptr<platform::UIColor>> storedTitleColor;

    EXButtonStyles selectStyle() const { return selectStyle_; }
    void setSelectStyle(EXButtonStyles style);
    int selectStyleRaw() const { return selectStyleRaw_; }
    // 0 to 8 give that style; anything else the default one.
    void setSelectStyleRaw(int raw);

    const std::optional<std::string>& locationString() const { return locationString_; }
    void setLocationString(std::optional<std::string> key);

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

    // Theme colour keys as interface files give them.
    void setIbcolor(const std::string& key);
    void setIbHighlight(const std::string& key);
    void setIbselected(const std::string& key);
    void setIbdisable(const std::string& key);

    // Keeps the first title colour ever given, then sets it.
    void setTitleColor(std::shared_ptr<platform::UIColor> color, unsigned state);
    void setSelected(bool selected) override;
    void setEnabled(bool enabled) override;

    virtual void clearColors();
    void updateBorder();
    void updateBackgroundImages();

    void startLoading(platform::CGSize size) override;
    void endLoading() override { stopLoading(); }
    void stopLoading();
    std::shared_ptr<LoadingView> loading() const override { return loadingView; }
    std::shared_ptr<platform::UIView> loadingHost() override { return shared_from_this(); }

    // A stretchable rounded image: a square of side 2 x radius + depth + 1
    // filled with `fill`. Drawn once per colour, radius, depth,
    // offset and scale, then shared.
    static std::shared_ptr<platform::UIImage> makeBackgroundImage(const std::shared_ptr<platform::UIColor>& fill,
                                                                  const std::shared_ptr<platform::UIColor>& second,
                                                                  platform::CGFloat depth, platform::CGFloat radius,
                                                                  platform::CGFloat offset);
    // How many background images have been drawn (not taken from the cache).
    static std::size_t backgroundImagesDrawn();

private:
    void applySelectStyle();
    void updateBackgroundImage(unsigned state);

    EXButtonStyles selectStyle_ = EXButtonStyles::defultColor;
    int selectStyleRaw_ = 0;
    std::optional<std::string> locationString_;
    std::shared_ptr<platform::UIColor> color_, highlightedColor_, selectedColor_, disabledColor_;
    platform::CGFloat cornerRadius_ = 4;
};

}  // namespace Tradehall
