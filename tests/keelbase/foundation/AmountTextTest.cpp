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

// What the screens show for a raw amount of each kind, at two decimals.
TEST(AmountTextTest, EveryAmountIsAFiniteNumberOfItsKindOrADoubleDash) {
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
        {"1e308", kNonNegative, "1" + std::string(308, '0') + ".00"},
        // The edges of a double's range, read with and without converting.
        {std::string(38, '9') + "e270", kNonNegative, std::string(38, '9') + std::string(270, '0') + ".00"},
        {"1.7976931348623157e308", kSigned, "17976931348623157" + std::string(292, '0') + ".00"},
        {"1.8e308", kSigned, "--"},
        {"12abc", kNonNegative, "--"},
        {"abc", kSigned, "--"},
        {" 5", kSigned, "--"},
        {"--", kNonNegative, "--"},
        {"", kNonNegative, ""},
    };
    for (const auto& row : rows) {
        const auto shown = amountOrNoValue(row.input, row.kind, formatAmountUseDecimal(row.input, "2", true));
        EXPECT_EQ(shown, row.shown) << '"' << row.input << "\" as "
                                    << (row.kind == kSigned ? "signed" : "non-negative");
    }
}

// The shared formatters never print a number that is not one ("NaN.000000",
// a 1 with 400 zeros, "inf"), whatever they are handed.
TEST(AmountTextTest, SharedFormattersShowADoubleDashForWhatIsNoNumber) {
    const std::vector<std::pair<std::string, std::function<std::string(const std::string&)>>> formatters = {
        {"amount", [](const std::string& t) { return formatAmountUseDecimal(t, "6", true); }},
        {"book volume", [](const std::string& t) { return NumberHandler::dealPanKouVolume(t); }},
        {"volume", [](const std::string& t) { return NumberHandler::dealVolumFormate(t); }},
        {"shortened", [](const std::string& t) { return NumberHandler::dealDataFormate(t); }},
        {"shortened two", [](const std::string& t) { return NumberHandler::privateDealDataFormate(t); }},
        {"cut", [](const std::string& t) { return NumberHandler::dealDecimalPoint(t, 6, 4); }},
    };
    for (const auto& [name, format] : formatters)
        for (const std::string input : {"NaN", "inf", "-inf", "1e400", "abc", "--"})
            EXPECT_EQ(format(input), "--") << name << " of " << input;
}

// Volumes of the book cannot be negative; shortened figures keep their sign.
TEST(AmountTextTest, BookVolumesBelowZeroAreUnknownWhileSignedFiguresKeepTheirSign) {
    EXPECT_EQ(NumberHandler::dealPanKouVolume("-5.00"), "--");
    EXPECT_EQ(NumberHandler::dealVolumFormate("-0.5"), "--");
    EXPECT_EQ(NumberHandler::dealDataFormate("-2000000"), "-2000000");
}

TEST(AmountTextTest, ABookLevelNeedsAPositivePriceAndAmount) {
    struct Level {
        std::string price;
        std::string amount;
        bool kept;
    };
    const std::vector<Level> levels = {
        {"100.5", "2", true},  {"100.5", "0", false}, {"100.5", "-5.00", false}, {"inf", "2", false},
        {"100", "NaN", false}, {"-1", "2", false},    {"0", "2", false},         {"1e400", "2", false},
        {"100", "1e-8", true}, {"", "2", false},      {"100", "abc", false},
        // Plain digits are read in place: zero, leading zeros and a number past a double's range.
        {"0.000", "2", false}, {"00012.5", "3", true}, {std::string(400, '9'), "1", false}, {"100", ".5", true},
    };
    for (const auto& l : levels) EXPECT_EQ(isBookLevel(l.price, l.amount), l.kept) << l.price << " x " << l.amount;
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
