/*
 * Paints the track over the whole bounds and then the progress part on top of it. Setters store a
 * value and ask for a redraw; setProgress skips the redraw when the clamped value is unchanged.
 */
#include "platform/ui/UIProgressView.hpp"

#include <algorithm>
#include <cmath>

#include "platform/graphics/UIGraphics.hpp"

namespace platform {

std::shared_ptr<UIProgressView> UIProgressView::create(UIProgressViewStyle style) {
    return std::make_shared<UIProgressView>(style);
}

UIProgressView::UIProgressView(UIProgressViewStyle style)
    : UIView(CGRect{}),
      style_(style),
      progressTint_(UIColor::colorWithRed(0, 122.0 / 255, 1)),
      trackTint_(UIColor::colorWithWhite(0.85)) {
    setOpaque(false);
}

void UIProgressView::setProgress(float progress, bool) {
    // NaN is tested first because it compares false with both limits and would pass through
    // std::clamp.
    progress = std::isnan(progress) ? 0 : std::clamp(progress, 0.0f, 1.0f);
    if (progress == progress_) return;
    progress_ = progress;
    setNeedsDisplay();
}

void UIProgressView::setProgressTintColor(std::shared_ptr<UIColor> color) {
    progressTint_ = std::move(color);
    setNeedsDisplay();
}

void UIProgressView::setTrackTintColor(std::shared_ptr<UIColor> color) {
    trackTint_ = std::move(color);
    setNeedsDisplay();
}

void UIProgressView::draw(const CGRect&) {
    auto ctx = UIGraphicsGetCurrentContext();
    if (!ctx) return;
    const CGRect b = bounds();
    if (trackTint_) {
        ctx->setFillColor(trackTint_);
        ctx->fill(b);
    }
    if (progressTint_) {
        ctx->setFillColor(progressTint_);
        // At progress 0.25 a bar 200 wide is filled for 50. A null colour leaves its layer out.
        ctx->fill({b.origin.x, b.origin.y, b.size.width * progress_, b.size.height});
    }
}

}  // namespace platform
