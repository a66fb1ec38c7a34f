/*
 * Checks the number texts of EXDecimalHandler: thousands grouping, percentages, short forms of
 * small amounts and fiat values. The first three are tables of input and expected text. The fiat
 * table goes through the rate map in the shared market manager, which the fixture fills before
 * each test. The last test passes rates in directly and compares fiatValueText() with
 * fiatValueTextByDecimal(), so the second acts as the reference for hand-picked and generated
 * inputs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/foundation/Json.hpp"
#include "tradehall/base/core/format/EXDecimalHandler.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"

using namespace Tradehall;

namespace {

TEST(EXDecimalHandlerGrouping, GroupsIntegerDigitsAndLeavesNonNumbersAlone) {
    struct Case {
        bool leaveUnchanged;
        std::string text;
        std::string expected;
    };
    // Commas go in from the decimal point leftwards, three digits at a time, without counting the
    // sign: 1234567.891 splits into 1, 234 and 567. Leading zeros count as digits, so 00001234
    // becomes 00,001,234. A text that does not read wholly as a number, because of a space, a
    // comma or trailing letters, comes back unchanged.
    const std::vector<Case> cases{
        {false, "1234567.891", "1,234,567.891"},
        {false, "-1234.5", "-1,234.5"},
        {false, "1234.", "1,234."},
        {false, "100000", "100,000"},
        {false, "1000", "1,000"},
        {false, "-1000000", "-1,000,000"},
        {false, "999.99", "999.99"},
        {false, "-123", "-123"},
        {false, "0", "0"},
        {false, "-0", "-0"},
        {true, "1234567", "1234567"},
        {true, "abc", "abc"},
        {false, "", ""},
        {false, "abcd", "abcd"},
        {false, " 1234", " 1234"},
        {false, "1,234", "1,234"},
        {false, "1234abc", "1234abc"},
        // Not numbers for display: infinities, NaN and subnormals.
        {false, "inf", "inf"},
        {false, "nan", "nan"},
        {false, "1e-310", "1e-310"},
        // Plain decimals are grouped by their text alone, as when read as numbers.
        {false, "-0.00", "-0.00"},
        {false, "-1234.50", "-1,234.50"},
        {false, "00001234", "00,001,234"},
        {false, "--1234", "--1234"},
        // Past a double's range it is no number for display.
        {false, std::string(400, '9'), std::string(400, '9')},
        {false, "0." + std::string(320, '0') + "1", "0." + std::string(320, '0') + "1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EXDecimalHandler::groupThousands(c.leaveUnchanged, c.text), c.expected) << c.text;
    }
}

TEST(EXDecimalHandlerPercent, ScalesByHundredWithZerosAndSignAsAsked) {
    struct Case {
        int decimals;
        // Pads with zeros up to the number of decimals: 0.1 at 2 gives 10.00% with it and 10%
        // without.
        bool keepZeros;
        bool appendPercent;
        const char* ratio;
        const char* expected;
    };
    // The sign of zero is dropped here, while grouping keeps it. A text that is no number comes
    // back without a percent sign.
    const std::vector<Case> cases{
        {2, true, true, "0.1234", "12.34%"},
        {2, true, true, "0", "0.00%"},
        {2, true, true, "-0", "0.00%"},
        {2, true, true, "0.000", "0.00%"},
        {2, false, true, "0", "0%"},
        {0, true, true, "0", "0%"},
        {2, true, false, "0.1234", "12.34"},
        {2, true, true, "0.1", "10.00%"},
        {2, false, true, "0.1", "10%"},
        // Default rounding cuts: 0.123456 -> 12.34, not 12.35.
        {2, true, true, "0.123456", "12.34%"},
        {4, true, true, "-0.05", "-5.0000%"},
        {2, true, true, "abc", "abc"},
        {2, true, true, "", ""},
        {2, true, true, " 0.1", " 0.1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EXDecimalHandler::percentText(c.decimals, c.keepZeros, c.appendPercent, c.ratio), c.expected)
            << c.ratio << " decimals " << c.decimals << " keep " << c.keepZeros;
    }
}

TEST(EXDecimalHandlerSmallAmount, TwoSignificantDigitsCutTowardZero) {
    struct Case {
        const char* value;
        const char* expected;
    };
    // Counting starts at the first non-zero digit: 0.000123456 keeps 1 and 2 and gives 0.00012.
    // Cutting goes toward zero, so -0.000129 becomes -0.00012 and not -0.00013. Further digits
    // before the point turn to zeros, 123 to 120, and a text that is no number gives an empty
    // result.
    const std::vector<Case> cases{
        {"0.000123456", "0.00012"},
        {"0.0001", "0.00010"},
        {"0.0000000019", "0.0000000019"},
        {"0.0099", "0.0099"},
        {"-0.000129", "-0.00012"},
        {"5", "5.0"},
        {"123", "120"},
        {"abc", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(EXDecimalHandler::smallAmountText(c.value), c.expected) << c.value;
}

class EXDecimalHandlerFiat : public ::testing::Test {
protected:
    void SetUp() override {
        auto rates = platform::json::parse(R"({"lang_logo": "$", "coin_precision": "2", "BTC": 7.1,
                                                "DUST": 0.0001})");
        EXAppMarketManager::shared()->marketVm->currentRateMap = *rates->object();
    }
};

TEST_F(EXDecimalHandlerFiat, ConvertsGroupsAndSignsByTheStoreRate) {
    struct Case {
        const char* coin;
        bool sign;
        bool grouping;
        const char* amount;
        const char* expected;
    };
    // 1000 at 7.1 is 7100, shown with the two decimals of coin_precision. The currency sign stands
    // before the minus, and "btc" finds the rate of "BTC". 0.5 at 0.0001 is 0.00005, which two
    // decimals would show as 0.00, so two significant digits are used; a true zero stays 0.00.
    const std::vector<Case> cases{
        {"BTC", true, true, "1000", "$7,100.00"},
        {"btc", true, false, "1000", "$7100.00"},
        {"BTC", false, true, "1000", "7,100.00"},
        {"BTC", false, false, "0.5", "3.55"},
        {"BTC", true, true, "-1000", "$-7,100.00"},
        {"BTC", true, true, "0", "$0.00"},
        // Too small for two decimals: the converted value with two significant digits.
        {"DUST", true, true, "0.5", "$0.000050"},
        {"DUST", true, true, "12.34", "$0.0012"},
        // No rate entry: rate 0, precision 2, no sign; nothing to show but zero.
        {"NOPE", true, true, "1000", "0.00"},
        {"NOPE", false, false, "0.001", "0.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EXDecimalHandler::fiatValueText(c.coin, c.sign, c.grouping, c.amount), c.expected)
            << c.coin << " " << c.amount;
    }
}

}  // namespace

// The plain case is worked out without the decimal arithmetic: every input,
// plain or not, must give the general path's text.
TEST(EXDecimalHandlerFiatPlain, MatchesTheGeneralPathOverEdgesAndGeneratedInputs) {
    const auto same = [](const EXRateInfo& rate, std::string_view amount) {
        for (const bool sign : {false, true}) {
            for (const bool grouping : {false, true}) {
                // ASSERT_EQ leaves only the lambda when it fails, so the loops outside go on with
                // the next pair.
                ASSERT_EQ(EXDecimalHandler::fiatValueText(rate, sign, grouping, amount),
                          EXDecimalHandler::fiatValueTextByDecimal(rate, sign, grouping, amount))
                    << amount << " x " << rate.rate << " at " << rate.precision << " sign " << sign << " grouping "
                    << grouping;
            }
        }
    };
    // Mixes plain decimals with texts that are not, such as exponents, spaces, commas and a
    // full-width digit, and adds values of 18, 19 and 20 digits.
    const std::vector<std::string> amounts{
        "", "0", "0.0", "00", "007.50", "1", "1.", ".5", "-1", "-0.5", "+1", " 1", "1 ", "1e3", "1,000", "abc",
        "--", "0.001", "0.01", "0.009", "0.0000001", "999", "1000", "999.999", "123456789.123456789",
        "123456789012345678", "1234567890123456789", "99999999999999999.9", "0.000000000000000001", "1.2.3",
        "NaN", "inf", "１", "72000.5", "5", "nan", "5.", "999999999999999999", "9999999999999999999",
        "999999999.999999999", "1844674407.3709551615", "0.999999999999999999", "10000000000000000000"};
    const std::vector<EXRateInfo> rates{
        {"$", "7.1", 2},   {"≈¥", "7.1", 2}, {"", "1", 0},      {"$", "1", 8},           {"$", "0", 2},
        {"$", "0.0001", 2}, {"$", "1e2", 2}, {"$", "-7.1", 2},  {"$", "7.10", 18},       {"$", "7.1", -1},
        {"$", "7.1", 19},  {"$", "", 2},    {"$", "1000", 2}, {"$", "123456789012345678", 4}, {"$", "3", 6},
        {"$", "-1", 2},    {"$", "x", 2},   {"$", "5.", 2},   {"$", ".5", 2},          {"$", "+5", 2},
        {"$", "9", 0},     {"$", "9", 1},   {"$", "9", 2},    {"$", "99", 18},         {"$", "1", 18},
        {"$", "1234567890123456789", 2}, {"$", "0.000000001", 18}, {"$", "999999999.999999999", 2}};
    for (const auto& rate : rates) {
        for (const auto& amount : amounts) same(rate, amount);
    }
    // Generated plain texts of every length around the limits.
    std::uint64_t seed = 12345;
    // The multiplication wraps at 64 bits, which is defined for unsigned types. The upper 31 bits
    // are returned; the low bits of such a generator repeat in short cycles.
    const auto next = [&seed] {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return seed >> 33;
    };
    const auto digits = [&next](std::size_t n) {
        std::string text;
        for (std::size_t i = 0; i < n; ++i) text += static_cast<char>('0' + next() % 10);
        return text;
    };
    const auto plain = [&] {
        std::string text = digits(1 + next() % 12);
        if (next() % 3 != 0) text += "." + digits(1 + next() % 10);
        return text;
    };
    for (int i = 0; i < 4000; ++i) {
        const EXRateInfo rate{"$", plain(), static_cast<int>(next() % 11)};
        same(rate, plain());
    }
    // Around the 19 digits a product may have before 64 bits no longer hold
    // it, at every precision.
    const auto sized = [&](int count) {
        // places is at most count - 1, so a digit remains before the point: count 5 and places 2
        // give a form like 123.45. count must be at least 1, or the remainder divides by zero.
        const int places = static_cast<int>(next() % static_cast<std::uint64_t>(count));
        std::string text = digits(static_cast<std::size_t>(count - places));
        if (places > 0) text += "." + digits(static_cast<std::size_t>(places));
        return text;
    };
    for (int i = 0; i < 6000; ++i) {
        const int amountDigits = 1 + static_cast<int>(next() % 18);
        // The digits of both factors add up to 17 to 21, on both sides of 19: 10 amount digits and
        // a draw of 2 leave 9 for the rate. max() keeps one rate digit where the difference is
        // zero or less, as with 18 amount digits and a draw of 0.
        const int rateDigits = std::max(1, 17 + static_cast<int>(next() % 5) - amountDigits);
        // About half of the rates are nothing but nines, the largest value for their length, which
        // pushes the product closest to the 64-bit limit.
        const EXRateInfo rate{"$", next() % 2 ? sized(rateDigits) : std::string(static_cast<std::size_t>(rateDigits), '9'),
                              static_cast<int>(next() % 19)};
        same(rate, next() % 2 ? sized(amountDigits) : std::string(static_cast<std::size_t>(amountDigits), '9'));
    }
}
