#include "keelbase/foundation/AmountText.hpp"

#include "keelbase/foundation/NumberHandler.hpp"
#include "keelbase/foundation/StringCaculate.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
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

// A count of decimals that is no whole number leaves a number as it was
// written, spaces before it and trailing zeros and all; a text with more
// than a number shows what of it reads, and what is no figure a double dash.
TEST(AmountTextTest, ACountThatIsNoWholeNumberLeavesTheFigureAsWritten) {
    const struct {
        const char* amount;
        const char* decimals;
        AmountSign kind;
        const char* shown;
    } rows[] = {
        {"  7.5", "2.0", kNonNegative, "  7.5"},
        {"7.50000", "2.5", kNonNegative, "7.50000"},
        {"1e3", "", kNonNegative, "1e3"},
        {"-3.25", " 2", kSigned, "-3.25"},
        {"12", "2e0", kNonNegative, "12"},
        {"-3.25", "x", kNonNegative, "--"},
        {" 12abc", "2.0", kNonNegative, "12"},
        {"NaN", "2.0", kSigned, "--"},
        {"abc", "", kSigned, "--"},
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
    EXPECT_EQ(figureText("7.08", 50, false, kNonNegative), "7.08");
    EXPECT_EQ(figureText("7.08", 36, true, kNonNegative), "7." + std::string(1, '0') + "8" + std::string(34, '0'));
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

// Volumes of the book cannot be negative; shortened figures keep their sign.
TEST(AmountTextTest, BookVolumesBelowZeroAreUnknownWhileSignedFiguresKeepTheirSign) {
    EXPECT_EQ(NumberHandler::dealPanKouVolume("-5.00"), "--");
    EXPECT_EQ(NumberHandler::dealVolumFormate("-0.5"), "--");
    EXPECT_EQ(NumberHandler::dealDataFormate("-2000000"), "-2000000");
}

// A value in fiat is "--" when the amount or the rate is no figure; a rate
// not known yet values at 0.
TEST(AmountTextTest, AFiatValueNeedsAnAmountAndARateThatAreFigures) {
    EXPECT_EQ(fiatFigure("2", "7.1", 2, true, kNonNegative), "14.20");
    EXPECT_EQ(fiatFigure("1.239", "1", 2, false, kNonNegative), "1.23");
    EXPECT_EQ(fiatFigure("2", "", 2, true, kNonNegative), "0.00");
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
    EXPECT_TRUE(isBookLevel(100.5, 2.0));
    EXPECT_FALSE(isBookLevel(100.5, -5.0));
    EXPECT_FALSE(isBookLevel(std::numeric_limits<double>::infinity(), 2.0));
    EXPECT_FALSE(isBookLevel(100.0, std::numeric_limits<double>::quiet_NaN()));
}

}  // namespace
}  // namespace Keelbase
