/*
 * Builds runs of candle bars with predictable prices for chart tests.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "swap/models/EXSKLineChartItem.hpp"

namespace codetailtest {

// `count` one-minute bars from `firstId`, each closing one higher.
inline std::vector<Swap::EXSKLineChartItem> bars(std::int64_t firstId, int count) {
    std::vector<Swap::EXSKLineChartItem> out;
    for (int i = 0; i < count; ++i) {
        Swap::EXSKLineChartItem bar;
        // Ids step by 60: bars(600, 3) has ids 600, 660 and 720, closing at 100, 101 and 102.
        bar.setId(firstId + i * 60);
        bar.close = 100 + i;
        bar.setOpen(99 + i);
        bar.high = 101 + i;
        bar.low = 98 + i;
        bar.vol = 5;
        out.push_back(bar);
    }
    return out;
}

}  // namespace codetailtest
