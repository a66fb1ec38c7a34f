/*
 * Records a path as a flat list of elements and answers geometric questions about it. The adders
 * keep three things in step with that list: the current point, the start of the open subpath, and
 * a flag for whether a current point exists. Points that are not finite never enter the list, and
 * arcs and ellipses are reduced to cubic curves on the way in, so readers handle just five element
 * types. Curves become straight-edged polygons in flattened(), on which both the tight bounds and
 * the hit test rest.
 */
#include "platform/graphics/CGPath.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <numbers>

namespace platform {
namespace {

// Cosine and sine without the rounding residue at quarter turns, so arcs of
// rounded rects end exactly on the rect's edges.
CGFloat snap(CGFloat v) {
    // At a quarter turn std::cos gives about 6e-17 instead of 0; scaled by the radius, that would
    // shift the point off the axis.
    if (std::abs(v) < 1e-15) return 0;
    if (std::abs(v - 1) < 1e-15) return 1;
    if (std::abs(v + 1) < 1e-15) return -1;
    return v;
}

CGPoint onCircle(CGPoint c, CGFloat r, CGFloat a) {
    return {c.x + r * snap(std::cos(a)), c.y + r * snap(std::sin(a))};
}

bool finite(CGPoint p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

}  // namespace

// The element adders are flattened: a chart pass appends hundreds of
// elements, and the vector's append was left as a call of its own.
[[gnu::flatten]] void CGPath::moveTo(CGPoint p) {
    // A rejected point leaves the path and its current point untouched, so the next element joins
    // on from the last good point.
    if (!finite(p)) return;
    elements_.push_back({CGPathElementType::moveToPoint, {p}});
    current_ = subpathStart_ = p;
    hasCurrent_ = true;
}

[[gnu::flatten]] void CGPath::addLineTo(CGPoint p) {
    if (!finite(p)) return;
    // Without a current point there is nothing to draw from, so the first line only sets the start
    // of a subpath.
    if (!hasCurrent_) return moveTo(p);
    elements_.push_back({CGPathElementType::addLineToPoint, {p}});
    current_ = p;
}

void CGPath::addQuadCurveTo(CGPoint c, CGPoint e) {
    // One bad point drops the whole curve; keeping part of it would change its shape.
    if (!finite(c) || !finite(e)) return;
    // With no current point the curve begins at its own control point, which keeps a moveToPoint
    // ahead of any curve in the list.
    if (!hasCurrent_) moveTo(c);
    elements_.push_back({CGPathElementType::addQuadCurveToPoint, {c, e}});
    current_ = e;
}

void CGPath::addCurveTo(CGPoint c1, CGPoint c2, CGPoint e) {
    if (!finite(c1) || !finite(c2) || !finite(e)) return;
    if (!hasCurrent_) moveTo(c1);
    elements_.push_back({CGPathElementType::addCurveToPoint, {c1, c2, e}});
    current_ = e;
}

void CGPath::addArc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle, bool clockwise) {
    if (!finite(center) || !std::isfinite(radius) || !std::isfinite(startAngle) || !std::isfinite(endAngle)) return;
    // A negative radius would otherwise put the start on the opposite side of the centre.
    radius = std::abs(radius);
    const CGPoint start = onCircle(center, radius, startAngle);
    if (hasCurrent_)
        addLineTo(start);
    else
        moveTo(start);
    // Sweep in the drawing direction: clockwise on screen means growing angles.
    CGFloat sweep = endAngle - startAngle;
    // The flag decides the direction and the angles only say where to stop. From 0 to -pi/2
    // clockwise, the raw sweep of -pi/2 becomes 3*pi/2, the long way round. More than a full turn
    // is cut to one circle, so the arc then ends at its start angle rather than at endAngle.
    if (clockwise) {
        if (sweep < 0)
            sweep = std::fmod(sweep, 2 * std::numbers::pi) + 2 * std::numbers::pi;
        else if (sweep > 2 * std::numbers::pi)
            sweep = 2 * std::numbers::pi;
    } else {
        if (sweep > 0)
            sweep = std::fmod(sweep, 2 * std::numbers::pi) - 2 * std::numbers::pi;
        else if (sweep < -2 * std::numbers::pi)
            sweep = -2 * std::numbers::pi;
    }
    // The start point is already in the path by now, so a degenerate arc still contributes its
    // move or connecting line.
    if (radius == 0 || sweep == 0) return;
    // One cubic covers at most a quarter turn, which keeps the error small. The 1e-9 absorbs
    // rounding, so a half circle gives 2 segments and not 3.
    const int segments = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (std::numbers::pi / 2) - 1e-9)));
    const CGFloat step = sweep / segments;
    // Handle length as a fraction of the radius: for a quarter turn, 4/3 * tan(pi/8) is about
    // 0.5523. It takes the sign of step, so the same control point formulas serve both directions.
    const CGFloat k = 4.0 / 3.0 * std::tan(step / 4);
    CGFloat a = startAngle;
    for (int i = 0; i < segments; ++i) {
        const CGFloat b = a + step;
        const CGPoint p0 = onCircle(center, radius, a), p3 = onCircle(center, radius, b);
        const CGPoint c1{p0.x - k * radius * snap(std::sin(a)), p0.y + k * radius * snap(std::cos(a))};
        const CGPoint c2{p3.x + k * radius * snap(std::sin(b)), p3.y - k * radius * snap(std::cos(b))};
        addCurveTo(c1, c2, p3);
        a = b;
    }
}

// Rounds the corner at p1 between the current point and p2. With the current point (0,0), p1
// (10,0), p2 (10,10) and radius 2, the line runs to (8,0) and the arc about (8,2) ends at (10,2).
// The current point is left there, not at p2.
void CGPath::addArcToPoint(CGPoint p1, CGPoint p2, CGFloat radius) {
    if (!hasCurrent_) moveTo(p1);
    const CGPoint p0 = current_;
    const CGFloat ax = p0.x - p1.x, ay = p0.y - p1.y, bx = p2.x - p1.x, by = p2.y - p1.y;
    const CGFloat la = std::hypot(ax, ay), lb = std::hypot(bx, by);
    const CGFloat cross = ax * by - ay * bx;
    // No arc fits when a leg has no length or the three points lie on one line; the early return
    // also avoids dividing by zero below.
    if (la == 0 || lb == 0 || radius <= 0 || std::abs(cross) < 1e-12) return addLineTo(p1);
    const CGFloat cosTheta = (ax * bx + ay * by) / (la * lb);
    const CGFloat theta = std::acos(std::clamp(cosTheta, CGFloat(-1), CGFloat(1)));
    // Distance from the corner to each tangent point. A right angle gives tan(pi/4) = 1, so it
    // equals the radius; sharper corners push the points further out.
    const CGFloat dist = radius / std::tan(theta / 2);
    const CGPoint t0{p1.x + ax / la * dist, p1.y + ay / la * dist};
    const CGPoint t1{p1.x + bx / lb * dist, p1.y + by / lb * dist};
    // The centre lies on the bisector, radius away from both tangents.
    const CGFloat bisx = ax / la + bx / lb, bisy = ay / la + by / lb, bl = std::hypot(bisx, bisy);
    const CGFloat cd = radius / std::sin(theta / 2);
    const CGPoint c{p1.x + bisx / bl * cd, p1.y + bisy / bl * cd};
    const CGFloat a0 = std::atan2(t0.y - c.y, t0.x - c.x), a1 = std::atan2(t1.y - c.y, t1.x - c.x);
    addLineTo(t0);
    // The sign of the cross product tells which way the corner turns. addArc then corrects the
    // sweep when the two atan2 angles lie on either side of the jump at pi.
    addArc(c, radius, a0, a1, cross < 0);
}

void CGPath::clear() {
    elements_.clear();
    current_ = subpathStart_ = {};
    hasCurrent_ = false;
}

[[gnu::flatten]] void CGPath::addRect(const CGRect& r) {
    // Most rectangles are a path of their own: five elements at once
    // instead of growing through four allocations.
    if (elements_.empty()) elements_.reserve(5);
    const CGPoint corners[4] = {{r.origin.x, r.origin.y},
                                {r.origin.x + r.size.width, r.origin.y},
                                {r.origin.x + r.size.width, r.origin.y + r.size.height},
                                {r.origin.x, r.origin.y + r.size.height}};
    if (!std::all_of(std::begin(corners), std::end(corners), [](CGPoint c) { return finite(c); })) {
        // Element by element, which drops the corners that are not finite.
        moveTo(corners[0]);
        for (int i = 1; i < 4; ++i) addLineTo(corners[i]);
        closeSubpath();
        return;
    }
    // Candle bodies and columns are hundreds of rectangles a pass: the
    // checks of each element are settled above for all five, and the five
    // go in as one copy with one check of the room.
    const CGPathElement five[5] = {{CGPathElementType::moveToPoint, {corners[0]}},
                                   {CGPathElementType::addLineToPoint, {corners[1]}},
                                   {CGPathElementType::addLineToPoint, {corners[2]}},
                                   {CGPathElementType::addLineToPoint, {corners[3]}},
                                   {CGPathElementType::closeSubpath, {}}};
    elements_.insert(elements_.end(), std::begin(five), std::end(five));
    // Mirrors what moveTo followed by closeSubpath would leave behind; the block insert bypasses
    // both, so the state has to be set by hand.
    current_ = subpathStart_ = corners[0];
    hasCurrent_ = true;
}

void CGPath::addEllipseInRect(const CGRect& rect) {
    // Standardizing first keeps the direction of travel the same whatever the signs of the rect's
    // size: from the rightmost point towards growing y.
    const CGRect r = rect.standardized();
    const CGFloat rx = r.size.width / 2, ry = r.size.height / 2, cx = r.midX(), cy = r.midY();
    // The quarter-circle handle length, the same value addArc computes for a step of pi/2.
    constexpr CGFloat k = 0.5522847498307936;
    moveTo({cx + rx, cy});
    addCurveTo({cx + rx, cy + k * ry}, {cx + k * rx, cy + ry}, {cx, cy + ry});
    addCurveTo({cx - k * rx, cy + ry}, {cx - rx, cy + k * ry}, {cx - rx, cy});
    addCurveTo({cx - rx, cy - k * ry}, {cx - k * rx, cy - ry}, {cx, cy - ry});
    addCurveTo({cx + k * rx, cy - ry}, {cx + rx, cy - k * ry}, {cx + rx, cy});
    closeSubpath();
}

// Mapping the control points is enough, since an affine map of a Bézier curve is the curve of the
// mapped points. Going through the adders repeats the finite checks on the results and keeps the
// current point right.
void CGPath::addPath(const CGPath& other, const CGAffineTransform& t) {
    for (const CGPathElement& e : other.elements_) {
        switch (e.type) {
            case CGPathElementType::moveToPoint:
                moveTo(t.apply(e.points[0]));
                break;
            case CGPathElementType::addLineToPoint:
                addLineTo(t.apply(e.points[0]));
                break;
            case CGPathElementType::addQuadCurveToPoint:
                addQuadCurveTo(t.apply(e.points[0]), t.apply(e.points[1]));
                break;
            case CGPathElementType::addCurveToPoint:
                addCurveTo(t.apply(e.points[0]), t.apply(e.points[1]), t.apply(e.points[2]));
                break;
            case CGPathElementType::closeSubpath:
                closeSubpath();
                break;
        }
    }
}

[[gnu::flatten]] void CGPath::closeSubpath() {
    if (!hasCurrent_) return;
    elements_.push_back({CGPathElementType::closeSubpath, {}});
    // The current point survives closing, so a following addLineTo starts from the subpath's start
    // without a new moveToPoint; flattened() follows the same rule.
    current_ = subpathStart_;
}

CGPath CGPath::transformed(const CGAffineTransform& t) const {
    CGPath p;
    p.addPath(*this, t);
    return p;
}

// Bounds of all stored points, control points included, so it can be larger than the drawn shape.
// A quad curve from (0,0) by (5,10) to (10,0) reports height 10, while pathBoundingBox() gives
// about 5.
CGRect CGPath::boundingBox() const {
    CGFloat x0 = std::numeric_limits<CGFloat>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
    bool any = false;
    for (const CGPathElement& e : elements_) {
        int n = 0;
        switch (e.type) {
            case CGPathElementType::moveToPoint:
            case CGPathElementType::addLineToPoint:
                n = 1;
                break;
            case CGPathElementType::addQuadCurveToPoint:
                n = 2;
                break;
            case CGPathElementType::addCurveToPoint:
                n = 3;
                break;
            case CGPathElementType::closeSubpath:
                n = 0;
                break;
        }
        for (int i = 0; i < n; ++i) {
            any = true;
            x0 = std::min(x0, e.points[i].x);
            y0 = std::min(y0, e.points[i].y);
            x1 = std::max(x1, e.points[i].x);
            y1 = std::max(y1, e.points[i].y);
        }
    }
    if (!any) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

CGRect CGPath::pathBoundingBox() const {
    CGFloat x0 = std::numeric_limits<CGFloat>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
    bool any = false;
    // Sampling finely stands in for solving for the curve's extremes. A lone moveTo yields no
    // polygon here, though boundingBox() does count it.
    for (const auto& poly : flattened(0.001)) {
        for (const CGPoint& p : poly) {
            any = true;
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
    }
    if (!any) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

std::vector<std::vector<CGPoint>> CGPath::flattened(CGFloat tolerance) const {
    std::vector<std::vector<CGPoint>> out;
    CGPoint cur{}, start{};
    const auto open = [&](CGPoint p) {
        out.push_back({p});
        cur = start = p;
    };
    const auto ensure = [&] {
        // Keeps out.back() valid; lines and curves must call this before appending.
        if (out.empty()) out.push_back({cur});
    };
    const auto curve = [&](CGPoint p0, CGPoint c1, CGPoint c2, CGPoint p3) {
        const CGFloat len = std::hypot(c1.x - p0.x, c1.y - p0.y) + std::hypot(c2.x - c1.x, c2.y - c1.y) +
                            std::hypot(p3.x - c2.x, p3.y - c2.y);
        // The step count grows with the square root of control polygon length over tolerance:
        // length 100 at 0.25 gives 20 steps. The floor of 1e-6 prevents division by zero, and a
        // curve of no length still gets one step.
        const int n = std::clamp(static_cast<int>(std::ceil(std::sqrt(len / std::max(tolerance, 1e-6)))), 1, 1000);
        for (int i = 1; i <= n; ++i) {
            const CGFloat t = CGFloat(i) / n, u = 1 - t;
            out.back().push_back({u * u * u * p0.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * p3.x,
                                  u * u * u * p0.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * p3.y});
        }
        cur = p3;
    };
    for (const CGPathElement& e : elements_) {
        switch (e.type) {
            case CGPathElementType::moveToPoint:
                open(e.points[0]);
                break;
            case CGPathElementType::addLineToPoint:
                ensure();
                out.back().push_back(e.points[0]);
                cur = e.points[0];
                break;
            case CGPathElementType::addQuadCurveToPoint: {
                ensure();
                const CGPoint c = e.points[0], p = e.points[1];
                // Raises the quad curve to an equal cubic by placing each handle two thirds of the
                // way from an end to the control point.
                curve(cur, {cur.x + 2.0 / 3.0 * (c.x - cur.x), cur.y + 2.0 / 3.0 * (c.y - cur.y)},
                      {p.x + 2.0 / 3.0 * (c.x - p.x), p.y + 2.0 / 3.0 * (c.y - p.y)}, p);
                break;
            }
            case CGPathElementType::addCurveToPoint:
                ensure();
                curve(cur, e.points[0], e.points[1], e.points[2]);
                break;
            case CGPathElementType::closeSubpath:
                // Drawing continues from the subpath's start in a new polygon.
                cur = start;
                open(start);
                break;
        }
    }
    // Removes the single-point polygons left by bare moves and by the one opened after each close.
    // The closing edge itself is not stored, so users must join last to first.
    std::erase_if(out, [](const std::vector<CGPoint>& p) { return p.size() < 2; });
    return out;
}

bool CGPath::contains(CGPoint p, CGPathFillRule rule) const {
    int winding = 0;
    for (const auto& poly : flattened()) {
        const std::size_t n = poly.size();
        for (std::size_t i = 0; i < n; ++i) {
            // The modulo adds the closing edge, so open subpaths are tested as if closed, as
            // filling does.
            const CGPoint a = poly[i], b = poly[(i + 1) % n];
            // Counts edges crossing the horizontal ray to the right of p, up or down by sign.
            // Including one end in y and not the other counts a shared vertex once. For a square
            // from (0,0) to (10,10) and p (5,5), only the right edge counts, giving 1.
            if (a.y <= p.y) {
                if (b.y > p.y && (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y) > 0) ++winding;
            } else if (b.y <= p.y && (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y) < 0) {
                --winding;
            }
        }
    }
    // Each crossing changes the count by one, so its parity equals that of the crossings;
    // comparing with 0 also handles negative odd counts, where % gives -1.
    return rule == CGPathFillRule::evenOdd ? (winding % 2) != 0 : winding != 0;
}

bool CGPath::operator==(const CGPath& o) const {
    if (elements_.size() != o.elements_.size()) return false;
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        const auto &a = elements_[i], &b = o.elements_[i];
        if (a.type != b.type) return false;
        // All three slots are compared for every type, which relies on the adders leaving unused
        // ones zeroed. Equality means the same elements in the same order, not the same outline.
        for (int k = 0; k < 3; ++k)
            if (!(a.points[k] == b.points[k])) return false;
    }
    return true;
}

}  // namespace platform
