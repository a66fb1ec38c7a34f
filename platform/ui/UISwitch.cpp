/*
 * Draws and runs an on/off switch of fixed size. A touch that ends inside passes through
 * endTracking, which flips the state and then sends the value change, while setOn by itself just
 * stores the state and asks for a redraw. The drawing reads the state and two tints, each with a
 * fallback colour when null.
 */
#include "platform/ui/UISwitch.hpp"

#include "platform/graphics/UIBezierPath.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/ui/UIEvent.hpp"

namespace platform {

std::shared_ptr<UISwitch> UISwitch::create(const CGRect& frame) {
    return std::make_shared<UISwitch>(frame);
}

// Keeps the origin of `frame` and ignores its size.
UISwitch::UISwitch(const CGRect& frame)
    : UIControl({frame.origin, kSize}),
      onTint_(UIColor::colorWithRed(52.0 / 255, 199.0 / 255, 89.0 / 255)),
      thumbTint_(UIColor::whiteColor()) {
    setOpaque(false);
}

void UISwitch::setOn(bool on, bool) {
    if (on_ == on) return;
    on_ = on;
    setNeedsDisplay();
}

void UISwitch::setOnTintColor(std::shared_ptr<UIColor> color) {
    onTint_ = std::move(color);
    setNeedsDisplay();
}

void UISwitch::setThumbTintColor(std::shared_ptr<UIColor> color) {
    thumbTint_ = std::move(color);
    setNeedsDisplay();
}

void UISwitch::endTracking(const UITouch* touch, const UIEvent* event) {
    UIControl::endTracking(touch, event);
    // A cancelled touch or one lifted outside leaves the state alone.
    if (!touch || !isTouchInside()) return;
    setOn(!on_);
    sendActionsForControlEvents(UIControlEventValueChanged, event);
}

void UISwitch::draw(const CGRect&) {
    auto ctx = UIGraphicsGetCurrentContext();
    if (!ctx) return;
    const CGRect b = bounds();
    const CGFloat h = b.size.height;
    ctx->setFillColor(on_ && onTint_ ? onTint_ : UIColor::colorWithWhite(0.9));
    ctx->addPath(UIBezierPath::bezierPathWithRoundedRect(b, h / 2)->cgPath());
    ctx->fillPath();
    const CGFloat d = h - 4;
    // At 51 x 31 the thumb is 27 wide, so x is 2 when off and 51 - 27 - 2 = 22 when on.
    const CGFloat x = on_ ? b.origin.x + b.size.width - d - 2 : b.origin.x + 2;
    ctx->setFillColor(thumbTint_ ? thumbTint_ : UIColor::whiteColor());
    ctx->fillEllipse({x, b.origin.y + 2, d, d});
}

}  // namespace platform
