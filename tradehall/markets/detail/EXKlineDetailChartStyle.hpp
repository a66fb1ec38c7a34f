#pragma once

#include "swap/chart/COKLineChartStyle.hpp"

namespace Tradehall {

// The engine options of the main program's charts, with our now-price marker.
Swap::COChartEngineOptions klineChartOptions();

// The detail screens' chart preset: price, volume and indicator panes and
// the algorithms they read, in the K-line theme colours. The main program's
// engine options come with it.
Swap::COKLineChartStylePtr klineDetailChartStyle();
// The depth chart's preset of the detail screen.
Swap::COKLineChartStylePtr klineDepthChartStyle();

}  // namespace Tradehall
