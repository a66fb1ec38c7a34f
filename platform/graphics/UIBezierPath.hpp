#pragma once

#include <memory>
#include <vector>

#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/CGPath.hpp"
#include "platform/graphics/Geometry.hpp"

namespace platform {

enum UIRectCorner : unsigned {
    UIRectCornerTopLeft = 1u << 0,
    UIRectCornerTopRight = 1u << 1,
    UIRectCornerBottomLeft = 1u << 2,
    UIRectCornerBottomRight = 1u << 3,
    UIRectCornerAllCorners = 0xFu,
};

// A path with its own line and fill settings, drawn into the current
// context (UIGraphicsGetCurrentContext) with the context's colours.
class UIBezierPath {
public:
    static std::shared_ptr<UIBezierPath> create() { return std::make_shared<UIBezierPath>(); }
    static std::shared_ptr<UIBezierPath> bezierPathWithRect(const CGRect& rect);
    static std::shared_ptr<UIBezierPath> bezierPathWithOvalInRect(const CGRect& rect);
    // The radius is limited to half the shorter side.
    static std::shared_ptr<UIBezierPath> bezierPathWithRoundedRect(const CGRect& rect, CGFloat cornerRadius);
    // Only the chosen corners are rounded, with radius radii.width (limited as above).
    static std::shared_ptr<UIBezierPath> bezierPathWithRoundedRect(const CGRect& rect, unsigned corners,
                                                                   CGSize cornerRadii);
    static std::shared_ptr<UIBezierPath> bezierPathWithArcCenter(CGPoint center, CGFloat radius, CGFloat startAngle,
                                                                 CGFloat endAngle, bool clockwise);
    static std::shared_ptr<UIBezierPath> bezierPathWithCGPath(const CGPath& path);

    void moveToPoint(CGPoint p) { path_.moveTo(p); }
    void addLineToPoint(CGPoint p) { path_.addLineTo(p); }
    // Clockwise as seen on the screen (y down).
    void addArcWithCenter(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle, bool clockwise) {
        path_.addArc(center, radius, startAngle, endAngle, clockwise);
    }
    void addQuadCurveToPoint(CGPoint end, CGPoint controlPoint) { path_.addQuadCurveTo(controlPoint, end); }
    void addCurveToPoint(CGPoint end, CGPoint controlPoint1, CGPoint controlPoint2) {
        path_.addCurveTo(controlPoint1, controlPoint2, end);
    }
    void closePath() { path_.closeSubpath(); }
    void removeAllPoints() { path_ = CGPath(); }
    void appendPath(const UIBezierPath& other) { path_.addPath(other.path_); }
    void applyTransform(const CGAffineTransform& t) { path_ = path_.transformed(t); }

    const platform::CGPath& cgPath() const { return path_; }
    bool isEmpty() const { return path_.isEmpty(); }
    CGPoint currentPoint() const { return path_.currentPoint(); }
    // The box of all points, control points included.
    CGRect bounds() const { return path_.boundingBox(); }
    // By the path's own fill rule.
    bool containsPoint(CGPoint p) const;

    bool usesEvenOddFillRule = false;
    CGFloat lineWidth = 1;
    CGLineCap lineCapStyle = CGLineCap::butt;
    CGLineJoin lineJoinStyle = CGLineJoin::miter;
    CGFloat miterLimit = 10;
    void setLineDash(const std::vector<CGFloat>& pattern, CGFloat phase) {
        dash_ = pattern;
        dashPhase_ = phase;
    }

    // Into the current context; nothing without one.
    void fill() const;
    void stroke() const;
    void fillWithBlendMode(CGBlendMode mode, CGFloat alpha) const;
    void strokeWithBlendMode(CGBlendMode mode, CGFloat alpha) const;
    // Intersects the current context's clip with the path.
    void addClip() const;
    // Into a given context.
    void fill(CGContext& ctx) const;
    void stroke(CGContext& ctx) const;

private:
    void applyLineSettings(CGContext& ctx) const;

    platform::CGPath path_;
    std::vector<CGFloat> dash_;
    CGFloat dashPhase_ = 0;
};

using UIBezierPathPtr = std::shared_ptr<UIBezierPath>;

}  // namespace platform
