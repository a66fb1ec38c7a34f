#pragma once

#include <memory>

#include "platform/ui/UIWindow.hpp"

namespace Swap {

// Shows one view in a window of its own, above everything else, over the
// kit's dimming colour. The window is made once, from the key window's
// frame, and then only shown and hidden.
class EXWindowAlert {
public:
    static EXWindowAlert& shared();
    explicit EXWindowAlert(platform::UIWindowLevel level = platform::UIWindowLevelAlert);

    // The view shown last; the owner places it with its own constraints.
    std::shared_ptr<platform::UIView> alertContentView = platform::UIView::create();
    const std::shared_ptr<platform::UIWindow>& alertWindow();

    void show(const std::shared_ptr<platform::UIView>& view);
    void dissmiss();

private:
    platform::UIWindowLevel level_;
    std::shared_ptr<platform::UIWindow> window_;
};

// The same at the normal window level; nothing in the framework shows one.
class EXWindowNormal : public EXWindowAlert {
public:
    static EXWindowNormal& shared();
    EXWindowNormal() : EXWindowAlert(platform::UIWindowLevelNormal) {}
    const std::shared_ptr<platform::UIWindow>& normalWindow() { return alertWindow(); }
};

}  // namespace Swap
