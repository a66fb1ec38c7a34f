#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/graphics/CGPath.hpp"
#include "platform/graphics/Geometry.hpp"
#include "platform/graphics/UIColor.hpp"

namespace platform {

class UIImage;

enum class CGLineCap { butt, round, square };
enum class CGLineJoin { miter, round, bevel };
enum class CGPathDrawingMode { fill, eoFill, stroke, fillStroke, eoFillStroke };
enum class CGInterpolationQuality { defaultQuality, none, low, medium, high };

enum class CGBlendMode {
    normal,
    multiply,
    screen,
    overlay,
    darken,
    lighten,
    colorDodge,
    colorBurn,
    softLight,
    hardLight,
    difference,
    exclusion,
    hue,
    saturation,
    color,
    luminosity,
    clear,
    copy,
    sourceIn,
    sourceOut,
    sourceAtop,
    destinationOver,
    destinationIn,
    destinationOut,
    destinationAtop,
    xorMode,
    plusDarker,
    plusLighter,
};

// Colour stops for gradient drawing; locations default to even spacing.
struct CGGradient {
    std::vector<std::shared_ptr<UIColor>> colors;
    std::vector<CGFloat> locations;
};

enum CGGradientDrawingOptions : unsigned {
    kCGGradientDrawsBeforeStartLocation = 1u << 0,
    kCGGradientDrawsAfterEndLocation = 1u << 1,
};

// Pixel layouts of bitmap contexts and images.
enum class CGBitmapFormat {
    argb32,  // premultiplied 8-bit RGBA
    rgb24,   // 8-bit RGB, no alpha (opaque)
    gray8,   // one 8-bit grey channel, no alpha
};

// A drawing destination in the platform's y-down point space.
//
// Bitmap contexts scale points to pixels; the current transform starts as
// that scale. Colours are resolved against UITraitCollection::current() when
// they are set.
class CGContext {
public:
    // A bitmap context of the pixel size, holding `scale` pixels per point.
    // nullptr for an empty or absurd size.
    static std::shared_ptr<CGContext> createBitmap(int pixelWidth, int pixelHeight,
                                                   CGBitmapFormat format = CGBitmapFormat::argb32, CGFloat scale = 1);
    // A context of `size` points at `scale` (pixel sides rounded up).
    static std::shared_ptr<CGContext> createBitmap(CGSize size, CGFloat scale, bool opaque);

    // A context drawing straight into caller-owned premultiplied ARGB32 pixels
    // (a window's frame buffer). The pixels must outlive the context; nullptr
    // when the stride is too short for the width.
    static std::shared_ptr<CGContext> createWithData(std::uint8_t* pixels, int pixelWidth, int pixelHeight, int stride,
                                                     CGFloat scale);

    ~CGContext();
    CGContext(const CGContext&) = delete;
    CGContext& operator=(const CGContext&) = delete;

    int pixelWidth() const;
    int pixelHeight() const;
    CGFloat scale() const { return scale_; }
    CGBitmapFormat format() const { return format_; }
    // Size in points.
    CGSize size() const { return {pixelWidth() / scale_, pixelHeight() / scale_}; }

    void saveGState();
    void restoreGState();

    void translateBy(CGFloat tx, CGFloat ty);
    void scaleBy(CGFloat sx, CGFloat sy);
    void rotateBy(CGFloat angle);
    void concatCTM(const CGAffineTransform& t);
    // From user space to points (the pixel scale excluded).
    CGAffineTransform getCTM() const;

    // Path under construction.
    void beginPath();
    void moveTo(CGPoint p);
    void addLineTo(CGPoint p);
    void addArc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle, bool clockwise);
    void addArcToPoint(CGPoint p1, CGPoint p2, CGFloat radius);
    void addQuadCurveTo(CGPoint control, CGPoint end);
    void addCurveTo(CGPoint control1, CGPoint control2, CGPoint end);
    void addRect(const CGRect& r);
    void addEllipseInRect(const CGRect& r);
    void addPath(const CGPath& path);
    void closePath();
    bool isPathEmpty() const;

    // Drawing consumes the current path.
    void fillPath(CGPathFillRule rule = CGPathFillRule::winding);
    void eoFillPath() { fillPath(CGPathFillRule::evenOdd); }
    void strokePath();
    void drawPath(CGPathDrawingMode mode);
    void fill(const CGRect& r);
    void stroke(const CGRect& r);
    void stroke(const CGRect& r, CGFloat width);
    void fillEllipse(const CGRect& r);
    void strokeEllipse(const CGRect& r);
    // Makes the rect transparent (opaque contexts: black), as the platform does.
    void clear(const CGRect& r);
    void strokeLineSegments(const std::vector<CGPoint>& points);

    // Intersects the clip with the current path (which is consumed).
    void clip(CGPathFillRule rule = CGPathFillRule::winding);
    void eoClip() { clip(CGPathFillRule::evenOdd); }
    void clipToRect(const CGRect& r);
    // The clip's bounds in user space.
    CGRect clipBoundingBox() const;

    void setFillColor(const std::shared_ptr<UIColor>& color);
    void setStrokeColor(const std::shared_ptr<UIColor>& color);
    void setFillColor(CGFloat r, CGFloat g, CGFloat b, CGFloat a);
    void setStrokeColor(CGFloat r, CGFloat g, CGFloat b, CGFloat a);
    void setLineWidth(CGFloat width);
    void setLineCap(CGLineCap cap);
    void setLineJoin(CGLineJoin join);
    void setMiterLimit(CGFloat limit);
    // Empty `lengths` turns dashing off.
    void setLineDash(CGFloat phase, const std::vector<CGFloat>& lengths);
    void setAlpha(CGFloat alpha);
    void setBlendMode(CGBlendMode mode);
    void setShouldAntialias(bool antialias);
    void setInterpolationQuality(CGInterpolationQuality quality);
    CGFloat lineWidth() const;
    CGFloat alpha() const { return state_.alpha; }
    CGBlendMode blendMode() const { return state_.blend; }
    CGInterpolationQuality interpolationQuality() const { return state_.interpolation; }

    void drawLinearGradient(const CGGradient& gradient, CGPoint start, CGPoint end, unsigned options = 0);
    void drawRadialGradient(const CGGradient& gradient, CGPoint startCenter, CGFloat startRadius, CGPoint endCenter,
                            CGFloat endRadius, unsigned options = 0);

    // Draws the image stretched into the rect (nine-slice and tinted images
    // draw as their own rules say).
    void drawImage(const std::shared_ptr<UIImage>& image, const CGRect& rect);

    // The pixels as an image at the context's scale (a snapshot; drawing goes on).
    std::shared_ptr<UIImage> makeImage() const;
    // PNG bytes of the pixels; empty on failure.
    std::vector<std::uint8_t> pngData() const;

    // The Cairo context, for the platform's own drawing code only.
    void* nativeHandle() const { return cr_; }

    // Sends the drawing to another Cairo context until the scope ends, with
    // the colours, alpha and blend kept (the platform's own offscreens).
    class Redirect {
    public:
        Redirect(CGContext& context, void* cr) : context_(context), saved_(context.cr_) { context.cr_ = cr; }
        ~Redirect() { context_.cr_ = saved_; }
        Redirect(const Redirect&) = delete;
        Redirect& operator=(const Redirect&) = delete;

    private:
        CGContext& context_;
        void* saved_;
    };

    struct Private {};
    CGContext(Private, void* surface, CGBitmapFormat format, CGFloat scale);

private:
    struct State {
        std::shared_ptr<UIColor> fill, stroke;
        CGFloat alpha = 1;
        CGBlendMode blend = CGBlendMode::normal;
        CGInterpolationQuality interpolation = CGInterpolationQuality::defaultQuality;
    };
    // Sets the colour as Cairo's source; returns the alpha still to apply when painting.
    double setSource(const std::shared_ptr<UIColor>& color);
    void applyBlend();

    void* surface_ = nullptr;  // cairo_surface_t*
    void* cr_ = nullptr;       // cairo_t*
    CGBitmapFormat format_;
    CGFloat scale_;
    State state_;
    std::vector<State> stack_;
};

using CGContextRef = std::shared_ptr<CGContext>;

}  // namespace platform
