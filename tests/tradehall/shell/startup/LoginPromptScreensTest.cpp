/*
 * Checks which screen BusinessTools::presentLogin brings up, over what, and that the prompt never
 * stays marked as under way. The fixture installs the app's real wiring and shows a plain root
 * controller in a key window. Tests then ask for a login, turn the run loop through loginOver and
 * inspect the navigation controller presented. Presenting and dismissing finish only as the run
 * loop advances, so calls made before it turns meet a prompt or a closing screen still in
 * progress.
 */
#include <gtest/gtest.h>

#include "platform/core/RunLoop.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tests/tradehall/shell/startup/StartUpExpect.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/stores/EXAppCache.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/shell/placeholders/login.hpp"
#include "tradehall/shell/root/EXTabBarAssembly.hpp"
#include "tradehall/shell/root/TabbarController.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

namespace Tradehall {
namespace {

// The login prompt as the program wires it: the form comes up as the only
// screen of a full-screen navigation controller with a hidden bar.
class LoginPromptScreens : public ::testing::Test {
protected:
    void SetUp() override {
        // No configuration an earlier test left in the cache; the markets tab's
        // first-visit guide was seen, so no guide lies over the login.
        storetest::freshDataFolder("loginprompt");
        EXAppCache::shared().setString("appGuideMarketShow", "1");
        platform::DeviceStandIns::reset();
        seams = AppDelegate::installHooks();
        window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
        root = platform::UIViewController::create();
        window->setRootViewController(root);
        window->makeKeyAndVisible();
    }
    void TearDown() override { platform::DeviceStandIns::reset(); }
    // Holds the installed wiring for the whole test; the hooks end when it is destroyed.
    AppDelegate::ShellSeams seams;

    // The login navigation controller presented over `over`, once it is up.
    static std::shared_ptr<NavController> loginOver(const std::shared_ptr<platform::UIViewController>& over) {
        // One step lets a pending presentation finish. The result is null when nothing was
        // presented or when the screen is not a NavController, so callers assert on it first.
        platform::RunLoop::advance(1);
        return std::dynamic_pointer_cast<NavController>(over->presentedViewController());
    }

    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<platform::UIViewController> root;
};

TEST_F(LoginPromptScreens, TheLoginFormComesUpFullScreenAndASecondCallAddsNothing) {
    BusinessTools::presentLogin("");
    // Comes before the run loop has turned, so it meets the first prompt still under way.
    BusinessTools::presentLogin("");
    auto nav = loginOver(root);
    ASSERT_TRUE(nav);
    EXPECT_TRUE(nav->isNavigationBarHidden());
    EXPECT_EQ(nav->modalPresentationStyle, platform::UIModalPresentationStyle::fullScreen);
    ASSERT_EQ(nav->viewControllers().size(), 1u);
    auto login = std::dynamic_pointer_cast<EXLoginAndRegisterVC>(nav->viewControllers().front());
    ASSERT_TRUE(login);
    EXPECT_EQ(login->vm()->currentType, EXLoginAndRegisterType::login) << "the real form, in login mode";
    // A second prompt stacked on the first would show up here.
    EXPECT_EQ(nav->presentedViewController(), nullptr);
    // Up: the prompt is no longer under way.
    EXPECT_FALSE(BusinessTools::isPresentingLogin());
}

TEST_F(LoginPromptScreens, TheLoggedOutAssetsTabBringsUpALoginThatItsBackButtonCloses) {
    auto tabs = makeTabBarController();
    window->setRootViewController(tabs);
    // Tab 1 is chosen first to give the login something to return to. Tapping tab 4 while logged
    // out must not move the selection, which the last check reads as still 1.
    tabs->tapTab(1);
    tabs->tapTab(4);
    auto nav = loginOver(tabs);
    ASSERT_TRUE(nav);
    auto login = std::dynamic_pointer_cast<EXLoginAndRegisterVC>(nav->viewControllers().front());
    ASSERT_TRUE(login);
    // The button's frame is needed for the tap below, so layout is forced first.
    window->layoutIfNeeded();
    const auto& back = login->navCustomView()->popBtn();
    EXPECT_FALSE(back->isHidden());
    ASSERT_TRUE(back->imageForState(platform::UIControlStateNormal));
    EXPECT_FALSE(back->imageForState(platform::UIControlStateNormal)->isEmpty());
    EXPECT_EQ(login->navCustomView()->middleTitle()->text(), login->title());

    // A tap where the button shows on screen reaches it.
    const auto frame = back->convertRectToView(back->bounds(), nullptr);
    // Converting to a null view gives window coordinates, and the tap lands on the centre: a
    // button at x 10 with width 40 is hit at 30. Going through the window also proves that nothing
    // lies over the button.
    window->tap({frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height / 2});
    platform::RunLoop::advance(1);
    EXPECT_EQ(tabs->presentedViewController(), nullptr);
    EXPECT_EQ(tabs->selectedIndex(), 1u);
}

TEST_F(LoginPromptScreens, AStoredBiometricLoginOpensTheReLoginScreenOnlyWhereTheDeviceHasOne) {
    // One row per situation: the re-login screen needs a biometry type, no device error and an
    // empty mode. The last three rows each break one of these. FaceID without an error but with
    // mode "1", for example, gives the ordinary form.
    struct Case {
        platform::LABiometryType device;
        platform::LAError deviceError;
        std::string mode;
        bool reLogin;
    };
    using platform::LABiometryType;
    using platform::LAError;
    const std::vector<Case> cases{
        {LABiometryType::FaceID, LAError::None, "", true},
        {LABiometryType::TouchID, LAError::None, "", true},
        {LABiometryType::None, LAError::None, "", false},
        {LABiometryType::FaceID, LAError::BiometryNotAvailable, "", false},
        {LABiometryType::FaceID, LAError::None, "1", false},
    };
    for (const auto& c : cases) {
        // Stored again on each pass, so a case does not depend on what the previous prompt did
        // with these values.
        EXPECT_TRUE(XUserDefault::setObject(platform::Value("quick"), "quickToken"));
        EXPECT_TRUE(XUserDefault::setObject(platform::Value("secret"), "faceIdOrTouchIdPassword"));
        platform::DeviceStandIns::shared().biometry = c.device;
        platform::DeviceStandIns::shared().biometryError = c.deviceError;
        BusinessTools::presentLogin(c.mode);
        auto nav = loginOver(root);
        ASSERT_TRUE(nav);
        auto screen = nav->viewControllers().front();
        // Paired with the next check: the screen must be exactly the expected one of the two
        // types, so an unrelated screen fails as well.
        EXPECT_EQ(std::dynamic_pointer_cast<EXReLoginVC>(screen) != nullptr, c.reLogin) << c.mode;
        EXPECT_EQ(std::dynamic_pointer_cast<EXLoginAndRegisterVC>(screen) != nullptr, !c.reLogin) << c.mode;
        // Closed without animation and followed by a run loop step, so the next case starts with
        // nothing presented over the root.
        nav->dismissViewControllerAnimated(false);
        platform::RunLoop::advance(1);
    }
}

TEST_F(LoginPromptScreens, APromptOverAnAlreadyPresentedScreenStillComesUpAndIsNotLeftUnderWay) {
    auto sheet = platform::UIViewController::create();
    root->presentViewController(sheet, false);
    platform::RunLoop::advance(1);

    BusinessTools::presentLogin("");
    // Looked up over the sheet and not the root: the root is already presenting, so the prompt has
    // to go over the topmost screen.
    auto nav = loginOver(sheet);
    ASSERT_TRUE(nav);
    EXPECT_TRUE(std::dynamic_pointer_cast<EXLoginAndRegisterVC>(nav->viewControllers().front()));
    EXPECT_FALSE(BusinessTools::isPresentingLogin());
}

// A screen that needs a login, tapped while the last prompt is still closing:
// presenting over a screen on its way out is refused, and a refused prompt
// left marked as under way would refuse every later one.
TEST_F(LoginPromptScreens, APromptAskedForWhileTheLastOneClosesComesUpOnceItHasGone) {
    BusinessTools::presentLogin("");
    auto first = loginOver(root);
    ASSERT_TRUE(first);
    first->dismissViewControllerAnimated(true);
    // Asked for before the run loop turns, while the animated dismissal is still going on. The
    // single step inside loginOver must be enough for the old screen to go and the new one to come
    // up.
    BusinessTools::presentLogin("");
    auto second = loginOver(root);
    ASSERT_TRUE(second);
    // Guards against finding the first controller again, which would mean that it never closed.
    EXPECT_NE(second, first);
    EXPECT_TRUE(std::dynamic_pointer_cast<EXLoginAndRegisterVC>(second->viewControllers().front()));
    EXPECT_FALSE(BusinessTools::isPresentingLogin());

    // And the prompt after that one comes up as well.
    second->dismissViewControllerAnimated(false);
    platform::RunLoop::advance(1);
    BusinessTools::presentLogin("");
    EXPECT_TRUE(loginOver(root));
}

TEST_F(LoginPromptScreens, WithoutAWindowThePromptIsNotLeftUnderWay) {
    window.reset();
    // Dropping the fixture's pointer may not be enough while the application object still knows
    // the window, so both are cleared. The flag is then read without a run loop step: the prompt
    // must give up at once.
    platform::UIApplication::shared().reset();
    BusinessTools::presentLogin("");
    EXPECT_FALSE(BusinessTools::isPresentingLogin());
}

TEST_F(LoginPromptScreens, TheReturnAfterALogoutDismissesOnlyPresentedScreens) {
    BusinessTools::presentLogin("");
    auto nav = loginOver(root);
    ASSERT_TRUE(nav);
    BusinessTools::resetToRootAfterLogout();
    platform::RunLoop::advance(1);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    // The same root object must remain; a freshly built root would fail here.
    EXPECT_EQ(window->rootViewController(), root);
    // Nothing presented: the root stays put.
    BusinessTools::resetToRootAfterLogout();
    platform::RunLoop::advance(1);
    EXPECT_EQ(window->rootViewController(), root);
}

}  // namespace
}  // namespace Tradehall
