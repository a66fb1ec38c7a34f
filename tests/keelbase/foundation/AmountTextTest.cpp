#include "keelbase/foundation/AmountText.hpp"

#include "keelbase/foundation/NSStringCaculate.hpp"
#include "keelbase/foundation/NSStringCaculateValues.hpp"
#include "keelbase/foundation/NumberHandler.hpp"
#include "keelbase/foundation/StringCaculate.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Keelbase {
namespace {

struct AmountRow {
    std::string input;
    AmountSign kind;
    std::string shown;
};

constexpr auto kNonNegative = AmountSign::nonNegative;
constexpr auto kSigned = AmountSign::signedValue;

// What the screens show for a raw figure of each kind, at two decimals.
TEST(AmountTextTest, EveryFigureIsANumberOfItsKindThatFitsOrADoubleDash) {
    const std::vector<AmountRow> rows = {
        {"12.345", kNonNegative, "12.34"},
        {"0", kNonNegative, "0.00"},
        {"1.5e3", kNonNegative, "1500.00"},
        {"-12624.05", kNonNegative, "--"},
        {"-12624.05", kSigned, "-12624.05"},
        {"-0", kNonNegative, "0.00"},
        {"NaN", kNonNegative, "--"},
        {"NaN", kSigned, "--"},
        {"nan", kSigned, "--"},
        {"inf", kNonNegative, "--"},
        {"-inf", kSigned, "--"},
        {"Infinity", kSigned, "--"},
        {"1e400", kNonNegative, "--"},
        {"-1e400", kSigned, "--"},
        // The most digits a figure shows, and one more.
        {std::string(36, '9'), kNonNegative, std::string(36, '9') + ".00"},
        {std::string(37, '9'), kNonNegative, "--"},
        {"1e37", kNonNegative, "--"},
        {"1e308", kNonNegative, "--"},
        {"0." + std::string(40, '0') + "1", kNonNegative, "0.00"},
        // Read as the decimal texts read it.
        {"12abc", kNonNegative, "12.00"},
        {"  7.5", kNonNegative, "7.50"},
        {" -7.5", kNonNegative, "--"},
        {"abc", kSigned, "--"},
        {"--", kNonNegative, "--"},
        {"", kNonNegative, ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(figureText(row.input, 2, true, row.kind), row.shown)
            << '"' << row.input << "\" as " << (row.kind == kSigned ? "signed" : "non-negative");
        EXPECT_EQ(formatAmountUseDecimal(row.input, "2", true, row.kind), row.shown) << '"' << row.input << '"';
        EXPECT_EQ(amountOrNoValue(row.input, row.kind, formatAmountUseDecimal(row.input, "2", true, row.kind)),
                  row.shown)
            << '"' << row.input << '"';
    }
}

// No count sent leaves a number as it was written, spaces before it and
// trailing zeros and all; a text with more than a number shows what of it
// reads, and what is no figure a double dash. A count that is no whole
// number of places is no precision: nothing is drawn at it.
TEST(AmountTextTest, ACountThatIsNoWholeNumberDrawsNothing) {
    const struct {
        const char* amount;
        const char* decimals;
        AmountSign kind;
        const char* shown;
    } rows[] = {
        {"  7.5", "", kNonNegative, "  7.5"},
        {"7.50000", "", kNonNegative, "7.50000"},
        {"1e3", "", kNonNegative, "1e3"},
        {" 12abc", "", kNonNegative, "12"},
        {"abc", "", kSigned, "--"},
        {"-3.25", "", kNonNegative, "--"},
        {"  7.5", "2.0", kNonNegative, "--"},
        {"7.50000", "2.5", kNonNegative, "--"},
        {"-3.25", " 2", kSigned, "--"},
        {"12", "2e0", kNonNegative, "--"},
        {"12", "1e400", kNonNegative, "--"},
        {"-3.25", "x", kSigned, "--"},
        {"--", "2.0", kNonNegative, "--"},
        {"", "2.0", kNonNegative, ""},
        // A whole count still formats.
        {"  7.5", "2", kNonNegative, "7.50"},
        {"7.5", "+1", kNonNegative, "7.5"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(formatAmountUseDecimal(row.amount, row.decimals, true, row.kind), row.shown)
            << "\"" << row.amount << "\" at \"" << row.decimals << "\"";
}

// A count of places no figure can show is no figure; cut figures keep
// their sign's direction; percentages take the same rule.
TEST(AmountTextTest, PlacesRoundingAndPercentagesFollowTheSameRule) {
    EXPECT_EQ(figureText("7.08", 50, true, kNonNegative), "--");
    EXPECT_EQ(figureText("7.08", 50, false, kNonNegative), "--");
    EXPECT_EQ(figureText("7.08", 18, true, kNonNegative), "7.08" + std::string(16, '0'));
    EXPECT_EQ(figureText("-1.239", 2, false, kSigned), "-1.23");
    EXPECT_EQ(figureText("-1.231", 2, false, kSigned, FigureRounding::awayFromZero), "-1.24");
    EXPECT_EQ(figureText("1.231", 2, true, kNonNegative, FigureRounding::awayFromZero), "1.24");
    EXPECT_EQ(amountText("3", 4), "3.0000");
    EXPECT_EQ(signedText("-3", 1), "-3.0");
    EXPECT_EQ(percentText("12.5", 2, kNonNegative), "12.50%");
    EXPECT_EQ(percentText("inf", 2, kNonNegative), "--");
    EXPECT_EQ(percentText("-0.09", 2, kNonNegative), "--");
    EXPECT_EQ(percentText("-0.09", 2, kSigned), "-0.09%");
    EXPECT_EQ(percentText("", 2, kSigned), "");
    EXPECT_EQ(fractionPercentText("0.125", 2, kNonNegative), "12.50%");
    EXPECT_EQ(fractionPercentText("NaN", 2, kSigned), "--");
    EXPECT_EQ(figureAsRead("0.0005", kNonNegative), "0.0005");
    EXPECT_EQ(figureAsRead("  12abc", kNonNegative), "12");
    EXPECT_EQ(figureAsRead("-1", kNonNegative), "--");
    EXPECT_EQ(figureAsRead("-1", kSigned), "-1");
    EXPECT_EQ(withPercentSign("0.5"), "0.5%");
    EXPECT_EQ(withPercentSign("--"), "--");
    EXPECT_TRUE(fitsFigure(std::string(38, '1')));
    EXPECT_FALSE(fitsFigure(std::string(39, '1')));
    EXPECT_TRUE(isShowableAmount(1e37, kNonNegative));
    EXPECT_FALSE(isShowableAmount(1e38, kNonNegative));
    EXPECT_FALSE(isShowableAmount(-1.0, kNonNegative));
}

// The shared formatters never print a number that is not one ("NaN.000000",
// a 1 with 400 zeros, "inf"), whatever they are handed.
TEST(AmountTextTest, SharedFormattersShowADoubleDashForWhatIsNoNumber) {
    const std::vector<std::pair<std::string, std::function<std::string(const std::string&)>>> formatters = {
        {"amount", [](const std::string& t) { return formatAmountUseDecimal(t, "6", true, kSigned); }},
        {"book volume", [](const std::string& t) { return NumberHandler::dealPanKouVolume(t); }},
        {"volume", [](const std::string& t) { return NumberHandler::dealVolumFormate(t); }},
        {"shortened", [](const std::string& t) { return NumberHandler::dealDataFormate(t); }},
        {"shortened two", [](const std::string& t) { return NumberHandler::privateDealDataFormate(t); }},
        {"cut", [](const std::string& t) { return NumberHandler::dealDecimalPoint(t, 6, 4); }},
    };
    for (const auto& [name, format] : formatters)
        for (const std::string& input :
             {std::string("NaN"), std::string("inf"), std::string("-inf"), std::string("1e400"), std::string("abc"),
              std::string("--"), std::string(60, '9')})
            EXPECT_EQ(format(input), "--") << name << " of " << input;
}

// What a reply may hold where a figure belongs, each no figure to draw.
const std::vector<std::string>& hostileFigures() {
    static const std::vector<std::string> values = {
        "1e400",
        "-1e400",
        "1E400",
        "9e32767",
        "NaN",
        "nan",
        "-NaN",
        "inf",
        "-inf",
        "Infinity",
        "abc",
        "{\"a\":1}",
        "--",
        std::string(39, '9'),
        "1" + std::string(400, '0'),
    };
    return values;
}

// Counts of places a reply may hold that are no precision of a figure: as
// the records hand them on (whole numbers beyond the places), and as texts
// read by `figureCountOf`.
const std::vector<std::int64_t> kBadCounts = {19, 50, -1, -3, 32767, 40000, -40000};
const std::vector<std::string> kBadCountTexts = {"19", "50", "-1", "1e400", "2.5", "-0.5", "99999999999", "1E2"};

// Every formatter of the kit, at a count: each either draws the figure or "--".
const std::vector<std::pair<std::string, std::function<std::string(const std::string&, std::int64_t)>>>&
kitFormatters() {
    static const std::vector<std::pair<std::string, std::function<std::string(const std::string&, std::int64_t)>>>
        formatters = {
            {"DecimalString", [](const std::string& t, std::int64_t n) { return DecimalString(t, n); }},
            {"DecimalString1", [](const std::string& t, std::int64_t n) { return DecimalString1(t, n); }},
            {"written DecimalString1",
             [](const std::string& t, std::int64_t n) {
                 std::string out = "before";
                 writeDecimalString1(out, Decimal::parse(t), n);
                 return out;
             }},
            {"always rounding",
             [](const std::string& t, std::int64_t n) { return decimalStringAlwaysRounding(t, n, true); }},
            {"always rounding trimmed",
             [](const std::string& t, std::int64_t n) { return decimalStringAlwaysRounding(t, n, false); }},
            {"decimalString", [](const std::string& t, std::int64_t n) { return decimalString(t, n, false, true); }},
            {"directed", [](const std::string& t, std::int64_t n) { return newDecimalString(t, n, true, true); }},
            {"directed up", [](const std::string& t, std::int64_t n) { return newDecimalString(t, n, false, false); }},
            {"held product",
             [](const std::string& t, std::int64_t n) { return stringByMultiplyingBy(t, "1", n, true); }},
            {"held product by",
             [](const std::string& t, std::int64_t n) { return stringByMultiplyingBy1("1", t, n, true); }},
            {"shown product",
             [](const std::string& t, std::int64_t n) {
                 return multipliedShownValue(decimalString1Value("2", 2), "2.00", 2, operandOfText(t), t, n);
             }},
            {"figure", [](const std::string& t, std::int64_t n) { return figureText(t, n, true, kSigned); }},
            {"figure trimmed", [](const std::string& t, std::int64_t n) { return figureText(t, n, false, kSigned); }},
            {"amount", [](const std::string& t, std::int64_t n) { return amountText(t, n); }},
            {"percent", [](const std::string& t, std::int64_t n) { return percentText(t, n, kSigned); }},
            {"fiat of the amount",
             [](const std::string& t, std::int64_t n) { return fiatFigure(t, "7.1", n, true, kSigned); }},
            {"fiat at the rate",
             [](const std::string& t, std::int64_t n) { return fiatFigure("2", t, n, true, kSigned); }},
            {"amount formatter",
             [](const std::string& t, std::int64_t n) {
                 return formatAmountUseDecimal(t, std::to_string(n), true, kSigned);
             }},
            {"cut to a width",
             [](const std::string& t, std::int64_t n) { return NumberHandler::dealDecimalPoint(t, 6, n); }},
            {"shortened at places",
             [](const std::string& t, std::int64_t n) { return NumberHandler::privateDealDataFormate(t, n); }},
        };
    return formatters;
}

// The figure rule where figures are formatted: whatever a reply holds, each
// formatter draws a figure of at most 38 digits and 18 places, or "--".
TEST(AmountTextTest, EveryFormatterDrawsADoubleDashForAValueOrCountThatIsNoFigure) {
    for (const auto& [name, format] : kitFormatters()) {
        SCOPED_TRACE(name);
        EXPECT_NE(format("12.5", 2), "--") << "a figure at a count within its places is drawn";
        for (const auto& value : hostileFigures()) {
            EXPECT_EQ(format(value, 2), "--") << "of \"" << value.substr(0, 20) << "\"";
        }
        for (const auto count : kBadCounts) EXPECT_EQ(format("12.5", count), "--") << "at " << count;
        for (const auto& text : kBadCountTexts) {
            const auto count = figureCountOf(text);
            ASSERT_TRUE(count) << text;
            EXPECT_EQ(format("12.5", *count), "--") << "at \"" << text << "\"";
        }
        EXPECT_NE(format("12.5", 18), "--") << "18 places is a coin's smallest unit";
    }
}

// A count as a reply writes it: a whole number as sent, whatever its bounds,
// or one past every bound for a number that is none; a count not sent, or
// a text holding no number, reads as none.
TEST(AmountTextTest, ACountIsReadWholeOrAsNoCount) {
    const struct {
        const char* text;
        std::optional<int> count;
    } rows[] = {
        {"8", 8},
        {"+8", 8},
        {"08", 8},
        {"0", 0},
        {"18", 18},
        {"50", 50},
        {"-1", -1},
        {"-0", 0},
        {"32767", 32767},
        {"99999", kNoFigureCount},
        {"1e400", kNoFigureCount},
        {"2.5", kNoFigureCount},
        {"1E2", kNoFigureCount},
        {"abc", std::nullopt},
        {" 2", std::nullopt},
        {"+", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& row : rows) EXPECT_EQ(figureCountOf(row.text), row.count) << '"' << row.text << '"';
    EXPECT_TRUE(isFigureCount(0));
    EXPECT_TRUE(isFigureCount(kMostFigureDecimals));
    EXPECT_FALSE(isFigureCount(kMostFigureDecimals + 1));
    EXPECT_FALSE(isFigureCount(-1));
    EXPECT_FALSE(isFigureCount(kNoFigureCount));
}

// Volumes of the book cannot be negative; shortened figures keep their sign.
TEST(AmountTextTest, BookVolumesBelowZeroAreUnknownWhileSignedFiguresKeepTheirSign) {
    EXPECT_EQ(NumberHandler::dealPanKouVolume("-5.00"), "--");
    EXPECT_EQ(NumberHandler::dealVolumFormate("-0.5"), "--");
    EXPECT_EQ(NumberHandler::dealDataFormate("-2000000"), "-2000000");
}

// A value in fiat is "--" when the amount or the rate is no figure, a rate
// not known yet too: never a zero.
TEST(AmountTextTest, AFiatValueNeedsAnAmountAndARateThatAreFigures) {
    EXPECT_EQ(fiatFigure("2", "7.1", 2, true, kNonNegative), "14.20");
    EXPECT_EQ(fiatFigure("1.239", "1", 2, false, kNonNegative), "1.23");
    EXPECT_EQ(fiatFigure("2", "", 2, true, kNonNegative), "--");
    EXPECT_EQ(fiatFigure("", "7.1", 2, true, kNonNegative), "");
    for (const char* none : {"NaN", "inf", "1e400", "abc"}) {
        EXPECT_EQ(fiatFigure(none, "7.1", 2, true, kNonNegative), "--") << none;
        EXPECT_EQ(fiatFigure("2", none, 2, true, kNonNegative), "--") << none;
    }
    EXPECT_EQ(fiatFigure("-2", "7.1", 2, true, kNonNegative), "--");
    EXPECT_EQ(fiatFigure("-2", "7.1", 2, true, kSigned), "-14.20");
    EXPECT_EQ(fiatFigure("2", "-7.1", 2, true, kSigned), "--");
}

TEST(AmountTextTest, ABookLevelNeedsAPositivePriceAndAmount) {
    struct Level {
        std::string price;
        std::string amount;
        bool kept;
    };
    const std::vector<Level> levels = {
        {"100.5", "2", true},
        {"100.5", "0", false},
        {"100.5", "-5.00", false},
        {"inf", "2", false},
        {"100", "NaN", false},
        {"-1", "2", false},
        {"0", "2", false},
        {"1e400", "2", false},
        {"100", "1e-8", true},
        {"", "2", false},
        {"100", "abc", false},
        // Plain digits are read in place: zero, leading zeros and a number past a double's range.
        {"0.000", "2", false},
        {"00012.5", "3", true},
        {std::string(400, '9'), "1", false},
        {"100", ".5", true},
    };
    for (const auto& l : levels) {
        EXPECT_EQ(isBookLevel(l.price, l.amount), l.kept) << l.price << " x " << l.amount;
        EXPECT_EQ(isTradable({l.price, l.amount, "1"}), l.kept) << l.price << " x " << l.amount;
    }
    // A row is offered for trade only when every figure it trades at is one.
    EXPECT_FALSE(isTradable({"7.08", "100", "NaN"}));
    EXPECT_FALSE(isTradable({"1e300", "1"}));
    EXPECT_TRUE(isTradable({"7.08", "100", "5000"}));
    // Limits may be zero, never below it or no number.
    EXPECT_TRUE(isTradable({"7.08", "100"}, {"0", "5000"}));
    EXPECT_FALSE(isTradable({"7.08", "100"}, {"-1", "5000"}));
    EXPECT_FALSE(isTradable({"7.08", "100"}, {"", "5000"}));
    EXPECT_TRUE(isTradable({5000.0}, {12.5, 0.0}));
    EXPECT_FALSE(isTradable({5000.0}, {std::numeric_limits<double>::infinity(), 0.0}));
    EXPECT_FALSE(isTradable({0.0}, {12.5, 0.0}));
    EXPECT_EQ(bookLevelNumber("27000.50"), 27000.5);
    EXPECT_EQ(bookLevelNumber("2.5e3"), 2500.0);
    EXPECT_EQ(bookLevelNumber("-3"), std::nullopt);
    EXPECT_EQ(bookLevelNumber("-0"), std::nullopt);
    EXPECT_EQ(bookLevelNumber("0.000"), std::nullopt);
    EXPECT_EQ(bookLevelNumber("0.1"), 0.1);
    EXPECT_EQ(bookLevelNumber("9007199254740993"), 9007199254740992.0);
    EXPECT_EQ(bookLevelNumber("12345678901234567890123.5"), 12345678901234567890123.5);
    EXPECT_TRUE(isBookLevel(100.5, 2.0));
    EXPECT_FALSE(isBookLevel(100.5, -5.0));
    EXPECT_FALSE(isBookLevel(std::numeric_limits<double>::infinity(), 2.0));
    EXPECT_FALSE(isBookLevel(100.0, std::numeric_limits<double>::quiet_NaN()));
}

}  // namespace
}  // namespace Keelbase
