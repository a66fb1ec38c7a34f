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
    setOpaque(false);
}

void UISlider::setValue(float value, bool) {
    // A NaN would poison every position computed from it.
    if (std::isnan(value)) value = min_;
    value = std::clamp(value, min_, max_);
    if (value == value_) return;
    value_ = value;
    setNeedsDisplay();
}

void UISlider::setMinimumValue(float value) {
    if (std::isnan(value)) return;
    min_ = value;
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

std::shared_ptr<UIImage> UISlider::thumbImageForState(unsigned state) const {
    if (auto it = thumbImages_.find(state); it != thumbImages_.end() && it->second) return it->second;
    if (auto it = thumbImages_.find(UIControlStateNormal); it != thumbImages_.end()) return it->second;
    return nullptr;
}

CGRect UISlider::thumbRectForValue(float value) const {
    const CGRect b = bounds();
    const CGFloat travel = std::max<CGFloat>(0, b.size.width - kThumbSide);
    const CGFloat t = max_ > min_ ? (std::clamp(value, min_, max_) - min_) / (max_ - min_) : 0;
    return {b.origin.x + travel * t, b.origin.y + (b.size.height - kThumbSide) / 2, kThumbSide, kThumbSide};
}

float UISlider::valueForX(CGFloat x) const {
    const CGRect b = bounds();
    const CGFloat travel = b.size.width - kThumbSide;
    if (travel <= 0 || max_ <= min_) return min_;
    const CGFloat t = std::clamp<CGFloat>((x - b.origin.x - kThumbSide / 2) / travel, 0, 1);
    return min_ + static_cast<float>(t) * (max_ - min_);
}

void UISlider::track(const UITouch& touch, const UIEvent* event) {
    const float before = value_;
    setValue(valueForX(touch.locationInView(this).x));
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

void UISlider::endTracking(const UITouch* touch, const UIEvent* event) {
    if (touch) track(*touch, event);
    if (!continuous_ && changedWhileTracking_) sendActionsForControlEvents(UIControlEventValueChanged, event);
    changedWhileTracking_ = false;
}

void UISlider::draw(const CGRect&) {
    auto ctx = UIGraphicsGetCurrentContext();
    if (!ctx) return;
    const CGRect b = bounds();
    const CGRect thumb = thumbRectForValue(value_);
    const CGFloat midX = thumb.origin.x + kThumbSide / 2;
    const CGFloat y = b.origin.y + b.size.height / 2 - 1;
    ctx->setFillColor(minTrack_ ? minTrack_ : UIColor::blueColor());
    ctx->fill({b.origin.x, y, midX - b.origin.x, 2});
    ctx->setFillColor(maxTrack_ ? maxTrack_ : UIColor::lightGrayColor());
    ctx->fill({midX, y, b.origin.x + b.size.width - midX, 2});
    if (const auto image = currentThumbImage()) {
        const CGSize size = image->size();
        image->drawInRect({thumb.origin.x + (thumb.size.width - size.width) / 2,
                           thumb.origin.y + (thumb.size.height - size.height) / 2, size.width, size.height});
        return;
    }
    ctx->setFillColor(thumbTint_ ? thumbTint_ : UIColor::whiteColor());
    ctx->fillEllipse(thumb);
    ctx->setStrokeColor(UIColor::colorWithWhite(0, 0.15));
    ctx->strokeEllipse(thumb);
}

}  // namespace platform
