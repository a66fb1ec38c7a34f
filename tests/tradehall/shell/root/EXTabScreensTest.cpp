#include "tradehall/shell/root/EXTabScreens.hpp"

#include <gtest/gtest.h>

#include "platform/foundation/Json.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

namespace Tradehall {
namespace {

class TabScreenTradeCommands : public testing::Test {
protected:
    void SetUp() override {
        EXAppMarketManager::shared()->marketVm->setMarketModel(
            EXAppMarketModel::fromDictionary(*platform::json::parse(R"({
          "marketSort": ["USDT", "ETF", "BTC", "ETF"],
          "market": {
            "USDT": {"1": {"symbol": "ethusdt", "name": "ETH/USDT", "sort": 1},
                     "2": {"symbol": "btcusdt", "name": "BTC/USDT", "sort": 2},
                     "3": {"symbol": "nonameusdt", "sort": 3}},
            "BTC": {"1": {"symbol": "ltcbtc", "name": "LTC/BTC", "sort": 1}}
          }
        })")
                                                  ->object()));
    }

    static void setLeverOpen(const std::string& flag) {
        EXAppConfigModel model;
        model.lever_open = flag;
        EXAppConfigManager::shared()->applyConfig(model, true);
    }
};

TEST_F(TabScreenTradeCommands, MarketHubSelectsTheSpotSegmentAndItsLastGroupOfThatName) {
    struct Case {
        std::string symbol;
        std::size_t group;
    };
    const std::vector<Case> cases{{"ETF", 3}, {"BTC", 2}, {"USDT", 0}, {"NONE", 0}, {"", 0}};
    for (const auto& c : cases) {
        auto hub = EXMarketHubController::create("Markets");
        auto list = std::dynamic_pointer_cast<EXMarketListContainer>(hub->listContainerView(1));
        ASSERT_TRUE(list);
        list->selectedIndex = 1;
        hub->handleTradeCmd(c.symbol, "");
        EXPECT_EQ(hub->selectedSegment(), 1u) << c.symbol;
        EXPECT_EQ(list->selectedIndex, c.group) << c.symbol;
        EXPECT_EQ(list->lastTradeCmd, (EXTradeCmd{c.symbol, ""})) << c.symbol;
    }
}

TEST_F(TabScreenTradeCommands, MarketHubWithOnePageAndListsWithoutGroupsStayPut) {
    auto hub = EXMarketHubController::create("Markets");
    auto list = std::dynamic_pointer_cast<EXMarketListContainer>(hub->listContainerView(1));
    hub->segmentTitles.pop_back();
    hub->handleTradeCmd("BTC", "");
    EXPECT_EQ(hub->selectedSegment(), 0u);
    EXPECT_FALSE(list->lastTradeCmd);

    EXAppMarketManager::shared()->marketVm->setMarketModel({});
    list->selectedIndex = 5;
    list->handleTradeCmd("BTC", "");
    EXPECT_EQ(list->selectedIndex, 5u);
}

TEST_F(TabScreenTradeCommands, AssetsUseTheActionOnly) {
    using A = EXAccountType;
    struct Case {
        std::string action;
        EXAccountType type;
    };
    const std::vector<Case> cases{{"otc", A::otc},           {"contract", A::contract}, {"b2c", A::b2c},
                                  {"leverage", A::leverage}, {"coin", A::coin},         {"", A::coin},
                                  {"OTC", A::coin}};
    for (const auto& c : cases) {
        auto assets = EXAssetsVc::create("Assets");
        assets->assetType = A::b2c;
        assets->handleTradeCmd("BTC", c.action);
        EXPECT_EQ(assets->assetType, c.type) << c.action;
        EXPECT_EQ(EXAssetsVc::assetTypeForAction(c.action), c.type) << c.action;
    }
}

}  // namespace
}  // namespace Tradehall
