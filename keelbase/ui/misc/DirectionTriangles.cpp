/*
 * Works out the corners of one or two triangles from a shape and a size, then fills them in the
 * current drawing context. `DirectionTriangleView` joins the two steps in `draw`, being itself the
 * shape that is passed in, so field values are read afresh at each draw.
 */
#include "keelbase/ui/misc/DirectionTriangles.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIGraphics.hpp"

namespace Keelbase {

using platform::CGFloat;
using platform::CGPoint;

std::vector<DirectionTriangle> directionTriangles(const DirectionTriangleShape& shape, platform::CGSize size) {
    const CGFloat w = shape.triangleWidth;
    // Half a triangle in from the right edge: at width 40 and triangle width 8 the centre is 36
    // and the base spans 32 to 40.
    const CGFloat cx = size.width - w / 2;
    if (!shape.doubleTriangleStyle) {
        const CGFloat h = shape.triangleHeight;
        const CGFloat top = (size.height - h) / 2;
        // y grows downwards, so checked puts the tip at `top` and the base below it; unchecked is
        // the reverse.
        if (shape.isChecked) return {{{CGPoint{cx, top}, CGPoint{cx - w / 2, top + h}, CGPoint{cx + w / 2, top + h}}}};
        return {{{CGPoint{cx - w / 2, top}, CGPoint{cx, top + h}, CGPoint{cx + w / 2, top}}}};
    }
    const CGFloat s = shape.doubleTriangleStyleHeight;
    // Half the height of the pair with its gap. With the defaults that is (2 * 4 + 2) / 2 = 5, so
    // in a height of 20 the tips lie at 5 and 15 and the bases at 9 and 11, 2 apart.
    const CGFloat half = (2 * s + shape.doubleTriangleGap) / 2;
    const CGFloat cy = size.height / 2;
    const CGFloat upperBase = cy - half + s;
    const CGFloat lowerBase = cy + half - s;
    return {
        {{CGPoint{cx, cy - half}, CGPoint{cx - w / 2, upperBase}, CGPoint{cx + w / 2, upperBase}},
         shape.highlightIdx == 1},
        {{CGPoint{cx, cy + half}, CGPoint{cx - w / 2, lowerBase}, CGPoint{cx + w / 2, lowerBase}},
         shape.highlightIdx == 2},
    };
}

void fillDirectionTriangles(const std::vector<DirectionTriangle>& triangles,
                            const std::shared_ptr<platform::UIColor>& fillColor,
                            const std::shared_ptr<platform::UIColor>& highlight) {
    auto context = platform::UIGraphicsGetCurrentContext();
    // There is a current context only while something is being drawn; called at another time, this
    // does nothing.
    if (!context) return;
    for (const auto& triangle : triangles) {
        context->beginPath();
        context->moveTo(triangle.corners[0]);
        context->addLineTo(triangle.corners[1]);
        context->addLineTo(triangle.corners[2]);
        context->closePath();
        context->setFillColor(triangle.highlighted ? highlight : fillColor);
        context->fillPath();
    }
}

DirectionTriangleView::DirectionTriangleView(const platform::CGRect& frame, std::shared_ptr<platform::UIColor> fill)
    : platform::UIView(frame), fillColor(std::move(fill)), highlight(ThemeLabel::colorLite()) {
    setBackgroundColor(platform::UIColor::clearColor());
}

void DirectionTriangleView::draw(const platform::CGRect&) {
    fillDirectionTriangles(directionTriangles(shape(), bounds().size), fillColor, highlight);
}

}  // namespace Keelbase
