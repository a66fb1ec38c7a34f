/*
 * Runs the gesture state machine shared by the tap, pan, edge pan, pinch and long press
 * recognizers. The subclasses read touch positions and times and ask for a state through
 * `setState`, which may refuse the start, hold it in `pending_` or pass it to `apply`. `apply`
 * commits the state, fails rivals and then calls the actions. When a gesture is over and its
 * fingers are up, a reset queued on the main queue makes it possible again. Recognizers must be
 * owned by a `shared_ptr`, since `apply` calls `shared_from_this`.
 */
#include "platform/ui/UIGestureRecognizer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/RunLoop.hpp"
#include "platform/ui/TouchDispatcher.hpp"
#include "platform/ui/UIView.hpp"
#include "platform/ui/UIWindow.hpp"

namespace platform {
namespace {

CGFloat distanceBetween(CGPoint a, CGPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool isActive(UIGestureRecognizer::State s) {
    return s == UIGestureRecognizer::State::began || s == UIGestureRecognizer::State::changed;
}

}  // namespace

UIGestureRecognizer::UIGestureRecognizer(Action action) {
    if (action) actions_.push_back(std::move(action));
}

UIGestureRecognizer::~UIGestureRecognizer() { stopTimer(); }

// Both sides keep weak links, so neither keeps the other alive. Not for use in a constructor,
// where `weak_from_this` is still empty.
void UIGestureRecognizer::requireGestureRecognizerToFail(const std::shared_ptr<UIGestureRecognizer>& other) {
    if (!other || other.get() == this) return;
    requires_.push_back(other);
    other->dependents_.push_back(weak_from_this());
}

CGPoint UIGestureRecognizer::locationInView(const UIView* view) const {
    // Without touches the mean below would divide by zero. Touches at (10, 20) and (30, 40) give
    // (20, 30).
    if (touches_.empty()) return {};
    CGPoint sum;
    for (const auto& t : touches_) {
        const CGPoint p = t->locationInView(view);
        sum.x += p.x;
        sum.y += p.y;
    }
    return {sum.x / touches_.size(), sum.y / touches_.size()};
}

std::size_t UIGestureRecognizer::activeTouchCount() const {
    return static_cast<std::size_t>(std::count_if(touches_.begin(), touches_.end(), [](const auto& t) {
        return t->phase() != UITouch::Phase::ended && t->phase() != UITouch::Phase::cancelled;
    }));
}

void UIGestureRecognizer::touchesCancelled(const UITouchSet&, const UIEvent&) {
    // A gesture under way tells its actions that it was cancelled; one that never started fails
    // without calling them.
    if (isActive(state_)) {
        setState(State::cancelled);
    } else if (state_ == State::possible) {
        setState(State::failed);
    }
}

bool UIGestureRecognizer::blockedByRequirements() const {
    return std::any_of(requires_.begin(), requires_.end(), [](const std::weak_ptr<UIGestureRecognizer>& w) {
        auto other = w.lock();
        // A requirement that tracks no touch does not block: it has nothing to fail on, so waiting
        // for it could last forever.
        return other && other->tracking_ && other->state_ == State::possible;
    });
}

void UIGestureRecognizer::setState(State state) {
    // Repeated states are dropped except `changed`, which must reach the actions on each move.
    if (state == state_ && state != State::changed) return;
    const bool starting = state_ == State::possible && (state == State::began || state == State::ended);
    if (starting) {
        if (pending_) return;  // already waiting to start
        if (!enabled) return;
        auto d = delegate.lock();
        // A refusal counts as a failure, so recognizers waiting on this one are released.
        if (d && !d->gestureRecognizerShouldBegin(*this)) {
            apply(State::failed);
            return;
        }
        if (blockedByRequirements()) {
            // `state_` stays possible during the wait, so a lifted finger or a rival can still
            // fail this recognizer and drop the pending start.
            pending_ = state;
            return;
        }
    }
    apply(state);
}

void UIGestureRecognizer::apply(State state) {
    // An action may release the last outside reference; this one keeps the object alive to the end
    // of the call.
    auto keep = shared_from_this();
    // Must be worked out before `state_` is overwritten on the next line.
    const bool starting = state_ == State::possible && (state == State::began || state == State::ended);
    state_ = state;
    pending_.reset();
    // State and `pending_` are settled first because failing a rival can call back into
    // `requirementFailed` here, which then finds nothing pending. Actions run last, after the
    // rivals have failed.
    if (starting) {
        failCompetitors();
        // Whoever waited for this one to fail will not get the chance.
        for (auto& w : dependents_) {
            if (auto d = w.lock(); d && d->state_ == State::possible) d->apply(State::failed);
        }
        if (cancelsTouchesInView) TouchDispatcher::cancelViewTouches(touches_);
    }
    if (state == State::failed) {
        stopTimer();
        // Each dependent checks for itself whether something else still blocks it.
        for (auto& w : dependents_) {
            if (auto d = w.lock()) d->requirementFailed();
        }
    } else if (state != State::possible) {
        fireActions();
    }
    scheduleResetIfDone();
}

void UIGestureRecognizer::requirementFailed() {
    if (!pending_ || blockedByRequirements()) return;
    const State wanted = *pending_;
    // Cleared first, or `setState` would take the start for one already waiting and return. Going
    // through `setState` also asks the delegate again.
    pending_.reset();
    setState(wanted);
}

void UIGestureRecognizer::failCompetitors() {
    for (const auto& touch : touches_) {
        for (const auto& other : touch->gestureRecognizers()) {
            // Recognizers already past possible keep running; only undecided ones are failed.
            if (other.get() == this || other->state_ != State::possible) continue;
            auto mine = delegate.lock();
            auto theirs = other->delegate.lock();
            // Consent from either delegate is enough.
            const bool together = (mine && mine->shouldRecognizeSimultaneouslyWith(*this, *other)) ||
                                  (theirs && theirs->shouldRecognizeSimultaneouslyWith(*other, *this));
            if (!together) other->apply(State::failed);
        }
    }
}

void UIGestureRecognizer::fireActions() {
    // Iterates over a copy, so an action may call `addTarget` without invalidating the loop.
    auto actions = actions_;
    for (auto& a : actions) a(*this);
}

void UIGestureRecognizer::scheduleResetIfDone() {
    const bool done = state_ == State::ended || state_ == State::cancelled || state_ == State::failed;
    // Also true with no touches at all, so a finished recognizer without touches is reset too.
    const bool fingersUp = std::none_of(touches_.begin(), touches_.end(), [](const auto& t) {
        return t->phase() != UITouch::Phase::ended && t->phase() != UITouch::Phase::cancelled;
    });
    if (!done || !fingersUp || resetScheduled_) return;
    // Keeps later calls from queueing a second reset before `doReset` runs.
    resetScheduled_ = true;
    // After the current event, as the platform does, so actions can still read the touches.
    DispatchQueue::main().async([weak = weak_from_this()] {
        if (auto self = weak.lock()) self->doReset();
    });
}

void UIGestureRecognizer::doReset() {
    resetScheduled_ = false;
    stopTimer();
    // Written directly, not through `setState`, so going back to possible calls no actions and
    // wakes no dependents.
    state_ = State::possible;
    pending_.reset();
    touches_.clear();
    tracking_ = false;
    reset();
}

// Holds one timer at a time; starting another replaces it. The callbacks capture a raw `this`,
// which is valid because `fire` runs only while `self` holds the recognizer.
void UIGestureRecognizer::startTimer(double seconds, std::function<void()> fire) {
    stopTimer();
    timer_ = DispatchQueue::main().schedule(seconds, [weak = weak_from_this(), fire = std::move(fire)] {
        if (auto self = weak.lock()) {
            // Zeroed before `fire`, which may stop the timer by failing the gesture or start a new
            // one whose id must survive.
            self->timer_ = 0;
            fire();
        }
    });
}

void UIGestureRecognizer::stopTimer() {
    if (timer_ != 0) {
        DispatchQueue::main().cancel(timer_);
        timer_ = 0;
    }
}

// --- Tap ---

void UITapGestureRecognizer::touchesBegan(const UITouchSet& touches, const UIEvent&) {
    // The next tap came in time, so the pause timer must not fail the gesture.
    stopTimer();
    // With one touch required, a second finger makes the count 2 and fails the tap.
    if (static_cast<int>(activeTouchCount()) > numberOfTouchesRequired) {
        setState(State::failed);
        return;
    }
    start_ = touches.front()->locationInView(nullptr);
}

void UITapGestureRecognizer::touchesMoved(const UITouchSet& touches, const UIEvent&) {
    // Drift is measured in window coordinates from the latest press; exactly 10 points still
    // passes.
    if (distanceBetween(touches.front()->locationInView(nullptr), start_) > kAllowableMovement) {
        setState(State::failed);
    }
}

void UITapGestureRecognizer::touchesEnded(const UITouchSet&, const UIEvent&) {
    if (state() != State::possible) return;
    ++taps_;
    // For a double tap the first lift makes `taps_` 1 and starts the 0.35 second timer; the second
    // makes it 2 and recognizes.
    if (taps_ >= numberOfTapsRequired) {
        setState(recognized);
        return;
    }
    // The next tap must come soon, or this was not the gesture.
    startTimer(kMaximumTapInterval, [this] { setState(State::failed); });
}

void UITapGestureRecognizer::reset() { taps_ = 0; }

// --- Pan ---

void UIPanGestureRecognizer::touchesBegan(const UITouchSet& touches, const UIEvent& event) {
    // A finger that joins later must not restart the pan: with two tracked and one new, 2 > 1
    // returns here.
    if (state() != State::possible || trackedTouches().size() > touches.size()) return;
    if (!acceptsStart(*touches.front())) {
        setState(State::failed);
        return;
    }
    start_ = touches.front()->locationInView(nullptr);
    // `start_` stays put for the hysteresis test, while `origin_` moves with `setTranslation`.
    origin_ = start_;
    last_ = start_;
    lastTime_ = event.timestamp();
}

void UIPanGestureRecognizer::touchesMoved(const UITouchSet& touches, const UIEvent& event) {
    if (state() == State::failed) return;
    const CGPoint now = touches.front()->locationInView(nullptr);
    const double dt = event.timestamp() - lastTime_;
    // Events with the same timestamp keep the old speed, avoiding a division by zero. A move of 8
    // points in 0.02 seconds gives 400 points per second.
    if (dt > 0) velocity_ = {(now.x - last_.x) / dt, (now.y - last_.y) / dt};
    last_ = now;
    lastTime_ = event.timestamp();
    if (state() == State::possible) {
        // The travel that got here stays in the translation, so it does not start from zero.
        if (distanceBetween(now, start_) >= kHysteresis) setState(State::began);
    } else {
        setState(State::changed);
    }
}

void UIPanGestureRecognizer::touchesEnded(const UITouchSet&, const UIEvent& event) {
    // A finger that rests before lifting has no speed left.
    if (event.timestamp() - lastTime_ > 0.1) velocity_ = {};
    if (isActive(state())) {
        setState(State::ended);
    } else if (state() == State::possible) {
        // The finger lifted before the pan began, so recognizers waiting for it to fail can go
        // ahead.
        setState(State::failed);
    }
}

CGPoint UIPanGestureRecognizer::translationInView(const UIView* view) const {
    // Translations are offsets: map both ends and subtract, so only the
    // view's rotation and scale apply.
    auto v = view;
    auto toView = [v](CGPoint p) {
        if (!v) return p;
        return v->convertPointFromView(p, nullptr);
    };
    const CGPoint a = toView(origin_), b = toView(last_);
    return {b.x - a.x, b.y - a.y};
}

void UIPanGestureRecognizer::setTranslation(CGPoint translation, const UIView* view) {
    // Makes the current finger position read as `translation`.
    if (view) {
        const CGPoint lastInView = view->convertPointFromView(last_, nullptr);
        origin_ = view->convertPointToView({lastInView.x - translation.x, lastInView.y - translation.y}, nullptr);
    } else {
        // With the finger at (50, 80), a zero translation puts the origin there; moving on to (60,
        // 80) then reads (10, 0).
        origin_ = {last_.x - translation.x, last_.y - translation.y};
    }
}

CGPoint UIPanGestureRecognizer::velocityInView(const UIView* view) const {
    if (!view) return velocity_;
    // Velocity is a vector, so its tail and tip are both converted and subtracted, which cancels
    // the view's position.
    const CGPoint a = view->convertPointFromView({0, 0}, nullptr);
    const CGPoint b = view->convertPointFromView(velocity_, nullptr);
    return {b.x - a.x, b.y - a.y};
}

void UIPanGestureRecognizer::reset() {
    // `lastTime_` can stay, since the next accepted start sets it.
    velocity_ = {};
    start_ = origin_ = last_ = {};
}

bool UIScreenEdgePanGestureRecognizer::acceptsStart(const UITouch& touch) const {
    auto window = touch.window();
    const CGPoint p = touch.locationInView(nullptr);
    const CGRect b = window ? window->bounds() : CGRect{};
    // One matching edge is enough. In a window 390 points wide starting at 0, the right edge
    // accepts x from 370.
    return ((edges & UIRectEdgeLeft) && p.x <= kEdgeWidth) || ((edges & UIRectEdgeRight) && p.x >= b.maxX() - kEdgeWidth) ||
           ((edges & UIRectEdgeTop) && p.y <= kEdgeWidth) || ((edges & UIRectEdgeBottom) && p.y >= b.maxY() - kEdgeWidth);
}

// --- Pinch ---

CGFloat UIPinchGestureRecognizer::distance() const {
    const auto& t = trackedTouches();
    // Only the first two touches count; further fingers do not change the distance.
    if (t.size() < 2) return 0;
    return distanceBetween(t[0]->locationInView(nullptr), t[1]->locationInView(nullptr));
}

void UIPinchGestureRecognizer::touchesBegan(const UITouchSet&, const UIEvent& event) {
    // The base distance is taken when the second finger is down, and a third does not take it
    // again.
    if (trackedTouches().size() == 2 && state() == State::possible) {
        startDistance_ = distance();
        lastTime_ = event.timestamp();
    }
}

void UIPinchGestureRecognizer::touchesMoved(const UITouchSet&, const UIEvent& event) {
    // Guards the division below, for instance when both fingers landed on the same point.
    if (trackedTouches().size() < 2 || startDistance_ <= 0) return;
    const CGFloat newScale = distance() / startDistance_;
    const double dt = event.timestamp() - lastTime_;
    // Needs the previous `scale`, so it comes before the updates below.
    if (dt > 0) velocity = (newScale - scale) / dt;
    lastTime_ = event.timestamp();
    if (state() == State::possible) {
        // From a base of 100 points, 104 is ignored and 106 begins the pinch at scale 1.06.
        if (std::abs(newScale - 1) < 0.05) return;  // not yet a pinch
        scale = newScale;
        setState(State::began);
    } else if (isActive(state())) {
        scale = newScale;
        setState(State::changed);
    }
}

void UIPinchGestureRecognizer::touchesEnded(const UITouchSet&, const UIEvent&) {
    // Lifting either finger ends the pinch.
    if (isActive(state())) {
        setState(State::ended);
    } else if (state() == State::possible) {
        setState(State::failed);
    }
}

void UIPinchGestureRecognizer::reset() {
    scale = 1;
    velocity = 0;
    startDistance_ = 0;
}

// --- Long press ---

void UILongPressGestureRecognizer::touchesBegan(const UITouchSet& touches, const UIEvent&) {
    // A second finger does not restart the timer once the press has begun.
    if (state() != State::possible) return;
    start_ = touches.front()->locationInView(nullptr);
    startTimer(minimumPressDuration, [this] { setState(State::began); });
}

void UILongPressGestureRecognizer::touchesMoved(const UITouchSet& touches, const UIEvent&) {
    if (state() == State::possible) {
        // Drift matters only before the press begins; afterwards any move is reported as
        // `changed`.
        if (distanceBetween(touches.front()->locationInView(nullptr), start_) > allowableMovement) {
            setState(State::failed);
        }
    } else if (isActive(state())) {
        setState(State::changed);
    }
}

void UILongPressGestureRecognizer::touchesEnded(const UITouchSet&, const UIEvent&) {
    if (isActive(state())) {
        setState(State::ended);
    } else if (state() == State::possible) {
        // Lifting too early, say after 0.3 of the default 0.5 seconds, fails the press, and
        // `apply` stops the timer.
        setState(State::failed);
    }
}

void UILongPressGestureRecognizer::reset() { start_ = {}; }

}  // namespace platform
