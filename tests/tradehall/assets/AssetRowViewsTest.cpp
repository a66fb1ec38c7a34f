#include <gtest/gtest.h>

#include "keelbase/foundation/LocalizedText.hpp"
#include "libs/entrykit/EntryDisplay.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tests/support/ShownView.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/assets/EXAssetsAttectionAlert.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/assetpage/EXAssetInfoCell.hpp"

namespace Tradehall {
namespace {

class AssetRowViews : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("assetrowviews");
        auto vm = EXAppMarketManager::shared()->marketVm;
        auto coin = std::make_shared<CoinListEntity>();
        coin->name = "USDT1";
        coin->showName = "USDT";
        coin->showPrecision = "2";
        vm->coinList = {coin};
        vm->rebuildIndexes();
        vm->currentRateMap["lang_coin"] = platform::Value("USD");
        vm->currentRateMap["lang_logo"] = platform::Value("$");
        vm->currentRateMap["coin_precision"] = platform::Value("2");
        vm->currentRateMap["BTC"] = platform::Value("40000");
    }
    void TearDown() override {
        platform::RunLoop::advance(1);
    }
    static CoinMapItem otcCoin(const std::string& symbol) {
        CoinMapItem coin;
        coin.coinSymbol = symbol;
        coin.normal = "1.5";
        coin.lock = "0.123456789";
        coin.btcValuation = "0.5";
        return coin;
    }
};

TEST_F(AssetRowViews, InfoCellShowsNameAmountsAndValueOrMasksThem) {
    auto texts = EXAssetInfoCell::textsForOtcCoin(otcCoin("USDT1"), "BTC");
    EXPECT_EQ(texts.name, "USDT");
    EXPECT_EQ(texts.available, "1.50");
    EXPECT_EQ(texts.freeze, "0.12");
    EXPECT_EQ(texts.valueTitle, Keelbase::localized("assets_text_equivalence") + "(USD)");
    EXPECT_EQ(texts.value, "20000.00");

    // A coin outside the catalogue: its own symbol and 8 decimals; a unit
    // without rate leaves its worth unknown, never a zero.
    texts = EXAssetInfoCell::textsForOtcCoin(otcCoin("ABC"), "XYZ");
    EXPECT_EQ(texts.name, "ABC");
    EXPECT_EQ(texts.available, "1.50000000");
    EXPECT_EQ(texts.value, "--");

    EXAppMarketManager::shared()->marketVm->currentRateMap.erase("lang_coin");
    XUserDefault::setAssetsHidden(true);
    EXAssetInfoCell cell(EXAssetInfoCell::kIdentifier);
    cell.configureSpot(otcCoin("USDT1"), "BTC");
    EXPECT_EQ(cell.topLabel->text(), "USDT");
    EXPECT_TRUE(cell.topSubLabel->isHidden());
    ASSERT_EQ(cell.infoView->containers.size(), 3u);
    for (const auto& column : cell.infoView->containers) EXPECT_EQ(column->detailLabel->text(), "*****");
    EXPECT_EQ(cell.infoView->containers[2]->titleLabel->text(), Keelbase::localized("assets_text_equivalence") + "()");
}

TEST_F(AssetRowViews, AttentionCardTellsWhatIsSuspendedAndClosesOnlyByItsButton) {
    EXAccountCoinMapItem coin;
    coin.coinName = "USDT1";
    struct Case {
        std::string deposit, withdraw, message;
    };
    const auto text = [](const char* key) { return "USDT " + Keelbase::localized(key); };
    const std::vector<Case> cases{{"1", "1", ""},
                                  {"0", "0", text("assets_suspend_deposit_Withdraw")},
                                  {"1", "0", text("assets_suspend_withdraw")},
                                  {"0", "1", text("assets_suspend_deposit")},
                                  {"", "", ""}};
    for (const auto& c : cases) {
        coin.depositOpen = c.deposit;
        coin.withdrawOpen = c.withdraw;
        EXPECT_EQ(EXAssetsAttectionAlert::messageForCoin(coin), c.message);
        EXPECT_EQ(EXAssetsAttectionAlert::needsAttention(coin), !c.message.empty());
    }

    auto card = EXAssetsAttectionAlert::show("USDT L:assets_suspend_deposit");
    platform::RunLoop::advance(1);
    ASSERT_EQ(testsupport::shownView<EXAssetsAttectionAlert>(), card);
    EXPECT_EQ(card->contentLabel.lock()->text(), "USDT L:assets_suspend_deposit");
    EXPECT_TRUE(card->tipimage.lock()->image());
    card->closeButton.lock()->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    platform::RunLoop::advance(1);
    EXPECT_FALSE(testsupport::shownView<EXAssetsAttectionAlert>());
}

}  // namespace
}  // namespace Tradehall
