#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "keelbase/foundation/UIColorEx.hpp"

namespace Keelbase {

// One entry of a colour configuration file (UIColor.Ex.Descriptor). Its
// colour values are worked out once when the file is loaded, so a colour
// read is a map search and nothing more.
class UIColorExDescriptor {
public:
    std::optional<std::string> category;
    std::string name;
    std::optional<std::string> desc;
    std::optional<std::string> colorValue;                // "color"
    std::optional<std::vector<std::string>> colorsValue;  // "colors"
    std::optional<std::string> alphaValue;                // "alpha"
    std::optional<std::string> version;

    // Works out `alpha`, `color` and `colors` from the texts above.
    void resolve();
    const std::optional<double>& alpha() const { return alpha_; }
    // The colour, with `alpha` applied when both exist; null when none.
    const ThemeColor& color() const { return color_; }
    const std::optional<ThemeColorList>& colors() const { return colors_; }

    // The seven keys, absent optional values left out.
    std::string encode() const;

private:
    std::optional<double> alpha_;
    ThemeColor color_;
    std::optional<ThemeColorList> colors_;
};

struct TransparentStringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

using ColorConfiguration =
    std::unordered_map<std::string, std::shared_ptr<const UIColorExDescriptor>, TransparentStringHash, std::equal_to<>>;

// A colour text: blanks anywhere ignored, an optional "#" then "0X", six
// (opaque) or eight (AARRGGBB) hexadecimal digits. Nothing when unreadable.
ThemeColor colorFromText(std::string_view text);
// An alpha text: exactly a number from 0 to 1.
std::optional<double> alphaFromText(std::string_view text);

// A configuration file's content: a JSON array of descriptors, a later
// name replacing an earlier one. Nothing when any entry is malformed.
std::optional<ColorConfiguration> parseColorConfiguration(std::string_view json);

// The configuration of a mode, loaded once from the theme bundle's
// "Color/EXThemeColor<Light|Dark>.json"; empty (and retried on the next
// call) when the file is missing or unreadable.
const ColorConfiguration& configuartion(UIColorEx::Color mode);

// Every configured colour of every mode, for UI inspection tools.
using LookinColorAliasTable = std::map<std::string, std::variant<ThemeColor, std::map<std::string, ThemeColor>>>;
const LookinColorAliasTable& LookinColorAlias();

}  // namespace Keelbase
