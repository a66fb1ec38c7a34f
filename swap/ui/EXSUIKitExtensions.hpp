#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics/Geometry.hpp"

namespace platform {
class UIButton;
class UIColor;
class UIFont;
class UIImage;
class UILabel;
class UITextField;
class UIView;
class UIViewController;
}  // namespace platform

namespace Swap {

// Where a button's image stands against its title.
enum class ButtonImagePosition : int { PositionTop = 0, Positionleft = 1, PositionBottom = 2, PositionRight = 3 };
std::optional<ButtonImagePosition> buttonImagePosition(int raw);

// Places image and title by `type` with the gap `space` between them.
void setImageAndTitle(platform::UIButton& button, ButtonImagePosition type, platform::CGFloat space);

// The size that fits the title (in the body font when it has none) with the
// paddings, and the image and gap when `hasImage`.
platform::CGSize titleResizeSize(const platform::UIButton& button, platform::CGFloat topAndBottom,
                                 platform::CGFloat leftRight, platform::CGFloat btnImageSpace, bool hasImage);
// Sizes the label's width and height constraints to its text with the
// paddings, the text's baseline lowered to sit in the middle.
void titleResizeSize(platform::UILabel& label, platform::CGFloat topAndBottom, platform::CGFloat leftRight);
// The same for a label placed by its frame: its text's baseline lowered, and
// the size its constraints would be given.
platform::CGSize titleResizedText(platform::UILabel& label, platform::CGFloat topAndBottom,
                                  platform::CGFloat leftRight);

// The controller whose view holds this one, found up the responder chain;
// none once a view without a superview is reached.
std::shared_ptr<platform::UIViewController> ex_viewController(const platform::UIView& view);
// The view's bounds drawn at screen scale, not clipped by its layer's mask.
std::shared_ptr<platform::UIImage> asImage(platform::UIView& view);

// The placeholder in the font and colour, centred.
void exs_CenterPlaceHolderAtt(platform::UITextField& field, const std::string& placeholder,
                              std::shared_ptr<platform::UIColor> color, std::shared_ptr<platform::UIFont> font);

// A signed change: "+" before a rise, the rise colour above zero, the fall
// colour below it, the medium label colour at zero.
void setUpAndDownText(platform::UILabel& label, std::string_view value);

// The text button that closes the framework's sheets: "cancel" in the
// regular body font and the medium label colour.
std::shared_ptr<platform::UIButton> exs_sheetCancelButton();

// The full-window mask (tag 6666) over the key window's root screen.
inline constexpr int kWindowMaskTag = 6666;
void showInWindow(const std::shared_ptr<platform::UIView>& view);
std::shared_ptr<platform::UIView> getWindowMask();
void removeFromWindow();

}  // namespace Swap
