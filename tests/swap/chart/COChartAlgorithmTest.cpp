/*
 * Runs the chart's indicator algorithms over small lists of points and compares the values they
 * write with results worked out by hand. Each algorithm stores its values on the points under text
 * keys, and later ones read what earlier ones wrote: MACD needs its two EMAs and BOLL its MA, so
 * the order of the list counts. Most cases sit in one table; WR, SAR and SAM get tests of their
 * own for windows, caps and ties. A point for which nothing is written has no value, which is
 * checked apart from a value of 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "swap/chart/COChartAlgorithm.hpp"
#include "tests/swap/chart/ChartTestSupport.hpp"

using charttest::makeBars;
using charttest::makeCloses;
using Swap::COChartAlgorithm;
using Swap::COChartAlgorithmPtr;
using Swap::COChartItems;

namespace {

// Feeds the result of each algorithm to the next. The list is copied but its points are shared, so
// the caller's points change too. m multiplies the MACD bar.
COChartItems runAlgorithms(COChartItems items, const std::vector<COChartAlgorithmPtr>& algorithms, double m = 2) {
    for (const auto& a : algorithms) items = a->handleAlgorithm(std::move(items), m);
    return items;
}

// Expected values of one key along the points; nullopt where none is written.
void expectSeries(const COChartItems& items, const std::string& key,
                  const std::vector<std::optional<double>>& expected) {
    // Stops here on a length mismatch, as the loop below indexes both lists.
    ASSERT_EQ(items.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(key + " at " + std::to_string(i));
        const auto got = items[i]->ext(key);
        // Presence is compared first, so reading the value below cannot hit an empty optional.
        ASSERT_EQ(got.has_value(), expected[i].has_value());
        if (expected[i]) {
            EXPECT_NEAR(*got, *expected[i], 1e-9);
        }
    }
}

}  // namespace

// MA, EMA, SAM, RSI and WR put their period in the key, so several periods can stand side by side.
// KDJ, MACD, BOLL and SAR do not, so a second run with other parameters uses the same keys.
TEST(COChartAlgorithmKeys, EachCaseBuildsItsKeyFromItsParameters) {
    struct Row {
        COChartAlgorithmPtr algorithm;
        std::string name, key;
    };
    const std::vector<Row> rows = {
        {COChartAlgorithm::ma(5), "Timeline", "MA_5_Timeline"},
        {COChartAlgorithm::ema(10), "Volume", "EMA_10_Volume"},
        {COChartAlgorithm::sam(30), "Timeline_BAR", "SAM_30_Timeline_BAR"},
        {COChartAlgorithm::rsi(14), "Timeline", "RSI_14_Timeline"},
        {COChartAlgorithm::wr(14), "Timeline", "WR_14_Timeline"},
        {COChartAlgorithm::kdj(9, 3, 3), "K", "KDJ_K"},
        {COChartAlgorithm::macd(12, 26, 9), "BAR", "MACD_BAR"},
        {COChartAlgorithm::boll(20, 2), "UB", "BOLL_UB"},
        {COChartAlgorithm::timeline(), "Timeline", "Timeline_Timeline"},
        {COChartAlgorithm::sar(4, 0.02, 0.2), "", "SAR"},
        {COChartAlgorithm::none(), "Timeline", ""},
    };
    for (const auto& row : rows) EXPECT_EQ(static_cast<const COChartAlgorithm&>(*row.algorithm).key(row.name), row.key);
}

// The EMA weight is 2 / (n + 1), so for n = 3 the closes 1, 2, 3 give 1, 1.5, 2.25. MACD(1, 3, 3)
// over 2, 4 has EMAs 2, 4 and 2, 3, so DIF is 0, 1, DEA is 0, 0.5 and the bar at the second point
// is 0.5 times the multiplier.
TEST(COChartAlgorithmTable, IndicatorsMatchHandWorkedReferences) {
    // Each row: the algorithms run in order over the points, then one key's
    // values worked out by hand from the rules.
    struct Row {
        const char* name;
        // Bars are written as open, high, low, close, volume. For {5, 10, 0, 8, 1} the close lies
        // 80% up the range, so K = (2 x 50 + 80) / 3 = 60, D = (2 x 50 + 60) / 3 = 160 / 3 and J =
        // 3K - 2D. The flat bar after it counts as 0, so K = (2 x 60 + 0) / 3 = 40.
        COChartItems items;
        // Run from left to right, so what an indicator reads must stand before it. BOLL(2, 2) over
        // 1, 3 with its MA has middle 2 and deviation 1, hence bands at 4 and 0; without the MA
        // the middle is 0.
        std::vector<COChartAlgorithmPtr> algorithms;
        // Changes the MACD bar: the same points give 1 with 2 and 0.5 with 1.
        double multiplier;
        // Only this key is compared, so an algorithm that writes several values takes one row for
        // each.
        std::string key;
        // RSI(3) looks at three points, so two changes: 1, 3, 2 gains 2 and loses 1, giving 100 x
        // 2 / 3. SAR starts at the first low, 5, then 5 + 0.02 x (10 - 5) = 5.1; the drop to a low
        // of 1 turns it to the highest high, 11, and 11 - 0.02 x (11 - 1) = 10.8 follows.
        std::vector<std::optional<double>> expected;
    };
    // In the SAM(3) rows the volumes 5 and 3 at points 1 and 3 are window maxima. Their closes, 11
    // and 13, hold from that point on, point 0 gets nothing, and the bar key is set at those two
    // points alone.
    const std::vector<Row> rows = {
        {"timeline copies close",
         makeCloses({3, 4}, {7, 8}),
         {COChartAlgorithm::timeline()},
         2,
         "Timeline_Timeline",
         {3, 4}},
        {"timeline copies volume",
         makeCloses({3, 4}, {7, 8}),
         {COChartAlgorithm::timeline()},
         2,
         "Timeline_Volume",
         {7, 8}},
        {"MA averages what exists before the first full window",
         makeCloses({1, 2, 3, 4, 5, 6}),
         {COChartAlgorithm::ma(5)},
         2,
         "MA_5_Timeline",
         {1, 1.5, 2, 2.5, 3, 4}},
        {"MA of volume",
         makeCloses({1, 2, 3}, {10, 20, 30}),
         {COChartAlgorithm::ma(5)},
         2,
         "MA_5_Volume",
         {10, 15, 20}},
        {"EMA seeds with the first close",
         makeCloses({1, 2, 3}),
         {COChartAlgorithm::ema(3)},
         2,
         "EMA_3_Timeline",
         {1, 1.5, 2.25}},
        {"EMA seeds with the first volume",
         makeCloses({1, 2, 3}, {4, 8, 4}),
         {COChartAlgorithm::ema(3)},
         2,
         "EMA_3_Volume",
         {4, 6, 5}},
        {"MACD without its EMAs writes nothing",
         makeCloses({2, 4}),
         {COChartAlgorithm::macd(1, 3, 3)},
         2,
         "MACD_DIF",
         {std::nullopt, std::nullopt}},
        {"MACD DIF",
         makeCloses({2, 4}),
         {COChartAlgorithm::ema(1), COChartAlgorithm::ema(3), COChartAlgorithm::macd(1, 3, 3)},
         2,
         "MACD_DIF",
         {0, 1}},
        {"MACD DEA starts from zero",
         makeCloses({2, 4}),
         {COChartAlgorithm::ema(1), COChartAlgorithm::ema(3), COChartAlgorithm::macd(1, 3, 3)},
         2,
         "MACD_DEA",
         {0, 0.5}},
        {"MACD bar doubled by the contract multiplier",
         makeCloses({2, 4}),
         {COChartAlgorithm::ema(1), COChartAlgorithm::ema(3), COChartAlgorithm::macd(1, 3, 3)},
         2,
         "MACD_BAR",
         {0, 1}},
        {"MACD bar plain with the main program's multiplier",
         makeCloses({2, 4}),
         {COChartAlgorithm::ema(1), COChartAlgorithm::ema(3), COChartAlgorithm::macd(1, 3, 3)},
         1,
         "MACD_BAR",
         {0, 0.5}},
        {"BOLL middle from MA",
         makeCloses({1, 3}),
         {COChartAlgorithm::ma(2), COChartAlgorithm::boll(2, 2)},
         2,
         "BOLL_BOLL",
         {1, 2}},
        {"BOLL upper band, population deviation",
         makeCloses({1, 3}),
         {COChartAlgorithm::ma(2), COChartAlgorithm::boll(2, 2)},
         2,
         "BOLL_UB",
         {1, 4}},
        {"BOLL lower band",
         makeCloses({1, 3}),
         {COChartAlgorithm::ma(2), COChartAlgorithm::boll(2, 2)},
         2,
         "BOLL_LB",
         {1, 0}},
        {"BOLL without MA has middle 0 and bands of k times the RMS",
         makeCloses({3, 4}),
         {COChartAlgorithm::boll(2, 2)},
         2,
         "BOLL_UB",
         {6, 2 * std::sqrt(12.5)}},
        {"KDJ K from 50, smoothed in thirds",
         makeBars({{5, 10, 0, 8, 1}, {5, 5, 5, 5, 1}}),
         {COChartAlgorithm::kdj(1, 7, 7)},
         2,
         "KDJ_K",
         {60, 40}},
        {"KDJ D", makeBars({{5, 10, 0, 8, 1}}), {COChartAlgorithm::kdj(9, 3, 3)}, 2, "KDJ_D", {160.0 / 3}},
        {"KDJ J", makeBars({{5, 10, 0, 8, 1}}), {COChartAlgorithm::kdj(9, 3, 3)}, 2, "KDJ_J", {180 - 320.0 / 3}},
        {"RSI writes 100 before its first window",
         makeCloses({1, 3, 2, 4}),
         {COChartAlgorithm::rsi(3)},
         2,
         "RSI_3_Timeline",
         {100, 100, 200.0 / 3, 200.0 / 3}},
        {"RSI of 0 is always 100",
         makeCloses({3, 2, 1}),
         {COChartAlgorithm::rsi(0)},
         2,
         "RSI_0_Timeline",
         {100, 100, 100}},
        {"RSI of a falling window is 0",
         makeCloses({3, 2, 1}),
         {COChartAlgorithm::rsi(2)},
         2,
         "RSI_2_Timeline",
         {100, 0, 0}},
        {"SAR reverses at the window's highest high and restarts AF",
         makeBars({{8, 10, 5, 8, 1}, {9, 11, 6, 9, 1}, {2, 4, 1, 2, 1}, {3, 5, 0, 3, 1}}),
         {COChartAlgorithm::sar(4, 0.02, 0.2)},
         2,
         "SAR",
         {5, 5.1, 11, 10.8}},
        {"SAR writes nothing on one point",
         makeBars({{8, 10, 5, 8, 1}}),
         {COChartAlgorithm::sar(4, 0.02, 0.2)},
         2,
         "SAR",
         {std::nullopt}},
        {"SAR writes nothing with n below 2",
         makeCloses({1, 2}),
         {COChartAlgorithm::sar(1, 0.02, 0.2)},
         2,
         "SAR",
         {std::nullopt, std::nullopt}},
        {"SAM close of the window's highest volume",
         makeCloses({10, 11, 12, 13, 14, 15}, {1, 5, 2, 3, 1, 1}),
         {COChartAlgorithm::sam(3)},
         2,
         "SAM_3_Timeline",
         {std::nullopt, 11, 11, 13, 13, 13}},
        {"SAM bars flag the points that were a window's maximum",
         makeCloses({10, 11, 12, 13, 14, 15}, {1, 5, 2, 3, 1, 1}),
         {COChartAlgorithm::sam(3)},
         2,
         "SAM_3_Volume_BAR",
         {std::nullopt, 5, std::nullopt, 3, std::nullopt, std::nullopt}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto items = runAlgorithms(row.items, row.algorithms, row.multiplier);
        expectSeries(items, row.key, row.expected);
    }
}

// The period given to wr names the key but does not set the window.
TEST(COChartAlgorithmWR, PlaceholdersForTheFirst13PointsThenTheFixed15PointWindow) {
    std::vector<charttest::Bar> bars;
    // High, low and close all rise by 1 per point, so the close stays 5 below the high and the
    // range alone decides the result.
    for (int i = 0; i < 16; ++i) bars.push_back({0, 10.0 + i, static_cast<double>(i), 5.0 + i, 1});
    // A period of 6 shows that the window is fixed: six points would give -100 x 5 / 15 at the
    // last point.
    const auto items = runAlgorithms(makeBars(bars), {COChartAlgorithm::wr(6)});
    for (int i = 0; i < 13; ++i) EXPECT_EQ(items[i]->ext("WR_6_Timeline"), -10) << i;
    // Window 0..13: high 23, low 0, close 18. Window 0..14 and 1..15 are 15 points whatever n is.
    EXPECT_NEAR(*items[13]->ext("WR_6_Timeline"), -100.0 * 5 / 23, 1e-9);
    EXPECT_NEAR(*items[14]->ext("WR_6_Timeline"), -100.0 * 5 / 24, 1e-9);
    // Window 1..15 has high 25, low 1 and close 20, hence 5 / 24. With point 0 still inside it
    // would be 5 / 25.
    EXPECT_NEAR(*items[15]->ext("WR_6_Timeline"), -100.0 * 5 / 24, 1e-9);
    // All prices are equal, so the range that WR divides by is 0.
    const auto flat = runAlgorithms(makeCloses(std::vector<double>(15, 7)), {COChartAlgorithm::wr(14)});
    EXPECT_EQ(flat[14]->ext("WR_14_Timeline"), 0) << "a flat window is 0, not NaN";
}

// Works the acceleration factor back out of neighbouring SAR values instead of listing the values
// themselves.
TEST(COChartAlgorithmSAR, AccelerationGrowsPerNewHighUpToItsCap) {
    std::vector<charttest::Bar> bars;
    // The whole bar moves up by 1 each time, so the trend does not turn and 24 points are enough
    // to go well past the cap.
    for (int i = 0; i < 24; ++i) bars.push_back({8.0 + i, 10.0 + i, 5.0 + i, 8.0 + i, 1});
    const auto items = runAlgorithms(makeBars(bars), {COChartAlgorithm::sar(4, 0.02, 0.2)});
    EXPECT_EQ(items[0]->ext("SAR"), 5) << "an up trend starts at the first low";
    // SAR[i+1] = SAR[i] + AF * (high[i-1] - SAR[i]); every point is a new high.
    for (std::size_t i = 1; i + 1 < items.size(); ++i) {
        const double sar = *items[i]->ext("SAR"), next = *items[i + 1]->ext("SAR");
        const double af = (next - sar) / (items[i - 1]->highPrice - sar);
        // At i = 1 the factor is 0.04, at i = 9 it reaches 0.2, and from there on it stays at the
        // cap.
        EXPECT_NEAR(af, std::min(0.02 * static_cast<double>(i + 1), 0.2), 1e-9) << i;
    }
}

// 30 points for a period of 60, so no full window ever forms.
TEST(COChartAlgorithmSAM, FewerPointsThanThePeriodMarkFromTheOverallMaximumWithoutBars) {
    std::vector<double> vols(30, 1.0), closes(30);
    for (int i = 0; i < 30; ++i) closes[i] = 100.0 + i;
    // The one peak: point 10, with close 110. Its close and volume are expected from there to the
    // end, and nothing before it.
    vols[10] = 9;
    const auto items = runAlgorithms(makeCloses(closes, vols), {COChartAlgorithm::sam(60)});
    for (std::size_t i = 0; i < 30; ++i) {
        SCOPED_TRACE(i);
        if (i < 10) {
            EXPECT_FALSE(items[i]->ext("SAM_60_Timeline"));
        } else {
            EXPECT_EQ(items[i]->ext("SAM_60_Timeline"), 110);
            EXPECT_EQ(items[i]->ext("SAM_60_Volume"), 9);
        }
        // Not even point 10 gets a bar here, unlike a maximum found in a full window.
        EXPECT_FALSE(items[i]->ext("SAM_60_Timeline_BAR"));
        EXPECT_FALSE(items[i]->ext("SAM_60_Volume_BAR"));
    }
}

// Covers the case where all volumes left in the window are equal at 0.
TEST(COChartAlgorithmSAM, RescanOfAZeroVolumeWindowStaysInsideTheWindow) {
    // The first point's maximum leaves the window at point 2; the window
    // 1..2 has no volume. The rescan must not pick point 0 again.
    const auto items = runAlgorithms(makeCloses({1, 2, 3, 4}, {5, 0, 0, 0}), {COChartAlgorithm::sam(2)});
    EXPECT_EQ(items[0]->ext("SAM_2_Volume"), 5);
    EXPECT_EQ(items[0]->ext("SAM_2_Timeline"), 1);
    EXPECT_FALSE(items[0]->ext("SAM_2_Volume_BAR")) << "point 0 was no later window's maximum";
    // 3 is the close of point 2: in the last window, 2..3, both volumes are 0 and the earlier
    // point wins.
    EXPECT_EQ(items[3]->ext("SAM_2_Timeline"), 3);
    EXPECT_EQ(items[3]->ext("SAM_2_Volume"), 0);
}

// Also pins down that algorithms write into the points they are given and do not make new ones.
TEST(COChartAlgorithmMisc, NoneAndEmptyListsAreLeftAlone) {
    auto items = runAlgorithms(makeCloses({1, 2}), {COChartAlgorithm::none()});
    EXPECT_TRUE(items[0]->extVal.empty());
    // Neither a moving average nor SAR, which starts from the first point, may touch an empty
    // list.
    EXPECT_TRUE(runAlgorithms({}, {COChartAlgorithm::ma(5), COChartAlgorithm::sar(4, 0.02, 0.2)}).empty());
    const auto before = makeCloses({1, 2});
    const auto after = runAlgorithms(before, {COChartAlgorithm::ma(2)});
    // Compares pointers, not values: the list was copied, the points were not.
    EXPECT_EQ(before[1], after[1]) << "the same points, changed in place";
}

TEST(COChartAlgorithmMisc, ALaterCaseOfTheSameKindOverwritesKeysWithoutParameters) {
    // Both MAs run first, as each BOLL takes its middle line from the MA of its own period.
    const auto items = runAlgorithms(
        makeCloses({1, 5, 2, 8}),
        {COChartAlgorithm::ma(2), COChartAlgorithm::ma(3), COChartAlgorithm::boll(2, 2), COChartAlgorithm::boll(3, 1)});
    EXPECT_EQ(items[3]->ext("BOLL_BOLL"), items[3]->ext("MA_3_Timeline"));
    EXPECT_TRUE(items[3]->ext("MA_2_Timeline")) << "period keys of both MAs stay";
}
