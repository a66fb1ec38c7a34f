/*
 * Limits how often a button's actions fire. A send asks admit once and keeps the answer in
 * batchAdmitted_ while the base class delivers; sendAction obeys that answer, or asks admit itself
 * when called outside a send.
 */
#include "keelbase/ui/extensions/RepeatButton.hpp"

#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIEvent.hpp"

namespace Keelbase {

std::shared_ptr<RepeatButton> RepeatButton::create(const platform::CGRect& frame) {
    return std::make_shared<RepeatButton>(frame);
}

RepeatButton::RepeatButton(const platform::CGRect& frame) : platform::UIButton(frame) {}

namespace {

// The touch of the event that this button is tracking, if any.
std::shared_ptr<const platform::UITouch> touchOf(const platform::UIView& button, const platform::UIEvent* event) {
    if (!event) return nullptr;
    for (const auto& touch : event->allTouches()) {
        // A touch on a subview counts as the button's own.
        auto view = touch->view();
        if (view && (view.get() == &button || view->isDescendantOfView(&button))) return touch;
    }
    return nullptr;
}

}  // namespace

bool RepeatButton::admit(const platform::UIEvent* event) {
    auto touch = touchOf(*this, event);
    // The null test matters: an empty passedTouch_ also locks to null, and every send without a
    // touch would match it.
    if (touch && touch == passedTouch_.lock()) return true;  // another delivery of the same touch
    const double now = platform::RunLoop::wallTime();
    // With interval 1 and a pass at 10.0, a new touch at 11.0 is refused and one at 11.2 passes.
    // Refusals leave the time alone, so they don't extend the wait.
    if (now - lastClickTime > interval) {
        lastClickTime = now;
        passedTouch_ = touch;
        return true;
    }
    return false;
}

void RepeatButton::sendActionsForControlEvents(unsigned events, const platform::UIEvent* event) {
    if (batchDepth_ > 0) {
        // An action that sends again belongs to the touch being delivered.
        platform::UIButton::sendActionsForControlEvents(events, event);
        return;
    }
    batchAdmitted_ = admit(event);
    ++batchDepth_;
    platform::UIButton::sendActionsForControlEvents(events, event);
    --batchDepth_;
}

void RepeatButton::sendAction(const platform::UIControlTargetAction& action, const platform::UIEvent* event) {
    const bool pass = batchDepth_ > 0 ? batchAdmitted_ : admit(event);
    if (pass) platform::UIButton::sendAction(action, event);
}

}  // namespace Keelbase
