#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

#include "platform/graphics/Geometry.hpp"
#include "tests/journeys/ScreenChecks.hpp"

namespace journey {

// The leftmost and rightmost inked columns of a rectangle of a picture, in
// points; the right one before the left for a blank rectangle. Ink is what
// differs from the rectangle's commonest colour.
inline std::pair<double, double> inkColumns(const ScreenPicture& picture, const platform::CGRect& r) {
    const int x0 = std::max(0, int(r.origin.x * picture.scale));
    const int x1 = std::min(picture.width, int(r.maxX() * picture.scale));
    const int y0 = std::max(0, int(r.origin.y * picture.scale));
    const int y1 = std::min(picture.height, int(r.maxY() * picture.scale));
    std::map<std::uint32_t, int> counts;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) ++counts[picture.at(x, y)];
    if (counts.empty()) return {0, -1};
    const auto bg = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                        return a.second < b.second;
                    })->first;
    int left = x1, right = x0 - 1;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (picture.at(x, y) != bg) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left / picture.scale, (right + 1) / picture.scale};
}

// How many pixels of a rectangle of points are of exactly this colour.
inline int pixelsOfColour(const ScreenPicture& picture, const platform::CGRect& r, std::uint32_t colour) {
    const int x0 = std::max(0, int(r.origin.x * picture.scale));
    const int x1 = std::min(picture.width, int(r.maxX() * picture.scale));
    const int y0 = std::max(0, int(r.origin.y * picture.scale));
    const int y1 = std::min(picture.height, int(r.maxY() * picture.scale));
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) count += picture.at(x, y) == colour;
    return count;
}

}  // namespace journey
