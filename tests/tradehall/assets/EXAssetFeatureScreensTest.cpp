/*
 * Checks that the screens built by EXAssetFeatureScreens carry the settings they were asked for.
 * Each test calls one factory method, casts the result to the concrete screen and compares its
 * fields. A failed cast gives null, meaning that another kind of screen was made, and ASSERT_TRUE
 * stops the test before the pointer is used.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "tradehall/assets/EXAssetFeatureScreens.hpp"
#include "tradehall/assets/RADovuVearchListVc.hpp"
#include "tradehall/assets/journal/EXJournalAccountVc.hpp"
#include "tradehall/assets/transfer/EXAccountTransferVc.hpp"

namespace Tradehall {
namespace {

// What the other features set on a transfer reaches the screen, every field
// away from its default, so one the seam drops shows.
TEST(AssetFeatureScreens, TheTransferTakesEverySettingOfItsStart) {
    // A field added to this struct needs a value other than its default here and a check below, or
    // its loss goes unnoticed.
    EXTransferStart start;
    start.transferFlow = EXTransferFlow::otcToExchange;
    start.symbol = "BTCUSDT";
    start.coinMapName = "ETH/USDT";
    start.coinName = "ETH";
    // otcModel needs a value before its members can be set through the arrow.
    start.otcModel = CoinMapItem{};
    start.otcModel->coinSymbol = "USDT";
    start.otcModel->normal = "12.5";
    start.isPopRoot = true;
    start.isfromAsset = true;
    auto transfer = std::dynamic_pointer_cast<EXAccountTransferVc>(EXAssetFeatureScreens().transferScreen(start));
    ASSERT_TRUE(transfer);
    EXPECT_EQ(transfer->transferFlow, EXTransferFlow::otcToExchange);
    EXPECT_EQ(transfer->symbol, "BTCUSDT");
    EXPECT_EQ(transfer->coinMapName, "ETH/USDT");
    EXPECT_EQ(transfer->coinName, "ETH");
    ASSERT_TRUE(transfer->otcModel);
    EXPECT_EQ(transfer->otcModel->coinSymbol, "USDT");
    EXPECT_EQ(transfer->otcModel->normal, "12.5");
    EXPECT_TRUE(transfer->isPopRoot);
    EXPECT_TRUE(transfer->isfromAsset);
}

TEST(AssetFeatureScreens, TheCoinPickerTakesEverySettingOfItsStart) {
    std::optional<std::string> handedBack;
    EXCoinSearchStart start;
    start.sourceType = RADovuVearchSourceType::sourceForWithdraw;
    start.subsetCoinAccountType = EXAccountType::b2c;
    start.needPush = true;
    // Captures a local by reference, which holds because the picker's callback is called before
    // this test ends.
    start.b2cOnEntityCallback = [&](const B2CCoinMapItem& coin) { handedBack = coin.symbol; };
    auto picker = std::dynamic_pointer_cast<RADovuVearchListVc>(EXAssetFeatureScreens().coinSearchScreen(start));
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->sourceType, RADovuVearchSourceType::sourceForWithdraw);
    EXPECT_EQ(picker->subsetCoinAccountType, EXAccountType::b2c);
    EXPECT_TRUE(picker->needPush);
    ASSERT_TRUE(picker->b2cOnEntityCallback);
    B2CCoinMapItem usd;
    usd.symbol = "USD";
    // Callbacks cannot be compared, so this one is called: "USD" arriving in handedBack shows that
    // the picker holds the callback given above and not just some callable.
    picker->b2cOnEntityCallback(usd);
    EXPECT_EQ(handedBack, "USD");
}

TEST(AssetFeatureScreens, TheJournalIsOfTheAccountAskedFor) {
    auto journal =
        std::dynamic_pointer_cast<EXJournalAccountVc>(EXAssetFeatureScreens().journalScreen(EXAccountType::b2c));
    ASSERT_TRUE(journal);
    EXPECT_EQ(journal->assetType, EXAccountType::b2c);
}

}  // namespace
}  // namespace Tradehall
