/*
 * Fills and empties stack views and takes a controller off screen, each in one call that keeps no
 * state.
 */
#include "keelbase/ui/extensions/UIStackViewEx.hpp"

#include "platform/ui/NSLayoutConstraint.hpp"
#include "platform/ui/UINavigationController.hpp"

namespace Keelbase {

void addArrangedSubviews(platform::UIStackView& stack, const std::vector<std::shared_ptr<platform::UIView>>& views) {
    for (const auto& view : views) stack.addArrangedSubview(view);
}

void removeAllArrangedSubviews(platform::UIStackView& stack) {
    // A copy is walked, because taking views off the stack changes its own list.
    const auto arranged = stack.arrangedSubviews();
    std::vector<std::shared_ptr<platform::UIView>> removed;
    for (const auto& view : arranged) {
        stack.removeArrangedSubview(view);
        removed.push_back(view);
    }
    std::vector<std::shared_ptr<platform::NSLayoutConstraint>> constraints;
    for (const auto& view : removed) {
        constraints.insert(constraints.end(), view->constraints().begin(), view->constraints().end());
    }
    platform::NSLayoutConstraint::deactivateConstraints(constraints);
    // Leaving the arranged list does not take a view out of its superview, so that is done here,
    // once its constraints are inactive.
    for (const auto& view : removed) view->removeFromSuperview();
}

void popBack(platform::UIViewController& controller, bool animated, bool toRoot) {
    // A stack of one holds just its root, which cannot be popped, so that case is dismissed like a
    // controller with no navigation.
    if (auto navigation = controller.navigationController(); navigation && navigation->viewControllers().size() > 1) {
        if (toRoot) {
            navigation->popToRootViewControllerAnimated(animated);
        } else {
            navigation->popViewControllerAnimated(animated);
        }
        return;
    }
    controller.dismissViewControllerAnimated(animated);
}

}  // namespace Keelbase
