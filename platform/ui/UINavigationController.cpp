/*
 * Keeps a stack of view controllers and shows the last one's view across the whole container, with
 * the navigation bar above it. Pushes, pops and whole-stack replacements all go through
 * transition(), which takes the stack edit as a callback, runs it after the leaving screen's
 * will-disappear and before the arriving screen's will-appear, and closes both when
 * runTransition() calls back. showTop() and layoutContent() bring the view tree in line with
 * stack_ and return early until the view is loaded, so a stack can be built beforehand.
 * transitioning_ spans the change, and Escape and the back-swipe pop nothing while it is set.
 */
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIWindow.hpp"

#include <algorithm>

#include "platform/ui/UIControl.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIView.hpp"

namespace platform {

std::shared_ptr<UINavigationController> UINavigationController::create(std::shared_ptr<UIViewController> root) {
    auto nav = std::make_shared<UINavigationController>();
    // The root goes in after make_shared because transition() calls shared_from_this(), which
    // needs an owning shared_ptr.
    if (root) nav->setViewControllers({std::move(root)}, false);
    return nav;
}

void UINavigationController::loadView() {
    setView(UIView::create(UIScreen::mainScreen().bounds()));
    // The bar reaches up behind the top safe area: with a top inset of 20 it is 20 + 44 = 64 high.
    navigationBar_ = UIView::create({0, 0, UIScreen::mainScreen().bounds().width(),
                                     UIScreen::mainScreen().safeAreaInsets().top + kNavigationBarHeight});
    navigationBar_->setHidden(barHidden_);
    navigationBar_->setAutoresizingMask(UIViewAutoresizingFlexibleWidth);
    view()->addSubview(navigationBar_);
    // A stack given before the view existed shows its top now.
    showTop();
}

std::shared_ptr<UIViewController> UINavigationController::topViewController() const {
    return stack_.empty() ? nullptr : stack_.back();
}

std::shared_ptr<UIViewController> UINavigationController::visibleViewController() const {
    if (auto presented = presentedViewController()) return presented;
    return topViewController();
}

// Empty during a transition because transition() itself begins and ends the appearance of the two
// screens; forwarding to them as well would tell them twice.
std::vector<std::shared_ptr<UIViewController>> UINavigationController::childrenForAppearanceForwarding() const {
    // Only the screen on top shares the stack's appearance.
    if (transitioning_ || stack_.empty()) return {};
    return {stack_.back()};
}

void UINavigationController::layoutContent() {
    if (!isViewLoaded()) return;
    if (navigationBar_) navigationBar_->setHidden(barHidden_);
    auto top = topViewController();
    if (!top) return;
    // The frame is the full bounds whether or not the bar is hidden, so toggling the bar never
    // resizes the screen.
    top->view()->setFrame(view()->bounds());
    // The screen keeps filling the container when the window turns.
    top->view()->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
}

void UINavigationController::showTop() {
    if (!isViewLoaded()) return;
    auto top = topViewController();
    for (const auto& vc : stack_) {
        // Checking isViewLoaded() first keeps buried screens from loading just to be removed, and
        // a view that now sits under another parent is left there.
        if (vc != top && vc->isViewLoaded() && vc->view()->superview().get() == view().get()) {
            vc->view()->removeFromSuperview();
        }
    }
    if (top) {
        // Placed by its frame, a screen solves its own constraints: a push or
        // a pop then moves none of them in or out of the window's solver.
        top->view()->setOwnsLayout(true);
        // Under the bar, so a shown bar covers the top of the screen.
        view()->insertSubview(top->view(), 0);
        layoutContent();
    }
}

void UINavigationController::transition(std::shared_ptr<UIViewController> from, std::shared_ptr<UIViewController> to,
                                        bool animated, std::function<void()> commit) {
    // When the container is not on screen, the stack still changes and the delegate is still told,
    // but no appearance calls are sent and nothing animates.
    const bool visible = appearance() == Appearance::appeared || appearance() == Appearance::appearing;
    const bool animate = animated && visible;
    // The completion holds this reference, so the controller outlives a transition that ends after
    // its owner lets go.
    auto self = std::static_pointer_cast<UINavigationController>(shared_from_this());
    auto del = delegate.lock();
    transitioning_ = true;
    // The arriving screen loads before anyone is told, as on the platform.
    if (to && isViewLoaded()) to->view();
    // When the top stays the same, as in a replacement that ends in the same screen, neither side
    // gets appearance calls.
    if (visible && from && from != to) from->beginAppearanceTransition(false, animate);
    commit();
    if (isViewLoaded()) showTop();
    // By now the new stack and view are in place, so the delegate sees the result of the change.
    if (del && to) del->willShowViewController(*this, *to, animate);
    if (visible && to && from != to) to->beginAppearanceTransition(true, animate);
    runTransition(animate, [self, from, to, visible, animate, del] {
        // Cleared before the end calls, so a did-appear or did-show handler already finds the
        // controller free for another pop.
        self->transitioning_ = false;
        if (auto w = self->window()) w->screensDidChange();
        if (visible && from && from != to) from->endAppearanceTransition();
        if (visible && to && from != to) to->endAppearanceTransition();
        if (del && to) del->didShowViewController(*self, *to, animate);
    });
}

void UINavigationController::pushViewController(const std::shared_ptr<UIViewController>& controller, bool animated) {
    if (!controller) return;
    if (std::find(stack_.begin(), stack_.end(), controller) != stack_.end()) return;  // pushed twice
    auto from = topViewController();
    // transition() runs this callback before it returns, so a plain this is enough here.
    transition(from, controller, animated, [this, controller] {
        addChildViewController(controller);
        stack_.push_back(controller);
        controller->didMoveToParentViewController(this);
    });
}

std::shared_ptr<UIViewController> UINavigationController::popViewControllerAnimated(bool animated) {
    if (stack_.size() < 2) return nullptr;
    auto popped = stack_.back();
    popToViewController(stack_[stack_.size() - 2], animated);
    return popped;
}

std::vector<std::shared_ptr<UIViewController>> UINavigationController::popToViewController(
    const std::shared_ptr<UIViewController>& controller, bool animated) {
    auto it = std::find(stack_.begin(), stack_.end(), controller);
    // With A, B, C, D stacked, going to B returns C and D; going to D, already on top, returns
    // nothing and starts no transition.
    if (it == stack_.end() || it + 1 == stack_.end()) return {};
    std::vector<std::shared_ptr<UIViewController>> popped(it + 1, stack_.end());
    auto from = topViewController();
    transition(from, controller, animated, [this, popped, controller] {
        stack_.erase(std::find(stack_.begin(), stack_.end(), controller) + 1, stack_.end());
        for (const auto& vc : popped) {
            vc->willMoveToParentViewController(nullptr);
            // showTop() looks only at controllers still in stack_, so the views of the erased ones
            // must be taken out here.
            if (vc->isViewLoaded()) vc->view()->removeFromSuperview();
            vc->removeFromParentViewController();
        }
    });
    return popped;
}

std::vector<std::shared_ptr<UIViewController>> UINavigationController::popToRootViewControllerAnimated(bool animated) {
    if (stack_.empty()) return {};
    return popToViewController(stack_.front(), animated);
}

void UINavigationController::setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers,
                                                bool animated) {
    auto from = topViewController();
    // Read before the list is moved into the callback. An empty list gives null, which skips the
    // delegate and the arriving side.
    auto to = controllers.empty() ? nullptr : controllers.back();
    transition(from, to, animated, [this, controllers = std::move(controllers)] {
        // A copy is walked, so parent callbacks that touch stack_ cannot upset the loop.
        auto old = stack_;
        for (const auto& vc : old) {
            if (std::find(controllers.begin(), controllers.end(), vc) == controllers.end()) {
                vc->willMoveToParentViewController(nullptr);
                if (vc->isViewLoaded()) vc->view()->removeFromSuperview();
                vc->removeFromParentViewController();
            }
        }
        stack_.clear();
        for (const auto& vc : controllers) {
            // Screens kept from the old stack get no new parent calls: going from A, B, C to A, C
            // detaches only B.
            if (vc->parentViewController().get() != this) {
                addChildViewController(vc);
                vc->didMoveToParentViewController(this);
            }
            stack_.push_back(vc);
        }
    });
}

void UINavigationController::setNavigationBarHidden(bool hidden, bool /*animated*/) {
    barHidden_ = hidden;
    // Before the view loads this does nothing; loadView() applies the stored flag.
    layoutContent();
}

bool UINavigationController::shouldAutorotate() const {
    auto top = topViewController();
    return top ? top->shouldAutorotate() : UIViewController::shouldAutorotate();
}

unsigned UINavigationController::supportedInterfaceOrientations() const {
    auto top = topViewController();
    return top ? top->supportedInterfaceOrientations() : UIViewController::supportedInterfaceOrientations();
}

UIInterfaceOrientation UINavigationController::preferredInterfaceOrientationForPresentation() const {
    auto top = topViewController();
    return top ? top->preferredInterfaceOrientationForPresentation()
               : UIViewController::preferredInterfaceOrientationForPresentation();
}

namespace {

// The first back button shown and taking touches in the view's tree.
UIControl* shownBackButton(UIView& view) {
    // A view that fails here hides its whole subtree from the search, which otherwise goes depth
    // first, parent before children.
    if (view.isHidden() || view.alpha() <= 0.01 || !view.isUserInteractionEnabled()) return nullptr;
    if (auto* control = dynamic_cast<UIControl*>(&view); control && control->isBackButton() && control->isEnabled())
        return control;
    for (const auto& sub : view.subviews())
        if (auto* found = shownBackButton(*sub)) return found;
    return nullptr;
}

}  // namespace

bool UINavigationController::accessibilityPerformEscape() {
    if (stack_.size() < 2) return UIViewController::accessibilityPerformEscape();
    // A key held down must not pop a second screen while the first one leaves.
    if (transitioning_) return true;
    auto top = stack_.back();
    if (auto* back = top->isViewLoaded() ? shownBackButton(*top->view()) : nullptr) {
        // The action may pop the screen and drop the last other reference to the button while it
        // is still sending.
        auto keep = back->shared_from_this();
        back->sendActionsForControlEvents(UIControlEventTouchUpInside);
    } else {
        popViewControllerAnimated(true);
    }
    return true;
}

bool UINavigationController::performInteractivePop() {
    if (!interactivePopGestureEnabled || stack_.size() < 2 || transitioning_) return false;
    // An unset or expired delegate counts as consent.
    if (auto d = interactivePopGestureDelegate.lock(); d && !d->gestureRecognizerShouldBegin()) return false;
    popViewControllerAnimated(true);
    return true;
}

}  // namespace platform
