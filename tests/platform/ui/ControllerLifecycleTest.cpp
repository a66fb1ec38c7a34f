/*
 * Records the lifecycle calls of view controllers and compares their exact order while containers
 * push, pop, present and switch tabs. Screens in a test write to one log owned by the fixture, so
 * the interleaving between two controllers is visible. take() empties that log, so a comparison
 * covers only what happened since the previous one. Animated changes finish when RunLoop::advance
 * moves time on, which splits their calls into an early and a late half. The last test uses no
 * fixture and checks values attached to a controller.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/RunLoop.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UITabBarController.hpp"
#include "platform/ui/UIView.hpp"
#include "platform/ui/UIWindow.hpp"

using namespace platform;

namespace {

using LifecycleLog = std::vector<std::string>;

// Writes every lifecycle call as "name.event" into a shared log.
class Screen : public UIViewController {
public:
    // The log is kept by reference, so it must outlive the screen. Building a screen logs nothing;
    // the first entry comes when its view is loaded.
    Screen(std::string name, LifecycleLog& log) : name_(std::move(name)), log_(log) {}
    static std::shared_ptr<Screen> make(const std::string& name, LifecycleLog& log) {
        return std::make_shared<Screen>(name, log);
    }
    void viewDidLoad() override { log_.push_back(name_ + ".didLoad"); }
    void viewWillAppear(bool) override { log_.push_back(name_ + ".willAppear"); }
    void viewDidAppear(bool) override { log_.push_back(name_ + ".didAppear"); }
    void viewWillDisappear(bool) override { log_.push_back(name_ + ".willDisappear"); }
    void viewDidDisappear(bool) override { log_.push_back(name_ + ".didDisappear"); }

private:
    std::string name_;
    LifecycleLog& log_;
};

class ControllerLifecycle : public testing::Test {
protected:
    void SetUp() override { window = UIWindow::create({0, 0, 375, 812}); }
    // The application object is shared by the whole process, so it is reset to keep one test's
    // windows from reaching the next.
    void TearDown() override { UIApplication::shared().reset(); }
    LifecycleLog take() {
        LifecycleLog out = std::move(log);
        // A moved-from vector is valid but its content is unspecified; clearing it guarantees that
        // the next step starts from an empty log.
        log.clear();
        return out;
    }
    // Declared before the window and therefore destroyed after it, so screens that the window
    // still holds never outlive the log they refer to.
    LifecycleLog log;
    std::shared_ptr<UIWindow> window;
};

}  // namespace

TEST_F(ControllerLifecycle, RootAppearsWhenTheWindowShows) {
    auto a = Screen::make("a", log);
    window->setRootViewController(a);
    // Setting the root loads its view at once, but a window that is not yet shown produces no
    // appearance calls.
    EXPECT_EQ(take(), (LifecycleLog{"a.didLoad"}));
    window->makeKeyAndVisible();
    EXPECT_EQ(take(), (LifecycleLog{"a.willAppear", "a.didAppear"}));
    EXPECT_TRUE(window->isKeyWindow());
    EXPECT_EQ(a->view()->superview(), window);
}

TEST_F(ControllerLifecycle, PushAndPopFollowThePlatformOrder) {
    auto a = Screen::make("a", log);
    auto b = Screen::make("b", log);
    auto nav = UINavigationController::create(a);
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    EXPECT_EQ(take(), (LifecycleLog{"a.didLoad", "a.willAppear", "a.didAppear"}));
    // The root given at creation is on screen, under the bar.
    EXPECT_EQ(a->view()->superview(), nav->view());

    nav->pushViewController(b, true);
    // An animated push loads the new view and sends both "will" calls right away. The "did" calls
    // wait until the transition time has passed.
    EXPECT_EQ(take(), (LifecycleLog{"b.didLoad", "a.willDisappear", "b.willAppear"}));
    EXPECT_TRUE(nav->isTransitioning());
    RunLoop::advance(UIViewController::kTransitionDuration);
    EXPECT_EQ(take(), (LifecycleLog{"a.didDisappear", "b.didAppear"}));
    EXPECT_EQ(b->navigationController(), nav);
    EXPECT_EQ(nav->topViewController(), b);

    EXPECT_EQ(nav->popViewControllerAnimated(false), b);
    // Without animation all four calls arrive before the pop returns, still with both "will" calls
    // ahead of the "did" calls.
    EXPECT_EQ(take(), (LifecycleLog{"b.willDisappear", "a.willAppear", "b.didDisappear", "a.didAppear"}));
    EXPECT_EQ(b->parentViewController(), nullptr);
    EXPECT_EQ(b->view()->superview(), nullptr);
}

// b was already covered by c and had its disappear calls when c was pushed, so removing it from
// the middle of the stack logs nothing.
TEST_F(ControllerLifecycle, PopToRootTellsOnlyTheTopAndTheRoot) {
    auto a = Screen::make("a", log), b = Screen::make("b", log), c = Screen::make("c", log);
    auto nav = UINavigationController::create(a);
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    nav->pushViewController(b, false);
    nav->pushViewController(c, false);
    take();
    const auto popped = nav->popToRootViewControllerAnimated(false);
    // Popped controllers come back in stack order, from the lowest to the former top.
    EXPECT_EQ(popped, (std::vector<std::shared_ptr<UIViewController>>{b, c}));
    EXPECT_EQ(take(), (LifecycleLog{"c.willDisappear", "a.willAppear", "c.didDisappear", "a.didAppear"}));
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    // The root can't be popped: with only a left, one call gives an empty list and the other gives
    // null.
    EXPECT_TRUE(nav->popToRootViewControllerAnimated(false).empty());
    EXPECT_EQ(nav->popViewControllerAnimated(false), nullptr);
}

TEST_F(ControllerLifecycle, FullScreenPresentCoversThePresenterAndDismissUncoversIt) {
    auto a = Screen::make("a", log), m = Screen::make("m", log);
    window->setRootViewController(a);
    window->makeKeyAndVisible();
    take();
    m->modalPresentationStyle = UIModalPresentationStyle::fullScreen;
    int completions = 0;
    a->presentViewController(m, true, [&] { ++completions; });
    EXPECT_EQ(take(), (LifecycleLog{"m.didLoad", "a.willDisappear", "m.willAppear"}));
    // The presentation is animated, so the "did" calls are expected only after the full duration,
    // and the completion has run once by then.
    RunLoop::advance(UIViewController::kTransitionDuration);
    EXPECT_EQ(take(), (LifecycleLog{"a.didDisappear", "m.didAppear"}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(a->presentedViewController(), m);
    EXPECT_EQ(m->presentingViewController(), a);

    // Called on m itself, which has presented nothing, so the call ends m's own presentation by a.
    m->dismissViewControllerAnimated(false, [&] { ++completions; });
    EXPECT_EQ(take(), (LifecycleLog{"m.willDisappear", "a.willAppear", "m.didDisappear", "a.didAppear"}));
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(a->presentedViewController(), nullptr);
    EXPECT_EQ(m->view()->superview(), nullptr);
}

TEST_F(ControllerLifecycle, OverCurrentContextLeavesThePresenterShown) {
    auto a = Screen::make("a", log), m = Screen::make("m", log);
    window->setRootViewController(a);
    window->makeKeyAndVisible();
    take();
    m->modalPresentationStyle = UIModalPresentationStyle::overCurrentContext;
    a->presentViewController(m, false);
    // The presenter stays visible behind this style, so a gets no disappear calls here and no
    // appear calls on dismissal.
    EXPECT_EQ(take(), (LifecycleLog{"m.didLoad", "m.willAppear", "m.didAppear"}));
    a->dismissViewControllerAnimated(false);
    EXPECT_EQ(take(), (LifecycleLog{"m.willDisappear", "m.didDisappear"}));
}

TEST_F(ControllerLifecycle, PresentingTwiceIsRefusedAndDismissTakesTheWholeChain) {
    auto a = Screen::make("a", log), m1 = Screen::make("m1", log), m2 = Screen::make("m2", log),
         extra = Screen::make("x", log);
    window->setRootViewController(a);
    window->makeKeyAndVisible();
    m1->modalPresentationStyle = UIModalPresentationStyle::fullScreen;
    m2->modalPresentationStyle = UIModalPresentationStyle::fullScreen;
    a->presentViewController(m1, false);
    bool refusedRan = false;
    // a already presents m1, so this request changes nothing and its completion is never run.
    a->presentViewController(extra, false, [&] { refusedRan = true; });
    EXPECT_FALSE(refusedRan);
    EXPECT_EQ(a->presentedViewController(), m1);
    m1->presentViewController(m2, false);
    take();
    // Called on a, which does present something, so everything above it goes: m1 and, with it, m2.
    a->dismissViewControllerAnimated(false);
    // m1 was already covered by m2: only the top leaves and the root returns.
    EXPECT_EQ(take(), (LifecycleLog{"m2.willDisappear", "a.willAppear", "m2.didDisappear", "a.didAppear"}));
    EXPECT_EQ(m1->presentedViewController(), nullptr);
}

TEST_F(ControllerLifecycle, TabSwitchMovesAppearanceBetweenTabsAndIntoTheirStacks) {
    auto a = Screen::make("a", log), b = Screen::make("b", log);
    auto tabs = UITabBarController::create();
    tabs->setViewControllers({UINavigationController::create(a), b});
    window->setRootViewController(tabs);
    window->makeKeyAndVisible();
    // b is missing from the log because a tab's view is not loaded until the tab is first
    // selected. The calls for a arrive through the navigation controller that holds it.
    EXPECT_EQ(take(), (LifecycleLog{"a.didLoad", "a.willAppear", "a.didAppear"}));
    tabs->setSelectedIndex(1);
    EXPECT_EQ(take(), (LifecycleLog{"b.didLoad", "a.willDisappear", "b.willAppear", "a.didDisappear", "b.didAppear"}));
    // Selecting the tab that is already shown must not repeat any appearance calls.
    tabs->setSelectedIndex(1);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(b->tabBarController(), tabs);
    // a sits two levels down, inside a navigation controller, so the lookup has to climb past its
    // direct parent.
    EXPECT_EQ(a->tabBarController(), tabs);
}

TEST_F(ControllerLifecycle, TabDelegateCanRefuseATap) {
    struct Refuser : UITabBarControllerDelegate {
        int selected = 0;
        bool shouldSelectViewController(UITabBarController& tabs, UIViewController& vc) override {
            // Compares addresses, so just the last tab is refused; with three tabs that is index
            // 2.
            return tabs.viewControllers().back().get() != &vc;
        }
        void didSelectViewController(UITabBarController&, UIViewController&) override { ++selected; }
    };
    auto d = std::make_shared<Refuser>();
    auto tabs = UITabBarController::create();
    tabs->setViewControllers({Screen::make("a", log), Screen::make("b", log), Screen::make("c", log)});
    tabs->delegate = d;
    tabs->userSelectTab(2);
    EXPECT_EQ(tabs->selectedIndex(), 0u);
    tabs->userSelectTab(1);
    EXPECT_EQ(tabs->selectedIndex(), 1u);
    // The count covers both taps: the refused one must not report a selection, so only the tap on
    // index 1 adds to it.
    EXPECT_EQ(d->selected, 1);
}

TEST_F(ControllerLifecycle, InteractivePopAsksItsDelegate) {
    struct Gate : UIGestureShouldBegin {
        bool allow = false;
        bool gestureRecognizerShouldBegin() override { return allow; }
    };
    auto gate = std::make_shared<Gate>();
    auto a = Screen::make("a", log), b = Screen::make("b", log);
    auto nav = UINavigationController::create(a);
    nav->interactivePopGestureDelegate = gate;
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    nav->pushViewController(b, false);
    // While the delegate says no, the pop reports false; the same call succeeds once the gate is
    // opened.
    EXPECT_FALSE(nav->performInteractivePop());
    gate->allow = true;
    EXPECT_TRUE(nav->performInteractivePop());
    // Time is moved on before the top is read, since an accepted pop may still be running when the
    // call returns.
    RunLoop::advance(1.0);
    EXPECT_EQ(nav->topViewController(), a);
}

TEST(ControllerSideData, AttachedValuesLiveAndDieWithTheController) {
    auto controller = std::make_shared<UIViewController>();
    auto payload = std::make_shared<int>(7);
    std::weak_ptr<int> watch = payload;
    EXPECT_FALSE(controller->hasAssociatedObject("bag"));
    // Moving the pointer in leaves the controller with the only strong reference, which lets the
    // weak one tell when the value dies.
    controller->associatedObject("bag") = std::move(payload);
    EXPECT_TRUE(controller->hasAssociatedObject("bag"));
    // The cast yields a temporary copy of the pointer that is gone at the end of the statement, so
    // it does not keep the value alive.
    EXPECT_EQ(*std::any_cast<std::shared_ptr<int>>(controller->associatedObject("bag")), 7);
    // Attached values belong to one object: the controller's view does not see them.
    EXPECT_FALSE(controller->view()->hasAssociatedObject("bag"));
    controller.reset();
    EXPECT_TRUE(watch.expired());
}
