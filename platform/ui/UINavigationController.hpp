#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/UIViewController.hpp"

namespace platform {

class UINavigationController;
class UIView;

class UINavigationControllerDelegate {
public:
    virtual ~UINavigationControllerDelegate() = default;
    virtual void willShowViewController(UINavigationController&, UIViewController&, bool /*animated*/) {}
    virtual void didShowViewController(UINavigationController&, UIViewController&, bool /*animated*/) {}
};

// Decides whether the back-swipe may start; the platform asks the pop
// gesture's delegate before the gesture begins.
class UIGestureShouldBegin {
public:
    virtual ~UIGestureShouldBegin() = default;
    virtual bool gestureRecognizerShouldBegin() { return true; }
};

// A stack of screens: the top one is shown; pushing and popping swap it with
// the platform's appearance order (the leaving screen's will-disappear
// first, then the arriving screen's will-appear; then did-disappear and
// did-appear once the transition ends).
class UINavigationController : public UIViewController {
public:
    static std::shared_ptr<UINavigationController> create(std::shared_ptr<UIViewController> root = nullptr);
    UINavigationController() = default;

    const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const { return stack_; }
    std::shared_ptr<UIViewController> topViewController() const;
    // The top controller, or what it presents.
    std::shared_ptr<UIViewController> visibleViewController() const;

    virtual void pushViewController(const std::shared_ptr<UIViewController>& controller, bool animated);
    // Nothing when only the root is left.
    std::shared_ptr<UIViewController> popViewControllerAnimated(bool animated);
    // The popped controllers, bottom first; empty when `controller` is not in the stack.
    std::vector<std::shared_ptr<UIViewController>> popToViewController(
        const std::shared_ptr<UIViewController>& controller, bool animated);
    std::vector<std::shared_ptr<UIViewController>> popToRootViewControllerAnimated(bool animated);
    void setViewControllers(std::vector<std::shared_ptr<UIViewController>> controllers, bool animated);

    bool isNavigationBarHidden() const { return barHidden_; }
    void setNavigationBarHidden(bool hidden, bool animated = false);
    static constexpr CGFloat kNavigationBarHeight = 44;

    std::weak_ptr<UINavigationControllerDelegate> delegate;
    // The back-swipe from the left edge: its delegate may refuse it.
    std::weak_ptr<UIGestureShouldBegin> interactivePopGestureDelegate;
    bool interactivePopGestureEnabled = true;
    // Runs the back-swipe as the user would: pops when it may begin and
    // more than one screen is stacked. True when it popped.
    bool performInteractivePop();

    // True while a push or pop is in flight.
    bool isTransitioning() const { return transitioning_; }

    void loadView() override;
    // Escape is the back button: while more than the root is stacked it
    // presses the top screen's own back button when one shows, else pops.
    bool accessibilityPerformEscape() override;
    // Rotation follows the screen on top.
    bool shouldAutorotate() const override;
    unsigned supportedInterfaceOrientations() const override;
    UIInterfaceOrientation preferredInterfaceOrientationForPresentation() const override;

protected:
    std::vector<std::shared_ptr<UIViewController>> childrenForAppearanceForwarding() const override;

private:
    void transition(std::shared_ptr<UIViewController> from, std::shared_ptr<UIViewController> to, bool animated,
                    std::function<void()> commit);
    void showTop();
    void layoutContent();

    std::vector<std::shared_ptr<UIViewController>> stack_;
    bool barHidden_ = false;
    bool transitioning_ = false;
    std::shared_ptr<UIView> navigationBar_;
};

}  // namespace platform
