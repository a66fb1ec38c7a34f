/*
 * Builds ready-made shapes into a path and paints, clips or hit-tests with it. The factories fill
 * the path of a new object, and drawing replays that path into a context. Painting brackets its
 * state changes with a save and restore, whereas clipping deliberately leaves its effect behind.
 * The overloads without a context look up the current one and hand over to those that take it.
 */
#include "platform/graphics/UIBezierPath.hpp"

#include <cmath>
#include <numbers>

#include "platform/graphics/UIGraphics.hpp"

namespace platform {

std::shared_ptr<UIBezierPath> UIBezierPath::bezierPathWithRect(const CGRect& rect) {
    auto p = create();
    p->path_.addRect(rect);
    return p;
}

std::shared_ptr<UIBezierPath> UIBezierPath::bezierPathWithOvalInRect(const CGRect& rect) {
    auto p = create();
    p->path_.addEllipseInRect(rect);
    return p;
}

std::shared_ptr<UIBezierPath> UIBezierPath::bezierPathWithRoundedRect(const CGRect& rect, CGFloat cornerRadius) {
    return bezierPathWithRoundedRect(rect, UIRectCornerAllCorners, {cornerRadius, cornerRadius});
}

// Walks the outline edge by edge, with an arc at each rounded corner. Only cornerRadii.width is
// read; the height has no effect.
std::shared_ptr<UIBezierPath> UIBezierPath::bezierPathWithRoundedRect(const CGRect& rectIn, unsigned corners,
                                                                      CGSize cornerRadii) {
    auto p = create();
    const CGRect r = rectIn.standardized();
    // A negative, NaN or infinite radius becomes 0, which gives square corners.
    CGFloat radius = std::isfinite(cornerRadii.width) ? std::max<CGFloat>(0, cornerRadii.width) : 0;
    // Half the shorter side is the largest radius at which neighbouring arcs still fit: a 100 by
    // 40 rect asked for 30 gets 20, and the arcs on its short sides meet end to end.
    radius = std::min(radius, std::min(r.size.width, r.size.height) / 2);
    // An unselected corner gets radius 0, so the edges below run right up to it and its arc is
    // skipped.
    const auto rad = [&](unsigned corner) { return (corners & corner) ? radius : 0; };
    const CGFloat tl = rad(UIRectCornerTopLeft), tr = rad(UIRectCornerTopRight);
    const CGFloat br = rad(UIRectCornerBottomRight), bl = rad(UIRectCornerBottomLeft);
    auto& path = p->path_;
    // Clockwise on screen from the top-left, as the platform draws it.
    path.moveTo({r.minX() + tl, r.minY()});
    path.addLineTo({r.maxX() - tr, r.minY()});
    // The arc starts exactly where the preceding line ended: angle -pi/2 from this centre is (maxX
    // - tr, minY). The line that addArc draws to its start therefore has no length. The other
    // corners follow the same pattern.
    if (tr > 0) path.addArc({r.maxX() - tr, r.minY() + tr}, tr, -std::numbers::pi / 2, 0, true);
    path.addLineTo({r.maxX(), r.maxY() - br});
    if (br > 0) path.addArc({r.maxX() - br, r.maxY() - br}, br, 0, std::numbers::pi / 2, true);
    path.addLineTo({r.minX() + bl, r.maxY()});
    if (bl > 0) path.addArc({r.minX() + bl, r.maxY() - bl}, bl, std::numbers::pi / 2, std::numbers::pi, true);
    path.addLineTo({r.minX(), r.minY() + tl});
    // Ends at 3 * pi / 2, the point the outline started from, so closing adds no visible edge.
    if (tl > 0) path.addArc({r.minX() + tl, r.minY() + tl}, tl, std::numbers::pi, 3 * std::numbers::pi / 2, true);
    path.closeSubpath();
    return p;
}

std::shared_ptr<UIBezierPath> UIBezierPath::bezierPathWithArcCenter(CGPoint center, CGFloat radius, CGFloat startAngle,
                                                                    CGFloat endAngle, bool clockwise) {
    auto p = create();
    p->path_.addArc(center, radius, startAngle, endAngle, clockwise);
    return p;
}

std::shared_ptr<UIBezierPath> UIBezierPath::bezierPathWithCGPath(const platform::CGPath& path) {
    auto p = create();
    // Copies the path, so later edits to either one do not reach the other.
    p->path_ = path;
    return p;
}

bool UIBezierPath::containsPoint(CGPoint p) const {
    return path_.contains(p, usesEvenOddFillRule ? CGPathFillRule::evenOdd : CGPathFillRule::winding);
}

// Overwrites the context's line state without saving it; stroke() calls this inside its own save
// and restore.
void UIBezierPath::applyLineSettings(CGContext& ctx) const {
    ctx.setLineWidth(lineWidth);
    ctx.setLineCap(lineCapStyle);
    ctx.setLineJoin(lineJoinStyle);
    ctx.setMiterLimit(miterLimit);
    ctx.setLineDash(dashPhase_, dash_);
}

void UIBezierPath::fill(CGContext& ctx) const {
    ctx.saveGState();
    // Starting a new path keeps segments already gathered in the context out of this fill.
    ctx.beginPath();
    ctx.addPath(path_);
    ctx.fillPath(usesEvenOddFillRule ? CGPathFillRule::evenOdd : CGPathFillRule::winding);
    ctx.restoreGState();
}

void UIBezierPath::stroke(CGContext& ctx) const {
    ctx.saveGState();
    applyLineSettings(ctx);
    ctx.beginPath();
    ctx.addPath(path_);
    ctx.strokePath();
    ctx.restoreGState();
}

void UIBezierPath::fill() const {
    if (auto ctx = UIGraphicsGetCurrentContext()) fill(*ctx);
}

void UIBezierPath::stroke() const {
    if (auto ctx = UIGraphicsGetCurrentContext()) stroke(*ctx);
}

void UIBezierPath::fillWithBlendMode(CGBlendMode mode, CGFloat alpha) const {
    auto ctx = UIGraphicsGetCurrentContext();
    if (!ctx) return;
    // Two levels of state: this save covers the blend mode and alpha, and fill() nests its own
    // inside. Both values must be set before that call so the nested state inherits them.
    ctx->saveGState();
    ctx->setBlendMode(mode);
    ctx->setAlpha(alpha);
    fill(*ctx);
    ctx->restoreGState();
}

void UIBezierPath::strokeWithBlendMode(CGBlendMode mode, CGFloat alpha) const {
    auto ctx = UIGraphicsGetCurrentContext();
    if (!ctx) return;
    ctx->saveGState();
    ctx->setBlendMode(mode);
    ctx->setAlpha(alpha);
    stroke(*ctx);
    ctx->restoreGState();
}

// There is no save and restore here, since restoring would undo the clip. A caller who wants it
// temporarily must save the context's state before this call and restore it afterwards.
void UIBezierPath::addClip() const {
    auto ctx = UIGraphicsGetCurrentContext();
    if (!ctx) return;
    ctx->beginPath();
    ctx->addPath(path_);
    ctx->clip(usesEvenOddFillRule ? CGPathFillRule::evenOdd : CGPathFillRule::winding);
}

}  // namespace platform
