/*
 * Answers day-or-night and key-to-colour questions from the current theme, keeping no state of its
 * own, so each call follows the theme active at that moment.
 */
#include "keelbase/foundation/EXThemeManager.hpp"

#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"

namespace Keelbase {

EXThemeManager::Case EXThemeManager::current() {
    const auto& theme = EXTheme::current();
    // Equality includes the version, so a theme with dark modes but another version matches none
    // and reads as day.
    if (theme == EXTheme::light()) return day;
    if (theme == EXTheme::dark()) return night;
    if (theme == EXTheme::dayKLineNight()) return dayKlinenight;
    return day;
}

bool EXThemeManager::isNight(UIColorEx scope) {
    return EXTheme::current().color(scope) == UIColorEx::Color::dark;
}

bool EXKLineManager::isGreen() {
    return RiseFallColor::risesGreen();
}

const ThemeColor& themeColor(std::string_view keyPath) {
    // The dot is part of the prefix: a bare "kline" takes the global mode.
    auto mode = keyPath.starts_with("kline.") ? UIColorEx::Color::kLine() : UIColorEx::Color::global();
    return UIColorEx().named(keyPath, mode);
}

const ThemeColor& themebgColor(std::string_view keyPath) {
    if (keyPath == "kline.up") return RiseFallColor::color(true);
    if (keyPath == "kline.down") return RiseFallColor::color(false);
    return themeColor(keyPath);
}

}  // namespace Keelbase
