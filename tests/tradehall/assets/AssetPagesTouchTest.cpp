#include <gtest/gtest.h>

#include <set>

#include "exchange-sim/assets/AssetBalances.hpp"
#include "exchange-sim/assets/AssetRoutes.hpp"
#include "tests/tradehall/trade/SpotTradingTouchSupport.hpp"
#include "tradehall/assets/EXAssetsListContentVc.hpp"
#include "tradehall/assets/EXOTCAssetsListVc.hpp"
#include "tradehall/base/core/network/NetworkUI.hpp"

namespace {

using namespace Tradehall;

// The demo account's asset pages over the local exchange, touched as a
// person would: the search field typed into, the hide-small box tapped.
class AssetPagesTouch : public spottouch::SpotTradingTouch {
protected:
    void SetUp() override {
        SpotTradingTouch::SetUp();
        if (HasFatalFailure()) return;
        assets = simtest::held(exchange.assets());
        const std::string demo(ExchangeSim::AccountEndpoints::kDemoEmail);
        spot->setBalance(demo, "USDT", "1234.5");
        spot->setBalance(demo, "BTC", "0.5");
        spot->setBalance(demo, "ETH", "0.00000001");
        NetworkUI::shared().presentLogin("");
        settle(1);
        logInAsDemo();
    }
    void TearDown() override {
        page.reset();
        SpotTradingTouch::TearDown();
    }
    void open(const std::shared_ptr<platform::UIViewController>& screen) {
        auto nav = std::dynamic_pointer_cast<platform::UINavigationController>(window->rootViewController());
        ASSERT_TRUE(nav);
        nav->pushViewController(screen, false);
        settle(1);
    }
    // What the exchange holds for the demo account, coin by coin.
    std::map<std::string, std::string> heldSpot() {
        std::map<std::string, std::string> out;
        const auto reply = ExchangeSim::AssetRoutes::spotReply(*assets, *savedLoginToken());
        for (const auto& [coin, entry] : reply.at("allCoinMap").as_object())
            out[std::string(coin)] = std::string(entry.at("normal_balance").as_string());
        return out;
    }
    void typeSearch(const std::shared_ptr<EXAssetSearchHeader>& header, const std::string& text) {
        type(*header->searchBar, header->searchBar, text);
        settle(0.3);
    }

    std::shared_ptr<ExchangeSim::AssetBalances> assets;
    std::shared_ptr<platform::UIViewController> page;
};

std::set<std::string> spotNames(const std::vector<EXSpotAssetRow>& rows) {
    std::set<std::string> out;
    for (const auto& row : rows) out.insert(row->coinName);
    return out;
}

TEST_F(AssetPagesTouch, SpotRowsAreTheExchangesBalancesAndSearchAndHideNarrowThem) {
    auto spotPage = EXAssetsListContentVc::create();
    page = spotPage;
    open(spotPage);
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return !spotPage->rows().empty();
    }));
    const auto held = heldSpot();
    ASSERT_EQ(spotPage->assetVm->originCoinModels().size(), held.size());
    for (const auto& row : spotPage->assetVm->originCoinModels()) {
        ASSERT_TRUE(held.contains(row->coinName)) << row->coinName;
        EXPECT_EQ(row->normal_balance, held.at(row->coinName)) << row->coinName;
    }
    EXPECT_EQ(spotPage->accountModel.totalBalanceSymbol, "BTC");

    typeSearch(spotPage->searchHeader, "usd");
    ASSERT_FALSE(spotPage->rows().empty());
    for (const auto& row : spotPage->rows()) {
        EXPECT_NE(assetSearchFolded(EXAppMarketManager::shared()->marketVm->coinDisplayName(row->coinName)).find("usd"),
                  std::string::npos);
    }
    EXPECT_TRUE(spotNames(spotPage->rows()).contains("USDT"));

    // Erased key by key, as a person empties the field.
    tap(*spotPage->searchHeader->searchBar);
    for (int i = 0; i < 3; ++i) platform::UIWindow::sendBackspace();
    platform::RunLoop::runPending();
    settle(0.3);
    EXPECT_EQ(spotPage->rows().size(), held.size());
    EXPECT_TRUE(spotNames(spotPage->rows()).contains("ETH"));
    tap(*spotPage->searchHeader->checkBox);
    EXPECT_TRUE(spotPage->searchHeader->checkBox->isChecked);
    const auto shown = spotNames(spotPage->rows());
    EXPECT_FALSE(shown.contains("ETH"));
    EXPECT_TRUE(shown.contains("USDT"));
    EXPECT_TRUE(shown.contains("BTC"));
    for (const auto& row : spotPage->rows()) EXPECT_TRUE(isAssetValueAboveSmall(row->allBtcValuatin)) << row->coinName;
    tap(*spotPage->searchHeader->checkBox);
    EXPECT_EQ(spotPage->rows().size(), held.size());
}

TEST_F(AssetPagesTouch, OtcRowsAreTheExchangesOtcAccount) {
    auto otcPage = EXOTCAssetsListVc::create();
    page = otcPage;
    open(otcPage);
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return !otcPage->rows().empty();
    }));
    const auto reply = ExchangeSim::AssetRoutes::otcReply(*assets, *savedLoginToken());
    const auto& coins = reply.at("allCoinMap").as_array();
    ASSERT_EQ(otcPage->rows().size(), coins.size());
    for (std::size_t i = 0; i < coins.size(); ++i) {
        EXPECT_EQ(otcPage->rows()[i]->coinSymbol, coins[i].at("coinSymbol").as_string().c_str());
        EXPECT_EQ(otcPage->rows()[i]->normal, coins[i].at("normal").as_string().c_str());
    }
    typeSearch(otcPage->searchHeader, "zzz");
    EXPECT_TRUE(otcPage->rows().empty());
}

}  // namespace
