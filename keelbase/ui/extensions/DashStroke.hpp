#pragma once

#include <memory>

#include "platform/graphics/Geometry.hpp"

namespace platform {
class UIColor;
}  // namespace platform

namespace Keelbase {

// Strokes, in the current drawing context, the dashed separator of the
// program's and the framework's dash-line views: 1 point wide, square caps,
// 3 on and 3 off from phase 0, from `fromX` to `toX` at height `y`.
void strokeDashSeparator(platform::CGFloat fromX, platform::CGFloat toX, platform::CGFloat y,
                         const std::shared_ptr<platform::UIColor>& color);

}  // namespace Keelbase
