/*
 * Builds synthetic chart points for the chart tests and reads results back. The close-only and
 * random-walk builders both go through makeBars, so their points share its fixed start time and
 * spacing of 60. Nothing here depends on the clock or on true randomness, which keeps expected
 * values stable between runs.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/UIGraphics.hpp"
#include "platform/graphics/UIImage.hpp"
#include "swap/chart/COChartItem.hpp"
#include "swap/chart/COKLineChartView.hpp"

namespace charttest {

// The picture of a chart's drawing layer alone: the views over it are laid
// out apart from a drawing pass.
inline std::vector<std::uint8_t> drawnPixels(const Swap::COKLineChartView& chart) {
    platform::UIGraphicsImageRenderer renderer(chart.bounds().size, {2, false});
    return renderer
        .image(
            [&](platform::CGContext&) { chart.drawLayer()->renderInContext(platform::UIGraphicsGetCurrentContext()); })
        ->pngData();
}

struct Bar {
    // Brace lists follow this order: {100, 500, 1, 100, 1} has high 500 and low 1.
    double open, high, low, close, vol;
};

inline Swap::COChartItems makeBars(const std::vector<Bar>& bars) {
    Swap::COChartItems items;
    std::int64_t time = 1700000000;
    for (const auto& b : bars) {
        auto item = std::make_shared<Swap::COChartItem>();
        item->openPrice = b.open;
        item->highPrice = b.high;
        item->lowPrice = b.low;
        item->closePrice = b.close;
        item->vol = b.vol;
        item->time = time;
        time += 60;
        items.push_back(item);
    }
    return items;
}

// Points whose open, high, low and close are the close given.
inline Swap::COChartItems makeCloses(const std::vector<double>& closes, const std::vector<double>& vols = {}) {
    // Points beyond the end of vols get volume 0.
    std::vector<Bar> bars;
    for (std::size_t i = 0; i < closes.size(); ++i)
        bars.push_back({closes[i], closes[i], closes[i], closes[i], i < vols.size() ? vols[i] : 0});
    return makeBars(bars);
}

// A deterministic market walk: mixed rises and falls, volumes that vary.
inline Swap::COChartItems makeWalk(std::size_t count, double start = 100) {
    std::vector<Bar> bars;
    double price = start;
    unsigned seed = 12345;
    for (std::size_t i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        // The cast to int comes before the subtraction because an unsigned 0 - 98 would wrap.
        // Steps run from -0.98 to 1.01.
        const double step = (static_cast<int>((seed >> 16) % 200) - 98) / 100.0;
        const double open = price;
        const double close = price + step;
        seed = seed * 1103515245u + 12345u;
        // The wick, 0 to 0.99, is added above in full and below at 0.8 of its length, so high and
        // low enclose open and close.
        const double wick = ((seed >> 16) % 100) / 100.0;
        bars.push_back({open, std::max(open, close) + wick, std::min(open, close) - wick * 0.8, close,
                        100 + static_cast<double>((seed >> 8) % 900)});
        // The next bar opens at this close, so the walk has no gaps.
        price = close;
    }
    return makeBars(bars);
}

inline std::optional<double> value(const Swap::COChartItems& items, std::size_t i, const std::string& key) {
    return items.at(i)->ext(key);
}

}  // namespace charttest
