#pragma once

#include <memory>

#include "platform/graphics/Geometry.hpp"
#include "platform/graphics/UIColor.hpp"

namespace platform {
class UIView;
class CAShapeLayer;
}  // namespace platform

namespace Keelbase {

// A 1-point dashed line along the view's top edge: dashes of `lineLength`
// with gaps of `lineSpacing`, as long as the view's width in whole points,
// one dash longer when that width is not a whole number of dashes. The view
// keeps one line layer: each call redraws it, so calling it on every layout
// pass never piles layers up.
std::shared_ptr<platform::CAShapeLayer> drawDashLine(platform::UIView& view, platform::CGFloat lineLength,
                                                     platform::CGFloat lineSpacing, platform::UIColorPtr lineColor);

// The view's dashed line, if one was drawn.
std::shared_ptr<platform::CAShapeLayer> dashLineLayer(const platform::UIView& view);

}  // namespace Keelbase
