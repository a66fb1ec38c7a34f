#include <gtest/gtest.h>

#include "keelbase/foundation/LocalizedText.hpp"
#include "libs/entrykit/EntryDisplay.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/models/EXSwapPersonInfo.hpp"
#include "tests/support/ShownView.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/assets/EXAssetsListContentVc.hpp"
#include "tradehall/assets/EXOTCAssetsListVc.hpp"
#include "tradehall/assets/transfer/EXAccountTransferVc.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/data/EXAccountBalanceManager.hpp"
#include "tradehall/base/core/models/EXAccountType.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/assetpage/EXAssetsInfoView.hpp"
#include "tradehall/base/kit/views/alerts/EXNormalAlert.hpp"
#include "tradehall/margin/EXLeverageAssetsListVc.hpp"
#include "tradehall/margin/EXLeverageCoinSearchVc.hpp"

namespace Tradehall {
namespace {

// The pages logged out, their view model fed by hand.
class AssetPages : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("assetpages");
        Swap::EXSwapPersonInfo::shared().clearUserData();
        auto market = EXAppMarketManager::shared()->marketVm;
        auto big = std::make_shared<CoinListEntity>();
        big->name = "BIG";
        big->showName = "BIG";
        big->isOvercharge = "1";
        market->coinList = {big};
        market->rebuildIndexes();
        window = platform::UIWindow::create(platform::UIScreen::mainScreen().bounds());
        spot = EXAssetsListContentVc::create();
        nav = platform::UINavigationController::create(spot);
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        window->layoutIfNeeded();
        platform::RunLoop::advance(1);
    }
    void TearDown() override {
        spot.reset();
        window.reset();
        platform::RunLoop::advance(1);
    }
    void reply(std::vector<std::string> coins) {
        auto model = std::make_shared<EXAccountBalanceModel>();
        model->totalBalanceSymbol = "BTC";
        for (const auto& name : coins) {
            EXAccountCoinMapItem coin;
            coin.coinName = name;
            coin.allBtcValuatin = "1";
            model->allCoinMapList.push_back(coin);
        }
        spot->assetVm->handleSpotBalance(model);
    }

    std::shared_ptr<platform::UIWindow> window;
    std::shared_ptr<EXAssetsListContentVc> spot;
    std::shared_ptr<platform::UINavigationController> nav;
};

TEST_F(AssetPages, SpotRowsAreTallerForOverchargedCoinsAndOnlySpotSummariesCount) {
    reply({"BIG", "SMALL"});
    ASSERT_EQ(spot->rows().size(), 2u);
    auto& table = *spot->coinAssetTable;
    EXPECT_EQ(spot->heightForRowAtIndexPath(table, platform::NSIndexPath::indexPathForRow(0, 0)), 203);
    EXPECT_EQ(spot->heightForRowAtIndexPath(table, platform::NSIndexPath::indexPathForRow(1, 0)), 152);
    EXPECT_EQ(spot->heightForRowAtIndexPath(table, platform::NSIndexPath::indexPathForRow(5, 0)), 152);
    EXPECT_EQ(spot->accountModel.totalBalanceSymbol, "BTC");
    EXPECT_EQ(spot->accountModel.title, Keelbase::localized("assets_crypto_asset_value"));

    int updates = 0;
    spot->onAssetupdate = [&](const EXCommonAssetModel&) { ++updates; };
    EXCommonAssetModel otc;
    otc.assetType = EXAccountType::otc;
    otc.totalBalanceSymbol = "USDT";
    spot->applyAssetSummary(otc);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(spot->accountModel.totalBalanceSymbol, "BTC");
}

TEST_F(AssetPages, TransferWithOnlyMarginOnOpensTheMarginSearchAndEmptyChartsSaySo) {
    reply({"BIG"});
    auto config = EXAppConfigManager::shared()->cfgModel();
    config.lever_open = "1";
    EXAppConfigManager::shared()->applyConfig(config, false);
    // The shell hands in the margin screens the assets tab opens.
    ScopedMarginScreens margin(std::make_shared<EXLeverScreens>());
    spot->onToolBarAction(EXAssetToolBarAction::transfer);
    auto search = std::dynamic_pointer_cast<EXLeverageCoinSearchVc>(nav->topViewController());
    ASSERT_TRUE(search);
    EXPECT_EQ(search->type, EXLeverageCoinSearchType::transfer);
    nav->popToRootViewControllerAnimated(false);

    // With OTC on and no spot coin in its list, nothing happens.
    auto otcCoin = std::make_shared<CoinListEntity>();
    otcCoin->name = "USDT";
    EXAppMarketManager::shared()->marketVm->otcCoinList = {otcCoin};
    config.otcOpen = "1";
    EXAppConfigManager::shared()->applyConfig(config, false);
    spot->onToolBarAction(EXAssetToolBarAction::transfer);
    EXPECT_EQ(nav->topViewController(), spot);

    reply({});
    spot->showPieChart();
    platform::RunLoop::advance(1);
    auto alert = testsupport::shownView<EXNormalAlert>();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->msgLabel->text(), Keelbase::localized("assets_balance_zero_tips"));
}

TEST_F(AssetPages, OtcToolBarUsesTheFirstUnfilteredCoinAndDoesNothingWithout) {
    auto otc = EXOTCAssetsListVc::create();
    nav->pushViewController(otc, false);
    window->layoutIfNeeded();
    platform::RunLoop::advance(1);
    otc->onToolBarAction(EXAssetToolBarAction::paymentTerm);
    EXPECT_EQ(nav->topViewController(), otc);

    auto model = std::make_shared<EXOTCAccountListModel>();
    model->totalBalanceSymbol = "BTC";
    for (const char* name : {"USDT", "BTC"}) {
        CoinMapItem coin;
        coin.coinSymbol = name;
        coin.btcValuation = "1";
        model->allCoinMap.push_back(coin);
    }
    otc->assetVm->handleOtcBalance(model);
    EXPECT_EQ(otc->accountModel.title, Keelbase::localized("assets_fiat_account_value"));
    EXPECT_EQ(otc->heightForRowAtIndexPath(*otc->otcAssetTable, platform::NSIndexPath::indexPathForRow(0, 0)), 100);
    otc->assetVm->filterBySearch("btc", EXAssetsVm::kOtc);
    ASSERT_EQ(otc->rows().size(), 1u);
    otc->onToolBarAction(EXAssetToolBarAction::transfer);
    auto transfer = std::dynamic_pointer_cast<EXAccountTransferVc>(nav->topViewController());
    ASSERT_TRUE(transfer);
    EXPECT_EQ(transfer->symbol, "USDT");
    EXPECT_EQ(transfer->transferFlow, EXTransferFlow::otcToExchange);
}

}  // namespace
}  // namespace Tradehall
