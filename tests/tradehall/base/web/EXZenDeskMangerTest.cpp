/*
 * Checks when the support chat is started and what the customer service entry opens. Each test
 * applies a configuration and then reads the chat's start counter or calls openCustomerService and
 * inspects the navigation stack. The order matters: the switch in the configuration chooses
 * between chat and support page, but the chat opens only if an earlier configuration has started
 * it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/DispatchQueue.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/services/SupportChat.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/web/EXZenDeskManger.hpp"
#include "tradehall/base/kit/web/WebVC.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

namespace Tradehall {
namespace {

using platform::RunLoop;

// Puts a navigation stack on a key window, because the support entry opens its screen on whatever
// stack is in front.
class SupportEntry : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("supportentry");
        window = platform::UIWindow::create({0, 0, 375, 812});
        nav = NavController::create(BaseVC::create());
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        // Gives the root screen time to finish appearing before a test opens something over it.
        RunLoop::advance(0.5);
    }
    void TearDown() override {
        window.reset();
        RunLoop::advance(1);
    }
    // A configuration as the start-up applies it (not after a language change).
    static void applyConfig(const std::string& chat, const std::string& page = "https://help.exchange.invalid/chat") {
        EXAppConfigModel model;
        model.online_service_config = chat;
        model.online_service_url = page;
        // The flag false marks a start-up, the case in which the chat may be started. Background
        // work is awaited first and the loop run after it, so results handed back to the loop are
        // in place when this returns.
        EXAppConfigManager::shared()->applyConfig(model, false);
        platform::DispatchQueue::waitForBackgroundWork(5);
        RunLoop::advance(0.1);
    }

    // Installed while the fixture is built, before SetUp, and held for the whole test, so
    // configurations applied in it find the hooks present.
    AppDelegate::ShellSeams seams = AppDelegate::installHooks();
    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<NavController> nav;
};

}  // namespace

// The chat service is started by configurations whose switch is exactly
// "1", and only until it has once started.
TEST_F(SupportEntry, TheChatStartsOnceAndOnlyOnExactlyOne) {
    // The switch is compared as text: " 1" and "01" would both be 1 as numbers, yet neither starts
    // the chat.
    for (const char* off : {"0", "", "true", " 1", "01"}) applyConfig(off);
    EXPECT_EQ(platform::SupportChat::initializationCount(), 0);
    EXPECT_FALSE(EXZenDeskManger::shared()->inited);
    applyConfig("1");
    EXPECT_EQ(platform::SupportChat::initializationCount(), 1);
    EXPECT_TRUE(EXZenDeskManger::shared()->inited);
    // Further configurations with the switch on must leave the counter at 1, as the service is
    // already running.
    applyConfig("1");
    applyConfig("1");
    EXPECT_EQ(platform::SupportChat::initializationCount(), 1);
    // Checks the length alone: a key cut short or with an extra character fails here, an exchanged
    // character does not.
    EXPECT_EQ(EXZenDeskManger::channelKey().size(), 136u);
}

TEST_F(SupportEntry, SupportOpensTheChatWhenSwitchedOnElseTheSupportPage) {
    // Switched on but never started: nothing opens.
    {
        // Applied as after a language change, which does not start the chat. This is how the test
        // reaches a switch that is on with a chat that is not running.
        EXAppConfigModel model;
        model.online_service_config = "1";
        EXAppConfigManager::shared()->applyConfig(model, true);
    }
    EXZenDeskManger::openCustomerService();
    RunLoop::advance(1);
    // Only the root is left: with the switch on, a chat that never started is not replaced by the
    // support page.
    EXPECT_EQ(nav->viewControllers().size(), 1u);

    // The same switch applied as at start-up starts the chat, so the next call has something to
    // open.
    applyConfig("1");
    EXZenDeskManger::openCustomerService();
    RunLoop::advance(1);
    ASSERT_EQ(nav->viewControllers().size(), 2u);
    auto chat = std::dynamic_pointer_cast<NavCustomVC>(nav->topViewController());
    ASSERT_TRUE(chat);
    // Rules out the support page, which is a WebVC and would otherwise fit the stack size just as
    // well.
    EXPECT_FALSE(std::dynamic_pointer_cast<WebVC>(chat));
    EXPECT_EQ(chat->navCustomView()->middleTitle()->text(), LanguageTools::getString("personal_text_onlineservice"));
    ASSERT_EQ(chat->childViewControllers().size(), 1u) << "the chat's own screen inside the program's bar";

    // The chat stays started, so this shows that the current switch decides on each call and not
    // whether the chat once ran.
    applyConfig("0", "https://help.exchange.invalid/support");
    EXZenDeskManger::openCustomerService();
    RunLoop::advance(1);
    auto page = std::dynamic_pointer_cast<WebVC>(nav->topViewController());
    ASSERT_TRUE(page);
    // The page loads the composed address, with the suffix WebVC adds, and not the bare configured
    // one.
    EXPECT_EQ(page->urlStr, WebVC::composeAddress("https://help.exchange.invalid/support"));

    // From a screen presented over the stack: its own navigation, else nothing.
    auto presented = NavController::create(BaseVC::create());
    // Now the front screen is a navigation stack of its own, and the page must land there instead
    // of on the stack beneath.
    nav->presentViewController(presented, false);
    RunLoop::advance(1);
    EXZenDeskManger::openCustomerService();
    RunLoop::advance(1);
    EXPECT_TRUE(std::dynamic_pointer_cast<WebVC>(presented->topViewController()));
    // The first presented stack has to be gone before nav can present the next screen.
    presented->dismissViewControllerAnimated(false);
    RunLoop::advance(1);
    nav->presentViewController(BaseVC::create(), false);
    RunLoop::advance(1);
    // Chat and support page from the earlier steps are still on the stack, so the size is compared
    // with a count taken here and not with a fixed number.
    const auto before = nav->viewControllers().size();
    EXZenDeskManger::openCustomerService();
    RunLoop::advance(1);
    EXPECT_EQ(nav->viewControllers().size(), before) << "a presented screen without navigation: nothing";
}

}  // namespace Tradehall
