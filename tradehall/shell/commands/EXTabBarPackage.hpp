#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

#include "tradehall/base/core/config/EXAppConfigManager.hpp"

namespace platform {
class UIViewController;
}  // namespace platform

namespace Tradehall {

// What the command URLs do to the installed tab bar and the screens over it.
// Main thread only.
class EXTabBarPackage {
public:
    // The front-most controller: the key window's root, then whatever is
    // presented over it, to the last one. None before the root is up.
    static std::shared_ptr<platform::UIViewController> topmostController();
    // Dismisses everything presented over the root, without animation;
    // `completion` runs once it is gone (at once when nothing is presented).
    static void dismissAllPresented(std::function<void()> completion);
    // The tab holding the module's screen, found by the screen's class in the
    // installed tab bar; none when the module has no tab.
    static std::optional<std::size_t> tabIndexOfModule(EXAppConfigModules module);
    // Pops the stack that holds the tab bar back to it and selects the tab;
    // `completion` gets the tab's root screen. Nothing without a tab bar or
    // with an index past the tabs.
    static void popToTab(std::size_t index,
                         std::function<void(const std::shared_ptr<platform::UIViewController>&)> completion);
    // Pushes onto the front-most controller's stack, animated; nothing when it has none.
    static void push(const std::shared_ptr<platform::UIViewController>& controller);
};

}  // namespace Tradehall
