#include "swap/formula/EXSAmountUnits.hpp"

#include <gtest/gtest.h>

#include <utility>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/foundation/Value.hpp"
#include "swap/models/EXContractOrderRecords.hpp"
#include "tests/support/CapturedLog.hpp"
#include "tests/support/TestSupport.hpp"

namespace {

using namespace Swap;

class EXSAmountUnitsTest : public testing::Test {
protected:
    void SetUp() override {
        platform::Folders::setDataDirectory(testsupport::makeTempDir("exsamountunits"));
        platform::UserDefaults::resetStandard();
        Keelbase::LanguageHandler::setPhoneLanguage("en_US");
        contract.instrument_id = 7;
        contract.face_value = "0.01";
        contract.qty_unit = "0.0001";
        contract.px_unit = "0.10";
        contract.value_unit = "0.001";
        contract.minOrderMoney_unit = "1";
        contract.base_coin = "BTC";
        contract.margin_coin = "USDT";
        contract.coinResultVo.marginCoinPrecision = "3";
        EXSwapPublicInfo::shared().setSwapInfo({contract});
    }
    void TearDown() override { Keelbase::LanguageHandler::setPhoneLanguage("en_US"); }
    static void coinMode(bool on) { platform::UserDefaults::standard().setBool("EXS_UNIT_VOL", on); }

    EXContractsModel contract;
};

TEST_F(EXSAmountUnitsTest, QuantitiesShowInContractsOrCoinsAndTurnBack) {
    EXPECT_EQ(volumeDisplay(contract, "12.9"), "12");
    EXPECT_EQ(orignVolum(contract, "12.9"), "12.9");
    EXPECT_EQ(volumeDecial(contract), "0");
    EXPECT_TRUE(isVolumeDecialOne(contract));
    EXPECT_EQ(volumePlaces(contract), 0);
    coinMode(true);
    EXPECT_TRUE(isCoin());
    // The step is a unit, not a count: its places are what a quantity shows.
    EXPECT_EQ(volumePlaces(contract), 4);
    EXPECT_EQ(volumeDisplay(contract, "125"), "1.2500");
    EXPECT_EQ(orignVolum(contract, "1.25"), "125.0000");
    EXPECT_EQ(volumeDisplay(contract, "-3"), "0.0000");
    EXPECT_EQ(volumeUnit(contract), "BTC");
    EXPECT_FALSE(isVolumeDecialOne(contract));
}

TEST_F(EXSAmountUnitsTest, PositionQuantitiesUseTheResolvedContractThenTheStore) {
    EXSwapPositionModel position;
    position.instrument_id = 7;
    position.cur_qty = "125";
    position.canCloseVolume = "-3";
    coinMode(true);
    EXPECT_EQ(curQtyVolume(position), "1.2500");
    // A size below zero is unknown, never shown as a size.
    EXPECT_EQ(canCloseVolumeDisplay(position), "--");
    position.canCloseVolume = "NaN";
    EXPECT_EQ(canCloseVolumeDisplay(position), "--");
    position.canCloseVolume = "-3";
    // A resolved contract wins over the store's.
    auto own = std::make_shared<EXContractsModel>(contract);
    own->face_value = "0.1";
    position.exContractInfo = own;
    EXPECT_EQ(curQtyVolume(position), "12.5000");
    coinMode(false);
    position.exContractInfo.reset();
    position.cur_qty = "12.9";
    EXPECT_EQ(curQtyVolume(position), "12");
    position.instrument_id = 99;
    EXPECT_EQ(curQtyVolume(position), "");
    EXPECT_EQ(canCloseVolumeDisplay(position), "");
}

TEST_F(EXSAmountUnitsTest, HandleDoubleReadsNumbersAndLeadingNumbersOfTexts) {
    EXPECT_DOUBLE_EQ(EXSTools::handleDouble(2.5), 2.5);
    EXPECT_DOUBLE_EQ(EXSTools::handleDouble(3), 3.0);
    EXPECT_DOUBLE_EQ(EXSTools::handleDouble(std::int64_t{1} << 40), 1099511627776.0);
    EXPECT_DOUBLE_EQ(EXSTools::handleDouble(1.5f), 1.5);
    EXPECT_DOUBLE_EQ(EXSTools::handleDouble("12.5abc"), 12.5);
    EXPECT_DOUBLE_EQ(EXSTools::handleDouble("abc"), 0.0);
    EXPECT_DOUBLE_EQ(EXSTools::handleDouble(platform::Value("-4.25")), -4.25);
    EXPECT_DOUBLE_EQ(EXSTools::handleDouble(platform::Value(7.0)), 7.0);
    const testsupport::CapturedLog log;
    EXPECT_DOUBLE_EQ(EXSTools::handleDouble(platform::Value(true)), 0.0);
    EXPECT_EQ(log.lines(), std::vector<std::string>{"nothing"});
}

// The unit flag is kept between reads: every way the setting moves must be seen.
TEST_F(EXSAmountUnitsTest, UnitFlagFollowsEveryChangeOfTheSetting) {
    auto& defaults = platform::UserDefaults::standard();
    EXPECT_EQ(volumeDisplay(contract, "125"), "125");
    coinMode(true);
    EXPECT_EQ(volumeDisplay(contract, "125"), "1.2500");
    defaults.removeObject("EXS_UNIT_VOL");
    EXPECT_FALSE(isCoin());
    defaults.setString("EXS_UNIT_VOL", "1");
    EXPECT_TRUE(isCoin());
    defaults.removeObjects("EXS_");
    EXPECT_FALSE(isCoin());
    defaults.registerDefaults(platform::Value::Object{{"EXS_UNIT_VOL", platform::Value(true)}});
    EXPECT_TRUE(isCoin());
    platform::UserDefaults::resetStandard();
    EXPECT_FALSE(isCoin());
}

// A filled contract keeps its quantity decimals; the texts must not move.
TEST_F(EXSAmountUnitsTest, FilledContractShowsQuantitiesAsAnUnfilledOne) {
    coinMode(true);
    for (const char* face : {"0.01", "0.0100", "1", "10", "0.000001"}) {
        EXContractsModel raw;
        raw.instrument_id = 7;
        raw.face_value = face;
        raw.qty_unit = face;
        EXContractsModel filled = raw;
        filled.afterFill();
        for (const char* vol : {"125", "0", "-3", "1.5", "0.000", "99999999.123456789"}) {
            EXSwapPublicInfo::shared().setSwapInfo({raw});
            const std::string shown = volumeDisplay(raw, vol);
            const std::string back = orignVolum(raw, vol);
            EXSwapPublicInfo::shared().setSwapInfo({filled});
            EXPECT_EQ(volumeDisplay(filled, vol), shown) << face << " " << vol;
            EXPECT_EQ(orignVolum(filled, vol), back) << face << " " << vol;
        }
    }
}

TEST_F(EXSAmountUnitsTest, PrecisionsFollowTheStoredContract) {
    EXPECT_EQ(toPricePrecision("27000.129", 7), "27000.1");
    EXPECT_EQ(toPricePrecision("27000", 7), "27000.0");
    EXPECT_EQ(toPricePrecision("27000.129", 0), "27000.129");
    EXPECT_EQ(toPricePrecision("27000.129", 99), "27000.129");
    EXPECT_EQ(toPricePrecision("", 7), "");
    EXPECT_EQ(marketPriceVolPrecision("12.5", 7), "12");
    EXPECT_EQ(toValuePrecision("1.23456", 7, true), "1.234");
    EXPECT_EQ(toValuePrecision("1.2", 7, false), "1.2");
    EXPECT_EQ(toVolumePrecision("0.5", 7, true), "0.5000");
    EXPECT_EQ(marginPrecision("1.23456", std::string("USDT"), true), "1.234");
    EXPECT_EQ(marginPrecision("1.23456", std::string("ETH"), true), "1");
    EXPECT_EQ(marginPrecision("1.23456", std::nullopt, true), "1.23456");
}

TEST_F(EXSAmountUnitsTest, LargeAmountsAbbreviateInWesternAndChineseUnits) {
    EXPECT_EQ(EXSTools::dealVolumeAmountformat("1500000", &contract, false, 2), "1.5M");
    EXPECT_EQ(EXSTools::dealVolumeAmountformat("2000000000", &contract, false, 2), "2B");
    EXPECT_EQ(EXSTools::dealVolumeAmountformat("999999.5", &contract, false, 2), "999999");
    EXPECT_EQ(EXSTools::dealVolumeAmountformat("12.345", nullptr, true, 2), "12.34");
    EXPECT_EQ(EXSTools::dealValueAmountformat("0", nullptr), "0");
    EXPECT_EQ(EXSTools::dealValueAmountformat("abc", nullptr), "0");
    EXPECT_EQ(EXSTools::dealDataFormate("999.999"), "999.999");
    EXPECT_EQ(EXSTools::dealDataFormate("1000"), "1K");
    EXPECT_EQ(EXSTools::dealDataFormate("1234.5"), "1.23K");
    EXPECT_EQ(EXSTools::dealDataFormate("12345678"), "12.3M");
    EXPECT_EQ(EXSTools::dealDataFormate("123456789"), "123M");
    // Just under a step, and a text only the lenient reading takes.
    EXPECT_EQ(EXSTools::dealDataFormate("999999.99"), "999K");
    EXPECT_EQ(EXSTools::dealDataFormate(" 1500"), "1.5K");
    // Exponents, a minus, just under a step after the cut at two places,
    // past the last step and past the digits a double holds exactly.
    const std::pair<const char*, const char*> steps[] = {
        {"1.5e3", "1.5K"},  {"-1500", "-1500"},       {"999999999.99", "999M"},       {"1e40", "1000B"},
        {"1E9", "1B"},      {"0.0009e6", "0.0009e6"}, {"899.99", "899.99"},           {"900", "900"},
        {"999.995", "999.995"}, {"12345678901234567890", "1234B"}, {"9007199254740993", "9007B"},
    };
    for (const auto& [raw, shown] : steps) EXPECT_EQ(EXSTools::dealDataFormate(raw), shown) << raw;
    EXPECT_EQ(EXSTools::dealDecimalPoint("12.3456", 4, 3), "12.3");
    EXPECT_EQ(EXSTools::dealDecimalPoint("1234.5", 4, 3), "1234");
    Keelbase::LanguageHandler::setPhoneLanguage("zh_CN");
    EXPECT_EQ(EXSTools::dealVolumeAmountformat("15000", &contract, false, 2), "1.5万");
    EXPECT_EQ(EXSTools::dealVolumeAmountformat("300000000", &contract, false, 2), "3亿");
}

TEST_F(EXSAmountUnitsTest, LeverTableGivesEachLeverItsTierAndStopsAfterTheLastTier) {
    const std::map<std::string, std::string> tiers{{"5", "5000"}, {"10", "2000"}, {"20", "800"}};
    auto table = EXSTools::generateLeverAndMaxCoinDic("20", "1", tiers);
    ASSERT_EQ(table.size(), 20u);
    EXPECT_EQ(table["1"], "5000");
    EXPECT_EQ(table["5"], "5000");
    EXPECT_EQ(table["6"], "2000");
    EXPECT_EQ(table["10"], "2000");
    EXPECT_EQ(table["11"], "800");
    EXPECT_EQ(table["20"], "800");
    // Tiers ending at 20 with a maximum of 125: the table stops at 20.
    EXPECT_EQ(EXSTools::generateLeverAndMaxCoinDic("125", "1", tiers).size(), 20u);
    // A minimum above the first tier: its leverages take the tier that reaches them.
    const auto fromSix = EXSTools::generateLeverAndMaxCoinDic("20", "6", tiers);
    ASSERT_EQ(fromSix.size(), 15u);
    EXPECT_EQ(fromSix.at("6"), "2000");
    EXPECT_EQ(fromSix.at("11"), "800");
    EXPECT_TRUE(EXSTools::generateLeverAndMaxCoinDic("x", "1", tiers).empty());
    EXPECT_TRUE(EXSTools::generateLeverAndMaxCoinDic("5", "10", tiers).empty());
    EXPECT_TRUE(EXSTools::generateLeverAndMaxCoinDic("20", "1", std::map<std::string, std::string>{}).empty());
}

}  // namespace
