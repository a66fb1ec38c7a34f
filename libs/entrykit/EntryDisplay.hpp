#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "libs/entrykit/EntryAttributes.hpp"
#include "platform/graphics/Geometry.hpp"

namespace platform {
class UIView;
class UIViewController;
class UIWindow;
}  // namespace platform

namespace EntryKit {

// Shows transient views (banners, sheets, centred cards, toasts) in a window
// of their own above the application's windows, one at a time, with the
// attributes each entry brings. Main thread only; time runs on the main
// clock, so tests drive it with the virtual clock.
class EntryDisplay {
public:
    // Shows `view` now, or queues or drops it by the precedence rules of
    // the attributes (see `Precedence`).
    static void display(const std::shared_ptr<platform::UIView>& view, EntryAttributes attributes);
    // A controller's view as an entry; the controller gets its appearance calls.
    static void display(const std::shared_ptr<platform::UIViewController>& controller, EntryAttributes attributes);

    enum class Descriptor { displayed, enqueued, all };
    // Dismisses the entry on screen (with its exit animation), the waiting
    // ones, or both. `completion` runs once the displayed entry has gone,
    // or on the next main-queue turn when there was none to dismiss.
    static void dismiss(Descriptor descriptor = Descriptor::displayed, std::function<void()> completion = {});

    // Sizes the displayed entry again to its content, after the content grew
    // or shrank (a part opened in a sheet); an entry of a fixed size stays.
    static void refit();

    static bool isCurrentlyDisplaying();
    static bool isCurrentlyDisplaying(const std::string& name);
    // Entries waiting for the displayed one to leave.
    static std::size_t queueCount();

    // The entries' window while anything is shown; null otherwise.
    static std::shared_ptr<platform::UIWindow> window();
    // The displayed entry's view (for a controller, its view) and attributes.
    static std::shared_ptr<platform::UIView> displayedView();
    static const EntryAttributes* displayedAttributes();
    // The frame the displayed entry rests at, in window points.
    static std::optional<platform::CGRect> displayedFrame();
    // The status-bar style the displayed entry asks for.
    static std::optional<platform::UIStatusBarStyle> statusBarStyle();

};

}  // namespace EntryKit
