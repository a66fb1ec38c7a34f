#include "swap/models/EXCOStreamRecords.hpp"

#include <gtest/gtest.h>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/foundation/Json.hpp"

namespace {

platform::ValueObject objectOf(std::string_view json) {
    auto parsed = platform::json::parse(json);
    return parsed && parsed->object() ? *parsed->object() : platform::ValueObject{};
}

TEST(ContractStreamRecordsTest, TickerChangeIsShownWithSignTwoDecimalsAndColour) {
    struct Row {
        const char* rose;
        const char* shown;
        int trend;  // 1 up, -1 down, 0 neutral
    };
    const Row rows[] = {{"0.0123", "+1.23%", 1}, {"-0.05", "-5.00%", -1}, {"-0.1", "-10.00%", -1},
                        {"0.000", "0.00%", 0},   {"", "--", 0},           {"abc", "--", 0}};
    for (const auto& row : rows) {
        platform::ValueObject tick{{"rose", platform::Value(row.rose)}};
        const auto model = Swap::EXCOTickerModel::fromDictionary(tick);
        EXPECT_EQ(model.showRose, row.shown) << row.rose;
        const auto expected = row.trend > 0   ? Keelbase::ThemekLine::up()
                              : row.trend < 0 ? Keelbase::ThemekLine::down()
                                              : Keelbase::ThemeLabel::colorMedium();
        EXPECT_EQ(model.themeColor(), expected) << row.rose;
    }
}

TEST(ContractStreamRecordsTest, MessageKeepsNumbersAsTheirWrittenText) {
    const auto model = Swap::EXCOMarketWsModel::fromDictionary(objectOf(
        R"({"channel":"market_btcusdt_ticker","ts":1700000000123,"tick":{"close":61234.50000000000001,"vol":12}})"));
    EXPECT_EQ(model.ts, "1700000000123");
    EXPECT_EQ(model.tick.close, "61234.50000000000001");
    EXPECT_EQ(model.tick.vol, "12");
}

TEST(ContractStreamRecordsTest, DepthPointsAreAsksThenBidsWithTheLargerSideTotal) {
    auto asksOnly =
        Swap::EXSContractWsDepthModel::fromDictionary(objectOf(R"({"tick":{"asks":[["100.5","2"],["101",3],["7"]]}})"));
    ASSERT_EQ(asksOnly.depthDatas.size(), 2u);
    EXPECT_DOUBLE_EQ(asksOnly.depthDatas[0].value, 100.5);
    EXPECT_DOUBLE_EQ(asksOnly.depthDatas[1].amount, 3);
    EXPECT_EQ(asksOnly.depthDatas[1].type, Swap::COKDepthChartItemType::ask);
    EXPECT_FLOAT_EQ(asksOnly.depthMaxAmount, 5);

    auto both = Swap::EXSContractWsDepthModel::fromDictionary(
        objectOf(R"({"tick":{"asks":[[1,4]],"buys":[[0.9,3],[0.8,4]]}})"));
    ASSERT_EQ(both.depthDatas.size(), 3u);
    EXPECT_EQ(both.depthDatas[0].type, Swap::COKDepthChartItemType::ask);
    EXPECT_EQ(both.depthDatas[2].type, Swap::COKDepthChartItemType::bid);
    EXPECT_FLOAT_EQ(both.depthMaxAmount, 7);

    auto none = Swap::EXSContractWsDepthModel::fromDictionary(objectOf(R"({"channel":"x"})"));
    EXPECT_TRUE(none.depthDatas.empty());
    EXPECT_FLOAT_EQ(none.depthMaxAmount, 0);
}

TEST(ContractStreamRecordsTest, DealTimeComesFromTheFirstTenDigitsOfTs) {
    auto deals = Swap::EXCODealTickModel::fromDictionary(objectOf(
        R"({"channel":"c","tick":{"data":[{"ts":1700000000123,"side":"BUY","price":"1.5","vol":"2"},7,{"ts":"170000000"}]}})"));
    ASSERT_TRUE(deals.tick);
    ASSERT_EQ(deals.tick->data.size(), 2u);
    EXPECT_NE(deals.tick->data[0].time, "--");
    EXPECT_EQ(deals.tick->data[0].time.size(), 8u);
    EXPECT_EQ(deals.tick->data[0].side, "BUY");
    EXPECT_EQ(deals.tick->data[1].time, "--");
}

}  // namespace
