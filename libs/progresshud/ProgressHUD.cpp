/*
 * Takes an overlay from waiting to visible to finished, and lays out its bezel. A show runs from
 * showAnimated(), perhaps through a grace wait, to showNow(). A hide runs from hideAnimated(),
 * perhaps through a minimum-show wait, to hideNow() and then finish(), the one place that marks
 * the overlay finished and runs the completion block. The waits are main queue tasks whose ids are
 * 0 when none is set, and generation_ lets a later show or hide outdate the end of a running
 * animation. Content and margin setters leave the geometry to layoutSubviews().
 */
#include "libs/progresshud/ProgressHUD.hpp"

#include <atomic>

#include <algorithm>

#include "platform/animation/UIViewAnimation.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"

namespace progresshud {

using platform::CGAffineTransform;
using platform::DispatchQueue;
using platform::RunLoop;
using platform::UIColor;
using platform::UIViewAnimation;

// --- Bezel ---

ProgressHUDBezelView::ProgressHUDBezelView() {
    setClipsToBounds(true);
    layer()->setCornerRadius(5);
    applyColor();
}

void ProgressHUDBezelView::setStyle(ProgressHUDBackgroundStyle style) {
    style_ = style;
    applyColor();
}

void ProgressHUDBezelView::setColor(std::shared_ptr<UIColor> color) {
    color_ = std::move(color);
    applyColor();
}

void ProgressHUDBezelView::setCornerRadius(CGFloat radius) {
    layer()->setCornerRadius(radius);
}

// A colour of its own wins over the style, which then has no effect. With none set both styles use
// white level 0.8, at alpha 0.6 for blur and 1.0 for solid, so setting a null colour brings that
// grey back.
void ProgressHUDBezelView::applyColor() {
    if (color_) {
        setBackgroundColor(color_);
    } else {
        setBackgroundColor(UIColor::colorWithWhite(0.8, style_ == ProgressHUDBackgroundStyle::blur ? 0.6 : 1.0));
    }
}

// --- Overlay ---

std::shared_ptr<ProgressHUD> ProgressHUD::create(const UIViewPtr& host) {
    return std::make_shared<ProgressHUD>(host ? host->bounds() : CGRect{});
}

std::shared_ptr<ProgressHUD> ProgressHUD::showHUDAddedTo(const UIViewPtr& host, bool animated) {
    auto hud = create(host);
    hud->removeFromSuperViewOnHide = true;
    if (host) host->addSubview(hud);
    hud->showAnimated(animated);
    return hud;
}

// Walks the subviews from the last, which lies on top. An overlay still in its grace wait is found
// too, because showAnimated() clears finished_ before waiting.
std::shared_ptr<ProgressHUD> ProgressHUD::HUDForView(const UIViewPtr& host) {
    if (!host) return nullptr;
    const auto& subs = host->subviews();
    for (auto it = subs.rbegin(); it != subs.rend(); ++it) {
        auto hud = std::dynamic_pointer_cast<ProgressHUD>(*it);
        if (hud && !hud->isFinished()) return hud;
    }
    return nullptr;
}

bool ProgressHUD::hideHUDForView(const UIViewPtr& host, bool animated) {
    auto hud = HUDForView(host);
    if (!hud) return false;
    // Overrides a false left by the caller: an overlay hidden by this route leaves its host.
    hud->removeFromSuperViewOnHide = true;
    hud->hideAnimated(animated);
    return true;
}

ProgressHUD::ProgressHUD(const CGRect& frame) : UIView(frame) {
    setAutoresizingMask(platform::UIViewAutoresizingFlexibleWidth | platform::UIViewAutoresizingFlexibleHeight);
    // Hidden and transparent matches finished_ starting as true; showNow() undoes both.
    setHidden(true);
    setAlpha(0);
    // A word or a spinner of the program's, never a screen's panel: Escape
    // passes it by, and it lives out its time when screens change.
    setWindowWide(true);

    bezel_ = std::make_shared<ProgressHUDBezelView>();
    addSubview(bezel_);

    label_ = platform::UILabel::create();
    label_->setFont(platform::UIFont::boldSystemFontOfSize(16));
    label_->setTextColor(UIColor::colorWithWhite(0, 0.7));
    label_->setTextAlignment(platform::NSTextAlignment::center);
    label_->setNumberOfLines(0);
    bezel_->addSubview(label_);

    indicator_ = platform::UIActivityIndicatorView::create(platform::UIActivityIndicatorViewStyle::whiteLarge);
    indicator_->setColor(UIColor::colorWithWhite(0, 0.7));
    indicator_->startAnimating();
    updateContent();
}

ProgressHUD::~ProgressHUD() {
    cancelTask(graceTask_);
    cancelTask(minShowTask_);
    cancelTask(delayedHideTask_);
}

// Needs the overlay to be owned by a shared_ptr already, so it can't be used in the constructor.
std::weak_ptr<ProgressHUD> ProgressHUD::weakSelf() {
    return std::static_pointer_cast<ProgressHUD>(shared_from_this());
}

// Zeroes the caller's field as well, since the other methods read a non-zero id as a wait in
// progress.
void ProgressHUD::cancelTask(platform::TaskId& task) {
    if (task) DispatchQueue::main().cancel(task);
    task = 0;
}

// Counts a hide held back by the minimum show time as well as a delayed one.
bool ProgressHUD::hasPendingHide() const {
    return (delayedHideTask_ && DispatchQueue::main().isPending(delayedHideTask_)) ||
           (minShowTask_ && DispatchQueue::main().isPending(minShowTask_));
}

// --- Showing and hiding ---

void ProgressHUD::showAnimated(bool animated) {
    cancelTask(delayedHideTask_);
    cancelTask(minShowTask_);
    finished_ = false;
    // An overlay already on screen skips the grace time. A repeated show during the wait starts
    // the wait again.
    if (graceTime > 0 && !visible_) {
        cancelTask(graceTask_);
        std::weak_ptr<ProgressHUD> weak = weakSelf();
        graceTask_ = DispatchQueue::main().schedule(graceTime, [weak, animated] {
            auto self = weak.lock();
            if (!self) return;
            // Cleared before showing, or a later hideAnimated() would take the overlay for one
            // that has not appeared and skip its animation and minimum time.
            self->graceTask_ = 0;
            if (!self->finished_) self->showNow(animated);
        });
        return;
    }
    cancelTask(graceTask_);
    showNow(animated);
}

namespace {

// Shared by all overlays of the process. Relaxed order is enough because the count guards no other
// data.
std::atomic<unsigned long> appeared{0};

}  // namespace

unsigned long ProgressHUD::appearances() {
    return appeared.load(std::memory_order_relaxed);
}

// Raising generation_ makes the end of a hide animation still running do nothing. shownAt_ is set
// anew on each call, so the minimum show time counts from the latest show.
void ProgressHUD::showNow(bool animated) {
    ++generation_;
    visible_ = true;
    appeared.fetch_add(1, std::memory_order_relaxed);
    shownAt_ = RunLoop::now();
    setHidden(false);
    setNeedsLayout();
    if (animated) {
        // The starting state is set without animation; otherwise the change to it would itself be
        // animated.
        UIViewAnimation::performWithoutAnimation([this] {
            bezel_->setTransform(transformFor(true));
            setAlpha(0);
        });
        UIViewAnimation::animate(animationDuration, [this] {
            bezel_->setTransform(CGAffineTransform::identity());
            setAlpha(1);
        });
    } else {
        UIViewAnimation::performWithoutAnimation([this] {
            bezel_->setTransform(CGAffineTransform::identity());
            setAlpha(1);
        });
    }
}

void ProgressHUD::hideAnimated(bool animated) {
    cancelTask(delayedHideTask_);
    // A second hide after the end must not run the completion block again.
    if (finished_) return;
    if (graceTask_) {
        // Ended before it was due to appear: it never shows.
        cancelTask(graceTask_);
        finish();
        return;
    }
    if (minShowTime > 0 && visible_) {
        // With minShowTime 1 and the overlay up for 0.4 seconds, the hide is put off by 0.6.
        const double shownFor = RunLoop::now() - shownAt_;
        if (shownFor < minShowTime) {
            cancelTask(minShowTask_);
            std::weak_ptr<ProgressHUD> weak = weakSelf();
            minShowTask_ = DispatchQueue::main().schedule(minShowTime - shownFor, [weak, animated] {
                if (auto self = weak.lock()) {
                    self->minShowTask_ = 0;
                    self->hideNow(animated);
                }
            });
            return;
        }
    }
    hideNow(animated);
}

// The delay counts from this call, not from the appearance. With a grace time of 3 and a delay of
// 1 the hide arrives during the grace wait, and the overlay does not appear at all. A newer
// delayed hide replaces the one waiting.
void ProgressHUD::hideAnimated(bool animated, double delay) {
    cancelTask(delayedHideTask_);
    std::weak_ptr<ProgressHUD> weak = weakSelf();
    delayedHideTask_ = DispatchQueue::main().schedule(delay, [weak, animated] {
        if (auto self = weak.lock()) {
            self->delayedHideTask_ = 0;
            self->hideAnimated(animated);
        }
    });
}

void ProgressHUD::hideNow(bool animated) {
    // The animation's end compares this number with the current one. If the hide takes 2 and a
    // show then takes 3, the end of the hide finds 3 and leaves the overlay up.
    const unsigned generation = ++generation_;
    if (!animated || !visible_) {
        finish();
        return;
    }
    std::weak_ptr<ProgressHUD> weak = weakSelf();
    UIViewAnimation::animate(
        animationDuration,
        [this] {
            bezel_->setTransform(transformFor(false));
            setAlpha(0);
        },
        [weak, generation](bool) {
            // A show that came during the animation owns the overlay now.
            auto self = weak.lock();
            if (self && self->generation_ == generation) self->finish();
        });
}

void ProgressHUD::finish() {
    auto keep = shared_from_this();  // removal may drop the host's reference
    // Outdates a hide animation still running, so an immediate hide during it does not finish
    // twice.
    ++generation_;
    visible_ = false;
    finished_ = true;
    UIViewAnimation::performWithoutAnimation([this] {
        setAlpha(0);
        bezel_->setTransform(CGAffineTransform::identity());
    });
    setHidden(true);
    if (removeFromSuperViewOnHide) removeFromSuperview();
    // Runs last, when the state is settled, so the block may show the overlay again. The local
    // copy keeps the function alive if the block replaces completionBlock.
    if (auto done = completionBlock) done();
}

// Gives the bezel's transform at the far end of the animation: where a show starts, or where a
// hide ends. The other end is the identity.
CGAffineTransform ProgressHUD::transformFor(bool appearing) const {
    switch (animationType) {
        case ProgressHUDAnimation::fade:
            return CGAffineTransform::identity();
        case ProgressHUDAnimation::zoom:
            return CGAffineTransform::scale(0.5, 0.5);
        case ProgressHUDAnimation::zoomOut:
            return appearing ? CGAffineTransform::scale(1.5, 1.5) : CGAffineTransform::scale(0.5, 0.5);
        case ProgressHUDAnimation::zoomIn:
            return appearing ? CGAffineTransform::scale(0.5, 0.5) : CGAffineTransform::scale(1.5, 1.5);
    }
    return CGAffineTransform::identity();
}

// --- Content ---

void ProgressHUD::setMode(ProgressHUDMode mode) {
    mode_ = mode;
    updateContent();
}

void ProgressHUD::setCustomView(UIViewPtr view) {
    // The old view is taken out only if it still sits in the bezel; the caller may have moved it
    // elsewhere.
    if (customView_ && customView_ != view && customView_->superview().get() == bezel_.get())
        customView_->removeFromSuperview();
    customView_ = std::move(view);
    updateContent();
}

void ProgressHUD::setOffset(CGPoint offset) {
    offset_ = offset;
    setNeedsLayout();
}

void ProgressHUD::setHorizontalMargin(CGFloat margin) {
    horizontalMargin_ = margin;
    setNeedsLayout();
}

void ProgressHUD::setVerticalMargin(CGFloat margin) {
    verticalMargin_ = margin;
    setNeedsLayout();
}

void ProgressHUD::setContentSpacing(CGFloat spacing) {
    contentSpacing_ = spacing;
    setNeedsLayout();
}

void ProgressHUD::updateContent() {
    // Only the view of the current mode sits in the bezel, above the label.
    const bool wantsIndicator = mode_ == ProgressHUDMode::indeterminate;
    // In custom mode without a view the bezel holds just the label.
    const bool wantsCustom = mode_ == ProgressHUDMode::customView && customView_;
    if (wantsIndicator && indicator_->superview() != bezel_) bezel_->insertSubview(indicator_, 0);
    if (!wantsIndicator && indicator_->superview() == bezel_) indicator_->removeFromSuperview();
    if (customView_) {
        const bool inBezel = customView_->superview() == bezel_;
        if (wantsCustom && !inBezel) bezel_->insertSubview(customView_, 0);
        if (!wantsCustom && inBezel) customView_->removeFromSuperview();
    }
    setNeedsLayout();
}

void ProgressHUD::didMoveToSuperview() {
    // Covers the host whatever frame the overlay was created with. On removal there is no
    // superview and the frame stays.
    if (auto host = superview()) setFrame(host->bounds());
}

void ProgressHUD::layoutSubviews() {
    const CGRect b = bounds();
    const CGFloat hm = horizontalMargin_, vm = verticalMargin_;

    UIViewPtr top;
    if (mode_ == ProgressHUDMode::indeterminate) top = indicator_;
    if (mode_ == ProgressHUDMode::customView) top = customView_;
    CGSize topSize;
    if (top) {
        // Each axis falls back on its own to the view's current bounds when it has no positive
        // intrinsic size.
        const CGSize natural = top->intrinsicContentSize();
        topSize = {natural.width > 0 ? natural.width : top->bounds().size.width,
                   natural.height > 0 ? natural.height : top->bounds().size.height};
    }

    // The text wraps inside the bezel's inner width, which keeps its own margins off the host's sides.
    const CGFloat maxContentWidth = std::max<CGFloat>(0, b.size.width - 4 * hm);
    const bool hasText =
        !label_->text().empty() || (label_->attributedText() && label_->attributedText()->length() > 0);
    const bool showLabel = mode_ == ProgressHUDMode::text || hasText;
    label_->setHidden(!showLabel);
    CGSize labelSize;
    if (showLabel) {
        labelSize = label_->sizeThatFits({maxContentWidth, 100000});
        labelSize.width = std::min(labelSize.width, maxContentWidth);
    }

    // Spacing is added only between two things, so a lone spinner or text stays centred in the
    // bezel.
    const CGFloat spacing = top && showLabel ? contentSpacing_ : 0;
    const CGFloat contentWidth = std::max(topSize.width, labelSize.width);
    const CGFloat contentHeight = topSize.height + spacing + labelSize.height;
    // In a host 320 wide with margin 20, text gets at most 240 and the bezel at most 280. A custom
    // view 400 wide still gets a 280 bezel, starts at x = -60 and is clipped equally on both
    // sides.
    const CGFloat bezelWidth = std::min(contentWidth + 2 * hm, std::max<CGFloat>(0, b.size.width - 2 * hm));
    const CGFloat bezelHeight = std::min(contentHeight + 2 * vm, std::max<CGFloat>(0, b.size.height - 2 * vm));

    // Centred plus the offset, kept inside the host by the margins.
    auto place = [](CGFloat wanted, CGFloat half, CGFloat lo, CGFloat hi) {
        // Between 20 and 300, a bezel 100 wide wanted at 360 is centred at 250. One too big for
        // the range goes to its middle, because std::clamp must not be given a lower bound above
        // the upper one.
        return lo + half <= hi - half ? std::clamp(wanted, lo + half, hi - half) : (lo + hi) / 2;
    };
    const CGPoint center{place(b.origin.x + b.size.width / 2 + offset_.x, bezelWidth / 2, b.origin.x + hm,
                               b.origin.x + b.size.width - hm),
                         place(b.origin.y + b.size.height / 2 + offset_.y, bezelHeight / 2, b.origin.y + vm,
                               b.origin.y + b.size.height - vm)};
    // Bounds and centre are set instead of the frame because a zoom may have a scale on the bezel,
    // and a frame would mix that scale into the size.
    bezel_->setBounds({0, 0, bezelWidth, bezelHeight});
    bezel_->setCenter(center);

    CGFloat y = vm;
    if (top) {
        top->setFrame({(bezelWidth - topSize.width) / 2, y, topSize.width, topSize.height});
        y += topSize.height + spacing;
    }
    if (showLabel) label_->setFrame({(bezelWidth - labelSize.width) / 2, y, labelSize.width, labelSize.height});
}

}  // namespace progresshud
