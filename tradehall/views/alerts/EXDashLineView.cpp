/*
 * Draws a dashed horizontal line, one point wide, along the view's top edge.
 */
#include "tradehall/views/alerts/EXDashLineView.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIGraphics.hpp"

namespace Tradehall {

void EXDashLineView::draw(const platform::CGRect& rect) {
    auto context = platform::UIGraphicsGetCurrentContext();
    if (!context) return;
    // Square caps lengthen each dash by half the line width at both ends, so 3 on and 3 off shows
    // as 4 and 2.
    context->setLineCap(platform::CGLineCap::square);
    context->setLineDash(0, {3, 3});
    context->setLineWidth(1);
    context->setStrokeColor(Keelbase::ThemekLine::viewbgIcon());
    context->moveTo({rect.origin.x, 0});
    context->addLineTo({rect.origin.x + rect.size.width, 0});
    context->strokePath();
}

}  // namespace Tradehall
