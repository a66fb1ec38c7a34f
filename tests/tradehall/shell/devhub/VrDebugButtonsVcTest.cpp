/*
 * Follows one pass through the button sample screen: the highlighted button opens with its spinner
 * running, actionTest ends that and pushes a contract detail, and testRestart sets it going again.
 * Both actions use links handled by the app router, so the fixture installs push navigation before
 * the screen is shown and clears the handler's shared lastVc around the test.
 */
#include <gtest/gtest.h>

#include "swap/markets/EXSwapKLineDetailVC.hpp"

#include "tradehall/shell/devhub/VrDebugButtonsVc.hpp"

#include "tests/tradehall/shell/devhub/DevhubTestSupport.hpp"
#include "tradehall/shell/routing/EXRouter.hpp"

using namespace Tradehall;

namespace {

class ButtonSamples : public devhubtest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        router().setupAppNavigation(std::make_shared<EXPushAppNavigation>());
        EXRouterHandler::shared().lastVc = nullptr;
        screen = VrDebugButtonsVc::create();
        show(screen);
    }
    void TearDown() override {
        EXRouterHandler::shared().lastVc = nullptr;
        ScreenFixture::TearDown();
    }

    // Both signs are required: the spinner must sit in the button and must carry its rotation. A
    // spinner that is attached but still does not count.
    bool loading() const {
        const auto& spinner = screen->highlightBtn->loadingView;
        return spinner->superview() == screen->highlightBtn && spinner->layer()->animationForKey("rotate");
    }
    std::array<double, 4> titleColor() const {
        return themetest::rgba(screen->highlightBtn->titleColorForState(platform::UIControlStateNormal));
    }

    std::shared_ptr<VrDebugButtonsVc> screen;
};

TEST_F(ButtonSamples, TheHighlightedButtonOpensLoadingAndTheLinksStartAndEndIt) {
    EXPECT_TRUE(loading());
    // While loading, the title is hidden by a clear colour, so ending the load has to restore a
    // visible one.
    EXPECT_EQ(titleColor(), themetest::rgba(platform::UIColor::clearColor()));
    EXPECT_TRUE(screen->disableBtn->isEnabled() == false);
    EXPECT_EQ(screen->checkButton->checkLabel->text(), "");
    EXPECT_TRUE(screen->doubleTriangleBtn->doubleTriangleStyle());
    EXPECT_EQ(screen->doubleTriangleBtn->lableRightmargin, 5);
    EXPECT_NE(screen->directionBtn->alighment(), screen->doubleTriangleBtn->alighment());

    // The contract link pushes its detail and the spinner goes, the white title back.
    screen->actionTest();
    settle();
    auto detail = std::dynamic_pointer_cast<Swap::EXSwapKLineDetailVC>(nav->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->itemModel()->instrument_id, 1);
    EXPECT_FALSE(loading());
    EXPECT_EQ(titleColor(), themetest::rgba(platform::UIColor::whiteColor()));

    // Returns to the sample screen, so that the restart runs with it on top.
    nav->popViewControllerAnimated(false);
    settle();
    screen->testRestart();
    EXPECT_TRUE(loading());
    EXPECT_EQ(titleColor(), themetest::rgba(platform::UIColor::clearColor()));
    EXPECT_EQ(EXRouterHandler::shared().lastVc, screen) << "the market link was taken";
}

}  // namespace
