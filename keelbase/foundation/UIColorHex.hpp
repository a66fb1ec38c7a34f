#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/graphics/UIColor.hpp"

namespace Keelbase {

// Colours from and to hexadecimal texts and channel numbers, outside the theme.

// "#RRGGBB" with blanks anywhere ignored; each pair reads its leading
// hexadecimal digits ("1G" is 1, "GG" is 0); digits after the sixth are ignored.
platform::UIColorPtr extColorWithHex(std::string_view hex, platform::CGFloat alpha = 1);
// Channels of 0 to 255, alpha of 0 to 1.
platform::UIColorPtr extRGBA(platform::CGFloat red, platform::CGFloat green, platform::CGFloat blue,
                             platform::CGFloat alpha = 1);
// Red, green and blue of 0 to 1 from "RRGGBB", "#RRGGBB" or "0XRRGGBB"
// (any case); 0, 0, 0 for a text of another length.
std::tuple<platform::CGFloat, platform::CGFloat, platform::CGFloat> hexColorToRGB(std::string_view hex);

// The colour lightened by 15 percent towards white, opaque.
platform::UIColorPtr overlayWhite(const platform::UIColor& color);
// The overlay blended by its alpha onto the colour; the result is opaque.
platform::UIColorPtr add(const platform::UIColor& color, const platform::UIColor& overlay);

// Channels as upper-case hexadecimal without "#": "FF0000". Nothing for a
// colour that is neither RGB nor grey; a grey writes its level in all three pairs.
std::optional<std::string> rgbString(const platform::UIColor& color);
std::optional<std::string> rgbaString(const platform::UIColor& color);  // "FF00007F"
std::optional<std::string> argbString(const platform::UIColor& color);  // "7FFF0000"
std::string alphaString(const platform::UIColor& color);
// The value times 255, fraction cut off, as at least two hexadecimal digits.
std::string colorHexString(platform::CGFloat value);

platform::UIColorPtr bgColor();  // grey 240/255
platform::UIColorPtr RGB(platform::CGFloat red, platform::CGFloat green, platform::CGFloat blue);
// Random opaque channels, each below 1.
platform::UIColorPtr TestColor();
// "#RRGGBB" trimmed of blanks and tabs, any case; opaque.
platform::UIColorPtr HexToColor(std::string_view hex);

}  // namespace Keelbase
