/*
 * Checks the multiplication of plain decimal texts in whole numbers against the slower decimal
 * arithmetic, and the writers that turn the result into text. plainDecimal reads each factor,
 * plainProductCut gives the product as a count of units of the last place or declines, and
 * writePlainUnits or writePlainFigure writes those units. Generated figures come from fixed seeds,
 * so each run sees the same ones. The two writers are also tested alone, on units chosen by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "keelbase/foundation/DecimalPlain.hpp"
#include "keelbase/foundation/PlainProduct.hpp"
#include "keelbase/foundation/StringCaculate.hpp"

namespace Keelbase {
namespace {

// The whole-number product written as the decimal arithmetic writes the
// same product; nothing where the kit leaves it to that arithmetic.
std::optional<std::string> plainProductText(std::string_view a, std::string_view b, int places, bool keepZeros) {
    const auto x = plainDecimal(a);
    const auto y = plainDecimal(b);
    if (!x || !y) return std::nullopt;
    // Units count the last place asked for: 1.5 x 3 at 2 places is 450 units, written as 4.50, or
    // as 4.5 when zeros are dropped.
    const auto units = plainProductCut(*x, *y, places);
    if (!units) return std::nullopt;
    // Room already there and of another length: the text is written over it.
    std::string text = "previous text of some length";
    writePlainUnits(text, *units, places, {.keepZeros = keepZeros});
    return text;
}

// A small seeded generator whose whole state is the seed, so the order of the calls decides every
// figure that follows.
struct Generator {
    std::uint64_t seed;
    std::uint64_t next() {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        // The low bits of such a generator repeat after short cycles, so only the upper 31 are
        // handed out.
        return seed >> 33;
    }
    std::string digits(int n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += static_cast<char>('0' + next() % 10);
        return text;
    }
    // A plain figure of `count` digits with some of them after the point.
    std::string figure(int count) {
        // At most count - 1 digits go after the point, so one is left before it: a count of 3
        // gives forms such as 123, 12.3 or 1.23. The count must be at least 1, as it is the
        // divisor here.
        const int places = static_cast<int>(next() % static_cast<std::uint64_t>(count));
        std::string text = digits(count - places);
        if (places > 0) text += "." + digits(places);
        return text;
    }
};

TEST(PlainProduct, CutsAsTheDecimalArithmeticOverEdgesAndGeneratedFigures) {
    std::size_t taken = 0;
    // A failed ASSERT inside this lambda leaves only the lambda, so the loops around it go on to
    // the next pair.
    const auto same = [&taken](std::string_view a, std::string_view b, int places) {
        for (const bool keepZeros : {true, false}) {
            const auto plain = plainProductText(a, b, places, keepZeros);
            // A declined product is passed over, not failed, so the test would be empty if
            // everything were declined; the count checked at the end rules that out. Both zero
            // forms count, so the 20000 generated pairs can add up to 40000.
            if (!plain) continue;
            ++taken;
            ASSERT_EQ(*plain, stringByMultiplying(a, b, places, keepZeros, false))
                << a << " x " << b << " at " << places << " zeros " << keepZeros;
        }
    };
    // The edges include leading zeros, a zero with decimals, runs of nines and 4294967296, which
    // is 2 to the 32nd: its square is 2 to the 64th, the first value too large for 64 bits.
    const std::vector<std::string> edges{
        "0", "0.0", "00", "007.50", "1", "9", "10", "0.001", "0.009", "0.0000001", "999.999", "1000",
        "123456789.123456789", "123456789012345678", "999999999999999999", "0.999999999999999999",
        "99999999999999999.9", "0.000000000000000001", "1844674407.370955161", "4294967296", "18446744073.70955162"};
    for (const auto& a : edges) {
        for (const auto& b : edges) {
            for (int places = 0; places <= 18; ++places) same(a, b, places);
        }
    }
    Generator g{2024};
    // Around 19 digits, where 64 bits stop holding the product, and up to 38.
    for (int i = 0; i < 20000; ++i) {
        const int aDigits = 1 + static_cast<int>(g.next() % 18);
        const int bDigits = 1 + static_cast<int>(g.next() % 18);
        // One figure in five is all nines, the largest of its length, which drives the product to
        // its full number of digits.
        const auto a = g.next() % 5 == 0 ? std::string(static_cast<std::size_t>(aDigits), '9') : g.figure(aDigits);
        const auto b = g.next() % 5 == 0 ? std::string(static_cast<std::size_t>(bDigits), '9') : g.figure(bDigits);
        same(a, b, static_cast<int>(g.next() % 19));
    }
    // Most of them are taken, in both widths.
    EXPECT_GT(taken, 30000u);
}

TEST(PlainProduct, LeavesToTheArithmeticWhatWholeNumbersCannotHoldOrSign) {
    struct Row {
        const char* a;
        const char* b;
        int places;
    };
    const std::vector<Row> refused{
        {"-1", "2", 2},
        {"1", "-2", 2},
        {"1234567890123456789", "1", 2},  // 19 digits
        {"1", "1", -1},
        {"1", "1", 19},
        // 18 + 18 digits grown by 3 places past their own.
        {"999999999999999999", "999999999999999999", 3},
    };
    for (const auto& row : refused) {
        const auto a = plainDecimal(row.a);
        const auto b = plainDecimal(row.b);
        // Both texts must be readable, so that the refusal below is surely the product's own.
        ASSERT_TRUE(a && b) << row.a;
        EXPECT_FALSE(plainProductCut(*a, *b, row.places)) << row.a << " x " << row.b << " at " << row.places;
    }
    // 18 + 18 digits and two places grown: exactly 38.
    const auto a = plainDecimal("999999999999999999");
    // 36 digits grown by 2 places make 38 and are accepted, while the row above with 3 places
    // would need 39.
    EXPECT_TRUE(plainProductCut(*a, *a, 2));
}

TEST(PlainProduct, WritesLeadSignGroupsAndZerosAsAsked) {
    struct Row {
        std::uint64_t units;
        int places;
        PlainUnitsForm form;
        const char* expected;
    };
    // An empty form keeps zeros and does not group. The lead comes before the sign, and commas go
    // only into the integer part. Dropping zeros takes the point along when no decimals remain, as
    // 1000 at 3 places gives "1". When places reach the number of digits, a zero is put before the
    // point.
    const std::vector<Row> rows{
        {0, 2, {}, "0.00"},
        {0, 2, {.keepZeros = false}, "0"},
        {0, 0, {}, "0"},
        {5, 3, {}, "0.005"},
        {500, 3, {.keepZeros = false}, "0.5"},
        {1000, 3, {.keepZeros = false}, "1"},
        {123, 0, {.grouping = true}, "123"},
        {1234, 0, {.grouping = true}, "1,234"},
        {123456, 2, {.grouping = true}, "1,234.56"},
        {123456789012, 2, {.grouping = true}, "1,234,567,890.12"},
        {12345678901, 0, {.grouping = true}, "12,345,678,901"},
        {710000, 2, {.sign = "$", .grouping = true}, "$7,100.00"},
        {271010, 2, {.lead = "≈", .sign = "$", .keepZeros = false}, "≈$2710.1"},
        {7, 0, {.lead = "≈"}, "≈7"},
        {UINT64_MAX, 0, {}, "18446744073709551615"},
        {UINT64_MAX, 19, {}, "1.8446744073709551615"},
        {UINT64_MAX, 20, {}, "0.18446744073709551615"},
    };
    for (const auto& row : rows) {
        // The text starts out filled, which shows that the writer replaces it and does not append.
        std::string text = "x";
        writePlainUnits(text, row.units, row.places, row.form);
        EXPECT_EQ(text, row.expected) << row.units << " at " << row.places;
    }
    // Past 64 bits: 10^38 - 1 at 18 places, grouped.
    std::string wide;
    // 38 nines with 18 places leave 20 digits before the point: a group of two and six groups of
    // three.
    writePlainUnits(wide, kPowersOf10[38] - 1, 18, {.grouping = true});
    EXPECT_EQ(wide, "99,999,999,999,999,999,999.999999999999999999");
    // 10^30 at 10 places is 10^20. All ten decimals go, but the zeros before the point belong to
    // the number and stay.
    writePlainUnits(wide, kPowersOf10[30], 10, {.keepZeros = false});
    EXPECT_EQ(wide, "100000000000000000000");
    // Places it cannot write leave the text alone.
    writePlainUnits(wide, 1, 39, {});
    EXPECT_EQ(wide, "100000000000000000000");
}

// The buffer form writes what the text form writes without zeros, ends where
// it says and touches nothing past that.
TEST(PlainProduct, WritesAFigureIntoABufferAsTheTextFormDoes) {
    Generator gen{17};
    std::vector<std::pair<std::uint64_t, int>> cases{{0, 0}, {0, 5}, {10, 1}, {1200, 2}, {5, 3}, {7, 38},
                                                     {UINT64_MAX, 0}, {UINT64_MAX, 20}, {UINT64_MAX, 38}};
    for (int i = 0; i < 5000; ++i) {
        // Two draws of 31 bits are joined into one of up to 62, then cut to a varying length of at
        // most 19 digits.
        const std::uint64_t units = (gen.next() << 31 ^ gen.next()) % powerOf10(gen.next() % 20);
        // The factor of 1, 10 or 100 adds trailing zeros for the writers to drop. Units that wrap
        // past 64 bits still serve, since both writers get the same number.
        cases.emplace_back(units * powerOf10(gen.next() % 3), static_cast<int>(gen.next() % 22));
    }
    for (const auto& [units, places] : cases) {
        std::string expected;
        writePlainUnits(expected, units, places, {.keepZeros = false});
        // 38 places need at most 40 characters: a zero, the point and 38 decimals.
        char buffer[48];
        // The fill is a character no figure contains, so any write past the returned end shows,
        // even a closing zero.
        std::memset(buffer, '#', sizeof buffer);
        char* const end = writePlainFigure(buffer, units, places);
        EXPECT_EQ(std::string(buffer, end), expected) << units << " at " << places;
        EXPECT_TRUE(std::all_of(end, buffer + sizeof buffer, [](char c) { return c == '#'; }));
    }
    char buffer[4] = "ab";
    // For places out of range the start comes back as the end, which reads as a figure of no
    // length.
    EXPECT_EQ(writePlainFigure(buffer, 1, 39), buffer);
    EXPECT_EQ(writePlainFigure(buffer, 1, -1), buffer);
}

}  // namespace
}  // namespace Keelbase
