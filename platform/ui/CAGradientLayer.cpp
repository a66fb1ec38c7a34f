/*
 * Paints a gradient across a layer's bounds, mapping unit start and end points into the layer's
 * own coordinates, either along a line or as an ellipse around the start point.
 */
#include "platform/ui/CAGradientLayer.hpp"

#include <cmath>

#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIColor.hpp"

namespace platform {

std::shared_ptr<CAGradientLayer> CAGradientLayer::layer() {
    return std::make_shared<CAGradientLayer>();
}

void CAGradientLayer::drawInContext(CGContext& context) {
    if (colors_.empty()) return;
    CGGradient gradient;
    gradient.colors = colors_;
    // Locations count only when there is one per colour.
    if (locations_.size() == colors_.size()) gradient.locations = locations_;
    const CGRect b = bounds();
    const CGPoint s{b.origin.x + startPoint_.x * b.size.width, b.origin.y + startPoint_.y * b.size.height};
    const CGPoint e{b.origin.x + endPoint_.x * b.size.width, b.origin.y + endPoint_.y * b.size.height};
    const unsigned extend = kCGGradientDrawsBeforeStartLocation | kCGGradientDrawsAfterEndLocation;
    context.saveGState();
    context.clipToRect(b);
    if (type_ == CAGradientLayerType::axial) {
        context.drawLinearGradient(gradient, s, e, extend);
    } else {
        // One radius per axis: unit points (0.5, 0.5) to (1, 1) on bounds of 100 by 40 give 50 and
        // 20. A zero radius would make the scale below singular, so nothing is drawn then.
        const CGFloat rx = std::abs(e.x - s.x), ry = std::abs(e.y - s.y);
        if (rx > 0 && ry > 0) {
            context.translateBy(s.x, s.y);
            context.scaleBy(rx, ry);
            context.drawRadialGradient(gradient, {0, 0}, 0, {0, 0}, 1, kCGGradientDrawsAfterEndLocation);
        }
    }
    context.restoreGState();
}

}  // namespace platform
