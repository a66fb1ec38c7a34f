#pragma once

#include <memory>

#include "platform/ui/UINavigationController.hpp"

namespace Tradehall {

// The application's navigation container: the root stack and every stack a
// screen is presented in. Its creators hide the platform bar, since screens
// draw their own.
class NavController : public platform::UINavigationController {
public:
    static std::shared_ptr<NavController> create(std::shared_ptr<platform::UIViewController> root = nullptr);
    NavController() = default;

    // Pushing the screen that is already on top is dropped: double taps on a
    // row must not stack the same screen twice.
    void pushViewController(const std::shared_ptr<platform::UIViewController>& controller, bool animated) override;

    // The last screen of the stack decides rotation.
    bool shouldAutorotate() const override;
    unsigned supportedInterfaceOrientations() const override;
    platform::UIInterfaceOrientation preferredInterfaceOrientationForPresentation() const override;
};

// The screen the user sees below `controller`: the visible screen of a
// stack, the selected screen of a tab bar, otherwise the controller itself.
std::shared_ptr<platform::UIViewController> topVisibleViewController(
    const std::shared_ptr<platform::UIViewController>& controller);

// Goes back one step from `controller`: pops it when its stack holds more
// than one screen, otherwise dismisses it.
void popBack(platform::UIViewController& controller, bool animated);

}  // namespace Tradehall
