/*
 * Scrolls by moving the origin of the view's bounds over its content. Drags, direct offset changes
 * and animation steps all end in applyOffset, which moves the bounds and then tells the observers
 * and the delegate. When a drag ends, handlePan picks a resting place and animateOffset glides
 * there in steps scheduled on the main queue, until it arrives or stopScrolling cancels it. The
 * dragging_, decelerating_ and animationTask_ members say what is in progress, and the scroll
 * indicators stay up while one of them is set.
 */
#include "platform/ui/UIScrollView.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"

namespace platform {

namespace {

// All three are in seconds. A glide without paging works out its own duration in handlePan.
constexpr double kFrameInterval = 1.0 / 60;
constexpr double kAnimatedScrollDuration = 0.3;
constexpr double kPagingDuration = 0.3;

// Ease-out: fast at first, settling at the target.
CGFloat easeOut(CGFloat t) {
    // Halfway through the time, 1 - 0.5 * 0.5 * 0.5 = 0.875 of the way is done.
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

// How a dragged offset past the edge follows the finger: half as far.
CGFloat rubberBand(CGFloat value, CGFloat lo, CGFloat hi) {
    // With lo at 0, a finger that has pulled to -40 shows the content at -20.
    if (value < lo) return lo - (lo - value) / 2;
    if (value > hi) return hi + (value - hi) / 2;
    return value;
}

}  // namespace

std::shared_ptr<UIScrollView> UIScrollView::create(const CGRect& frame) {
    return std::make_shared<UIScrollView>(frame);
}

UIScrollView::UIScrollView(const CGRect& frame) : UIView(frame) {
    setClipsToBounds(true);
    // The callbacks capture nothing and find the scroll view through the recognizer's own view, so
    // the recognizers this view owns do not hold it alive in turn.
    pan_ = std::make_shared<UIPanGestureRecognizer>([](UIGestureRecognizer& g) {
        if (auto v = std::dynamic_pointer_cast<UIScrollView>(g.view()))
            v->handlePan(static_cast<UIPanGestureRecognizer&>(g));
    });
    pinch_ = std::make_shared<UIPinchGestureRecognizer>([](UIGestureRecognizer& g) {
        if (auto v = std::dynamic_pointer_cast<UIScrollView>(g.view()))
            v->handlePinch(static_cast<UIPinchGestureRecognizer&>(g));
    });
}

UIScrollView::~UIScrollView() {
    // Both pending tasks are dropped with the view. Their blocks hold just a weak pointer, so they
    // do not delay its destruction.
    if (animationTask_) DispatchQueue::main().cancel(animationTask_);
    if (indicatorHide_) DispatchQueue::main().cancel(indicatorHide_);
}

void UIScrollView::flashScrollIndicators() {
    showScrollIndicators();
}

void UIScrollView::showScrollIndicators() {
    static constexpr CGFloat kThickness = 3, kEdge = 2.5, kMinimumLength = 36;
    const CGRect b = bounds();
    const CGSize content = contentSize_;
    const UIEdgeInsets in = scrollIndicatorInsets;
    auto bar = [this](std::shared_ptr<UIView>& view) {
        if (!view) {
            view = UIView::create();
            view->setBackgroundColor(UIColor::colorWithWhite(0, 0.35));
            view->layer()->setCornerRadius(kThickness / 2);
            view->setUserInteractionEnabled(false);
        }
        // Bars are made on first use and put back if they were removed from this view. Bringing
        // them to the front keeps them above content added since.
        if (view->superview().get() != this) addSubview(view);
        bringSubviewToFront(view);
        view->setHidden(false);
    };
    // Each bar is as long a share of its track as the view shows of the content.
    auto place = [](CGFloat track, CGFloat visible, CGFloat length, CGFloat offset) {
        // A track of 95 showing 100 of 400 points gives 23.75, raised to the minimum of 36. At
        // offset 150 of a range of 300 the bar sits at half of the free 59, so at 29.5. The inner
        // min keeps the clamp's limits in order when the track is shorter than the minimum length.
        const CGFloat size = std::clamp(track * visible / length, std::min(kMinimumLength, track), track);
        const CGFloat range = std::max<CGFloat>(1, length - visible);
        const CGFloat at = std::clamp(offset / range, CGFloat(0), CGFloat(1)) * (track - size);
        return std::pair{at, size};
    };
    bool shown = false;
    if (showsVerticalScrollIndicator && content.height > b.size.height) {
        bar(verticalIndicator_);
        const CGFloat track = b.size.height - in.top - in.bottom - 2 * kEdge;
        const auto [at, size] = place(track, b.size.height, content.height, b.origin.y);
        // Subviews are placed in the bounds' coordinates, which move with scrolling. Adding the
        // bounds' origin holds the bar still at the view's edge.
        verticalIndicator_->setFrame(
            {b.maxX() - in.right - kEdge - kThickness, b.origin.y + in.top + kEdge + at, kThickness, size});
        shown = true;
    }
    if (showsHorizontalScrollIndicator && content.width > b.size.width) {
        bar(horizontalIndicator_);
        const CGFloat track = b.size.width - in.left - in.right - 2 * kEdge;
        const auto [at, size] = place(track, b.size.width, content.width, b.origin.x);
        horizontalIndicator_->setFrame(
            {b.origin.x + in.left + kEdge + at, b.maxY() - in.bottom - kEdge - kThickness, size, kThickness});
        shown = true;
    }
    if (!shown) return;
    // They go once scrolling has rested for a moment.
    if (indicatorHide_) DispatchQueue::main().cancel(indicatorHide_);
    std::weak_ptr<UIView> weak = weak_from_this();
    indicatorHide_ = DispatchQueue::main().schedule(kScrollIndicatorLinger, [weak] {
        auto self = std::static_pointer_cast<UIScrollView>(weak.lock());
        if (!self) return;
        // The task has run, so its id is forgotten before anything could try to cancel it.
        self->indicatorHide_ = 0;
        // A finger resting mid-drag moves no offset and so restarts no timer; showing the bars
        // again keeps them up and sets the next check.
        if (self->dragging_ || self->decelerating_ || self->animationTask_) {
            self->showScrollIndicators();
            return;
        }
        for (auto* v : {&self->verticalIndicator_, &self->horizontalIndicator_})
            if (*v) (*v)->setHidden(true);
    });
}

void UIScrollView::didMoveToSuperview() {
    // Recognizers need the view's shared owner, which a constructor lacks.
    if (gestureRecognizers().empty()) {
        // Added when the list is empty, so a later move to another superview does not add them
        // twice.
        addGestureRecognizer(pan_);
        addGestureRecognizer(pinch_);
    }
}

void UIScrollView::setContentSize(CGSize size) {
    if (contentSize_ == size) return;
    contentSize_ = size;
    setNeedsLayout();
    // A copy, so an observer can remove itself or others during the calls. The offset is left
    // alone here even if the content shrank; setZoomScale clamps it afterwards.
    const auto observers = sizeObservers_;
    for (const auto& [id, fn] : observers) fn(size);
}

void UIScrollView::setContentInset(const UIEdgeInsets& inset) {
    const CGPoint before = contentOffset();
    contentInset_ = inset;
    // A glide still heading past the new edges stops at them instead of resting outside.
    if (animationTask_) animTo_ = clampedOffset(animTo_);
    // An offset resting at the old top edge follows the new one, as content under a bar should.
    if (!dragging_) applyOffset(clampedOffset(before));
}

CGPoint UIScrollView::minimumContentOffset() const {
    return {-contentInset_.left, -contentInset_.top};
}

CGPoint UIScrollView::maximumContentOffset() const {
    const CGSize b = bounds().size;
    // Content 1000 high with a bottom inset of 34 in a view 600 high ends at offset 434. Content
    // shorter than the view would give less than the minimum, so the minimum is taken;
    // clampedOffset relies on this order of the two limits.
    const CGPoint lo = minimumContentOffset();
    return {std::max(lo.x, contentSize_.width + contentInset_.right - b.width),
            std::max(lo.y, contentSize_.height + contentInset_.bottom - b.height)};
}

CGPoint UIScrollView::clampedOffset(CGPoint p) const {
    const CGPoint lo = minimumContentOffset(), hi = maximumContentOffset();
    return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y)};
}

bool UIScrollView::scrollsHorizontally() const {
    // An axis scrolls when its offset has room to move, or when it is told to bounce regardless.
    // handlePan leaves the other axis where it was.
    return alwaysBounceHorizontal || maximumContentOffset().x > minimumContentOffset().x;
}

bool UIScrollView::scrollsVertically() const {
    return alwaysBounceVertical || maximumContentOffset().y > minimumContentOffset().y;
}

void UIScrollView::setContentOffset(CGPoint offset) {
    // A running glide has to stop first, or its next step would overwrite the new offset. The
    // offset is taken as given, without clamping.
    stopScrolling();
    applyOffset(offset);
}

void UIScrollView::setContentOffset(CGPoint offset, bool animated) {
    if (!animated) {
        setContentOffset(offset);
        return;
    }
    stopScrolling();
    animateOffset(offset, kAnimatedScrollDuration, false);
}

void UIScrollView::applyOffset(CGPoint offset) {
    CGRect b = bounds();
    // Setting the offset it already has tells nobody. Otherwise the bounds change before the
    // callbacks, so whoever is called reads the new offset, and the delegate comes last.
    if (b.origin == offset) return;
    b.origin = offset;
    setBounds(b);
    contentOffsetDidChange();
    // Only the user's scrolling shows where the view is in its content.
    if (dragging_ || decelerating_) showScrollIndicators();
    // Copies: an observer or the delegate may remove observers while we call them.
    const auto observers = observers_;
    for (const auto& [id, fn] : observers) fn(offset);
    if (auto d = delegate()) d->scrollViewDidScroll(*this);
}

void UIScrollView::scrollBy(CGFloat dx, CGFloat dy) {
    if (!scrollEnabled_) return;
    stopScrolling();
    const CGPoint o = contentOffset();
    applyOffset(clampedOffset({o.x + dx, o.y + dy}));
}

void UIScrollView::scrollRectToVisible(const CGRect& rect, bool animated) {
    const CGRect b = bounds();
    CGPoint o = b.origin;
    if (rect.maxX() > b.maxX()) o.x = rect.maxX() - b.size.width;
    // Checked after the far edge and against the adjusted offset, so a rect larger than the view
    // shows its start. In a view 600 high at offset 0, a rect from 700 to 750 scrolls to 150,
    // while one from 700 to 1500 first gives 900 and then 700.
    if (rect.origin.x < o.x) o.x = rect.origin.x;
    if (rect.maxY() > b.maxY()) o.y = rect.maxY() - b.size.height;
    if (rect.origin.y < o.y) o.y = rect.origin.y;
    setContentOffset(clampedOffset(o), animated);
}

void UIScrollView::setScrollEnabled(bool enabled) {
    scrollEnabled_ = enabled;
    // Stops the user's drags and scrollBy; setContentOffset and scrollRectToVisible still work.
    pan_->enabled = enabled;
}

std::size_t UIScrollView::addContentOffsetObserver(std::function<void(CGPoint)> observer) {
    // One counter serves all three kinds of observer, so ids rise in the order of adding.
    // dataDidReload depends on that.
    const std::size_t id = nextObserver_++;
    observers_[id] = std::move(observer);
    return id;
}

void UIScrollView::removeContentOffsetObserver(std::size_t id) {
    observers_.erase(id);
}

std::size_t UIScrollView::addContentSizeObserver(std::function<void(CGSize)> observer) {
    const std::size_t id = nextObserver_++;
    sizeObservers_[id] = std::move(observer);
    return id;
}

void UIScrollView::removeContentSizeObserver(std::size_t id) {
    sizeObservers_.erase(id);
}

std::size_t UIScrollView::addReloadObserver(std::function<void()> observer) {
    const std::size_t id = nextObserver_++;
    reloadObservers_[id] = std::move(observer);
    return id;
}

void UIScrollView::removeReloadObserver(std::size_t id) {
    reloadObservers_.erase(id);
}

void UIScrollView::dataDidReload() {
    // Walked by id rather than over a copy (a list reloads on every
    // keystroke): those added meanwhile come after the last one and wait for
    // the next reload, one removed meanwhile is not called.
    if (reloadObservers_.empty()) return;
    const std::size_t last = reloadObservers_.rbegin()->first;
    for (auto it = reloadObservers_.begin(); it != reloadObservers_.end() && it->first <= last;) {
        const std::size_t id = it->first;
        // Called from a copy: it may remove itself.
        const auto fn = it->second;
        fn();
        // Looks up the next id afresh, as the call may have erased the current entry. With ids 3,
        // 5 and 8, if 3 removes 5 and adds 9, the walk calls 3 and 8 and stops before 9.
        it = reloadObservers_.upper_bound(id);
    }
}

CGPoint UIScrollView::targetContentOffsetForProposedContentOffset(CGPoint proposed, CGPoint /*velocity*/) {
    return proposed;
}

// --- Dragging and deceleration ---

void UIScrollView::handlePan(UIPanGestureRecognizer& pan) {
    using State = UIGestureRecognizer::State;
    switch (pan.state()) {
        case State::began:
            // When panBegan returns true the whole gesture belongs to it: the flag sends later
            // changes and the end to panChanged and panEnded, and the drag state here stays
            // untouched.
            panTaken_ = panBegan(pan);
            if (panTaken_) return;
            stopScrolling();
            tracking_ = dragging_ = true;
            // Read after the glide has stopped, so content caught in motion stays under the
            // finger. Each change is measured from this point by the pan's whole translation, not
            // added to the last offset.
            dragStart_ = contentOffset();
            if (auto d = delegate()) d->scrollViewWillBeginDragging(*this);
            [[fallthrough]];
        case State::changed: {
            if (panTaken_) {
                panChanged(pan);
                return;
            }
            const CGPoint t = pan.translationInView(nullptr);
            const CGPoint lo = minimumContentOffset(), hi = maximumContentOffset();
            CGPoint o = dragStart_;
            if (scrollsHorizontally()) o.x = dragStart_.x - t.x;
            if (scrollsVertically()) o.y = dragStart_.y - t.y;
            if (bounces) {
                o = {rubberBand(o.x, lo.x, hi.x), rubberBand(o.y, lo.y, hi.y)};
            } else {
                o = clampedOffset(o);
            }
            applyOffset(o);
            return;
        }
        case State::ended:
        case State::cancelled: {
            if (panTaken_) {
                panTaken_ = false;
                panEnded(pan);
                return;
            }
            tracking_ = false;
            // A cancelled pan counts as having no speed, but it still goes through the steps
            // below, so content left past an edge returns.
            const CGPoint v = pan.state() == State::ended ? pan.velocityInView(nullptr) : CGPoint{};
            // Content moves against the finger; the platform reports points per millisecond.
            CGPoint velocity{scrollsHorizontally() ? -v.x / 1000 : 0, scrollsVertically() ? -v.y / 1000 : 0};
            const CGPoint here = contentOffset();
            CGPoint target;
            if (pagingEnabled_) {
                const CGSize page = bounds().size;
                // Rounds to the nearest page, lets a flick turn one, and keeps the result within
                // one page of where the drag began. With pages 375 wide, a drag from 0 to 100 at
                // velocity 0.5 rounds to page 0, is raised to page 1 and lands at 375; without the
                // flick it goes back to 0.
                auto snap = [](CGFloat offset, CGFloat start, CGFloat size, CGFloat vel) {
                    if (size <= 0) return offset;
                    const CGFloat startPage = std::round(start / size);
                    CGFloat p = std::round(offset / size);
                    // A flick turns one page even when it moved less than half of one.
                    if (vel > 0.3) p = std::max(p, startPage + 1);
                    if (vel < -0.3) p = std::min(p, startPage - 1);
                    return std::clamp(p, startPage - 1, startPage + 1) * size;
                };
                target = {snap(here.x, dragStart_.x, page.width, velocity.x),
                          snap(here.y, dragStart_.y, page.height, velocity.y)};
            } else {
                // Distance travelled while velocity decays by `decelerationRate` each millisecond.
                const CGFloat k = decelerationRate / (1 - decelerationRate);
                target = targetContentOffsetForProposedContentOffset({here.x + velocity.x * k, here.y + velocity.y * k},
                                                                     velocity);
            }
            target = clampedOffset(target);
            if (auto d = delegate()) d->scrollViewWillEndDragging(*this, velocity, target);
            dragging_ = false;
            // Compared after the delegate's call. Content released past an edge differs from its
            // clamped target, so the glide below is also what brings it back.
            const bool moves = target != contentOffset();
            if (auto d = delegate()) d->scrollViewDidEndDragging(*this, moves);
            if (moves) {
                if (auto d = delegate()) d->scrollViewWillBeginDecelerating(*this);
                const CGFloat speed = std::hypot(velocity.x, velocity.y);
                // A speed of 1 gives 0.7 seconds, and from 4.25 upwards the glide takes the full 2
                // seconds.
                const double duration = pagingEnabled_ ? kPagingDuration : std::clamp(0.3 + speed * 0.4, 0.3, 2.0);
                animateOffset(target, duration, true);
            }
            return;
        }
        default:
            return;
    }
}

void UIScrollView::stopScrolling() {
    // Ends the glide where it is; the delegate gets no end call for it.
    if (animationTask_) DispatchQueue::main().cancel(animationTask_);
    animationTask_ = 0;
    decelerating_ = false;
}

void UIScrollView::animateOffset(CGPoint target, double duration, bool decelerating) {
    animFrom_ = contentOffset();
    animTo_ = target;
    animStart_ = RunLoop::now();
    animDuration_ = duration;
    animDecelerating_ = decelerating;
    decelerating_ = decelerating;
    // The first step runs at once and schedules the rest. A duration of 0 reaches the target in
    // this call.
    animationStep();
}

void UIScrollView::animationStep() {
    animationTask_ = 0;
    // Progress follows the clock rather than a count of frames, so a late step jumps ahead and the
    // glide still takes its set time.
    const double t = animDuration_ > 0 ? std::min(1.0, (RunLoop::now() - animStart_) / animDuration_) : 1.0;
    const CGFloat e = easeOut(static_cast<CGFloat>(t));
    applyOffset({animFrom_.x + (animTo_.x - animFrom_.x) * e, animFrom_.y + (animTo_.y - animFrom_.y) * e});
    if (t < 1) {
        std::weak_ptr<UIView> weak = weak_from_this();
        animationTask_ = DispatchQueue::main().schedule(kFrameInterval, [weak] {
            if (auto v = std::static_pointer_cast<UIScrollView>(weak.lock())) v->animationStep();
        });
        return;
    }
    const bool wasDecelerating = animDecelerating_;
    // Cleared before the delegate is told, so a new glide started from that call keeps its own
    // flag.
    decelerating_ = false;
    if (auto d = delegate()) {
        if (wasDecelerating) {
            d->scrollViewDidEndDecelerating(*this);
        } else {
            d->scrollViewDidEndScrollingAnimation(*this);
        }
    }
}

// --- Zoom ---

void UIScrollView::setZoomScale(CGFloat scale, bool /*animated*/) {
    auto d = delegate();
    auto view = d ? d->viewForZoomingInScrollView(*this) : nullptr;
    if (!view) return;
    // The inner max keeps the clamp's limits in order if the maximum is set below the minimum.
    scale = std::clamp(scale, minimumZoomScale, std::max(minimumZoomScale, maximumZoomScale));
    zoomScale_ = scale;
    // The zoomed view grows from the content's origin and the content follows its size.
    const CGSize natural = view->bounds().size;
    view->setTransform(CGAffineTransform::scale(scale, scale));
    const CGRect f = view->frame();
    // The transform scales about the centre: a view of 100 by 100 at the origin, doubled, has its
    // frame at -50. Moving the centre from 50 to 100 puts the frame back at 0.
    view->setCenter({view->center().x - f.origin.x, view->center().y - f.origin.y});
    setContentSize({natural.width * scale, natural.height * scale});
    applyOffset(clampedOffset(contentOffset()));
    d->scrollViewDidZoom(*this);
}

void UIScrollView::handlePinch(UIPinchGestureRecognizer& pinch) {
    using State = UIGestureRecognizer::State;
    switch (pinch.state()) {
        case State::began:
            zooming_ = true;
            pinchStartScale_ = zoomScale_;
            [[fallthrough]];
        case State::changed:
            // The pinch's scale is relative to its start: begun at zoom 2, a pinch of 1.5 asks for
            // 3, which setZoomScale then limits.
            setZoomScale(pinchStartScale_ * pinch.scale);
            return;
        case State::ended:
        case State::cancelled:
            zooming_ = false;
            return;
        default:
            return;
    }
}

}  // namespace platform
