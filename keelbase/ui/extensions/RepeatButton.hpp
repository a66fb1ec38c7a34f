#pragma once

#include <cstdint>
#include <memory>

#include "platform/ui/UIButton.hpp"

namespace Keelbase {

// The base of the system's buttons: a new touch is let through only when
// more than `interval` seconds have passed since the last one that was.
// Every delivery of a touch that was let through (each of several targets,
// touch-down and then touch-up-inside) reaches its target; a programmatic
// send counts as one touch of its own.
class RepeatButton : public platform::UIButton {
public:
    static std::shared_ptr<RepeatButton> create(const platform::CGRect& frame = platform::CGRect{});
    explicit RepeatButton(const platform::CGRect& frame = platform::CGRect{});

    // Seconds since 1970 of the last touch let through; 0 before the first.
    double lastClickTime = 0;
    // The least gap, in seconds, between two touches that are let through.
    double interval = 1.0;

    void sendActionsForControlEvents(unsigned events, const platform::UIEvent* event = nullptr) override;
    void sendAction(const platform::UIControlTargetAction& action, const platform::UIEvent* event) override;

private:
    // Decides whether the touch (or send) behind a batch of deliveries passes.
    bool admit(const platform::UIEvent* event);

    std::weak_ptr<const platform::UITouch> passedTouch_;
    int batchDepth_ = 0;
    bool batchAdmitted_ = false;
};

}  // namespace Keelbase
