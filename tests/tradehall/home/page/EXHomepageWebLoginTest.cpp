#include <gtest/gtest.h>

#include "platform/core/RunLoop.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/account/login/EXWebLoginVC.hpp"
#include "tradehall/base/kit/screens/EXPresentContainer.hpp"
#include "tradehall/home/page/EXHomepageVc.hpp"
#include "tradehall/shell/root/EXTabBarAssembly.hpp"
#include "tradehall/shell/root/TabbarController.hpp"

using namespace Tradehall;

// The computer a scanned code stands for comes up full screen over the home
// page's stack, in a container closed from its right, with the computer's
// address and device shown and the code kept for the confirmation.
TEST(HomepageWebLogin, TheConfirmationComesUpFullScreenOverTheHomeStackWithTheComputerAndTheCode) {
    storetest::freshDataFolder("homepageweblogin");
    auto page = EXHomepageVc::create("Home", homepageManagersOfThisRun());
    auto nav = platform::UINavigationController::create(page);
    auto window = platform::UIWindow::create({0, 0, 375, 812});
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    EXQRLoginModel computer;
    computer.ipAddress = "203.0.113.9";
    computer.equipment = "Desktop browser";
    page->presentWebLogin("qr-41", computer);
    platform::RunLoop::advance(1);
    auto container = std::dynamic_pointer_cast<EXPresentContainer>(nav->presentedViewController());
    ASSERT_TRUE(container);
    EXPECT_EQ(container->modalPresentationStyle, platform::UIModalPresentationStyle::fullScreen);
    EXPECT_TRUE(container->closeBtnR());
    auto confirm = std::dynamic_pointer_cast<EXWebLoginVC>(container->contentVC());
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->qrID, "qr-41");
    EXPECT_EQ(confirm->infoBg->ipValueLabel->text(), "203.0.113.9");
    EXPECT_EQ(confirm->infoBg->deviceValueLabel->text(), "Desktop browser");
}
