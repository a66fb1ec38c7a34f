/*
 * Turns touch phases into control events and runs the actions registered for them. Each touch
 * handler updates the inside, tracking and highlight state first, then sends one combined event
 * mask through sendActionsForControlEvents, which picks the matching entries and passes each to
 * sendAction. Actions therefore see the state that follows the touch. While disabled, the handlers
 * leave this state alone and forward touches to UIView.
 */
#include "platform/ui/UIControl.hpp"

#include <algorithm>

#include "platform/ui/UIEvent.hpp"

namespace platform {

std::shared_ptr<UIControl> UIControl::create(const CGRect& frame) {
    return std::make_shared<UIControl>(frame);
}

UIControl::UIControl(const CGRect& frame) : UIView(frame) {}

// Builds the mask from separate flags, so states combine: highlighted and selected together give 1
// | 4 = 5.
unsigned UIControl::state() const {
    unsigned s = UIControlStateNormal;
    if (highlighted_) s |= UIControlStateHighlighted;
    if (!enabled_) s |= UIControlStateDisabled;
    if (selected_) s |= UIControlStateSelected;
    return s;
}

void UIControl::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!enabled) {
        // The fields are cleared directly so that one stateDidChange covers the whole change. An
        // override of setHighlighted is not called on this path, nor is cancelTracking.
        highlighted_ = false;
        tracking_ = false;
    }
    stateDidChange();
}

void UIControl::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    stateDidChange();
}

void UIControl::setHighlighted(bool highlighted) {
    // Moves call this repeatedly with the same value; returning early avoids a redraw request for
    // each one.
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    stateDidChange();
}

void UIControl::setContentHorizontalAlignment(UIControlContentHorizontalAlignment a) {
    hAlign_ = a;
    setNeedsLayout();
}

void UIControl::setContentVerticalAlignment(UIControlContentVerticalAlignment a) {
    vAlign_ = a;
    setNeedsLayout();
}

std::uint64_t UIControl::addTarget(Action action, unsigned events) {
    UIControlTargetAction entry;
    entry.id = nextId_++;
    entry.events = events;
    entry.action = std::move(action);
    actions_.push_back(std::move(entry));
    // The id is read back from the stored entry because `entry` has been moved from. Ids only
    // count up, so a removed action's id is not handed out again.
    return actions_.back().id;
}

std::uint64_t UIControl::addTarget(const std::shared_ptr<void>& target, Action action, unsigned events) {
    auto id = addTarget(std::move(action), events);
    // Relies on the other overload having just appended its entry at the back.
    actions_.back().target = target;
    // An empty weak pointer also counts as expired. This flag separates an action that never had a
    // target, which runs regardless, from one whose target is gone.
    actions_.back().hasTarget = target != nullptr;
    return id;
}

void UIControl::removeTarget(std::uint64_t id, unsigned events) {
    for (auto& a : actions_)
        if (a.id == id) a.events &= ~events;
    std::erase_if(actions_, [](const UIControlTargetAction& a) { return a.events == 0; });
}

void UIControl::removeTarget(const void* target, unsigned events) {
    for (auto& a : actions_) {
        // A null target matches every entry, whether or not it was registered with a target.
        if (target == nullptr) {
            a.events &= ~events;
            continue;
        }
        auto strong = a.target.lock();
        if (a.hasTarget && strong.get() == target) a.events &= ~events;
    }
    std::erase_if(actions_, [](const UIControlTargetAction& a) { return a.events == 0; });
}

unsigned UIControl::allControlEvents() const {
    unsigned all = 0;
    for (const auto& a : actions_) all |= a.events;
    return all;
}

void UIControl::sendActionsForControlEvents(unsigned events, const UIEvent* event) {
    // Keep this control alive and work on a copy: an action may remove
    // targets or release the control's last owner.
    const auto keepAlive = weak_from_this().lock();
    // Dropping entries with dead targets before the copy keeps the list from growing as targets
    // come and go.
    std::erase_if(actions_, [](const UIControlTargetAction& a) { return a.hasTarget && a.target.expired(); });
    // Changes made by an action affect the next send: one added during the loop does not run now,
    // and one removed during it still does.
    const auto snapshot = actions_;
    for (const auto& a : snapshot) {
        if ((a.events & events) == 0) continue;
        // Checked again because an earlier action in this loop may have released the target.
        if (a.hasTarget && a.target.expired()) continue;
        sendAction(a, event);
    }
}

void UIControl::sendAction(const UIControlTargetAction& action, const UIEvent* event) {
    if (action.action) action.action(*this, event);
}

// The result controls the tracking hooks alone. After false, continueTracking and endTracking are
// skipped for this touch, but highlighting and events carry on.
bool UIControl::beginTracking(const UITouch&, const UIEvent*) {
    return true;
}
bool UIControl::continueTracking(const UITouch&, const UIEvent*) {
    return true;
}
void UIControl::endTracking(const UITouch*, const UIEvent*) {}
void UIControl::cancelTracking(const UIEvent*) {}

bool UIControl::pointIsInsideForTracking(CGPoint p) const {
    const CGRect b = bounds();
    // The edges count as inside: for bounds starting at 0 and 100 wide, x from -70 to 170
    // qualifies.
    return p.x >= b.origin.x - kTouchSlop && p.x <= b.origin.x + b.size.width + kTouchSlop &&
           p.y >= b.origin.y - kTouchSlop && p.y <= b.origin.y + b.size.height + kTouchSlop;
}

void UIControl::touchesBegan(const UITouchSet& touches, const UIEvent* event) {
    if (!enabled_ || touches.empty()) {
        UIView::touchesBegan(touches, event);
        return;
    }
    const UITouch& touch = *touches.front();
    touchInside_ = true;
    tracking_ = beginTracking(touch, event);
    setHighlighted(true);
    unsigned events = UIControlEventTouchDown;
    if (touch.tapCount() > 1) events |= UIControlEventTouchDownRepeat;
    sendActionsForControlEvents(events, event);
}

void UIControl::touchesMoved(const UITouchSet& touches, const UIEvent* event) {
    if (!enabled_ || touches.empty()) {
        UIView::touchesMoved(touches, event);
        return;
    }
    const UITouch& touch = *touches.front();
    const bool inside = pointIsInsideForTracking(touch.locationInView(this));
    // The old value must be saved before it is overwritten, since the comparison below detects
    // crossing the edge.
    const bool wasInside = touchInside_;
    touchInside_ = inside;
    setHighlighted(inside);
    if (tracking_) tracking_ = continueTracking(touch, event);
    unsigned events = inside ? UIControlEventTouchDragInside : UIControlEventTouchDragOutside;
    // Crossing adds to the drag event: leaving sends dragOutside | dragExit, 8 | 32 = 40, in one
    // batch, so an action registered for both runs once.
    if (inside != wasInside) events |= inside ? UIControlEventTouchDragEnter : UIControlEventTouchDragExit;
    sendActionsForControlEvents(events, event);
}

void UIControl::touchesEnded(const UITouchSet& touches, const UIEvent* event) {
    if (!enabled_ || touches.empty()) {
        UIView::touchesEnded(touches, event);
        return;
    }
    const UITouch& touch = *touches.front();
    const bool inside = pointIsInsideForTracking(touch.locationInView(this));
    touchInside_ = inside;
    if (tracking_) endTracking(&touch, event);
    tracking_ = false;
    // The highlight is cleared before sending, so an action that reads state() sees the control as
    // released.
    setHighlighted(false);
    unsigned events = inside ? UIControlEventTouchUpInside : UIControlEventTouchUpOutside;
    if (inside && primaryOnTap_) events |= UIControlEventPrimaryActionTriggered;
    sendActionsForControlEvents(events, event);
    touchInside_ = false;
}

void UIControl::touchesCancelled(const UITouchSet& touches, const UIEvent* event) {
    // Unlike the other handlers, this does not require a touch, so a cancel with an empty set
    // still resets the state and sends touchCancel.
    if (!enabled_) {
        UIView::touchesCancelled(touches, event);
        return;
    }
    if (tracking_) cancelTracking(event);
    tracking_ = false;
    touchInside_ = false;
    setHighlighted(false);
    sendActionsForControlEvents(UIControlEventTouchCancel, event);
}

}  // namespace platform
