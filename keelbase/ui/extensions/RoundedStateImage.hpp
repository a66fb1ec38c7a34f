#pragma once

#include <cstddef>
#include <memory>

#include "platform/graphics/Geometry.hpp"

namespace platform {
class UIColor;
class UIImage;
}  // namespace platform

namespace Keelbase {

// The stretchable rounded background of the styled buttons of the program and
// of the contract framework: a square of side 2 x radius + depth + 1 filled
// with `fill` over a `second` copy moved down by `depth`, the face drawn
// `offset` lower. Drawn once per colour, radius, depth, offset and scale, then
// shared. The point between the corner caps is what stretches; caps that met
// would leave nothing to stretch and the middle of the button empty.
std::shared_ptr<platform::UIImage> roundedStateImage(const std::shared_ptr<platform::UIColor>& fill,
                                                     const std::shared_ptr<platform::UIColor>& second,
                                                     platform::CGFloat depth, platform::CGFloat radius,
                                                     platform::CGFloat offset);
// How many such images have been drawn (not taken from the cache).
std::size_t roundedStateImagesDrawn();

}  // namespace Keelbase
