#pragma once

#include <memory>
#include <vector>

#include "platform/graphics/Geometry.hpp"
#include "platform/ui/UIEvent.hpp"

namespace platform {

class UIWindow;

// One finger's report from the host or a test: which finger, what it did
// and where, in window points.
struct TouchInput {
    long finger = 1;
    UITouch::Phase phase = UITouch::Phase::began;
    CGPoint point;
};

// Delivers touches the way the platform does: a touch belongs to the view
// hit at its start; the gesture recognizers of that view and its ancestors
// see it first, then the view itself unless a recognizer took it.
class TouchDispatcher {
public:
    static void dispatch(UIWindow& window, const std::vector<TouchInput>& inputs);
    // A recognizer took these touches: their views get touchesCancelled.
    static void cancelViewTouches(const UITouchSet& touches);
    // Forgets live touches and tap history (between tests).
    static void reset();
};

}  // namespace platform
