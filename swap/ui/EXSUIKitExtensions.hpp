#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/graphics/Geometry.hpp"

namespace platform {
class UIButton;
class UILabel;
class UIView;
}  // namespace platform

namespace Swap {

// Where a button's image stands against its title.
enum class ButtonImagePosition : int { PositionTop = 0, Positionleft = 1, PositionBottom = 2, PositionRight = 3 };
std::optional<ButtonImagePosition> buttonImagePosition(int raw);

// Places image and title by `type` with the gap `space` between them.
void setImageAndTitle(platform::UIButton& button, ButtonImagePosition type, platform::CGFloat space);

// A signed change: "+" before a rise, the rise colour above zero, the fall
// colour below it, the medium label colour at zero.
void setUpAndDownText(platform::UILabel& label, std::string_view value);

// The full-window mask (tag 6666) over the key window's root screen.
inline constexpr int kWindowMaskTag = 6666;
void showInWindow(const std::shared_ptr<platform::UIView>& view);
std::shared_ptr<platform::UIView> getWindowMask();
void removeFromWindow();

}  // namespace Swap
