#pragma once

#include <string>

#include "swap/chart/COKLineChartStyle.hpp"

namespace Swap {

// The contract K-line styles. Each call builds new objects with the theme
// colours of that moment; nothing is shared between styles.
class EXCOKlineStyle {
public:
    // Price, volume and indicator panes (ratios 4/1/1) with every series the
    // menus can show; only the candles, the volume columns and the two MAs
    // start visible.
    static COKLineChartStylePtr normalStyle(bool isSwap);
    static COSectionPtr priceSection(const COKLineChartStyle& style);
    static COSectionPtr volumeSection(const COKLineChartStyle& style);
    static COSectionPtr trendSection(const COKLineChartStyle& style);
};

// The landscape chart: the normal panes at 6/2/2.
class HorizontalScreenlineStyle {
public:
    static COKLineChartStylePtr lineStyle();
};

// The small chart of the trading page: the price pane alone, tap to select.
class EXSPricelineStyle {
public:
    static COKLineChartStylePtr lineStyle();
};

// A Y axis figure of a K-line chart, spot or contract: a volume past a
// thousand in thousands with "K"; each figure at its section's decimals,
// then at the pair's price or volume decimals.
std::string kLineYAxisLabel(double value, const COSection& section, const std::string& priceDecimals,
                            const std::string& volumeDecimals);

}  // namespace Swap
