#include "platform/ui/CALayer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/UIView.hpp"

namespace platform {

std::shared_ptr<CALayer> CALayer::layer() {
    return std::make_shared<CALayer>();
}

CALayer::CALayer() = default;
CALayer::~CALayer() = default;

void CALayer::setBounds(const CGRect& bounds) {
    if (bounds == bounds_) return;
    const CGRect old = bounds_;
    bounds_ = bounds;
    if (view_) view_->layerBoundsDidChange(old);
}

void CALayer::setPosition(CGPoint position) {
    if (position == position_) return;
    position_ = position;
    if (view_) view_->layerPlacementDidChange();
}

void CALayer::setAnchorPoint(CGPoint anchorPoint) {
    if (anchorPoint == anchorPoint_) return;
    anchorPoint_ = anchorPoint;
    if (view_) view_->layerPlacementDidChange();
}

void CALayer::setAffineTransform(const CGAffineTransform& t) {
    if (t == transform_) return;
    transform_ = t;
    if (view_) view_->layerPlacementDidChange();
}

CGAffineTransform CALayer::transformToSuperlayer() const {
    const CGSize s = bounds_.size;
    return CGAffineTransform::translation(-bounds_.origin.x - anchorPoint_.x * s.width,
                                          -bounds_.origin.y - anchorPoint_.y * s.height)
        .concatenating(transform_)
        .concatenating(CGAffineTransform::translation(position_.x, position_.y));
}

CGRect CALayer::frame() const {
    return transformToSuperlayer().apply(bounds_);
}

void CALayer::setFrame(const CGRect& frame) {
    // As on the platform, a frame under a non-identity transform is taken as
    // the untransformed placement.
    const CGRect r = frame.standardized();
    position_ = {r.origin.x + anchorPoint_.x * r.size.width, r.origin.y + anchorPoint_.y * r.size.height};
    const CGRect old = bounds_;
    bounds_.size = r.size;
    if (view_) {
        if (old != bounds_) view_->layerBoundsDidChange(old);
        view_->layerPlacementDidChange();
    }
}

void CALayer::setOpacity(float opacity) {
    opacity_ = std::isfinite(opacity) ? std::clamp(opacity, 0.0f, 1.0f) : 1.0f;
}

void CALayer::setShadowOpacity(float o) {
    shadowOpacity_ = std::isfinite(o) ? std::clamp(o, 0.0f, 1.0f) : 0.0f;
}

void CALayer::setMask(std::shared_ptr<CALayer> mask) {
    if (mask.get() == this) return;
    if (mask) mask->removeFromSuperlayer();
    mask_ = std::move(mask);
}

void CALayer::attach(const std::shared_ptr<CALayer>& layer, std::size_t index) {
    if (!layer || layer.get() == this) return;
    // Refuse cycles: a layer cannot go under one of its own sublayers.
    for (auto p = superlayer(); p; p = p->superlayer())
        if (p == layer) return;
    auto keep = layer;
    if (auto old = layer->superlayer()) {
        auto& v = old->sublayers_;
        auto it = std::find(v.begin(), v.end(), layer);
        if (it != v.end()) {
            if (old.get() == this && static_cast<std::size_t>(it - v.begin()) < index) --index;
            v.erase(it);
        }
    }
    index = std::min(index, sublayers_.size());
    sublayers_.insert(sublayers_.begin() + static_cast<std::ptrdiff_t>(index), layer);
    layer->superlayer_ = weak_from_this();
}

void CALayer::addSublayer(const std::shared_ptr<CALayer>& layer) {
    attach(layer, sublayers_.size());
}

void CALayer::insertSublayer(const std::shared_ptr<CALayer>& layer, std::size_t index) {
    attach(layer, index);
}

void CALayer::insertSublayerBelow(const std::shared_ptr<CALayer>& layer, const std::shared_ptr<CALayer>& sibling) {
    auto it = std::find(sublayers_.begin(), sublayers_.end(), sibling);
    attach(layer, it == sublayers_.end() ? 0 : static_cast<std::size_t>(it - sublayers_.begin()));
}

void CALayer::insertSublayerAbove(const std::shared_ptr<CALayer>& layer, const std::shared_ptr<CALayer>& sibling) {
    auto it = std::find(sublayers_.begin(), sublayers_.end(), sibling);
    attach(layer, it == sublayers_.end() ? sublayers_.size() : static_cast<std::size_t>(it - sublayers_.begin()) + 1);
}

void CALayer::removeFromSuperlayer() {
    auto parent = superlayer();
    if (!parent) return;
    auto keep = shared_from_this();
    auto& v = parent->sublayers_;
    v.erase(std::remove(v.begin(), v.end(), keep), v.end());
    superlayer_.reset();
}

void CALayer::replaceSublayer(const std::shared_ptr<CALayer>& old, const std::shared_ptr<CALayer>& replacement) {
    auto it = std::find(sublayers_.begin(), sublayers_.end(), old);
    if (it == sublayers_.end() || !replacement) return;
    const auto index = static_cast<std::size_t>(it - sublayers_.begin());
    old->removeFromSuperlayer();
    attach(replacement, index);
}

namespace {

// Maps points of `layer` into the coordinates of the root of its tree.
CGAffineTransform toRoot(const CALayer* layer) {
    CGAffineTransform t;
    for (const CALayer* l = layer; l;) {
        auto parent = l->superlayer();
        if (!parent) break;
        t = t.concatenating(l->transformToSuperlayer());
        l = parent.get();
    }
    return t;
}

}  // namespace

CGPoint CALayer::convertPointToLayer(CGPoint p, const CALayer* layer) const {
    const CGPoint inRoot = toRoot(this).apply(p);
    return layer ? toRoot(layer).inverted().apply(inRoot) : inRoot;
}

CGPoint CALayer::convertPointFromLayer(CGPoint p, const CALayer* layer) const {
    const CGPoint inRoot = layer ? toRoot(layer).apply(p) : p;
    return toRoot(this).inverted().apply(inRoot);
}

CGRect CALayer::convertRectToLayer(const CGRect& r, const CALayer* layer) const {
    const CGAffineTransform t = layer ? toRoot(this).concatenating(toRoot(layer).inverted()) : toRoot(this);
    return t.apply(r);
}

CGRect CALayer::convertRectFromLayer(const CGRect& r, const CALayer* layer) const {
    const CGAffineTransform t = layer ? toRoot(layer).concatenating(toRoot(this).inverted()) : toRoot(this).inverted();
    return t.apply(r);
}

void CALayer::drawInContext(CGContext& /*context*/) {}

}  // namespace platform
