#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIView.hpp"
#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"

namespace testsupport {

// The first view of type T in any window that `match` takes, windows and
// subviews visited in order (depth first).
template <typename T>
std::shared_ptr<T> shownView(const std::function<bool(const T&)>& match) {
    for (const auto& shown : platform::UIApplication::shared().windows()) {
        std::vector<std::shared_ptr<platform::UIView>> views{shown};
        while (!views.empty()) {
            auto view = views.back();
            views.pop_back();
            if (auto found = std::dynamic_pointer_cast<T>(view); found && match(*found)) return found;
            const auto& subs = view->subviews();
            views.insert(views.end(), subs.rbegin(), subs.rend());
        }
    }
    return nullptr;
}

// The first view of type T in any window of the application, if one shows.
template <typename T>
std::shared_ptr<T> shownView() {
    return shownView<T>([](const T&) { return true; });
}

// Taps the centre of a view through the window it shows in (an alert's own
// window, above the screen); false when it shows in none.
inline bool tapInItsWindow(const platform::UIView& view) {
    const platform::UIView* top = &view;
    while (top->superview()) top = top->superview().get();
    auto* shown = dynamic_cast<const platform::UIWindow*>(top);
    if (!shown) return false;
    const_cast<platform::UIWindow*>(shown)->layoutIfNeeded();
    const auto r = view.convertRectToView(view.bounds(), top);
    const_cast<platform::UIWindow*>(shown)->tap({r.midX(), r.midY()});
    return true;
}

// Shows `screen` as the root of a window of its own, so it appears as on the
// phone (what it holds while shown is held); the window keeps it shown while it lives.
inline std::shared_ptr<platform::UIWindow> showInWindow(const std::shared_ptr<platform::UIViewController>& screen) {
    auto window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
    window->setRootViewController(screen);
    window->makeKeyAndVisible();
    return window;
}

}  // namespace testsupport
