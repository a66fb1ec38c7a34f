/*
 * Parses small JSON objects into the market records and checks what each field holds afterwards.
 * Each input is turned into a JSON object by one helper and then handed to a record's own mapping,
 * so these tests need neither a connection nor stored state. Most cases mix numbers with numeric
 * strings, or leave out or damage a value, because the defaults and dropped entries are as much a
 * part of the contract as the values read. The last two tests cover a separate bar type that is
 * filled in place and can be encoded and decoded.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/foundation/Json.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tradehall/base/core/market/ContractWsDepthModel.hpp"
#include "tradehall/base/core/market/KLineChartItem.hpp"

using namespace Tradehall;

namespace {

// Both the parse result and its object are dereferenced unchecked, so the text passed in must be
// valid JSON with an object at its root.
platform::Value::Object klineObject(const char* json) {
    return *platform::json::parse(json)->object();
}

// The id wins over the "time" key: 600 is expected although the frame says 1. The change is close
// minus open, 110 - 100 = 10, and the ratio is that change as a percentage of the open, 10 / 100 *
// 100 = 10.
TEST(KLineChartItem, IdSetsTimeAndOpenDerivesTheChangeFromClose) {
    const auto bar = KLineChartItem::fromDictionary(klineObject(
        R"({"id": 600, "time": 1, "open": 100, "close": "110", "high": 111, "low": 99, "vol": 5, "amount": 520,
            "ds": "d", "tradeId": 77})"));
    EXPECT_EQ(bar.id(), 600);
    EXPECT_EQ(bar.time, 600);
    EXPECT_DOUBLE_EQ(bar.amplitude, 10);
    EXPECT_DOUBLE_EQ(bar.amplitudeRatio, 10);
    EXPECT_DOUBLE_EQ(bar.close, 110);
    EXPECT_EQ(bar.tradeId.str(), "77");
    EXPECT_EQ(bar.ds.str(), "d");

    // An open of 0 gives no base for a ratio, so the change stays 0 as well instead of becoming 5
    // - 0 = 5.
    const auto flat = KLineChartItem::fromDictionary(klineObject(R"({"open": 0, "close": 5})"));
    EXPECT_DOUBLE_EQ(flat.amplitude, 0);
    EXPECT_DOUBLE_EQ(flat.amplitudeRatio, 0);
}

TEST(EXKlineModel, FrameIsALiveBarOrAHistoryPage) {
    const auto live = EXKlineModel::fromDictionary(
        klineObject(R"({"channel": "market_btcusdt_kline_1min", "tick": {"id": 60, "open": "1", "close": "2"}})"));
    ASSERT_TRUE(live.tick);
    EXPECT_EQ(live.tick->id(), 60);
    EXPECT_TRUE(live.data.empty());

    // A page carries its bars in "data" and leaves tick unset. The string "junk" is not an object
    // and is skipped, which leaves two bars out of three entries.
    const auto page =
        EXKlineModel::fromDictionary(klineObject(R"({"event_rep": "rep", "data": [{"id": 60}, {"id": 120}, "junk"]})"));
    EXPECT_FALSE(page.tick);
    ASSERT_EQ(page.data.size(), 2u);
    EXPECT_EQ(page.data[1].time, 120);

    const auto empty = EXKlineModel::fromDictionary(klineObject(R"({"data": []})"));
    EXPECT_FALSE(empty.tick);
    EXPECT_TRUE(empty.data.empty());
}

// The ask [5] has a price but no amount and yields no item, so two asks and one bid make three
// items, asks first. The maximum is the larger of the two side totals: asks 2 + 3 = 5, bids 10, so
// 10.
TEST(ContractWsDepthModel, LevelsBecomeChartItemsWithTheLargerSideTotal) {
    const auto depth = ContractWsDepthModel::fromDictionary(
        klineObject(R"({"channel": "c", "tick": {"asks": [[1, 2], [1.1, 3], [5]], "buys": [["0.9", "10"]]}})"));
    ASSERT_EQ(depth.depthDatas.size(), 3u);
    EXPECT_EQ(depth.depthDatas[0].type, COKDepthChartItemType::ask);
    EXPECT_DOUBLE_EQ(depth.depthDatas[1].value, 1.1);
    EXPECT_EQ(depth.depthDatas[2].type, COKDepthChartItemType::bid);
    EXPECT_DOUBLE_EQ(depth.depthDatas[2].amount, 10);
    EXPECT_FLOAT_EQ(depth.depthMaxAmount, 10);
    // Without the second argument the raw levels are not kept once the items are built.
    EXPECT_TRUE(depth.tick && depth.tick->asks.empty());

    // Kept levels give the same items again.
    auto kept = ContractWsDepthModel::fromDictionary(
        klineObject(R"({"tick": {"asks": [[1, 2], [1.1, 3], [5]], "buys": [["0.9", "10"]]}})"), true);
    ASSERT_EQ(kept.tick->asks.size(), 3u);
    // Emptying the items first shows that the second mapping rebuilds them from the kept levels.
    // The short level is still among those and is skipped again.
    kept.depthDatas.clear();
    kept.didFinishMapping();
    EXPECT_EQ(kept.depthDatas.size(), 3u);
    EXPECT_FLOAT_EQ(kept.depthMaxAmount, 10);

    const auto none = ContractWsDepthModel::fromDictionary(klineObject(R"({"channel": "c"})"));
    EXPECT_TRUE(none.depthDatas.empty());
    EXPECT_EQ(none.depthMaxAmount, 0);
}

// The input is a fraction and the text a percentage cut, not rounded, to two decimals: -0.04567 is
// -4.567 percent and shows as -4.56. Text that is no number counts as 0.
TEST(TickItem, ChangeTextHasSignNoPercentAndDropsTheSignOfAZeroFall) {
    enum class Tone { up, down };
    struct Row {
        const char* rose;
        const char* shown;
        Tone tone;
        bool rising;
    };
    const Row rows[] = {
        {"0.0123", "+1.23", Tone::up, true},
        {"-0.04567", "-4.56", Tone::down, false},
        {"0", "0.00", Tone::up, true},
        {"0.000001", "+0.00", Tone::up, true},
        {"-0.000001", "0.00", Tone::down, true},
        {"abc", "0.00", Tone::up, true},
        {"", "0.00", Tone::up, true},
        {"-0.2", "-20.00", Tone::down, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.rose);
        TickItem item;
        item.setRose(row.rose);
        EXPECT_EQ(item.rose, row.shown);
        EXPECT_EQ(item.originRose, row.rose);
        EXPECT_EQ(item.riseorfail == 1, row.rising);
        // The colour can differ from riseorfail: -0.000001 shows as 0.00 and counts as rising, yet
        // keeps the colour of a fall.
        EXPECT_TRUE(testsupport::sameColor(
            item.roseTxtColor, row.tone == Tone::up ? Keelbase::ThemekLine::up() : Keelbase::ThemekLine::down()));
    }
}

TEST(EXKlineTictModel, EachTickerFieldLandsInItsOwnPlaceAndWhatIsMissingKeepsItsDefault) {
    struct Row {
        const char* frame;
        std::vector<std::string> fields;  // amount, open, high, vol, low, close, rose, originRose
        std::optional<std::string> ts;
    };
    const Row rows[] = {
        {R"({"ts": 1700000000123, "tick": {"amount": "5.5", "open": "1", "high": "3", "vol": "7", "low": "0.5",
             "close": "2", "rose": "0.0123"}})",
         {"5.5", "1", "3", "7", "0.5", "2", "+1.23", "0.0123"},
         "1700000000123"},
        // Numbers as numbers, in another order, beside keys nobody reads.
        {R"({"tick": {"close": 2.5, "rose": -0.2, "low": 1, "lows": "x", "vol": 9, "high": 4, "open": 3,
             "amount": 11, "opens": "y", "id": 1}})",
         {"11", "3", "4", "9", "1", "2.5", "-20.00", "-0.2"},
         std::nullopt},
        // A null is no value; a missing change stays unshown.
        {R"({"ts": null, "tick": {"close": null, "open": "1", "rose": null}})",
         {"", "1", "--", "--", "--", "--", "--", ""},
         std::nullopt},
        {R"({"ts": "9", "tick": {}})", {"", "--", "--", "--", "--", "--", "--", ""}, "9"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.frame);
        const auto model = EXKlineTictModel::fromDictionary(klineObject(row.frame));
        ASSERT_TRUE(model.tick);
        const TickItem& t = *model.tick;
        // The order here must match the fields column above. The defaults differ: amount and
        // originRose start empty, the other six as "--".
        EXPECT_EQ((std::vector<std::string>{t.amount, t.open, t.high, t.vol, t.low, t.close, t.rose, t.originRose}),
                  row.fields);
        EXPECT_EQ(model.ts, row.ts);
    }
    // A tick that is not an object leaves the record without one, whereas the empty object above
    // still gives a tick full of defaults.
    EXPECT_FALSE(EXKlineTictModel::fromDictionary(klineObject(R"({"tick": "none"})")).tick);
}

TEST(EXDealTickModel, DealsGetTheirTimeOfDayAndThePairsPrecisions) {
    const auto frame = klineObject(
        R"({"channel": "market_btcusdt_trade_ticker",
            "data": [{"ts": 1700000000123, "side": "BUY", "price": "27000.5", "vol": "0.123456"},
                     {"ts": "123456789", "side": "SELL", "price": "1", "vol": "2"}]})");
    const auto plain = EXDealTickModel::fromDictionary(frame);
    ASSERT_EQ(plain.data.size(), 2u);
    // The expected text comes from the same formatter, given the timestamp without its last three
    // digits (milliseconds), so the check does not depend on a time zone. The nine-digit timestamp
    // of the second deal shows as "--".
    EXPECT_EQ(plain.data[0].time, Keelbase::DateTools::strToTimeString("1700000000", "HH:mm:ss"));
    EXPECT_EQ(plain.data[0].price, "27000.5");
    EXPECT_EQ(plain.data[1].time, "--");
    EXPECT_FALSE(plain.tick);

    // Here price and volume hold numbers of decimals, not amounts. With 2 the price 27000.5 is
    // padded to 27000.50; with 4 the volume 0.123456 is cut to 0.1234, where rounding would give
    // 0.1235.
    CoinMapEntity pair;
    pair.price = "2";
    pair.volume = "4";
    const auto formatted = EXDealTickModel::fromDictionary(frame, pair);
    EXPECT_EQ(formatted.data[0].price, "27000.50");
    EXPECT_EQ(formatted.data[0].vol, "0.1234");

    const auto pushed =
        EXDealTickModel::fromDictionary(klineObject(R"({"tick": {"data": [{"ts": 1700000000000, "price": "1"}]}})"));
    ASSERT_TRUE(pushed.tick);
    EXPECT_EQ(pushed.tick->data.size(), 1u);
}

}  // namespace

namespace {

TEST(KlineChartData, HistoryBarsTakeTheirTimeFromIdLiveOnesFromTs) {
    const auto bar = klineObject(R"({"id": 60, "ts": 120000, "open": "100", "close": 110, "high": 111, "low": 99,
                                     "vol": "5"})");
    KlineChartData history;
    history.setEntityWithDict(bar);
    EXPECT_EQ(history.time, 60);
    EXPECT_DOUBLE_EQ(history.amplitude, 10);
    EXPECT_DOUBLE_EQ(history.amplitudeRatio, 10);
    EXPECT_DOUBLE_EQ(history.vol, 5);

    KlineChartData live;
    // The type has to be set before the fill, since it decides the source of the time: "Now" takes
    // ts in milliseconds, 120000 / 1000 = 120, and ignores the id 60.
    live.type = "Now";
    live.setEntityWithDict(bar);
    EXPECT_EQ(live.time, 120);

    // An id given as a string is not read, so the time stays 0, although a string is accepted for
    // open.
    KlineChartData flat;
    flat.setEntityWithDict(klineObject(R"({"id": "60", "open": 0, "close": 3})"));
    EXPECT_EQ(flat.time, 0);
    EXPECT_DOUBLE_EQ(flat.amplitude, 0);
}

TEST(KlineChartData, CodingKeepsEveryFieldAndNeedsAllNineKeys) {
    KlineChartData bar;
    bar.setEntityWithDict(klineObject(R"({"id": 600, "open": 100, "close": 110, "high": 111, "low": 99, "vol": 5})"));
    // The type is set after the fill on purpose: the bar has no ts, so its time must come from the
    // id, as for a history bar.
    bar.type = "Now";
    const auto coded = bar.encode();
    const auto back = KlineChartData::decode(coded);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->time, 600);
    EXPECT_DOUBLE_EQ(back->amplitudeRatio, bar.amplitudeRatio);
    EXPECT_DOUBLE_EQ(back->lowPrice, 99);
    EXPECT_EQ(back->type, "Now");

    // Each round starts from a fresh copy, so exactly one key is missing at a time and decoding
    // must refuse the whole bar.
    for (const char* key : {"type", "time", "vol"}) {
        auto missing = coded;
        missing.erase(key);
        EXPECT_FALSE(KlineChartData::decode(missing)) << key;
    }
    // A key that is present with a value of the wrong kind is refused just like a missing one.
    auto mistyped = coded;
    mistyped.set("type", platform::Value(3));
    EXPECT_FALSE(KlineChartData::decode(mistyped));
}

}  // namespace
