/*
 * Covers the two steps that open the debug hub on a shake: a window's ended shake becomes a
 * notification, and the manager answers by presenting the hub over the topmost screen. The steps
 * are tested apart, the first by observing the notification centre and the second by calling
 * handleShake with an empty notification. Presentation takes time, so the run loop is advanced
 * before the screens are examined.
 */
#include <gtest/gtest.h>

#include "tradehall/shell/devhub/VrDebugManager.hpp"

#include <gtest/gtest.h>

#include "platform/core/RunLoop.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/keelbase/foundation/ThemeTestSupport.hpp"
#include "tradehall/base/core/events/EXAppNoti.hpp"
#include "tradehall/shell/devhub/VrDebugHubController.hpp"

using namespace Tradehall;

namespace {

class WindowShake : public testing::Test {
protected:
    void SetUp() override { installShakeNotification(); }
    // The handler belongs to the window class and not to one window, so one left in place would
    // still act in later tests.
    void TearDown() override { platform::UIWindow::setMotionEndedHandler(nullptr); }
};

TEST_F(WindowShake, OnlyAnEndedShakePostsTheNotificationWithItsWindow) {
    auto window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
    std::vector<const void*> senders;
    // No sender is given, so a post from any object is recorded. The addresses serve only to
    // compare identity with the window.
    auto token = platform::NotificationCenter::defaultCenter().addObserver(
        AppNotification::shaking, nullptr, [&](const platform::Notification& n) { senders.push_back(n.object.get()); });

    window->sendMotionEnded(platform::UIEventSubtype::none);
    EXPECT_TRUE(senders.empty());
    window->sendMotionEnded(platform::UIEventSubtype::motionShake);
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders[0], window.get());

    // A touch event that claims the shake subtype is still no motion.
    window->motionEnded(platform::UIEventSubtype::motionShake, nullptr);
    platform::UIEvent touches;
    window->motionEnded(platform::UIEventSubtype::motionShake, &touches);
    EXPECT_EQ(senders.size(), 1u);

    // With the handler removed the same shake posts nothing, so the post comes from the handler
    // and not from the window itself.
    platform::UIWindow::setMotionEndedHandler(nullptr);
    window->sendMotionEnded(platform::UIEventSubtype::motionShake);
    EXPECT_EQ(senders.size(), 1u);
}

class HubOpening : public themetest::ThemeFixture {
protected:
    void SetUp() override {
        ThemeFixture::SetUp();
        window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
        root = platform::UIViewController::create();
        window->setRootViewController(root);
        // The manager finds its screen through the key window, so without this line no hub would
        // open.
        window->makeKeyAndVisible();
    }

    // The hub's navigation controller presented over `screen`, if any.
    static std::shared_ptr<platform::UINavigationController> hubOver(platform::UIViewController& screen) {
        // Accepts the controller only if the hub is its single screen; a different screen, a
        // deeper stack or nothing presented gives null.
        auto nav = std::dynamic_pointer_cast<platform::UINavigationController>(screen.presentedViewController());
        if (!nav || nav->viewControllers().size() != 1) return nullptr;
        return std::dynamic_pointer_cast<VrDebugHubController>(nav->viewControllers().front()) ? nav : nullptr;
    }

    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<platform::UIViewController> root;
    VrDebugManager manager;
};

TEST_F(HubOpening, OpensOverTheTopmostPresentedScreenAndNotASecondTime) {
    auto sheet = platform::UIViewController::create();
    // Puts a screen above the root, so presenting from the window's root controller would not
    // pass.
    root->presentViewController(sheet, false);

    manager.handleShake({});
    platform::RunLoop::advance(1);
    auto hub = hubOver(*sheet);
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->modalPresentationStyle, platform::UIModalPresentationStyle::fullScreen);
    EXPECT_EQ(hub->viewControllers().front()->title(), "debug");

    manager.handleShake({});
    platform::RunLoop::advance(1);
    // Both ends are checked: the sheet still presents the first hub, and that hub has not
    // presented another on top of itself.
    EXPECT_EQ(sheet->presentedViewController(), hub);
    EXPECT_FALSE(hub->presentedViewController());

    // The hub as a bare top screen is recognised too.
    std::static_pointer_cast<VrDebugHubController>(hub->viewControllers().front())->close();
    platform::RunLoop::advance(1);
    // The sheet must be free again, since the bare hub is presented from it next.
    EXPECT_FALSE(sheet->presentedViewController());
    auto bare = VrDebugHubController::create();
    sheet->presentViewController(bare, false);
    manager.handleShake({});
    platform::RunLoop::advance(1);
    EXPECT_FALSE(bare->presentedViewController());
}

TEST_F(HubOpening, NothingOpensWithoutAKeyWindow) {
    // The window keeps its root controller and loses only its key state, so a hub opened over the
    // root would still be noticed.
    window->resignVisible();
    manager.handleShake({});
    platform::RunLoop::advance(1);
    EXPECT_FALSE(root->presentedViewController());
}

}  // namespace
