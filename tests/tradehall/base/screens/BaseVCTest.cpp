/*
 * Checks how loaded BaseVC screens react to what happens around them: network loss and return on
 * the event bus, active-state notifications, theme switches, and requests wrapped with a HUD or a
 * button spinner. A test loads screens, posts an event, lets the run loop deliver it, then reads
 * the window's subviews or the calls the screen recorded. The event bus, run loop, notification
 * center and reachability override are shared by the whole process, so the fixture clears queued
 * work before a test and the override after it. A screen answers events only once its view is
 * loaded.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/ui/lists/EXEmptyNetworkView.hpp"
#include "libs/eventbus/EventBus.hpp"
#include "libs/progresshud/ProgressHUD.hpp"
#include "libs/rx/Rx.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/Reachability.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"

using namespace Tradehall;
using namespace platform;

namespace {

class RecordingScreen : public BaseVC {
public:
    // One entry per hook call in arrival order, true for resigning and false for becoming active,
    // so a test can check the order as well as the count.
    std::vector<bool> activeCalls;
    int constraintCalls = 0;
    void appActiveStateChanged(bool willResign) override { activeCalls.push_back(willResign); }
    void addConstraint() override { ++constraintCalls; }
};

class BaseVCTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Work still queued for earlier tests' screens keeps those screens
        // alive, and live screens answer the network events: drop it so
        // that only this test's screens are left.
        RunLoop::runUntilQuiet(0.3);
        RunLoop::reset();
        window = UIWindow::create(CGRect{0, 0, 375, 812});
        window->setRootViewController(UIViewController::create());
        // Placeholders are put on the key window, so the window has to be key before a test posts
        // a network event.
        window->makeKeyAndVisible();
    }
    // The override sits in a shared object and would otherwise decide reachability for whichever
    // test runs next.
    void TearDown() override { Reachability::shared().setOverride(std::nullopt); }

    // Loading the view is what makes the screen listen to events. The fixture keeps no reference,
    // so the caller must hold the pointer for as long as the screen is to answer, and can end its
    // life by resetting it.
    std::shared_ptr<RecordingScreen> loadedScreen() {
        auto screen = std::make_shared<RecordingScreen>();
        screen->loadViewIfNeeded();
        return screen;
    }
    static void post(const char* name) {
        eventbus::EventBus::shared().post(name);
        // Handlers may queue their work instead of doing it inside the post, so the pending work
        // runs before the caller checks anything.
        RunLoop::runPending();
    }
    // Looks at the window's direct subviews only, back to front. Counting them here, not through a
    // screen's emptyNetworkView, also finds placeholders whose screen is gone.
    std::vector<std::shared_ptr<Keelbase::EXEmptyNetworkView>> placeholders() const {
        std::vector<std::shared_ptr<Keelbase::EXEmptyNetworkView>> out;
        for (auto& view : window->subviews())
            if (auto page = std::dynamic_pointer_cast<Keelbase::EXEmptyNetworkView>(view)) out.push_back(page);
        return out;
    }

    std::shared_ptr<UIWindow> window;
};

}  // namespace

TEST_F(BaseVCTest, OnlyTheFirstLiveScreenPutsAPlaceholderAndReconnectRemovesIt) {
    auto first = loadedScreen();
    auto second = loadedScreen();
    // Held but not loaded: if it answered the event as well, the count of one below would fail.
    auto unloaded = std::make_shared<RecordingScreen>();

    post("onNetworkLostConnection");
    ASSERT_EQ(placeholders().size(), 1u);
    EXPECT_EQ(placeholders().front(), first->emptyNetworkView);
    EXPECT_EQ(second->emptyNetworkView, nullptr);
    // The frame is settled only by a layout pass. The last subview is the one in front, so this
    // also requires the placeholder to lie on top and cover the whole screen.
    window->layoutIfNeeded();
    EXPECT_EQ(window->subviews().back()->frame().size, UIScreen::mainScreen().bounds().size);

    post("onNetworkConnected");
    EXPECT_TRUE(placeholders().empty());
}

TEST_F(BaseVCTest, SecondPlaceholderGoesUpWhenAnotherViewCoversTheFirst) {
    auto screen = loadedScreen();
    post("onNetworkLostConnection");
    // With a plain view in front, the placeholder is no longer the window's last subview, and the
    // next loss event adds another one. Reconnecting must then remove both, not just the newer
    // one.
    window->addSubview(UIView::create());
    post("onNetworkLostConnection");
    EXPECT_EQ(placeholders().size(), 2u);
    post("onNetworkConnected");
    EXPECT_TRUE(placeholders().empty());
}

TEST_F(BaseVCTest, RefreshKeepsThePlaceholderWhileOfflineAndRemovesItOnceOnline) {
    auto screen = loadedScreen();
    Reachability::shared().setOverride(NetworkStatus::NotReachable);
    post("onNetworkLostConnection");
    // Keeps hold of the page itself, so the same button can be pressed in both reachability
    // states.
    auto page = screen->emptyNetworkView;
    ASSERT_EQ(placeholders().size(), 1u);

    // The button goes by the reachability at the moment of the tap: it does nothing while the
    // override says NotReachable and removes the page once it says WiFi. No network event is
    // posted in between.
    page->refreshBtn->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_EQ(placeholders().size(), 1u);

    Reachability::shared().setOverride(NetworkStatus::ReachableViaWiFi);
    page->refreshBtn->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_TRUE(placeholders().empty());
}

TEST_F(BaseVCTest, PlaceholderDoesNotOutliveItsCreator) {
    auto creator = loadedScreen();
    auto survivor = loadedScreen();
    Reachability::shared().setOverride(NetworkStatus::NotReachable);
    post("onNetworkLostConnection");
    auto page = creator->emptyNetworkView;
    // From here the page is held by the window and this test, but its screen is gone. The refresh
    // button must still work without the creator.
    creator.reset();

    Reachability::shared().setOverride(NetworkStatus::ReachableViaWiFi);
    page->refreshBtn->sendActionsForControlEvents(UIControlEventTouchUpInside);
    EXPECT_TRUE(placeholders().empty());

    post("onNetworkLostConnection");
    ASSERT_EQ(placeholders().size(), 1u);
    // The second half covers the other way out: the creator dies while offline, and a screen
    // loaded afterwards gets the reconnect event and must remove a placeholder it did not make.
    auto orphan = survivor->emptyNetworkView;
    survivor.reset();
    auto later = loadedScreen();
    post("onNetworkConnected");
    EXPECT_TRUE(placeholders().empty());
}

TEST_F(BaseVCTest, NoKeyWindowMeansNoPlaceholder) {
    auto screen = loadedScreen();
    window->resignVisible();
    window.reset();
    // Letting go of the window is not enough for this case: the shared application is reset too,
    // so that it offers no key window when the event arrives.
    UIApplication::shared().reset();
    post("onNetworkLostConnection");
    EXPECT_EQ(screen->emptyNetworkView, nullptr);
}

TEST_F(BaseVCTest, ActiveStateHookReachesLoadedScreensOnly) {
    auto loaded = loadedScreen();
    auto unloaded = std::make_shared<RecordingScreen>();
    // Loading the view runs addConstraint exactly once; a second run would show here as 2.
    EXPECT_EQ(loaded->constraintCalls, 1);

    auto& center = NotificationCenter::defaultCenter();
    center.post(platform::kApplicationWillResignActiveNotification);
    center.post(platform::kApplicationDidBecomeActiveNotification);
    EXPECT_EQ(loaded->activeCalls, (std::vector<bool>{true, false}));
    EXPECT_TRUE(unloaded->activeCalls.empty());
}

TEST_F(BaseVCTest, StatusBarFollowsTheTheme) {
    auto screen = loadedScreen();
    Keelbase::EXTheme::dark().active();
    EXPECT_EQ(screen->preferredStatusBarStyle(), UIStatusBarStyle::lightContent);
    // Going back to light comes last, so the dark theme does not leak into later tests.
    Keelbase::EXTheme::light().active();
    EXPECT_EQ(screen->preferredStatusBarStyle(), UIStatusBarStyle::defaultStyle);
    EXPECT_EQ(screen->feedbackGenerator()->style(), UIImpactFeedbackGenerator::Style::Light);
}

TEST_F(BaseVCTest, LoadingHudFollowsTheRequestAndGoesAwayOnDisposalOrResult) {
    auto screen = loadedScreen();
    window->setRootViewController(screen);
    // A HUD may still be attached to the view while it is on its way out, so finding one is not
    // enough and isShowing is asked too.
    const auto hudShown = [&] {
        auto hud = progresshud::ProgressHUD::HUDForView(screen->view());
        return hud && hud->isShowing();
    };

    // A request in flight holds its observer until it answers.
    std::optional<rx::SingleObserver<int>> inFlight;
    auto pending = rx::Single<int>::create([&](const rx::SingleObserver<int>& o) {
        inFlight = o;
        return rx::Disposable();
    });
    auto running = withLoadingHud(pending, screen).subscribe([](const int&) {}, [](const rx::Error&) {});
    RunLoop::runPending();
    EXPECT_TRUE(hudShown());
    // A second later the request is still unanswered, so the HUD has to stay; it must not time out
    // by itself.
    RunLoop::advance(1);
    EXPECT_TRUE(hudShown());
    running.dispose();
    RunLoop::advance(2);
    EXPECT_FALSE(hudShown());

    int got = 0;
    // This request answers as soon as it is subscribed to. The HUD must not be left standing when
    // the result comes that early, and the value must still pass through the wrapper unchanged.
    auto done = withLoadingHud(rx::Single<int>::just(7), screen)
                    .subscribe([&](const int& v) { got = v; }, [](const rx::Error&) {});
    RunLoop::advance(2);
    EXPECT_EQ(got, 7);
    EXPECT_FALSE(hudShown());
}

TEST_F(BaseVCTest, TrackedButtonTakesNoTapsWhileTheRequestRunsAndGetsItsTitleColourBack) {
    auto button = EXButton::create(CGRect{0, 0, 120, 44});
    button->setTitleColor(UIColor::redColor(), UIControlStateNormal);
    std::optional<rx::SingleObserver<int>> inFlight;
    auto pending = rx::Single<int>::create([&](const rx::SingleObserver<int>& o) {
        inFlight = o;
        return rx::Disposable();
    });
    // The first round ends with an answer and the second with a disposal; both must give the
    // button back. Using the same button twice also shows that it can be loaded again after the
    // first round. Each subscription runs the lambda above and replaces inFlight.
    for (bool answer : {true, false}) {
        auto running = trackButtonLoading(pending, button).subscribe([](const int&) {}, [](const rx::Error&) {});
        RunLoop::runPending();
        EXPECT_FALSE(button->isUserInteractionEnabled()) << answer;
        EXPECT_EQ(button->loadingView->superview().get(), button.get()) << answer;
        if (answer)
            inFlight->onSuccess(1);
        else
            running.dispose();
        RunLoop::runPending();
        EXPECT_TRUE(button->isUserInteractionEnabled()) << answer;
        EXPECT_EQ(button->loadingView->superview(), nullptr) << answer;
        // Compares the colours by value, because the button may hand back another object for the
        // same colour.
        EXPECT_EQ(*button->titleColorForState(UIControlStateNormal), *UIColor::redColor()) << answer;
    }
}
