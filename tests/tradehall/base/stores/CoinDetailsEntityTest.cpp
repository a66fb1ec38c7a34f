/*
 * Checks how a market row turns ticker models and dictionaries into display texts, numbers,
 * colours and a laid-out name. The fixture first loads a shared catalogue and a USDT rate; a test
 * then makes a row, sets its name and precision, fills it through updateModelWithTicker or
 * setEntityWithDict, and reads the public fields. Several tests send the same input down both fill
 * paths to pin where they agree and where they differ. The last one takes finished rows from the
 * market store instead.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "keelbase/foundation/Decimal.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/NSStringCaculateValues.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/text/NSAttributedString.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "swap/models/EXSCoinMapEntity.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tests/tradehall/markets/MarketTestSupport.hpp"
#include "tradehall/base/core/stores/CoinDetailsEntity.hpp"

using namespace Tradehall;

namespace {

// Compares fonts by value, not by pointer. A null on either side gives false, so two missing fonts
// do not pass as equal.
bool sameRowFont(const std::shared_ptr<platform::UIFont>& a, const std::shared_ptr<platform::UIFont>& b) {
    return a && b && *a == *b;
}

class CoinDetailsRow : public ::testing::Test {
protected:
    void SetUp() override {
        markettest::loadCatalogue("coindetails", markettest::kTwoQuoteCatalogue);
        markettest::setUsdtRate();
    }
    // The name has to be set before handleNameAndTags, which lays out the attributed name and
    // finds the tag from it. Both precisions are 2, which the expected texts in the tests below
    // rely on.
    static std::shared_ptr<CoinDetailsEntity> btcRow() {
        auto row = CoinDetailsEntity::create();
        row->symbol = "btcusdt";
        row->name = "BTC/USDT";
        row->precision = 2;
        row->volprecision = 2;
        row->handleNameAndTags();
        return row;
    }
    static EXTickerModel ticker(const char* json) {
        return EXTickerModel::fromDictionary(*platform::json::parse(json));
    }
    // The text must parse to a JSON object, as the result is dereferenced unchecked. A copy is
    // returned, so callers do not depend on the lifetime of the parsed tree.
    static platform::Value::Object dict(const char* json) { return *platform::json::parse(json)->object(); }
};

TEST_F(CoinDetailsRow, NewRowShowsPlaceholdersInTheNeutralColour) {
    const CoinDetailsEntity row;
    for (const auto* text : {&row.amount, &row.close, &row.high, &row.low, &row.open, &row.rose, &row.vol}) {
        EXPECT_EQ(*text, "--");
    }
    // Unlike the texts above, the fiat value starts empty and not as dashes.
    EXPECT_EQ(row.rmb, "");
    EXPECT_EQ(row.doubleSort, 1000.0);
    EXPECT_EQ(row.app_serial_number, -1);
    EXPECT_TRUE(testsupport::sameColor(row.color, Keelbase::ThemekLine::labcolorDark()));
    EXPECT_TRUE(testsupport::sameColor(row.backColor, Keelbase::ThemekLine::labcolorDark()));
}

TEST_F(CoinDetailsRow, TickerFillsPricesVolumesAndFiatValue) {
    auto row = btcRow();
    row->updateModelWithTicker(ticker(
        R"({"close": "27000.5", "high": "27000.50", "low": "26000.129", "open": "26500", "amount": "12.3456",
            "vol": "2500000000", "rose": "0.0153"})"));
    // The close is padded to the row's precision, so 27000.5 becomes 27000.50. High, low and open
    // lose trailing zeros instead (27000.50 becomes 27000.5), and digits past the precision are
    // cut, not rounded: 26000.129 gives 26000.12.
    EXPECT_EQ(row->close, "27000.50");
    EXPECT_DOUBLE_EQ(row->doubleClose, 27000.5);
    EXPECT_EQ(row->high, "27000.5");
    EXPECT_EQ(row->low, "26000.12");
    EXPECT_EQ(row->open, "26500");
    EXPECT_EQ(row->amount, "12.34");
    EXPECT_EQ(row->vol, "2.50B");
    EXPECT_EQ(row->rose, "+1.53%");
    // rose1 keeps the ratio as it came, while the text beside it is the ratio times 100 with a
    // sign.
    EXPECT_FLOAT_EQ(row->rose1, 0.0153f);
    EXPECT_TRUE(testsupport::sameColor(row->color, Keelbase::ThemekLine::up()));
    EXPECT_TRUE(testsupport::sameColor(row->backColor, row->color));
    // 27000.50 times 7.1 is 191703.55.
    EXPECT_EQ(row->rmb, "≈$191703.55");
}

// The close is read once for its text, its double and its fiat value: all
// three are what the text operations write and what the close's text reads
// as (to the bit, a zero's sign included), for signs, leading space, cuts to
// zero, no number, exponents past the doubles, counts the value form leaves
// to the text, and rates empty, zero or none; a pass that read the rate once
// writes the same as a row reading it itself. Generated closes too.
TEST_F(CoinDetailsRow, CloseItsDoubleAndFiatValueAreWhatTheTextOperationsWrite) {
    // Some of these sit on the limits of a double: 1.7976931348623157e308 is the largest finite
    // one and the text after it rounds past it, 4.9e-324 is the smallest above zero, and
    // 9007199254740993 is 2^53 + 1, which a double cannot hold exactly.
    std::vector<std::string> closes = {"27000.5",
                                       "-3.14159",
                                       " -2.5",
                                       "0.00001",
                                       "-0.00001",
                                       "",
                                       "abc",
                                       "1e3",
                                       "0",
                                       "-0",
                                       "99999999999999999999.999999999999999999",
                                       "1e400",
                                       "-1e309",
                                       "1.7976931348623157e308",
                                       "1.7976931348623159e308",
                                       "4.9e-324",
                                       "NaN",
                                       "9007199254740993",
                                       "0.30000000000000004",
                                       "+1.5",
                                       "1.",
                                       ".5"};
    // Indexes below this are the hand-written closes, the rest are generated; the rate loop treats
    // the two groups differently.
    const std::size_t edges = closes.size();
    // The seed is fixed and the raw engine output is reduced with %, not through a distribution,
    // so each run makes the same closes and a failure can be repeated.
    std::mt19937_64 random(91);
    for (int i = 0; i < 300; ++i) {
        std::string text = random() % 3 == 0 ? "-" : "";
        const auto digits = 1 + random() % 38;
        for (std::uint64_t d = 0; d < digits; ++d) text += static_cast<char>('0' + random() % 10);
        // The offset from the end is at most digits - 1, so the point falls after at least one
        // digit and never before the sign. With offset 0 it comes last, as in "12.".
        if (random() % 4 != 0) text.insert(text.size() - random() % digits, ".");
        // Exponents run from -350 to 350, so some closes lie beyond what a double can hold at
        // either end.
        if (random() % 4 == 0) text += "e" + std::to_string(static_cast<int>(random() % 701) - 350);
        closes.push_back(text);
    }
    const int precisions[] = {-1, 0, 1, 2, 8, 22, 23, 64, 65, 70};
    const EXRateInfo rates[] = {{"$", "7.1", 2}, {"", "0", 2},     {"€", "", 4},          {"$", "abc", 2},
                                {"¥", "6.9", 0}, {"$", "7.1", -1}, {"$", "0.000123", 70}, {"$", "-1.5", 8}};
    // Read once here and handed to every row of the second form below.
    const auto colours = CoinDetailsChangeColours::current();
    for (std::size_t c = 0; c < closes.size(); ++c) {
        const auto& close = closes[c];
        const auto tick = ticker((R"({"close": ")" + close + "\"}").c_str());
        for (const int precision : precisions) {
            // The expected double is read from the cut text, not from the raw close, so digits
            // past the precision count in neither. A text that is no number counts as 0.
            const auto shown = Keelbase::DecimalString1(tick.close, precision);
            const double shownDouble = Swap::doubleText(shown).value_or(0);
            for (std::size_t r = 0; r < std::size(rates); ++r) {
                // Generated closes meet a rate each.
                if (c >= edges && r != c % std::size(rates)) continue;
                const auto& rate = rates[r];
                SCOPED_TRACE(close + " at " + std::to_string(precision) + " times " + rate.rate + " at " +
                             std::to_string(rate.precision));
                auto row = btcRow();
                row->precision = precision;
                row->updateModelWithTicker(tick, rate);
                EXPECT_EQ(row->close, shown);
                // Comparing bits tells -0.0 from 0.0, which == takes as equal.
                EXPECT_EQ(std::bit_cast<std::uint64_t>(row->doubleClose), std::bit_cast<std::uint64_t>(shownDouble));
                // The product starts from the shown close, so the fiat text matches the price the
                // row displays and not the uncut one.
                EXPECT_EQ(row->rmb,
                          "≈" + rate.sign + Keelbase::stringByMultiplyingBy1(shown, rate.rate, rate.precision, true));
                auto passed = btcRow();
                passed->precision = precision;
                // This form is given the rate's operand and the colours already read. The operand
                // has to come from the same text as rate.rate, or the row would pair one rate's
                // sign and precision with another's value.
                passed->updateModelWithTicker(tick, rate, Keelbase::operandOfText(rate.rate), colours);
                EXPECT_EQ(passed->close, row->close);
                EXPECT_EQ(std::bit_cast<std::uint64_t>(passed->doubleClose),
                          std::bit_cast<std::uint64_t>(row->doubleClose));
                EXPECT_EQ(passed->rmb, row->rmb);
            }
        }
    }
}

TEST_F(CoinDetailsRow, VolumesAreAbbreviatedWithTwoDecimals) {
    struct Row {
        const char* vol;
        const char* shown;
    };
    // Values are cut, not rounded: 999.999 stays 999.99 and gets no K, and 1234567.89 gives 1.23M.
    // Short fractions are padded (0.5 to 0.50) and an empty volume becomes dashes.
    const Row rows[] = {
        {"999.999", "999.99"},   {"1000", "1.00K"}, {"1234567.89", "1.23M"},
        {"2500000000", "2.50B"}, {"0.5", "0.50"},   {"", "--"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.vol);
        auto row = btcRow();
        row->updateModelWithTicker(ticker((std::string(R"({"close": "1", "vol": ")") + r.vol + "\"}").c_str()));
        EXPECT_EQ(row->vol, r.shown);
        // The same row is filled again from a dictionary, and the expected text does not change
        // with the path.
        row->setEntityWithDict(dict((std::string(R"({"close": "1", "vol": ")") + r.vol + "\"}").c_str()));
        EXPECT_EQ(row->vol, r.shown);
    }
}

TEST_F(CoinDetailsRow, UnknownQuoteCoinIsWorthAboutZeroAndNameWithoutSlashKeepsItsFiatValue) {
    auto row = btcRow();
    row->name = "ETH/BTC";
    row->updateModelWithTicker(ticker(R"({"close": "0.05"})"));
    // With no rate for BTC there is no currency sign either, just the mark and a zero with two
    // decimals.
    EXPECT_EQ(row->rmb, "≈0.00");

    // Without a slash there is no quote coin to value the close in, so the fiat text of the
    // previous fill stays, although the close is now 9.
    row->name = "SOLO";
    row->updateModelWithTicker(ticker(R"({"close": "9"})"));
    EXPECT_EQ(row->rmb, "≈0.00");
}

TEST_F(CoinDetailsRow, DictionaryFillShowsMissingValuesAsDashes) {
    auto row = btcRow();
    // The close is a JSON number here, not a text. A JSON null, the text "null" and a missing key
    // (amount, vol, rose) all end up as dashes.
    row->setEntityWithDict(dict(R"({"close": 27000.5, "high": null, "low": "null", "open": "26500.129"})"));
    EXPECT_EQ(row->close, "27000.50");
    EXPECT_DOUBLE_EQ(row->doubleClose, 27000.5);
    EXPECT_EQ(row->high, "--");
    EXPECT_EQ(row->low, "--");
    EXPECT_EQ(row->open, "26500.12");
    EXPECT_EQ(row->amount, "--");
    EXPECT_EQ(row->vol, "--");
    EXPECT_EQ(row->rose, "--");
    EXPECT_EQ(row->rmb, "≈$191703.55");
}

// Both fill paths keep the change as the ratio: the dictionary path used to
// keep the percentage, so change sorts compared 1.53 with 0.0153.
TEST_F(CoinDetailsRow, ChangeNumberIsTheRatioWhicheverPathFilledTheRow) {
    for (const char* rose : {"0.0153", "-0.04567", "0.5"}) {
        SCOPED_TRACE(rose);
        auto fromTicker = btcRow();
        fromTicker->updateModelWithTicker(ticker((std::string(R"({"rose": ")") + rose + "\"}").c_str()));
        auto fromDict = btcRow();
        fromDict->setEntityWithDict(dict((std::string(R"({"rose": ")") + rose + "\"}").c_str()));
        EXPECT_FLOAT_EQ(fromDict->rose1, fromTicker->rose1);
        EXPECT_EQ(fromDict->rose, fromTicker->rose);
        EXPECT_TRUE(testsupport::sameColor(fromDict->color, fromTicker->color));
    }
}

// One table over the change formatters of the rows and the stream ticker.
TEST_F(CoinDetailsRow, ChangeFormattersAgreeOnSignTruncationAndColour) {
    // kept means that the fill leaves the colour the row already had.
    enum class Tone { neutral, up, down, kept };
    struct Row {
        const char* rose;
        const char* ticker;   // EXTickerModel.showRose
        const char* dictRow;  // CoinDetailsEntity filled from a dictionary
        Tone dictTone;
    };
    // The two formatters part on tiny changes. 0.000001 is 0.0001%, cut to 0.00: the ticker keeps
    // the sign of the raw ratio and shows +0.00%, while the row shows 0.00% in the neutral colour.
    // Both "abc" and "" show dashes, but the empty text resets the colour and "abc" does not touch
    // it. Cutting goes towards zero, so -4.567% becomes -4.56%.
    const Row rows[] = {
        {"0.0123", "+1.23%", "+1.23%", Tone::up},
        {"-0.04567", "-4.56%", "-4.56%", Tone::down},
        {"0", "0.00%", "0.00%", Tone::neutral},
        {"0.000001", "+0.00%", "0.00%", Tone::neutral},
        {"-0.000001", "-0.00%", "0.00%", Tone::neutral},
        {"abc", "--", "--", Tone::kept},
        {"", "--", "--", Tone::neutral},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.rose);
        const auto t = ticker((std::string(R"({"rose": ")") + r.rose + "\"}").c_str());
        EXPECT_EQ(t.showRose, r.ticker);
        auto row = btcRow();
        // Starts from a colour that the other three tones do not expect, so an untouched row can
        // be told from a neutral one.
        row->color = row->backColor = Keelbase::ThemeLabel::colorHighlight();
        row->setEntityWithDict(dict((std::string(R"({"rose": ")") + r.rose + "\"}").c_str()));
        EXPECT_EQ(row->rose, r.dictRow);
        const auto expected = r.dictTone == Tone::up     ? Keelbase::ThemekLine::up()
                              : r.dictTone == Tone::down ? Keelbase::ThemekLine::down()
                              : r.dictTone == Tone::kept ? Keelbase::ThemeLabel::colorHighlight()
                                                         : Keelbase::ThemekLine::labcolorDark();
        EXPECT_TRUE(testsupport::sameColor(row->color, expected));
    }
}

TEST_F(CoinDetailsRow, NameIsLaidOutFromTheCatalogueWithTheFollowedCoinsTag) {
    auto row = CoinDetailsEntity::create();
    row->name = "ETH/USDT";
    row->handleNameAndTags();
    // The catalogue's display name replaces the base coin, ETH, while the quote keeps its code.
    EXPECT_EQ(row->nameAttrStr->string(), "Ether/USDT");
    EXPECT_EQ(row->marketTag, "NEW");
    EXPECT_GT(row->nameWidth, 0);
    // The first character stands for the base part and the last one for the quote part, so the
    // checks hold whatever the length of the display name.
    const auto base = row->nameAttrStr->attributesAtIndex(0);
    const auto quote = row->nameAttrStr->attributesAtIndex(row->nameAttrStr->length() - 1);
    EXPECT_TRUE(testsupport::sameColor(base.foregroundColor, Keelbase::ThemeLabel::colorLite()));
    EXPECT_TRUE(testsupport::sameColor(quote.foregroundColor, Keelbase::ThemeLabel::colorMedium()));
    EXPECT_TRUE(sameRowFont(quote.font, Keelbase::ThemeFont::SecondaryRegular()));

    // Even an empty dictionary lays the name out again, now with the medium font for the quote in
    // place of the regular one.
    row->setEntityWithDict({});
    EXPECT_TRUE(sameRowFont(row->nameAttrStr->attributesAtIndex(row->nameAttrStr->length() - 1).font,
                            Keelbase::ThemeFont::SecondaryMedium()));

    // A coin that the catalogue does not list is shown under its own name and gets no tag.
    auto unlisted = CoinDetailsEntity::create();
    unlisted->name = "ZZZ";
    unlisted->handleNameAndTags();
    EXPECT_EQ(unlisted->nameAttrStr->string(), "ZZZ");
    EXPECT_EQ(unlisted->marketTag, "");
}

// A row's name is only measured: its width is the shared measure's, and
// measuring leaves the shared layouts, which keep what screens draw, as
// they were.
TEST_F(CoinDetailsRow, NameWidthIsTheMeasuredWidthAndKeepsNoSharedLayout) {
    const std::vector<std::string> names = {"ETH/USDT", "BTC/USDT", "ZZZ", "QUITEALONGCOINNAME/USDT", "A/B/C"};
    std::vector<std::shared_ptr<CoinDetailsEntity>> rows;
    const auto before = platform::sharedTextLayoutCount();
    // With the shared store already full, an unchanged count would prove nothing, so there must be
    // room left.
    ASSERT_LT(before, platform::kSharedTextLayouts);
    for (const auto& name : names) {
        auto row = CoinDetailsEntity::create();
        row->name = name;
        row->handleNameAndTags();
        rows.push_back(row);
    }
    // Counted before the loop below calls boundingRectWithSize, whose own effect on the count is
    // not what is tested here.
    EXPECT_EQ(platform::sharedTextLayoutCount(), before);
    for (const auto& row : rows) {
        SCOPED_TRACE(row->name);
        // The width is unlimited so that the name stays on one line. The widths are then compared
        // exactly, without a tolerance.
        const double shared = platform::boundingRectWithSize(*row->nameAttrStr, {std::numeric_limits<double>::max(), 14},
                                                             platform::NSStringDrawingUsesLineFragmentOrigin)
                                  .size.width;
        EXPECT_GT(row->nameWidth, 0);
        EXPECT_EQ(row->nameWidth, shared);
    }
}

TEST_F(CoinDetailsRow, SecondNameFormDropsTheSlash) {
    const auto row = btcRow();
    const auto attr = row->nameAttr();
    EXPECT_EQ(attr->string(), "BTCUSDT");
    EXPECT_TRUE(sameRowFont(attr->attributesAtIndex(0).font, Keelbase::themeHNBoldFont(16)));
    // In "BTCUSDT" the quote starts at index 3, so index 4 lies inside it.
    EXPECT_TRUE(sameRowFont(attr->attributesAtIndex(4).font, Keelbase::ThemeFont::SecondaryRegular()));
    EXPECT_FALSE(attr->attributesAtIndex(0).foregroundColor);
    // nameAttr returns a string of its own and leaves the row's laid-out name, with its slash, as
    // it was.
    EXPECT_EQ(row->nameAttrStr->string(), "BTC/USDT");
}

TEST_F(CoinDetailsRow, StoreMakesRowsForKnownSymbolsNumberedByTheirPlace) {
    // Requested in upper case, the first symbol is still found and comes back in lower case. The
    // unknown one is dropped and leaves no empty row.
    const auto rows = EXAppMarketManager::shared()->coinDetailsForSymbols({"ETHBTC", "nopeusdt", "btcusdt", "ethusdt"});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->symbol, "ethbtc");
    EXPECT_EQ(rows[0]->precision, 6);
    EXPECT_EQ(rows[0]->app_serial_number, 0);
    EXPECT_EQ(rows[1]->symbol, "btcusdt");
    // The number is the place in the requested list, not in the result: btcusdt is the second row
    // but was asked for at index 2.
    EXPECT_EQ(rows[1]->app_serial_number, 2);
    EXPECT_EQ(rows[1]->volprecision, 4);
    EXPECT_EQ(rows[2]->precision, 2);  // "x" is no precision
    EXPECT_EQ(rows[2]->nameAttrStr->string(), "Ether/USDT");
}

}  // namespace
