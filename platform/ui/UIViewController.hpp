#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/graphics/Geometry.hpp"
#include "platform/ui/UIResponder.hpp"

namespace platform {

class UIView;
class UINavigationController;
class UITabBarController;
class UIWindow;

enum class UIModalPresentationStyle { fullScreen, overFullScreen, overCurrentContext, pageSheet, automatic };
enum class UIStatusBarStyle { defaultStyle, lightContent, darkContent };
enum class UIInterfaceOrientation { unknown, portrait, portraitUpsideDown, landscapeLeft, landscapeRight };
// Bits of the orientations a screen accepts.
enum UIInterfaceOrientationMask : unsigned {
    UIInterfaceOrientationMaskPortrait = 1u << 1,
    UIInterfaceOrientationMaskPortraitUpsideDown = 1u << 2,
    UIInterfaceOrientationMaskLandscapeRight = 1u << 3,
    UIInterfaceOrientationMaskLandscapeLeft = 1u << 4,
    UIInterfaceOrientationMaskLandscape = (1u << 3) | (1u << 4),
    UIInterfaceOrientationMaskAll = (1u << 1) | (1u << 2) | (1u << 3) | (1u << 4),
    UIInterfaceOrientationMaskAllButUpsideDown = (1u << 1) | (1u << 3) | (1u << 4),
};

// A screen: owns a view loaded on first use and tells its subclass, in the
// platform's order, when the view loads, appears and disappears.
//
// Appearance: a controller appears when its view enters a visible window
// (as a window's root, through a container, or presented) and disappears
// when it leaves. Transitions run "will" on both sides first, then "did"
// on both sides, the leaving side first each time. Children added with
// `addChildViewController` get their parent's appearance calls unless a
// container manages them itself.
class UIViewController : public UIResponder, public std::enable_shared_from_this<UIViewController> {
public:
    enum class Appearance { disappeared, appearing, appeared, disappearing };

    static std::shared_ptr<UIViewController> create() { return std::make_shared<UIViewController>(); }
    UIViewController();
    virtual ~UIViewController();
    UIViewController(const UIViewController&) = delete;
    UIViewController& operator=(const UIViewController&) = delete;

    // --- View ---
    // Loads the view on first access (loadView then viewDidLoad).
    const std::shared_ptr<UIView>& view();
    bool isViewLoaded() const { return static_cast<bool>(view_); }
    void loadViewIfNeeded() { view(); }
    // Replaces the view; before load this skips loadView.
    void setView(std::shared_ptr<UIView> view);

    // --- Lifecycle hooks for subclasses ---
    virtual void loadView();
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool /*animated*/) {}
    virtual void viewDidAppear(bool /*animated*/) {}
    virtual void viewWillDisappear(bool /*animated*/) {}
    virtual void viewDidDisappear(bool /*animated*/) {}

    Appearance appearance() const { return appearance_; }
    bool isVisible() const { return appearance_ == Appearance::appeared; }
    // Drives the hooks; containers call these for the children they manage.
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();

    // --- Titles and bars ---
    const std::string& title() const { return title_; }
    virtual void setTitle(std::string title) { title_ = std::move(title); }
    bool hidesBottomBarWhenPushed = false;
    virtual UIStatusBarStyle preferredStatusBarStyle() const { return UIStatusBarStyle::defaultStyle; }
    virtual bool prefersStatusBarHidden() const { return false; }

    // --- Rotation: what the window asks the front screen ---
    virtual bool shouldAutorotate() const { return true; }
    virtual unsigned supportedInterfaceOrientations() const { return UIInterfaceOrientationMaskAllButUpsideDown; }
    virtual UIInterfaceOrientation preferredInterfaceOrientationForPresentation() const {
        return UIInterfaceOrientation::portrait;
    }
    // The answers above changed: the window asks the front screen again and turns.
    void setNeedsUpdateOfSupportedInterfaceOrientations();

    // --- Containment ---
    std::shared_ptr<UIViewController> parentViewController() const { return parent_.lock(); }
    const std::vector<std::shared_ptr<UIViewController>>& childViewControllers() const { return children_; }
    void addChildViewController(const std::shared_ptr<UIViewController>& child);
    void removeFromParentViewController();
    virtual void willMoveToParentViewController(UIViewController* /*parent*/) {}
    virtual void didMoveToParentViewController(UIViewController* /*parent*/) {}
    // The nearest navigation or tab bar controller above, itself included.
    std::shared_ptr<UINavigationController> navigationController() const;
    std::shared_ptr<UITabBarController> tabBarController() const;

    // --- Presentation ---
    UIModalPresentationStyle modalPresentationStyle = UIModalPresentationStyle::automatic;
    // Presents over this controller. Refused (with a log line) when this
    // controller already presents one; the completion then never runs.
    void presentViewController(const std::shared_ptr<UIViewController>& controller, bool animated,
                               std::function<void()> completion = {});
    // Dismisses what this controller presents (with everything above it), or
    // this controller itself when it presents nothing.
    void dismissViewControllerAnimated(bool animated, std::function<void()> completion = {});
    // What is presented over this controller's outermost container.
    std::shared_ptr<UIViewController> presentedViewController() const;
    std::shared_ptr<UIViewController> presentingViewController() const { return presenting_.lock(); }
    bool isBeingPresented() const { return beingPresented_; }
    bool isBeingDismissed() const { return beingDismissed_; }

    // Events the view did not handle go on to where the view sits.
    UIResponder* nextResponder() const override;
    // Escape on a presented screen dismisses it, animated.
    bool accessibilityPerformEscape() override;

    // The window this controller's view is in, if any.
    std::shared_ptr<UIWindow> window() const;

    // Seconds an animated transition takes.
    static constexpr double kTransitionDuration = 0.35;

    // Values other layers attach to a screen by key (its dispose bags); they
    // live and die with the controller.
    std::any& associatedObject(const std::string& key) { return associated_[key]; }
    bool hasAssociatedObject(const std::string& key) const {
        auto it = associated_.find(key);
        return it != associated_.end() && it->second.has_value();
    }
    void removeAssociatedObject(const std::string& key) { associated_.erase(key); }

protected:
    // Which children get this controller's appearance calls. Containers
    // return only the child they show.
    virtual std::vector<std::shared_ptr<UIViewController>> childrenForAppearanceForwarding() const;

private:
    // Told before and after `viewWillAppear` or `viewWillDisappear`, whatever
    // those do: what must follow the screen being shown cannot be skipped by
    // an override that leaves out its base.
    virtual void appearanceHooksWillRun(bool /*appearing*/) {}
    virtual void appearanceHooksDidRun(bool /*appearing*/) {}

    friend class UIWindow;
    void setAppearance(bool appearing, bool animated);
    std::shared_ptr<UIViewController> effectiveRootForPresentation();
    UIModalPresentationStyle resolvedStyle() const;

    std::shared_ptr<UIView> view_;
    std::string title_;
    Appearance appearance_ = Appearance::disappeared;
    bool pendingAppearing_ = false;
    bool pendingAnimated_ = false;
    std::weak_ptr<UIViewController> parent_;
    std::vector<std::shared_ptr<UIViewController>> children_;
    std::shared_ptr<UIViewController> presented_;
    std::weak_ptr<UIViewController> presenting_;
    bool beingPresented_ = false;
    bool beingDismissed_ = false;
    std::unordered_map<std::string, std::any> associated_;
};

using UIViewControllerPtr = std::shared_ptr<UIViewController>;

// Runs `done` now or, for an animated transition, after the transition time.
void runTransition(bool animated, std::function<void()> done);

}  // namespace platform
