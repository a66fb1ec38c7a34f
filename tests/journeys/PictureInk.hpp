#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "platform/graphics/Geometry.hpp"
#include "tests/journeys/ScreenChecks.hpp"

namespace journey {

// The pixels of a rectangle of points, clipped to the picture, half open.
struct PixelSpan {
    int x0, x1, y0, y1;
};
inline PixelSpan pixelSpan(const ScreenPicture& picture, const platform::CGRect& r) {
    return {std::max(0, int(r.origin.x * picture.scale)), std::min(picture.width, int(r.maxX() * picture.scale)),
            std::max(0, int(r.origin.y * picture.scale)), std::min(picture.height, int(r.maxY() * picture.scale))};
}

// The commonest colour of a rectangle of points (its background); nothing for no pixels.
inline std::optional<std::uint32_t> commonestColour(const ScreenPicture& picture, const platform::CGRect& r) {
    const auto s = pixelSpan(picture, r);
    std::map<std::uint32_t, int> counts;
    for (int y = s.y0; y < s.y1; ++y)
        for (int x = s.x0; x < s.x1; ++x) ++counts[picture.at(x, y)];
    if (counts.empty()) return std::nullopt;
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

// The leftmost and rightmost inked columns of a rectangle of a picture, in
// points; the right one before the left for a blank rectangle. Ink is what
// differs from the rectangle's commonest colour.
inline std::pair<double, double> inkColumns(const ScreenPicture& picture, const platform::CGRect& r) {
    const auto s = pixelSpan(picture, r);
    const auto bg = commonestColour(picture, r);
    if (!bg) return {0, -1};
    int left = s.x1, right = s.x0 - 1;
    for (int y = s.y0; y < s.y1; ++y)
        for (int x = s.x0; x < s.x1; ++x)
            if (picture.at(x, y) != *bg) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left / picture.scale, (right + 1) / picture.scale};
}

// How many pixels of a rectangle of points are of exactly this colour.
inline int pixelsOfColour(const ScreenPicture& picture, const platform::CGRect& r, std::uint32_t colour) {
    const auto s = pixelSpan(picture, r);
    int count = 0;
    for (int y = s.y0; y < s.y1; ++y)
        for (int x = s.x0; x < s.x1; ++x) count += picture.at(x, y) == colour;
    return count;
}

// How many pixels of a rectangle of points differ between two pictures of one size.
inline int pixelsChanged(const ScreenPicture& a, const ScreenPicture& b, const platform::CGRect& r) {
    const auto s = pixelSpan(a, r);
    int count = 0;
    for (int y = s.y0; y < s.y1; ++y)
        for (int x = s.x0; x < s.x1; ++x) count += a.at(x, y) != b.at(x, y);
    return count;
}

}  // namespace journey
