#include "tradehall/shell/routing/EXRouter.hpp"

#include <gtest/gtest.h>

#include "swap/markets/EXSwapKLineDetailVC.hpp"

#include "keelbase/foundation/AppService.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/shell/root/EXTabAnchor.hpp"
#include "tradehall/shell/root/EXTabScreens.hpp"
#include "tradehall/shell/root/EXTabBarAssembly.hpp"
#include "tradehall/shell/root/TabbarController.hpp"

namespace Tradehall {
namespace {

class EXRouterTest : public testing::Test {
protected:
    void SetUp() override {
        router().setupAppNavigation(std::make_shared<EXPushAppNavigation>());
        EXRouterHandler::shared().lastVc = nullptr;
        tabs = makeTabBarController();
        nav = NavController::create(tabs);
        nav->setNavigationBarHidden(true);
        window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
    }
    void TearDown() override { EXRouterHandler::shared().lastVc = nullptr; }

    std::shared_ptr<TabbarController> tabs;
    std::shared_ptr<NavController> nav;
    std::shared_ptr<platform::UIWindow> window;
};

TEST_F(EXRouterTest, TabLinksSelectTheirTabs) {
    struct Case {
        std::string link;
        std::size_t tab;
    };
    const std::vector<Case> cases{
        {"trovane://home/market?name=ETF", 1},
        {"trovane://home/slContract", 3},
        {"trovane://home/market", 1},
        // Wrong case, wrong host, unlisted path, not a URL: the tab stays.
        {"Trovane://home/slContract", 1},
        {"trovane://other/slContract", 1},
        {"trovane://home/assets", 1},
        {"::not a url", 1},
    };
    for (const auto& c : cases) {
        EXRouterHandler::shared().route(c.link);
        EXPECT_EQ(tabs->selectedIndex(), c.tab) << c.link;
    }
    EXPECT_EQ(EXTabAnchor::shared().currentViewController, tabs->viewControllers()[1]);
}

TEST_F(EXRouterTest, MarketLinkWithAQueryHandsTheNameToTheMarketHub) {
    auto hub = std::dynamic_pointer_cast<EXMarketHubController>(tabs->viewControllers()[1]);
    ASSERT_TRUE(hub);
    EXRouterHandler::shared().route("trovane://home/market");
    EXPECT_FALSE(hub->lastTradeCmd);
    EXRouterHandler::shared().route("trovane://home/market?name=ETF");
    EXPECT_EQ(hub->lastTradeCmd, (EXTradeCmd{"ETF", ""}));
    EXPECT_EQ(hub->selectedSegment(), 1u);
    // A query without "name" still reaches the hub, with an empty name.
    EXRouterHandler::shared().route("trovane://home/market?other=1");
    EXPECT_EQ(hub->lastTradeCmd, (EXTradeCmd{"", ""}));
}

TEST_F(EXRouterTest, DetailLinkPushesTheDetailOfItsContractOnce) {
    EXRouterHandler::shared().route("trovane://home/market");
    EXRouterHandler::shared().route("trovane://home/slContract/detail?contractId=7");
    auto detail = std::dynamic_pointer_cast<Swap::EXSwapKLineDetailVC>(nav->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->itemModel()->instrument_id, 7);
    platform::RunLoop::advance(1);

    EXRouterHandler::shared().route("trovane://home/slContract/detail?contractId=7");
    platform::RunLoop::advance(1);
    EXPECT_EQ(nav->viewControllers().size(), 2u);
    EXPECT_EQ(EXRouterHandler::shared().lastVc, detail);
}

TEST_F(EXRouterTest, DetailLinkWithoutIdOnlyRemembersTheTopAndOtherHostsLeaveItAlone) {
    EXRouterHandler::shared().route("trovane://other/slContract/detail?contractId=1");
    EXPECT_EQ(EXRouterHandler::shared().lastVc, nullptr);
    EXRouterHandler::shared().route("trovane://home/slContract/detail");
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    EXPECT_EQ(EXRouterHandler::shared().lastVc, Keelbase::AppService::topViewController());
}

TEST(DefaultRouterTest, NavigationWithoutATableDoesNothingAndTellsNoObserver) {
    DefaultRouter r;
    int told = 0;
    r.didNavigate([&](const Navigation&) { ++told; });
    auto from = platform::UIViewController::create();
    r.navigate({Navigation::Kind::slContractDetail, "1"}, *from);
    EXPECT_EQ(told, 0);
    r.setupAppNavigation(std::make_shared<EXPushAppNavigation>());
    r.navigate({Navigation::Kind::slContractDetail, "1"}, *from);
    EXPECT_EQ(told, 1);
}

TEST_F(EXRouterTest, AssetsJumpSelectsTheAssetsTabWhereverItSits) {
    EXTabAnchor::shared().jumpTo(EXTabAnchorTarget::assets, false);
    EXPECT_EQ(tabs->selectedIndex(), 4u);
    EXTabAnchor::shared().jumpTo(EXTabAnchorTarget::home, false);
    EXPECT_EQ(tabs->selectedIndex(), 0u);
    EXTabAnchor::shared().jumpTo(EXTabAnchorTarget::transaction, false);
    EXPECT_EQ(tabs->selectedIndex(), 2u);
}

}  // namespace
}  // namespace Tradehall
