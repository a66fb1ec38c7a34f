/*
 * Draws shapes, gradients and images onto a Cairo image surface through the platform's context
 * calls. Path calls gather in Cairo's current path, and filling, stroking or clipping uses it up.
 * Colours, alpha and blend mode wait in state_ and reach Cairo when something is drawn, inside a
 * cairo_save and cairo_restore pair, so they do not leak into the next call; line settings, clip
 * and transform live in Cairo itself. saveGState and restoreGState therefore move two stacks
 * together. Lengths are in points, scaled to pixels by the transform set at construction.
 */
#include "platform/graphics/CGContext.hpp"

#include <cmath>
#include <optional>
#include <utility>

#include <cairo.h>

#include "platform/graphics/UIImage.hpp"
#include "platform/graphics/detail/CairoImage.hpp"

namespace platform {
namespace {

cairo_t* C(void* p) {
    return static_cast<cairo_t*>(p);
}

cairo_matrix_t toCairo(const CGAffineTransform& t) {
    cairo_matrix_t m;
    // Cairo's order xx, yx, xy, yy, x0, y0 matches a, b, c, d, tx, ty, with x' = a*x + c*y + tx.
    // fromCairo has to name the fields in this same order, or b and c swap and rotations turn the
    // other way.
    cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
    return m;
}

CGAffineTransform fromCairo(const cairo_matrix_t& m) {
    return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0};
}

cairo_operator_t toOperator(CGBlendMode mode) {
    switch (mode) {
        case CGBlendMode::normal:
            return CAIRO_OPERATOR_OVER;
        case CGBlendMode::multiply:
            return CAIRO_OPERATOR_MULTIPLY;
        case CGBlendMode::screen:
            return CAIRO_OPERATOR_SCREEN;
        case CGBlendMode::overlay:
            return CAIRO_OPERATOR_OVERLAY;
        case CGBlendMode::darken:
            return CAIRO_OPERATOR_DARKEN;
        case CGBlendMode::lighten:
            return CAIRO_OPERATOR_LIGHTEN;
        case CGBlendMode::colorDodge:
            return CAIRO_OPERATOR_COLOR_DODGE;
        case CGBlendMode::colorBurn:
            return CAIRO_OPERATOR_COLOR_BURN;
        case CGBlendMode::softLight:
            return CAIRO_OPERATOR_SOFT_LIGHT;
        case CGBlendMode::hardLight:
            return CAIRO_OPERATOR_HARD_LIGHT;
        case CGBlendMode::difference:
            return CAIRO_OPERATOR_DIFFERENCE;
        case CGBlendMode::exclusion:
            return CAIRO_OPERATOR_EXCLUSION;
        case CGBlendMode::hue:
            return CAIRO_OPERATOR_HSL_HUE;
        case CGBlendMode::saturation:
            return CAIRO_OPERATOR_HSL_SATURATION;
        case CGBlendMode::color:
            return CAIRO_OPERATOR_HSL_COLOR;
        case CGBlendMode::luminosity:
            return CAIRO_OPERATOR_HSL_LUMINOSITY;
        case CGBlendMode::clear:
            return CAIRO_OPERATOR_CLEAR;
        case CGBlendMode::copy:
            return CAIRO_OPERATOR_SOURCE;
        case CGBlendMode::sourceIn:
            return CAIRO_OPERATOR_IN;
        case CGBlendMode::sourceOut:
            return CAIRO_OPERATOR_OUT;
        case CGBlendMode::sourceAtop:
            return CAIRO_OPERATOR_ATOP;
        case CGBlendMode::destinationOver:
            return CAIRO_OPERATOR_DEST_OVER;
        case CGBlendMode::destinationIn:
            return CAIRO_OPERATOR_DEST_IN;
        case CGBlendMode::destinationOut:
            return CAIRO_OPERATOR_DEST_OUT;
        case CGBlendMode::destinationAtop:
            return CAIRO_OPERATOR_DEST_ATOP;
        case CGBlendMode::xorMode:
            return CAIRO_OPERATOR_XOR;
        // Cairo has no darkening sum; darken is the closest.
        case CGBlendMode::plusDarker:
            return CAIRO_OPERATOR_DARKEN;
        case CGBlendMode::plusLighter:
            return CAIRO_OPERATOR_ADD;
    }
    return CAIRO_OPERATOR_OVER;
}

// Operators that Cairo applies outside the drawn shape too; the platform
// composites only where the shape is, so these are clipped to it.
bool unbounded(cairo_operator_t op) {
    return op == CAIRO_OPERATOR_CLEAR || op == CAIRO_OPERATOR_SOURCE || op == CAIRO_OPERATOR_IN ||
           op == CAIRO_OPERATOR_OUT || op == CAIRO_OPERATOR_DEST_IN || op == CAIRO_OPERATOR_DEST_ATOP;
}

bool finite(CGFloat v) {
    return std::isfinite(v);
}

// Spreads colours evenly where no usable location is given. Three colours with locations {0, 0.2}
// land at 0, 0.2 and 1, the last from 2 / 2. The context alpha goes into each stop, so callers
// paint the gradient without applying it again.
void addStops(cairo_pattern_t* p, const CGGradient& g, CGFloat alpha) {
    const std::size_t n = g.colors.size();
    for (std::size_t i = 0; i < n; ++i) {
        // One colour would divide by zero, so it sits at 0.
        CGFloat loc = n == 1 ? 0 : CGFloat(i) / CGFloat(n - 1);
        if (i < g.locations.size() && finite(g.locations[i])) loc = std::clamp(g.locations[i], 0.0, 1.0);
        CGFloat r = 0, gr = 0, b = 0, a = 0;
        // A null colour still gets its stop, as transparent black, so the others keep their
        // places.
        if (g.colors[i]) g.colors[i]->getRed(&r, &gr, &b, &a);
        cairo_pattern_add_color_stop_rgba(p, loc, r, gr, b, a * alpha);
    }
}

}  // namespace

cairo_operator_t detail::cairoOperator(CGBlendMode mode) {
    return toOperator(mode);
}

std::shared_ptr<CGContext> CGContext::createBitmap(int pixelWidth, int pixelHeight, CGBitmapFormat format,
                                                   CGFloat scale) {
    if (pixelWidth <= 0 || pixelHeight <= 0 || !detail::bitmapSizeAllowed(pixelWidth, pixelHeight)) return nullptr;
    if (!finite(scale) || scale <= 0) return nullptr;
    cairo_surface_t* s = cairo_image_surface_create(
        format == CGBitmapFormat::argb32 ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, pixelWidth, pixelHeight);
    // Cairo reports failure through an error surface rather than null, and that one has to be
    // destroyed too.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    return std::make_shared<CGContext>(Private{}, s, format, scale);
}

// Draws straight into the caller's pixels, which must outlive the context: its destructor still
// flushes to them. Rows may be padded but not short, so 10 pixels at 4 bytes need a stride of at
// least 40.
std::shared_ptr<CGContext> CGContext::createWithData(std::uint8_t* pixels, int pixelWidth, int pixelHeight, int stride,
                                                     CGFloat scale) {
    if (!pixels || pixelWidth <= 0 || pixelHeight <= 0 || !detail::bitmapSizeAllowed(pixelWidth, pixelHeight))
        return nullptr;
    if (!finite(scale) || scale <= 0 || stride < cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, pixelWidth))
        return nullptr;
    cairo_surface_t* s =
        cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, pixelWidth, pixelHeight, stride);
    // Also catches a stride that is long enough but not aligned as Cairo demands.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    return std::make_shared<CGContext>(Private{}, s, CGBitmapFormat::argb32, scale);
}

namespace {

// The pixel sides of `size` points at `scale`, rounded up; none for an empty
// or absurd size.
std::optional<std::pair<int, int>> pixelSides(CGSize size, CGFloat scale) {
    if (!finite(size.width) || !finite(size.height) || !finite(scale) || scale <= 0) return std::nullopt;
    // The small subtraction absorbs floating-point noise: 300.00000000001 gives 300 pixels, not
    // 301, while 99.9 still rounds up to 100. A size of 0 ends at 0 and is refused below.
    const double w = std::ceil(size.width * scale - 1e-9), h = std::ceil(size.height * scale - 1e-9);
    if (w <= 0 || h <= 0 || !detail::bitmapSizeAllowed(static_cast<long long>(w), static_cast<long long>(h)))
        return std::nullopt;
    return std::pair{static_cast<int>(w), static_cast<int>(h)};
}

// Cairo identifies user data by the key's address, so the content does not matter, but the object
// must stay in place.
const cairo_user_data_key_t kOwnedPixels{};

void releasePixels(void* held) {
    delete static_cast<std::shared_ptr<CGBitmap>*>(held);
}

}  // namespace

std::shared_ptr<CGContext> CGContext::createBitmap(CGSize size, CGFloat scale, bool opaque) {
    const auto sides = pixelSides(size, scale);
    if (!sides) return nullptr;
    return createBitmap(sides->first, sides->second, opaque ? CGBitmapFormat::rgb24 : CGBitmapFormat::argb32, scale);
}

// Makes one pixel buffer with two owners: the caller through out.pixels, and the Cairo surface
// through its user data. Both fields are filled in at the very end, so a failure leaves them as
// they began.
detail::ImageContext detail::createImageContext(CGSize size, CGFloat scale) {
    ImageContext out;
    const auto sides = pixelSides(size, scale);
    if (!sides) return out;
    auto pixels = std::make_shared<CGBitmap>(makeBitmap(sides->first, sides->second, CGBitmapFormat::argb32));
    if (pixels->data.empty()) return out;
    auto context = CGContext::createWithData(pixels->data.data(), pixels->width, pixels->height, pixels->stride, scale);
    if (!context) return out;
    // The surface holds the pixels too, so a context kept past the image
    // still draws into live memory.
    auto* held = new std::shared_ptr<CGBitmap>(pixels);
    cairo_surface_t* surface = cairo_get_target(C(context->nativeHandle()));
    // Cairo does not run the release function when attaching fails, so the holder is deleted by
    // hand.
    if (cairo_surface_set_user_data(surface, &kOwnedPixels, held, releasePixels) != CAIRO_STATUS_SUCCESS) {
        delete held;
        return out;
    }
    out.context = std::move(context);
    out.pixels = std::move(pixels);
    return out;
}

CGContext::CGContext(Private, void* surface, CGBitmapFormat format, CGFloat scale)
    : surface_(surface), format_(format), scale_(scale) {
    cairo_t* cr = cairo_create(static_cast<cairo_surface_t*>(surface));
    cr_ = cr;
    if (format == CGBitmapFormat::rgb24 || format == CGBitmapFormat::gray8) {
        // Opaque contexts start black, as the platform's do.
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
    }
    // Comes before any caller's transform, so user units are points: at scale 2 the default line
    // width of 1 covers 2 pixels.
    cairo_scale(cr, scale, scale);
    cairo_set_line_width(cr, 1);
    cairo_set_miter_limit(cr, 10);
    state_.fill = UIColor::blackColor();
    state_.stroke = UIColor::blackColor();
}

CGContext::~CGContext() {
    // Flushes while the surface is alive, so that pixels lent by a caller hold the finished
    // drawing. Cairo's context has its own reference to the surface, so the one from creation is
    // dropped separately, after it.
    cairo_surface_flush(static_cast<cairo_surface_t*>(surface_));
    cairo_destroy(C(cr_));
    cairo_surface_destroy(static_cast<cairo_surface_t*>(surface_));
}

int CGContext::pixelWidth() const {
    return cairo_image_surface_get_width(static_cast<cairo_surface_t*>(surface_));
}
int CGContext::pixelHeight() const {
    return cairo_image_surface_get_height(static_cast<cairo_surface_t*>(surface_));
}

// Cairo does not know the fields of state_, so the cairo_save here needs its entry in stack_;
// restoreGState uses that stack to tell whether Cairo has anything to restore.
void CGContext::saveGState() {
    cairo_save(C(cr_));
    stack_.push_back(state_);
}

void CGContext::restoreGState() {
    if (stack_.empty()) return;  // unbalanced restores are ignored rather than corrupting Cairo's stack
    cairo_restore(C(cr_));
    state_ = stack_.back();
    stack_.pop_back();
}

void CGContext::concatCTM(const CGAffineTransform& t) {
    if (!finite(t.a) || !finite(t.b) || !finite(t.c) || !finite(t.d) || !finite(t.tx) || !finite(t.ty)) return;
    cairo_matrix_t m = toCairo(t);
    // A singular transform would put Cairo into a permanent error state; it
    // would draw nothing anyway.
    if (cairo_matrix_invert(&m) != CAIRO_STATUS_SUCCESS) return;
    m = toCairo(t);
    cairo_transform(C(cr_), &m);
}

void CGContext::translateBy(CGFloat tx, CGFloat ty) {
    concatCTM(CGAffineTransform::translation(tx, ty));
}
void CGContext::scaleBy(CGFloat sx, CGFloat sy) {
    concatCTM(CGAffineTransform::scale(sx, sy));
}
void CGContext::rotateBy(CGFloat angle) {
    concatCTM(CGAffineTransform::rotation(angle));
}

CGAffineTransform CGContext::getCTM() const {
    cairo_matrix_t m;
    cairo_get_matrix(C(cr_), &m);
    // Cairo's matrix includes the scale from construction; dividing it out gives the caller
    // points. A fresh context at scale 2 has 2 on Cairo's diagonal and reports 1.
    return fromCairo(m).concatenating(CGAffineTransform::scale(1 / scale_, 1 / scale_));
}

void CGContext::beginPath() {
    cairo_new_path(C(cr_));
}

void CGContext::moveTo(CGPoint p) {
    if (finite(p.x) && finite(p.y)) cairo_move_to(C(cr_), p.x, p.y);
}

void CGContext::addLineTo(CGPoint p) {
    if (!finite(p.x) || !finite(p.y)) return;
    // Without a current point the line has no start, so its end only opens a subpath.
    if (cairo_has_current_point(C(cr_)))
        cairo_line_to(C(cr_), p.x, p.y);
    else
        cairo_move_to(C(cr_), p.x, p.y);
}

// Appends to the current path rather than replacing it. Cairo transforms points as they arrive, so
// a later change of the transform does not move them.
void CGContext::addPath(const CGPath& path) {
    cairo_t* cr = C(cr_);
    for (const CGPathElement& e : path.elements()) {
        switch (e.type) {
            case CGPathElementType::moveToPoint:
                cairo_move_to(cr, e.points[0].x, e.points[0].y);
                break;
            case CGPathElementType::addLineToPoint:
                addLineTo(e.points[0]);
                break;
            case CGPathElementType::addQuadCurveToPoint: {
                // These hold the control point only until a current point is found, so a quad with
                // none starts at its control.
                double x0 = e.points[0].x, y0 = e.points[0].y;
                if (cairo_has_current_point(cr))
                    cairo_get_current_point(cr, &x0, &y0);
                else
                    cairo_move_to(cr, x0, y0);
                const CGPoint c = e.points[0], p = e.points[1];
                // Cairo has cubic curves only, so each control point goes two thirds of the way
                // from an end to the quad's control. From (0,0) over (30,60) to (60,0) they are
                // (20,40) and (40,40).
                cairo_curve_to(cr, x0 + 2.0 / 3.0 * (c.x - x0), y0 + 2.0 / 3.0 * (c.y - y0),
                               p.x + 2.0 / 3.0 * (c.x - p.x), p.y + 2.0 / 3.0 * (c.y - p.y), p.x, p.y);
                break;
            }
            case CGPathElementType::addCurveToPoint:
                if (!cairo_has_current_point(cr)) cairo_move_to(cr, e.points[0].x, e.points[0].y);
                cairo_curve_to(cr, e.points[0].x, e.points[0].y, e.points[1].x, e.points[1].y, e.points[2].x,
                               e.points[2].y);
                break;
            case CGPathElementType::closeSubpath:
                cairo_close_path(cr);
                break;
        }
    }
}

namespace {
// Builds a one-off path starting at the context's current point.
CGPath pathFrom(cairo_t* cr) {
    CGPath p;
    if (cairo_has_current_point(cr)) {
        double x, y;
        cairo_get_current_point(cr, &x, &y);
        p.moveTo({x, y});
    }
    return p;
}

// Drops the leading move of a path built by pathFrom so the context's own
// current point continues it.
CGPath tail(const CGPath& p, bool hadCurrent) {
    // With no current point the path's own first move is needed, so it stays whole.
    if (!hadCurrent) return p;
    CGPath out;
    bool first = true;
    for (const CGPathElement& e : p.elements()) {
        // Skips the first element without looking at its type, so the path must begin with its
        // move.
        if (first) {
            first = false;
            continue;
        }
        switch (e.type) {
            case CGPathElementType::moveToPoint:
                out.moveTo(e.points[0]);
                break;
            case CGPathElementType::addLineToPoint:
                out.addLineTo(e.points[0]);
                break;
            case CGPathElementType::addQuadCurveToPoint:
                out.addQuadCurveTo(e.points[0], e.points[1]);
                break;
            case CGPathElementType::addCurveToPoint:
                out.addCurveTo(e.points[0], e.points[1], e.points[2]);
                break;
            case CGPathElementType::closeSubpath:
                out.closeSubpath();
                break;
        }
    }
    return out;
}
}  // namespace

// CGPath works out the geometry, starting from the context's current point. That seed is removed
// before replaying, since a second move would start a new subpath and cut the arc off from the
// lines before it.
void CGContext::addArc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle, bool clockwise) {
    const bool had = cairo_has_current_point(C(cr_));
    CGPath p = pathFrom(C(cr_));
    p.addArc(center, radius, startAngle, endAngle, clockwise);
    addPath(tail(p, had));
}

void CGContext::addArcToPoint(CGPoint p1, CGPoint p2, CGFloat radius) {
    const bool had = cairo_has_current_point(C(cr_));
    CGPath p = pathFrom(C(cr_));
    p.addArcToPoint(p1, p2, radius);
    addPath(tail(p, had));
}

void CGContext::addQuadCurveTo(CGPoint control, CGPoint end) {
    // This path knows nothing of the context's current point, so it opens with a move of its own,
    // which tail drops when the context can continue.
    CGPath p;
    p.addQuadCurveTo(control, end);
    // A quad without a current point starts at its control point, as CGPath does.
    addPath(cairo_has_current_point(C(cr_)) ? tail(p, true) : p);
}

void CGContext::addCurveTo(CGPoint c1, CGPoint c2, CGPoint end) {
    CGPath p;
    p.addCurveTo(c1, c2, end);
    addPath(cairo_has_current_point(C(cr_)) ? tail(p, true) : p);
}

void CGContext::addRect(const CGRect& r) {
    CGPath p;
    p.addRect(r);
    addPath(p);
}

void CGContext::addEllipseInRect(const CGRect& r) {
    CGPath p;
    p.addEllipseInRect(r);
    addPath(p);
}

void CGContext::closePath() {
    if (cairo_has_current_point(C(cr_))) cairo_close_path(C(cr_));
}

bool CGContext::isPathEmpty() const {
    cairo_path_t* p = cairo_copy_path(C(cr_));
    const bool empty = p->num_data == 0;
    cairo_path_destroy(p);
    return empty;
}

// Sets the given colour as Cairo's source and returns the alpha the caller must still apply. Plain
// colours return 1, as their alpha is already in the source: 0.5 under a context alpha of 0.5 is
// set as 0.25. Image patterns have no place for it, so it comes back to the caller.
double CGContext::setSource(const std::shared_ptr<UIColor>& color) {
    cairo_t* cr = C(cr_);
    auto c = color ? color->resolved() : UIColor::clearColor();
    if (c->kind() == UIColor::Kind::pattern && c->patternImage() && !c->patternImage()->isEmpty()) {
        const auto& img = c->patternImage();
        cairo_surface_t* s = detail::newSourceSurface(img->bitmap());
        if (s) {
            cairo_pattern_t* pat = cairo_pattern_create_for_surface(s);
            cairo_pattern_set_extend(pat, CAIRO_EXTEND_REPEAT);
            cairo_matrix_t m;
            cairo_matrix_init_scale(&m, img->scale(), img->scale());  // user points -> image pixels
            // The matrix maps user space to pattern space, so at scale 2 a tile 40 pixels wide
            // repeats every 20 points.
            cairo_pattern_set_matrix(pat, &m);
            // Keep the pixels alive as long as the pattern.
            auto* hold = new std::shared_ptr<UIImage>(img);
            static cairo_user_data_key_t key;
            cairo_pattern_set_user_data(pat, &key, hold,
                                        [](void* p) { delete static_cast<std::shared_ptr<UIImage>*>(p); });
            cairo_set_source(cr, pat);
            cairo_pattern_destroy(pat);
            cairo_surface_destroy(s);
            return state_.alpha * c->alpha();
        }
    }
    CGFloat r = 0, g = 0, b = 0, a = 0;
    c->getRed(&r, &g, &b, &a);
    cairo_set_source_rgba(cr, r, g, b, a * state_.alpha);
    return 1;
}

// Call it between cairo_save and cairo_restore, or the operator stays on for later drawing.
void CGContext::applyBlend() {
    cairo_set_operator(C(cr_), toOperator(state_.blend));
}

// Consumes the current path. cairo_fill takes no alpha and lets some operators reach past the
// shape, so those cases clip to the path and paint through the clip.
void CGContext::fillPath(CGPathFillRule rule) {
    cairo_t* cr = C(cr_);
    cairo_save(cr);
    const double paintAlpha = setSource(state_.fill);
    applyBlend();
    cairo_set_fill_rule(cr, rule == CGPathFillRule::evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    // Reads back the operator, so applyBlend has to come first.
    if (unbounded(cairo_get_operator(cr)) || paintAlpha < 1) {
        cairo_clip(cr);
        cairo_paint_with_alpha(cr, paintAlpha);
    } else {
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
}

void CGContext::strokePath() {
    cairo_t* cr = C(cr_);
    cairo_save(cr);
    const double paintAlpha = setSource(state_.stroke);
    applyBlend();
    if (paintAlpha < 1) {
        // cairo_stroke takes no alpha either, so the stroke is drawn into a group and the group is
        // painted at paintAlpha.
        cairo_push_group(cr);
        cairo_stroke(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, paintAlpha);
    } else {
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
}

void CGContext::drawPath(CGPathDrawingMode mode) {
    cairo_t* cr = C(cr_);
    const bool fill = mode != CGPathDrawingMode::stroke;
    const bool stroke = mode == CGPathDrawingMode::stroke || mode == CGPathDrawingMode::fillStroke ||
                        mode == CGPathDrawingMode::eoFillStroke;
    const bool eo = mode == CGPathDrawingMode::eoFill || mode == CGPathDrawingMode::eoFillStroke;
    // fillPath empties the path, and cairo_save does not keep paths, so the stroke needs a copy
    // taken first. The stroke comes second, so the inner half of its line lies over the fill.
    cairo_path_t* path = cairo_copy_path(cr);
    if (fill) fillPath(eo ? CGPathFillRule::evenOdd : CGPathFillRule::winding);
    if (stroke) {
        cairo_append_path(cr, path);
        strokePath();
    }
    cairo_path_destroy(path);
}

// Starts a new path, so anything the caller was building is lost; the other rectangle and ellipse
// shortcuts do the same.
void CGContext::fill(const CGRect& r) {
    beginPath();
    addRect(r);
    fillPath();
}

void CGContext::stroke(const CGRect& r) {
    beginPath();
    addRect(r);
    strokePath();
}

void CGContext::stroke(const CGRect& r, CGFloat width) {
    saveGState();
    setLineWidth(width);
    stroke(r);
    restoreGState();
}

void CGContext::fillEllipse(const CGRect& r) {
    beginPath();
    addEllipseInRect(r);
    fillPath();
}

void CGContext::strokeEllipse(const CGRect& r) {
    beginPath();
    addEllipseInRect(r);
    strokePath();
}

void CGContext::clear(const CGRect& r) {
    cairo_t* cr = C(cr_);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, r.origin.x, r.origin.y, r.size.width, r.size.height);
    // An opaque surface has no alpha to clear, so it is painted black, its starting colour.
    if (format_ == CGBitmapFormat::argb32) {
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    } else {
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgb(cr, 0, 0, 0);
    }
    cairo_fill(cr);
    cairo_restore(cr);
}

void CGContext::strokeLineSegments(const std::vector<CGPoint>& points) {
    beginPath();
    // Points go in pairs: five of them give two lines and the last is ignored. Writing i + 1 <
    // size also keeps an empty list from wrapping below zero.
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        moveTo(points[i]);
        addLineTo(points[i + 1]);
    }
    strokePath();
}

// Intersects with the present clip, so it can only shrink; restoreGState is the way back to a
// wider one. The path is used up.
void CGContext::clip(CGPathFillRule rule) {
    cairo_t* cr = C(cr_);
    cairo_set_fill_rule(cr, rule == CGPathFillRule::evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    cairo_clip(cr);
}

void CGContext::clipToRect(const CGRect& r) {
    cairo_t* cr = C(cr_);
    // Taken before cairo_new_path, since cairo_clip would otherwise include the caller's path and
    // then discard it.
    cairo_path_t* saved = cairo_copy_path(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, r.origin.x, r.origin.y, r.size.width, r.size.height);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_clip(cr);
    cairo_append_path(cr, saved);  // the path under construction survives, as on the platform
    cairo_path_destroy(saved);
}

CGRect CGContext::clipBoundingBox() const {
    double x0, y0, x1, y1;
    // Cairo answers in user space, so the box follows the current transform.
    cairo_clip_extents(C(cr_), &x0, &y0, &x1, &y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

void CGContext::setFillColor(const std::shared_ptr<UIColor>& color) {
    state_.fill = color ? color->resolved() : UIColor::clearColor();
}
void CGContext::setStrokeColor(const std::shared_ptr<UIColor>& color) {
    state_.stroke = color ? color->resolved() : UIColor::clearColor();
}
void CGContext::setFillColor(CGFloat r, CGFloat g, CGFloat b, CGFloat a) {
    state_.fill = UIColor::rgba(r, g, b, a);
}
void CGContext::setStrokeColor(CGFloat r, CGFloat g, CGFloat b, CGFloat a) {
    state_.stroke = UIColor::rgba(r, g, b, a);
}

void CGContext::setLineWidth(CGFloat width) {
    if (finite(width) && width >= 0) cairo_set_line_width(C(cr_), width);
}
CGFloat CGContext::lineWidth() const {
    return cairo_get_line_width(C(cr_));
}

void CGContext::setLineCap(CGLineCap cap) {
    cairo_set_line_cap(C(cr_), cap == CGLineCap::round    ? CAIRO_LINE_CAP_ROUND
                               : cap == CGLineCap::square ? CAIRO_LINE_CAP_SQUARE
                                                          : CAIRO_LINE_CAP_BUTT);
}

void CGContext::setLineJoin(CGLineJoin join) {
    cairo_set_line_join(C(cr_), join == CGLineJoin::round   ? CAIRO_LINE_JOIN_ROUND
                                : join == CGLineJoin::bevel ? CAIRO_LINE_JOIN_BEVEL
                                                            : CAIRO_LINE_JOIN_MITER);
}

void CGContext::setMiterLimit(CGFloat limit) {
    if (finite(limit) && limit > 0) cairo_set_miter_limit(C(cr_), limit);
}

void CGContext::setLineDash(CGFloat phase, const std::vector<CGFloat>& lengths) {
    // Cairo rejects negative or all-zero dash arrays by disabling the whole
    // context; such patterns draw a solid line here instead.
    bool valid = !lengths.empty() && finite(phase);
    bool anyPositive = false;
    // {4, -2} and {0, 0} both end as a solid line, while {0, 3} is passed on, since one positive
    // length is enough.
    for (CGFloat l : lengths) {
        if (!finite(l) || l < 0) valid = false;
        if (l > 0) anyPositive = true;
    }
    if (!valid || !anyPositive) {
        cairo_set_dash(C(cr_), nullptr, 0, 0);
        return;
    }
    cairo_set_dash(C(cr_), lengths.data(), static_cast<int>(lengths.size()), phase);
}

void CGContext::setAlpha(CGFloat alpha) {
    // 1.7 becomes 1, and NaN becomes 1 as well. The value is read when something is drawn, so
    // shapes drawn earlier keep theirs.
    state_.alpha = finite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 1;
}
void CGContext::setBlendMode(CGBlendMode mode) {
    state_.blend = mode;
}
void CGContext::setShouldAntialias(bool antialias) {
    cairo_set_antialias(C(cr_), antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
}
void CGContext::setInterpolationQuality(CGInterpolationQuality quality) {
    state_.interpolation = quality;
}

// Paints the whole clip area, not the current path, and the path is dropped. PAD extends the end
// colours on both sides, so when just one side is wanted a clip removes the other.
void CGContext::drawLinearGradient(const CGGradient& gradient, CGPoint start, CGPoint end, unsigned options) {
    if (gradient.colors.empty()) return;
    cairo_t* cr = C(cr_);
    cairo_pattern_t* p = cairo_pattern_create_linear(start.x, start.y, end.x, end.y);
    addStops(p, gradient, state_.alpha);
    const bool extend = options & (kCGGradientDrawsBeforeStartLocation | kCGGradientDrawsAfterEndLocation);
    cairo_pattern_set_extend(p, extend ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_NONE);
    cairo_save(cr);
    cairo_new_path(cr);
    if (extend && (options & 3u) != 3u) {
        // Only one side extends: clip away the other half-plane.
        const CGFloat dx = end.x - start.x, dy = end.y - start.y, far = 1e5;
        // The clip begins at the end that must not extend. From (0,0) to (100,0) with only the
        // start side extended, edge is (100,0) and the direction turns to (-1,0), so the quad
        // covers x from -99900 to 100 and nothing is painted past the end.
        const CGPoint edge = (options & kCGGradientDrawsBeforeStartLocation) ? end : start;
        const CGFloat sgn = (options & kCGGradientDrawsBeforeStartLocation) ? -1 : 1;
        const CGFloat len = std::hypot(dx, dy);
        // Equal points give no direction to clip along, and their distance of 0 cannot be divided
        // by.
        if (len > 0) {
            const CGFloat ux = dx / len * sgn, uy = dy / len * sgn, px = -uy, py = ux;
            cairo_move_to(cr, edge.x + px * far, edge.y + py * far);
            cairo_line_to(cr, edge.x - px * far, edge.y - py * far);
            cairo_line_to(cr, edge.x - px * far + ux * far, edge.y - py * far + uy * far);
            cairo_line_to(cr, edge.x + px * far + ux * far, edge.y + py * far + uy * far);
            cairo_close_path(cr);
            cairo_clip(cr);
        }
    }
    cairo_set_source(cr, p);
    applyBlend();
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(p);
}

void CGContext::drawRadialGradient(const CGGradient& gradient, CGPoint startCenter, CGFloat startRadius,
                                   CGPoint endCenter, CGFloat endRadius, unsigned options) {
    if (gradient.colors.empty()) return;
    cairo_t* cr = C(cr_);
    // Negative radii count as 0, and so does NaN, because std::max returns its first argument when
    // the comparison is false.
    cairo_pattern_t* p = cairo_pattern_create_radial(startCenter.x, startCenter.y, std::max(0.0, startRadius),
                                                     endCenter.x, endCenter.y, std::max(0.0, endRadius));
    addStops(p, gradient, state_.alpha);
    cairo_pattern_set_extend(p, (options & kCGGradientDrawsAfterEndLocation) ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_NONE);
    cairo_save(cr);
    cairo_set_source(cr, p);
    applyBlend();
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(p);
}

void CGContext::drawImage(const std::shared_ptr<UIImage>& image, const CGRect& rect) {
    if (image) image->drawInContext(*this, rect);
}

std::shared_ptr<UIImage> CGContext::makeImage() const {
    auto* s = static_cast<cairo_surface_t*>(surface_);
    // Pixels are read straight from memory next, so pending drawing has to be finished first.
    cairo_surface_flush(s);
    // The scale goes along so the image keeps its size in points: 200 pixels at scale 2 make 100.
    return UIImage::imageWithBitmap(detail::bitmapFromSurface(s, format_), scale_);
}

std::vector<std::uint8_t> CGContext::pngData() const {
    // Grey contexts draw in colour and are reduced to grey by the image.
    if (format_ == CGBitmapFormat::gray8) return makeImage()->pngData();
    auto* s = static_cast<cairo_surface_t*>(surface_);
    cairo_surface_flush(s);
    return detail::pngOfPixels(cairo_image_surface_get_data(s), cairo_image_surface_get_width(s),
                               cairo_image_surface_get_height(s), cairo_image_surface_get_stride(s), format_);
}

}  // namespace platform
