/*
 * Keeps a stack of screens that ignores a push of nothing or of the screen already on top, and
 * lets the last screen of the stack answer the rotation queries. The two free functions work on
 * platform controllers in general: one descends through nested stacks and tab bars to the screen
 * on display, the other goes back from a screen by a pop or a dismissal.
 */
#include "tradehall/base/kit/screens/NavController.hpp"

#include "platform/ui/UITabBarController.hpp"

namespace Tradehall {

using platform::UIViewController;

std::shared_ptr<NavController> NavController::create(std::shared_ptr<UIViewController> root) {
    auto nav = std::make_shared<NavController>();
    if (root) nav->setViewControllers({std::move(root)}, false);
    return nav;
}

void NavController::pushViewController(const std::shared_ptr<UIViewController>& controller, bool animated) {
    // The comparison is by pointer, so two separate instances of the same kind of screen still
    // stack.
    if (!controller || controller == topViewController()) return;
    platform::UINavigationController::pushViewController(controller, animated);
}

bool NavController::shouldAutorotate() const {
    const auto& stack = viewControllers();
    // `back()` on an empty vector is undefined, so each of the three queries tests for an empty
    // stack first.
    return stack.empty() ? UIViewController::shouldAutorotate() : stack.back()->shouldAutorotate();
}

unsigned NavController::supportedInterfaceOrientations() const {
    const auto& stack = viewControllers();
    return stack.empty() ? platform::UIInterfaceOrientationMaskPortrait
                         : stack.back()->supportedInterfaceOrientations();
}

platform::UIInterfaceOrientation NavController::preferredInterfaceOrientationForPresentation() const {
    const auto& stack = viewControllers();
    return stack.empty() ? platform::UIInterfaceOrientation::portrait
                         : stack.back()->preferredInterfaceOrientationForPresentation();
}

std::shared_ptr<UIViewController> topVisibleViewController(const std::shared_ptr<UIViewController>& controller) {
    if (!controller) return nullptr;
    if (auto nav = std::dynamic_pointer_cast<platform::UINavigationController>(controller))
        return topVisibleViewController(nav->visibleViewController());
    if (auto tabs = std::dynamic_pointer_cast<platform::UITabBarController>(controller))
        return topVisibleViewController(tabs->selectedViewController());
    return controller;
}

void popBack(UIViewController& controller, bool animated) {
    auto nav = controller.navigationController();
    // The pointer test keeps a controller that reports itself as its own stack out of the pop
    // branch. The pop acts on the top of the stack, which is `controller` only while that screen
    // is on top.
    if (nav && nav.get() != &controller && nav->viewControllers().size() > 1) {
        nav->popViewControllerAnimated(animated);
        return;
    }
    controller.dismissViewControllerAnimated(animated);
}

}  // namespace Tradehall
