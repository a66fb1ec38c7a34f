/*
 * Shows a content view in a bubble with an arrow, or as a centred dialog, above an optional
 * overlay, and animates it in and out. The anchored and dialog entry points reduce their input to
 * one point in the container and end in the same `show`, which prepares the overlay and calls
 * `present`. `createPopover` then turns the point and the content's size into the frame, the
 * scaling anchor and the arrow tip that `outlinePath` draws from. The content therefore needs its
 * size before it is shown. `dismiss` reverses the animation, removes the views and resets the
 * transform so that the object can be placed again.
 */
#include "keelbase/ui/misc/EXPopover.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/animation/UIViewAnimation.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/graphics/CGContext.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/ui/CAShapeLayer.hpp"
#include "platform/ui/UIWindow.hpp"

namespace Keelbase {

using platform::CGFloat;
using platform::CGPoint;
using platform::CGRect;
using platform::CGSize;

namespace {

constexpr CGFloat kPi = 3.14159265358979323846;

// Compares colours by value. A null colour equals only another null.
bool sameColor(const platform::UIColorPtr& a, const platform::UIColorPtr& b) {
    if (!a || !b) return a == b;
    return *a == *b;
}

// The overlay's stand-in for a blur: a translucent wash in the style's tone.
platform::UIViewPtr makeBlurView(const EXBlurEffect& effect, const CGRect& frame) {
    auto view = platform::UIView::create(frame);
    switch (effect.style) {
        case EXBlurEffectStyle::extraLight:
            view->setBackgroundColor(platform::UIColor::colorWithWhite(0.97, 0.8));
            break;
        case EXBlurEffectStyle::light:
            view->setBackgroundColor(platform::UIColor::colorWithWhite(0.97, 0.6));
            break;
        case EXBlurEffectStyle::dark:
            view->setBackgroundColor(platform::UIColor::colorWithWhite(0.11, 0.7));
            break;
    }
    // Touches fall through the wash to the overlay control beneath it, which carries the tap
    // action.
    view->setUserInteractionEnabled(false);
    view->setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth | platform::UIViewAutoresizingFlexibleHeight);
    return view;
}

// The arrow height is the smallest positive normal number, not a negative one, so the arrow takes
// no visible room. With a width of 10 the size still does not count as the zero arrow that makes
// `createPopover` scale from the centre.
std::vector<EXPopoverOption> tradeOptions(EXPopoverType type) {
    return {
        EXPopoverOption::type(type),
        EXPopoverOption::cornerRadius(4),
        EXPopoverOption::verticalOffset(5),
        EXPopoverOption::showBlackOverlay(true),
        EXPopoverOption::blackOverlayColor(themeColor(view_mask_key)->withAlphaComponent(0.1)),
        EXPopoverOption::arrowSize({10, std::numeric_limits<CGFloat>::min()}),
    };
}

}  // namespace

// Raw values 0 to 4 are cast as they are; -1 or 5, for example, gives `nullopt`.
std::optional<EXPopoverType> EXPopoverTypeFromRawValue(int raw) {
    if (raw < 0 || raw > 4) return std::nullopt;
    return static_cast<EXPopoverType>(raw);
}

// Colours and sizes are compared by content. Left to the variant's own comparison, two equal
// colours held in separate objects would differ, because shared pointers compare by address.
bool EXPopoverOption::operator==(const EXPopoverOption& other) const {
    if (kind_ != other.kind_ || payload_.index() != other.payload_.index()) return false;
    if (const auto* color = std::get_if<platform::UIColorPtr>(&payload_))
        return sameColor(*color, std::get<platform::UIColorPtr>(other.payload_));
    if (const auto* size = std::get_if<CGSize>(&payload_)) {
        const auto& o = std::get<CGSize>(other.payload_);
        return size->width == o.width && size->height == o.height;
    }
    return payload_ == other.payload_;
}

// One overlay control is made here and reused by each showing.
EXPopover::EXPopover()
    : blackOverlayColor(platform::UIColor::colorWithWhite(0, 0.2)),
      popoverColor(platform::UIColor::whiteColor()),
      blackOverlay_(platform::UIControl::create()) {
    // The bubble is painted in `draw`; a background colour would also fill the corners and the
    // space beside the arrow.
    setBackgroundColor(platform::UIColor::clearColor());
    setAccessibilityViewIsModal(true);
}

// The popover takes shared pointers to itself when it is shown and dismissed, so it has to be
// owned by one from the start.
std::shared_ptr<EXPopover> EXPopover::create() {
    return std::make_shared<EXPopover>();
}

std::shared_ptr<EXPopover> EXPopover::create(Handler showHandler, Handler dismissHandler) {
    return create(std::nullopt, std::move(showHandler), std::move(dismissHandler));
}

// Without options the defaults stay. The handlers are assigned even when empty, and an empty
// dismiss handler makes `dismiss` send the default notice.
std::shared_ptr<EXPopover> EXPopover::create(const std::optional<std::vector<EXPopoverOption>>& options,
                                             Handler showHandler, Handler dismissHandler) {
    auto popover = create();
    if (options) popover->applyOptions(*options);
    popover->didShowHandler = std::move(showHandler);
    popover->didDismissHandler = std::move(dismissHandler);
    return popover;
}

std::vector<EXPopoverOption> EXPopover::commonTradePopOption() {
    return tradeOptions(EXPopoverType::auto_);
}
std::vector<EXPopoverOption> EXPopover::upTradePopOption() {
    return tradeOptions(EXPopoverType::up);
}

const EXPopover::Handler& EXPopover::willDismissHandlerDefault() {
    // The handler captures nothing, so one static instance serves all popovers.
    static const Handler post = [] { platform::NotificationCenter::defaultCenter().post("EXSheetDissmissed"); };
    return post;
}

// Options are applied in order and the last of a kind wins: corner radius 4 followed by 8 leaves
// 8. Kinds that are not listed keep their current value. The payload must hold the type read for
// its kind, otherwise `std::get` throws.
void EXPopover::applyOptions(const std::vector<EXPopoverOption>& options) {
    using Kind = EXPopoverOption::Kind;
    for (const auto& option : options) {
        const auto& p = option.payload();
        // Numbers travel as `double` in the payload and are converted here to the coordinate type.
        const auto number = [&] { return static_cast<CGFloat>(std::get<double>(p)); };
        switch (option.kind()) {
            case Kind::arrowSize:
                arrowSize = std::get<CGSize>(p);
                break;
            case Kind::animationIn:
                animationIn = std::get<double>(p);
                break;
            case Kind::animationOut:
                animationOut = std::get<double>(p);
                break;
            case Kind::cornerRadius:
                cornerRadius = number();
                break;
            case Kind::sideEdge:
                sideEdge = number();
                break;
            case Kind::blackOverlayColor:
                blackOverlayColor = std::get<platform::UIColorPtr>(p);
                break;
            case Kind::overlayBlur:
                // A blur takes precedence over `blackOverlayColor` when the overlay is prepared.
                overlayBlur = EXBlurEffect{std::get<EXBlurEffectStyle>(p)};
                break;
            case Kind::type:
                popoverType = std::get<EXPopoverType>(p);
                break;
            case Kind::color:
                popoverColor = std::get<platform::UIColorPtr>(p);
                break;
            case Kind::dismissOnBlackOverlayTap:
                dismissOnBlackOverlayTap = std::get<bool>(p);
                break;
            case Kind::showBlackOverlay:
                showBlackOverlay = std::get<bool>(p);
                break;
            case Kind::springDamping:
                springDamping = number();
                break;
            case Kind::initialSpringVelocity:
                initialSpringVelocity = number();
                break;
            case Kind::sideOffset:
                sideOffset = number();
                break;
            case Kind::verticalOffset:
                verticalOffset = number();
                break;
            case Kind::borderColor:
                borderColor = std::get<platform::UIColorPtr>(p);
                break;
            case Kind::ignoreFromViewHeight:
                ignoreHeight = std::get<bool>(p);
                break;
        }
    }
}

// Without a key window nothing is shown and no handler runs; the other overloads without a
// container behave the same way.
void EXPopover::showAsDialog(const platform::UIViewPtr& contentView) {
    if (auto window = platform::UIApplication::shared().keyWindow()) showAsDialog(contentView, window);
}

void EXPopover::showAsDialog(const platform::UIViewPtr& contentView, const platform::UIViewPtr& inView) {
    // The zero arrow makes `createPopover` scale the dialog from its centre rather than from a
    // tip.
    arrowSize = CGSize{0, 0};
    const CGRect b = inView->bounds();
    // The point is the middle of the content's top edge, which suits a popover opening downwards.
    // In a container of 400 by 800, content 200 high gets the point (200, 300) and covers 300 to
    // 500.
    const CGPoint point{b.origin.x + b.size.width / 2,
                        b.origin.y + b.size.height / 2 - contentView->frame().size.height / 2};
    show(contentView, point, inView);
}

void EXPopover::show(const platform::UIViewPtr& contentView, const platform::UIViewPtr& fromView) {
    if (auto window = platform::UIApplication::shared().keyWindow()) show(contentView, fromView, window);
}

void EXPopover::show(const platform::UIViewPtr& contentView, CGPoint point) {
    if (auto window = platform::UIApplication::shared().keyWindow()) show(contentView, point, window);
}

void EXPopover::show(const platform::UIViewPtr& contentView, const platform::UIViewPtr& fromView,
                     const platform::UIViewPtr& inView) {
    const CGRect f = fromView->frame();
    const auto source = fromView->superview();
    // The chosen side is written back to `popoverType`, so placement and drawing later work with
    // the same one.
    if (popoverType == EXPopoverType::auto_) {
        if (!source) {
            popoverType = EXPopoverType::down;
        } else {
            const CGFloat top = source->convertPointToView(f.origin, nullptr).y;
            // A view at 700 and 40 high with an arrow of 10 and content of 150 needs 900. A
            // container 800 high sends the popover up, one 1000 high leaves it down.
            const CGFloat needed = top + f.size.height + arrowSize.height + contentView->frame().size.height;
            popoverType = inView->frame().size.height < needed ? EXPopoverType::up : EXPopoverType::down;
        }
    }
    CGPoint point;
    switch (popoverType) {
        case EXPopoverType::up:
            point = {f.origin.x + f.size.width / 2, f.origin.y - margin};
            break;
        case EXPopoverType::down:
        case EXPopoverType::auto_:
            // A view at (100, 200) sized 60 by 40 with an offset of 5 gives the point (130, 245).
            // With `ignoreHeight` it is (130, 205), so the popover covers the view instead of
            // starting below it.
            point = {f.origin.x + f.size.width / 2, f.origin.y + (ignoreHeight ? 0 : f.size.height) + verticalOffset};
            break;
        case EXPopoverType::left:
            point = {f.origin.x - sideOffset, f.origin.y + f.size.height / 2};
            break;
        case EXPopoverType::right:
            point = {f.origin.x + f.size.width + sideOffset, f.origin.y + f.size.height / 2};
            break;
    }
    // The frame is in the superview's coordinates, while placement expects the container's.
    // Without a superview the point is taken as it stands.
    if (source) point = inView->convertPointFromView(point, source.get());
    if (highlightFromView) addHighlightLayer(fromView, inView);
    show(contentView, point, inView);
}

// Draws the dimming as a layer with a hole over the source view. Under the even-odd rule a point
// inside only the outer rectangle is filled, while one inside both shapes is crossed twice and
// stays clear.
void EXPopover::addHighlightLayer(const platform::UIViewPtr& fromView, const platform::UIViewPtr& inView) {
    platform::CGPath path;
    path.addRect(inView->bounds());
    CGRect hole = fromView->frame();
    // The overlay is laid over the container's bounds, so the hole has to be in the container's
    // coordinates.
    if (auto source = fromView->superview()) hole = inView->convertRectFromView(hole, source.get());
    path.addPath(platform::UIBezierPath::bezierPathWithRoundedRect(hole, highlightCornerRadius)->cgPath());
    auto layer = platform::CAShapeLayer::layer();
    layer->setPath(path);
    layer->setFillRule(platform::CAShapeLayerFillRule::evenOdd);
    layer->setFillColor(blackOverlayColor);
    blackOverlay_->layer()->addSublayer(layer);
}

void EXPopover::show(const platform::UIViewPtr& contentView, CGPoint point, const platform::UIViewPtr& inView) {
    // Tap dismissal needs the overlay to catch touches even when no dimming is wanted.
    if (dismissOnBlackOverlayTap || showBlackOverlay) {
        blackOverlay_->setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth |
                                           platform::UIViewAutoresizingFlexibleHeight);
        blackOverlay_->setFrame(inView->bounds());
        inView->addSubview(blackOverlay_);
        if (showBlackOverlay) {
            if (overlayBlur) {
                blackOverlay_->addSubview(makeBlurView(*overlayBlur, blackOverlay_->bounds()));
            } else {
                // With a highlight, the layer with the hole does the dimming; a background colour
                // would fill the hole.
                if (!highlightFromView) blackOverlay_->setBackgroundColor(blackOverlayColor);
                // `present` fades this up to 1. The strength of the dimming comes from the
                // colour's own alpha.
                blackOverlay_->setAlpha(0);
            }
        }
        // The action is registered once per popover, so showing it again does not add a second
        // one. The capture is weak because the popover owns the overlay.
        if (dismissOnBlackOverlayTap && overlayTapAction_ == 0) {
            std::weak_ptr<EXPopover> weak = std::static_pointer_cast<EXPopover>(shared_from_this());
            overlayTapAction_ = blackOverlay_->addTarget(
                [weak](platform::UIControl&, const platform::UIEvent*) {
                    if (auto self = weak.lock()) self->dismiss();
                },
                platform::UIControlEventTouchUpInside);
        }
    }
    // The container is held weakly, since it owns the popover as a subview; `present` locks it and
    // stops if it is gone.
    containerView_ = inView;
    contentView_ = contentView;
    // The content lies on the bubble's own colour, so it hides what is under it as the bubble does.
    contentView->setBackgroundColor(popoverColor ? popoverColor : platform::UIColor::clearColor());
    contentView->layer()->setCornerRadius(cornerRadius);
    // Clips the content to the same radius that `outlinePath` uses for the bubble's corners.
    contentView->layer()->setMasksToBounds(true);
    // `createPopover` dereferences the point without a check, so it must be set before `present`.
    arrowShowPoint_ = point;
    present();
}

void EXPopover::present() {
    auto container = containerView_.lock();
    if (!container || !contentView_) return;
    // The outline depends on the type, arrow and position, which may differ from the last showing.
    setNeedsDisplay();
    CGRect content = contentView_->frame();
    switch (popoverType) {
        case EXPopoverType::up:
            content.origin.y = 0;
            break;
        case EXPopoverType::down:
        case EXPopoverType::auto_:
            content.origin.y = arrowSize.height;
            break;
        case EXPopoverType::left:
        case EXPopoverType::right:
            content.origin.x = 0;
            break;
    }
    contentView_->setFrame(content);
    addSubview(contentView_);
    container->addSubview(shared_from_this());
    // Placement comes before scaling because a view's frame is not meaningful under a transform
    // other than identity.
    createPopover();
    setTransform(platform::CGAffineTransform::scale(0, 0));
    // Runs when the popover is placed in the container but still scaled to nothing.
    if (willShowHandler) willShowHandler();

    auto self = std::static_pointer_cast<EXPopover>(shared_from_this());
    platform::UIViewAnimationOptions spring;
    spring.duration = animationIn;
    spring.dampingRatio = springDamping;
    spring.initialSpringVelocity = initialSpringVelocity;
    platform::UIViewAnimation::animate(
        spring, [self] { self->setTransform(platform::CGAffineTransform::identity()); },
        [weak = std::weak_ptr<EXPopover>(self)](bool) {
            if (auto s = weak.lock(); s && s->didShowHandler) s->didShowHandler();
        });
    platform::UIViewAnimationOptions fade;
    // The overlay is fully visible after a third of the opening time: 0.2 seconds for an
    // `animationIn` of 0.6.
    fade.duration = animationIn / 3;
    fade.curve = platform::UIViewAnimationOptions::Curve::Linear;
    auto overlay = blackOverlay_;
    platform::UIViewAnimation::animate(fade, [overlay] { overlay->setAlpha(1); });
}

// Places the bubble in two passes: first a frame without the arrow, pushed back inside the
// container's sides, then the final one lengthened by the arrow. The layer's anchor is moved in
// between so that scaling starts at the tip.
void EXPopover::createPopover() {
    auto container = containerView_.lock();
    const CGPoint p = *arrowShowPoint_;
    CGRect r = contentView_->frame();
    const bool vertical =
        popoverType == EXPopoverType::up || popoverType == EXPopoverType::down || popoverType == EXPopoverType::auto_;
    if (vertical)
        r.origin.x = p.x - r.size.width / 2;
    else
        r.origin.y = p.y - r.size.height / 2;
    // The margin applies only to content narrower than the container, and only when it has to be
    // pushed back. Content 200 wide centred on 330 in a container of 375 starts at 230 and
    // overflows by 55; with a `sideEdge` of 20 it moves to 155 and ends 20 before the edge.
    const CGFloat edge = r.size.width < container->frame().size.width ? sideEdge : 0;
    const CGFloat overflow = r.origin.x + r.size.width - container->bounds().size.width;
    if (overflow > 0)
        r.origin.x -= overflow + edge;
    else if (r.origin.x < 0)
        r.origin.x += std::abs(r.origin.x) + edge;
    setFrame(r);
    char point[64];
    std::snprintf(point, sizeof point, "pop == self.arrowShowPoint=(%g, %g)", p.x, p.y);
    platform::log(platform::LogLevel::Debug, point);

    CGPoint anchor{0.5, 0.5};
    switch (popoverType) {
        case EXPopoverType::up:
            r.origin.y = p.y - r.size.height - arrowSize.height;
            // The anchor is a fraction of the bubble's width, so a bubble pushed sideways still
            // scales from the tip: for a point at 330, a start of 155 and a width of 200 it is
            // 0.875. The width is the divisor and must not be zero.
            anchor = {(p.x - r.origin.x) / r.size.width, 1};
            break;
        case EXPopoverType::down:
        case EXPopoverType::auto_:
            r.origin.y = p.y;
            anchor = {(p.x - r.origin.x) / r.size.width, 0};
            break;
        case EXPopoverType::left:
            // The arrow's `height` is its length in the pointing direction, so for sideways
            // popovers it counts along x.
            r.origin.x = p.x - r.size.width - arrowSize.height;
            anchor = {1, 0.5};
            break;
        case EXPopoverType::right:
            r.origin.x = p.x;
            anchor = {0, 0.5};
            break;
    }
    if (arrowSize.width == 0 && arrowSize.height == 0) anchor = {0.5, 0.5};
    const CGPoint oldAnchor = layer()->anchorPoint();
    const CGRect b = layer()->bounds();
    const CGPoint pos = layer()->position();
    // Changing the anchor alone would shift the layer. The position moves by the same fraction of
    // the size: going from 0.5 to 0 on a height of 200 takes 100 off y and leaves the bubble in
    // place.
    layer()->setAnchorPoint(anchor);
    layer()->setPosition(
        {pos.x + (anchor.x - oldAnchor.x) * b.size.width, pos.y + (anchor.y - oldAnchor.y) * b.size.height});
    if (vertical)
        r.size.height += arrowSize.height;
    else
        r.size.width += arrowSize.height;
    setFrame(r);
    // The tip in the popover's final coordinates; a right-hand popover starts at its tip.
    arrowTip_ = {p.x - r.origin.x, p.y - r.origin.y};
    // Kept for `outlinePath`, which draws while the scaling transform can make `frame()` differ
    // from the placed position.
    frameX_ = r.origin.x;
}

void EXPopover::layoutSubviews() {
    UIView::layoutSubviews();
    // The content fills the whole bounds, including the arrow's strip, and this replaces the frame
    // set in `present`.
    if (contentView_) contentView_->setFrame(bounds());
}

// Builds the outline in the view's own coordinates, except that `px` and `fx` are in the
// container's and are compared only to find where the tip lies relative to the bubble's sides.
// Angles start at the right and grow towards the bottom, as y points down, so an arc from pi / 2
// to pi is the lower left corner.
std::shared_ptr<platform::UIBezierPath> EXPopover::outlinePath() const {
    auto path = platform::UIBezierPath::create();
    const CGFloat w = bounds().size.width, h = bounds().size.height, r = cornerRadius;
    const CGFloat aw = arrowSize.width, ah = arrowSize.height;
    const CGFloat ax = arrowTip_.x;
    const CGFloat px = arrowShowPoint_ ? arrowShowPoint_->x : 0;
    const CGFloat fx = frameX_;
    const auto arc = [&](CGFloat cx, CGFloat cy, CGFloat from, CGFloat to, bool clockwise = true) {
        path->addArcWithCenter({cx, cy}, r, from, to, clockwise);
    };
    switch (popoverType) {
        case EXPopoverType::up: {
            path->moveToPoint({ax, h});
            path->addLineToPoint({ax - aw / 2, px == fx ? ah : h - ah});
            path->addLineToPoint({r, h - ah});
            arc(r, h - ah - r, kPi / 2, kPi);
            path->addLineToPoint({0, r});
            arc(r, r, kPi, 3 * kPi / 2);
            path->addLineToPoint({w - r, 0});
            arc(w - r, r, 3 * kPi / 2, 0);
            path->addLineToPoint({w, h - ah - r});
            arc(w - r, h - ah - r, 0, kPi / 2);
            path->addLineToPoint({ax + aw / 2, px == fx + w ? ah : h - ah});
            path->addLineToPoint({ax + aw / 4, h - ah / 2});
            path->addQuadCurveToPoint({ax - aw / 4, h - ah / 2}, {ax, h});
            break;
        }
        case EXPopoverType::down:
        case EXPopoverType::auto_: {
            // These tell whether the arrow's foot would run into a rounded corner. For a bubble
            // from 155 to 355 with an arrow 10 wide and radius 4, a tip above 346 is near the
            // right and one below 164 near the left. Tips exactly on 155 or 355 are excluded, and
            // one above 355 is also beyond the right.
            const bool nearRight = px > fx + w - aw / 2 - r && px != fx + w;
            const bool beyondRight = px > fx + w;
            const bool nearLeft = px < fx + aw / 2 + r && px != fx;
            path->moveToPoint({ax + aw / 4, ah / 2});
            if (!nearRight) {
                path->addLineToPoint({px >= fx ? ax + aw / 2 : fx - aw / 2, px == fx + w ? ah + h : ah});
                path->addLineToPoint({w - r, ah});
                arc(w - r, ah + r, 3 * kPi / 2, 0);
            } else if (!beyondRight) {
                // The arrow's right foot is left out here, and its side runs straight to where the
                // corner arc begins.
                path->addLineToPoint({w - r, ah});
                arc(w - r, ah + r, 3 * kPi / 2, 0);
            } else {
                path->addLineToPoint({w, ah + r});
                path->addLineToPoint({w, ah});
            }
            path->addLineToPoint({w, h - r});
            arc(w - r, h - r, 0, kPi / 2);
            path->addLineToPoint({r, h});
            arc(r, h - r, kPi / 2, kPi);
            path->addLineToPoint({0, ah + r});
            // For a tip left of the bubble the corner arc is skipped, and the path goes from the
            // side directly into the tip's curve.
            if (px >= fx) arc(r, ah + r, kPi, 3 * kPi / 2);
            const CGFloat yl = px == fx ? ah + h : ah;
            if (beyondRight) {
                path->addLineToPoint({w - aw / 2, yl});
            } else if (!nearLeft) {
                path->addLineToPoint({ax - aw / 2, yl});
                path->addLineToPoint({ax - aw / 4, ah / 2});
            }
            // The curve ends at the path's starting point and has the tip as its control point,
            // which rounds the arrow. With both sides drawn and an arrow 10 high, it peaks 2.5
            // short of the tip.
            path->addQuadCurveToPoint({ax + aw / 4, ah / 2}, {ax, 0});
            break;
        }
        // The arrow sits at half the height, which matches the point because `createPopover`
        // centres sideways popovers on it. The body ends at `w - ah` and the rest of the width
        // belongs to the arrow.
        case EXPopoverType::left: {
            path->moveToPoint({w - aw / 4, h / 2 + ah / 5});
            path->addLineToPoint({w - ah, h / 2 + aw / 2});
            path->addLineToPoint({w - ah, h - r});
            arc(w - ah - r, h - r, 0, kPi / 2);
            path->addLineToPoint({r, h});
            arc(r, h - r, kPi / 2, kPi);
            path->addLineToPoint({0, r});
            arc(r, r, kPi, 3 * kPi / 2);
            path->addLineToPoint({w - ah - r, 0});
            arc(w - ah - r, r, 3 * kPi / 2, 0);
            path->addLineToPoint({w - ah, h / 2 - aw / 2});
            path->addLineToPoint({w - aw / 4, h / 2 - ah / 5});
            path->addQuadCurveToPoint({w - aw / 4, h / 2 + ah / 5}, {w, h / 2});
            break;
        }
        // Here `ax` is 0, as the popover starts at its tip. The outline runs counterclockwise,
        // from the arrow down the left side and along the bottom, so the angles fall and the arcs
        // pass `false`.
        case EXPopoverType::right: {
            const CGFloat bw = w;
            path->moveToPoint({ax + aw / 4, h / 2 + ah / 5});
            path->addLineToPoint({ax + ah, h / 2 + aw / 2});
            path->addLineToPoint({ax + ah, h - r});
            arc(ax + ah + r, h - r, kPi, kPi / 2, false);
            path->addLineToPoint({ax + bw - r, h});
            arc(ax + bw - r, h - r, kPi / 2, 0, false);
            path->addLineToPoint({ax + bw, r});
            arc(ax + bw - r, r, 0, -kPi / 2, false);
            path->addLineToPoint({ax + ah + r, 0});
            arc(ax + ah + r, r, -kPi / 2, -kPi, false);
            path->addLineToPoint({ax + ah, h / 2 - aw / 2});
            path->addLineToPoint({ax + aw / 4, h / 2 - ah / 5});
            path->addQuadCurveToPoint({ax + aw / 4, h / 2 + ah / 5}, {ax, h / 2});
            break;
        }
    }
    return path;
}

void EXPopover::draw(const CGRect&) {
    auto context = platform::UIGraphicsGetCurrentContext();
    if (!context) return;
    auto path = outlinePath();
    context->setFillColor(popoverColor);
    path->fill(*context);
    // The border is stroked after the fill so that the fill does not cover its inner half.
    if (borderColor) {
        path->lineWidth = 1;
        context->setStrokeColor(borderColor);
        path->stroke(*context);
    }
}

bool EXPopover::accessibilityPerformEscape() {
    dismiss();
    // Returning true reports the escape gesture as handled.
    return true;
}

void EXPopover::dismiss() {
    // A popover that is not in a view hierarchy has nothing to close, and no handler runs.
    if (!superview()) return;
    // The will-dismiss handler runs whether or not a did-dismiss handler is set;
    // the closing-sheet notice goes out only when nobody handles the dismissal.
    if (willDismissHandler) willDismissHandler();
    if (!didDismissHandler) willDismissHandlerDefault()();
    auto self = std::static_pointer_cast<EXPopover>(shared_from_this());
    platform::UIViewAnimationOptions options;
    options.duration = animationOut;
    auto overlay = blackOverlay_;
    platform::UIViewAnimation::animate(
        options,
        [self, overlay] {
            // The end scale stays just above zero, which keeps the transform invertible; 300
            // points shrink to 0.03.
            self->setTransform(platform::CGAffineTransform::scale(0.0001, 0.0001));
            overlay->setAlpha(0);
        },
        [self, overlay](bool) {
            if (self->contentView_) self->contentView_->removeFromSuperview();
            overlay->removeFromSuperview();
            self->removeFromSuperview();
            // The next showing sets the frame again, which needs an untransformed view.
            self->setTransform(platform::CGAffineTransform::identity());
            // Runs last, with the views already removed, so the handler may show the popover
            // again.
            if (self->didDismissHandler) self->didDismissHandler();
        });
}

}  // namespace Keelbase
