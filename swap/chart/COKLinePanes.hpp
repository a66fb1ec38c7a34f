#pragma once

#include <memory>
#include <optional>
#include <string>

#include "swap/chart/COKLineChartStyle.hpp"

namespace Swap {

// What tells the spot and the contract K-line charts apart; both stand their
// price, volume and indicator panes the same way otherwise.
struct COKLinePanesLook {
    std::shared_ptr<platform::UIFont> labelFont;
    std::shared_ptr<platform::UIColor> textColor;
    // Unset: the style's own.
    std::optional<double> infoViewTop;
    bool isSwap = false;
    // The spot chart computes MACD a second time, before WR.
    bool macdAgainBeforeWr = false;
    int priceRatios = 4;
    std::optional<std::string> logo;
    bool volumeTitleColour = false;
    COColors volumeAverages;
    // Unset: the section's own.
    std::shared_ptr<platform::UIColor> trendTitleColor;
    // MACD's DIF, DEA and bar colours.
    std::shared_ptr<platform::UIColor> macdDif, macdDea, macdBar;
};

// The paned K-line chart: the style with its three panes, and each pane.
class COKLinePanes {
public:
    static COKLineChartStylePtr style(const COKLinePanesLook& look);
    static COSectionPtr price(const COKLineChartStyle& style, const COKLinePanesLook& look);
    static COSectionPtr volume(const COKLineChartStyle& style, const COKLinePanesLook& look);
    static COSectionPtr trend(const COKLineChartStyle& style, const COKLinePanesLook& look);
};

}  // namespace Swap
