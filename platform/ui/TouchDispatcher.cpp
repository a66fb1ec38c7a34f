/*
 * Turns a batch of finger reports into UITouch objects and delivers them, first to gesture
 * recognizers and then to the hit views. A touch is created when its finger goes down, kept in
 * shared state under the finger's number, updated in place by later reports and dropped once it
 * has ended or been cancelled. Its view and recognizers are picked at the start, so a finger that
 * slides away still reports to where it began. Taking a touch through cancelViewTouches clears the
 * flag that the view pass checks, which is why recognizers must run first.
 */
#include "platform/ui/TouchDispatcher.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/NoDestructor.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIView.hpp"
#include "platform/ui/UIWindow.hpp"

namespace platform {
namespace {

struct DispatchState {
    // Keyed by finger number in one map for all windows, so a number can stand for only one live
    // touch at a time.
    std::map<long, std::shared_ptr<UITouch>> live;
    // The last finished tap, for counting double taps.
    double lastTapTime = -1;
    CGPoint lastTapPoint;
    int lastTapCount = 0;
};

DispatchState& dispatchState() {
    static NoDestructor<DispatchState> s;
    return *s;
}

constexpr double kMultiTapInterval = 0.35;
constexpr CGFloat kMultiTapDistance = 45;

}  // namespace

CGPoint UITouch::locationInView(const UIView* view) const {
    // Touch locations are kept in window points; without a view they are returned unconverted.
    return view ? view->convertPointFromView(location_, nullptr) : location_;
}

CGPoint UITouch::previousLocationInView(const UIView* view) const {
    return view ? view->convertPointFromView(previous_, nullptr) : previous_;
}

std::vector<std::shared_ptr<UIGestureRecognizer>> UITouch::gestureRecognizers() const {
    std::vector<std::shared_ptr<UIGestureRecognizer>> out;
    for (const auto& w : recognizers_) {
        // The touch holds its recognizers weakly, so one destroyed in mid-gesture simply drops out
        // of the list.
        if (auto r = w.lock()) out.push_back(r);
    }
    return out;
}

void TouchDispatcher::reset() {
    dispatchState() = DispatchState{};
}

void TouchDispatcher::cancelViewTouches(const UITouchSet& touches) {
    UIEvent event;
    event.timestamp_ = RunLoop::now();
    for (const auto& touch : touches) {
        if (!touch->deliverToView_) continue;
        // Cleared before the callback, so a second call for the same touch sends no second cancel
        // and dispatch skips the view from here on.
        touch->deliverToView_ = false;
        if (auto view = touch->view()) view->touchesCancelled({touch}, &event);
    }
}

void TouchDispatcher::dispatch(UIWindow& window, const std::vector<TouchInput>& inputs) {
    auto& s = dispatchState();
    const double now = RunLoop::now();
    // Needs a window that is already owned by a shared_ptr.
    auto windowPtr = std::static_pointer_cast<UIWindow>(window.shared_from_this());

    UITouchSet changed;
    for (const auto& in : inputs) {
        std::shared_ptr<UITouch> touch;
        if (in.phase == UITouch::Phase::began) {
            touch = std::make_shared<UITouch>();
            touch->id_ = in.finger;
            touch->location_ = touch->previous_ = in.point;
            touch->window_ = windowPtr;
            touch->view_ = window.hitTest(in.point, nullptr);
            // The gap runs from the end of the last tap to this touch going down. After a single
            // tap ending at 10.0, a touch at 10.3 nearby counts as tap 2, while one at 10.4 starts
            // again at 1. A negative time means no tap has finished yet.
            const bool quick = s.lastTapTime >= 0 && now - s.lastTapTime <= kMultiTapInterval &&
                               std::hypot(in.point.x - s.lastTapPoint.x, in.point.y - s.lastTapPoint.y) <=
                                   kMultiTapDistance;
            touch->tapCount_ = quick ? s.lastTapCount + 1 : 1;
            // Recognizers of the hit view and every ancestor, nearest first.
            for (auto v = touch->view(); v; v = v->superview()) {
                for (const auto& r : v->gestureRecognizers()) {
                    // Both tests are made only as the finger goes down: a recognizer left out here
                    // does not join the touch later.
                    if (!r->enabled) continue;
                    auto d = r->delegate.lock();
                    if (d && !d->shouldReceiveTouch(*r, *touch)) continue;
                    touch->recognizers_.push_back(r);
                }
            }
            s.live[in.finger] = touch;
        } else {
            auto it = s.live.find(in.finger);
            if (it == s.live.end()) continue;  // a finger we never saw go down
            touch = it->second;
            touch->previous_ = touch->location_;
            touch->location_ = in.point;
        }
        touch->phase_ = in.phase;
        touch->timestamp_ = now;
        changed.push_back(touch);
    }
    if (changed.empty()) return;

    UIEvent event;
    event.timestamp_ = now;
    // The event lists every live finger, including those this batch did not report. Ended touches
    // are still among them because they are erased last.
    for (const auto& [id, t] : s.live) event.touches_.push_back(t);

    // Recognizers first, grouped so each sees its own touches in one call.
    std::vector<std::shared_ptr<UIGestureRecognizer>> order;
    for (const auto& t : changed) {
        for (const auto& r : t->gestureRecognizers()) {
            // Keeps the nearest-first order and, through strong pointers, keeps each recognizer
            // alive until its callbacks are done.
            if (std::find(order.begin(), order.end(), r) == order.end()) order.push_back(r);
        }
    }
    for (const auto& r : order) {
        UITouchSet mine;
        for (const auto& t : changed) {
            const auto rs = t->gestureRecognizers();
            if (std::find(rs.begin(), rs.end(), r) != rs.end()) mine.push_back(t);
        }
        if (mine.empty()) continue;
        const auto phase = mine.front()->phase();
        if (phase == UITouch::Phase::began) {
            // Recorded before the listening test, so a recognizer sitting this gesture out still
            // holds its touches.
            for (const auto& t : mine) r->touches_.push_back(t);
            r->tracking_ = true;
        }
        // Failed, finished or waiting recognizers sit the rest of the gesture out.
        const bool listening = !r->pending_ && r->state_ != UIGestureRecognizer::State::failed &&
                               r->state_ != UIGestureRecognizer::State::ended &&
                               r->state_ != UIGestureRecognizer::State::cancelled;
        if (listening) {
            switch (phase) {
                case UITouch::Phase::began: r->touchesBegan(mine, event); break;
                case UITouch::Phase::moved:
                case UITouch::Phase::stationary: r->touchesMoved(mine, event); break;
                case UITouch::Phase::ended: r->touchesEnded(mine, event); break;
                case UITouch::Phase::cancelled: r->touchesCancelled(mine, event); break;
            }
        }
        // Asked of the ones sitting out too, not only of those that just got a callback.
        r->scheduleResetIfDone();
    }

    // Then the views, for touches no recognizer took.
    for (const auto& t : changed) {
        // Read only now, as a recognizer may have taken the touch in the loop above.
        if (!t->deliverToView_) continue;
        auto view = t->view();
        if (!view) continue;
        switch (t->phase()) {
            case UITouch::Phase::began: view->touchesBegan({t}, &event); break;
            case UITouch::Phase::moved:
            case UITouch::Phase::stationary: view->touchesMoved({t}, &event); break;
            case UITouch::Phase::ended: view->touchesEnded({t}, &event); break;
            case UITouch::Phase::cancelled: view->touchesCancelled({t}, &event); break;
        }
    }

    for (const auto& t : changed) {
        // The next touch down counts on from this, so a third quick tap gets 3. A cancelled touch
        // leaves the tap history as it was.
        if (t->phase() == UITouch::Phase::ended) {
            s.lastTapTime = now;
            s.lastTapPoint = t->location_;
            s.lastTapCount = t->tapCount_;
        }
        if (t->phase() == UITouch::Phase::ended || t->phase() == UITouch::Phase::cancelled) s.live.erase(t->id_);
    }
}

}  // namespace platform
