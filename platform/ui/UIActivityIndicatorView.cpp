/*
 * Paints a still ring of twelve fading spokes and leaves the turning to a repeating layer
 * animation, so no redraw is needed for each step of the spin. Starting and stopping change that
 * animation, the animating flag and the hidden state together.
 */
#include "platform/ui/UIActivityIndicatorView.hpp"

#include <cmath>
#include <numbers>

#include "platform/animation/CAAnimation.hpp"
#include "platform/graphics/UIGraphics.hpp"

namespace platform {

namespace {
constexpr const char* kSpinKey = "spin";
}

std::shared_ptr<UIActivityIndicatorView> UIActivityIndicatorView::create(UIActivityIndicatorViewStyle style) {
    return std::make_shared<UIActivityIndicatorView>(style);
}

UIActivityIndicatorView::UIActivityIndicatorView(UIActivityIndicatorViewStyle style) : style_(style) {
    setOpaque(false);
    setUserInteractionEnabled(false);
    // Only construction derives the colour from the style; setStyle later keeps the colour in use.
    color_ = style == UIActivityIndicatorViewStyle::white || style == UIActivityIndicatorViewStyle::whiteLarge
                 ? UIColor::whiteColor()
                 : UIColor::grayColor();
    setFrame({{0, 0}, intrinsicContentSize()});
    setHidden(true);
}

bool UIActivityIndicatorView::isLarge() const {
    return style_ == UIActivityIndicatorViewStyle::large || style_ == UIActivityIndicatorViewStyle::whiteLarge;
}

void UIActivityIndicatorView::setStyle(UIActivityIndicatorViewStyle style) {
    style_ = style;
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void UIActivityIndicatorView::setColor(std::shared_ptr<UIColor> color) {
    // Null falls back to gray, so draw can use the colour without a check.
    color_ = color ? std::move(color) : UIColor::grayColor();
    setNeedsDisplay();
}

void UIActivityIndicatorView::setHidesWhenStopped(bool hides) {
    hidesWhenStopped_ = hides;
    setHidden(hides && !animating_);
}

void UIActivityIndicatorView::startAnimating() {
    // A second start leaves the running turn alone instead of adding the animation again.
    if (!animating_) {
        // One turn a second, for as long as it runs.
        auto spin = CABasicAnimation::animation("transform.rotation.z");
        spin->fromValue = 0.0;
        spin->toValue = 2 * std::numbers::pi;
        spin->duration = 1;
        spin->repeatCount = CAAnimation::kRepeatForever;
        layer()->addAnimation(spin, kSpinKey);
    }
    animating_ = true;
    setHidden(false);
    setNeedsDisplay();
}

void UIActivityIndicatorView::stopAnimating() {
    layer()->removeAnimationForKey(kSpinKey);
    animating_ = false;
    if (hidesWhenStopped_) setHidden(true);
    setNeedsDisplay();
}

CGSize UIActivityIndicatorView::intrinsicContentSize() const {
    return isLarge() ? CGSize{37, 37} : CGSize{20, 20};
}

void UIActivityIndicatorView::draw(const CGRect&) {
    auto ctx = UIGraphicsGetCurrentContext();
    if (!ctx) return;
    const CGRect b = bounds();
    const CGPoint c{b.origin.x + b.size.width / 2, b.origin.y + b.size.height / 2};
    const CGFloat r = std::min(b.size.width, b.size.height) / 2;
    ctx->setLineWidth(isLarge() ? 3 : 2);
    ctx->setLineCap(CGLineCap::round);
    for (int i = 0; i < 12; ++i) {
        const CGFloat angle = i * std::numbers::pi / 6;
        // Measured clockwise from the top, with y growing downwards: spoke 0 gives (0, -1) and
        // points up, spoke 3 gives (1, 0) and points right.
        const CGFloat dx = std::sin(angle), dy = -std::cos(angle);
        // Dividing by 14 instead of 12 keeps the last spoke visible: it still has 3/14 of the
        // colour's alpha, about 0.21.
        ctx->setStrokeColor(color_->colorWithAlphaComponent(color_->alpha() * (1 - i / 14.0)));
        // Spokes run from half the radius to 95% of it: from 5 to 9.5 points in a 20-point
        // spinner.
        ctx->strokeLineSegments({{c.x + dx * r * 0.5, c.y + dy * r * 0.5}, {c.x + dx * r * 0.95, c.y + dy * r * 0.95}});
    }
}

}  // namespace platform
