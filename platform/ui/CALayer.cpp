/*
 * Keeps a tree of layers and draws it through Cairo, while tracking which part of the screen and
 * which kept pixels a change makes stale. A setter such as setPosition records an animation if one
 * is being captured, reports the change, stores the value and then tells the view. For an animated
 * picture, PresentationScope writes the animated values into the layers' fields and puts the model
 * back when it ends. renderInContext then draws directly, through a shape mask's offscreens or
 * through Cairo groups, with renderContent recursing into the sublayers. A mutex guards the table
 * of kept pixels that the layers share.
 */
#include "platform/ui/CALayer.hpp"

#include "platform/animation/AnimationSet.hpp"
#include "platform/animation/UIViewAnimation.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <numbers>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include <cairo.h>

#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/text/TextDrawRecorder.hpp"
#include "platform/ui/CAShapeLayer.hpp"
#include "platform/ui/UIView.hpp"
#include "platform/ui/UIWindow.hpp"

namespace platform {

// --- Screen damage ---

namespace {

// One area for the whole process. Changes merge into it until take() empties it.
ScreenDamage::Area& pendingDamage() {
    static ScreenDamage::Area area;
    return area;
}

// Antialiased edges reach a little past a layer's bounds.
constexpr CGFloat kDamageMargin = 2;

// Device pixels, half open.
struct PixelBox {
    // The right and bottom edges lie outside the box: x0 = 2 and x1 = 5 cover pixels 2, 3 and 4, a
    // width of 3. An intersection can leave x0 past x1, which gives a negative width, so test
    // empty() before using the size.
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool operator==(const PixelBox&) const = default;
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

// What a masked layer put down at its last render, kept while nothing in it
// changes: the content through the mask over its whole area on the target.
struct KeptMasked {
    // A layer gets its pixels over three renders. The first clears this flag, the second finds
    // nothing changed and notes the fields below, and the third finds them still equal and draws
    // the pixels. A change in between starts this over.
    bool changed = true;       // since the last render
    bool noted = false;        // drawn unchanged as the fields below say at the last render
    std::uint64_t screen = 0;  // the screen's change at the last render
    cairo_surface_t* pixels = nullptr;
    PixelBox box;
    cairo_matrix_t ctm{}, maskToLayer{};
    CGRect area;
    std::vector<CGPathElement> maskPath;
    bool evenOdd = false;
    cairo_antialias_t antialias = CAIRO_ANTIALIAS_DEFAULT;
    double tolerance = 0;
    UIUserInterfaceStyle style = UIUserInterfaceStyle::unspecified;

    KeptMasked() = default;
    // The entry owns its surface, so a copy would destroy the same one twice.
    KeptMasked(const KeptMasked&) = delete;
    KeptMasked& operator=(const KeptMasked&) = delete;
    ~KeptMasked() { drop(); }
    void drop() {
        if (pixels) cairo_surface_destroy(pixels);
        pixels = nullptr;
    }
};

// The masked layers that keep what they put down, and the count of screen
// changes beyond layers; a layer's entry goes with it.
struct KeptLayers {
    // Guards the table, the count and the entries' changed flags. The rest of an entry is used by
    // the rendering code after it lets go of the lock.
    std::mutex mutex;
    std::unordered_map<const CALayer*, std::unique_ptr<KeptMasked>> layers;
    std::uint64_t screenChanges = 0;
};

KeptLayers& keptLayers() {
    static KeptLayers* kept = new KeptLayers;  // layers may die during exit
    return *kept;
}

}  // namespace

// Adds a layer's change to the pending damage. It stays a rectangle only for a change of content
// in a layer without a shadow that is not the root; otherwise the whole screen is due.
void ScreenDamage::noteLayerChange(const CALayer& layer, bool contentOnly) {
    // One walk up finds the root and whether any layer on the way keeps its
    // pixels: most changes are of trees with none, and take no lock.
    const CALayer* root = &layer;
    bool kept = layer.kept_.load(std::memory_order_relaxed);
    while (root->superlayer_) {
        root = root->superlayer_;
        kept = kept || root->kept_.load(std::memory_order_relaxed);
    }
    // Whether or not it reaches a screen now: it may join one later.
    if (kept) CALayer::noteKeptChange(&layer);
    ScreenDamage::Area& d = pendingDamage();
    // Once the whole screen is due no rectangle can add to it, so the transforms need not be
    // walked.
    if (d.full) return;
    // Only layers of a shown window reach the screen; the rest are reported
    // when they join one.
    const auto* window = root->view_ ? root->view_->asWindow() : nullptr;
    if (!window || !window->isVisible()) return;
    d.any = true;
    if (!contentOnly || layer.shadowOpacity() > 0 || root == &layer) {
        d.full = true;
        return;
    }
    // The way to the screen is walked only for a layer that reaches one.
    CGAffineTransform toScreen = layer.transformToSuperlayer();
    for (const CALayer* parent = layer.superlayer_; parent; parent = parent->superlayer_)
        toScreen = toScreen.concatenating(parent->transformToSuperlayer());
    CGRect r = toScreen.apply(layer.bounds());
    r = {r.origin.x - kDamageMargin, r.origin.y - kDamageMargin, r.size.width + 2 * kDamageMargin,
         r.size.height + 2 * kDamageMargin};
    // The first rectangle replaces the empty one; joining them could stretch the damage to the
    // screen's origin.
    d.rect = d.rect.isEmpty() ? r : d.rect.unionWith(r);
}

// Raising the count makes it differ from the number stored in each kept entry, so they all count
// as changed at their next render without a walk over the table.
void ScreenDamage::noteScreenChange() {
    {
        KeptLayers& kept = keptLayers();
        std::lock_guard lock(kept.mutex);
        ++kept.screenChanges;
    }
    pendingDamage().any = true;
    pendingDamage().full = true;
}

// Leaves an empty area behind, so a change is handed over once and those made afterwards gather
// for the next call.
ScreenDamage::Area ScreenDamage::take() {
    return std::exchange(pendingDamage(), Area{});
}

// Climbs to the nearest layer with the kept flag before taking the lock, then marks it and the
// flagged layers above it. The ancestors matter because a masked layer's pixels contain what its
// sublayers drew.
void CALayer::noteKeptChange(const CALayer* layer) {
    const auto kept = [](const CALayer* l) { return l->kept_.load(std::memory_order_relaxed); };
    const CALayer* at = layer;
    while (at && !kept(at)) at = at->superlayer_;
    if (!at) return;
    KeptLayers& all = keptLayers();
    std::lock_guard lock(all.mutex);
    for (; at; at = at->superlayer_)
        if (kept(at))
            if (const auto it = all.layers.find(at); it != all.layers.end()) it->second->changed = true;
}

std::shared_ptr<CALayer> CALayer::layer() {
    return std::make_shared<CALayer>();
}

// Holds exactly the fields that setPresentedValue can write. A key path that writes another field
// needs a place here and in saveModel and restoreModel, or the animated value would stay in the
// model.
struct CALayer::ModelBackup {
    CGRect bounds;
    CGPoint position;
    CGAffineTransform transform;
    float opacity;
    std::shared_ptr<UIColor> backgroundColor;
    CGFloat cornerRadius;
    float shadowOpacity;
};

CALayer::CALayer() = default;
// The kept entry is keyed by address, so it has to go before another layer can be created at the
// same one. Sublayers that someone else still owns live on, and their plain back pointer must not
// be left pointing here.
CALayer::~CALayer() {
    if (kept_.load(std::memory_order_relaxed)) {
        KeptLayers& kept = keptLayers();
        std::lock_guard lock(kept.mutex);
        kept.layers.erase(this);
    }
    for (const auto& sublayer : sublayers_)
        if (sublayer->superlayer_ == this) sublayer->superlayer_ = nullptr;
}

namespace {

// No colour becomes transparent black, so a change from none to a colour has a starting value to
// animate from.
AnimationValue colorValue(const std::shared_ptr<UIColor>& color) {
    CGFloat r = 0, g = 0, b = 0, a = 0;
    if (color) color->getRed(&r, &g, &b, &a);
    return AnimationColor{r, g, b, a};
}

}  // namespace

void CALayer::recordChange(const char* keyPath, const AnimationValue& from, const AnimationValue& to) {
    // Only a view's own layer animates its changes inside an animation block.
    if (view_ && UIViewAnimation::isCapturing()) UIViewAnimation::recordChange(animations(), keyPath, from, to);
}

// The capture test is repeated here so that the colours are taken apart only while a block is
// capturing. Colours are compared by pointer: an equal colour in another object still counts as a
// change.
void CALayer::setBackgroundColor(std::shared_ptr<UIColor> color) {
    if (view_ && UIViewAnimation::isCapturing()) recordChange("backgroundColor", colorValue(backgroundColor_), colorValue(color));
    if (color != backgroundColor_) changed();
    backgroundColor_ = std::move(color);
}

// Creates the set on first use. The readers and removers below test the pointer instead, so asking
// about animations does not give a layer a set.
const std::shared_ptr<AnimationSet>& CALayer::animations() {
    if (!animations_) animations_ = AnimationSet::create();
    return animations_;
}

void CALayer::addAnimation(std::shared_ptr<CAAnimation> animation, const std::string& key) {
    animations()->add(std::move(animation), key);
}

void CALayer::removeAnimationForKey(const std::string& key) {
    if (animations_) animations_->remove(key);
}

void CALayer::removeAllAnimations() {
    if (animations_) animations_->removeAll();
}

std::shared_ptr<CAAnimation> CALayer::animationForKey(const std::string& key) const {
    return animations_ ? animations_->animation(key) : nullptr;
}

std::vector<std::string> CALayer::animationKeys() const { return animations_ ? animations_->keys() : std::vector<std::string>{}; }

// Supplies the model value an animation builds on, or nothing for an unknown key. The type
// returned must be the one setPresentedValue accepts for the same key, which is why the float
// opacities are widened to double.
std::optional<AnimationValue> CALayer::valueForKeyPath(const std::string& k) const {
    if (k == "opacity") return static_cast<double>(opacity_);
    if (k == "position") return position_;
    if (k == "position.x") return position_.x;
    if (k == "position.y") return position_.y;
    if (k == "bounds") return bounds_;
    if (k == "bounds.size") return bounds_.size;
    if (k == "transform") return transform_;
    if (k == "backgroundColor") return colorValue(backgroundColor_);
    if (k == "cornerRadius") return cornerRadius_;
    if (k == "shadowOpacity") return static_cast<double>(shadowOpacity_);
    // Sub-paths of the transform animate on top of it, from zero (one for scales).
    if (k == "transform.rotation" || k == "transform.rotation.z" || k == "transform.translation.x" ||
        k == "transform.translation.y") {
        return 0.0;
    }
    if (k == "transform.scale" || k == "transform.scale.x" || k == "transform.scale.y") return 1.0;
    return std::nullopt;
}

// Writes the fields directly, not through the setters, so that showing an animated value records
// no new animation and calls no view. An unknown key or a value of the wrong type changes nothing
// and returns false. The transform's sub-paths build on the transform as it stands, so a whole
// "transform" applied after a rotation would replace it.
bool CALayer::setPresentedValue(const std::string& k, const AnimationValue& v) {
    const double* d = std::get_if<double>(&v);
    // A curve that overshoots to 1.2 is held at 1, keeping the range that setOpacity keeps.
    if (k == "opacity" && d) opacity_ = static_cast<float>(std::clamp(*d, 0.0, 1.0));
    else if (k == "position" && std::holds_alternative<CGPoint>(v)) position_ = std::get<CGPoint>(v);
    else if (k == "position.x" && d) position_.x = *d;
    else if (k == "position.y" && d) position_.y = *d;
    else if (k == "bounds" && std::holds_alternative<CGRect>(v)) bounds_ = std::get<CGRect>(v);
    else if (k == "bounds.size" && std::holds_alternative<CGSize>(v)) bounds_.size = std::get<CGSize>(v);
    else if (k == "transform" && std::holds_alternative<CGAffineTransform>(v)) transform_ = std::get<CGAffineTransform>(v);
    else if ((k == "transform.rotation" || k == "transform.rotation.z") && d) transform_ = transform_.rotatedBy(*d);
    else if (k == "transform.translation.x" && d) transform_ = transform_.translatedBy(*d, 0);
    else if (k == "transform.translation.y" && d) transform_ = transform_.translatedBy(0, *d);
    else if (k == "transform.scale" && d) transform_ = transform_.scaledBy(*d, *d);
    else if (k == "transform.scale.x" && d) transform_ = transform_.scaledBy(*d, 1);
    else if (k == "transform.scale.y" && d) transform_ = transform_.scaledBy(1, *d);
    else if (k == "backgroundColor" && std::holds_alternative<AnimationColor>(v)) {
        const auto c = std::get<AnimationColor>(v);
        backgroundColor_ = UIColor::colorWithRed(c.r, c.g, c.b, c.a);
    } else if (k == "cornerRadius" && d) cornerRadius_ = std::max(0.0, *d);
    else if (k == "shadowOpacity" && d) shadowOpacity_ = static_cast<float>(std::clamp(*d, 0.0, 1.0));
    else return false;
    return true;
}

// Takes the fields as they are now, so it must run before any presented value is set. A second
// save ahead of the restore would replace the model with animated values.
void CALayer::saveModel() {
    backup_ = std::make_unique<ModelBackup>(
        ModelBackup{bounds_, position_, transform_, opacity_, backgroundColor_, cornerRadius_, shadowOpacity_});
}

// Does nothing without a backup. Dropping the backup at the end keeps a repeated call from undoing
// later changes to the model.
void CALayer::restoreModel() {
    if (!backup_) return;
    bounds_ = backup_->bounds;
    position_ = backup_->position;
    transform_ = backup_->transform;
    opacity_ = backup_->opacity;
    backgroundColor_ = backup_->backgroundColor;
    cornerRadius_ = backup_->cornerRadius;
    shadowOpacity_ = backup_->shadowOpacity;
    backup_.reset();
}

// Walks the tree with its own stack and puts the animated values in place. Masks are visited too,
// as they hang outside the sublayer lists.
CALayer::PresentationScope::PresentationScope(CALayer& root) {
    std::vector<CALayer*> stack{&root};
    while (!stack.empty()) {
        CALayer* layer = stack.back();
        stack.pop_back();
        if (layer->mask_) stack.push_back(layer->mask_.get());
        for (const auto& sub : layer->sublayers_) stack.push_back(sub.get());
        // The mask and sublayers are already on the stack here, so skipping a layer without
        // animations does not skip animated ones below it.
        if (!layer->animations_ || layer->animations_->empty()) continue;
        layer->saveModel();
        // The fields are about to change without a setter, so pixels kept from earlier values must
        // be marked stale by hand.
        noteKeptChange(layer);
        presented_.push_back(layer);
        layer->animations_->presentation(
            [layer](const std::string& k) { return layer->valueForKeyPath(k); },
            [layer](const std::string& k, const AnimationValue& v) { layer->setPresentedValue(k, v); });
    }
}

CALayer::PresentationScope::~PresentationScope() {
    // Back to the model, which the next picture shows.
    for (auto it = presented_.rbegin(); it != presented_.rend(); ++it) {
        (*it)->restoreModel();
        // Rendering inside the scope cleared the changed flags. Without this second note the next
        // render could take the animated picture for the model's.
        noteKeptChange(*it);
    }
}

void CALayer::setBounds(const CGRect& bounds) {
    if (bounds == bounds_) return;
    const CGRect old = bounds_;
    recordChange("bounds", old, bounds);
    changed();
    bounds_ = bounds;
    // Called after the store, with the old bounds passed along, so the view can compare them with
    // the new ones.
    if (view_) view_->layerBoundsDidChange(old);
}

void CALayer::setPosition(CGPoint position) {
    if (position == position_) return;
    recordChange("position", position_, position);
    changed();
    position_ = position;
    if (view_) view_->layerPlacementDidChange();
}

// Not recorded for animation, unlike position and transform: the key paths above have no entry for
// the anchor point.
void CALayer::setAnchorPoint(CGPoint anchorPoint) {
    if (anchorPoint == anchorPoint_) return;
    changed();
    anchorPoint_ = anchorPoint;
    if (view_) view_->layerPlacementDidChange();
}

void CALayer::setAffineTransform(const CGAffineTransform& t) {
    if (t == transform_) return;
    recordChange("transform", transform_, t);
    changed();
    transform_ = t;
    if (view_) view_->layerPlacementDidChange();
}

// Moves the anchor to the origin, applies the transform there, then moves the anchor to the
// position; scaling and rotation thus turn about the anchor. With bounds of 100 by 50, a centred
// anchor, a scale of 2 and position (200, 100), the corner (0, 0) goes to (-50, -25), (-100, -50)
// and at last (100, 50).
CGAffineTransform CALayer::transformToSuperlayer() const {
    const CGSize s = bounds_.size;
    return CGAffineTransform::translation(-bounds_.origin.x - anchorPoint_.x * s.width,
                                          -bounds_.origin.y - anchorPoint_.y * s.height)
        .concatenating(transform_)
        .concatenating(CGAffineTransform::translation(position_.x, position_.y));
}

// Computed, not stored, so it follows changes of position, bounds, anchor point and transform.
CGRect CALayer::frame() const {
    return transformToSuperlayer().apply(bounds_);
}

void CALayer::setFrame(const CGRect& frame) {
    // As on the platform, a frame under a non-identity transform is taken as
    // the untransformed placement.
    const CGRect r = frame.standardized();
    // The position is where the anchor falls in the frame: (10, 20) with size 100 by 40 and a
    // centred anchor gives (60, 40). The bounds keep their origin and take only the size, so
    // scrolled content stays scrolled.
    const CGPoint position{r.origin.x + anchorPoint_.x * r.size.width, r.origin.y + anchorPoint_.y * r.size.height};
    const CGRect old = bounds_;
    // Recorded only inside an animation block: rows set frames on every re-sort.
    if (view_ && UIViewAnimation::isCapturing()) {
        recordChange("position", position_, position);
        recordChange("bounds", old, CGRect{old.origin, r.size});
    }
    // Layouts set frames again on every pass; one that stays put moves nothing.
    if (position == position_ && r.size == old.size) return;
    changed();
    position_ = position;
    bounds_.size = r.size;
    if (view_) {
        // The bounds call is made only if the size differs. The placement call is made either way,
        // since a new size moves the frame's edges even when the position stays.
        if (old != bounds_) view_->layerBoundsDidChange(old);
        view_->layerPlacementDidChange();
    }
}

void CALayer::setOpacity(float opacity) {
    // The finite test comes first because clamping a NaN gives NaN back. An unusable value becomes
    // fully opaque.
    const float value = std::isfinite(opacity) ? std::clamp(opacity, 0.0f, 1.0f) : 1.0f;
    recordChange("opacity", static_cast<double>(opacity_), static_cast<double>(value));
    if (value != opacity_) changed();
    opacity_ = value;
}

void CALayer::setShadowOpacity(float o) {
    // Here an unusable value becomes 0, which means no shadow.
    shadowOpacity_ = std::isfinite(o) ? std::clamp(o, 0.0f, 1.0f) : 0.0f;
    changed();
}

// A mask is taken out of the tree first, so it is not drawn as a sublayer as well. It gets no
// superlayer link here, so a walk up from the mask does not reach its owner; renderMaskedByShape
// compares the mask's path and transform itself. A layer masking itself would make rendering
// recurse without end.
void CALayer::setMask(std::shared_ptr<CALayer> mask) {
    if (mask.get() == this) return;
    if (mask) mask->removeFromSuperlayer();
    changed();
    mask_ = std::move(mask);
}

// Puts a layer into this one's list at an index, taking it out of its previous parent first. The
// public insert methods come through here, so the cycle check and the index rules hold for them
// too.
void CALayer::attach(const std::shared_ptr<CALayer>& layer, std::size_t index) {
    if (!layer || layer.get() == this) return;
    // Refuse cycles: a layer cannot go under one of its own sublayers.
    for (const CALayer* p = superlayer_; p; p = p->superlayer_)
        if (p == layer.get()) return;
    auto keep = layer;
    if (CALayer* old = layer->superlayer_) {
        auto& v = old->sublayers_;
        auto it = std::find(v.begin(), v.end(), layer);
        if (it != v.end()) {
            // Taking the layer out shifts what follows it. Moving A in [A, B, C] to index 3 erases
            // slot 0, so the index becomes 2 and the result is [B, C, A].
            if (old == this && static_cast<std::size_t>(it - v.begin()) < index) --index;
            v.erase(it);
            // The changed() at the end speaks for the new parent. The old one may be in another
            // tree, and its kept pixels still show the layer.
            noteKeptChange(old);
        }
    }
    // An index past the end appends.
    index = std::min(index, sublayers_.size());
    sublayers_.insert(sublayers_.begin() + static_cast<std::ptrdiff_t>(index), layer);
    layer->superlayer_ = this;
    changed();
}

void CALayer::addSublayer(const std::shared_ptr<CALayer>& layer) {
    attach(layer, sublayers_.size());
}

void CALayer::insertSublayer(const std::shared_ptr<CALayer>& layer, std::size_t index) {
    attach(layer, index);
}

// A sibling that is not found puts the layer at the bottom.
void CALayer::insertSublayerBelow(const std::shared_ptr<CALayer>& layer, const std::shared_ptr<CALayer>& sibling) {
    auto it = std::find(sublayers_.begin(), sublayers_.end(), sibling);
    attach(layer, it == sublayers_.end() ? 0 : static_cast<std::size_t>(it - sublayers_.begin()));
}

// A sibling that is not found puts the layer on top. Otherwise it goes one slot after the sibling,
// and attach corrects the index if the layer was below it in the same list.
void CALayer::insertSublayerAbove(const std::shared_ptr<CALayer>& layer, const std::shared_ptr<CALayer>& sibling) {
    auto it = std::find(sublayers_.begin(), sublayers_.end(), sibling);
    attach(layer, it == sublayers_.end() ? sublayers_.size() : static_cast<std::size_t>(it - sublayers_.begin()) + 1);
}

void CALayer::removeFromSuperlayer() {
    auto parent = superlayer();
    if (!parent) return;
    // The parent's list may hold the last reference. Without this one the layer could be destroyed
    // by the erase, and the write to superlayer_ would touch freed memory. It also means the layer
    // must be owned by a shared_ptr.
    auto keep = shared_from_this();
    parent->changed();
    auto& v = parent->sublayers_;
    v.erase(std::remove(v.begin(), v.end(), keep), v.end());
    superlayer_ = nullptr;
}

void CALayer::replaceSublayer(const std::shared_ptr<CALayer>& old, const std::shared_ptr<CALayer>& replacement) {
    auto it = std::find(sublayers_.begin(), sublayers_.end(), old);
    if (it == sublayers_.end() || !replacement) return;
    // Taken before the removal, while old still has a slot. In [A, B, C], replacing C by A gives
    // index 2; attach then finds A in slot 0, lowers the index to 1, and the list becomes [B, A].
    const auto index = static_cast<std::size_t>(it - sublayers_.begin());
    old->removeFromSuperlayer();
    attach(replacement, index);
}

// Stops at the root without adding its transform, so the result is in the root's own bounds
// coordinates. For the root itself it is the identity. The layer must not be null.
CGAffineTransform CALayer::toRoot(const CALayer* layer) {
    CGAffineTransform t;
    for (const CALayer* l = layer; l->superlayer_; l = l->superlayer_) t = t.concatenating(l->transformToSuperlayer());
    return t;
}

// Goes through the root's coordinates, and a null layer stands for those. The result has meaning
// only if both layers share a root.
CGPoint CALayer::convertPointToLayer(CGPoint p, const CALayer* layer) const {
    const CGPoint inRoot = toRoot(this).apply(p);
    return layer ? toRoot(layer).inverted().apply(inRoot) : inRoot;
}

CGPoint CALayer::convertPointFromLayer(CGPoint p, const CALayer* layer) const {
    const CGPoint inRoot = layer ? toRoot(layer).apply(p) : p;
    return toRoot(this).inverted().apply(inRoot);
}

// Both steps are joined into one transform before the rectangle is mapped. Mapping it twice could
// enlarge it twice under a rotation.
CGRect CALayer::convertRectToLayer(const CGRect& r, const CALayer* layer) const {
    const CGAffineTransform t = layer ? toRoot(this).concatenating(toRoot(layer).inverted()) : toRoot(this);
    return t.apply(r);
}

CGRect CALayer::convertRectFromLayer(const CGRect& r, const CALayer* layer) const {
    const CGAffineTransform t = layer ? toRoot(layer).concatenating(toRoot(this).inverted()) : toRoot(this).inverted();
    return t.apply(r);
}

void CALayer::drawInContext(CGContext& /*context*/) {
    // A view's layer draws what the view draws, with the context current.
    if (view_) view_->draw(bounds_);
}

// --- Rendering ---

namespace {

CGPath roundedRectPath(const CGRect& r, CGFloat radius, unsigned corners) {
    CGPath p;
    // Held to half the shorter side so that arcs cannot overlap: a radius of 30 on 100 by 20
    // becomes 10, which gives a capsule.
    radius = std::min(radius, std::min(r.width(), r.height()) / 2);
    if (radius <= 0 || corners == 0) {
        p.addRect(r);
        return p;
    }
    const bool tl = corners & kCALayerMinXMinYCorner, tr = corners & kCALayerMaxXMinYCorner;
    const bool bl = corners & kCALayerMinXMaxYCorner, br = corners & kCALayerMaxXMaxYCorner;
    const CGFloat x0 = r.minX(), y0 = r.minY(), x1 = r.maxX(), y1 = r.maxY();
    // Goes along the top, right, bottom and left edges. Where a corner is not rounded its inset is
    // zero, so the lines meet in the corner itself and no arc is added.
    p.moveTo({x0 + (tl ? radius : 0), y0});
    p.addLineTo({x1 - (tr ? radius : 0), y0});
    if (tr) p.addArc({x1 - radius, y0 + radius}, radius, -std::numbers::pi / 2, 0, true);
    p.addLineTo({x1, y1 - (br ? radius : 0)});
    if (br) p.addArc({x1 - radius, y1 - radius}, radius, 0, std::numbers::pi / 2, true);
    p.addLineTo({x0 + (bl ? radius : 0), y1});
    if (bl) p.addArc({x0 + radius, y1 - radius}, radius, std::numbers::pi / 2, std::numbers::pi, true);
    p.addLineTo({x0, y0 + (tl ? radius : 0)});
    if (tl) p.addArc({x0 + radius, y0 + radius}, radius, std::numbers::pi, 3 * std::numbers::pi / 2, true);
    p.closeSubpath();
    return p;
}

cairo_t* cairoOf(CGContext& context) {
    return static_cast<cairo_t*>(context.nativeHandle());
}

// Lists of different length are unequal. All three points are compared whatever the element type,
// so a difference in a point the type does not use costs a redraw, not a wrong picture.
bool samePath(const std::vector<CGPathElement>& a, const std::vector<CGPathElement>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const CGPathElement& x, const CGPathElement& y) {
        if (x.type != y.type) return false;
        for (int i = 0; i < 3; ++i)
            if (x.points[i].x != y.points[i].x || x.points[i].y != y.points[i].y) return false;
        return true;
    });
}

// Exact on purpose of use: even a shift by part of a pixel changes the antialiased edges, so kept
// pixels would no longer fit.
bool sameMatrix(const cairo_matrix_t& a, const cairo_matrix_t& b) {
    return a.xx == b.xx && a.yx == b.yx && a.xy == b.xy && a.yy == b.yy && a.x0 == b.x0 && a.y0 == b.y0;
}

// Each 8-bit channel of `x` times `a`, rounded as Pixman rounds: two
// channels at a time in the spare bits of a word.
inline std::uint32_t mulChannels(std::uint32_t x, std::uint32_t a) {
    // Adding 128 and then the high byte divides by 255 with rounding. For 200 times 128: 25600 +
    // 128 = 25728, plus 100 is 25828, and shifted by 8 that is 100. The largest sum stays below
    // 65536, so no channel carries into its neighbour.
    std::uint32_t lo = (x & 0x00ff00ff) * a + 0x00800080;
    lo = ((lo + ((lo >> 8) & 0x00ff00ff)) >> 8) & 0x00ff00ff;
    std::uint32_t hi = ((x >> 8) & 0x00ff00ff) * a + 0x00800080;
    hi = (hi + ((hi >> 8) & 0x00ff00ff)) & 0xff00ff00;
    return lo | hi;
}

// Channel-wise sum, each channel held at 255.
inline std::uint32_t addChannels(std::uint32_t x, std::uint32_t y) {
    std::uint32_t lo = (x & 0x00ff00ff) + (y & 0x00ff00ff);
    // A carry turns the subtraction into 255, which fills the channel. For 200 + 100 = 300 the
    // carry bit is set and the channel reads 255; without a carry only bit 8 is set, and the last
    // mask removes it.
    lo |= 0x01000100 - ((lo >> 8) & 0x00010001);
    std::uint32_t hi = ((x >> 8) & 0x00ff00ff) + ((y >> 8) & 0x00ff00ff);
    hi |= 0x01000100 - ((hi >> 8) & 0x00010001);
    return (lo & 0x00ff00ff) | ((hi & 0x00ff00ff) << 8);
}

// The premultiplied pixel `source` through mask alpha `m`, over `dest`: what
// Pixman makes of an over with a mask.
inline std::uint32_t maskedOver(std::uint32_t source, std::uint32_t m, std::uint32_t dest) {
    const std::uint32_t s = m == 255 ? source : mulChannels(source, m);
    const std::uint32_t keep = 255 - (s >> 24);
    if (keep == 0) return s;
    return addChannels(s, mulChannels(dest, keep));
}

// The first pixel of the row from `x` on that is not clear, or `end`. Most of
// a line's offscreen is clear, so it is skipped sixteen pixels at a time.
int nextInk(const std::uint32_t* row, int x, int end) {
    for (; x + 16 <= end; x += 16) {
        // Eight 64-bit words hold sixteen pixels. They are copied because a row position need not
        // be aligned for 64-bit reads. The loop after this one finds the exact pixel in the block,
        // or checks the last few.
        std::uint64_t words[8];
        std::memcpy(words, row + x, sizeof words);
        std::uint64_t any = 0;
        for (const std::uint64_t w : words) any |= w;
        if (any != 0) break;
    }
    while (x < end && row[x] == 0) ++x;
    return x;
}

}  // namespace

// The masked layer's content and its mask, each drawn at the device pixels
// of the last render. The content surface is left all clear after each use;
// the mask's pixels stand while what they were drawn from holds.
struct CALayer::MaskedOffscreen {
    PixelBox box;
    cairo_surface_t* content = nullptr;
    cairo_surface_t* mask = nullptr;
    // Says that the mask's pixels match the fields below. It is cleared when the box moves, even
    // at the same size, because the pixels then stand for other places on the target.
    bool maskDrawn = false;
    std::vector<CGPathElement> maskPath;
    bool evenOdd = false;
    cairo_matrix_t ctm{}, maskToLayer{};
    std::vector<PixelBox> clip;
    CGRect area;
    cairo_antialias_t antialias = CAIRO_ANTIALIAS_DEFAULT;
    double tolerance = 0;

    ~MaskedOffscreen() {
        if (content) cairo_surface_destroy(content);
        if (mask) cairo_surface_destroy(mask);
    }
};

// True if nothing but drawInContext puts down pixels and no bounds clip applies. Only then can a
// shape's own ink areas stand for everything in the offscreen.
bool CALayer::drawsOnlyItsContent() const {
    const bool background = backgroundColor_ && backgroundColor_->alpha() > 0;
    const bool border = borderWidth_ > 0 && borderColor_ && borderColor_->alpha() > 0;
    return sublayers_.empty() && !background && !border && !masksToBounds_;
}

// Draws a layer whose mask is a plain opaque shape, working on pixels directly instead of through
// groups. It returns false before touching the target, so the caller can still take the general
// way; true means the layer is done, also when nothing of it was visible. The mask must be set.
bool CALayer::renderMaskedByShape(const std::shared_ptr<CGContext>& context) {
    CALayer& maskLayer = *mask_;
    bool evenOdd = false;
    const CGPath* shape = maskLayer.opaqueFillOnly(evenOdd);
    // The comparisons further down cover the mask's path and transform, not its opacity, own mask
    // or shadow. A mask that uses one of those goes the general way.
    const bool maskPlain = !maskLayer.hidden_ && maskLayer.opacity_ >= 1 && !maskLayer.mask_ &&
                           !(maskLayer.shadowOpacity_ > 0 && maskLayer.shadowColor_);
    if (!shape || !maskPlain) return false;
    cairo_t* cr = cairoOf(*context);
    // Inside a pushed group the pixels belong to the group's surface, not to the one the context
    // was made for. The format matters because they are read and written as 32-bit premultiplied
    // words.
    cairo_surface_t* target = cairo_get_group_target(cr);
    if (cairo_get_operator(cr) != CAIRO_OPERATOR_OVER || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32)
        return false;
    double targetX = 0, targetY = 0, scaleX = 1, scaleY = 1;
    cairo_surface_get_device_offset(target, &targetX, &targetY);
    cairo_surface_get_device_scale(target, &scaleX, &scaleY);
    // A device position plus the offset must be exactly one pixel of the target, which a fraction
    // or a scale would break.
    if (scaleX != 1 || scaleY != 1 || targetX != std::floor(targetX) || targetY != std::floor(targetY)) return false;

    // The offscreens take the clip anew, which Cairo lists only when it is
    // whole pixels; with it and the same transform they draw what a group would.
    cairo_matrix_t ctm;
    cairo_get_matrix(cr, &ctm);
    std::vector<PixelBox> clip;
    {
        cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cr);
        const bool wholePixels = list->status == CAIRO_STATUS_SUCCESS;
        for (int i = 0; wholePixels && i < list->num_rectangles; ++i) {
            const cairo_rectangle_t& r = list->rectangles[i];
            double x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
            cairo_user_to_device(cr, &x0, &y0);
            cairo_user_to_device(cr, &x1, &y1);
            // Cairo gives the clip in user space. Mapping it back can yield 11.9999 for 12, so it
            // is rounded to the nearest pixel; cutting off the fraction would lose a column.
            clip.push_back({static_cast<int>(std::lround(std::min(x0, x1))),
                            static_cast<int>(std::lround(std::min(y0, y1))),
                            static_cast<int>(std::lround(std::max(x0, x1))),
                            static_cast<int>(std::lround(std::max(y0, y1)))});
        }
        cairo_rectangle_list_destroy(list);
        if (!wholePixels) return false;
    }
    const CGRect area = renderedBounds();
    const auto deviceBox = [&](const CGRect& r) {
        double x0 = r.minX(), y0 = r.minY(), x1 = r.maxX(), y1 = r.minY();
        double x2 = r.minX(), y2 = r.maxY(), x3 = r.maxX(), y3 = r.maxY();
        // All four corners are mapped because a rotation can make any of them the outermost.
        // Rounding goes outwards: 10.2 to 19.5 becomes 10 to 20.
        for (auto [x, y] : {std::pair{&x0, &y0}, {&x1, &y1}, {&x2, &y2}, {&x3, &y3}}) cairo_user_to_device(cr, x, y);
        return PixelBox{static_cast<int>(std::floor(std::min({x0, x1, x2, x3}))),
                        static_cast<int>(std::floor(std::min({y0, y1, y2, y3}))),
                        static_cast<int>(std::ceil(std::max({x0, x1, x2, x3}))),
                        static_cast<int>(std::ceil(std::max({y0, y1, y2, y3})))};
    };
    PixelBox box;
    {
        const PixelBox areaBox = deviceBox(area);
        // Grows to the box around the clip's rectangles. With no rectangles it stays zero, the
        // intersection below is empty, and nothing is drawn.
        PixelBox clipBox;
        for (std::size_t i = 0; i < clip.size(); ++i) {
            const PixelBox& c = clip[i];
            clipBox = i == 0 ? c
                             : PixelBox{std::min(clipBox.x0, c.x0), std::min(clipBox.y0, c.y0),
                                        std::max(clipBox.x1, c.x1), std::max(clipBox.y1, c.y1)};
        }
        box = {std::max(areaBox.x0, clipBox.x0), std::max(areaBox.y0, clipBox.y0), std::min(areaBox.x1, clipBox.x1),
               std::min(areaBox.y1, clipBox.y1)};
    }
    if (box.empty()) return true;
    // Past a screenful, two kept surfaces would cost more memory than they save time.
    if (static_cast<long>(box.width()) * box.height() > 2048L * 2048L) return false;

    cairo_matrix_t maskToLayer;
    {
        // Both types list the six numbers in the same order, so they pass straight across.
        const CGAffineTransform t = maskLayer.transformToSuperlayer();
        cairo_matrix_init(&maskToLayer, t.a, t.b, t.c, t.d, t.tx, t.ty);
    }

    // Draws into an offscreen as into a group of `cr`: the same transform and
    // the parts of Cairo's state the platform leaves there, within `within`.
    const auto drawInto = [&](cairo_surface_t* surface, const std::vector<PixelBox>& within, auto&& draw) {
        cairo_t* off_cr = cairo_create(surface);
        cairo_set_antialias(off_cr, cairo_get_antialias(cr));
        cairo_set_tolerance(off_cr, cairo_get_tolerance(cr));
        cairo_set_line_width(off_cr, cairo_get_line_width(cr));
        cairo_set_line_cap(off_cr, cairo_get_line_cap(cr));
        cairo_set_line_join(off_cr, cairo_get_line_join(cr));
        cairo_set_miter_limit(off_cr, cairo_get_miter_limit(cr));
        cairo_set_fill_rule(off_cr, cairo_get_fill_rule(cr));
        if (const int dashes = cairo_get_dash_count(cr); dashes > 0) {
            std::vector<double> lengths(static_cast<std::size_t>(dashes));
            double offset = 0;
            cairo_get_dash(cr, lengths.data(), &offset);
            cairo_set_dash(off_cr, lengths.data(), dashes, offset);
        }
        // The clip boxes are device pixels, so they are added while the new context still has the
        // identity transform. The area is in the layer's coordinates and has to wait for the
        // transform.
        for (const PixelBox& c : within) cairo_rectangle(off_cr, c.x0, c.y0, c.width(), c.height());
        cairo_clip(off_cr);
        cairo_set_matrix(off_cr, &ctm);
        cairo_rectangle(off_cr, area.origin.x, area.origin.y, area.size.width, area.size.height);
        cairo_clip(off_cr);
        {
            // While this stands, drawing through the shared context lands in the offscreen. The
            // braces end it before the offscreen's context is destroyed.
            CGContext::Redirect redirect(*context, off_cr);
            draw();
        }
        cairo_destroy(off_cr);
        cairo_surface_flush(surface);
    };

    // Unchanged since its last render and drawn where it was, the layer
    // keeps its whole area drawn through the mask, whatever the clip, and
    // puts that down from then on. One drawn somewhere new each picture (a
    // list scrolling) is never kept.
    KeptMasked* keptEntry = nullptr;
    bool still = false;
    {
        KeptLayers& all = keptLayers();
        // Held for the bookkeeping only. Drawing the content can reach another masked layer, which
        // takes this same mutex, and it cannot be locked twice by one thread. The entry's address
        // outlives the lock, as the table owns it through a pointer that growth does not disturb.
        std::lock_guard lock(all.mutex);
        auto& entry = all.layers[this];
        if (!entry) {
            entry = std::make_unique<KeptMasked>();
            kept_.store(true, std::memory_order_relaxed);
        }
        keptEntry = entry.get();
        still = !entry->changed && entry->screen == all.screenChanges;
        // Cleared before the drawing starts, so a change reported while it runs counts for the
        // next render.
        entry->changed = false;
        entry->screen = all.screenChanges;
    }
    KeptMasked& kept = *keptEntry;
    if (!still) {
        kept.drop();
        kept.noted = false;
    } else {
        // The target's pixels in device coordinates: an offset of -30 and a width of 100 give 30
        // to 130.
        const PixelBox targetBox{-static_cast<int>(targetX), -static_cast<int>(targetY),
                                 cairo_image_surface_get_width(target) - static_cast<int>(targetX),
                                 cairo_image_surface_get_height(target) - static_cast<int>(targetY)};
        const PixelBox areaBox = deviceBox(area);
        // Limited by the target but not by the clip, so the same pixels can serve a later picture
        // that redraws another part.
        const PixelBox whole{std::max(areaBox.x0, targetBox.x0), std::max(areaBox.y0, targetBox.y0),
                             std::min(areaBox.x1, targetBox.x1), std::min(areaBox.y1, targetBox.y1)};
        const auto style = UITraitCollection::current().userInterfaceStyle;
        // Beyond the geometry, the antialiasing and tolerance shape the edges, and the interface
        // style can change what a dynamic colour resolves to. A difference in any of them drops
        // the pixels and notes the new state.
        const bool same = kept.noted && kept.box == whole && sameMatrix(kept.ctm, ctm) &&
                          sameMatrix(kept.maskToLayer, maskToLayer) && kept.area == area && kept.evenOdd == evenOdd &&
                          kept.antialias == cairo_get_antialias(cr) && kept.tolerance == cairo_get_tolerance(cr) &&
                          kept.style == style && samePath(kept.maskPath, shape->elements());
        if (!same) {
            kept.drop();
            kept.noted = true;
            kept.box = whole;
            kept.ctm = ctm;
            kept.maskToLayer = maskToLayer;
            kept.area = area;
            kept.maskPath = shape->elements();
            kept.evenOdd = evenOdd;
            kept.antialias = cairo_get_antialias(cr);
            kept.tolerance = cairo_get_tolerance(cr);
            kept.style = style;
        } else if (!kept.pixels && !whole.empty() &&
                   static_cast<long>(whole.width()) * whole.height() <= 2048L * 2048L) {
            cairo_surface_t* content = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, whole.width(), whole.height());
            cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, whole.width(), whole.height());
            // If either surface fails, no pixels are kept. This render goes on with the offscreens
            // below, and the next unchanged one tries again.
            if (cairo_surface_status(content) == CAIRO_STATUS_SUCCESS &&
                cairo_surface_status(mask) == CAIRO_STATUS_SUCCESS) {
                cairo_surface_set_device_offset(content, -whole.x0, -whole.y0);
                cairo_surface_set_device_offset(mask, -whole.x0, -whole.y0);
                const std::vector<PixelBox> within{whole};
                drawInto(mask, within, [&] {
                    context->saveGState();
                    context->concatCTM(maskLayer.transformToSuperlayer());
                    maskLayer.renderInContext(context);
                    context->restoreGState();
                });
                drawInto(content, within, [&] { renderContent(context); });
                // What a masked over would put down, as premultiplied pixels.
                auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(content));
                const auto* maskPixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(mask));
                const int stride = cairo_image_surface_get_stride(content) / 4;
                for (int y = 0; y < whole.height(); ++y) {
                    std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
                    const std::uint32_t* maskRow = maskPixels + static_cast<std::ptrdiff_t>(y) * stride;
                    for (int x = nextInk(row, 0, whole.width()); x < whole.width();
                         x = nextInk(row, x, whole.width())) {
                        for (; x < whole.width() && row[x] != 0; ++x) {
                            // The mask is multiplied in once, here. Putting the pixels down later
                            // is then a plain over, which is why maskedOver gets 255 for the mask.
                            const std::uint32_t m = maskRow[x] >> 24;
                            row[x] = m == 0 ? 0 : m == 255 ? row[x] : mulChannels(row[x], m);
                        }
                    }
                }
                cairo_surface_mark_dirty(content);
                // Ownership moves to the entry, and the null left behind keeps the cleanup below
                // from destroying the surface.
                kept.pixels = std::exchange(content, nullptr);
            }
            if (content) cairo_surface_destroy(content);
            cairo_surface_destroy(mask);
        }
        if (kept.pixels) {
            cairo_surface_flush(target);
            const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(kept.pixels));
            const int stride = cairo_image_surface_get_stride(kept.pixels) / 4;
            auto* targetPixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(target));
            const int targetStride = cairo_image_surface_get_stride(target) / 4;
            const int dx = static_cast<int>(targetX), dy = static_cast<int>(targetY);
            // The clip's boxes do not overlap; each is put down from the kept pixels.
            for (const PixelBox& c : clip) {
                // This lies within the whole box, which lies within the target, so the loops below
                // need no bounds checks.
                const PixelBox b{std::max(c.x0, whole.x0), std::max(c.y0, whole.y0), std::min(c.x1, whole.x1),
                                 std::min(c.y1, whole.y1)};
                if (b.empty()) continue;
                const int left = b.x0 - whole.x0, right = b.x1 - whole.x0;
                for (int y = b.y0; y < b.y1; ++y) {
                    const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y - whole.y0) * stride;
                    // Shifted by the box's left edge, so that one x indexes both the kept row and
                    // the target row.
                    std::uint32_t* targetRow =
                        targetPixels + static_cast<std::ptrdiff_t>(y + dy) * targetStride + dx + whole.x0;
                    for (int x = nextInk(row, left, right); x < right; x = nextInk(row, x, right))
                        for (; x < right && row[x] != 0; ++x) targetRow[x] = maskedOver(row[x], 255, targetRow[x]);
                }
            }
            cairo_surface_mark_dirty_rectangle(target, box.x0, box.y0, box.width(), box.height());
            return true;
        }
    }

    if (!maskedOffscreen_) maskedOffscreen_ = std::make_shared<MaskedOffscreen>();
    // Surfaces are matched by size, not place, so a layer that scrolls goes on using the same two.
    // New ones start out clear, as the content surface has to.
    if (!maskedOffscreen_->content || maskedOffscreen_->box.width() != box.width() ||
        maskedOffscreen_->box.height() != box.height()) {
        maskedOffscreen_ = std::make_shared<MaskedOffscreen>();
        MaskedOffscreen& off = *maskedOffscreen_;
        off.content = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width(), box.height());
        off.mask = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.width(), box.height());
        if (cairo_surface_status(off.content) != CAIRO_STATUS_SUCCESS ||
            cairo_surface_status(off.mask) != CAIRO_STATUS_SUCCESS) {
            // Half a pair is of no use: both go, and the caller draws through groups.
            maskedOffscreen_.reset();
            return false;
        }
    }
    MaskedOffscreen& off = *maskedOffscreen_;
    if (!(off.box == box)) off.maskDrawn = false;
    off.box = box;
    cairo_surface_set_device_offset(off.content, -box.x0, -box.y0);
    cairo_surface_set_device_offset(off.mask, -box.x0, -box.y0);

    // The mask is drawn again only if something it depends on differs. The box is not compared
    // here, as a move has already cleared maskDrawn.
    const bool maskHolds = off.maskDrawn && off.evenOdd == evenOdd && sameMatrix(off.ctm, ctm) &&
                           sameMatrix(off.maskToLayer, maskToLayer) && off.clip == clip && off.area == area &&
                           off.antialias == cairo_get_antialias(cr) && off.tolerance == cairo_get_tolerance(cr) &&
                           samePath(off.maskPath, shape->elements());
    if (!maskHolds) {
        cairo_surface_flush(off.mask);
        // The old mask has to be wiped first, or the new one would be drawn over it and the union
        // of both would show.
        std::memset(cairo_image_surface_get_data(off.mask), 0,
                    static_cast<std::size_t>(cairo_image_surface_get_stride(off.mask)) * box.height());
        cairo_surface_mark_dirty(off.mask);
        drawInto(off.mask, clip, [&] {
            context->saveGState();
            context->concatCTM(maskLayer.transformToSuperlayer());
            maskLayer.renderInContext(context);
            context->restoreGState();
        });
        off.maskDrawn = true;
        off.maskPath = shape->elements();
        off.evenOdd = evenOdd;
        off.ctm = ctm;
        off.maskToLayer = maskToLayer;
        off.clip = clip;
        off.area = area;
        off.antialias = cairo_get_antialias(cr);
        off.tolerance = cairo_get_tolerance(cr);
    }
    // The content is drawn at each render that gets here; only the mask's pixels are carried over.
    drawInto(off.content, clip, [&] { renderContent(context); });

    // Only what the content drew is masked onto the destination, and it is
    // cleared behind, so the offscreen needs no clearing before the next use.
    cairo_surface_flush(target);
    auto* contentPixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(off.content));
    const auto* maskPixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(off.mask));
    auto* targetPixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(target));
    const int contentStride = cairo_image_surface_get_stride(off.content) / 4;
    const int targetStride = cairo_image_surface_get_stride(target) / 4;
    const int targetWidth = cairo_image_surface_get_width(target), targetHeight = cairo_image_surface_get_height(target);
    const int dx = static_cast<int>(targetX), dy = static_cast<int>(targetY);
    // Only where the content can have drawn is looked at, a pixel more for
    // rounding. Areas may overlap: a pixel is cleared once it is used.
    // Shapes know their ink; other layers may draw up to the margin past
    // their drawing bounds, as the whole area allows.
    std::vector<CGRect> inkAreas;
    if (dynamic_cast<const CAShapeLayer*>(this) && drawsOnlyItsContent())
        addInkAreas(inkAreas);
    else
        inkAreas.push_back(area);
    // These boxes must cover whatever was drawn. A pixel outside them would be neither put down
    // nor cleared, and would turn up in the next render.
    for (const CGRect& inkRect : inkAreas) {
        const PixelBox b = deviceBox(inkRect);
        // Clamping both ends keeps the indexes inside the offscreen. A rectangle wholly to one
        // side ends up with both edges equal, and its loops do not run.
        const PixelBox ink{std::clamp(b.x0 - 1, box.x0, box.x1), std::clamp(b.y0 - 1, box.y0, box.y1),
                           std::clamp(b.x1 + 1, box.x0, box.x1), std::clamp(b.y1 + 1, box.y0, box.y1)};
        const int left = ink.x0 - box.x0, right = ink.x1 - box.x0;
        for (int y = ink.y0 - box.y0; y < ink.y1 - box.y0; ++y) {
            std::uint32_t* row = contentPixels + static_cast<std::ptrdiff_t>(y) * contentStride;
            // The mask surface has the same width and format as the content, so one stride serves
            // both.
            const std::uint32_t* maskRow = maskPixels + static_cast<std::ptrdiff_t>(y) * contentStride;
            // A row can lie outside the target. It is still walked, with a null target row,
            // because its content has to be cleared.
            const int ty = box.y0 + y + dy;
            std::uint32_t* targetRow =
                ty >= 0 && ty < targetHeight ? targetPixels + static_cast<std::ptrdiff_t>(ty) * targetStride : nullptr;
            for (int x = nextInk(row, left, right); x < right; x = nextInk(row, x, right)) {
                // A run of drawn pixels, then look for the next.
                for (; x < right && row[x] != 0; ++x) {
                    const std::uint32_t source = row[x];
                    // Cleared ahead of the skip below, so pixels hidden by the mask or off the
                    // target leave nothing behind either.
                    row[x] = 0;
                    const int tx = box.x0 + x + dx;
                    const std::uint32_t m = maskRow[x] >> 24;
                    // Where the mask hides everything the destination stays as it is.
                    if (m == 0 || !targetRow || tx < 0 || tx >= targetWidth) continue;
                    targetRow[tx] = maskedOver(source, m, targetRow[tx]);
                }
            }
        }
    }
    cairo_surface_mark_dirty(off.content);
    cairo_surface_mark_dirty_rectangle(target, box.x0, box.y0, box.width(), box.height());
    return true;
}

CGPath CALayer::roundedBoundsPath() const {
    return roundedRectPath(bounds_, cornerRadius_, maskedCorners_);
}

// Draws the background, the layer's own drawing, the sublayers and the border, in that order from
// back to front. Its own opacity, mask and shadow are left to renderInContext, and the context
// must already be in the layer's coordinates.
void CALayer::renderContent(const std::shared_ptr<CGContext>& context) {
    CGContext& ctx = *context;
    ctx.saveGState();
    // Set inside the outer saved state, so it holds for the background, the drawing and the
    // sublayers, and is gone before the border.
    if (masksToBounds_) {
        ctx.beginPath();
        ctx.addPath(roundedBoundsPath());
        ctx.clip();
    }
    if (backgroundColor_) {
        ctx.beginPath();
        ctx.addPath(roundedBoundsPath());
        ctx.setFillColor(backgroundColor_);
        ctx.fillPath();
    }
    UIGraphicsPushContext(context);
    // Whatever the drawing code does to the transform, clip or colours is undone before the
    // sublayers are drawn.
    ctx.saveGState();
    {
        // A recorded paint names the layer that draws each text, its view, and what fades it.
        TextDrawRecorder::Drawing drawing;
        if (TextDrawRecorder::recording()) {
            double opacity = 1;
            const UIView* view = nullptr;
            // Opacities multiply on the way up: 0.5 inside 0.5 gives 0.25. The view is the nearest
            // one, found on this layer or above it.
            for (const CALayer* layer = this; layer; layer = layer->superlayer_) {
                opacity *= layer->opacity_;
                if (!view) view = layer->view_;
            }
            drawing.begin(weak_from_this(),
                          view ? std::const_pointer_cast<UIView>(view->weak_from_this().lock()) : nullptr, opacity);
        }
        const UIImageDrawer drawer(weak_from_this());
        drawInContext(ctx);
    }
    ctx.restoreGState();
    UIGraphicsPopContext();
    // Sorts a copy, so the stored order stays as it was inserted. The stable sort keeps that order
    // between sublayers with equal zPosition_.
    auto ordered = sublayers_;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a->zPosition_ < b->zPosition_; });
    for (const auto& sub : ordered) {
        ctx.saveGState();
        ctx.concatCTM(sub->transformToSuperlayer());
        sub->renderInContext(context);
        ctx.restoreGState();
    }
    ctx.restoreGState();
    if (borderWidth_ > 0 && borderColor_) {
        // The border lies inside the bounds, over everything else.
        ctx.saveGState();
        // A stroke reaches half its width to each side of its path. For a width of 4 and a corner
        // radius of 10 the path is inset by 2 with radius 8, so the outer edge meets the bounds at
        // radius 10.
        const CGFloat half = borderWidth_ / 2;
        ctx.beginPath();
        ctx.addPath(
            roundedRectPath(bounds_.insetBy(half, half), std::max<CGFloat>(0, cornerRadius_ - half), maskedCorners_));
        ctx.setStrokeColor(borderColor_);
        ctx.setLineWidth(borderWidth_);
        ctx.strokePath();
        ctx.restoreGState();
    }
}

// Gives the area, in the layer's own coordinates, that the groups and offscreens are cut to. An
// area too small would cut off drawing. Sublayers are measured recursively unless the layer clips
// to its bounds, in which case they cannot show beyond them.
CGRect CALayer::renderedBounds() const {
    // A view's layer that fills, strokes and draws nothing of its own covers
    // only what its sublayers do: a faded full-screen holder of a small
    // bezel costs a bezel-sized group.
    const bool ownInk = backgroundColor_ || (borderWidth_ > 0 && borderColor_) || !view_ ||
                        typeid(*this) != typeid(CALayer) || view_->drawsOwnContent();
    CGRect area = masksToBounds_ ? bounds_ : ownInk ? drawingBounds() : CGRect{};
    if (!masksToBounds_) {
        for (const auto& sub : sublayers_)
            if (!sub->hidden_ && sub->opacity_ > 0)
                area = area.unionWith(sub->transformToSuperlayer().apply(sub->renderedBounds()));
    }
    // Content from (0, 0) to (100, 50) with a shadow offset of (0, 3) and radius 5 has its shadow
    // from (-5, -2) to (105, 58), and the area grows to hold both.
    if (shadowOpacity_ > 0 && shadowColor_)
        area = area.unionWith(
            area.offsetBy(shadowOffset_.width, shadowOffset_.height).insetBy(-shadowRadius_, -shadowRadius_));
    return area.insetBy(-kDamageMargin, -kDamageMargin);
}

// The caller has already applied the transform to the superlayer. A hidden or fully clear layer is
// skipped together with its sublayers.
void CALayer::renderInContext(const std::shared_ptr<CGContext>& context) {
    if (!context || hidden_ || opacity_ <= 0) return;
    const bool shadow = shadowOpacity_ > 0 && shadowColor_;
    // With no fading, mask or shadow there is nothing to apply to the layer as a whole, so it is
    // drawn straight into the context without a surface.
    if (opacity_ >= 1 && !mask_ && !shadow) {
        renderContent(context);
        return;
    }
    // A recorded paint draws every text into the picture itself, not into a kept offscreen.
    if (opacity_ >= 1 && !shadow && !TextDrawRecorder::recording() && renderMaskedByShape(context)) return;
    cairo_t* cr = cairoOf(*context);
    // Groups are as large as the clip: kept to what the layer covers, a small
    // faded or shadowed layer costs no full-screen surfaces.
    cairo_save(cr);
    const CGRect area = renderedBounds();
    // The current path is not part of what cairo_save keeps, so one left over from earlier drawing
    // would join the clip.
    cairo_new_path(cr);
    cairo_rectangle(cr, area.origin.x, area.origin.y, area.size.width, area.size.height);
    cairo_clip(cr);
    // The content is gathered first so that later steps treat it as one picture. Fading each part
    // by itself would let overlapping sublayers show through one another.
    cairo_push_group(cr);
    renderContent(context);
    cairo_pattern_t* content = cairo_pop_group(cr);

    if (mask_) {
        // The mask is rendered like any layer, placed by its own transform, and its alpha is then
        // used on the content. A mask may therefore have sublayers, a fade or a mask of its own.
        cairo_push_group(cr);
        context->saveGState();
        context->concatCTM(mask_->transformToSuperlayer());
        mask_->renderInContext(context);
        context->restoreGState();
        cairo_pattern_t* maskPattern = cairo_pop_group(cr);
        // The masked result replaces the content, so the shadow below follows the masked outline
        // and not the full one.
        cairo_push_group(cr);
        cairo_set_source(cr, content);
        cairo_mask(cr, maskPattern);
        cairo_pattern_destroy(content);
        cairo_pattern_destroy(maskPattern);
        content = cairo_pop_group(cr);
    }

    // Shadow and content are put together at full strength and faded as one at the end, so a
    // half-clear layer does not show its shadow through itself.
    cairo_push_group(cr);
    if (shadow) {
        // A soft shadow from the content's own alpha: copies spread over a
        // disc of the shadow radius, faded to the shadow's opacity.
        CGFloat r = 0, g = 0, b = 0, a = 1;
        shadowColor_->getRed(&r, &g, &b, &a);
        // A radius of 6 gives rings at 2, 4 and 6 with eight copies each, 25 with the one in the
        // middle. A zero radius leaves just that one, a hard-edged shadow.
        const int rings = shadowRadius_ > 0 ? 3 : 0;
        std::vector<CGPoint> taps{{0, 0}};
        for (int ring = 1; ring <= rings; ++ring) {
            const CGFloat d = shadowRadius_ * ring / rings;
            for (int k = 0; k < 8; ++k)
                taps.push_back({d * std::cos(k * std::numbers::pi / 4), d * std::sin(k * std::numbers::pi / 4)});
        }
        cairo_set_source_rgba(cr, r, g, b, a * shadowOpacity_ / static_cast<double>(taps.size()) * 2);
        for (const auto& t : taps) {
            // Each copy starts from the same transform; without the save and restore the offsets
            // would add up.
            cairo_save(cr);
            cairo_translate(cr, shadowOffset_.width + t.x, shadowOffset_.height + t.y);
            cairo_mask(cr, content);
            cairo_restore(cr);
        }
    }
    // Painted after the shadow, so that it lies on top.
    cairo_set_source(cr, content);
    cairo_paint(cr);
    cairo_pattern_destroy(content);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, opacity_);
    // Also takes off the clip to the layer's area, which would otherwise cut whatever is drawn
    // next.
    cairo_restore(cr);
}

}  // namespace platform
