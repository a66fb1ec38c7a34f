#pragma once

#include <vector>

#include "platform/graphics/Geometry.hpp"

namespace platform {

enum class CGPathFillRule { winding, evenOdd };

enum class CGPathElementType { moveToPoint, addLineToPoint, addQuadCurveToPoint, addCurveToPoint, closeSubpath };

// One element: `points` holds 1 (move, line), 2 (quad: control, end) or 3
// (cubic: control 1, control 2, end) points; none for close.
struct CGPathElement {
    CGPathElementType type;
    CGPoint points[3];
};

// A path in the platform's y-down coordinates. Arcs are stored as cubic
// curves. "Clockwise" everywhere means clockwise as seen on the screen:
// angles are radians from the +x axis growing towards +y (down).
class CGPath {
public:
    void moveTo(CGPoint p);
    void addLineTo(CGPoint p);
    void addQuadCurveTo(CGPoint control, CGPoint end);
    void addCurveTo(CGPoint control1, CGPoint control2, CGPoint end);
    // A circular arc; a line joins the current point to the arc's start (or
    // the arc starts a subpath when there is no current point).
    void addArc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle, bool clockwise);
    // The arc tangent to the lines (current point, p1) and (p1, p2).
    void addArcToPoint(CGPoint p1, CGPoint p2, CGFloat radius);
    void addRect(const CGRect& r);
    void addEllipseInRect(const CGRect& r);
    void addPath(const CGPath& other, const CGAffineTransform& t = {});
    void closeSubpath();
    // Empties the path, keeping its storage for the next one built in it.
    void clear();

    bool isEmpty() const { return elements_.empty(); }
    bool hasCurrentPoint() const { return hasCurrent_; }
    CGPoint currentPoint() const { return current_; }
    const std::vector<CGPathElement>& elements() const { return elements_; }

    // The box of every point, control points included (the platform's bounding box).
    CGRect boundingBox() const;
    // The box of the drawn curve alone.
    CGRect pathBoundingBox() const;
    // Whether a fill of the path with the rule covers the point.
    bool contains(CGPoint p, CGPathFillRule rule = CGPathFillRule::winding) const;

    CGPath transformed(const CGAffineTransform& t) const;

    // Straight-line approximation: one polygon per subpath (closed implicitly).
    std::vector<std::vector<CGPoint>> flattened(CGFloat tolerance = 0.05) const;

    bool operator==(const CGPath& o) const;

private:
    std::vector<CGPathElement> elements_;
    CGPoint current_{};
    CGPoint subpathStart_{};
    bool hasCurrent_ = false;
};

using CGMutablePath = CGPath;

}  // namespace platform
