#pragma once

#include <cstddef>

#include "platform/graphics/Geometry.hpp"

namespace Tradehall {

// Button i of a three-to-a-row choice grid across the screen: rows `pitch`
// apart from `top`, 15 points from each edge, gaps of 6% of the width.
platform::CGRect choiceFrame(std::size_t i, platform::CGFloat pitch, platform::CGFloat height,
                             platform::CGFloat top = 0);

// Rows a grid of `count` buttons takes.
constexpr std::size_t choiceRows(std::size_t count) {
    return (count + 2) / 3;
}

}  // namespace Tradehall
