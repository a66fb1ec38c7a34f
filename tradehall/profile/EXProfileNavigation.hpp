#pragma once

#include <memory>

namespace platform {
class UINavigationController;
class UIView;
class UIViewController;
}  // namespace platform

namespace Tradehall {

// The navigation controller of the screen a view sits in, or none.
std::shared_ptr<platform::UINavigationController> navigationOf(const platform::UIView& view);
// Pushes the screen, animated, on that navigation controller; nothing without one.
void pushFrom(const platform::UIView& view, const std::shared_ptr<platform::UIViewController>& screen);

}  // namespace Tradehall
