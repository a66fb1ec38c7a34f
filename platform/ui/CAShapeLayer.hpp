#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/CGPath.hpp"
#include "platform/ui/CALayer.hpp"

namespace platform {

enum class CAShapeLayerFillRule { nonZero, evenOdd };

// A layer that fills and strokes a path in its own coordinates. Often used
// as another layer's mask, where only the filled area lets content show.
class CAShapeLayer : public CALayer {
public:
    static std::shared_ptr<CAShapeLayer> layer();
    CAShapeLayer();

    const std::optional<CGPath>& path() const { return path_; }
    void setPath(std::optional<CGPath> path) {
        path_ = std::move(path);
        changed();
    }
    // Shows `path` and hands back in it, emptied, the storage of the path it
    // replaces: a layer redrawn often builds its next path without allocating.
    void exchangePath(CGPath& path) {
        if (path_)
            std::swap(*path_, path);
        else
            path_ = std::exchange(path, CGPath{});
        path.clear();
        changed();
    }

    // Black by default; null fills nothing.
    const std::shared_ptr<UIColor>& fillColor() const { return fillColor_; }
    void setFillColor(std::shared_ptr<UIColor> color) {
        fillColor_ = std::move(color);
        changed();
    }
    // None by default.
    const std::shared_ptr<UIColor>& strokeColor() const { return strokeColor_; }
    void setStrokeColor(std::shared_ptr<UIColor> color) {
        strokeColor_ = std::move(color);
        changed();
    }
    CGFloat lineWidth() const { return lineWidth_; }
    void setLineWidth(CGFloat w) {
        lineWidth_ = w < 0 ? 0 : w;
        changed();
    }
    CAShapeLayerFillRule fillRule() const { return fillRule_; }
    void setFillRule(CAShapeLayerFillRule rule) {
        fillRule_ = rule;
        changed();
    }
    CGLineCap lineCap() const { return lineCap_; }
    void setLineCap(CGLineCap cap) {
        lineCap_ = cap;
        changed();
    }
    CGLineJoin lineJoin() const { return lineJoin_; }
    void setLineJoin(CGLineJoin join) {
        lineJoin_ = join;
        changed();
    }
    CGFloat miterLimit() const { return miterLimit_; }
    void setMiterLimit(CGFloat limit) {
        miterLimit_ = limit;
        changed();
    }
    const std::vector<CGFloat>& lineDashPattern() const { return lineDashPattern_; }
    void setLineDashPattern(std::vector<CGFloat> pattern) {
        lineDashPattern_ = std::move(pattern);
        changed();
    }
    CGFloat lineDashPhase() const { return lineDashPhase_; }
    void setLineDashPhase(CGFloat phase) {
        lineDashPhase_ = phase;
        changed();
    }

    // The part of the path's length that is stroked, 0...1 (fills ignore it).
    CGFloat strokeStart() const { return strokeStart_; }
    void setStrokeStart(CGFloat v);
    CGFloat strokeEnd() const { return strokeEnd_; }
    void setStrokeEnd(CGFloat v);

    // Final: masks rely on what it draws (opaqueFillOnly).
    void drawInContext(CGContext& context) final;
    // The bounds and the path with its stroke: a shape often lies outside its bounds.
    CGRect drawingBounds() const override;
    void addInkAreas(std::vector<CGRect>& areas) const override;

    // The stretch of `path` from `start` to `end` (fractions of its length) as lines.
    static CGPath trimmedPath(const CGPath& path, CGFloat start, CGFloat end);

    std::optional<AnimationValue> valueForKeyPath(const std::string& keyPath) const override;

protected:
    const CGPath* opaqueFillOnly(bool& evenOdd) const override;
    bool setPresentedValue(const std::string& keyPath, const AnimationValue& value) override;
    void saveModel() override;
    void restoreModel() override;

private:
    std::optional<CGPath> path_;
    std::shared_ptr<UIColor> fillColor_;
    std::shared_ptr<UIColor> strokeColor_;
    CGFloat lineWidth_ = 1;
    CAShapeLayerFillRule fillRule_ = CAShapeLayerFillRule::nonZero;
    CGLineCap lineCap_ = CGLineCap::butt;
    CGLineJoin lineJoin_ = CGLineJoin::miter;
    CGFloat miterLimit_ = 10;
    std::vector<CGFloat> lineDashPattern_;
    CGFloat lineDashPhase_ = 0;
    CGFloat strokeStart_ = 0;
    CGFloat strokeEnd_ = 1;
    CGFloat savedStrokeStart_ = 0, savedStrokeEnd_ = 1;
    std::shared_ptr<UIColor> savedFillColor_;
};

using CAShapeLayerPtr = std::shared_ptr<CAShapeLayer>;

}  // namespace platform
