#pragma once

#include <memory>
#include <optional>
#include <string>

#include "keelbase/ui/extensions/StyledButton.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIImage.hpp"
#include "tradehall/base/kit/views/hud/LoadingView.hpp"

namespace Tradehall {

using EXButtonStyles = Keelbase::ButtonStyles;

// The standard button: nine colour styles, a background image per control
// state, the first title colour it ever gets kept, a title by text key, and
// a spinner for a loading state. Taps pass at most once a second.
class EXButton : public Keelbase::StyledButton, public LoadingAnimation {
public:
    template <typename Button = EXButton>
    static std::shared_ptr<Button> create(const platform::CGRect& frame = platform::CGRect{}) {
        auto button = std::make_shared<Button>(frame);
        return button;
    }
    explicit EXButton(const platform::CGRect& frame = platform::CGRect{});

    std::shared_ptr<LoadingView> loadingView = LoadingView::create({0, 0, 26, 26});

    void setSelectStyle(EXButtonStyles style);
    int selectStyleRaw() const { return selectStyleRaw_; }
    // 0 to 8 give that style; anything else the default one.
    void setSelectStyleRaw(int raw);

    const std::optional<std::string>& locationString() const { return locationString_; }
    void setLocationString(std::optional<std::string> key);

    // Theme colour keys as interface files give them.
    void setIbcolor(const std::string& key);
    void setIbHighlight(const std::string& key);
    void setIbselected(const std::string& key);
    void setIbdisable(const std::string& key);

    void setEnabled(bool enabled) override;
    void updateBorder() { clearLinedBorder(); }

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
    int selectStyleRaw_ = 0;
    std::optional<std::string> locationString_;
};

}  // namespace Tradehall
