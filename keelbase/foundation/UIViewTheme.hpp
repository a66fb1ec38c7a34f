#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics/Geometry.hpp"
#include "platform/ui/NSLayoutConstraint.hpp"

namespace platform {
class UIView;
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

// Replaces an active constraint by an equal one with the new multiplier (same
// items, attributes, relation, constant, priority, archiving flag and
// identifier) and answers the replacement, which the caller keeps instead.
// A constraint whose first item is gone cannot be rebuilt: it comes back
// unchanged and keeps its state.
platform::NSLayoutConstraintPtr setMultiplier(const platform::NSLayoutConstraintPtr& constraint,
                                              platform::CGFloat multiplier);

}  // namespace Keelbase
