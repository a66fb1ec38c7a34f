/*
 * Checks how contract chart bars are read from JSON and how a message is told apart as one live
 * bar or a page of history. A bar's id doubles as its time, and setting the open price works out
 * the change from the close. Fields are read by key, so the result mustn't depend on the order in
 * which the keys arrive. The last test covers the bar's text fields, whose copies must be
 * independent of each other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/foundation/Json.hpp"
#include "swap/models/EXSKLineChartItem.hpp"

using Swap::EXCOKlineModel;
using Swap::EXSKLineChartItem;

namespace {

// Gives an empty object when the text doesn't parse or isn't an object, so a mistyped row shows up
// as failed expectations rather than a crash.
platform::Value::Object klineBarJson(const std::string& text) {
    auto parsed = platform::json::parse(text);
    return parsed && parsed->object() ? *parsed->object() : platform::Value::Object{};
}

}  // namespace

TEST(ContractBarRecord, IdSetsTheTimeAndOpenDerivesTheChangeFromTheClose) {
    struct Row {
        const char* json;
        std::int64_t time;
        double amplitude, ratio;
    };
    // Amplitude is close minus open, and the ratio is that change in percent of the open. For open
    // 200 and close 190 they are -10 and -10 / 200 * 100 = -5. An open of 0 leaves both at 0,
    // since there is nothing to divide by.
    const Row rows[] = {
        {R"({"id":1700000000,"open":100,"close":105})", 1700000000, 5, 5},
        {R"({"id":"1700000060","open":"200","close":"190"})", 1700000060, -10, -5},
        {R"({"id":1700000120,"open":0,"close":105})", 1700000120, 0, 0},
        // A stray "time" never wins over the bar's id.
        {R"({"time":5,"id":1700000180,"close":1})", 1700000180, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.json);
        const auto bar = EXSKLineChartItem::fromDictionary(klineBarJson(row.json));
        EXPECT_EQ(bar.id(), row.time);
        EXPECT_EQ(bar.time, row.time);
        EXPECT_DOUBLE_EQ(bar.amplitude, row.amplitude);
        EXPECT_DOUBLE_EQ(bar.amplitudeRatio, row.ratio);
    }
}

// Each field from its own key whatever the order of the keys, numbers from
// numbers or numeric texts, and a value of another kind leaves the field.
TEST(ContractBarRecord, EveryFieldReadsItsOwnKeyOnly) {
    // There is no "id" here, so "time" fills the time by itself and id() stays 0. There is no
    // "open" either, so the sent amplitude and ratio stand instead of being derived. "amplitudes"
    // differs from a real key by one letter and must not be taken for it.
    const auto bar = EXSKLineChartItem::fromDictionary(klineBarJson(
        R"({"amplitudeRatio":11,"tradeId":"t9","isSwap":1,"vol":"6","amount":4,"ds":"d8","close":5,"high":3,)"
        R"("low":"2","time":1,"amplitude":10,"unknown":99,"amplitudes":98})"));
    EXPECT_EQ(bar.time, 1);
    EXPECT_EQ(bar.id(), 0);
    EXPECT_DOUBLE_EQ(bar.low, 2);
    EXPECT_DOUBLE_EQ(bar.high, 3);
    EXPECT_DOUBLE_EQ(bar.amount, 4);
    EXPECT_DOUBLE_EQ(bar.close, 5);
    EXPECT_DOUBLE_EQ(bar.vol, 6);
    EXPECT_EQ(bar.ds.str(), "d8");
    EXPECT_EQ(bar.tradeId.str(), "t9");
    EXPECT_TRUE(bar.isSwap);
    EXPECT_DOUBLE_EQ(bar.amplitude, 10);
    EXPECT_DOUBLE_EQ(bar.amplitudeRatio, 11);
    EXPECT_DOUBLE_EQ(bar.open(), 0);

    // The kinds convert differently. The boolean true becomes the text "1" in ds, but the text "1"
    // doesn't turn isSwap on, although the number 1 did above. Arrays, objects and null leave the
    // defaults, and an id that is no number leaves 0.
    const auto odd = EXSKLineChartItem::fromDictionary(
        klineBarJson(R"({"low":[1],"high":{"a":1},"vol":null,"isSwap":"1","ds":true,"tradeId":[2],"id":"x"})"));
    EXPECT_DOUBLE_EQ(odd.low, 0);
    EXPECT_DOUBLE_EQ(odd.high, 0);
    EXPECT_DOUBLE_EQ(odd.vol, 0);
    EXPECT_FALSE(odd.isSwap);
    EXPECT_EQ(odd.ds.str(), "1");
    EXPECT_TRUE(odd.tradeId.empty());
    EXPECT_EQ(odd.id(), 0);
}

TEST(ContractBarRecord, AMessageIsALiveBarOrAPageOfHistory) {
    // A "tick" object marks a live bar, and the history list then stays empty.
    const auto live = EXCOKlineModel::fromDictionary(klineBarJson(
        R"({"channel":"market_e_btcusdt_kline_1min","tick":{"id":60,"open":1,"close":2,"high":3,"low":0.5,"vol":7,"amount":9}})"));
    ASSERT_TRUE(live.tick);
    EXPECT_TRUE(live.data.empty());
    EXPECT_EQ(live.channel, "market_e_btcusdt_kline_1min");
    EXPECT_DOUBLE_EQ(live.tick->high, 3);
    EXPECT_DOUBLE_EQ(live.tick->low, 0.5);
    EXPECT_DOUBLE_EQ(live.tick->vol, 7);
    EXPECT_DOUBLE_EQ(live.tick->amount, 9);

    // A message without "data" and one with an empty list must look the same: no live bar and no
    // history.
    for (const char* empty : {R"({"channel":"c"})", R"({"channel":"c","data":[]})"}) {
        const auto history = EXCOKlineModel::fromDictionary(klineBarJson(empty));
        EXPECT_FALSE(history.tick) << empty;
        EXPECT_TRUE(history.data.empty()) << empty;
    }
    // The ids are out of order on purpose, so that any sorting while reading would show. A caller
    // that needs bars in time order has to sort them itself.
    const auto page = EXCOKlineModel::fromDictionary(klineBarJson(R"({"data":[{"id":120},{"id":60},{"id":180}]})"));
    ASSERT_EQ(page.data.size(), 3u);
    // The page keeps the order it came in.
    EXPECT_EQ(page.data[0].id(), 120);
    EXPECT_EQ(page.data[1].id(), 60);
}

// A bar's texts read as the frame gives them, and a copied bar keeps its own
// texts whatever is later set on the one it was copied from.
TEST(ContractBarRecord, TextsReadAsGivenAndCopiesKeepTheirOwn) {
    struct Row {
        const char* json;
        std::string ds, tradeId;
    };
    // The rows cover a numeric tradeId that reads as "77", null and absent values that both read
    // as empty, and a long text, so that copying is tried with more than a few characters.
    const Row rows[] = {
        {R"({"id":60,"ds":"12/19 10:01","tradeId":"77"})", "12/19 10:01", "77"},
        {R"({"id":60,"tradeId":77})", "", "77"},
        {R"({"id":60,"ds":"","tradeId":null})", "", ""},
        {R"({"id":60})", "", ""},
        {R"({"id":60,"ds":"a text longer than any short string keeps","tradeId":"0"})",
         "a text longer than any short string keeps", "0"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.json);
        auto bar = EXSKLineChartItem::fromDictionary(klineBarJson(row.json));
        EXPECT_EQ(bar.ds.str(), row.ds);
        EXPECT_EQ(bar.tradeId.str(), row.tradeId);
        EXPECT_EQ(bar.ds.empty(), row.ds.empty());
        EXPECT_TRUE(bar.tradeId == row.tradeId);

        // The copies are taken before anything changes. Then the source and one list element are
        // altered in turn, so text shared between copies would show up in kept or in list[0].
        const auto kept = bar;
        std::vector<EXSKLineChartItem> list{bar, bar};
        bar.ds = "changed";
        bar.tradeId = std::string();
        list[1].ds = "";
        EXPECT_EQ(kept.ds.str(), row.ds);
        EXPECT_EQ(kept.tradeId.str(), row.tradeId);
        EXPECT_EQ(list[0].ds.str(), row.ds);
        EXPECT_EQ(list[1].ds.str(), "");
        // Clearing ds on this element must leave its tradeId alone, even though the source bar's
        // tradeId was cleared too.
        EXPECT_EQ(list[1].tradeId.str(), row.tradeId);
        EXPECT_EQ(bar.ds.str(), "changed");
        EXPECT_TRUE(bar.tradeId.empty());
    }
}
