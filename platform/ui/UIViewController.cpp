/*
 * Loads a controller's view on demand, forwards appearance calls down the controller tree, and
 * presents and dismisses modal controllers over a window. Both modal operations share one shape:
 * they run the "will" half at once, then hand `runTransition` a closure that runs the "did" half
 * and clears the flags. `appearance_` is the state that pairs the two halves and drops repeats.
 * Parents own children and presenters own what they present, while the links back are weak. Much
 * of this calls `shared_from_this`, so a controller must be held by a `shared_ptr`.
 */
#include "platform/ui/UIViewController.hpp"

#include <algorithm>

#include "platform/animation/AnimationSet.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/ThreadCheck.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UITabBarController.hpp"
#include "platform/ui/UIView.hpp"
#include "platform/ui/UIWindow.hpp"

namespace platform {

// Without animation `done` runs before this returns, so a caller must have finished its own setup
// by then.
void runTransition(bool animated, std::function<void()> done) {
    if (!animated) {
        done();
        return;
    }
    // Instant mode shortens the wait to 0 but still goes through the main queue.
    const double delay = AnimationDriver::shared().instantMode() ? 0.0 : UIViewController::kTransitionDuration;
    DispatchQueue::main().asyncAfter(delay, std::move(done));
}

UIViewController::UIViewController() = default;
UIViewController::~UIViewController() = default;

// `view_` is set before `viewDidLoad` runs, so an override may call `view()` without loading
// again. A view installed earlier through `setView` skips both `loadView` and `viewDidLoad`.
const std::shared_ptr<UIView>& UIViewController::view() {
    if (!view_) {
        loadView();
        // Covers a `loadView` override that installs no view; the reference returned below is then
        // never to a null pointer.
        if (!view_) setView(UIView::create(UIScreen::mainScreen().bounds()));
        viewDidLoad();
    }
    return view_;
}

void UIViewController::setView(std::shared_ptr<UIView> view) {
    // The old view may outlive the swap, so its link to this controller is cut first. Passing null
    // just drops the view.
    if (view_) view_->setViewController({});
    view_ = std::move(view);
    if (view_) view_->setViewController(weak_from_this());
}

// Reads `view_` directly, so walking the responder chain never loads a view.
UIResponder* UIViewController::nextResponder() const {
    if (!view_) return nullptr;
    if (auto parent = view_->superview()) return parent.get();
    return nullptr;
}

void UIViewController::setNeedsUpdateOfSupportedInterfaceOrientations() {
    if (auto w = window()) w->updateInterfaceOrientation();
}

bool UIViewController::accessibilityPerformEscape() {
    // Only the controller that was itself presented reacts, not a child inside it, and not while
    // it is still coming or going; false leaves the escape unhandled.
    if (!presentingViewController() || beingDismissed_ || beingPresented_) return false;
    dismissViewControllerAnimated(true);
    return true;
}

void UIViewController::loadView() {
    setView(UIView::create(UIScreen::mainScreen().bounds()));
}

void UIViewController::setAppearance(bool appearing, bool animated) {
    appearanceHooksWillRun(appearing);
    if (appearing) {
        viewWillAppear(animated);
    } else {
        viewWillDisappear(animated);
    }
    appearanceHooksDidRun(appearing);
}

// Reversing midway is allowed. For example, begin(true), begin(false), end gives `viewWillAppear`,
// `viewWillDisappear`, `viewDidDisappear`; a second end then does nothing.
void UIViewController::beginAppearanceTransition(bool appearing, bool animated) {
    // Repeats are dropped: a controller already (dis)appearing is not told twice.
    const Appearance target = appearing ? Appearance::appearing : Appearance::disappearing;
    const Appearance settled = appearing ? Appearance::appeared : Appearance::disappeared;
    if (appearance_ == target || appearance_ == settled) return;
    // Loading here puts `viewDidLoad` ahead of `viewWillAppear`.
    if (appearing) view();
    // Set before the hooks run, so a hook that asks for the same direction again is ignored.
    appearance_ = target;
    pendingAppearing_ = appearing;
    pendingAnimated_ = animated;
    setAppearance(appearing, animated);
    for (const auto& child : childrenForAppearanceForwarding()) child->beginAppearanceTransition(appearing, animated);
}

void UIViewController::endAppearanceTransition() {
    // Ends only what was begun: a child added between the two halves, still at rest, gets no stray
    // "did" call.
    if (appearance_ != Appearance::appearing && appearance_ != Appearance::disappearing) return;
    const bool appearing = pendingAppearing_;
    appearance_ = appearing ? Appearance::appeared : Appearance::disappeared;
    if (appearing) {
        viewDidAppear(pendingAnimated_);
    } else {
        viewDidDisappear(pendingAnimated_);
    }
    for (const auto& child : childrenForAppearanceForwarding()) child->endAppearanceTransition();
}

// Returns a fresh list of owning pointers, so hooks may add or remove children while the caller
// loops over it.
std::vector<std::shared_ptr<UIViewController>> UIViewController::childrenForAppearanceForwarding() const {
    // Children whose views are shown inside this controller's view.
    std::vector<std::shared_ptr<UIViewController>> out;
    if (!view_) return out;
    for (const auto& child : children_) {
        if (child->view_ && child->view_->isDescendantOfView(view_.get())) out.push_back(child);
    }
    return out;
}

// Links the controllers only; the child's view is not added here. A child of another parent is
// moved, and adding it twice to the same parent changes nothing, so `children_` holds no
// duplicates.
void UIViewController::addChildViewController(const std::shared_ptr<UIViewController>& child) {
    if (!child || child.get() == this) return;
    if (auto old = child->parentViewController()) {
        if (old.get() == this) return;
        child->removeFromParentViewController();
    }
    child->willMoveToParentViewController(this);
    child->parent_ = weak_from_this();
    children_.push_back(child);
}

void UIViewController::removeFromParentViewController() {
    auto parent = parent_.lock();
    if (!parent) return;
    // The parent's list may hold the last reference; this one keeps the object alive through the
    // erase and the hook.
    auto self = shared_from_this();
    auto& siblings = parent->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), self), siblings.end());
    parent_.reset();
    didMoveToParentViewController(nullptr);
}

std::shared_ptr<UINavigationController> UIViewController::navigationController() const {
    for (auto vc = std::const_pointer_cast<UIViewController>(shared_from_this()); vc; vc = vc->parentViewController()) {
        if (auto nav = std::dynamic_pointer_cast<UINavigationController>(vc)) {
            // A navigation controller that asks gets the one enclosing it, never itself.
            if (nav.get() != this) return nav;
        }
    }
    return nullptr;
}

std::shared_ptr<UITabBarController> UIViewController::tabBarController() const {
    for (auto vc = parentViewController(); vc; vc = vc->parentViewController()) {
        if (auto tab = std::dynamic_pointer_cast<UITabBarController>(vc)) return tab;
    }
    return nullptr;
}

// Null while the view is unloaded or its topmost ancestor is not a window.
std::shared_ptr<UIWindow> UIViewController::window() const {
    if (!view_) return nullptr;
    return std::dynamic_pointer_cast<UIWindow>(view_->rootView());
}

std::shared_ptr<UIViewController> UIViewController::presentedViewController() const {
    auto vc = std::const_pointer_cast<UIViewController>(shared_from_this());
    while (auto parent = vc->parentViewController()) vc = parent;
    return vc->presented_;
}

UIModalPresentationStyle UIViewController::resolvedStyle() const {
    // `automatic` counts as a sheet, so the presenter beneath gets no disappearance calls.
    return modalPresentationStyle == UIModalPresentationStyle::automatic ? UIModalPresentationStyle::pageSheet
                                                                         : modalPresentationStyle;
}

std::shared_ptr<UIViewController> UIViewController::effectiveRootForPresentation() {
    // Presentations hang off the outermost container, as on the phone.
    auto vc = shared_from_this();
    while (auto parent = vc->parentViewController()) vc = parent;
    return vc;
}

void UIViewController::presentViewController(const std::shared_ptr<UIViewController>& controller, bool animated,
                                             std::function<void()> completion) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (!controller) return;
    auto presenter = effectiveRootForPresentation();
    // Present from the top of the chain already shown over this one? The
    // platform refuses instead, and so do we.
    if (presenter->presented_) {
        log(LogLevel::Warning, "refused to present a controller: one is already presented");
        return;
    }
    if (controller->presentingViewController()) {
        log(LogLevel::Warning, "refused to present a controller that is already presented");
        return;
    }
    // The links and the flag are set before `view()` is called below, so `viewDidLoad` can already
    // see who presents it.
    presenter->presented_ = controller;
    controller->presenting_ = presenter;
    controller->beingPresented_ = true;

    const bool covers = controller->resolvedStyle() == UIModalPresentationStyle::fullScreen;
    auto window = presenter->window();
    UIView& view = *controller->view();
    if (window) {
        view.setFrame(window->bounds());
        window->addSubview(controller->view());
    }
    // Without a window, or over a presenter that is not showing, the link is still made but no
    // appearance calls are sent.
    const bool visible = window && presenter->appearance_ != Appearance::disappeared;
    if (visible && covers) presenter->beginAppearanceTransition(false, animated);
    if (visible) controller->beginAppearanceTransition(true, animated);
    // The closure owns both controllers until the transition ends, and reuses the captured
    // `covers` and `visible` so each "did" matches a "will" sent above.
    runTransition(animated, [presenter, controller, covers, visible, completion = std::move(completion)] {
        if (visible && covers) presenter->endAppearanceTransition();
        if (visible) controller->endAppearanceTransition();
        controller->beingPresented_ = false;
        if (auto w = presenter->window()) w->screensDidChange();
        if (completion) completion();
    });
}

void UIViewController::dismissViewControllerAnimated(bool animated, std::function<void()> completion) {
    PLATFORM_DCHECK_MAIN_THREAD();
    auto self = shared_from_this();
    auto root = effectiveRootForPresentation();
    // If A presents B and B presents C, a call on A targets B and takes C along, a call on B
    // targets only C, and a call on C targets C itself.
    std::shared_ptr<UIViewController> target = root->presented_;
    if (!target) target = root;  // a presented controller dismissing itself
    auto presenter = target->presentingViewController();
    if (!presenter) {
        // Nothing to dismiss: the platform still calls back.
        if (completion) DispatchQueue::main().async(std::move(completion));
        return;
    }
    // Everything presented above the target goes with it, top first.
    std::vector<std::shared_ptr<UIViewController>> chain;
    for (auto vc = target; vc; vc = vc->presented_) chain.push_back(vc);
    std::reverse(chain.begin(), chain.end());

    // Only the lowest dismissed controller decides this, since it is the one lying directly over
    // the presenter.
    const bool uncovers = target->resolvedStyle() == UIModalPresentationStyle::fullScreen;
    const bool visible = presenter->window() != nullptr;
    for (auto& vc : chain) {
        vc->beingDismissed_ = true;
        // Sent whether or not there is a window; a controller that never appeared ignores it.
        vc->beginAppearanceTransition(false, animated);
    }
    if (visible && uncovers) presenter->beginAppearanceTransition(true, animated);
    runTransition(animated, [presenter, chain, uncovers, visible, completion = std::move(completion)] {
        for (const auto& vc : chain) {
            // The check keeps `view()` from loading a view merely to remove it.
            if (vc->isViewLoaded()) vc->view()->removeFromSuperview();
            vc->endAppearanceTransition();
            vc->beingDismissed_ = false;
            // `chain` still holds every controller here, so dropping these links destroys none of
            // them mid-loop.
            vc->presented_.reset();
            vc->presenting_.reset();
        }
        // Cleared before the presenter's `viewDidAppear` and the completion, so either may present
        // again without being refused; during the `viewDidDisappear` calls above the presenter
        // still counts as occupied.
        presenter->presented_.reset();
        if (visible && uncovers) presenter->endAppearanceTransition();
        if (auto w = presenter->window()) w->screensDidChange();
        if (completion) completion();
    });
}

}  // namespace platform
