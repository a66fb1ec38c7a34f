#include "swap/models/EXSCoinMapEntity.hpp"

#include "keelbase/foundation/AmountText.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/foundation/Json.hpp"

using namespace Swap;

namespace {

EXSCoinMapEntity pair(const char* json) {
    return platform::makeRecordFromJson<EXSCoinMapEntity>(json).value();
}

}  // namespace

TEST(EXSCoinMapEntity, DepthStepsGiveDecimalsAndDisplayTexts) {
    struct Case {
        const char* depth;
        std::vector<int> decimals;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases{
        {"0.00001,0.0001,0.001", {5, 4, 3}, {"0.00001", "0.0001", "0.001"}},
        {"0.01", {2}, {"0.01"}},
        {"0.1,1", {1, 0}, {"0.1", "1"}},
        // Whole steps of ten and more merge by tens: they keep their meaning.
        {"1,10", {0, 0}, {"1", "10"}},
        {"0.01,0.1,1,10,100", {2, 1, 0, 0, 0}, {"0.01", "0.1", "1", "10", "100"}},
        {"", {-1}, {""}},
        {"0.01,", {2, -1}, {"0.01", ""}},
        // A step finer than any figure shows is held to the finest one.
        {"0.000000000000000000000000000001", {18}, {"0.000000000000000001"}},
    };
    for (const auto& c : cases) {
        auto p = makeRecord<EXSCoinMapEntity>(platform::Value::Object{{"depth", c.depth}}).value();
        EXPECT_EQ(p.depthArray, c.decimals) << c.depth;
        EXPECT_EQ(p.depthArrayShow, c.shown) << c.depth;
    }
}

TEST(EXSCoinMapEntity, FillingAgainFromItsOwnExportKeepsOneSetOfSteps) {
    auto p = pair(R"({"depth": "0.01,0.1", "name": "BTC/USDT"})");
    auto again = makeRecord<EXSCoinMapEntity>(exportRecord(p)).value();
    EXPECT_EQ(again.depthArray, (std::vector<int>{2, 1}));
    again.truncationDepth("0.001");
    EXPECT_EQ(again.depthArray, (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(again.depthArrayShow.size(), 2u);
}

TEST(EXSCoinMapEntity, SortKeyReadsOnlyWholeNumbers) {
    struct Case {
        const char* json;
        double doubleSort;
    };
    const std::vector<Case> cases{
        {R"({"sort": 12})", 12.0},      {R"({"sort": "12"})", 12.0},
        {R"({"sort": "3.5"})", 3.5},    {R"({"sort": ""})", 1000.0},
        {R"({"sort": "12a"})", 1000.0}, {R"({"sort": " 12"})", 1000.0},
        {R"({"sort": "-2"})", -2.0},    {R"({})", 1000.0},
    };
    for (const auto& c : cases) EXPECT_EQ(pair(c.json).doubleSort, c.doubleSort) << c.json;
}

TEST(EXSCoinMapEntity, NameGivesBaseQuoteAndShownName) {
    EXPECT_FALSE(pair("{}").isSwap);
    EXPECT_TRUE(pair(R"({"isSwap": true, "name": "BTC/USDT"})").isSwap);
    auto p = pair(R"({"name": "BTC/USDT", "marketName": "X"})");
    EXPECT_EQ(p.coinName, "BTC");
    EXPECT_EQ(p.marketName, "USDT");
    EXPECT_EQ(p.showName, "BTC/USDT");

    auto noSlash = pair(R"({"name": "ETH", "marketName": "sent", "showName": "Ether"})");
    EXPECT_EQ(noSlash.coinName, "ETH");
    EXPECT_EQ(noSlash.marketName, "sent");
    EXPECT_EQ(noSlash.showName, "Ether");
}

// Held to 0..18 as the chart engine holds its own: a pair sent with 100000
// padded its figures to tens of thousands of zeros.
// A precision not sent (or no number) falls back to eight places; one sent
// is kept as its whole count, beyond the places a figure has or not, so that
// the formatters draw "--" at it, and a number that is no whole count reads
// as one past every bound.
TEST(EXSCoinMapEntity, PrecisionsFallBackToEightOnlyWhenNoneIsSent) {
    constexpr int kNone = Keelbase::kNoFigureCount;
    struct Case {
        const char* price;
        int decimals;
    };
    for (const auto& c : std::vector<Case>{{"", 8},
                                           {"abc", 8},
                                           {"2.5", kNone},
                                           {"1e400", kNone},
                                           {"0", 0},
                                           {"6", 6},
                                           {"+3", 3},
                                           {"-1", -1},
                                           {"+-1", 8},
                                           {" 4", 8},
                                           {"18", 18},
                                           {"19", 19},
                                           {"50", 50},
                                           {"100000", kNone},
                                           {"99999999999999999999", kNone},
                                           {"007", 7}}) {
        EXSCoinMapEntity p;
        p.price = c.price;
        p.volume = c.price;
        EXPECT_EQ(p.priceDecimal(), c.decimals) << c.price;
        EXPECT_EQ(p.volDecimal(), c.decimals) << c.price;
    }
    // A number from the server arrives as its text, its count as sent.
    EXPECT_EQ(pair(R"({"price": 4, "volume": 2})").priceDecimal(), 4);
    const auto huge = pair(R"({"price": 100000, "volume": "-2"})");
    EXPECT_EQ(huge.price, std::to_string(kNone));
    EXPECT_EQ(huge.volume, "-2");
    EXPECT_EQ(pair(R"({"price": "x"})").price, "x");
    EXPECT_EQ(pair(R"({"price": 2.5})").price, std::to_string(kNone));
}

TEST(EXSCoinMapEntity, SymbolsWithEtfsSplitAtEveryComma) {
    EXSCoinMapEntity p;
    p.symbol = "s0";
    EXPECT_EQ(p.getAllSymbolsAndETFs(), (std::vector<std::string>{"s0"}));
    p.etfUpAndDown = {"s1", "s2"};
    EXPECT_EQ(p.getAllSymbolsAndETFs(), (std::vector<std::string>{"s0", "s1", "s2"}));
    p.etfUpAndDown = {"s1,s3"};
    EXPECT_EQ(p.getAllSymbolsAndETFs(), (std::vector<std::string>{"s0", "s1", "s3"}));
}
