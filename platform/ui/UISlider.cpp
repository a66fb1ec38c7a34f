/*
 * Draws a slider and turns a drag of its thumb into a value. Drawing, the press test and the
 * mapping from x to value all take the thumb's place from `thumbRectForValue`, so an override of
 * `thumbRect` or `trackRectForBounds` moves all three together. A drag runs through
 * `beginTracking`, then `continueTracking` and `endTracking`, which pass the touch to `track`;
 * that goes through `setValue` and sends the action only if the value changed.
 */
#include "platform/ui/UISlider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/graphics/UIGraphics.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/UIEvent.hpp"

namespace platform {

std::shared_ptr<UISlider> UISlider::create(const CGRect& frame) {
    return std::make_shared<UISlider>(frame);
}

UISlider::UISlider(const CGRect& frame)
    : UIControl(frame),
      minTrack_(UIColor::colorWithRed(0, 122.0 / 255, 1)),
      maxTrack_(UIColor::colorWithWhite(0.85)),
      thumbTint_(UIColor::whiteColor()) {
    // The track and thumb leave parts of the bounds unpainted, so what lies behind must show
    // through.
    setOpaque(false);
}

void UISlider::setValue(float value, bool) {
    // A NaN would poison every position computed from it.
    if (std::isnan(value)) value = min_;
    // Needs `min_` <= `max_`, which both range setters restore before they call here.
    value = std::clamp(value, min_, max_);
    if (value == value_) return;
    value_ = value;
    setNeedsDisplay();
}

void UISlider::setMinimumValue(float value) {
    if (std::isnan(value)) return;
    min_ = value;
    // The maximum is raised before the value is clamped again: with a range of 0 to 1, a minimum
    // of 5 gives the range 5 to 5 and the value 5.
    max_ = std::max(max_, min_);
    setValue(value_);
}

void UISlider::setMaximumValue(float value) {
    if (std::isnan(value)) return;
    max_ = value;
    min_ = std::min(min_, max_);
    setValue(value_);
}

void UISlider::setMinimumTrackTintColor(std::shared_ptr<UIColor> color) {
    minTrack_ = std::move(color);
    setNeedsDisplay();
}

void UISlider::setMaximumTrackTintColor(std::shared_ptr<UIColor> color) {
    maxTrack_ = std::move(color);
    setNeedsDisplay();
}

void UISlider::setThumbTintColor(std::shared_ptr<UIColor> color) {
    thumbTint_ = std::move(color);
    setNeedsDisplay();
}

void UISlider::setThumbImage(std::shared_ptr<UIImage> image, unsigned state) {
    thumbImages_[state] = std::move(image);
    setNeedsDisplay();
}

// A null image stored for a state counts as none and falls through to the normal state's entry.
// The result may still be null, and then the round thumb is drawn.
std::shared_ptr<UIImage> UISlider::thumbImageForState(unsigned state) const {
    if (auto it = thumbImages_.find(state); it != thumbImages_.end() && it->second) return it->second;
    if (auto it = thumbImages_.find(UIControlStateNormal); it != thumbImages_.end()) return it->second;
    return nullptr;
}

CGRect UISlider::trackRectForBounds(const CGRect& b) const {
    return {b.origin.x, b.origin.y + b.size.height / 2 - 1, b.size.width, 2};
}

CGRect UISlider::thumbRect(const CGRect&, const CGRect& track, float value) const {
    CGSize side{kThumbSide, kThumbSide};
    if (auto image = currentThumbImage()) side = image->size();
    const CGFloat travel = std::max<CGFloat>(0, track.size.width - side.width);
    const CGFloat t = max_ > min_ ? (std::clamp(value, min_, max_) - min_) / (max_ - min_) : 0;
    return {track.origin.x + travel * t, track.origin.y + (track.size.height - side.height) / 2, side.width,
            side.height};
}

CGRect UISlider::thumbRectForValue(float value) const {
    const CGRect b = bounds();
    return thumbRect(b, trackRectForBounds(b), value);
}

// The inverse of `thumbRect`. With the 128-point track the centres run from 14 to 114, so x = 39
// gives 0.25 in the range 0 to 1, and positions beyond the ends give the minimum or maximum.
float UISlider::valueForX(CGFloat x) const {
    // Measured between the thumb's centres at both ends, so a moved thumb
    // still follows the finger.
    const CGFloat from = thumbRectForValue(min_).midX();
    const CGFloat to = thumbRectForValue(max_).midX();
    if (to <= from || max_ <= min_) return min_;
    const CGFloat t = std::clamp<CGFloat>((x - from) / (to - from), 0, 1);
    return min_ + static_cast<float>(t) * (max_ - min_);
}

void UISlider::track(const UITouch& touch, const UIEvent* event) {
    const float before = value_;
    setValue(valueForX(touch.locationInView(this).x));
    // A move that leaves the clamped value as it was, such as one past the end of the track, sends
    // nothing.
    if (value_ == before) return;
    changedWhileTracking_ = true;
    if (continuous_) sendActionsForControlEvents(UIControlEventValueChanged, event);
}

bool UISlider::beginTracking(const UITouch& touch, const UIEvent*) {
    changedWhileTracking_ = false;
    // Only a press on the thumb (with a little margin) drags it.
    const CGRect thumb = thumbRectForValue(value_);
    const CGPoint p = touch.locationInView(this);
    constexpr CGFloat margin = 10;
    return p.x >= thumb.origin.x - margin && p.x <= thumb.origin.x + thumb.size.width + margin &&
           p.y >= thumb.origin.y - margin && p.y <= thumb.origin.y + thumb.size.height + margin;
}

bool UISlider::continueTracking(const UITouch& touch, const UIEvent* event) {
    track(touch, event);
    return true;
}

// The touch may be null; then the last tracked value stands. A slider that isn't continuous
// reports here, once, and only if some move of this drag changed the value.
void UISlider::endTracking(const UITouch* touch, const UIEvent* event) {
    if (touch) track(*touch, event);
    if (!continuous_ && changedWhileTracking_) sendActionsForControlEvents(UIControlEventValueChanged, event);
    changedWhileTracking_ = false;
}

void UISlider::draw(const CGRect&) {
    auto ctx = UIGraphicsGetCurrentContext();
    if (!ctx) return;
    const CGRect track = trackRectForBounds(bounds());
    const CGRect thumb = thumbRectForValue(value_);
    // The two colours meet under the thumb's centre, and the thumb is painted last to cover the
    // seam.
    const CGFloat midX = thumb.midX();
    ctx->setFillColor(minTrack_ ? minTrack_ : UIColor::blueColor());
    ctx->fill({track.origin.x, track.origin.y, midX - track.origin.x, track.size.height});
    ctx->setFillColor(maxTrack_ ? maxTrack_ : UIColor::lightGrayColor());
    ctx->fill({midX, track.origin.y, track.origin.x + track.size.width - midX, track.size.height});
    if (auto image = currentThumbImage()) {
        image->drawInRect(thumb);
        return;
    }
    ctx->setFillColor(thumbTint_ ? thumbTint_ : UIColor::whiteColor());
    ctx->fillEllipse(thumb);
    ctx->setStrokeColor(UIColor::colorWithWhite(0, 0.15));
    ctx->strokeEllipse(thumb);
}

}  // namespace platform
