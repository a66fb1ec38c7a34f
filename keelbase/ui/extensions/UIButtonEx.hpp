#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/Geometry.hpp"
#include "platform/ui/UIButton.hpp"

namespace Keelbase {

using platform::CGFloat;
using ButtonAction = platform::UIControl::Action;

// Background images: a 1 x 1 image of the colour, stretched by the button.
// `setBackgroundColor` also clips the button to its bounds.
void setBackgroundColor(platform::UIButton& button, const std::shared_ptr<platform::UIColor>& color, unsigned state);
void extsetBackgroundColor(platform::UIButton& button, const std::shared_ptr<platform::UIColor>& backgroundColor,
                           unsigned state);
std::shared_ptr<platform::UIImage> imageWithColor(const std::shared_ptr<platform::UIColor>& color);

// The i-th image for the i-th state.
void extSetImages(platform::UIButton& button, const std::vector<std::shared_ptr<platform::UIImage>>& images,
                  const std::vector<unsigned>& controlStates);
// The i-th bundle image for the i-th state, then the tag, then the tap action.
void extSetImageNameSelector(platform::UIButton& button, const std::vector<std::string>& imageNames,
                             const std::vector<unsigned>& controlStates, const std::shared_ptr<void>& target,
                             ButtonAction selector, int tag);

void extSetTitle(platform::UIButton& button, const std::optional<std::string>& title,
                 std::shared_ptr<platform::UIFont> font, platform::UIEdgeInsets contentEdgeInsets);
void extSetTitle(platform::UIButton& button, const std::optional<std::string>& title, CGFloat fontSize,
                 std::shared_ptr<platform::UIColor> color, unsigned state);
void extSetTitle(platform::UIButton& button, const std::optional<std::string>& title,
                 std::shared_ptr<platform::UIColor> titleColor, CGFloat fontSize);

// The title-and-image set-ups. The tap action is added only when `target`
// is given; images named by text are bundle images.
struct ButtonTitleStyle {
    std::optional<std::string> title;
    std::shared_ptr<platform::UIColor> titleColor;
    CGFloat fontSize = 14;
    platform::UIEdgeInsets imageEdgeInsets{};
    platform::UIEdgeInsets titleEdgeInsets{};
};
void extSetTitle(platform::UIButton& button, const ButtonTitleStyle& style, std::shared_ptr<platform::UIImage> image);
void extSetTitle(platform::UIButton& button, const ButtonTitleStyle& style, std::shared_ptr<platform::UIImage> image,
                 int tag, const std::shared_ptr<void>& target, ButtonAction selector);
void extSetTitle(platform::UIButton& button, const ButtonTitleStyle& style, const std::string& imageName, int tag,
                 const std::shared_ptr<void>& target, ButtonAction selector);
void extSetTitle(platform::UIButton& button, const ButtonTitleStyle& style, std::shared_ptr<platform::UIImage> image,
                 std::shared_ptr<platform::UIImage> selectImage, int tag, const std::shared_ptr<void>& target,
                 ButtonAction selector);
void extSetTitle(platform::UIButton& button, const ButtonTitleStyle& style, const std::string& imageName,
                 const std::string& selectImageName, int tag, const std::shared_ptr<void>& target,
                 ButtonAction selector);

// Adds the action for the events; it runs while `target` lives (always
// when no target is given).
void extSetAddTarget(platform::UIButton& button, const std::shared_ptr<void>& target, ButtonAction action,
                     unsigned events);
void extChangeBtnSelect(platform::UIButton& button);

// Extra touch margins, in points. Once set, the button takes touches in its
// bounds grown by them (unless hidden, or the margins are all zero), without
// asking its subviews or its interaction flag.
void setEnlargeEdgeWithTop(platform::UIButton& button, CGFloat top, CGFloat left, CGFloat bottom, CGFloat right);
// Margins that grow the touch area to at least `size`.
void setTouchAreaToSize(platform::UIButton& button, platform::CGSize size);
// The rectangle that takes touches: the bounds grown by the margins.
platform::CGRect enlargedRect(const platform::UIButton& button);

// Title left of the image, the image ending 3 points after the title.
void setLeftTextAndRightImg(platform::UIButton& button);
// Image above (or below) the title, `spacing` apart.
void centerVertically(platform::UIButton& button, CGFloat spacing, bool imageTop);
// The title (a space when it has none) in its font, or `fallback` without
// one, measured at the screen width; with `hasImage`, plus the image view's
// width and the gap.
platform::CGSize titleContentSize(const platform::UIButton& button, CGFloat btnImageSpace, bool hasImage,
                                  const platform::UIFontPtr& fallback);
// Width and height constraints that fit the title (and image) with the paddings.
void newTitleResizeSize(platform::UIButton& button, CGFloat topAndBottom, CGFloat leftRight, CGFloat btnImageSpace,
                        bool hasImage, CGFloat maxWidth);
// Shows count, count - 1 ... 1 followed by `unit` once a second (the first
// one second after the call) with the button disabled, then restores
// `defaultValue`, enables the button and calls `complete`.
void countdown(platform::UIButton& button, int count, const std::string& unit, const std::string& defaultValue,
               std::function<void()> complete = {});

}  // namespace Keelbase
