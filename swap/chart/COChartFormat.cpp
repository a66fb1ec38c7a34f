/*
 * Makes the chart's number texts and fetches the colours, fonts and captions it draws with.
 * Decimal counts given by callers pass through clampChartDecimals before they reach a formatter.
 * The rest are thin lookups in the kit, and no result is kept here, so each call asks the kit
 * again.
 */
#include "swap/chart/COChartFormat.hpp"

#include <algorithm>
#include <cstdio>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/RiseFallColor.hpp"
#include "keelbase/foundation/StringCaculate.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/foundation/UIColorEx.hpp"
#include "platform/foundation/NumberText.hpp"
#include "platform/graphics/UIColor.hpp"

namespace Swap {

int clampChartDecimals(long long decimals) {
    // Clamped while still a long long: a count of 4294967298 becomes 18, where casting first could
    // wrap it to 2. Negative counts become 0.
    return static_cast<int>(std::clamp<long long>(decimals, 0, 18));
}

std::string chartDecimalString1(std::string_view number, long long decimals) {
    return Keelbase::newDecimalString(number, clampChartDecimals(decimals), true, true);
}

std::string dealVolumeAmountformat(std::string_view amount, long long decimals) {
    const double value = platform::NumberText::leadingDouble(amount);
    const std::string language = Keelbase::LanguageHandler::phoneLanguage();
    // A prefix test, so every code that starts with "zh" counts; el_GR takes the same units.
    const bool chinese = language.rfind("zh", 0) == 0 || language == "el_GR";
    auto scaled = [&](double divisor, const char* unit) {
        const std::string text = platform::NumberText::description(value / divisor);
        return exs_decimalString(platform::NumberText::plainDecimal(text), 2) + unit;
    };
    // The larger unit is tested first, since a value past it also passes the smaller test. 1500000
    // is scaled to 150 with "万" here and to 1.5 with "M" in the other branch.
    if (chinese) {
        if (value >= 100000000) return scaled(100000000, "亿");
        if (value >= 10000) return scaled(10000, "万");
    } else {
        if (value >= 1000000000) return scaled(1000000000, "B");
        if (value >= 1000000) return scaled(1000000, "M");
    }
    // Zero and negative amounts end here as a bare "0", whatever the decimal count.
    if (value <= 0) return "0";
    // Below the smallest unit the caller's own text is formatted, not the double read from it, so
    // its digits don't pass through a binary rounding.
    return exs_decimalString(amount, clampChartDecimals(decimals));
}

std::string chartFixed(double value, long long decimals) {
    // Large enough for any finite double: at most a sign, 309 integer digits, the point and 18
    // decimals, 329 characters in all.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", clampChartDecimals(decimals), value);
    return buffer;
}

std::shared_ptr<platform::UIColor> chartThemeColor(std::string_view key) {
    return Keelbase::UIColorEx(Keelbase::UIColorEx::kLine).named(key);
}

std::shared_ptr<platform::UIColor> appThemeColor(std::string_view key) {
    return Keelbase::UIColorEx().named(key);
}

std::shared_ptr<platform::UIColor> chartUpColor() {
    return Keelbase::RiseFallColor::color(true);
}
std::shared_ptr<platform::UIColor> chartDownColor() {
    return Keelbase::RiseFallColor::color(false);
}
std::shared_ptr<platform::UIColor> chartUp15Color() {
    return Keelbase::RiseFallColor::light(true);
}
std::shared_ptr<platform::UIColor> chartDown15Color() {
    return Keelbase::RiseFallColor::light(false);
}

bool chartThemeIsDay() {
    return Keelbase::EXThemeManager::current() == Keelbase::EXThemeManager::day;
}
bool appThemeIsNight() {
    return Keelbase::EXThemeManager::isNight(Keelbase::UIColorEx::global);
}

std::shared_ptr<platform::UIFont> chartMinimumRegularFont() {
    return Keelbase::ThemeFont::MinimumRegular();
}
std::shared_ptr<platform::UIFont> chartSecondaryRegularFont() {
    return Keelbase::ThemeFont::SecondaryRegular();
}

std::string chartBundleText(std::string_view key) {
    // The chart's own captions, in the language of the screen it is drawn on.
    const std::string_view appKey = key == "Vol" ? "kline_text_volume" : key == "Price" ? "contract_text_price" : "";
    // Only "Vol" and "Price" have an app key; any other caption is returned unchanged without a
    // lookup.
    if (appKey.empty()) return std::string(key);
    std::string shown = Keelbase::localized(appKey);
    // Without the app's tables (a chart drawn alone) the caption stays as it is.
    return shown == appKey ? std::string(key) : shown;
}

}  // namespace Swap
