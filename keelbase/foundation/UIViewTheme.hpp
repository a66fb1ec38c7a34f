#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics/Geometry.hpp"
#include "platform/ui/NSLayoutConstraint.hpp"

namespace platform {
class UIView;
class UIImageView;
class UIButton;
class UILabel;
class UITextField;
}  // namespace platform

namespace Keelbase {

// One-assignment theme looks for views. Each setter applies its effect at
// once and stores nothing, so a later theme change re-applies nothing: screens
// that follow a change set the value again when "EXTheme" arrives. An absent
// key changes nothing; the text getters always answer "".

// Background = the theme colour of the key; while rises are not green
// "kline.up" and "kline.down" trade places (only for the background).
void setThemebg(platform::UIView& view, std::optional<std::string_view> key);
std::string themebg(const platform::UIView& view);

// The layer's border colour = the theme colour of the key.
void setBorderC(platform::UIView& view, std::optional<std::string_view> key);
std::string borderC(const platform::UIView& view);

// The layer's corner radius; the layer clips exactly when it is above 0.
void setCorneradius(platform::UIView& view, platform::CGFloat radius);
platform::CGFloat corneradius(const platform::UIView& view);

// The layer's border width.
void setBorderW(platform::UIView& view, platform::CGFloat width);
platform::CGFloat borderW(const platform::UIView& view);

// An image view's image = the themed image of the name.
void setThemeIcon(platform::UIImageView& view, std::optional<std::string_view> imageName);
std::string themeIcon(const platform::UIImageView& view);
// A button's normal-state image = the themed image of the name.
void setThemeIcon(platform::UIButton& button, std::optional<std::string_view> imageName);
std::string themeIcon(const platform::UIButton& button);
// A button's title colour for the normal (`titleC`) or highlighted (`htitleC`) state.
void setTitleC(platform::UIButton& button, std::optional<std::string_view> key);
std::string titleC(const platform::UIButton& button);
void setHtitleC(platform::UIButton& button, std::optional<std::string_view> key);
std::string htitleC(const platform::UIButton& button);
// A label's text colour.
void setThemeTxtColor(platform::UILabel& label, std::optional<std::string_view> key);
std::string themeTxtColor(const platform::UILabel& label);
// A text field's text colour.
void setTitleC(platform::UITextField& field, std::optional<std::string_view> key);
std::string titleC(const platform::UITextField& field);

// Replaces an active constraint by an equal one with the new multiplier (same
// items, attributes, relation, constant, priority, archiving flag and
// identifier) and answers the replacement, which the caller keeps instead.
// A constraint whose first item is gone cannot be rebuilt: it comes back
// unchanged and keeps its state.
platform::NSLayoutConstraintPtr setMultiplier(const platform::NSLayoutConstraintPtr& constraint,
                                              platform::CGFloat multiplier);

}  // namespace Keelbase
