#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/UIView.hpp"

namespace platform {

// A control's state as a bit set; normal is the empty set.
enum UIControlState : unsigned {
    UIControlStateNormal = 0,
    UIControlStateHighlighted = 1u << 0,
    UIControlStateDisabled = 1u << 1,
    UIControlStateSelected = 1u << 2,
    UIControlStateFocused = 1u << 3,
};

enum UIControlEvents : unsigned {
    UIControlEventTouchDown = 1u << 0,
    UIControlEventTouchDownRepeat = 1u << 1,
    UIControlEventTouchDragInside = 1u << 2,
    UIControlEventTouchDragOutside = 1u << 3,
    UIControlEventTouchDragEnter = 1u << 4,
    UIControlEventTouchDragExit = 1u << 5,
    UIControlEventTouchUpInside = 1u << 6,
    UIControlEventTouchUpOutside = 1u << 7,
    UIControlEventTouchCancel = 1u << 8,
    UIControlEventValueChanged = 1u << 12,
    UIControlEventPrimaryActionTriggered = 1u << 13,
    UIControlEventEditingDidBegin = 1u << 16,
    UIControlEventEditingChanged = 1u << 17,
    UIControlEventEditingDidEnd = 1u << 18,
    UIControlEventEditingDidEndOnExit = 1u << 19,
    UIControlEventAllTouchEvents = 0x0FFFu,
    UIControlEventAllEditingEvents = 0xF0000u,
    UIControlEventAllEvents = 0xFFFFFFFFu,
};

enum class UIControlContentHorizontalAlignment { center, left, right, fill, leading, trailing };
enum class UIControlContentVerticalAlignment { center, top, bottom, fill };

class UIControl;

// One registered action: what runs, for which events, on behalf of whom.
// A target held weakly stops receiving once it is gone.
struct UIControlTargetAction {
    using Action = std::function<void(UIControl& sender, const UIEvent* event)>;
    std::uint64_t id = 0;
    unsigned events = 0;
    Action action;
    std::weak_ptr<void> target;
    bool hasTarget = false;
};

// The base of views that turn touches into events (taps, value changes,
// edits) and deliver them to registered actions.
//
// Touch tracking: a press highlights the control and sends touchDown; moves
// send drag events, inside meaning within 70 points of the bounds; the
// release sends touchUpInside (then primaryActionTriggered when the control
// asks for it) or touchUpOutside. A disabled control tracks nothing and
// passes its touches up the responder chain.
class UIControl : public UIView {
public:
    using Action = UIControlTargetAction::Action;
    static constexpr CGFloat kTouchSlop = 70;

    static std::shared_ptr<UIControl> create(const CGRect& frame = CGRect{});
    explicit UIControl(const CGRect& frame = CGRect{});

    // --- State ---
    unsigned state() const;
    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    virtual void setSelected(bool selected);
    bool isHighlighted() const { return highlighted_; }
    virtual void setHighlighted(bool highlighted);
    bool isTracking() const { return tracking_; }
    bool isTouchInside() const { return touchInside_; }
    // The back button of its screen's own bar: Escape presses it, so a
    // screen whose back does more than pop one screen is left the same way.
    bool isBackButton() const { return backButton_; }
    void setBackButton(bool back) { backButton_ = back; }

    UIControlContentHorizontalAlignment contentHorizontalAlignment() const { return hAlign_; }
    void setContentHorizontalAlignment(UIControlContentHorizontalAlignment a);
    UIControlContentVerticalAlignment contentVerticalAlignment() const { return vAlign_; }
    void setContentVerticalAlignment(UIControlContentVerticalAlignment a);

    // --- Target-action ---
    // Returns an id that `removeTarget` takes.
    std::uint64_t addTarget(Action action, unsigned events);
    // The action runs only while `target` lives.
    std::uint64_t addTarget(const std::shared_ptr<void>& target, Action action, unsigned events);
    // Removes the events from the action; the action goes when it has none left.
    void removeTarget(std::uint64_t id, unsigned events = UIControlEventAllEvents);
    // The same for every action registered for `target` (null: actions without a target too).
    void removeTarget(const void* target, unsigned events = UIControlEventAllEvents);
    void removeAllTargets() { actions_.clear(); }
    // The events that have at least one action.
    unsigned allControlEvents() const;

    // Delivers the events to every action registered for any of them, in
    // registration order; each action runs once even when it matches several.
    // Touch tracking sends through it too, so a subclass sees each batch of
    // deliveries of one touch phase (or one programmatic send) as a whole.
    virtual void sendActionsForControlEvents(unsigned events, const UIEvent* event = nullptr);
    // The one point through which every action is delivered; subclasses
    // override it to filter or delay actions.
    virtual void sendAction(const UIControlTargetAction& action, const UIEvent* event);

    // --- Tracking hooks ---
    // Returning false from begin or continue stops tracking for this touch.
    virtual bool beginTracking(const UITouch& touch, const UIEvent* event);
    virtual bool continueTracking(const UITouch& touch, const UIEvent* event);
    virtual void endTracking(const UITouch* touch, const UIEvent* event);
    virtual void cancelTracking(const UIEvent* event);

    void touchesBegan(const UITouchSet& touches, const UIEvent* event) override;
    void touchesMoved(const UITouchSet& touches, const UIEvent* event) override;
    void touchesEnded(const UITouchSet& touches, const UIEvent* event) override;
    void touchesCancelled(const UITouchSet& touches, const UIEvent* event) override;

protected:
    // Buttons (and other tap controls) follow touchUpInside with primaryActionTriggered.
    void setSendsPrimaryActionOnTouchUpInside(bool on) { primaryOnTap_ = on; }
    // Called when enabled, selected or highlighted changes.
    virtual void stateDidChange() { setNeedsDisplay(); }

private:
    bool pointIsInsideForTracking(CGPoint point) const;

    bool enabled_ = true;
    bool backButton_ = false;
    bool selected_ = false;
    bool highlighted_ = false;
    bool tracking_ = false;
    bool touchInside_ = false;
    bool primaryOnTap_ = false;
    UIControlContentHorizontalAlignment hAlign_ = UIControlContentHorizontalAlignment::center;
    UIControlContentVerticalAlignment vAlign_ = UIControlContentVerticalAlignment::center;
    std::vector<UIControlTargetAction> actions_;
    std::uint64_t nextId_ = 1;
};

using UIControlPtr = std::shared_ptr<UIControl>;

}  // namespace platform
