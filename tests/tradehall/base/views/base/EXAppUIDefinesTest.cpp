#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "keelbase/foundation/EXTheme.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/FreshRun.hpp"
#include "tests/support/TestSupport.hpp"
#include "tradehall/base/core/events/EXAppNoti.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

using namespace Tradehall;

namespace {

class ScreenConstantsTest : public ::testing::Test {
protected:
    void TearDown() override {
        platform::UIScreen::mainScreen().setSize({375, 812});
        platform::UIScreen::mainScreen().setSafeAreaInsets({44, 0, 34, 0});
        platform::Bundle::setMainPath({});
    }
    std::shared_ptr<platform::UIWindow> showWindow() {
        auto window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
        window->setRootViewController(platform::UIViewController::create());
        window->makeKeyAndVisible();
        return window;
    }
};

TEST_F(ScreenConstantsTest, TableOfScreensGivesBarsAndHomeSizes) {
    struct Case {
        const char* name;
        platform::CGSize size;
        platform::UIEdgeInsets safeArea;
        double tabBar, notchTop, navBar, banner, sudokuWidth;
    };
    const std::vector<Case> cases = {
        {"notched 375", {375, 812}, {44, 0, 34, 0}, 83, 44, 88, 132, 79},
        {"home button 375", {375, 667}, {20, 0, 0, 0}, 49, 0, 64, 132, 79},
        // 382 x 0.384839 = 147.008 is rounded up; 87.27 rounded down.
        {"plus 414", {414, 736}, {0, 0, 0, 0}, 49, 0, 64, 148, 87},
    };
    for (const auto& c : cases) {
        platform::UIScreen::mainScreen().setSize(c.size);
        platform::UIScreen::mainScreen().setSafeAreaInsets(c.safeArea);
        // The constants are kept for a run: each screen is a run of its own.
        const testsupport::FreshRun run;
        auto window = showWindow();
        EXPECT_DOUBLE_EQ(TAB_BAR_HEIGHT(), c.tabBar) << c.name;
        EXPECT_DOUBLE_EQ(NOTCH_TOP_HEIGHT(), c.notchTop) << c.name;
        EXPECT_DOUBLE_EQ(NAV_BAR_HEIGHT(), c.navBar) << c.name;
        EXPECT_DOUBLE_EQ(HOME_BANNER_HEIGHT(), c.banner) << c.name;
        EXPECT_DOUBLE_EQ(HOME_SUDOKU_ITEM_WIDTH(), c.sudokuWidth) << c.name;
        EXPECT_DOUBLE_EQ(CONTENT_HEIGHT_NO_TAB(), c.size.height - c.navBar - c.tabBar) << c.name;
        window->resignVisible();
        platform::UIApplication::shared().reset();
    }
}

TEST_F(ScreenConstantsTest, ConstantsAreKeptAfterTheScreenChanges) {
    auto window = showWindow();
    EXPECT_DOUBLE_EQ(SCREEN_WIDTH(), 375);
    EXPECT_DOUBLE_EQ(HOME_BANNER_HEIGHT(), 132);
    platform::UIScreen::mainScreen().setSize({414, 896});
    EXPECT_DOUBLE_EQ(SCREEN_WIDTH(), 375);
    EXPECT_DOUBLE_EQ(HOME_BANNER_HEIGHT(), 132);
}

TEST_F(ScreenConstantsTest, WithoutWindowStatusBarIsTwentyAndNothingIsNotched) {
    EXPECT_DOUBLE_EQ(getStatusHeight2(), 20);
    EXPECT_FALSE(IS_NOTCHED_SCREEN());
    EXPECT_DOUBLE_EQ(EXAppUIDefines::bottomSafeAreaInset(), 0);
    EXPECT_EQ(EXAppUIDefines::hostController("push"), nullptr);
}

TEST_F(ScreenConstantsTest, BarsReadBeforeAnyWindowAreMeasuredAgainOnceOneShows) {
    // Read by a view laid out without a window: no safe area yet.
    EXPECT_DOUBLE_EQ(STATUS_BAR_HEIGHT(), 20);
    EXPECT_DOUBLE_EQ(TAB_BAR_HEIGHT(), 49);
    EXPECT_FALSE(IS_NOTCHED_SCREEN());
    auto window = showWindow();
    EXPECT_DOUBLE_EQ(STATUS_BAR_HEIGHT(), 44);
    EXPECT_DOUBLE_EQ(NAV_BAR_HEIGHT(), 88);
    EXPECT_DOUBLE_EQ(TAB_BAR_HEIGHT(), 83);
    EXPECT_TRUE(IS_NOTCHED_SCREEN());
    // Once measured on a window, they are kept.
    window->resignVisible();
    platform::UIApplication::shared().reset();
    EXPECT_DOUBLE_EQ(STATUS_BAR_HEIGHT(), 44);
    EXPECT_TRUE(IS_NOTCHED_SCREEN());
}

TEST_F(ScreenConstantsTest, HostControllerPicksLastChildForPushAndPresentedOtherwise) {
    auto window = showWindow();
    auto root = window->rootViewController();
    EXPECT_EQ(EXAppUIDefines::hostController("push"), nullptr);
    EXPECT_EQ(EXAppUIDefines::hostController("present"), nullptr);

    auto first = platform::UIViewController::create();
    auto last = platform::UIViewController::create();
    root->addChildViewController(first);
    root->addChildViewController(last);
    EXPECT_EQ(EXAppUIDefines::hostController("push"), last);

    auto presented = platform::UIViewController::create();
    root->presentViewController(presented, false);
    EXPECT_EQ(EXAppUIDefines::hostController("present"), presented);
    dismissPresentedFromRoot();
    platform::RunLoop::advance(1);
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(ScreenConstantsTest, NightIconFallsBackToDayFile) {
    const auto dir = testsupport::makeTempDir("svgicons");
    const auto day = dir / "ImageBundle.bundle/images/svg/6.0/day";
    const auto night = dir / "ImageBundle.bundle/images/svg/6.0/night";
    std::filesystem::create_directories(day);
    std::filesystem::create_directories(night);
    const char* svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)";
    std::ofstream(day / "only_day.svg") << svg;
    std::ofstream(day / "both.svg") << svg;
    std::ofstream(night / "both.svg") << svg;
    platform::Bundle::setMainPath(dir);
    Keelbase::EXTheme::dark().active();

    auto onlyDay = svgImageURL("only_day", true);
    ASSERT_TRUE(onlyDay);
    EXPECT_NE(onlyDay->path().find("/day/only_day.svg"), std::string::npos);
    auto both = svgImageURL("both", true);
    ASSERT_TRUE(both);
    EXPECT_NE(both->path().find("/night/both.svg"), std::string::npos);
    EXPECT_FALSE(svgImageURL("missing", true));
    EXPECT_FALSE(svgImageURL("both", false));
    EXPECT_NE(svgIconImage("only_day", true), nullptr);
}

TEST(AppNotificationNamesTest, TradeIndexNameNeedsItsTrailingBlank) {
    int withoutBlank = 0, withBlank = 0;
    auto& center = platform::NotificationCenter::defaultCenter();
    auto a =
        center.addObserver("onChange.Trade.Index", nullptr, [&](const platform::Notification&) { ++withoutBlank; });
    auto b = center.addObserver(EXAppNoti::tradeIndex(), nullptr, [&](const platform::Notification&) { ++withBlank; });
    center.post(EXAppNoti::tradeIndex());
    EXPECT_EQ(withoutBlank, 0);
    EXPECT_EQ(withBlank, 1);
    EXPECT_EQ(EXAppNoti::tradeIndex(), "onChange.Trade.Index ");
}

TEST(MarketSegmentTypeTest, OnlyRawValuesZeroToTwoGiveAKind) {
    EXPECT_EQ(marketSegmentType(0), EXMarketSegmentType::customZone);
    EXPECT_EQ(marketSegmentType(2), EXMarketSegmentType::coExchange);
    EXPECT_FALSE(marketSegmentType(-1));
    EXPECT_FALSE(marketSegmentType(3));
}

}  // namespace
