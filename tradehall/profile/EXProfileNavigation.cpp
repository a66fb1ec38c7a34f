/*
 * Finds a view's navigation controller by walking up the responder chain, and pushes screens on
 * it.
 */
#include "tradehall/profile/EXProfileNavigation.hpp"

#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIView.hpp"

namespace Tradehall {

std::shared_ptr<platform::UINavigationController> navigationOf(const platform::UIView& view) {
    for (auto* responder = view.nextResponder(); responder; responder = responder->nextResponder()) {
        // The first view controller met ends the walk, even if it has no navigation controller;
        // pushFrom then does nothing.
        if (auto* screen = dynamic_cast<platform::UIViewController*>(responder)) return screen->navigationController();
    }
    return nullptr;
}

void pushFrom(const platform::UIView& view, const std::shared_ptr<platform::UIViewController>& screen) {
    if (auto nav = navigationOf(view)) nav->pushViewController(screen, true);
}

}  // namespace Tradehall
