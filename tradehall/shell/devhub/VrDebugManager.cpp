/*
 * Turns a finished shake into a notification and, in handleShake, puts the developer hub over the
 * top screen. installShakeNotification sets the window handler that posts; handleShake wraps a new
 * hub in a navigation controller and presents it full screen.
 */
#include "tradehall/shell/devhub/VrDebugManager.hpp"

#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/core/events/EXAppNoti.hpp"
#include "tradehall/shell/devhub/VrDebugHubController.hpp"

namespace Tradehall {

void VrDebugManager::handleShake(const platform::Notification&) {
    auto hub = VrDebugHubController::create();
    auto window = platform::UIApplication::shared().keyWindow();
    // Without a key window or a root controller there is nothing to present from, and the call
    // ends without effect.
    auto top = window ? window->rootViewController() : nullptr;
    while (top && top->presentedViewController()) top = top->presentedViewController();
    if (!top) return;

    auto nav = platform::UINavigationController::create(hub);
    nav->modalPresentationStyle = platform::UIModalPresentationStyle::fullScreen;

    auto topNav = std::dynamic_pointer_cast<platform::UINavigationController>(top);
    // The first controller of the stack is tested, not the visible one, so a hub with a tool
    // pushed over it still counts and no second hub opens.
    const bool hubOnTop = std::dynamic_pointer_cast<VrDebugHubController>(top) ||
                          (topNav && !topNav->viewControllers().empty() &&
                           std::dynamic_pointer_cast<VrDebugHubController>(topNav->viewControllers().front()));
    if (hubOnTop) return;
    top->presentViewController(nav, true);
}

void installShakeNotification() {
    platform::UIWindow::setMotionEndedHandler(
        [](platform::UIWindow& window, platform::UIEventSubtype motion, const platform::UIEvent& event) {
            if (event.type() != platform::UIEventType::motion || motion != platform::UIEventSubtype::motionShake)
                return;
            // The handler gets a plain reference, so the window's shared owner is recovered here
            // to travel with the notification.
            auto self = std::static_pointer_cast<platform::UIWindow>(window.weak_from_this().lock());
            platform::NotificationCenter::defaultCenter().post(AppNotification::shaking, std::move(self));
        });
}

}  // namespace Tradehall
