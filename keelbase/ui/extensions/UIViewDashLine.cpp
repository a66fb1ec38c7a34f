/*
 * Keeps one dashed line layer on a view, found again by its name, and reshapes it to the view's
 * bounds at each draw.
 */
#include "keelbase/ui/extensions/UIViewDashLine.hpp"

#include <cmath>

#include "platform/graphics/CGPath.hpp"
#include "platform/ui/CAShapeLayer.hpp"
#include "platform/ui/UIView.hpp"

namespace Keelbase {

namespace {
constexpr const char* kDashLayerName = "keelbase.dashLine";
}

std::shared_ptr<platform::CAShapeLayer> dashLineLayer(const platform::UIView& view) {
    for (const auto& sub : view.layer()->sublayers())
        if (sub->name() == kDashLayerName) return std::dynamic_pointer_cast<platform::CAShapeLayer>(sub);
    return nullptr;
}

std::shared_ptr<platform::CAShapeLayer> drawDashLine(platform::UIView& view, platform::CGFloat lineLength,
                                                     platform::CGFloat lineSpacing, platform::UIColorPtr lineColor) {
    auto dash = dashLineLayer(view);
    if (!dash) {
        dash = platform::CAShapeLayer::layer();
        dash->setName(kDashLayerName);
        view.layer()->addSublayer(dash);
    }
    const auto bounds = view.bounds();
    auto length = std::floor(bounds.width());
    // A width of 100.6 floors to 100. Dashes of 4 divide that and leave it at 100; dashes of 3
    // leave 1 over, so it becomes 103. The first test keeps a zero or negative dash from changing
    // the length.
    if (lineLength > 0 && std::fmod(length, lineLength) != 0) length += lineLength;
    dash->setBounds(bounds);
    // A layer is placed by its centre by default, so half the size lines it up with a view whose
    // bounds start at zero.
    dash->setPosition({bounds.width() / 2, bounds.height() / 2});
    dash->setFillColor(platform::UIColor::clearColor());
    dash->setStrokeColor(std::move(lineColor));
    dash->setLineWidth(1);
    dash->setLineJoin(platform::CGLineJoin::round);
    dash->setLineDashPattern({lineLength, lineSpacing});
    platform::CGPath path;
    path.moveTo({0, 0});
    path.addLineTo({length, 0});
    dash->setPath(path);
    return dash;
}

}  // namespace Keelbase
