#pragma once

#include <memory>
#include <vector>

#include "platform/graphics/Geometry.hpp"
#include "platform/ui/UIResponder.hpp"

namespace platform {

class UIView;
class UIWindow;
class UIGestureRecognizer;

// One finger on the screen, from the press to the release.
class UITouch {
public:
    enum class Phase { began, moved, stationary, ended, cancelled };

    Phase phase() const { return phase_; }
    // Where the touch is, in `view`'s coordinates (the window's when null).
    CGPoint locationInView(const UIView* view) const;
    CGPoint previousLocationInView(const UIView* view) const;
    // The view hit at the press; the touch stays with it until it ends.
    std::shared_ptr<UIView> view() const { return view_.lock(); }
    std::shared_ptr<UIWindow> window() const { return window_.lock(); }
    // Counts quick taps at about the same place: 2 for the second tap of a double tap.
    int tapCount() const { return tapCount_; }
    double timestamp() const { return timestamp_; }
    // The recognizers that receive this touch.
    std::vector<std::shared_ptr<UIGestureRecognizer>> gestureRecognizers() const;

private:
    friend class TouchDispatcher;
    Phase phase_ = Phase::began;
    CGPoint location_;  // in the window
    CGPoint previous_;
    std::weak_ptr<UIView> view_;
    std::weak_ptr<UIWindow> window_;
    int tapCount_ = 1;
    double timestamp_ = 0;
    std::vector<std::weak_ptr<UIGestureRecognizer>> recognizers_;
    bool deliverToView_ = true;
    long id_ = 0;
};

enum class UIEventType { touches, motion };
enum class UIEventSubtype { none, motionShake };

class UIEvent {
public:
    UIEvent() = default;
    // A motion of the device (a shake), at `timestamp`.
    static UIEvent motion(UIEventSubtype subtype, double timestamp);

    UIEventType type() const { return type_; }
    UIEventSubtype subtype() const { return subtype_; }
    const UITouchSet& allTouches() const { return touches_; }
    double timestamp() const { return timestamp_; }

private:
    friend class TouchDispatcher;
    UIEventType type_ = UIEventType::touches;
    UIEventSubtype subtype_ = UIEventSubtype::none;
    UITouchSet touches_;
    double timestamp_ = 0;
};

}  // namespace platform
