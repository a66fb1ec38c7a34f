#pragma once

#include "swap/chart/COChartItem.hpp"
#include "swap/models/EXSKLineChartItem.hpp"

namespace Swap {

// A chart point's time, prices and volume from one contract bar.
inline void fillPointFromBar(COChartItem& item, const EXSKLineChartItem& bar) {
    item.time = bar.time;
    item.openPrice = bar.open();
    item.highPrice = bar.high;
    item.lowPrice = bar.low;
    item.closePrice = bar.close;
    item.vol = bar.vol;
}

}  // namespace Swap
