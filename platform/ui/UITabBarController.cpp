/*
 * Keeps a list of child controllers and shows the view of the selected one above a bar at the
 * bottom. Changes of tab go through show, which swaps the views, while the callers wrap it in the
 * appearance calls of the old and new screens. `switching_` is set during that time so that the
 * container does not forward the same calls again.
 */
#include "platform/ui/UITabBarController.hpp"
#include "platform/ui/UIWindow.hpp"

#include <algorithm>

#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIView.hpp"

namespace platform {

void UITabBarController::loadView() {
    const CGRect screen = UIScreen::mainScreen().bounds();
    setView(UIView::create(screen));
    // The bar grows by the bottom safe area: with an inset of 34 it is 49 + 34 = 83 high.
    const CGFloat barHeight = kTabBarHeight + UIScreen::mainScreen().safeAreaInsets().bottom;
    tabBar_ = UIView::create({0, screen.height() - barHeight, screen.width(), barHeight});
    tabBar_->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleTopMargin);
    view()->addSubview(tabBar_);
    show(selected_);
}

const std::shared_ptr<UIView>& UITabBarController::tabBar() {
    // Asking for the view first makes loadView run, which creates the bar.
    view();
    return tabBar_;
}

std::vector<std::shared_ptr<UIViewController>> UITabBarController::childrenForAppearanceForwarding() const {
    // During a switch the calls are made by hand, so no child is named here; otherwise the screen
    // would get them twice.
    if (switching_ || tabs_.empty() || selected_ >= tabs_.size()) return {};
    return {tabs_[selected_]};
}

std::shared_ptr<UIViewController> UITabBarController::selectedViewController() const {
    return selected_ < tabs_.size() ? tabs_[selected_] : nullptr;
}

void UITabBarController::show(std::size_t index) {
    // Before the view loads there is nothing to swap; loadView calls this again with the selected
    // index.
    if (!isViewLoaded()) return;
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        // Checking isViewLoaded first keeps view() from loading tabs that were never shown.
        if (i != index && tabs_[i]->isViewLoaded() && tabs_[i]->view()->superview().get() == view().get()) {
            tabs_[i]->view()->removeFromSuperview();
        }
    }
    if (index < tabs_.size()) {
        auto content = tabs_[index]->view();
        // The bar is opaque: the screen ends where the bar begins, so nothing
        // it shows lies under the bar.
        CGRect frame = view()->bounds();
        if (tabBar_ && !tabBar_->isHidden()) frame.size.height = std::max<CGFloat>(0, tabBar_->frame().origin.y);
        content->setFrame(frame);
        // The screen keeps filling the container when the window turns.
        content->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
        // Placed by its frame, a tab solves its own constraints: a switch
        // then moves none of them in or out of the window's solver.
        content->setOwnsLayout(true);
        // Index 0 puts the screen behind the bar.
        view()->insertSubview(content, 0);
    }
}

void UITabBarController::setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers, bool) {
    const bool visible = appearance() == Appearance::appeared;
    auto old = selectedViewController();
    // Controllers missing from the new list are detached while `tabs_` still holds them.
    for (const auto& vc : tabs_) {
        if (std::find(controllers.begin(), controllers.end(), vc) == controllers.end()) {
            if (vc->isViewLoaded()) vc->view()->removeFromSuperview();
            vc->removeFromParentViewController();
        }
    }
    tabs_ = std::move(controllers);
    for (const auto& vc : tabs_) {
        // A controller that stays is already a child and is not added again.
        if (vc->parentViewController().get() != this) {
            addChildViewController(vc);
            vc->didMoveToParentViewController(this);
        }
    }
    // The index is kept, not the controller: after a reorder the tab now at that index shows.
    if (selected_ >= tabs_.size()) selected_ = 0;
    auto now = selectedViewController();
    switching_ = true;
    if (visible && old && old != now) old->beginAppearanceTransition(false, false);
    show(selected_);
    if (visible && now && old != now) now->beginAppearanceTransition(true, false);
    if (visible && old && old != now) old->endAppearanceTransition();
    if (visible && now && old != now) now->endAppearanceTransition();
    switching_ = false;
}

void UITabBarController::setSelectedIndex(std::size_t index) {
    if (index >= tabs_.size() || index == selected_) return;
    const bool visible = appearance() == Appearance::appeared;
    auto old = selectedViewController();
    auto now = tabs_[index];
    switching_ = true;
    // The new screen loads before the old one is told that it is leaving.
    if (isViewLoaded()) now->view();
    if (visible) old->beginAppearanceTransition(false, false);
    selected_ = index;
    show(index);
    if (visible) now->beginAppearanceTransition(true, false);
    if (visible) old->endAppearanceTransition();
    if (visible) now->endAppearanceTransition();
    switching_ = false;
    // Done after `switching_` is cleared, so the window finds the new tab in place.
    if (auto w = window()) w->screensDidChange();
}

unsigned UITabBarController::supportedInterfaceOrientations() const {
    auto selected = selectedViewController();
    return selected ? selected->supportedInterfaceOrientations() : UIViewController::supportedInterfaceOrientations();
}

UIInterfaceOrientation UITabBarController::preferredInterfaceOrientationForPresentation() const {
    auto selected = selectedViewController();
    return selected ? selected->preferredInterfaceOrientationForPresentation()
                    : UIViewController::preferredInterfaceOrientationForPresentation();
}

void UITabBarController::setSelectedViewController(const std::shared_ptr<UIViewController>& controller) {
    auto it = std::find(tabs_.begin(), tabs_.end(), controller);
    if (it != tabs_.end()) setSelectedIndex(static_cast<std::size_t>(it - tabs_.begin()));
}

void UITabBarController::userSelectTab(std::size_t index) {
    if (index >= tabs_.size()) return;
    auto target = tabs_[index];
    auto del = delegate.lock();
    if (del && !del->shouldSelectViewController(*this, *target)) return;
    setSelectedIndex(index);
    // Tapping the tab already selected changes nothing, yet the delegate is still told.
    if (del) del->didSelectViewController(*this, *target);
}

}  // namespace platform
