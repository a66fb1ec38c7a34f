/*
 * Draws one dashed line into the current graphics context.
 */
#include "keelbase/ui/extensions/DashStroke.hpp"

#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIGraphics.hpp"

namespace Keelbase {

void strokeDashSeparator(platform::CGFloat fromX, platform::CGFloat toX, platform::CGFloat y,
                         const std::shared_ptr<platform::UIColor>& color) {
    auto context = platform::UIGraphicsGetCurrentContext();
    // Outside a drawing pass there may be no current context, and then nothing is drawn.
    if (!context) return;
    // Square caps add half the width at each end, so a 3 point dash paints 4 and leaves 2.
    context->setLineCap(platform::CGLineCap::square);
    context->setLineDash(0, {3, 3});
    context->setLineWidth(1);
    context->setStrokeColor(color);
    context->moveTo({fromX, y});
    context->addLineTo({toX, y});
    context->strokePath();
}

}  // namespace Keelbase
