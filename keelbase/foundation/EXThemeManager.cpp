#include "keelbase/foundation/EXThemeManager.hpp"

#include "keelbase/foundation/EXTheme.hpp"

namespace Keelbase {

EXThemeManager::Case EXThemeManager::current() {
    const auto& theme = EXTheme::current();
    if (theme == EXTheme::light()) return day;
    if (theme == EXTheme::dark()) return night;
    if (theme == EXTheme::dayKLineNight()) return dayKlinenight;
    return day;
}

bool EXThemeManager::isNight(UIColorEx scope) {
    return EXTheme::current().color(scope) == UIColorEx::Color::dark;
}

bool EXKLineManager::isGreen() {
    return EXTheme::KLineTrend::current() == EXTheme::KLineTrend::defaultTrend();
}

const ThemeColor& themeColor(std::string_view keyPath) {
    auto mode = keyPath.starts_with("kline.") ? UIColorEx::Color::kLine() : UIColorEx::Color::global();
    return UIColorEx().named(keyPath, mode);
}

const ThemeColor& themebgColor(std::string_view keyPath) {
    if (!EXKLineManager::isGreen()) {
        if (keyPath == "kline.up") return themeColor("kline.down");
        if (keyPath == "kline.down") return themeColor("kline.up");
    }
    return themeColor(keyPath);
}

}  // namespace Keelbase
