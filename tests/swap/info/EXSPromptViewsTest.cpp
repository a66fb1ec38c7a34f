/*
 * Covers two views that stand in the way of trading: a panel asking the user to log in or open an
 * account, and a full-screen prompt to open one. Texts and frames are read after layout, and
 * presses are mostly sent as taps through the window, as a finger would. The prompt closes first
 * and reports later, so its tests move the run loop's clock and look at the values recorded by the
 * fixture.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/info/EXSLoginView.hpp"
#include "swap/info/EXSwapOpenSwapView.hpp"
#include "tests/support/TestSupport.hpp"

using platform::RunLoop;

namespace {

class ContractPromptTest : public testing::Test {
protected:
    void SetUp() override {
        // The application object is shared between tests, so it is reset before a new window
        // becomes key and again once that window is gone.
        platform::UIApplication::shared().reset();
        platform::Bundle::setMainPath(testsupport::resourcesDir());
        Keelbase::LanguageHandler::setPhoneLanguage("en_US");
        Swap::EXLanguageTools::shareInstance().initUserLanguage();
        window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        window.reset();
        platform::UIApplication::shared().reset();
        platform::Bundle::setMainPath({});
    }
    // The window takes taps in its own coordinates, so the centre is converted first. The view
    // must already be laid out, or the tap lands elsewhere.
    void tapCentre(const platform::UIView& view) {
        const auto r = view.convertRectToView(view.bounds(), window.get());
        window->tap({r.midX(), r.midY()});
    }
    // A shown prompt whose handler records what it is given.
    std::shared_ptr<Swap::EXSwapOpenSwapView> showPrompt() {
        // The small frame is deliberate input: the prompt is expected to cover the screen whatever
        // it is given.
        auto prompt = Swap::EXSwapOpenSwapView::create({10, 10, 20, 20});
        // The values are recorded in the fixture, not in the prompt, so a callback that comes
        // after the prompt was released can still be seen.
        prompt->alertCallback = [this](std::int64_t value) { callbacks.push_back(value); };
        window->addSubview(prompt);
        window->layoutIfNeeded();
        return prompt;
    }

    std::shared_ptr<platform::UIWindow> window;
    std::vector<std::int64_t> callbacks;
};

}  // namespace

TEST_F(ContractPromptTest, LoginPanelSwitchesBetweenLoginAndOpenAccountTexts) {
    auto panel = Swap::EXSLoginView::create({0, 0, 300, 200});
    window->addSubview(panel);
    panel->setupRegisterUI();
    EXPECT_EQ(panel->tipLabel()->text(), "Open a contract account to start trading contracts");
    EXPECT_EQ(panel->confirmButton()->currentTitle(), "Open contract account");
    ASSERT_TRUE(panel->tipImageView()->image());
    // The same panel is switched over, so this also shows that the login texts replace the account
    // ones.
    panel->setupLoginUI();
    EXPECT_EQ(panel->tipLabel()->text(), "Log in to trade contracts");
    EXPECT_EQ(panel->confirmButton()->currentTitle(), "Log in");
    ASSERT_TRUE(panel->tipImageView()->image()) << "the vector illustration is drawn";
    EXPECT_EQ(panel->tipImageView()->image()->size(), (platform::CGSize{44, 44}));
}

TEST_F(ContractPromptTest, LoginPanelStacksButtonTextAndImageFromTheBottom) {
    auto panel = Swap::EXSLoginView::create({0, 0, 300, 200});
    window->addSubview(panel);
    panel->setupLoginUI();
    window->layoutIfNeeded();
    const auto button = panel->confirmButton()->convertRectToView(panel->confirmButton()->bounds(), panel.get());
    // In a panel 200 high the button ends at 148 + 40 = 188, which leaves 12 below it. The corner
    // radius of 20 is half its height, so its ends are round.
    EXPECT_EQ(button, (platform::CGRect{0, 148, 300, 40}));
    EXPECT_EQ(panel->confirmButton()->layer()->cornerRadius(), 20);
    const auto text = panel->tipLabel()->convertRectToView(panel->tipLabel()->bounds(), panel.get());
    // The stack is measured upwards: the text ends at 148 - 26 = 122, and the image ends 8 above
    // the top of the text. A taller text therefore pushes the image up, not the button down.
    EXPECT_DOUBLE_EQ(text.maxY(), 148 - 26);
    EXPECT_DOUBLE_EQ(text.midX(), 150);
    const auto image = panel->tipImageView()->convertRectToView(panel->tipImageView()->bounds(), panel.get());
    EXPECT_EQ(image.size, (platform::CGSize{44, 44}));
    EXPECT_DOUBLE_EQ(image.maxY(), text.minY() - 8);
    EXPECT_DOUBLE_EQ(image.midX(), 150);
}

TEST_F(ContractPromptTest, LoginPanelLeavesItsButtonToTheOwner) {
    auto panel = Swap::EXSLoginView::create({0, 0, 300, 200});
    window->addSubview(panel);
    panel->setupLoginUI();
    int presses = 0;
    // The panel has no callback of its own; whoever owns it adds a target to the button.
    panel->confirmButton()->addTarget([&](platform::UIControl&, const platform::UIEvent*) { ++presses; },
                                      platform::UIControlEventTouchUpInside);
    window->layoutIfNeeded();
    tapCentre(*panel->confirmButton());
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(panel->tipLabel()->text(), "Log in to trade contracts") << "the press changes nothing by itself";
}

TEST_F(ContractPromptTest, OpenAccountPromptCoversTheScreenWithItsTexts) {
    auto prompt = showPrompt();
    EXPECT_EQ(prompt->frame(), platform::UIScreen::mainScreen().bounds());
    const auto panel = prompt->mainView()->frame();
    EXPECT_EQ(panel.minX(), 32);
    EXPECT_EQ(panel.minY(), 99);
    EXPECT_EQ(panel.maxY(), prompt->bounds().height() - 99);
    EXPECT_EQ(prompt->titleLabel()->text(), "Open a contract account");
    EXPECT_EQ(prompt->openContractBtn()->currentTitle(), "Open contract account");
    EXPECT_EQ(prompt->cancelButton()->currentTitle(), "Cancel");
    // The button's frame is in the panel's coordinates, hence the comparison with the panel's
    // height and not with its lower edge on the screen.
    EXPECT_EQ(prompt->cancelButton()->frame().maxY(), panel.height() - 20);
}

TEST_F(ContractPromptTest, OpenPressClosesAtOnceAndCallsBackWithZeroAfterAPause) {
    auto prompt = showPrompt();
    tapCentre(*prompt->openContractBtn());
    EXPECT_FALSE(prompt->superview());
    // The test gives up its reference during the pause, so the pending callback must not depend on
    // the caller keeping the prompt alive.
    prompt.reset();
    // The two steps bracket the pause: nothing at 0.39 seconds, the call by 0.41. Changing the
    // delay means changing both.
    RunLoop::advance(0.39);
    EXPECT_TRUE(callbacks.empty());
    RunLoop::advance(0.02);
    EXPECT_EQ(callbacks, (std::vector<std::int64_t>{0}));
}

TEST_F(ContractPromptTest, CancelAndTapsOnTheDimmedAreaCloseWithoutCallback) {
    auto prompt = showPrompt();
    tapCentre(*prompt->cancelButton());
    EXPECT_FALSE(prompt->superview());
    prompt = showPrompt();
    // The panel starts at 32 across and 99 down, so this point lies on the dimmed area around it.
    window->tap({10, 10});
    EXPECT_FALSE(prompt->superview());
    // A full second is well past the pause after an open press, so a delayed callback would have
    // shown by now.
    RunLoop::advance(1);
    EXPECT_TRUE(callbacks.empty());
}

TEST_F(ContractPromptTest, PromptBelowTheTopLevelStaysButStillCallsBack) {
    // The holder keeps the prompt from being a direct child of the window, which is the case where
    // it does not remove itself.
    auto holder = platform::UIView::create(window->bounds());
    window->addSubview(holder);
    auto prompt = Swap::EXSwapOpenSwapView::create();
    prompt->alertCallback = [this](std::int64_t value) { callbacks.push_back(value); };
    holder->addSubview(prompt);
    window->layoutIfNeeded();
    // The press handler is called directly, so the result does not depend on where the button
    // lies.
    prompt->clickOpenContractBtn(prompt->openContractBtn().get());
    EXPECT_EQ(prompt->superview(), holder);
    RunLoop::advance(0.5);
    EXPECT_EQ(callbacks, (std::vector<std::int64_t>{0}));
}
