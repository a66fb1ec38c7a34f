/*
 * Plain value types for 2D geometry, held in doubles, and the arithmetic on them. A rect may carry
 * a negative width or height; the edge accessors sort that out, and the overlap, union and
 * containment tests read the edges through them instead of the raw fields. Transforms treat points
 * as row vectors, so the composing helpers all go through one product whose operand order decides
 * which step happens first.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

using CGFloat = double;

struct CGPoint {
    CGFloat x = 0, y = 0;
    bool operator==(const CGPoint&) const = default;
};

struct CGSize {
    CGFloat width = 0, height = 0;
    bool operator==(const CGSize&) const = default;
};

struct CGVector {
    CGFloat dx = 0, dy = 0;
    bool operator==(const CGVector&) const = default;
};

// Stores origin and size exactly as given, sign included. With origin.x 10 and width -4 the rect
// spans 6 to 10, so minX() is 6 and maxX() is 10.
struct CGRect {
    CGPoint origin;
    CGSize size;

    CGRect() = default;
    CGRect(CGPoint o, CGSize s) : origin(o), size(s) {}
    CGRect(CGFloat x, CGFloat y, CGFloat w, CGFloat h) : origin{x, y}, size{w, h} {}
    // Compares raw fields, so {10, 0, -10, 5} and {0, 0, 10, 5} differ although they cover the
    // same area. Compare standardized() rects to test the area.
    bool operator==(const CGRect&) const = default;

    CGFloat minX() const { return std::min(origin.x, origin.x + size.width); }
    CGFloat minY() const { return std::min(origin.y, origin.y + size.height); }
    CGFloat maxX() const { return std::max(origin.x, origin.x + size.width); }
    CGFloat maxY() const { return std::max(origin.y, origin.y + size.height); }
    // The signed size is right here: origin 10 with width -4 gives 8, the middle of 6 to 10.
    CGFloat midX() const { return origin.x + size.width / 2; }
    CGFloat midY() const { return origin.y + size.height / 2; }
    CGFloat width() const { return std::abs(size.width); }
    CGFloat height() const { return std::abs(size.height); }
    // Only an exact zero counts as empty; a negative size still describes an area.
    bool isEmpty() const { return size.width == 0 || size.height == 0; }

    // Same rect with a non-negative size.
    CGRect standardized() const { return {minX(), minY(), width(), height()}; }
    // Half-open: the min edges belong to the rect and the max edges do not, so a point on the
    // border shared by two adjacent rects falls in just one of them.
    bool contains(CGPoint p) const { return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY(); }
    bool intersects(const CGRect& r) const {
        return minX() < r.maxX() && r.minX() < maxX() && minY() < r.maxY() && r.minY() < maxY();
    }
    CGRect intersection(const CGRect& r) const {
        const CGFloat x0 = std::max(minX(), r.minX()), y0 = std::max(minY(), r.minY());
        const CGFloat x1 = std::min(maxX(), r.maxX()), y1 = std::min(maxY(), r.maxY());
        // Disjoint rects and rects that merely touch both give the zero rect at (0, 0), so the
        // origin says nothing about where they met.
        if (x1 <= x0 || y1 <= y0) return {};
        return {x0, y0, x1 - x0, y1 - y0};
    }
    CGRect unionWith(const CGRect& r) const {
        // An empty operand is skipped, so its origin cannot stretch the result. This lets a union
        // be accumulated from a default CGRect.
        if (isEmpty()) return r;
        if (r.isEmpty()) return *this;
        const CGFloat x0 = std::min(minX(), r.minX()), y0 = std::min(minY(), r.minY());
        return {x0, y0, std::max(maxX(), r.maxX()) - x0, std::max(maxY(), r.maxY()) - y0};
    }
    // Grows (negative) or shrinks (positive) each side by dx, dy.
    CGRect insetBy(CGFloat dx, CGFloat dy) const {
        CGRect s = standardized();
        return {s.origin.x + dx, s.origin.y + dy, s.size.width - 2 * dx, s.size.height - 2 * dy};
    }
    CGRect offsetBy(CGFloat dx, CGFloat dy) const { return {origin.x + dx, origin.y + dy, size.width, size.height}; }
};

inline constexpr CGPoint CGPointZero{};
inline constexpr CGSize CGSizeZero{};

struct UIEdgeInsets {
    CGFloat top = 0, left = 0, bottom = 0, right = 0;
    bool operator==(const UIEdgeInsets&) const = default;
};

inline CGRect UIEdgeInsetsInsetRect(const CGRect& r, const UIEdgeInsets& i) {
    return {r.origin.x + i.left, r.origin.y + i.top, r.size.width - i.left - i.right, r.size.height - i.top - i.bottom};
}

// Maps (x, y) to (a*x + c*y + tx, b*x + d*y + ty), as the platform's affine transforms.
struct CGAffineTransform {
    CGFloat a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    bool operator==(const CGAffineTransform&) const = default;

    static CGAffineTransform identity() { return {}; }
    static CGAffineTransform translation(CGFloat x, CGFloat y) { return {1, 0, 0, 1, x, y}; }
    static CGAffineTransform scale(CGFloat sx, CGFloat sy) { return {sx, 0, 0, sy, 0, 0}; }
    // A positive angle turns +x towards +y, which is clockwise on a y-down screen: pi/2 takes (1,
    // 0) to about (0, 1).
    static CGAffineTransform rotation(CGFloat angle) {
        const CGFloat s = std::sin(angle), co = std::cos(angle);
        return {co, s, -s, co, 0, 0};
    }
    bool isIdentity() const { return *this == CGAffineTransform{}; }

    // This transform followed by `t`.
    CGAffineTransform concatenating(const CGAffineTransform& t) const {
        // Order matters: scale(2, 2) followed by translation(10, 0) takes (1, 0) to (12, 0), while
        // the reverse order takes it to (22, 0).
        return {a * t.a + b * t.c, a * t.b + b * t.d,          c * t.a + d * t.c,
                c * t.b + d * t.d, tx * t.a + ty * t.c + t.tx, tx * t.b + ty * t.d + t.ty};
    }
    // The new step runs before the existing transform, so its amounts are in the inner
    // coordinates: scale(2, 2).translatedBy(10, 0) moves the origin to (20, 0), not (10, 0).
    CGAffineTransform translatedBy(CGFloat x, CGFloat y) const { return translation(x, y).concatenating(*this); }
    CGAffineTransform scaledBy(CGFloat sx, CGFloat sy) const { return scale(sx, sy).concatenating(*this); }
    CGAffineTransform rotatedBy(CGFloat angle) const { return rotation(angle).concatenating(*this); }
    CGAffineTransform inverted() const {
        const CGFloat det = a * d - b * c;
        // A singular transform has no inverse and comes back unchanged; callers that must tell the
        // cases apart have to check the determinant themselves.
        if (det == 0) return *this;
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
    CGPoint apply(CGPoint p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The bounding box of the transformed rect.
    CGRect apply(const CGRect& r) const {
        // All four corners are needed because rotation or skew can make any of them the extreme
        // one: a quarter turn takes {0, 0, 10, 20} to about {-20, 0, 20, 10}.
        const CGPoint p[4] = {apply(CGPoint{r.minX(), r.minY()}), apply(CGPoint{r.maxX(), r.minY()}),
                              apply(CGPoint{r.minX(), r.maxY()}), apply(CGPoint{r.maxX(), r.maxY()})};
        CGFloat x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const auto& q : p) {
            x0 = std::min(x0, q.x);
            x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y);
            y1 = std::max(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace platform
