/*
 * Checks how settings are written to and read back from user defaults, then covers date helpers,
 * the shared private config and the conversions between order enumerations and request texts. The
 * settings tests often write a raw value under a key first and then ask the typed getter, which
 * pins both the key names and how odd stored types are read. They run on a fixture that empties
 * user defaults; the remaining tests use no fixture, and the config test works on a process-wide
 * object.
 */
#include "swap/models/EXStoreData.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "swap/models/EXContractOrderEnums.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "tests/swap/models/ModelsTestSupport.hpp"

namespace {

using Swap::EXStoreData;

// Clears on both sides of a test: before, so that unset keys really are unset, and after, so that
// nothing written here reaches a later suite.
class StoreData : public testing::Test {
protected:
    void SetUp() override { modelstest::clearUserDefaults(); }
    void TearDown() override { modelstest::clearUserDefaults(); }
};

TEST_F(StoreData, FavouritesAddOnceKeepOrderAndReadWrongTypesAsEmpty) {
    EXPECT_TRUE(EXStoreData::getCollectionCoinMap().empty());
    EXPECT_FALSE(EXStoreData::whetherCollectionCoinMap("7"));
    // Cancelling an id that was not held still writes the list back, so the key exists afterwards
    // even though the list is empty.
    EXStoreData::cancelCollectionCoinMap("7");
    EXPECT_TRUE(EXStoreData::storeObject("contractsCollectionCoinMaySymbols"));

    // The second "7" and the empty id are dropped. Ids are compared as text, so "07" is a
    // different favourite from "7".
    for (const char* id : {"7", "3", "7", "", "07"}) EXStoreData::collectionCoinMap(id);
    EXPECT_EQ(EXStoreData::getCollectionCoinMap(), (std::vector<std::string>{"7", "3", "07"}));
    EXStoreData::cancelCollectionCoinMap("7");
    EXPECT_EQ(EXStoreData::getCollectionCoinMap(), (std::vector<std::string>{"3", "07"}));
    EXPECT_TRUE(EXStoreData::whetherCollectionCoinMap("07"));

    // Replaces the whole list instead of adding to it: "3" and "07" are gone, and the empty id is
    // filtered out here too.
    EXStoreData::renewFavorites({"", "9"});
    EXPECT_EQ(EXStoreData::getCollectionCoinMap(), std::vector<std::string>{"9"});
    // A lone text where a list is expected reads as no favourites, not as a list of one.
    EXStoreData::setStoreObjectAndKey(platform::Value("9"), "contractsCollectionCoinMaySymbols");
    EXPECT_TRUE(EXStoreData::getCollectionCoinMap().empty());
}

TEST_F(StoreData, AFavouriteIsHeldExactlyWhenTheStoredListHoldsIt) {
    // Asked per row without copying the list: the answer is the list's.
    using Array = platform::Value::Array;
    // Covers an unset key, an empty list, plain ids, empty texts inside a list, lists mixing text
    // with numbers, and values that are no list at all.
    const std::optional<platform::Value> stored[] = {
        std::nullopt,
        platform::Value(Array{}),
        platform::Value(Array{platform::Value("7"), platform::Value("3"), platform::Value("07")}),
        platform::Value(Array{platform::Value(""), platform::Value("9"), platform::Value("")}),
        platform::Value(Array{platform::Value("7"), platform::Value(7)}),  // not all text: no list
        platform::Value(Array{platform::Value(7), platform::Value("7")}),
        platform::Value("7"),
        platform::Value(7),
    };
    const char* ids[] = {"7", "3", "07", "9", "", "70", " 7"};
    for (std::size_t i = 0; i < std::size(stored); ++i) {
        EXStoreData::setStoreObjectAndKey(stored[i], "contractsCollectionCoinMaySymbols");
        // The list getter supplies the expected answer, so the quick lookup and the full read
        // cannot drift apart on malformed data.
        const auto list = EXStoreData::getCollectionCoinMap();
        for (const char* id : ids) {
            SCOPED_TRACE("stored " + std::to_string(i) + ", id \"" + id + "\"");
            EXPECT_EQ(EXStoreData::whetherCollectionCoinMap(id), std::find(list.begin(), list.end(), id) != list.end());
        }
    }
    EXStoreData::renewFavorites({"12", "7"});
    EXPECT_TRUE(EXStoreData::whetherCollectionCoinMap("7"));
    // "1" is only the beginning of the stored "12"; a lookup has to match a whole id.
    EXPECT_FALSE(EXStoreData::whetherCollectionCoinMap("1"));
}

TEST_F(StoreData, SwitchesReadTheirStoredTexts) {
    struct Row {
        std::optional<platform::Value> stored;
        bool confirm;
    };
    // Confirmation is on unless told otherwise: unset, empty, "1" and the number 1 all read as
    // true. Other texts turn it off, and that includes "true".
    const Row rows[] = {{std::nullopt, true},          {platform::Value(""), true},      {platform::Value("1"), true},
                        {platform::Value("0"), false}, {platform::Value("true"), false}, {platform::Value(1), true}};
    for (const auto& row : rows) {
        EXStoreData::setStoreObjectAndKey(row.stored, "swapComfirmAlert");
        EXPECT_EQ(EXStoreData::getOnComfirmSwapAlert(), row.confirm);
    }
    EXStoreData::setComfirmSwapAlertStatus(false);
    EXPECT_EQ(EXStoreData::stirngObject("swapComfirmAlert"), "0");

    EXPECT_FALSE(EXStoreData::assetPrivacyIsOn());
    EXStoreData::switchAssets(true);
    EXPECT_TRUE(EXStoreData::assetPrivacyIsOn());

    // The open flag gates both positions and the top flag picks between them. With only top set
    // neither shows; once open is set as well the chart is at the top, and with top false it moves
    // to the bottom.
    EXStoreData::setStoreObjectAndKey(platform::Value(true), "contract_chart_top");
    EXPECT_FALSE(EXStoreData::getSmallKlineShowBottom());
    EXPECT_FALSE(EXStoreData::getSmallKlineShowTop());
    EXStoreData::setStoreObjectAndKey(platform::Value(true), "contract_chart_open");
    EXPECT_TRUE(EXStoreData::getSmallKlineShowTop());
    EXStoreData::setStoreObjectAndKey(platform::Value(false), "contract_chart_top");
    EXPECT_TRUE(EXStoreData::getSmallKlineShowBottom());

    EXPECT_FALSE(EXStoreData::getContractNewfunctionFirstTiped());
    EXStoreData::setContractNewfunctionFirstTiped();
    EXPECT_TRUE(EXStoreData::getContractNewfunctionFirstTiped());
}

TEST_F(StoreData, DownloadedLanguageEntriesAreClearedAlone) {
    EXStoreData::setStoreObjectAndKey(platform::Value("a"), "swap_dl_en");
    EXStoreData::setStoreObjectAndKey(platform::Value("b"), "swap_dlx");
    // Holds the prefix "swap_dl" but not at its start, so the clearing must leave it. "swap_dlx"
    // above does go, which shows that no underscore is needed after the prefix.
    EXStoreData::setStoreObjectAndKey(platform::Value("c"), "keep_swap_dl");
    EXStoreData::clearLocalLanguageDefaultsData();
    EXPECT_FALSE(EXStoreData::storeObject("swap_dl_en"));
    EXPECT_FALSE(EXStoreData::storeObject("swap_dlx"));
    EXPECT_TRUE(EXStoreData::storeObject("keep_swap_dl"));
    EXStoreData::clearObject("keep_swap_dl");
    EXPECT_FALSE(EXStoreData::storeObject("keep_swap_dl"));
}

TEST(ContractDateTools, NextMonthClampsTheDayAndDateForKeepsAnHourPastTheDay) {
    const platform::Calendar calendar;
    const auto at = [&](int y, int m, int d) { return *calendar.date({y, m, d, 10, 0, 0}); };
    struct Row {
        double from;
        double to;
    };
    // January 31 becomes February 28, or 29 in the leap year 2024, and December rolls over into
    // January of the next year.
    const Row rows[] = {
        {at(2023, 1, 31), at(2023, 2, 28)}, {at(2024, 1, 31), at(2024, 2, 29)}, {at(2023, 12, 15), at(2024, 1, 15)}};
    for (const auto& row : rows) {
        EXPECT_EQ(Swap::EXSDateTools::getNextMonth(std::to_string(static_cast<long long>(row.from))), row.to);
    }
    // The fraction is dropped, not rounded: 12.9 gives 12.
    EXPECT_EQ(Swap::EXSDateTools::getNowTimeInterval(12.9), 12);
    const auto now = calendar.components(platform::RunLoop::wallTime());
    // Hour 25 is outside the day, so the current hour stays while minute 7 and second 8 are still
    // applied.
    const auto late = calendar.components(*Swap::EXSDateTools::dateFor(25, 7, 8));
    EXPECT_EQ(late.hour, now.hour);
    EXPECT_EQ(late.minute, 7);
    EXPECT_EQ(late.second, 8);
}

TEST(PrivateConfig, StartsEmptyAndOffersTheCouponOnlyWithAnAddressSwitchedOn) {
    auto& config = Swap::EXSwapPrivateConfig::shared();
    // The starting values have to be read before anything is set, because the config is shared by
    // the whole process and the BTC entry added below stays in it.
    EXPECT_TRUE(config.base_host.empty() && config.ws.empty() && config.appName.empty() && config.sharePage.empty());
    EXPECT_EQ(config.wssPort, 0);
    EXPECT_EQ(config.proxyPort, 0);
    EXPECT_FALSE(config.proxyHost);
    EXPECT_EQ(config.coinInfo, (std::tuple<std::string, std::string, std::int64_t>{}));
    // A coin without an entry in the map falls back to 8 places; an entry overrides that.
    EXPECT_EQ(config.coinPrecision("BTC"), 8);
    config.coinPrecisionMap["BTC"] = 6;
    EXPECT_EQ(config.coinPrecision("BTC"), 6);

    // Both conditions are needed: a non-empty address and the status "1". Each is taken away in
    // turn.
    config.coCouponSwitchUrl = "https://coupon";
    config.coCouponSwitchUrlStatus = "0";
    EXPECT_FALSE(config.couponEntryShown());
    config.coCouponSwitchUrlStatus = "1";
    EXPECT_TRUE(config.couponEntryShown());
    config.coCouponSwitchUrl.clear();
    EXPECT_FALSE(config.couponEntryShown());
}

TEST(OrderEnumerations, RawValuesAndRequestTextsFollowTheApi) {
    using Swap::EXSwapMarketOrderType;
    using K = EXSwapMarketOrderType::Kind;
    // Plan orders send the same texts as ordinary market ("2") and limited ("1") orders, so the
    // text alone does not tell which kind an order is.
    EXPECT_EQ(EXSwapMarketOrderType::planOrder(true).parmDesc(), "2");
    EXPECT_EQ(EXSwapMarketOrderType::planOrder(false).parmDesc(), "1");
    EXPECT_NE(EXSwapMarketOrderType::planOrder(true), EXSwapMarketOrderType::planOrder(false));
    // The numbers are not consecutive: 7 is followed by 9. The kind for all types has no number
    // and sends an empty text.
    const std::pair<K, const char*> numbers[] = {{K::limited, "1"},          {K::market, "2"},
                                                 {K::immediateOrCance, "3"}, {K::fillOrKill, "4"},
                                                 {K::postOnly, "5"},         {K::forceReducePosition, "6"},
                                                 {K::positionMerge, "7"},    {K::SystemCloseout, "9"},
                                                 {K::SystemDelivery, "10"},  {K::allTypes, ""}};
    for (const auto& [kind, number] : numbers) EXPECT_EQ(EXSwapMarketOrderType{kind}.parmDesc(), number);
    EXPECT_EQ(EXSwapMarketOrderType{K::allTypes}.indicator(), "");
    EXPECT_EQ(EXSwapMarketOrderType{K::allTypes}.indicatorDetail(), "");
    EXPECT_FALSE(EXSwapMarketOrderType::creatBy(Swap::BTContractOrderCategory::unkown));
    // Ties the flag to its meaning: true stands for a plan order at market price.
    EXPECT_EQ(EXSwapMarketOrderType::creatBy(Swap::BTContractOrderCategory::planMarket),
              EXSwapMarketOrderType::planOrder(true));
    EXPECT_EQ(EXSwapMarketOrderType::creatBy(Swap::BTContractOrderCategory::IOC),
              EXSwapMarketOrderType{K::immediateOrCance});

    EXPECT_FALSE(Swap::makeBTContractOrderWay(5));
    // Closing a short position means buying, so the side is "BUY" while the open text is "CLOSE".
    EXPECT_EQ(Swap::sideParm(Swap::BTContractOrderWay::buy_CloseShort), "BUY");
    EXPECT_EQ(Swap::openParm(Swap::BTContractOrderWay::buy_CloseShort), "CLOSE");
    EXPECT_EQ(Swap::sideParm(Swap::BTContractOrderWay::sell_OpenShort), "SELL");
    EXPECT_EQ(Swap::openParm(Swap::BTContractOrderWay::unkown), "");
    EXPECT_EQ(Swap::priceTypeParm(Swap::EXSwapMarketOrderPriceType::sameSideOptimal), "1");
    EXPECT_EQ(Swap::priceTypeParm(Swap::EXSwapMarketOrderPriceType::limitPrice), "");

    // The raw values have gaps, so a number between them must give nothing instead of being cast
    // to an enumerator that does not exist.
    for (int raw : {1, 2, 3}) EXPECT_FALSE(Swap::makeEXOpponentPriceType(raw)) << raw;
    EXPECT_EQ(Swap::makeEXOpponentPriceType(-1), Swap::EXOpponentPriceType::none);
    EXPECT_EQ(Swap::makeEXOpponentPriceType(9), Swap::EXOpponentPriceType::three);

    // Days map to raw values 0 to 3. A period that is not offered, such as "60", and an empty text
    // fall back to 0, the same as one day.
    for (const auto& [text, raw] : {std::pair{"1", 0}, std::pair{"7", 1}, std::pair{"14", 2}, std::pair{"30", 3},
                                    std::pair{"60", 0}, std::pair{"", 0}})
        EXPECT_EQ(static_cast<int>(Swap::initWithParm(text)), raw) << text;
    EXPECT_EQ(Swap::parm(Swap::EXSwapPlanOrderValidityPeriod::fourteenDays), "14");

    // The empty text is a valid raw value meaning all records, unlike "9", which is refused.
    EXPECT_EQ(Swap::makeEXSwapTransactionRecordType(""), Swap::EXSwapTransactionRecordType::all);
    EXPECT_FALSE(Swap::makeEXSwapTransactionRecordType("9"));
    EXPECT_EQ(Swap::rawValue(Swap::EXSwapTransactionRecordType::apportioned), "8");
    EXPECT_EQ(Swap::makeEXSwapDeliveryKind("4"), Swap::EXSwapDeliveryKind::kind4);
    EXPECT_FALSE(Swap::makeEXSwapDeliveryKind("5"));
    EXPECT_STREQ(Swap::EXContractAreaLimitNotification, "EXContract_arealimit_Notification");
}

}  // namespace
