#include <gtest/gtest.h>

#include "keelbase/foundation/LocalizedText.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/services/UIActivityViewController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/marketdetail/EXSKlineShareView.hpp"
#include "tests/support/TestSupport.hpp"

using platform::DeviceStandIns;
using platform::RunLoop;

namespace {

class ShareCardTest : public testing::Test {
protected:
    void SetUp() override {
        platform::UIApplication::shared().reset();
        DeviceStandIns::reset();
        // The person picks an activity as soon as the sheet is up.
        DeviceStandIns::shared().shareAnswer = DeviceStandIns::ShareAnswer{"copyToPasteboard"};
        platform::Bundle::setMainPath(testsupport::resourcesDir());
        screen = platform::UIViewController::create();
        window = platform::UIWindow::create({0, 0, 375, 812});
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
    }
    void TearDown() override {
        window.reset();
        platform::UIApplication::shared().reset();
        DeviceStandIns::reset();
        platform::Bundle::setMainPath({});
    }
    std::shared_ptr<Swap::EXSKlineShareView> shownCard() {
        auto card = Swap::EXSKlineShareView::create();
        // The screen is set before show(), which lays the card over that controller's view.
        card->vc = screen;
        card->setImg(platform::UIImage::imageWithColor(platform::UIColor::redColor()));
        card->show();
        return card;
    }
    std::shared_ptr<platform::UIViewController> screen;
    std::shared_ptr<platform::UIWindow> window;
};

}  // namespace

TEST_F(ShareCardTest, CoversTheScreenThenSharesOnlyTheCardAndLeaves) {
    auto card = shownCard();
    EXPECT_EQ(card->superview(), screen->view());
    EXPECT_EQ(card->frame(), screen->view()->bounds());
    card->layoutIfNeeded();
    // Margins of 28 on both sides leave 319 of the 375 points, and 45 above with 99 below leave
    // 668 of the 812.
    EXPECT_EQ(card->contentView->frame(), (platform::CGRect{28, 45, 375 - 56, 812 - 45 - 99}));
    EXPECT_EQ(card->bottomView->frame().size.height, 76);
    EXPECT_EQ(card->textLabel->text(), Keelbase::localized("common_share_detail"));

    // Nothing goes out during the pause.
    RunLoop::advance(0.5);
    EXPECT_TRUE(DeviceStandIns::shared().shares.empty());
    RunLoop::advance(1);
    ASSERT_EQ(DeviceStandIns::shared().shares.size(), 1u);
    const auto& shared = DeviceStandIns::shared().shares.front();
    EXPECT_TRUE(shared.texts.empty());
    EXPECT_TRUE(shared.urls.empty());
    ASSERT_EQ(shared.images.size(), 1u);
    // The card only, without the dimmed margin.
    EXPECT_DOUBLE_EQ(shared.images.front()->size().width, 375 - 56);
    EXPECT_DOUBLE_EQ(shared.images.front()->size().height, 812 - 45 - 99);
    RunLoop::advance(1);
    EXPECT_FALSE(card->superview());
    EXPECT_FALSE(card->vc);
}

TEST_F(ShareCardTest, ACancelledSheetStillTakesTheCardAway) {
    // Replaces the answer from SetUp, and has to do so before the card is shown, because the sheet
    // is answered as soon as it is up.
    DeviceStandIns::shared().shareAnswer = DeviceStandIns::ShareAnswer{std::nullopt, false};
    testing::internal::CaptureStdout();
    auto card = shownCard();
    RunLoop::advance(2);
    testing::internal::GetCapturedStdout();
    // The opened sheet counts as one share even though it was cancelled.
    EXPECT_EQ(DeviceStandIns::shared().shares.size(), 1u);
    EXPECT_FALSE(card->superview());
}

TEST_F(ShareCardTest, ACardReleasedDuringThePauseSharesNothing) {
    {
        auto card = shownCard();
        // The view tree and the link to the screen are let go first, so the end of the scope drops
        // the test's own hold on the card while the pause is still running.
        card->removeFromSuperview();
        card->vc.reset();
    }
    RunLoop::advance(2);
    EXPECT_TRUE(DeviceStandIns::shared().shares.empty());
}

TEST_F(ShareCardTest, ContractLookRoundsThePatternedBar) {
    auto card = Swap::EXSKlineShareView::create();
    card->swapConfig();
    EXPECT_EQ(card->bottomView->layer()->cornerRadius(), 10);
    EXPECT_TRUE(card->bottomView->clipsToBounds());
    EXPECT_EQ(card->bottomView->subviews().size(), 5u);
}
