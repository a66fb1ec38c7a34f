/*
 * Fills and strokes one path in the layer's own coordinates, and reports where that ink can land.
 * drawInContext paints the fill and then the stroke; trimmedPath supplies a shortened stroke path
 * when strokeStart_ or strokeEnd_ cuts it. drawingBounds gives one generous rect, while
 * addInkAreas breaks a stroke into many small rects, so a change to what is drawn has to be
 * matched in both, and in opaqueFillOnly. Animations write into the same fields as the setters,
 * which is why saveModel and restoreModel keep copies of those fields.
 */
#include "platform/ui/CAShapeLayer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/graphics/UIColor.hpp"

namespace platform {

std::shared_ptr<CAShapeLayer> CAShapeLayer::layer() {
    return std::make_shared<CAShapeLayer>();
}

CAShapeLayer::CAShapeLayer() : fillColor_(UIColor::blackColor()) {}

// NaN passes through std::clamp unchanged and would make every strokeEnd_ > strokeStart_ test
// false, hiding the stroke. A non-finite start therefore becomes 0, the beginning of the path,
// while 1.7 becomes 1.
void CAShapeLayer::setStrokeStart(CGFloat v) {
    strokeStart_ = std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0;
    changed();
}
void CAShapeLayer::setStrokeEnd(CGFloat v) {
    // The fallback is the far end here, so a non-finite value leaves the rest of the path stroked.
    strokeEnd_ = std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 1;
    changed();
}

std::optional<AnimationValue> CAShapeLayer::valueForKeyPath(const std::string& keyPath) const {
    if (keyPath == "strokeStart") return strokeStart_;
    if (keyPath == "strokeEnd") return strokeEnd_;
    if (keyPath == "fillColor") {
        CGFloat r = 0, g = 0, b = 0, a = 0;
        // A null fill is reported as four zeros, a clear black, rather than as an unknown key.
        if (fillColor_) fillColor_->getRed(&r, &g, &b, &a);
        return AnimationColor{r, g, b, a};
    }
    return CALayer::valueForKeyPath(keyPath);
}

// Returns true once a key is taken. A known key with a value of the wrong type falls through to
// CALayer like an unknown one. The fields are written directly, without changed(), and overshoot
// is cut: an animated strokeEnd of 1.08 is stored as 1.
bool CAShapeLayer::setPresentedValue(const std::string& keyPath, const AnimationValue& value) {
    const double* d = std::get_if<double>(&value);
    if (keyPath == "strokeStart" && d) {
        strokeStart_ = std::clamp(*d, 0.0, 1.0);
        return true;
    }
    if (keyPath == "strokeEnd" && d) {
        strokeEnd_ = std::clamp(*d, 0.0, 1.0);
        return true;
    }
    if (const auto* c = std::get_if<AnimationColor>(&value); keyPath == "fillColor" && c) {
        fillColor_ = UIColor::colorWithRed(c->r, c->g, c->b, c->a);
        return true;
    }
    return CALayer::setPresentedValue(keyPath, value);
}

// Holds a copy of each field that setPresentedValue can overwrite here; a new animatable key needs
// its copy in this method and in restoreModel. Keeping the colour's pointer is enough, since
// setPresentedValue puts a new UIColor in place instead of altering the old one.
void CAShapeLayer::saveModel() {
    CALayer::saveModel();
    savedStrokeStart_ = strokeStart_;
    savedStrokeEnd_ = strokeEnd_;
    savedFillColor_ = fillColor_;
}

void CAShapeLayer::restoreModel() {
    CALayer::restoreModel();
    strokeStart_ = savedStrokeStart_;
    strokeEnd_ = savedStrokeEnd_;
    fillColor_ = savedFillColor_;
}

namespace {

// The path as polylines, one per subpath, closing segments included only
// where the path closes.
std::vector<std::vector<CGPoint>> polylines(const CGPath& path) {
    std::vector<std::vector<CGPoint>> out;
    CGPoint current{}, start{};
    // A line or curve with no move before it starts at the origin, the initial value of `current`,
    // instead of reaching into an empty list.
    auto ensure = [&] {
        if (out.empty()) out.push_back({current});
    };
    // Samples start at i = 1 because the curve's first point already ends the polyline. The last
    // sample has t = 1 and u = 0, so it lands on the end point itself and the next segment joins
    // without a gap.
    const auto curve = [&](auto point, int steps) {
        ensure();
        for (int i = 1; i <= steps; ++i) out.back().push_back(point(CGFloat(i) / steps));
    };
    for (const auto& e : path.elements()) {
        switch (e.type) {
            case CGPathElementType::moveToPoint:
                current = start = e.points[0];
                // A move followed by nothing leaves a polyline of one point, which has no segment
                // and so adds no length.
                out.push_back({current});
                break;
            case CGPathElementType::addLineToPoint:
                ensure();
                current = e.points[0];
                out.back().push_back(current);
                break;
            case CGPathElementType::addQuadCurveToPoint: {
                const CGPoint p0 = current, c = e.points[0], p1 = e.points[1];
                curve(
                    [&](CGFloat t) {
                        // Bernstein weights of a quadratic curve. With x values 0, 10 and 20, t =
                        // 0.5 gives 0 + 2 * 0.25 * 10 + 0.25 * 20 = 10.
                        const CGFloat u = 1 - t;
                        return CGPoint{u * u * p0.x + 2 * u * t * c.x + t * t * p1.x,
                                       u * u * p0.y + 2 * u * t * c.y + t * t * p1.y};
                    },
                    16);
                current = p1;
                break;
            }
            case CGPathElementType::addCurveToPoint: {
                const CGPoint p0 = current, c1 = e.points[0], c2 = e.points[1], p1 = e.points[2];
                curve(
                    [&](CGFloat t) {
                        // The cubic weights also sum to 1, so each sample stays within the hull of
                        // the four points.
                        const CGFloat u = 1 - t;
                        return CGPoint{
                            u * u * u * p0.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * p1.x,
                            u * u * u * p0.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * p1.y};
                    },
                    24);
                current = p1;
                break;
            }
            case CGPathElementType::closeSubpath:
                ensure();
                out.back().push_back(start);
                current = start;
                // Drawing after a close starts a new subpath at the same point.
                out.push_back({current});
                break;
        }
    }
    return out;
}

}  // namespace

// Measures the whole path first, then walks it again and keeps the part of each segment between
// `from` and `to`. For (0,0), (10,0), (10,10) with 0.25 and 0.75, the total is 20 and the stretch
// runs from 5 to 15: a move to (5,0), then lines to (10,0) and (10,5). The result has no curves
// and no closed subpaths.
CGPath CAShapeLayer::trimmedPath(const CGPath& path, CGFloat start, CGFloat end) {
    CGPath out;
    const auto lines = polylines(path);
    CGFloat total = 0;
    // All subpaths share one length, so the fractions run through them in order; the jumps between
    // them count for nothing.
    for (const auto& l : lines)
        for (std::size_t i = 1; i < l.size(); ++i) total += std::hypot(l[i].x - l[i - 1].x, l[i].y - l[i - 1].y);
    // A path without length or an empty range gives an empty path, and the divisions below are not
    // reached.
    if (total <= 0 || end <= start) return out;
    const CGFloat from = start * total, to = end * total;
    CGFloat at = 0;
    for (const auto& l : lines) {
        // Reset for each polyline, so a stretch spanning two subpaths begins the second with its
        // own move rather than a line across the gap.
        bool open = false;
        for (std::size_t i = 1; i < l.size(); ++i) {
            const CGPoint a = l[i - 1], b = l[i];
            const CGFloat len = std::hypot(b.x - a.x, b.y - a.y);
            // Both ends are distances along the whole path, and `at` is the distance already
            // covered before this segment. e <= s means the segment lies outside the stretch.
            const CGFloat s = std::max(from, at), e = std::min(to, at + len);
            if (len > 0 && e > s) {
                const auto lerp = [&](CGFloat d) {
                    const CGFloat t = (d - at) / len;
                    return CGPoint{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
                };
                if (!open) {
                    out.moveTo(lerp(s));
                    open = true;
                }
                out.addLineTo(lerp(e));
            } else if (at >= to) {
                // Distances only grow, so nothing after this point can fall inside the stretch.
                return out;
            }
            at += len;
        }
    }
    return out;
}

CGRect CAShapeLayer::drawingBounds() const {
    if (!path_ || path_->isEmpty()) return bounds();
    // A mitred corner reaches out up to the miter limit times half the width.
    const CGFloat reach = strokeColor_ ? lineWidth_ / 2 * std::max<CGFloat>(1, miterLimit_) : 0;
    // Negative insets grow the box. A width of 4 with a miter limit of 10 gives a reach of 20, so
    // the path's box grows by 21 on each side.
    return bounds().unionWith(path_->boundingBox().insetBy(-reach - 1, -reach - 1));
}

namespace {

bool paints(const std::shared_ptr<UIColor>& color) {
    return color && color->alpha() > 0;
}

// The rect holding all the points, grown by `reach` on every side.
CGRect reachOf(std::initializer_list<CGPoint> points, CGFloat reach) {
    // Starting from the first point keeps the origin out of the result; the list must therefore
    // hold at least one point.
    CGFloat x0 = points.begin()->x, y0 = points.begin()->y, x1 = x0, y1 = y0;
    for (const CGPoint& p : points)
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    return {x0 - reach, y0 - reach, x1 - x0 + 2 * reach, y1 - y0 + 2 * reach};
}

}  // namespace

// Appends to `areas` without clearing it. The rects may overlap and may claim more than is
// painted: dashes and trimming are not taken into account, so the whole path counts.
void CAShapeLayer::addInkAreas(std::vector<CGRect>& areas) const {
    if (!path_ || path_->isEmpty()) return;
    const bool strokes = paints(strokeColor_) && lineWidth_ > 0 && strokeEnd_ > strokeStart_;
    // Edges and caps (square ones to half the diagonal) keep within `side` of
    // the segments, mitres within `corner` of the points; a point more for
    // antialiased edges.
    const CGFloat side = (strokes ? lineWidth_ / 2 * std::numbers::sqrt2 : 0) + 1;
    const CGFloat corner = (strokes ? lineWidth_ / 2 * std::max<CGFloat>(std::numbers::sqrt2, miterLimit_) : 0) + 1;
    if (paints(fillColor_)) {
        // The fill takes in the inside of the path, so splitting by segment would gain little;
        // `corner` also covers any stroke on the edge.
        areas.push_back(path_->boundingBox().insetBy(-corner, -corner));
        return;
    }
    if (!strokes) return;
    // A stroke alone keeps near its segments; a curve within its control
    // points. Caps stay within `side`; a mitred join reaches as far as its
    // angle takes it, so only sharp turns need the full `corner`.
    const auto& elements = path_->elements();
    const CGFloat half = lineWidth_ / 2;
    // The end of one segment. `in` has unit length when straightIn is set, which lets join find
    // the turn's cosine by dividing by the outgoing length alone.
    struct Vertex {
        CGPoint at;
        bool straightIn = false;  // reached by a line long enough to aim by
        CGPoint in{};             // that line's direction
    };
    std::vector<Vertex> vertices;
    vertices.reserve(elements.size() + 1);
    CGPoint current{}, start{};
    // Index of the current subpath's starting vertex. The one after it ends the first segment,
    // which closeSubpath needs for its last join.
    std::size_t subpathFirst = 0;
    // The join at `v`, turning onto the line towards `next`; `straightOut`
    // says whether that is a line long enough to aim by.
    const auto join = [&](const Vertex& v, CGPoint next, bool straightOut) {
        CGFloat reach = corner;
        if (lineJoin_ != CGLineJoin::miter) {
            reach = side;
        } else if (v.straightIn && straightOut) {
            // The ratio is 1 / cos(turn / 2), written through the cosine of the turn. A right
            // angle has cosTurn 0 and ratio 1.414; with a half width of 5 and limit 10 the reach
            // is 5 * 1.485 + 1, about 8.42. A line doubling back has cosTurn -1, where the floor
            // of 1e-12 prevents a division by zero and the huge ratio selects the bevel.
            const CGFloat dx = next.x - v.at.x, dy = next.y - v.at.y;
            const CGFloat cosTurn = (v.in.x * dx + v.in.y * dy) / std::hypot(dx, dy);
            // The mitre's length over the half width; past the limit it is bevelled.
            const CGFloat ratio = std::sqrt(2 / std::max<CGFloat>(1 + cosTurn, 1e-12));
            // A little slack for the rasteriser's fixed-point directions.
            if (ratio > miterLimit_ * 1.05)
                reach = side;
            else
                reach = half * std::max<CGFloat>(std::numbers::sqrt2, std::min<CGFloat>(ratio * 1.05, miterLimit_)) + 1;
        }
        // A join within `side` is already covered by the rects of the segments that meet there.
        if (reach > side) areas.push_back(reachOf({v.at}, reach));
    };
    // Shorter lines point too loosely once rounded to the rasteriser's grid.
    constexpr CGFloat kAimable = 2;
    // The join is worked out before the new vertex is pushed, because vertices.back() must still
    // be the corner being turned, and `current` moves last because the rect and the direction
    // start from it.
    const auto lineTo = [&](CGPoint end) {
        areas.push_back(reachOf({current, end}, side));
        const CGFloat dx = end.x - current.x, dy = end.y - current.y, length = std::hypot(dx, dy);
        const bool straight = length >= kAimable;
        // The subpath's first point has a cap, not a join.
        if (vertices.size() > subpathFirst + 1) join(vertices.back(), end, straight);
        vertices.push_back({end, straight, straight ? CGPoint{dx / length, dy / length} : CGPoint{}});
        current = end;
    };
    for (const auto& e : elements) {
        switch (e.type) {
            case CGPathElementType::moveToPoint:
                start = current = e.points[0];
                areas.push_back(reachOf({start}, side));
                subpathFirst = vertices.size();
                vertices.push_back({start});
                break;
            case CGPathElementType::addLineToPoint:
                lineTo(e.points[0]);
                break;
            case CGPathElementType::addQuadCurveToPoint:
            case CGPathElementType::addCurveToPoint: {
                const bool quad = e.type == CGPathElementType::addQuadCurveToPoint;
                const CGPoint end = e.points[quad ? 1 : 2];
                if (quad)
                    areas.push_back(reachOf({current, e.points[0], e.points[1]}, side));
                else
                    areas.push_back(reachOf({current, e.points[0], e.points[1], e.points[2]}, side));
                // Joins next to a curve take the full reach.
                areas.push_back(reachOf({current}, corner));
                areas.push_back(reachOf({end}, corner));
                // straightIn stays false, so a line leaving this point takes the full corner
                // reach.
                vertices.push_back({end});
                current = end;
                break;
            }
            case CGPathElementType::closeSubpath: {
                lineTo(start);
                // The closing line joins the subpath's first segment at its start.
                const bool firstIsLine = subpathFirst + 1 < vertices.size() && vertices[subpathFirst + 1].straightIn;
                // This reference points into `vertices`. join adds to `areas` alone, and the
                // push_back that could move the storage comes after the last use.
                const Vertex& closing = vertices.back();
                if (firstIsLine)
                    join(closing, vertices[subpathFirst + 1].at, true);
                else
                    areas.push_back(reachOf({start}, corner));
                // Whatever follows a close without a move begins a new subpath at the same start,
                // as in polylines.
                subpathFirst = vertices.size();
                vertices.push_back({start});
                break;
            }
        }
    }
}

// Returns the path when a solid fill is all the layer paints, else null. The pointer refers to the
// layer's own path_, so it lasts no longer than that path, and `evenOdd` is written only on
// success. A path without elements is still returned.
const CGPath* CAShapeLayer::opaqueFillOnly(bool& evenOdd) const {
    if (!drawsOnlyItsContent() || !path_ || !fillColor_) return nullptr;
    const auto fill = fillColor_->resolved();
    if (fill->kind() == UIColor::Kind::pattern || fill->alpha() < 1) return nullptr;
    if (paints(strokeColor_) && lineWidth_ > 0 && strokeEnd_ > strokeStart_) return nullptr;
    evenOdd = fillRule_ == CAShapeLayerFillRule::evenOdd;
    return &*path_;
}

void CAShapeLayer::drawInContext(CGContext& context) {
    if (!path_ || path_->isEmpty()) return;
    // A clear fill drawn over leaves every pixel as it was.
    if (fillColor_ && (paints(fillColor_) || context.blendMode() != CGBlendMode::normal)) {
        context.beginPath();
        context.addPath(*path_);
        context.setFillColor(fillColor_);
        context.fillPath(fillRule_ == CAShapeLayerFillRule::evenOdd ? CGPathFillRule::evenOdd
                                                                    : CGPathFillRule::winding);
    }
    if (strokeColor_ && lineWidth_ > 0 && strokeEnd_ > strokeStart_) {
        // Width, caps, joins and dashes would otherwise stay set for whatever draws next in this
        // context.
        context.saveGState();
        context.beginPath();
        // An untrimmed stroke uses the original path, keeping true curves and the joins of closed
        // subpaths; a trimmed one is made of open polylines.
        if (strokeStart_ > 0 || strokeEnd_ < 1)
            context.addPath(trimmedPath(*path_, strokeStart_, strokeEnd_));
        else
            context.addPath(*path_);
        context.setStrokeColor(strokeColor_);
        context.setLineWidth(lineWidth_);
        context.setLineCap(lineCap_);
        context.setLineJoin(lineJoin_);
        context.setMiterLimit(miterLimit_);
        context.setLineDash(lineDashPhase_, lineDashPattern_);
        context.strokePath();
        context.restoreGState();
    }
}

}  // namespace platform
