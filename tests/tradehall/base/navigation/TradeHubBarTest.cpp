#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/navigation/EXHubNavigation.hpp"
#include "tradehall/base/kit/navigation/EXTradeHeaderView.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"
#include "tradehall/shell/root/EXTabScreens.hpp"
#include "tradehall/shell/root/EXTabBarAssembly.hpp"
#include "tradehall/shell/root/TabbarController.hpp"

using namespace Tradehall;
using namespace platform;

namespace {

class TradeHubBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        EXAppMarketManager::shared()->marketVm->setMarketModel(EXAppMarketModel::fromDictionary(*json::parse(R"({
              "marketSort": ["USDT"],
              "market": {"USDT": {
                "1": {"symbol": "btcusdt", "name": "BTC/USDT", "showName": "BTC/USDT", "multiple": "5", "sort": 1},
                "2": {"symbol": "ethusdt", "name": "ETH/USDT", "showName": "ETH/USDT", "multiple": "3", "sort": 2}}}
            })")
                                                                                                     ->object()));
        EXAppConfigModel model;
        model.lever_open = "1";
        EXAppConfigManager::shared()->applyConfig(model, true);
        window = UIWindow::create(CGRect{0, 0, 375, 812});
        window->makeKeyAndVisible();
    }
    static std::string pairTitle(const EXHubNavigation& bar) {
        return bar.coinMapNavi()->marketBtn()->titleForState(UIControlStateNormal).value_or("");
    }

    std::shared_ptr<UIWindow> window;
};

}  // namespace

TEST_F(TradeHubBarTest, TheRootsTradeTabShowsTheBarOverItsScreen) {
    auto tabs = makeTabBarController();
    window->setRootViewController(tabs);
    const auto index = tabs->indexOfTab<EXTradeHubController>();
    ASSERT_TRUE(index.has_value());
    tabs->tapTab(*index);
    RunLoop::advance(1);
    window->layoutIfNeeded();

    auto hub = std::dynamic_pointer_cast<EXTradeHubController>(tabs->viewControllers()[*index]);
    ASSERT_TRUE(hub);
    auto bar = hub->navigation();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->superview(), hub->view());
    EXPECT_EQ(bar->convertRectToView(bar->bounds(), window.get()), (CGRect{0, 0, 375, getStatusHeight2() + 88}));
    EXPECT_EQ(hub->menuBarHeight, getStatusHeight2() + 88);
    EXPECT_EQ(pairTitle(*bar), "BTC/USDT");
}

TEST_F(TradeHubBarTest, TabsAndTradeCommandsKeepThePageAndThePairTitleInStep) {
    auto hub = EXTradeHubController::create("Trade");
    window->setRootViewController(hub);
    RunLoop::advance(1);
    auto bar = hub->navigation();
    ASSERT_EQ(bar->segmentTypes(), (std::vector<HubNavType>{HubNavType::trade, HubNavType::lever}));

    bar->chooseTab(1);
    EXPECT_EQ(hub->currentType(), HubNavType::lever);
    hub->handleTradeCmd("ETHUSDT", "leverBuy");
    EXPECT_EQ(pairTitle(*bar), "ETH/USDT 3X");
    bar->chooseTab(0);
    EXPECT_EQ(hub->currentType(), HubNavType::trade);
    EXPECT_EQ(pairTitle(*bar), "BTC/USDT");
    hub->handleTradeCmd("ETHUSDT", "buy");
    EXPECT_EQ(pairTitle(*bar), "ETH/USDT");
    // An unlisted pair leaves the title as it was.
    hub->handleTradeCmd("dogeusdt", "buy");
    EXPECT_EQ(pairTitle(*bar), "ETH/USDT");
}
