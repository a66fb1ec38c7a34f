#include <gtest/gtest.h>

#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/entrykit/EntryDisplay.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/keelbase/ui/presenter/PresenterFixture.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"

using namespace Tradehall;
using Keelbase::KeelbaseAlert;

namespace {

class EXNormalAlertTest : public presentertest::PresenterFixture {
protected:
    static void present(const std::shared_ptr<EXNormalAlert>& alert) {
        KeelbaseAlert::showAlert(alert, 20, false, EntryKit::WindowLevel::alerts());
        settle();
        entryWindow()->layoutIfNeeded();
    }
    static platform::CGPoint centre(const std::shared_ptr<platform::UIView>& view) {
        const auto r = view->convertRectToView(view->bounds(), nullptr);
        return {r.midX(), r.midY()};
    }
};

}  // namespace

TEST_F(EXNormalAlertTest, TapClosesAtOnceAndReportsTheButtonFourTenthsOfASecondLater) {
    struct Case {
        const char* what;
        bool twoButtons;
        bool tapPassive;
        int reported;
    };
    const std::vector<Case> cases{
        {"single button", false, false, 0},
        {"positive of two", true, false, 0},
        {"passive of two", true, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto alert = EXNormalAlert::create();
        if (c.twoButtons) {
            alert->configTwoButtons("Title", "Message", "Later", "Upgrade");
        } else {
            alert->configAlert("Title", "Message", "OK", 4);
        }
        std::vector<int> reports;
        alert->alertCallback = [&](int i) { reports.push_back(i); };
        present(alert);
        std::weak_ptr<EXNormalAlert> weak = alert;
        const auto button = c.tapPassive ? alert->passiveBtn : alert->positiveBtn;
        alert.reset();  // the presenter and the pending report keep it alive
        entryWindow()->tap(centre(button));
        EXPECT_FALSE(KeelbaseAlert::isCurrentlyDisplaying());
        platform::RunLoop::advance(0.39);
        EXPECT_TRUE(reports.empty());
        platform::RunLoop::advance(0.02);
        EXPECT_EQ(reports, std::vector<int>{c.reported});
        settle();
        EXPECT_TRUE(weak.expired());
    }
}

TEST_F(EXNormalAlertTest, OneButtonFormDropsThePassiveButtonAndLeavesAGapWithoutTitle) {
    auto titled = EXNormalAlert::create();
    titled->configAlert("Upgrade", "New build", "Go", 4);
    EXPECT_EQ(titled->passiveBtn->superview(), nullptr);
    EXPECT_EQ(titled->titleLabel->text(), "Upgrade");
    EXPECT_EQ(titled->positiveBtn->titleForState(platform::UIControlStateNormal), "Go");

    for (const std::optional<std::string>& title : {std::optional<std::string>{}, std::optional<std::string>("")}) {
        auto alert = EXNormalAlert::create();
        alert->configAlert(title, "Body", "Go", 4);
        present(alert);
        EXPECT_DOUBLE_EQ(alert->titleView->frame().size.height, 20);
        EXPECT_FALSE(alert->messageView->isHidden());
        // The single button spans the row.
        EXPECT_DOUBLE_EQ(alert->positiveBtn->frame().size.width, alert->btnView->frame().size.width - 40);
        KeelbaseAlert::dismiss();
        settle();
    }
}

TEST_F(EXNormalAlertTest, EmptyMessageHidesTheMessageAreaAndTwoButtonsKeepTheTitleArea) {
    auto two = EXNormalAlert::create();
    two->configTwoButtons(std::nullopt, "", "No", "Yes");
    present(two);
    EXPECT_TRUE(two->messageView->isHidden());
    EXPECT_GT(two->titleView->frame().size.height, 20);
    EXPECT_EQ(two->passiveBtn->titleForState(platform::UIControlStateNormal), "No");
    EXPECT_TRUE(two->alertIconBg->isHidden());
    EXPECT_DOUBLE_EQ(two->passiveBtn->frame().size.width, two->positiveBtn->frame().size.width);
    KeelbaseAlert::dismiss();
    settle();

    auto one = EXNormalAlert::create();
    one->configAlert("T", "", "OK", 4);
    EXPECT_TRUE(one->messageView->isHidden());
}

TEST_F(EXNormalAlertTest, TapWithoutCallbackOnlyCloses) {
    auto alert = EXNormalAlert::create();
    alert->configAlert("T", "M", "OK", 4);
    present(alert);
    entryWindow()->tap(centre(alert->positiveBtn));
    platform::RunLoop::advance(1);
    EXPECT_FALSE(KeelbaseAlert::isCurrentlyDisplaying());
}
