#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class UIView;
}

namespace Swap {

class COChartNowMarker;

// Where the contract framework's charts and the main program's K-line and
// depth views differ. The defaults are the contract framework's; the main
// program's hosts start from `mainProgram()`. A style carries them to its
// chart, which hands them to its sections.
struct COChartEngineOptions {
    std::optional<std::string> watermarkImageName;
    bool tapSelectsPoint = false;
    bool fewPointsWindow = true;
    bool sectionNightGradient = false;
    bool evenXAxisLabels = true;
    bool fittedYAxisLabels = true;
    bool measuredNowLabel = true;
    bool nowMarkerFrameOnce = true;
    // Makes the now-price marker; empty makes the contract framework's.
    std::function<std::shared_ptr<COChartNowMarker>()> nowMarkerViewFactory;
    bool seriesTitleDecimals = true;
    bool titleRunsUseLabelFont = true;
    bool volumeTitleUsesTitleColor = true;
    bool depthBottomBorder = false;

    static COChartEngineOptions mainProgram() {
        COChartEngineOptions o;
        o.watermarkImageName = "kline_logo";
        o.tapSelectsPoint = true;
        o.fewPointsWindow = false;
        o.sectionNightGradient = true;
        o.evenXAxisLabels = false;
        o.fittedYAxisLabels = false;
        o.measuredNowLabel = false;
        o.nowMarkerFrameOnce = false;
        o.seriesTitleDecimals = false;
        o.titleRunsUseLabelFont = false;
        o.volumeTitleUsesTitleColor = false;
        o.depthBottomBorder = true;
        return o;
    }
};

}  // namespace Swap
