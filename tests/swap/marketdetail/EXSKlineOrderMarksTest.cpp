/*
 * Checks how orders put buy and sell marks on the candles whose time span they fall in. Candles
 * carry their start in seconds as id, orders their creation time in milliseconds as text, and the
 * marking functions set flags on the given bars in place. Two results are compared with slower
 * references: the candle search with a plain walk over all candles and orders, and the reading of
 * order times with std::from_chars. The rest covers a page followed by live bars, and marks
 * carried over to a changed list of bars.
 */
#include "swap/marketdetail/EXSKlineOrderMarks.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace Swap;

EXContractOrderModel markOrderAt(std::int64_t seconds, BTContractOrderWay side = BTContractOrderWay::buy_OpenLong) {
    EXContractOrderModel order;
    // The 123 ms make sure that times are cut to seconds or compared exactly: an order one second
    // before a candle's start still lies 877 ms before it.
    order.created_at = std::to_string(seconds * 1000 + 123);
    order.side = side;
    return order;
}

// Only the id is set, so a mark found on a bar later was put there by the code under test.
std::vector<EXSKLineChartItem> markBars(std::int64_t start, std::int64_t step, int count) {
    std::vector<EXSKLineChartItem> out(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) out[static_cast<std::size_t>(i)].setId(start + step * i);
    return out;
}

std::vector<int> markedAt(const std::vector<EXSKLineChartItem>& bars) {
    std::vector<int> at;
    for (std::size_t i = 0; i < bars.size(); ++i)
        if (bars[i].buySellPointShow) at.push_back(static_cast<int>(i));
    return at;
}

constexpr std::int64_t kMarkStart = 1'700'000'100;  // a 15-minute boundary

TEST(ContractKlineOrderMarks, EachOrderMarksTheCandleItsTimeFallsIn) {
    struct Case {
        const char* name;
        std::string interval;
        std::int64_t step;
        std::int64_t orderOffset;
        std::vector<int> marked;
    };
    // A candle covers its start but not its end. Offsets 900 * 3 and 900 * 4 - 1 both mark bar 3,
    // while 900 * 10, the end of bar 9, marks nothing. With "3min" the order at 200 would lie in
    // bar 1, which spans 180 to 360, but the length is taken from the interval's name and that one
    // has none.
    const std::vector<Case> cases = {
        {"at a candle's start", "15min", 900, 900 * 3, {3}},
        {"a second before the next start", "15min", 900, 900 * 4 - 1, {3}},
        {"before the first candle", "15min", 900, -1, {}},
        {"past the last candle's end", "15min", 900, 900 * 10, {}},
        {"inside the last candle", "15min", 900, 900 * 9 + 5, {9}},
        {"an interval without a length", "3min", 180, 200, {}},
        // Five days into a week's candle, its earliest order still marks it.
        {"deep in a week", "1week", 604800, 604800 * 2 + 5 * 86400, {2}},
        {"a month by the calendar", "1month", 2592000, 20 * 86400, {0}},
    };
    for (const auto& c : cases) {
        // New bars for each case, since the marks are set in place and would add up.
        auto bars = markBars(kMarkStart, c.step, 10);
        exsMarkOrderBars({markOrderAt(kMarkStart + c.orderOffset)}, c.interval, bars);
        EXPECT_EQ(markedAt(bars), c.marked) << c.name;
    }
}

// Both contract chart screens mark what comes the same way: a page whole,
// then the live bar; an update of the last marked bar keeps its marks even
// where the new figures would mark nothing, and a newer bar is marked once.
TEST(ContractKlineOrderMarks, APageThenLiveBarsAreMarkedOnceEach) {
    // One order in candle 3 and one in candle 4. The page ends with candle 3, so the second order
    // has nothing to mark until a live bar brings candle 4.
    const std::vector<EXContractOrderModel> orders{markOrderAt(kMarkStart + 900 * 3 + 10),
                                                   markOrderAt(kMarkStart + 900 * 4 + 10)};
    struct Step {
        const char* name;
        std::int64_t barId;
        bool shows;
        bool newestMarked;
    };
    auto page = markBars(kMarkStart, 900, 4);
    EXSKLineChartItem last;
    bool newest = false;
    // Leaves the page's last bar in last and sets newest; both are then passed to each
    // exsMarkLiveBar call, which compares the live bar with them to tell an update from a newer
    // bar.
    exsMarkHistoryPage(orders, "15min", page, last, newest);
    EXPECT_EQ(markedAt(page), std::vector<int>{3});
    EXPECT_EQ(last.id(), kMarkStart + 900 * 3);
    EXPECT_TRUE(newest);
    const Step steps[] = {
        {"an update of the last marked bar keeps its marks", kMarkStart + 900 * 3, true, true},
        {"a newer bar is marked", kMarkStart + 900 * 4, true, true},
        {"its update keeps the marks it was given", kMarkStart + 900 * 4, true, true},
        {"a newer bar with no order", kMarkStart + 900 * 5, false, true},
    };
    for (const auto& step : steps) {
        // Each live bar arrives without marks, even as an update of a bar already marked, so the
        // call has to supply them. It then becomes the new last, marked or not, while newest stays
        // true even after a bar without an order.
        EXSKLineChartItem bar;
        bar.setId(step.barId);
        exsMarkLiveBar(orders, "15min", bar, last, newest);
        EXPECT_EQ(bar.buySellPointShow, step.shows) << step.name;
        EXPECT_EQ(last.id(), step.barId) << step.name;
        EXPECT_EQ(newest, step.newestMarked) << step.name;
    }
    // Without orders nothing is touched.
    auto untouched = markBars(kMarkStart, 900, 4);
    EXSKLineChartItem none;
    bool noneMarked = false;
    exsMarkHistoryPage({}, "15min", untouched, none, noneMarked);
    EXSKLineChartItem bar;
    bar.setId(kMarkStart + 900 * 3);
    exsMarkLiveBar({}, "15min", bar, none, noneMarked);
    EXPECT_TRUE(markedAt(untouched).empty());
    EXPECT_FALSE(bar.buySellPointShow);
    EXPECT_FALSE(noneMarked);
}

// Opening or closing decides the side of the mark, not buying or selling: both readable orders on
// bar 0 are sells, and it gets one mark below and one above.
TEST(ContractKlineOrderMarks, OpeningsMarkBelowClosingsAboveAndBadTimesNothing) {
    auto bars = markBars(kMarkStart, 900, 6);
    EXContractOrderModel unreadable = markOrderAt(kMarkStart);
    // An unreadable time drops that order alone; the closing listed after it still marks bar 5.
    unreadable.created_at = "soon";
    exsMarkOrderBars({markOrderAt(kMarkStart + 10, BTContractOrderWay::sell_OpenShort),
                      markOrderAt(kMarkStart + 20, BTContractOrderWay::sell_CloseLong), unreadable,
                      markOrderAt(kMarkStart + 900 * 5, BTContractOrderWay::buy_CloseShort)},
                     "15min", bars);
    EXPECT_TRUE(bars[0].buySellKlineShowBottom);
    EXPECT_TRUE(bars[0].buySellKlineShowTop);
    EXPECT_TRUE(bars[5].buySellKlineShowTop);
    EXPECT_FALSE(bars[5].buySellKlineShowBottom);
    EXPECT_EQ(markedAt(bars), (std::vector<int>{0, 5}));
}

TEST(ContractKlineOrderMarks, TheSearchAgreesWithTheWalkOverEveryCandle) {
    // Orders within a day of each other, where the plain walk of every candle
    // and order gives the reference result: over candles without gaps, where
    // the order's candle is found by its time, and over candles with gaps
    // and a late start, where that guess misses and the search decides.
    std::vector<EXContractOrderModel> orders;
    // The orders start 96 candles after kMarkStart and lie 1337 s apart, more than a candle, so
    // some candles between them get no order. Every third order is a closing, so both kinds of
    // mark are compared.
    for (int i = 0; i < 40; ++i)
        orders.push_back(markOrderAt(kMarkStart + 86400 + i * 1337,
                                     i % 3 ? BTContractOrderWay::buy_OpenLong : BTContractOrderWay::sell_CloseLong));
    auto gapped = markBars(kMarkStart + 900 * 5, 900, 3000);
    // Erased from the back so that the indexes still to be visited keep their meaning. Besides
    // every seventh bar this takes out 101 to 119 in one block, within the stretch the orders fall
    // in (bars 91 to 148 before erasing), so some orders meet a missing candle.
    for (std::size_t i = gapped.size() - 1; i > 0; --i)
        if (i % 7 == 3 || (i > 100 && i < 120)) gapped.erase(gapped.begin() + static_cast<std::ptrdiff_t>(i));
    const std::vector<std::pair<const char*, std::vector<EXSKLineChartItem>>> sets = {
        {"without gaps", markBars(kMarkStart, 900, 3000)}, {"with gaps", gapped}};
    for (const auto& [name, bars] : sets) {
        SCOPED_TRACE(name);
        auto searched = bars;
        auto walked = bars;
        exsMarkOrderBars(orders, "15min", searched);
        EXContractOrderModel::getHistoryBuySellKlineData(orders, "15min", walked);
        // Without this the comparison would also pass if neither way marked anything.
        ASSERT_FALSE(markedAt(walked).empty());
        EXPECT_EQ(markedAt(searched), markedAt(walked));
        for (std::size_t i = 0; i < walked.size(); ++i) {
            EXPECT_EQ(searched[i].buySellKlineShowTop, walked[i].buySellKlineShowTop) << i;
            EXPECT_EQ(searched[i].buySellKlineShowBottom, walked[i].buySellKlineShowBottom) << i;
        }
    }
}

// The reference reading: the whole text has to be used up, so a trailing space or ".0" gives
// nothing. from_chars takes a leading minus but no plus or space, and reports a value too large
// for 64 bits as an error.
std::optional<std::int64_t> standardParse(std::string_view text) {
    std::int64_t out = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return out;
}

TEST(ContractKlineOrderMarks, OrderTimesReadAsTheStandardParseReadsThem) {
    // The text with a zero byte is given its length, 13, or the string would end after "17000".
    // Its literal is split after the \0 because the zeros that follow would otherwise be read as
    // part of the escape.
    const std::vector<std::pair<std::string, std::optional<std::int64_t>>> cases = {
        {"1700000000250", 1'700'000'000'250},
        {"0000000000001", 1},
        {"123456789", 123'456'789},  // the shortest read word by word
        {"12345678", 12'345'678},
        {"9999999999999999", 9'999'999'999'999'999},
        {"12345678901234567", 12'345'678'901'234'567},
        {"9223372036854775807", 9'223'372'036'854'775'807},
        {"9223372036854775808", std::nullopt},  // past the largest
        {"-1700000000250", -1'700'000'000'250},
        {"+1700000000250", std::nullopt},
        {" 1700000000250", std::nullopt},
        {"1700000000250 ", std::nullopt},
        {"170000000025.0", std::nullopt},
        {"1700000000/50", std::nullopt},  // '/' and ':' sit either side of the digits
        {"17000:0000250", std::nullopt},
        {std::string("17000\0"
                     "0000250",
                     13),
         std::nullopt},
        {"", std::nullopt},
        {"soon", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(exsOrderMilliseconds(text), expected) << text;

    // Every length up to 20 from digits mixed with the bytes next to them
    // and high bytes, against the standard parse.
    const std::string alphabet = std::string("0123456789") + "/:-+ \x80\xfa\xff" + std::string(1, '\0');
    // A fixed seed gives the same texts on each run, so a failure can be repeated. Unsigned
    // arithmetic wraps by definition, and the shift by 16 skips the low bits, which vary least in
    // such a generator.
    unsigned seed = 5;
    for (int round = 0; round < 20000; ++round) {
        seed = seed * 1103515245u + 12345u;
        // Lengths 0 to 20, which goes past the 19 digits of the largest 64-bit value, so overflow
        // is met as well.
        const std::size_t length = (seed >> 16) % 21;
        std::string text;
        for (std::size_t i = 0; i < length; ++i) {
            seed = seed * 1103515245u + 12345u;
            // Mostly digits, so that long texts are often whole numbers.
            const unsigned pick = (seed >> 16) % 64;
            text += alphabet[pick < 50 ? pick % 10 : pick % alphabet.size()];
        }
        // Stops at the first difference, as one fault could otherwise be reported thousands of
        // times.
        ASSERT_EQ(exsOrderMilliseconds(text), standardParse(text)) << text;
    }
}

TEST(ContractKlineOrderMarks, MarksGoOnlyToTheBarsWithTheSameId) {
    auto marked = markBars(kMarkStart, 900, 4);
    marked[1].buySellPointShow = marked[1].buySellKlineShowTop = true;
    // The chart since dropped the first bar and took a live one.
    auto current = markBars(kMarkStart + 900, 900, 4);
    current[3].buySellPointShow = current[3].buySellKlineShowBottom = true;
    // The bar marked at index 1 has the id that now stands at index 0, so copying by index would
    // mark the wrong candle. The bar at index 3 has an id not found in the marked list and keeps
    // what it had.
    exsApplyMarksById(marked, current);
    EXPECT_EQ(markedAt(current), (std::vector<int>{0, 3}));
    EXPECT_TRUE(current[0].buySellKlineShowTop);
    EXPECT_TRUE(current[3].buySellKlineShowBottom) << "the live bar lost its own marks";

    exsClearOrderMarks(current);
    EXPECT_TRUE(markedAt(current).empty());
    EXPECT_FALSE(current[3].buySellKlineShowBottom);
}

}  // namespace
