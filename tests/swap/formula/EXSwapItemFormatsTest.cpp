#include "swap/formula/EXSwapItemFormats.hpp"

#include <gtest/gtest.h>

#include "platform/foundation/Folders.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "tests/support/TestSupport.hpp"

namespace {

using namespace Swap;
using namespace Swap::EXSwapItemFormats;

EXSymboRateList rates(std::string usdtToUsd = "0.9998") {
    EXSymboRateList list;
    list.symbolRateList = std::vector<platform::ValueObject>{
        platform::ValueObject{{"quoteSymbol", "EUR"}, {"rate", "0"}},
        platform::ValueObject{{"quoteSymbol", "CNY"}, {"rate", "7.1"}},
    };
    list.usdtToUsdRate = std::move(usdtToUsd);
    return list;
}

TEST(EXSwapItemFormats, FiatPriceKeepsThePriceLocalAndRoundsOnlyTheResult) {
    EXContractsModel usdt, usd;
    usdt.quote_coin = "USDT";
    usd.quote_coin = "usd";
    EXPECT_EQ(showRatePrice("2", &usdt, "CNY", "¥", rates()), "≈¥14.2");
    // 0.35 x 0.9998 x 7.1, not the 0.35 cut to a whole 0 first.
    EXPECT_EQ(showRatePrice("0.35", &usd, "CNY", "¥", rates()), "≈¥2.48");
    EXPECT_EQ(showRatePrice("0.35", &usd, "CNY", "¥", rates()), "≈¥2.48");
    EXPECT_EQ(showRatePrice("2", &usdt, "", "¥", rates()), "");
    EXPECT_EQ(showRatePrice("2", &usdt, "CNY", "¥", std::nullopt), "");
    EXPECT_EQ(showRatePrice("2", &usdt, "JPY", "¥", rates()), "");
    EXPECT_EQ(showRatePrice("2", &usdt, "EUR", "€", rates()), "");
}

TEST(EXSwapItemFormats, TrendAndVolumeForms) {
    EXPECT_EQ(trendType(""), EXPriceFluctuationType::normal);
    EXPECT_EQ(trendType("0.00"), EXPriceFluctuationType::normal);
    EXPECT_EQ(trendType("0.01"), EXPriceFluctuationType::up);
    EXPECT_EQ(trendType("-0.01"), EXPriceFluctuationType::down);

    platform::Folders::setDataDirectory(testsupport::makeTempDir("exswapitemformats"));
    platform::UserDefaults::resetStandard();
    EXContractsModel btc;
    btc.face_value = "0.01";
    btc.base_coin = "BTC";
    EXPECT_EQ(qty24BaseCoinUnit("", &btc), "--");
    EXPECT_EQ(qty24BaseCoinUnit("150000", &btc), "1.5K BTC");
    EXPECT_EQ(qty24BaseCoinUnit("10", nullptr), "-- ");
    EXPECT_EQ(qty24UsdValue("1000", &btc, "7.1"), "71");
    EXPECT_EQ(qty24Volume("", &btc), "");
    EXPECT_EQ(qty24Volume("2500000", &btc), "2.5M");
}

TEST(EXSwapItemFormats, KeywordSearchMatchesShownNamesInAnyCase) {
    EXSwapPublicInfo::resetShared();
    EXPECT_EQ(getItemsWithkeyWord("btc"), std::nullopt);
    EXContractsModel btc, eth;
    btc.instrument_id = 1, btc.symbol = "BTC-USDT";
    eth.instrument_id = 2, eth.symbol = "ETH-USDT";
    EXSwapPublicInfo::shared().setSwapInfo({btc, eth});
    const auto found = getItemsWithkeyWord("btc");
    ASSERT_TRUE(found);
    ASSERT_EQ(found->size(), 1u);
    EXPECT_EQ(found->front().instrument_id, 1);
    EXPECT_EQ(getItemsWithkeyWord("")->size(), 2u);
    EXSwapPublicInfo::resetShared();
}

}  // namespace
