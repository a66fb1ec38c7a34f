#include <gtest/gtest.h>

#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tests/keelbase/ui/presenter/PresenterFixture.hpp"
#include "tests/support/FakeTexts.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/kit/views/alerts/EXFullScreenAlertVc.hpp"

using namespace Tradehall;

namespace {

class FullScreenAlert : public presentertest::PresenterFixture {
protected:
    void SetUp() override { PresenterFixture::SetUp(); }
    testsupport::ScopedTexts texts{[](const std::string& key) {
        return key == "common_text_verifyAuthTimerMsg" ? std::string("Closing in %@ s") : "L:" + key;
    }};
    std::shared_ptr<EXFullScreenAlertVc> present(EXFullScreenAlertModel model) {
        auto page = EXFullScreenAlertVc::create();
        page->alertModel = std::move(model);
        page->dismissBlock = [this] {
            ++dismissals;
            stillPresentedInBlock = root->presentedViewController() != nullptr;
        };
        root->presentViewController(page, false);
        page->loadViewIfNeeded();
        return page;
    }
    int dismissals = 0;
    bool stillPresentedInBlock = false;
};

}  // namespace

TEST_F(FullScreenAlert, CountsThreeTwoOneAndThenCloses) {
    auto page = present(EXFullScreenAlertModel::failModelForAuth());
    std::vector<std::string> lines{page->autoTImerLabel->text()};
    for (int i = 0; i < 2; ++i) {
        platform::RunLoop::advance(1);
        lines.push_back(page->autoTImerLabel->text());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Closing in 3 s", "Closing in 2 s", "Closing in 1 s"}));
    EXPECT_EQ(dismissals, 0);
    platform::RunLoop::advance(1);
    EXPECT_EQ(dismissals, 1);
    EXPECT_TRUE(stillPresentedInBlock);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    platform::RunLoop::advance(5);
    EXPECT_EQ(dismissals, 1);
}

TEST_F(FullScreenAlert, MessageAreaShowsOnlyForTheFailureModel) {
    auto failure = present(EXFullScreenAlertModel::failModelForAuth());
    EXPECT_FALSE(failure->msgView->isHidden());
    EXPECT_EQ(failure->alertTitleLabel->text(), "L:common_text_verifyAuthFailTitle");
    EXPECT_EQ(failure->alertMsgLabel->text(), "L:common_text_verifyAuthFailMsg");
    failure->close();
    auto success = present(EXFullScreenAlertModel::successForAuth());
    EXPECT_TRUE(success->msgView->isHidden());
    EXPECT_EQ(success->alertTitleLabel->text(), "L:common_text_verifySuccessTitle");
}

TEST_F(FullScreenAlert, CloseButtonClosesOnceAndStopsTheCountdown) {
    auto page = present(EXFullScreenAlertModel::successForAuth());
    platform::RunLoop::advance(0.5);
    page->closeBtn->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    EXPECT_EQ(dismissals, 1);
    EXPECT_TRUE(stillPresentedInBlock);
    // A second tap inside the throttle window arrives later and finds the page closed.
    page->closeBtn->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    platform::RunLoop::advance(6);
    EXPECT_EQ(dismissals, 1);
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(FullScreenAlert, PageReleasedBeforeItClosesLeavesNoCountdownBehind) {
    const auto before = platform::RunLoop::pendingCount();
    std::weak_ptr<EXFullScreenAlertVc> gone;
    {
        auto page = EXFullScreenAlertVc::create();
        page->alertModel = EXFullScreenAlertModel::successForAuth();
        page->loadViewIfNeeded();
        gone = page;
        EXPECT_GT(platform::RunLoop::pendingCount(), before);
    }
    platform::RunLoop::advance(1);
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(platform::RunLoop::pendingCount(), before) << "the interval ended with the page";
}
