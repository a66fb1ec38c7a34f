/*
 * Checks the short text messages that KeelbaseAlert puts on a view through a ProgressHUD. A call
 * only schedules the message: the HUD is configured 1.15 s later and hides 3 s after that, so the
 * tests move time on with RunLoop::advance and look on either side of those moments. The message
 * goes to the view passed in or, without one, to the top screen's view, which is the fixture's
 * root unless a sheet is showing. The cases also cover a HUD already in use, a target that goes
 * away and a keyboard that is up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/lists/EXToast.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "libs/progresshud/ProgressHUD.hpp"
#include "platform/ui/UITextField.hpp"
#include "tests/keelbase/ui/presenter/PresenterFixture.hpp"

using Keelbase::KeelbaseAlert;
using platform::RunLoop;
using progresshud::ProgressHUD;

namespace {

class DropMessageTest : public presentertest::PresenterFixture {
protected:
    // Looks the HUD up afresh at each call, so the same helper proves that a message has not come
    // yet, is there, or is gone again. It is null when root's view carries none.
    std::shared_ptr<ProgressHUD> hudOnRoot() const { return ProgressHUD::HUDForView(root->view()); }
};

// Puts the three entry points behind one signature so that a single loop can check them. The table
// wraps them in lambdas because they take a further defaulted view parameter, and default
// arguments are not applied through a std::function.
struct LookCase {
    std::string what;
    std::function<void(const std::string&, bool)> show;
};

TEST_F(DropMessageTest, EveryTypeShowsTheSameMessageFromOnePointOneFiveSecondsForThreeSeconds) {
    const std::vector<LookCase> cases = {
        {"fail", [](const std::string& m, bool hold) { KeelbaseAlert::showFail(m, hold); }},
        {"success", [](const std::string& m, bool hold) { KeelbaseAlert::showSuccess(m, hold); }},
        {"warning", [](const std::string& m, bool hold) { KeelbaseAlert::showWarning(m, hold); }},
    };
    auto field = platform::UITextField::create({0, 0, 100, 30});
    root->view()->addSubview(field);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        field->becomeFirstResponder();
        c.show("Order failed", true);
        EXPECT_TRUE(field->isFirstResponder()) << "the keyboard stays up";
        // The steps add up from the call: nothing at 1.1 s, the HUD at 1.2 s, still showing at 4.1
        // s and gone by 5.1 s. With configuration at 1.15 s the hide falls at 4.15 s, between the
        // last two looks.
        RunLoop::advance(1.1);
        EXPECT_FALSE(hudOnRoot());
        RunLoop::advance(0.1);
        auto hud = hudOnRoot();
        ASSERT_TRUE(hud);
        EXPECT_EQ(hud->mode(), progresshud::ProgressHUDMode::text);
        EXPECT_EQ(hud->label()->text(), "Order failed");
        EXPECT_EQ(hud->label()->numberOfLines(), 0);
        EXPECT_EQ(hud->label()->font()->fontName(), Keelbase::ThemeFont::BodyMedium()->fontName());
        EXPECT_EQ(hud->label()->font()->pointSize(), 14);
        EXPECT_EQ(themetest::rgba(hud->label()->textColor()), themetest::rgba(1, 1, 1));
        EXPECT_EQ(hud->bezelView()->style(), progresshud::ProgressHUDBackgroundStyle::solidColor);
        EXPECT_EQ(themetest::rgba(hud->bezelView()->color()), themetest::rgba(Keelbase::ThemeView::toast()));
        // White text on the card reads in both themes.
        for (auto style : {platform::UIUserInterfaceStyle::light, platform::UIUserInterfaceStyle::dark}) {
            platform::UITraitCollection::setCurrentUserInterfaceStyle(style);
            EXPECT_GE(
                themetest::contrast(hud->label()->textColor(), hud->bezelView()->color(), Keelbase::ThemeView::bg()),
                4.5)
                << (style == platform::UIUserInterfaceStyle::dark ? "night" : "day");
        }
        // The style is global, so it goes back to light before the next entry of the table reads
        // its colours.
        platform::UITraitCollection::setCurrentUserInterfaceStyle(platform::UIUserInterfaceStyle::light);
        EXPECT_EQ(hud->horizontalMargin(), 16);
        EXPECT_EQ(hud->verticalMargin(), 12);
        EXPECT_FALSE(hud->isUserInteractionEnabled()) << "touches pass through to the screen";
        RunLoop::advance(2.9);
        EXPECT_TRUE(hud->isShowing());
        RunLoop::advance(1);
        EXPECT_FALSE(hudOnRoot()) << "gone 3 s after it appeared";
    }
}

TEST_F(DropMessageTest, WithoutHoldingTheResponderTheKeyboardGoesDown) {
    auto field = platform::UITextField::create({0, 0, 100, 30});
    root->view()->addSubview(field);
    field->becomeFirstResponder();
    KeelbaseAlert::showSuccess("Saved");
    EXPECT_FALSE(field->isFirstResponder());
}

TEST_F(DropMessageTest, SecondMessageOnTheSameViewReusesTheIndicatorAndRestartsItsTime) {
    auto target = box(375, 400);
    root->view()->addSubview(target);
    KeelbaseAlert::showFail("first", false, target);
    RunLoop::advance(1.2);
    auto hud = ProgressHUD::HUDForView(target);
    ASSERT_TRUE(hud);
    EXPECT_FALSE(hudOnRoot()) << "the given view, not the top screen's";

    RunLoop::advance(1.0);  // 2.2 s after the first call
    KeelbaseAlert::showWarning("second", false, target);
    RunLoop::advance(1.2);  // the second configures at 3.35 s
    // The same HUD object must serve both messages. The first would hide at 1.15 + 3 = 4.15 s and
    // the second at 3.35 + 3 = 6.35 s, so a HUD that still shows after the first time and is gone
    // at the end proves that the old hide was dropped.
    EXPECT_EQ(ProgressHUD::HUDForView(target), hud);
    EXPECT_EQ(hud->label()->text(), "second");
    RunLoop::advance(1.5);  // 4.85 s: the first message's hide time has passed
    EXPECT_TRUE(hud->isShowing());
    RunLoop::advance(2);
    EXPECT_FALSE(ProgressHUD::HUDForView(target));
}

// A request's spinner on the same view, ended before or while the message
// comes: the message is seen all the same, for its full time.
TEST_F(DropMessageTest, AMessageAfterASpinnerEndedOnItsViewIsShown) {
    const std::vector<std::pair<std::string, double>> cases = {
        {"spinner gone before the message", 0.2},
        {"spinner hiding as the message comes", 1.1},
    };
    for (const auto& [what, spinnerEndsAt] : cases) {
        SCOPED_TRACE(what);
        auto target = box(375, 400);
        root->view()->addSubview(target);
        Keelbase::makeLoading(*target);
        KeelbaseAlert::showFail("outcome unknown", false, target);
        RunLoop::advance(spinnerEndsAt);
        Keelbase::hideProgressHUD(*target, true);
        // Both cases reach 1.3 s after the call, just past configuration at 1.15 s. The spinner
        // ends at 0.2 s, well before that, or at 1.1 s, when its animated hide may still be
        // running as the message arrives.
        RunLoop::advance(1.3 - spinnerEndsAt);
        auto hud = ProgressHUD::HUDForView(target);
        ASSERT_TRUE(hud);
        EXPECT_EQ(hud->label()->text(), "outcome unknown");
        EXPECT_TRUE(hud->isShowing()) << "written into an overlay nobody sees";
        RunLoop::advance(2.5);
        EXPECT_TRUE(hud->isShowing());
        target->removeFromSuperview();
    }
}

TEST_F(DropMessageTest, NothingToShowOnWhenThereIsNoViewAndNoTopScreen) {
    platform::UIApplication::shared().reset();
    KeelbaseAlert::showFail("lost");
    // An empty queue shows that the call gave up at once, rather than scheduling work that finds
    // no view later.
    EXPECT_EQ(RunLoop::pendingCount(), 0u) << "nothing scheduled";
    EXPECT_FALSE(hudOnRoot());
}

TEST_F(DropMessageTest, ViewGoneBeforeTheMessageIsConfiguredShowsNothing) {
    auto target = box(375, 400);
    KeelbaseAlert::showFail("late", false, target);
    // The target was never added to a parent, so the test holds the owning pointer. Once it is
    // reset, only the pending message could keep the view alive.
    std::weak_ptr<platform::UIView> weak = target;
    target.reset();
    RunLoop::advance(2);
    EXPECT_TRUE(weak.expired()) << "the message does not keep its view alive";
}

}  // namespace

namespace {

TEST_F(DropMessageTest, MessageDuringAKeySheetShowsOverTheSheet) {
    auto sheet = box(375, 300);
    KeelbaseAlert::showSheet(sheet, false, true, false);
    settle();
    KeelbaseAlert::showFail("Order failed");
    RunLoop::advance(1.2);
    // While the sheet is up, the top screen is the root controller of the entry window, not the
    // fixture's root, so the HUD has to be looked up there.
    auto stage = entryWindow()->rootViewController()->view();
    auto hud = ProgressHUD::HUDForView(stage);
    ASSERT_TRUE(hud) << "the top screen is the entries' own";
    EXPECT_EQ(stage->subviews().back(), hud) << "above the sheet";
    EXPECT_TRUE(sheet->isDescendantOfView(stage.get()));
}

}  // namespace
