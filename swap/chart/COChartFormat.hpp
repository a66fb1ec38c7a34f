#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "swap/maths/EXSDecimalText.hpp"

namespace platform {
class UIColor;
class UIFont;
}  // namespace platform

namespace Swap {

// Decimal counts reach the chart from server pair precisions; a hostile
// count must not make huge texts.
int clampChartDecimals(long long decimals);

// The number text cut toward zero at n decimals and zero-filled to n.
std::string chartDecimalString1(std::string_view number, long long decimals);
// Volume text of the chart titles: "万"/"亿" in Chinese, "M"/"B" otherwise.
std::string dealVolumeAmountformat(std::string_view amount, long long decimals);
// "%.Nf" of a real with a checked count.
std::string chartFixed(double value, long long decimals);

// The K-line palette of the current theme ("kline.viewbg", "kline.up", ...).
std::shared_ptr<platform::UIColor> chartThemeColor(std::string_view key);
// The application palette ("label.colorLite", "text3", ...).
std::shared_ptr<platform::UIColor> appThemeColor(std::string_view key);
// The kit's rise and fall colours of charts, swapped for the other convention.
std::shared_ptr<platform::UIColor> chartUpColor();
std::shared_ptr<platform::UIColor> chartDownColor();
std::shared_ptr<platform::UIColor> chartUp15Color();
std::shared_ptr<platform::UIColor> chartDown15Color();
// Whether the chart screens draw night colours (night, or day with night charts).
bool chartThemeIsDay();
bool appThemeIsNight();

// The kit's theme fonts the engine uses.
std::shared_ptr<platform::UIFont> chartMinimumRegularFont();
std::shared_ptr<platform::UIFont> chartSecondaryRegularFont();

// The localised text of the main bundle for a key (the key itself without one).
std::string chartBundleText(std::string_view key);

}  // namespace Swap
