/*
 * Checks how market socket messages become ticker models, above all the change figure that is
 * derived from "rose" as shown text, number and colour. A tick can be mapped alone, with colours
 * read beforehand, or as part of a whole message, and the tests require these routes to agree.
 * They also cover the default ticker of a message without a tick, and the independence of a copy.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/foundation/Json.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tradehall/base/core/models/EXMarketWsModel.hpp"

using namespace Tradehall;

namespace {

// Builds a tick with "rose" as its one entry, so the other fields keep their defaults.
EXTickerModel tickerWithRose(const char* rose) {
    return EXTickerModel::fromDictionary(platform::Value(platform::ValueObject{{"rose", platform::Value(rose)}}));
}

TEST(EXTickerModel, NewTickerShowsNoChangeInTheMediumLabelColour) {
    const EXTickerModel ticker;
    EXPECT_EQ(ticker.showRose, "--");
    EXPECT_EQ(ticker.roseNumber, 0.0f);
    EXPECT_TRUE(testsupport::sameColor(ticker.color, Keelbase::ThemeLabel::colorMedium()));
}

// Digits past the second decimal are dropped, not rounded: -0.04567 is -4.567% and shows as
// -4.56%, where rounding would give -4.57%. Sign and colour follow the number rather than the
// shown text, so 0.000001 reads "+0.00%" in the rising colour, while "0" and "-0" carry no sign.
// Text that is not a number as a whole, such as "0.01x", shows "--".
TEST(EXTickerModel, ChangeIsCutToTwoDecimalsWithSignAndColour) {
    enum class Tone { medium, up, down };
    struct Row {
        const char* rose;
        const char* shown;
        float number;
        Tone tone;
    };
    const Row rows[] = {
        {"0.0123", "+1.23%", 0.0123f, Tone::up},
        {"-0.04567", "-4.56%", -0.04567f, Tone::down},
        {"0", "0.00%", 0.0f, Tone::medium},
        {"-0", "0.00%", 0.0f, Tone::medium},
        {"0.1", "+10.00%", 0.1f, Tone::up},
        {"0.000001", "+0.00%", 0.000001f, Tone::up},
        {"-0.000001", "-0.00%", -0.000001f, Tone::down},
        {"abc", "--", 0.0f, Tone::medium},
        {"", "--", 0.0f, Tone::medium},
        {"0.01x", "--", 0.0f, Tone::medium},
    };
    // If the theme gave these tones one colour, the colour checks below could pass for the wrong
    // tone, so the test stops here.
    ASSERT_FALSE(testsupport::sameColor(Keelbase::ThemekLine::up(), Keelbase::ThemekLine::down()));
    ASSERT_FALSE(testsupport::sameColor(Keelbase::ThemekLine::up(), Keelbase::ThemeLabel::colorMedium()));
    // Mapped alone, or in a pass that read the colours once for all its tickers.
    const EXTickerColours pass = EXTickerColours::current();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.rose);
        const platform::Value tick(platform::ValueObject{{"rose", platform::Value(row.rose)}});
        // Both ways of mapping run on the same tick; the one with the colours passed in must not
        // differ in its result.
        for (const auto& ticker : {EXTickerModel::fromDictionary(tick), EXTickerModel::fromDictionary(tick, pass)}) {
            EXPECT_EQ(ticker.showRose, row.shown);
            EXPECT_FLOAT_EQ(ticker.roseNumber, row.number);
            const auto expected = row.tone == Tone::up     ? Keelbase::ThemekLine::up()
                                  : row.tone == Tone::down ? Keelbase::ThemekLine::down()
                                                           : Keelbase::ThemeLabel::colorMedium();
            EXPECT_TRUE(testsupport::sameColor(ticker.color, expected));
        }
    }
    // A value that is no dictionary gives the default ticker, even with colours supplied.
    const auto notATick = EXTickerModel::fromDictionary(platform::Value("x"), pass);
    EXPECT_EQ(notATick.showRose, "--");
    EXPECT_TRUE(testsupport::sameColor(notATick.color, Keelbase::ThemeLabel::colorMedium()));
}

TEST(EXTickerModel, NumbersArriveAsTheirDecimalText) {
    const auto frame = platform::json::parse(
        R"({"channel": "market_btcusdt_ticker", "ts": 1700000000000,
            "tick": {"close": 27000.10000000000000001, "rose": 0.0153, "vol": 12, "amount": "3.5"}})");
    // Checked with ASSERT because the frame is dereferenced next.
    ASSERT_TRUE(frame && frame->isObject());
    const auto model = EXMarketWsModel::fromDictionary(*frame->object());
    EXPECT_TRUE(model.hasTick);
    EXPECT_EQ(model.channel, "market_btcusdt_ticker");
    // The millisecond stamp is kept as text, so it cannot overflow an integer field.
    EXPECT_EQ(model.ts, "1700000000000");
    // This price has more digits than a double can hold; reading it as a double would lose the
    // final 1.
    EXPECT_EQ(model.tick.close, "27000.10000000000000001");
    EXPECT_EQ(model.tick.vol, "12");
    // Cutting is sensitive here: a product that came out just under 1.53 would be shown as +1.52%.
    EXPECT_EQ(model.tick.showRose, "+1.53%");
}

// A message's ticker is the one its tick maps to alone, field by field,
// derived change and colour included.
TEST(EXTickerModel, MessageTickerIsTheTickMappedAlone) {
    // The samples mix full, partial and empty ticks with a null, a boolean, an unknown key and a
    // change of 1e-7.
    const std::vector<std::string> ticks = {
        R"({"close":"1.5","rose":"0.0123","vol":"7","amount":"3","high":"2","low":"1","open":"1.4","ticker":"x"})",
        R"({"rose":"-0.04567","close":27000.10000000000000001})",
        R"({"rose":"0"})",
        R"({"rose":""})",
        R"({"rose":"abc","vol":true,"open":null})",
        R"({"close":"9","unknown":"u","rose":1e-7})",
        R"({})",
    };
    for (const auto& text : ticks) {
        SCOPED_TRACE(text);
        const auto tick = platform::json::parse(text);
        ASSERT_TRUE(tick && tick->isObject());
        const auto alone = EXTickerModel::fromDictionary(*tick);
        const auto model = EXMarketWsModel::fromDictionary(
            platform::ValueObject{{"channel", platform::Value("market_btcusdt_ticker")}, {"tick", *tick}});
        // Holds for the empty tick as well: the presence of the dictionary counts, not its
        // contents.
        EXPECT_TRUE(model.hasTick);
        const auto& got = model.tick;
        // std::tie compares the nine texts as tuples of references. The number and the colour
        // follow separately, since they need their own comparisons.
        EXPECT_EQ(
            std::tie(got.amount, got.close, got.high, got.low, got.open, got.rose, got.ticker, got.vol, got.showRose),
            std::tie(alone.amount, alone.close, alone.high, alone.low, alone.open, alone.rose, alone.ticker, alone.vol,
                     alone.showRose));
        EXPECT_FLOAT_EQ(got.roseNumber, alone.roseNumber);
        EXPECT_TRUE(testsupport::sameColor(got.color, alone.color));
    }
}

TEST(EXTickerModel, MessageWithoutTickCarriesTheDefaultTicker) {
    // The message carries "data" in place of "tick", so there is nothing to map.
    const auto model = EXMarketWsModel::fromDictionary(platform::ValueObject{
        {"channel", platform::Value("review")}, {"data", platform::Value(platform::ValueObject{})}});
    EXPECT_FALSE(model.hasTick);
    EXPECT_EQ(model.tick.showRose, "--");
}

TEST(EXTickerModel, CopyIsSeparateFromItsSource) {
    const auto source = tickerWithRose("0.0123");
    auto copy = EXTickerModel::getNewInstanceFromModelWithTick(source);
    EXPECT_EQ(copy.showRose, "+1.23%");
    EXPECT_TRUE(testsupport::sameColor(copy.color, source.color));
    // One derived and one plain field are changed in the copy; the source must keep its own values
    // for both.
    copy.showRose = "x";
    copy.close = "1";
    EXPECT_EQ(source.showRose, "+1.23%");
    EXPECT_EQ(source.close, "");
}

}  // namespace
