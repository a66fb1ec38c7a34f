#pragma once

#include <string>

namespace Tradehall {

// Which K-line interval a chart starts with.
class EXMenuSelectionModel {
public:
    static constexpr const char* kScaleKey = "ExKlineScaleKey";
    // The interval the user last picked, else the configuration's first main
    // interval, else "15min". "Line" is the time-line chart.
    static std::string currentKlineScale();
};

}  // namespace Tradehall
