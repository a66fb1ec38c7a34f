#include "swap/formula/EXSwapItemFormats.hpp"

#include <gtest/gtest.h>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "swap/core/EXCOMarketService.hpp"
#include "swap/core/EXLanguageTools.hpp"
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
}

TEST(EXSwapItemFormats, SearchOrdersByContractSortKeepingStoreOrderAmongEquals) {
    std::vector<EXContractsModel> contracts(4);
    const std::pair<const char*, std::int64_t> table[] = {
        {"ETH-USDT", 5}, {"BTC-USDT", 2}, {"BTC-USD", 5}, {"XRP-USDT", 2}};
    for (std::size_t i = 0; i < contracts.size(); ++i) {
        contracts[i].instrument_id = static_cast<std::int64_t>(i + 1);
        contracts[i].symbol = table[i].first;
        contracts[i].sort = table[i].second;
    }
    EXSwapPublicInfo::shared().setSwapInfo(contracts);
    const auto found = getItemsWithkeyWord("");
    ASSERT_TRUE(found);
    std::vector<std::int64_t> ids;
    for (const auto& item : *found) ids.push_back(item.instrument_id);
    EXPECT_EQ(ids, (std::vector<std::int64_t>{2, 4, 1, 3}));
}

TEST(EXSwapItemFormats, AllContractsEntryResolvesToANamedContractWithSortZero) {
    platform::Folders::setDataDirectory(testsupport::makeTempDir("exswapitemall"));
    platform::UserDefaults::resetStandard();
    Keelbase::LanguageHandler::setPhoneLanguage("en_US");
    EXLanguageTools::shareInstance().initUserLanguage();
    EXSwapItemModel all{EXSwapItemModel::kAllContractsId, ""};
    const auto contract = all.ex_contractInfo();
    ASSERT_TRUE(contract);
    EXPECT_EQ(contract->contractOtherName, "All contracts");
    EXPECT_EQ(contract->sort, 0);
    EXPECT_FALSE((EXSwapItemModel{3, "X"}.ex_contractInfo().has_value()));
}

TEST(EXSwapItemFormats, BackgroundColourIsTheFallColourOnlyForAFall) {
    EXPECT_EQ(bgColor("-0.01"), Keelbase::ThemekLine::down15());
    for (const char* rate : {"", "0", "0.00", "0.02"}) EXPECT_EQ(bgColor(rate), Keelbase::ThemekLine::up15()) << rate;
}

TEST(EXSwapItemFormats, ReviewDataFillsChangePriceAndVolumeOfKnownContracts) {
    EXContractsModel btc;
    btc.instrument_id = 1, btc.symbol = "BTC-USDT", btc.subSymbol = "e_btcusdt";
    EXSwapPublicInfo::shared().setSwapInfo({btc});
    EXContractMarketReqVm::shared()->rx_wsReviewData.accept(platform::ValueObject{
        {"e_btcusdt", platform::ValueObject{{"rose", "0.0123"}, {"close", "42000.5"}, {"vol", "1500"}, {"high", "9"}}},
        {"e_ethusdt", platform::ValueObject{{"rose", "0.5"}, {"close", "1"}, {"vol", "2"}}},
    });
    std::vector<EXSwapItemModel> list{EXSwapItemModel{1, "BTC-USDT"}, EXSwapItemModel{2, "ETH-USDT"}};
    list[0].high = "kept";
    list[1].last_px = "7";
    refreshMaketInfo(list);
    EXPECT_EQ(list[0].change_rate, "0.0123");
    EXPECT_EQ(list[0].last_px, "42000.5");
    EXPECT_EQ(list[0].qty24, "1500");
    EXPECT_EQ(list[0].high, "kept");
    // No stored contract: the review entry is never reached.
    EXPECT_EQ(list[1].last_px, "7");
    EXPECT_EQ(list[1].change_rate, "");

    // A contract without an entry keeps its figures.
    EXContractMarketReqVm::shared()->rx_wsReviewData.accept(platform::ValueObject{});
    setDefaultTicerData(list[0]);
    EXPECT_EQ(list[0].last_px, "42000.5");
}

// Rows read the review's entry in place: the figures are those a ticker made
// from the same entry would carry, texts and numbers alike, a missing one
// empty, and a later review is the one read.
TEST(EXSwapItemFormats, ReviewFiguresAreThoseOfATickerOfTheSameEntry) {
    EXContractsModel btc;
    btc.instrument_id = 1, btc.symbol = "BTC-USDT", btc.subSymbol = "e_btcusdt";
    EXSwapPublicInfo::shared().setSwapInfo({btc});
    const char* entries[] = {
        R"({"rose":"0.0123","close":"42000.5","vol":"1500"})",
        R"({"rose":-0.0050,"close":42000.50,"vol":1e3})",
        R"({"close":"7"})",
        R"({"rose":null,"close":true,"vol":["1"]})",
        R"({})",
    };
    for (const char* entry : entries) {
        const auto object = platform::json::parse(entry);
        ASSERT_TRUE(object && object->object()) << entry;
        EXContractMarketReqVm::shared()->rx_wsReviewData.accept(
            platform::ValueObject{{"e_ethusdt", platform::ValueObject{{"close", "1"}}}, {"e_btcusdt", *object}});
        const auto ticker = EXCOTickerModel::fromDictionary(*object->object());
        EXSwapItemModel row{1, "BTC-USDT"};
        row.change_rate = row.last_px = row.qty24 = "old";
        setDefaultTicerData(row);
        EXPECT_EQ(row.change_rate, ticker.rose) << entry;
        EXPECT_EQ(row.last_px, ticker.close) << entry;
        EXPECT_EQ(row.qty24, ticker.vol) << entry;
    }
    // An entry that is not an object, and a review without the contract, leave the row alone.
    for (const auto& review : {platform::ValueObject{{"e_btcusdt", "42000"}}, platform::ValueObject{}}) {
        EXContractMarketReqVm::shared()->rx_wsReviewData.accept(review);
        EXSwapItemModel row{1, "BTC-USDT"};
        row.last_px = "kept";
        setDefaultTicerData(row);
        EXPECT_EQ(row.last_px, "kept");
    }
}

}  // namespace
