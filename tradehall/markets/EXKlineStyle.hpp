#pragma once

#include <optional>
#include <string>

#include "swap/chart/COKLineChartStyle.hpp"

namespace Tradehall {

struct AppKlineLogo;

// The chart preset of the spot detail chart: price, volume and trend panes
// with every series the indicator menus can show, in the K-line theme. The
// detail screen shows or hides series by the user's choice afterwards.
class EXKlineStyle {
public:
    static Swap::COKLineChartStylePtr normalStyle();
    static Swap::COSectionPtr priceSection(const Swap::COKLineChartStyle& style);
    static Swap::COSectionPtr volumeSection(const Swap::COKLineChartStyle& style);
    static Swap::COSectionPtr trendSection(const Swap::COKLineChartStyle& style);

    // The watermark of the price pane: the brand text on the builds with home
    // layout style 1, else the configured chart logo of the theme; nothing
    // when that is empty.
    static std::optional<std::string> logoText(int homePageStyle, const AppKlineLogo& logo, bool night);
    // The build's home layout style ("HomePageStyle", 0 when absent).
    static int homePageStyle();
};

}  // namespace Tradehall
