/*
 * Checks the bar heights that depend on a notch, which is worked out from the safe area of the
 * foreground window. The tests set the insets before they create an AppContext, because the answer
 * is read once and kept for that run.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/AppContext.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/ui/EXSGeometry.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

using namespace Swap;

namespace {
class EXSGeometryTest : public swapui::SwapUIFixture {};
}  // namespace

TEST_F(EXSGeometryTest, NotchDecidesTheBarsAndIsReadOnce) {
    struct Row {
        double top, bottom;
        bool notched;
        double navTop, tabBar, tabBottom, status, navScreen;
    };
    // With a notch the tab bar is 49 + 34 = 83 and the navigation area 44 + 44 = 88. Without one
    // they are 49 and 20 + 44 = 64.
    const std::vector<Row> rows = {
        {0, 0, false, 0, 49, 0, 20, 64},
        {44, 34, true, 24, 83, 34, 44, 88},
    };
    for (const auto& r : rows) {
        platform::UIScreen::mainScreen().setSafeAreaInsets({r.top, 0, r.bottom, 0});
        // Ends with each pass of the loop, so the next row reads its own insets.
        platform::AppContext run;  // a run on this device
        EXPECT_EQ(EXISIPhoneX(), r.notched);
        EXPECT_EQ(EXNAV_TOP(), r.navTop);
        EXPECT_EQ(EXTABBAR_HEIGHT(), r.tabBar);
        EXPECT_EQ(EX_TABBAR_BOTTOM(), r.tabBottom);
        EXPECT_EQ(EX_NAV_STATUS_HEIGHT(), r.status);
        EXPECT_EQ(EX_NAV_SCREEN_HEIGHT(), r.navScreen);
        // Kept for the run: a later change of the window is not seen.
        platform::UIScreen::mainScreen().setSafeAreaInsets({r.top, 0, r.notched ? 0.0 : 34.0, 0});
        EXPECT_EQ(EXISIPhoneX(), r.notched);
    }
    platform::UIScreen::mainScreen().setSafeAreaInsets({});
    EXPECT_EQ(EXSCREEN_WIDTH(), 375);
    EXPECT_NEAR(exs_dr_Width(), 280, 1e-9);
}

TEST_F(EXSGeometryTest, NoForegroundWindowMeansNoNotch) {
    // Insets of a notched phone, so that only the lack of a foreground window can explain the
    // answer "no notch".
    platform::UIScreen::mainScreen().setSafeAreaInsets({44, 0, 34, 0});
    platform::UIApplication::shared().enterBackground();
    // Held in an optional so that the run can be ended before the app returns to the foreground.
    std::optional<platform::AppContext> run(std::in_place);  // a run that starts in the background
    EXPECT_EQ(newKeyWindow(), nullptr);
    EXPECT_FALSE(EXISIPhoneX());
    EXPECT_EQ(EXTABBAR_HEIGHT(), 49);
    run.reset();
    platform::UIApplication::shared().enterForeground();
    platform::UIScreen::mainScreen().setSafeAreaInsets({});
}
