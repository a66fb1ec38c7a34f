#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/CGPath.hpp"
#include "platform/animation/AnimationValue.hpp"
#include "platform/graphics/Geometry.hpp"

namespace platform {

class UIColor;
class CAAnimation;
class AnimationSet;
class UIView;
class CGContext;
class CALayer;

// Corners of a layer that `cornerRadius` rounds.
enum CACornerMask : unsigned {
    kCALayerMinXMinYCorner = 1u << 0,
    kCALayerMaxXMinYCorner = 1u << 1,
    kCALayerMinXMaxYCorner = 1u << 2,
    kCALayerMaxXMaxYCorner = 1u << 3,
};
inline constexpr unsigned kCALayerAllCorners = 0xF;

// What the screen shows that changed since a host last painted it. Layers
// in a visible window report their changes; hosts repaint only when there
// are any, and only the damaged part when it is known. Main thread only.
class ScreenDamage {
public:
    struct Area {
        bool any = false;
        bool full = false;  // the whole screen, or
        CGRect rect;        // this part of it, in screen points
    };
    // `contentOnly`: just the layer's own drawing changed, within its bounds.
    static void noteLayerChange(const CALayer& layer, bool contentOnly);
    // Something beyond any one layer changed (windows, the screen's size).
    static void noteScreenChange();
    // What changed since the last take, and forget it.
    static Area take();
};

// A node of the drawing tree. Geometry follows the platform: the layer's
// `bounds` is its own coordinate space, placed in the superlayer so that the
// `anchorPoint` (unit coordinates of the bounds) sits at `position`, with
// `transform` applied around that point. A view's layer is the view's
// geometry; extra sublayers (shapes, gradients) draw between the view's own
// content and its subviews in sublayer order.
class CALayer : public std::enable_shared_from_this<CALayer> {
public:
    static std::shared_ptr<CALayer> layer();
    static std::shared_ptr<CALayer> create() { return layer(); }

    CALayer();
    virtual ~CALayer();
    CALayer(const CALayer&) = delete;
    CALayer& operator=(const CALayer&) = delete;

    // Geometry.
    CGRect bounds() const { return bounds_; }
    void setBounds(const CGRect& bounds);
    CGPoint position() const { return position_; }
    void setPosition(CGPoint position);
    CGPoint anchorPoint() const { return anchorPoint_; }
    void setAnchorPoint(CGPoint anchorPoint);
    CGAffineTransform affineTransform() const { return transform_; }
    void setAffineTransform(const CGAffineTransform& t);
    CGAffineTransform transform() const { return transform_; }
    void setTransform(const CGAffineTransform& t) { setAffineTransform(t); }
    // The bounding box of the transformed bounds in the superlayer.
    CGRect frame() const;
    void setFrame(const CGRect& frame);
    // Maps points of this layer's bounds into the superlayer's.
    CGAffineTransform transformToSuperlayer() const;

    // Tree.
    std::shared_ptr<CALayer> superlayer() const { return superlayer_ ? superlayer_->weak_from_this().lock() : nullptr; }
    const std::vector<std::shared_ptr<CALayer>>& sublayers() const { return sublayers_; }
    void addSublayer(const std::shared_ptr<CALayer>& layer);
    void insertSublayer(const std::shared_ptr<CALayer>& layer, std::size_t index);
    void insertSublayerBelow(const std::shared_ptr<CALayer>& layer, const std::shared_ptr<CALayer>& sibling);
    void insertSublayerAbove(const std::shared_ptr<CALayer>& layer, const std::shared_ptr<CALayer>& sibling);
    void removeFromSuperlayer();
    void replaceSublayer(const std::shared_ptr<CALayer>& old, const std::shared_ptr<CALayer>& replacement);

    CGPoint convertPointToLayer(CGPoint p, const CALayer* layer) const;
    CGPoint convertPointFromLayer(CGPoint p, const CALayer* layer) const;
    CGRect convertRectToLayer(const CGRect& r, const CALayer* layer) const;
    CGRect convertRectFromLayer(const CGRect& r, const CALayer* layer) const;

    // The view this layer backs, when it backs one.
    std::shared_ptr<UIView> delegate() const { return delegate_.lock(); }

    // Appearance.
    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden) {
        if (hidden != hidden_) changed();
        hidden_ = hidden;
    }
    float opacity() const { return opacity_; }
    void setOpacity(float opacity);
    const std::shared_ptr<UIColor>& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::shared_ptr<UIColor> color);
    CGFloat cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(CGFloat r) {
        cornerRadius_ = r < 0 ? 0 : r;
        changed();
    }
    unsigned maskedCorners() const { return maskedCorners_; }
    void setMaskedCorners(unsigned corners) {
        maskedCorners_ = corners & kCALayerAllCorners;
        changed();
    }
    CGFloat borderWidth() const { return borderWidth_; }
    void setBorderWidth(CGFloat w) {
        borderWidth_ = w < 0 ? 0 : w;
        changed();
    }
    const std::shared_ptr<UIColor>& borderColor() const { return borderColor_; }
    void setBorderColor(std::shared_ptr<UIColor> color) {
        borderColor_ = std::move(color);
        changed();
    }
    bool masksToBounds() const { return masksToBounds_; }
    void setMasksToBounds(bool v) {
        if (v != masksToBounds_) changed();
        masksToBounds_ = v;
    }

    const std::shared_ptr<UIColor>& shadowColor() const { return shadowColor_; }
    void setShadowColor(std::shared_ptr<UIColor> color) {
        shadowColor_ = std::move(color);
        changed();
    }
    float shadowOpacity() const { return shadowOpacity_; }
    void setShadowOpacity(float o);
    CGSize shadowOffset() const { return shadowOffset_; }
    void setShadowOffset(CGSize o) {
        shadowOffset_ = o;
        changed();
    }
    CGFloat shadowRadius() const { return shadowRadius_; }
    void setShadowRadius(CGFloat r) {
        shadowRadius_ = r < 0 ? 0 : r;
        changed();
    }

    // Only the mask's alpha counts: content shows where the mask is opaque.
    // The mask lives in this layer's coordinates and belongs to no tree.
    const std::shared_ptr<CALayer>& mask() const { return mask_; }
    void setMask(std::shared_ptr<CALayer> mask);

    // Sublayers draw in order of zPosition, then in sublayer order.
    CGFloat zPosition() const { return zPosition_; }
    void setZPosition(CGFloat z) {
        if (z != zPosition_) changed();
        zPosition_ = z;
    }
    // Pixels per point of the layer's drawing; hosts render at their own scale.
    CGFloat contentsScale() const { return contentsScale_; }
    void setContentsScale(CGFloat scale) { contentsScale_ = scale > 0 ? scale : contentsScale_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Marks the layer's own drawing stale; hosts redraw what is marked.
    void setNeedsDisplay() {
        needsDisplay_ = true;
        contentChanged();
    }
    bool needsDisplay() const { return needsDisplay_; }
    void clearNeedsDisplay() { needsDisplay_ = false; }

    // Draws this layer's own content (between background and border) in
    // its bounds coordinates. Plain layers draw nothing; a view's layer
    // draws through the view.
    virtual void drawInContext(CGContext& context);
    // What `drawInContext` may cover, in its bounds coordinates: the bounds,
    // unless the layer draws past them.
    virtual CGRect drawingBounds() const { return bounds_; }
    // Rects, in its bounds coordinates, that hold every pixel `drawInContext`
    // can leave: the drawing bounds unless the layer knows tighter.
    virtual void addInkAreas(std::vector<CGRect>& areas) const { areas.push_back(drawingBounds()); }
    // What rendering the layer may cover, in its bounds coordinates: its own
    // drawing, its sublayers' (unless it masks to its bounds) and its shadow,
    // with room for antialiased edges.
    CGRect renderedBounds() const;

    // Renders the layer and its sublayers into `context`, in this layer's
    // coordinate space: shadow, background, content, sublayers, border;
    // clipped when masking to bounds, then masked and faded as a group.
    void renderInContext(const std::shared_ptr<CGContext>& context);

    // The outline of the bounds with `cornerRadius` on `maskedCorners`.
    CGPath roundedBoundsPath() const;

    // --- Animations ---
    // Runs `animation` on this layer under `key` (replacing one with the same key).
    void addAnimation(std::shared_ptr<CAAnimation> animation, const std::string& key);
    void removeAnimationForKey(const std::string& key);
    void removeAllAnimations();
    std::shared_ptr<CAAnimation> animationForKey(const std::string& key) const;
    std::vector<std::string> animationKeys() const;
    // The layer's running animations, made on first use.
    const std::shared_ptr<AnimationSet>& animations();

    // Model values of the animatable key paths ("opacity", "position",
    // "bounds", "transform", "backgroundColor", "cornerRadius", ...).
    virtual std::optional<AnimationValue> valueForKeyPath(const std::string& keyPath) const;

    // While one lives, every layer of the tree shows its animated values
    // (for drawing); the model values come back when it ends.
    class PresentationScope {
    public:
        explicit PresentationScope(CALayer& root);
        ~PresentationScope();
        PresentationScope(const PresentationScope&) = delete;
        PresentationScope& operator=(const PresentationScope&) = delete;

    private:
        std::vector<CALayer*> presented_;
    };

protected:
    // As a mask: the path whose opaque fill is all the layer draws (its rule
    // in `evenOdd`), or nullptr when it draws anything else. Such a mask's
    // pixels are kept while they hold.
    virtual const CGPath* opaqueFillOnly(bool& evenOdd) const {
        (void)evenOdd;
        return nullptr;
    }
    // No background, border, clip to bounds or sublayers: all it draws is
    // its own drawing.
    bool drawsOnlyItsContent() const;

    // Tell the hosts what to repaint: something that may move or restyle the
    // layer's tree, or only the layer's own drawing.
    void changed() { ScreenDamage::noteLayerChange(*this, false); }
    void contentChanged() { ScreenDamage::noteLayerChange(*this, true); }

    // Shows an animated value without telling the view; false for unknown paths.
    virtual bool setPresentedValue(const std::string& keyPath, const AnimationValue& value);
    // Saves and restores what setPresentedValue may change.
    virtual void saveModel();
    virtual void restoreModel();
    // Turns a change made inside a view animation block into an animation.
    void recordChange(const char* keyPath, const AnimationValue& from, const AnimationValue& to);

private:
    friend class UIView;
    friend class ScreenDamage;

    void attach(const std::shared_ptr<CALayer>& layer, std::size_t index);
    // A change in `layer` is a change in every kept layer above it.
    static void noteKeptChange(const CALayer* layer);
    // Maps points of `layer` into the coordinates of the root of its tree.
    static CGAffineTransform toRoot(const CALayer* layer);
    void renderContent(const std::shared_ptr<CGContext>& context);
    // Masked drawing through offscreens kept on the layer, when the mask is
    // a plain shape; false when it cannot give the group's pixels.
    bool renderMaskedByShape(const std::shared_ptr<CGContext>& context);
    struct MaskedOffscreen;
    std::shared_ptr<MaskedOffscreen> maskedOffscreen_;

    CGRect bounds_;
    CGPoint position_;
    CGPoint anchorPoint_{0.5, 0.5};
    CGAffineTransform transform_;
    // The layer whose sublayers hold this one: it outlives the link, since
    // it clears it on leaving or dying. Walks up the tree need no locking.
    CALayer* superlayer_ = nullptr;
    // Whether the table of masked layers that keep their pixels has an entry
    // for this one: a change walks up its layers reading this flag, and
    // takes the table's lock only for one that is kept.
    std::atomic<bool> kept_{false};
    std::vector<std::shared_ptr<CALayer>> sublayers_;
    std::weak_ptr<UIView> delegate_;
    UIView* view_ = nullptr;  // the backed view while it lives, for geometry callbacks

    bool hidden_ = false;
    float opacity_ = 1;
    std::shared_ptr<UIColor> backgroundColor_;
    CGFloat cornerRadius_ = 0;
    unsigned maskedCorners_ = kCALayerAllCorners;
    CGFloat borderWidth_ = 0;
    std::shared_ptr<UIColor> borderColor_;
    bool masksToBounds_ = false;
    std::shared_ptr<UIColor> shadowColor_;
    float shadowOpacity_ = 0;
    CGSize shadowOffset_{0, -3};
    CGFloat shadowRadius_ = 3;
    std::shared_ptr<CALayer> mask_;
    CGFloat zPosition_ = 0;
    CGFloat contentsScale_ = 1;
    std::string name_;
    bool needsDisplay_ = false;
    std::shared_ptr<AnimationSet> animations_;
    struct ModelBackup;
    std::unique_ptr<ModelBackup> backup_;
};

using CALayerPtr = std::shared_ptr<CALayer>;

}  // namespace platform
