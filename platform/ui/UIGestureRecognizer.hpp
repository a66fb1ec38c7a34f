#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/DispatchQueue.hpp"
#include "platform/graphics/Geometry.hpp"
#include "platform/ui/UIEvent.hpp"

namespace platform {

class UIView;
class UIGestureRecognizer;

class UIGestureRecognizerDelegate {
public:
    virtual ~UIGestureRecognizerDelegate() = default;
    virtual bool gestureRecognizerShouldBegin(UIGestureRecognizer&) { return true; }
    virtual bool shouldRecognizeSimultaneouslyWith(UIGestureRecognizer&, UIGestureRecognizer& /*other*/) {
        return false;
    }
    virtual bool shouldReceiveTouch(UIGestureRecognizer&, const UITouch&) { return true; }
};

// Turns touches into a gesture. Discrete gestures (taps) go from possible to
// recognized; continuous ones (pans, pinches, long presses) to began, then
// changed, then ended or cancelled. A recognizer that recognizes makes the
// others on the same touches fail unless a delegate lets them run together,
// and cancels the touches of the view unless told not to.
class UIGestureRecognizer : public std::enable_shared_from_this<UIGestureRecognizer> {
public:
    enum class State { possible, began, changed, ended, cancelled, failed };
    static constexpr State recognized = State::ended;
    using Action = std::function<void(UIGestureRecognizer&)>;

    explicit UIGestureRecognizer(Action action = {});
    virtual ~UIGestureRecognizer();

    void addTarget(Action action) { actions_.push_back(std::move(action)); }
    State state() const { return state_; }
    std::shared_ptr<UIView> view() const { return view_.lock(); }

    bool enabled = true;
    bool cancelsTouchesInView = true;
    std::weak_ptr<UIGestureRecognizerDelegate> delegate;

    // This recognizer waits for `other` to fail before it recognizes, and
    // fails when `other` recognizes.
    void requireGestureRecognizerToFail(const std::shared_ptr<UIGestureRecognizer>& other);

    // The centre of the touches, in `view`'s coordinates.
    CGPoint locationInView(const UIView* view) const;
    std::size_t numberOfTouches() const { return touches_.size(); }

    // --- For subclasses and the touch dispatcher ---
    virtual void touchesBegan(const UITouchSet&, const UIEvent&) {}
    virtual void touchesMoved(const UITouchSet&, const UIEvent&) {}
    virtual void touchesEnded(const UITouchSet&, const UIEvent&) {}
    virtual void touchesCancelled(const UITouchSet&, const UIEvent&);
    // Back to possible, ready for the next gesture.
    virtual void reset() {}

protected:
    // Moves the state machine; see the class comment for the rules.
    void setState(State state);
    const UITouchSet& trackedTouches() const { return touches_; }
    // Fingers of this gesture still on the screen.
    std::size_t activeTouchCount() const;
    // A one-shot timer on the main clock that ends with the recognizer.
    void startTimer(double seconds, std::function<void()> fire);
    void stopTimer();

private:
    friend class UIView;
    friend class TouchDispatcher;
    void apply(State state);
    void fireActions();
    bool blockedByRequirements() const;
    void requirementFailed();
    void failCompetitors();
    void scheduleResetIfDone();
    void doReset();

    State state_ = State::possible;
    std::optional<State> pending_;
    std::vector<Action> actions_;
    std::weak_ptr<UIView> view_;
    UITouchSet touches_;
    bool tracking_ = false;
    std::vector<std::weak_ptr<UIGestureRecognizer>> requires_;
    std::vector<std::weak_ptr<UIGestureRecognizer>> dependents_;
    TaskId timer_ = 0;
    bool resetScheduled_ = false;
};

class UITapGestureRecognizer : public UIGestureRecognizer {
public:
    using UIGestureRecognizer::UIGestureRecognizer;
    int numberOfTapsRequired = 1;
    int numberOfTouchesRequired = 1;
    // Longest pause between taps, and how far a finger may drift.
    static constexpr double kMaximumTapInterval = 0.35;
    static constexpr CGFloat kAllowableMovement = 10;

    void touchesBegan(const UITouchSet&, const UIEvent&) override;
    void touchesMoved(const UITouchSet&, const UIEvent&) override;
    void touchesEnded(const UITouchSet&, const UIEvent&) override;
    void reset() override;

private:
    int taps_ = 0;
    CGPoint start_;
};

class UIPanGestureRecognizer : public UIGestureRecognizer {
public:
    using UIGestureRecognizer::UIGestureRecognizer;
    // How far the finger travels before a pan begins.
    static constexpr CGFloat kHysteresis = 10;

    CGPoint translationInView(const UIView* view) const;
    void setTranslation(CGPoint translation, const UIView* view);
    // Points per second over the last moves.
    CGPoint velocityInView(const UIView* view) const;

    void touchesBegan(const UITouchSet&, const UIEvent&) override;
    void touchesMoved(const UITouchSet&, const UIEvent&) override;
    void touchesEnded(const UITouchSet&, const UIEvent&) override;
    void reset() override;

protected:
    // Whether a pan may start from this first touch (edge pans narrow it).
    virtual bool acceptsStart(const UITouch&) const { return true; }

private:
    CGPoint start_;      // window coordinates
    CGPoint origin_;     // where translation counts from
    CGPoint last_;
    double lastTime_ = 0;
    CGPoint velocity_;
};

enum UIRectEdge : unsigned { UIRectEdgeNone = 0, UIRectEdgeTop = 1, UIRectEdgeLeft = 2, UIRectEdgeBottom = 4,
                             UIRectEdgeRight = 8 };

class UIScreenEdgePanGestureRecognizer : public UIPanGestureRecognizer {
public:
    using UIPanGestureRecognizer::UIPanGestureRecognizer;
    unsigned edges = UIRectEdgeLeft;
    static constexpr CGFloat kEdgeWidth = 20;

protected:
    bool acceptsStart(const UITouch& touch) const override;
};

class UIPinchGestureRecognizer : public UIGestureRecognizer {
public:
    using UIGestureRecognizer::UIGestureRecognizer;
    CGFloat scale = 1;
    CGFloat velocity = 0;

    void touchesBegan(const UITouchSet&, const UIEvent&) override;
    void touchesMoved(const UITouchSet&, const UIEvent&) override;
    void touchesEnded(const UITouchSet&, const UIEvent&) override;
    void reset() override;

private:
    CGFloat distance() const;
    CGFloat startDistance_ = 0;
    double lastTime_ = 0;
};

class UILongPressGestureRecognizer : public UIGestureRecognizer {
public:
    using UIGestureRecognizer::UIGestureRecognizer;
    double minimumPressDuration = 0.5;
    CGFloat allowableMovement = 10;

    void touchesBegan(const UITouchSet&, const UIEvent&) override;
    void touchesMoved(const UITouchSet&, const UIEvent&) override;
    void touchesEnded(const UITouchSet&, const UIEvent&) override;
    void reset() override;

private:
    CGPoint start_;
};

}  // namespace platform
