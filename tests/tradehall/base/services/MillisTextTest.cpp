#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "swap/maths/EXSDecimalText.hpp"
#include "tradehall/base/core/services/MillisText.hpp"

using namespace Tradehall;

namespace {

// What the stamp read as before: the decimal division at 12 places, parsed.
std::optional<double> byDivision(const std::string& millis) {
    const std::string seconds = Swap::bigDiv(millis, "1000", 12, false);
    double value = 0;
    const auto [end, ec] = std::from_chars(seconds.data(), seconds.data() + seconds.size(), value);
    if (ec != std::errc() || end != seconds.data() + seconds.size()) return std::nullopt;
    return value;
}

void expectSame(const std::string& millis) {
    const auto want = byDivision(millis);
    const auto got = secondsOfMillisText(millis);
    ASSERT_EQ(got.has_value(), want.has_value()) << '"' << millis << '"';
    if (!want) return;
    if (std::isnan(*want)) {
        EXPECT_TRUE(std::isnan(*got)) << '"' << millis << '"';
    } else {
        // Bit for bit: the date texts are written from these doubles.
        EXPECT_EQ(*got, *want) << '"' << millis << '"';
    }
}

}  // namespace

TEST(MillisText, StampsReadAsTheDecimalDivisionReadsThem) {
    const std::vector<std::vector<std::string>> groups{
        // Plain digits, up to and past the exact double range.
        {"0", "000", "1", "7", "999", "1000", "1001", "86400000", "1797984010000", "1797984010999"},
        {"0001797984010123", "999999999999999", "9999999999999999", "99999999999999999999", "18446744073709551616"},
        // Signs, spaces, fractions and other number texts.
        {"-1", "-1797984010000", "+5", " 5", "5 ", "86400000.9", "1.5e3", "0x10"},
        // No number at all.
        {"", "abc", "12a", "NaN", "\u0663\u0664"},
    };
    for (const auto& group : groups)
        for (const auto& millis : group) expectSame(millis);
}

TEST(MillisText, GeneratedStampsOfEveryLengthReadAlike) {
    std::mt19937_64 random(20261220);
    for (int digits = 1; digits <= 17; ++digits) {
        for (int i = 0; i < 400; ++i) {
            std::string millis;
            for (int d = 0; d < digits; ++d) millis.push_back(static_cast<char>('0' + random() % 10));
            expectSame(millis);
        }
    }
}
