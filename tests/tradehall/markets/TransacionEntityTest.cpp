/*
 * Checks how deal rows, the ticker head and a depth line turn exchange JSON into texts ready for
 * display. The tests parse a small JSON object, hand it to setEntityWithDict and compare the
 * resulting strings. Precisions are set on the entity before the dictionary is applied, and
 * surplus digits are cut, neither rounded nor padded. Absent values end as an empty text or as
 * dashes, depending on the field.
 */
#include "tradehall/base/core/market/TransacionEntity.hpp"

#include <gtest/gtest.h>

#include "keelbase/foundation/DateTools.hpp"
#include "platform/foundation/Json.hpp"

using namespace Tradehall;

namespace {

platform::Value::Object rowObject(const char* json) {
    // The parse result is dereferenced unchecked, so the text passed in must be a valid JSON
    // object.
    return *platform::json::parse(json)->object();
}

TransacionEntity dealRow(const char* json, const std::string& priceDecimals, const std::string& volumeDecimals) {
    TransacionEntity deal;
    deal.coinMapEntity.price = priceDecimals;
    deal.coinMapEntity.volume = volumeDecimals;
    deal.setEntityWithDict(rowObject(json));
    return deal;
}

TEST(TransacionEntity, DealIsCutToThePairsPrecisionsWithoutPadding) {
    const auto deal =
        dealRow(R"({"ts": 1700000000123, "side": "BUY", "price": "27000.5000", "vol": "0.123456"})", "2", "4");
    // The milliseconds are dropped: 1700000000123 is read as second 1700000000. Formatting the
    // expected text with the same helper keeps the test independent of the local time zone.
    EXPECT_EQ(deal.time, Keelbase::DateTools::strToTimeString("1700000000", "HH:mm:ss"));
    EXPECT_EQ(deal.side, "BUY");
    EXPECT_EQ(deal.price, "27000.5");
    // Rounding to four decimals would give 0.1235, so this value tells a cut from a rounding.
    EXPECT_EQ(deal.vol, "0.1234");

    // No readable precision keeps the texts as delivered.
    const auto plain = dealRow(R"({"ts": "1700000000123", "price": "27000.5000", "vol": 7.50})", "", "x");
    EXPECT_EQ(plain.price, "27000.5000");
    // The volume came as a bare JSON number, yet its trailing zero survives.
    EXPECT_EQ(plain.vol, "7.50");
    EXPECT_EQ(plain.side, "");
}

TEST(TransacionEntity, ShortOrMissingTimeKeepsDashesAndMissingFieldsAreEmpty) {
    const auto noTime = dealRow(R"({"side": "SELL", "price": "1"})", "", "");
    EXPECT_EQ(noTime.time, "--");
    EXPECT_EQ(noTime.vol, "");
    // Nine digits are too few for a time, and the text "null" counts as missing just like a JSON
    // null.
    const auto shortTime = dealRow(R"({"ts": "123456789", "price": null, "vol": "null"})", "", "");
    EXPECT_EQ(shortTime.time, "--");
    EXPECT_EQ(shortTime.price, "");
    EXPECT_EQ(shortTime.vol, "");
}

TEST(TransactionHeadEntity, ChangeIsAPercentWithoutSignOrPercentAndFallsToZeroLoseTheMinus) {
    struct Row {
        const char* rose;
        const char* shown;
        bool rising;
    };
    // The ratio is multiplied by 100 and cut to two decimals: -0.04567 gives -4.56. For -0.00001
    // the percent is -0.001, which is cut to 0, so the minus goes and the row counts as rising.
    // 0.0153 would show as 1.52 if its product fell slightly below 1.53.
    const Row rows[] = {
        {"0.0123", "1.23", true}, {"-0.04567", "-4.56", false}, {"0", "0", true},
        {"0.000001", "0", true},  {"-0.000001", "0", true},     {"0.0153", "1.53", true},
        {"-0.2", "-20", false},   {"-0.00001", "0", true},      {"", "--", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.rose);
        TransactionHeadEntity head;
        platform::Value::Object ticker{{"rose", platform::Value(row.rose)}};
        head.setEntityWithDict(ticker);
        EXPECT_EQ(head.rose, row.shown);
        EXPECT_EQ(head.riseorfail, row.rising);
    }
    // Text that is no number is formatted as the kit does and never reads as a rise of zero.
    TransactionHeadEntity odd;
    odd.setEntityWithDict(rowObject(R"({"rose": "abc"})"));
    EXPECT_NE(odd.rose, "0");
}

TEST(TransactionHeadEntity, PricesAreCutToThePrecisionAndAmountsShownAsDelivered) {
    TransactionHeadEntity head;
    head.precision = 2;
    head.setEntityWithDict(rowObject(
        R"({"amount": "123.456789", "close": "", "high": "27123.4599", "low": 27000, "open": "26999.999",
            "vol": 0.10000000000000001})"));
    EXPECT_EQ(head.amount, "123.456789");
    EXPECT_EQ(head.close, "--");
    EXPECT_EQ(head.high, "27123.45");
    EXPECT_EQ(head.low, "27000");
    EXPECT_EQ(head.open, "26999.99");
    // A double cannot tell this number from 0.1, so the match shows that the digits were taken
    // from the JSON text.
    EXPECT_EQ(head.vol, "0.10000000000000001");
    EXPECT_EQ(head.rose, "--");
    EXPECT_TRUE(head.rmb.empty());

    TransactionHeadEntity empty;
    empty.setEntityWithDict({});
    // With nothing delivered, amount stays empty while vol and high turn to dashes.
    EXPECT_EQ(empty.amount, "");
    EXPECT_EQ(empty.vol, "--");
    EXPECT_EQ(empty.high, "--");
}

TEST(TransactionDepthEntity, NewLineHasDashesAndZeroCumulativeAmounts) {
    const TransactionDepthEntity line;
    for (const auto* text : {&line.buys, &line.buysNum, &line.asks, &line.asksNum}) EXPECT_EQ(*text, "--");
    EXPECT_EQ(line.askslength, "0");
    EXPECT_EQ(line.buyslength, "0");
}

}  // namespace
