#pragma once

#include <string_view>

#include "keelbase/foundation/UIColorEx.hpp"

namespace Keelbase {

// Which built-in theme is on, and whether a scope is drawn dark.
class EXThemeManager {
public:
    enum Case : int { day = 0, night = 1, dayKlinenight = 2 };

    // The current theme compared with the light, dark and day-with-night-chart
    // themes in that order; `day` when it equals none.
    static Case current();
    // The current theme's mode for the scope is dark (for a scope the theme
    // leaves open, the device's appearance decides).
    static bool isNight(UIColorEx scope);
};

// The rising and falling colours of charts and prices.
class EXKLineManager {
public:
    // Rises show in the theme's "up" colour: the current convention is the default one.
    static bool isGreen();
};

// The theme colour of a key (UIColor.themeColor(keyPath:)): keys that begin
// with "kline." in the K-line scope's mode, all others in the global scope's.
const ThemeColor& themeColor(std::string_view keyPath);

// The colour a view's themed background (`themebg`) paints for a key: while
// rises are not green, "kline.up" and "kline.down" trade places. Only the two
// exact keys swap; other bindings resolve their key unchanged.
const ThemeColor& themebgColor(std::string_view keyPath);

}  // namespace Keelbase
