#pragma once

#include "platform/core/NotificationCenter.hpp"

namespace Tradehall {

// Opens the developer hub in answer to a shake. Nothing in the application
// makes one or subscribes it, so a shake only announces itself.
class VrDebugManager {
public:
    // Presents the hub over the top screen, unless the hub is that screen.
    void handleShake(const platform::Notification& notification);
};

// Every window of the application announces a finished shake of the device
// with "com.vorrel.ShakingNotification", the window as its object; other
// motions are ignored. Installed once at start.
void installShakeNotification();

}  // namespace Tradehall
