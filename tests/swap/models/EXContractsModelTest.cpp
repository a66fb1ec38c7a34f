/*
 * Builds contract definitions from JSON and checks the values derived from them: price and value
 * units, trading area, display name, funding times and the recommendation list. The derivation
 * runs as part of filling, so a contract is ready to read once fromDictionary returns. Funding
 * countdowns and recommendations also depend on the shared public info, which supplies the server
 * clock offset and the list of contracts. Tests that need either one set it first.
 */
#include "swap/models/EXContractsModel.hpp"

#include <gtest/gtest.h>

#include "keelbase/ui/lists/EXRecommendView.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace {

using Swap::BTContract_Block_Type;
using Swap::EXContractsModel;

// Text that doesn't parse, or isn't an object, yields a contract filled from an empty dictionary
// instead of a crash.
EXContractsModel contractOf(std::string_view json) {
    auto parsed = platform::json::parse(json);
    return EXContractsModel::fromDictionary(parsed && parsed->object() ? *parsed->object() : platform::ValueObject{});
}

class ContractDefinition : public testing::Test {
protected:
};

TEST_F(ContractDefinition, RenamedKeysAndTheDerivedFieldsFillOnce) {
    // "instrument_id", "face_value" and "px_unit" are decoys bearing the fields' own names. The
    // values must come from "id", "multiplier" and the limits in "coinResultVo", or the checks
    // below would see 99, "7" and "0.5".
    const auto contract = contractOf(R"({"id": 12, "multiplier": "0.001", "multiplierCoin": "BTC", "quote": "USDT",
        "instrument_id": 99, "face_value": "7", "px_unit": "0.5", "marginCoin": "USDT", "contractSide": "1",
        "sort": "3", "coinResultVo": {"symbolPricePrecision": "1", "marginCoinPrecision": 4, "minOrderMoney": "5",
        "depth": ["2", "1"]}})");
    EXPECT_EQ(contract.instrument_id, 12);
    EXPECT_EQ(contract.face_value, "0.001");
    EXPECT_EQ(contract.qty_unit, "0.001");
    EXPECT_EQ(contract.base_coin, "BTC");
    EXPECT_EQ(contract.quote_coin, "USDT");
    // The multiplier "0.001" has three digits after the point, hence a quantity precision of 3.
    EXPECT_EQ(contract.qtyPrecision(), 3);
    EXPECT_EQ(contract.sort, 3);
    EXPECT_EQ(contract.margin_coin, "USDT");
    EXPECT_EQ(contract.openValueUnit(), "USDT");
    // Derived fields come from the limits, never from keys of their own name.
    EXPECT_EQ(contract.px_unit, "0.1");
    EXPECT_EQ(contract.pxDecimals, 1);
    // A precision of 4 gives the unit 0.0001, whether it is sent as a number or as text.
    EXPECT_EQ(contract.value_unit, "0.0001");
    EXPECT_EQ(contract.valueDecimals, 4);
    EXPECT_EQ(contract.minOrderMoney_unit, "5");
    // Depth entries are counts of decimals, so "2" and "1" become the steps "0.01" and "0.1" in
    // the order sent.
    EXPECT_EQ(contract.depthPrecisions(), (std::vector<std::string>{"0.01", "0.1"}));
}

TEST_F(ContractDefinition, PrecisionsAreasAndSidesFollowTheirCodes) {
    struct Row {
        const char* precision;
        const char* unit;
        int decimals;
    };
    // Zero decimals is a real precision with the unit "1". An empty, negative or non-numeric one
    // gives an empty unit and -1, so that it can't be mistaken for zero.
    for (const auto& row :
         {Row{"1", "0.1", 1}, Row{"0", "1", 0}, Row{"", "", -1}, Row{"-2", "", -1}, Row{"x", "", -1}}) {
        const auto contract =
            contractOf(std::string(R"({"coinResultVo": {"symbolPricePrecision": ")") + row.precision + R"("}})");
        EXPECT_EQ(contract.px_unit, row.unit) << row.precision;
        EXPECT_EQ(contract.pxDecimals, row.decimals) << row.precision;
    }
    const std::pair<const char*, BTContract_Block_Type> areas[] = {
        {"1", BTContract_Block_Type::CONTRACT_BLOCK_USDT},    {"2", BTContract_Block_Type::CONTRACT_BLOCK_STAND},
        {"3", BTContract_Block_Type::CONTRACT_BLOCK_INVERSE}, {"4", BTContract_Block_Type::CONTRACT_BLOCK_SIMULATION},
        {"9", BTContract_Block_Type::CONTRACT_BLOCK_UNKOWN},  {"", BTContract_Block_Type::CONTRACT_BLOCK_UNKOWN}};
    // A code outside 1 to 4, or an empty one, falls back to the unknown area.
    for (const auto& [code, area] : areas) {
        EXPECT_EQ(contractOf(std::string(R"({"classification": ")") + code + R"("})").area, area) << code;
    }
    // Only "0" means reverse. An empty side counts as not reverse, so a contract without the value
    // is treated like side "1".
    for (const auto& [side, reverse] : {std::pair{"0", true}, std::pair{"1", false}, std::pair{"", false}}) {
        const auto contract = contractOf(std::string(R"({"contractSide": ")") + side + R"("})");
        EXPECT_EQ(contract.is_reverse, reverse) << side;
        EXPECT_EQ(contract.isReverse(), reverse) << side;
    }
    EXPECT_EQ(contractOf(R"({"multiplier": "10"})").qtyPrecision(), 0);
    // The digits after the point, whatever stands before it.
    EXPECT_EQ(contractOf(R"({"multiplier": "10.5"})").qtyPrecision(), 1);
    EXPECT_FALSE(Swap::makeBTContract_Block_Type(6));
    EXPECT_EQ(Swap::generateBy(BTContract_Block_Type::CONTRACT_BLOCK_ALL), Swap::EXContractArea::unknow);
    EXPECT_EQ(Swap::generateBy(BTContract_Block_Type::CONTRACT_BLOCK_INVERSE), Swap::EXContractArea::inverse);
    EXPECT_EQ(Swap::introduce(BTContract_Block_Type::CONTRACT_BLOCK_UNKOWN), "");
}

TEST_F(ContractDefinition, DisplayNamePrefersTheAliasThenMarksInverseAndSimulatedContracts) {
    // Classifications 3 and 4 append the margin coin to the symbol, while 1 shows the symbol
    // alone. The alias replaces the whole name, so no suffix follows it even for classification 3.
    EXPECT_EQ(contractOf(R"({"symbol": "BTCUSD", "marginCoin": "BTC", "classification": "3"})").showName(),
              "BTCUSD-BTC");
    EXPECT_EQ(contractOf(R"({"symbol": "ETHUSD", "marginCoin": "ETH", "classification": "4"})").showName(),
              "ETHUSD-ETH");
    EXPECT_EQ(contractOf(R"({"symbol": "BTCUSDT", "marginCoin": "USDT", "classification": "1"})").showName(),
              "BTCUSDT");
    EXPECT_EQ(contractOf(R"({"symbol": "BTCUSD", "classification": "3", "contractOtherName": "Alias"})").showName(),
              "Alias");
    EXPECT_EQ(contractOf(R"({"deliveryKind": "7"})").deliveryKindIntroduce(), "");
}

TEST_F(ContractDefinition, FundingTimesCountFromTheServerClock) {
    // The start of the day, from which the funding times are counted.
    const double start = *Swap::EXSDateTools::dateFor(0, 0, 0);
    const auto contract = contractOf(R"({"capitalFrequency": "8", "capitalStartTime": "0"})");
    // The times cover the day and run past its end: with 8 hours they are 0, 8, 16, 24 and 32,
    // which is 24 / 8 + 2 = 5 entries. By the same count a frequency of 1 hour gives 26.
    ASSERT_EQ(contract.pointTimeArr.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(contract.pointTimeArr[i], start + i * 8 * 3600.0);
    EXPECT_EQ(contractOf(R"({"capitalFrequency": "1", "capitalStartTime": "0"})").pointTimeArr.size(), 26u);
    // The frequency must be a positive whole number. Anything else gives no times at all, and so
    // does a missing start time below.
    for (const char* frequency : {"abc", "", "0", "-8", "8.5"}) {
        EXPECT_TRUE(contractOf(std::string(R"({"capitalStartTime": "0", "capitalFrequency": ")") + frequency + R"("})")
                        .pointTimeArr.empty())
            << frequency;
    }
    EXPECT_TRUE(contractOf(R"({"capitalFrequency": "8"})").pointTimeArr.empty());

    // The server is at 09:00 today whatever the device clock says.
    auto& store = Swap::EXSwapPublicInfo::shared();
    // The offset is added to the device clock to get server time, so this value puts the server
    // nine hours after the start of the day. The next funding is then at 16:00, seven hours away.
    store.localAndRemoteTimeInterval = start + 9 * 3600.0 - platform::RunLoop::wallTime();
    EXPECT_EQ(contract.nextRateTime(), start + 16 * 3600.0);
    EXPECT_DOUBLE_EQ(*contract.intervalForNextRateTime(), 7 * 3600.0);
    EXPECT_EQ(contract.currentCountdownValue(), "07:00:00");
    // The time after 16:00 is hour 24, which is shown as "00:00" of the next day.
    EXPECT_EQ(contract.currentAndNextRateTime(), (std::pair<std::string, std::string>{"16:00", "00:00"}));

    // The later time is the list's last entry: nothing to pair it with.
    auto three = contract;
    // Only hours 0, 8 and 16 remain. 16:00 is still next but has no successor, so both texts come
    // back empty rather than just the second.
    three.pointTimeArr.resize(3);
    EXPECT_EQ(three.currentAndNextRateTime(), (std::pair<std::string, std::string>{}));
    // Past every funding time there is no countdown.
    store.localAndRemoteTimeInterval = start + 40 * 3600.0 - platform::RunLoop::wallTime();
    // The last entry is at hour 32, so hour 40 lies beyond the whole list.
    EXPECT_FALSE(contract.intervalForNextRateTime());
    EXPECT_EQ(contract.currentCountdownValue(), "");
}

TEST_F(ContractDefinition, RecommendationsAreTheFirstSixBySortAllSelected) {
    std::vector<EXContractsModel> contracts;
    // The sort value falls as the id rises: id 1 gets 9 and id 8 gets 2. Ascending sort therefore
    // reverses the order of insertion, and the first six are ids 8 down to 3.
    for (int id = 1; id <= 8; ++id) {
        EXContractsModel contract;
        contract.instrument_id = id;
        contract.symbol = "C" + std::to_string(id);
        contract.sort = 10 - id;
        contracts.push_back(contract);
    }
    Swap::EXSwapPublicInfo::shared().setSwapInfo(contracts);
    const auto items = EXContractsModel::getSwapRecommandList();
    ASSERT_EQ(items.size(), 6u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->index, std::to_string(8 - i));
        EXPECT_EQ(items[i]->subtitle, "C" + std::to_string(8 - i));
        EXPECT_TRUE(items[i]->isSelected);
        EXPECT_TRUE(items[i]->sigle);
    }
    // Replacing the shared store with a fresh one checks the empty case and also drops the
    // contracts set above, which would otherwise remain for later tests in the process.
    Swap::EXSwapPublicInfo::shared() = Swap::EXSwapPublicInfo{};
    EXPECT_TRUE(EXContractsModel::getSwapRecommandList().empty());
}

}  // namespace
