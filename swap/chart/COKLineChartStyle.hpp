#pragma once

#include <memory>
#include <vector>

#include "swap/chart/COChartAlgorithm.hpp"
#include "swap/chart/COChartEngineOptions.hpp"
#include "swap/chart/COSection.hpp"

namespace platform {
class UIColor;
class UIFont;
}  // namespace platform

namespace Swap {

enum class COKDepthChartOnDirection { left, right };

// Line and area colours of one side of the depth chart.
struct CODepthSideColor {
    std::shared_ptr<platform::UIColor> stroke;
    std::shared_ptr<platform::UIColor> fill;
    double lineWidth = 1;
};

// Four widths, one per edge.
struct COBorderWidth {
    double top = 0.5, left = 0.5, bottom = 0.5, right = 0.5;
};

// The whole look and behaviour of a chart; a chart copies it when given it.
// What tells one candle chart from another: its background, the rising and
// falling colours, the third line colour of the period and analysis lines,
// and whether the volume column's title takes the column's colour.
struct COCandleLook {
    std::shared_ptr<platform::UIColor> background;
    std::shared_ptr<platform::UIColor> rise;
    std::shared_ptr<platform::UIColor> fall;
    std::shared_ptr<platform::UIColor> third;
    bool volumeTitleColour = false;
};

class COKLineChartStyle {
public:
    COKLineChartStyle();

    bool isSwap = false;
    bool isSmallKline = false;
    double infoViewTop = 134;
    double infoViewH = 134;
    double infoViewW = 120;
    std::vector<COSectionPtr> sections;
    std::vector<COChartAlgorithmPtr> algorithms;
    std::shared_ptr<platform::UIColor> backgroundColor;
    COBorderWidth borderWidth;
    COEdgeInsets padding;
    std::shared_ptr<platform::UIFont> labelFont;
    std::shared_ptr<platform::UIColor> lineColor;
    std::shared_ptr<platform::UIColor> textColor;
    std::shared_ptr<platform::UIColor> selectedBGColor;
    std::shared_ptr<platform::UIColor> selectedTextColor;
    COYAxisShowPosition showYAxisLabel = COYAxisShowPosition::right;
    bool isInnerYAxis = false;
    bool enablePinch = true;
    bool enablePan = true;
    bool enableTap = true;
    bool showSelection = true;
    int showXAxisOnSection = -1;
    bool showXAxisLabel = true;
    bool isShowAll = false;
    CODepthSideColor bidColor;
    CODepthSideColor askColor;
    COKDepthChartOnDirection bidChartOnDirection = COKDepthChartOnDirection::right;
    double macdBarMultiplier = 2;
    // Where the contract framework's and the main program's charts differ.
    COChartEngineOptions options;

    static std::shared_ptr<COKLineChartStyle> lineIMG();
    static std::shared_ptr<COKLineChartStyle> darkPreset();
    // The candle chart of three sections (prices, volume, analysis) in a look.
    static std::shared_ptr<COKLineChartStyle> candlePreset(const COCandleLook& look);
    // The indicators both candle charts compute, timeline to KDJ.
    static std::vector<COChartAlgorithmPtr> standardAlgorithms();
};

using COKLineChartStylePtr = std::shared_ptr<COKLineChartStyle>;

}  // namespace Swap
