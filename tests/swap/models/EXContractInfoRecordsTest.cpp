#include "swap/models/EXContractInfoRecords.hpp"

#include <gtest/gtest.h>

#include "platform/foundation/Json.hpp"
#include "swap/maths/EXSDecimalText.hpp"

namespace {

platform::ValueObject infoRecordJson(std::string_view text) {
    auto value = platform::json::parse(text);
    EXPECT_TRUE(value && value->object()) << text;
    return value && value->object() ? *value->object() : platform::ValueObject{};
}

TEST(ContractInfoRecords, LadderRepliesNestEachTierListInAnObjectOfItsName) {
    const auto ladder = Swap::EXContractLadderInfo::fromDictionary(infoRecordJson(R"({
        "ladderList": {"ladderList": [
            {"level": 1, "minPositionValue": "0", "maxPositionValue": "100000", "minMarginRate": 0.01},
            {"level": "2", "minMarginRate": "0.02"}, 7,
            {"level": "3"}]},
        "leverList": {"leverList": [{"lever": "20", "maxHoldAmount": "5000"}]},
        "leverCeiling": {"20": 5000, "50": 1000.5, "bad": "x"},
        "extra": true})"));
    ASSERT_EQ(ladder.ladderList.ladderList.size(), 3u);  // the bare number is skipped
    EXPECT_EQ(ladder.ladderList.ladderList[0].level, "1");
    EXPECT_EQ(ladder.ladderList.ladderList[0].minMarginRate, "0.01");
    EXPECT_EQ(ladder.ladderList.ladderList[2].level, "3");
    EXPECT_EQ(ladder.ladderList.ladderList[2].minMarginRate, "");
    ASSERT_EQ(ladder.leverList.leverList.size(), 1u);
    EXPECT_EQ(ladder.leverList.leverList[0].maxHoldAmount, "5000");
    EXPECT_EQ(ladder.leverCeiling, (std::map<std::string, std::string>{{"20", "5000"}, {"50", "1000.5"}}));
    EXPECT_EQ(ladder.marginRateText(), "1.00%");
}

TEST(ContractInfoRecords, MissingOrMisshapenTierListsStayEmpty) {
    for (const char* text : {R"({})", R"({"ladderList": [{"level": "1"}], "leverList": null, "leverCeiling": []})",
                             R"({"ladderList": {"ladderList": {"level": "1"}}})"}) {
        const auto ladder = Swap::EXContractLadderInfo::fromDictionary(infoRecordJson(text));
        EXPECT_TRUE(ladder.ladderList.ladderList.empty()) << text;
        EXPECT_TRUE(ladder.leverList.leverList.empty()) << text;
        EXPECT_TRUE(ladder.leverCeiling.empty()) << text;
        EXPECT_FALSE(ladder.marginRateText()) << text;
    }
}

TEST(ContractInfoRecords, PercentTextsKeepTwoDecimalsWithoutFloatingPoint) {
    const struct {
        const char* rate;
        const char* shown;
    } cases[] = {{"0.005", "0.50%"},    {"0.0123456", "1.23%"}, {"0.01", "1.00%"},
                 {"", "0.00%"},         {"abc", "--"},          {"1", "100.00%"},
                 {"-0.0025", "-0.25%"}, {"0.00004", "0.00%"},   {"0.123456789012345678901", "12.34%"}};
    for (const auto& c : cases) EXPECT_EQ(Swap::toPercentString(c.rate, 2, false), c.shown) << c.rate;
    EXPECT_EQ(Swap::toPercentString("1.5", 2, true), "1.50%");
}

TEST(ContractInfoRecords, FillsSkipNonObjectsAndHoldNumbersAsText) {
    const auto fills = Swap::EXContractTradeDetailListModel::fromDictionary(infoRecordJson(R"({"tradeList": [
        {"price": 27000.5, "volume": "3", "fee": "0.12", "feeCoinPrecision": "4", "id": 9007199254740993},
        5,
        {"price": "1", "feeCoinPrecision": 2}]})"));
    ASSERT_EQ(fills.tradeList.size(), 2u);
    EXPECT_EQ(fills.tradeList[0].price, "27000.5");
    EXPECT_EQ(fills.tradeList[0].id, "9007199254740993");
    EXPECT_EQ(fills.tradeList[0].feeCoinPrecision, 4);
    EXPECT_EQ(fills.tradeList[1].feeCoinPrecision, 2);
    EXPECT_EQ(fills.tradeList[1].fee, "");
}

TEST(ContractInfoRecords, InsuranceAndFundingListsConvertEachListOnItsOwn) {
    const auto fund = Swap::EXSInstranceModel::fromDictionary(infoRecordJson(R"({
        "brokenLineList": [{"ctime": "1700000000000", "amount": "12.5"}, {"ctime": "1700000060000"}, "x"],
        "other": 1})"));
    ASSERT_EQ(fund.brokenLineList.size(), 2u);
    EXPECT_EQ(fund.brokenLineList[1].amount, "");  // still counts and keeps its place
    EXPECT_EQ(fund.brokenLineList[1].ctime, "1700000060000");
    EXPECT_TRUE(fund.historyList.empty());

    const auto rates = Swap::EXSFundingRateModel::fromDictionary(infoRecordJson(R"({
        "historyList": [{"amount": 0.0001, "ctime": 1700000000, "contractName": "BTC-USDT"}],
        "brokenLineList": []})"));
    ASSERT_EQ(rates.historyList.size(), 1u);
    EXPECT_EQ(rates.historyList[0].amount, "0.0001");
    EXPECT_EQ(rates.historyList[0].ctime, "1700000000");
    EXPECT_TRUE(rates.brokenLineList.empty());

    const auto balance = Swap::EXSInstrunceblanceAmountModel::fromDictionary(infoRecordJson(R"({"amount": "88.1"})"));
    EXPECT_EQ(balance.amount, "88.1");
    EXPECT_EQ(balance.showString, "");
}

}  // namespace
