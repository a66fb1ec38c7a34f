/*
 * Walks through the debug hub: its numbered rows, what a tap on each one opens, the captcha alert
 * and the list of sample screens. The hub is normally the root of the fixture's navigation
 * controller, so an opened tool makes two screens and a pop leads back; one test presents it over
 * another screen instead, to see it close. Taps are sent to the table's delegate, and the run loop
 * is advanced afterwards so that transitions have ended before the stack is read.
 */
#include <gtest/gtest.h>

#include "tradehall/shell/devhub/VrDebugHubController.hpp"

#include <functional>

#include "tests/tradehall/shell/devhub/DevhubTestSupport.hpp"
#include "tradehall/account/login/EXCapchaView.hpp"
#include "tradehall/shell/devhub/EXPublicInfo.hpp"
#include "tradehall/shell/devhub/VrDebugApiVC.hpp"
#include "tradehall/shell/devhub/VrDebugButtonsVc.hpp"
#include "tradehall/shell/devhub/VrDebugColors.hpp"
#include "tradehall/shell/devhub/VrDebugLoading.hpp"
#include "tradehall/shell/devhub/VrDebugTextfieldVc.hpp"

using namespace Tradehall;

namespace {

class HubList : public devhubtest::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        hub = VrDebugHubController::create();
        show(hub);
    }
    // Takes the zero-based index, while the labels count from one: tapRow(3) opens the row that
    // reads "4".
    void tapRow(int row) {
        hub->tableview->delegate()->didSelectRowAtIndexPath(*hub->tableview, {0, row});
        settle();
    }

    std::shared_ptr<VrDebugHubController> hub;
};

TEST_F(HubList, FiveNumberedRowsUnderAOnePointHeader) {
    EXPECT_EQ(hub->title(), "debug");
    auto& table = *hub->tableview;
    ASSERT_EQ(table.numberOfSections(), 1);
    ASSERT_EQ(table.numberOfRowsInSection(0), 5);
    EXPECT_EQ(table.rectForHeaderInSection(0).size.height, 1);
    for (int row = 0; row < 5; ++row) {
        auto cell = std::dynamic_pointer_cast<VrDebugHubCell>(table.cellForRowAtIndexPath({0, row}));
        ASSERT_TRUE(cell) << row;
        EXPECT_EQ(cell->reuseIdentifier(), "VrDebugHubCell");
        EXPECT_EQ(text(cell->titleLabel), std::to_string(row + 1));
        EXPECT_EQ(text(cell->detailLabel), std::to_string(row + 1));
    }
}

TEST_F(HubList, EachRowOpensItsTool) {
    struct Case {
        int row;
        std::function<bool(const platform::UIViewControllerPtr&)> pushed;  // null: nothing pushed
    };
    // Row 2 is left to the captcha test because it shows an alert instead of pushing a screen. The
    // nullptr of row 0 makes an empty std::function, which the loop tests as false.
    const std::vector<Case> cases{
        {0, nullptr},
        {1, [](const auto& s) { return std::dynamic_pointer_cast<VrDebugUiSamplesVC>(s) != nullptr; }},
        {3, [](const auto& s) { return std::dynamic_pointer_cast<EXPublicInfo>(s) != nullptr; }},
        {4, [](const auto& s) { return std::dynamic_pointer_cast<VrDebugApiVC>(s) != nullptr; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        tapRow(c.row);
        if (!c.pushed) {
            EXPECT_EQ(nav->topViewController(), hub);
        } else {
            ASSERT_EQ(nav->viewControllers().size(), 2u);
            EXPECT_TRUE(c.pushed(nav->topViewController()));
            nav->popViewControllerAnimated(false);
        }
        // None of these rows may bring up an alert, whether or not it pushes a screen.
        EXPECT_FALSE(EntryKit::EntryDisplay::isCurrentlyDisplaying());
    }
}

TEST_F(HubList, CaptchaRowShowsTheCaptchaAsAnAlertThatIgnoresOutsideTouches) {
    tapRow(2);
    // The captcha is shown through EntryKit and not pushed, so the hub stays the top screen.
    EXPECT_EQ(nav->topViewController(), hub);
    ASSERT_TRUE(std::dynamic_pointer_cast<EXCapchaView>(EntryKit::EntryDisplay::displayedView()));
    const auto* shown = EntryKit::EntryDisplay::displayedAttributes();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->width, EntryKit::SizeRule::offset(20));
    EXPECT_EQ(shown->windowLevel, EntryKit::WindowLevel::alerts());
    EXPECT_EQ(shown->screenInteraction.defaultAction, EntryKit::Interaction::Default::absorbTouches);
    // The width rule leaves a margin beside the captcha, so x = 5 falls outside it. The touch must
    // be absorbed without dismissing the alert.
    EntryKit::EntryDisplay::window()->tap({5, 5});
    settle();
    EXPECT_TRUE(EntryKit::EntryDisplay::isCurrentlyDisplaying());
}

TEST_F(HubList, TheListReloadsOnEveryAppearanceAndCloseDismissesTheHub) {
    // Presented over a plain root, as the shake opens it.
    auto root = platform::UIViewController::create();
    window->setRootViewController(root);
    // The hub moves into a controller of its own. The fixture's nav is no longer on screen, so
    // pops go to hubNav, while tapRow still works because it needs only the hub.
    auto hubNav = platform::UINavigationController::create(hub);
    root->presentViewController(hubNav, false);
    settle();
    auto& table = *hub->tableview;
    auto first = std::dynamic_pointer_cast<VrDebugHubCell>(table.cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(first);
    // Marks the cell by hand: the text would still read "stale" later if the hub did not reload
    // its rows on reappearing.
    first->titleLabel->setText("stale");
    tapRow(3);
    hubNav->popViewControllerAnimated(false);
    settle();
    // The cell is fetched again because a reload may put a different one in the row.
    auto again = std::dynamic_pointer_cast<VrDebugHubCell>(table.cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(again);
    EXPECT_EQ(text(again->titleLabel), "1") << "the rows are filled again when the hub reappears";

    hub->closeButton->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    settle();
    // Closing takes down the whole presented navigation controller, not just the hub inside it.
    EXPECT_FALSE(root->presentedViewController());
}

TEST_F(HubList, TheUiSegueListsTheSampleScreens) {
    // The segue leads to the same kind of screen as row 1 of the hub.
    hub->performSegue("ui_segue_key");
    settle();
    auto samples = std::dynamic_pointer_cast<VrDebugUiSamplesVC>(nav->topViewController());
    ASSERT_TRUE(samples);
    struct Case {
        int row;
        std::function<bool(const platform::UIViewControllerPtr&)> is;
    };
    const std::vector<Case> cases{
        {0, [](const auto& s) { return std::dynamic_pointer_cast<VrDebugButtonsVc>(s) != nullptr; }},
        {1, [](const auto& s) { return std::dynamic_pointer_cast<VrDebugTextfieldVc>(s) != nullptr; }},
        {2, [](const auto& s) { return std::dynamic_pointer_cast<VrDebugLoadingVc>(s) != nullptr; }},
        {3, [](const auto& s) { return std::dynamic_pointer_cast<VrDebugColors>(s) != nullptr; }},
    };
    // Ties the row count to the cases, so a sample screen added without a case fails here.
    ASSERT_EQ(samples->tableview->numberOfRowsInSection(0), static_cast<int>(cases.size()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        samples->tableview->delegate()->didSelectRowAtIndexPath(*samples->tableview, {0, c.row});
        settle();
        EXPECT_TRUE(c.is(nav->topViewController()));
        nav->popViewControllerAnimated(false);
        settle();
    }
    // Row 4 is one past the last sample, for which there is no screen.
    EXPECT_FALSE(samples->screenForRow(4));
}

}  // namespace
