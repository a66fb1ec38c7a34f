/*
 * Puts a view into a lazily made window that later calls reuse; the two shared instances come from
 * the application context.
 */
#include "swap/ui/EXWindowAlert.hpp"

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/core/AppContext.hpp"

namespace Swap {

EXWindowAlert& EXWindowAlert::shared() {
    return platform::AppContext::current().get<EXWindowAlert>();
}

EXWindowNormal& EXWindowNormal::shared() {
    return platform::AppContext::current().get<EXWindowNormal>();
}

EXWindowAlert::EXWindowAlert(platform::UIWindowLevel level) : level_(level) {}

const std::shared_ptr<platform::UIWindow>& EXWindowAlert::alertWindow() {
    // The frame is copied once from the key window, or is empty when there is none.
    if (!window_) {
        auto key = platform::UIApplication::shared().keyWindow();
        window_ = platform::UIWindow::create(key ? key->frame() : platform::CGRect{});
        window_->setBackgroundColor(Keelbase::ThemeView::mask());
        window_->setWindowLevel(level_);
        window_->makeKeyAndVisible();
    }
    return window_;
}

void EXWindowAlert::show(const std::shared_ptr<platform::UIView>& view) {
    if (!view) return;
    // Kept so that dissmiss() knows which view to remove.
    alertContentView = view;
    const auto& window = alertWindow();
    window->makeKeyAndVisible();
    window->addSubview(view);
}

void EXWindowAlert::dissmiss() {
    if (alertContentView) alertContentView->removeFromSuperview();
    // Tests the field instead of calling alertWindow(), which would create and show a window just
    // to hide it.
    if (window_) window_->resignVisible();
}

}  // namespace Swap
