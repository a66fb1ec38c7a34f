#include "swap/marketdetail/EXSKlineOrderMarks.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Swap;

EXContractOrderModel markOrderAt(std::int64_t seconds, BTContractOrderWay side = BTContractOrderWay::buy_OpenLong) {
    EXContractOrderModel order;
    order.created_at = std::to_string(seconds * 1000 + 123);
    order.side = side;
    return order;
}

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
        auto bars = markBars(kMarkStart, c.step, 10);
        exsMarkOrderBars({markOrderAt(kMarkStart + c.orderOffset)}, c.interval, bars);
        EXPECT_EQ(markedAt(bars), c.marked) << c.name;
    }
}

TEST(ContractKlineOrderMarks, OpeningsMarkBelowClosingsAboveAndBadTimesNothing) {
    auto bars = markBars(kMarkStart, 900, 6);
    EXContractOrderModel unreadable = markOrderAt(kMarkStart);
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
    for (int i = 0; i < 40; ++i)
        orders.push_back(markOrderAt(kMarkStart + 86400 + i * 1337,
                                     i % 3 ? BTContractOrderWay::buy_OpenLong : BTContractOrderWay::sell_CloseLong));
    auto gapped = markBars(kMarkStart + 900 * 5, 900, 3000);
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
        ASSERT_FALSE(markedAt(walked).empty());
        EXPECT_EQ(markedAt(searched), markedAt(walked));
        for (std::size_t i = 0; i < walked.size(); ++i) {
            EXPECT_EQ(searched[i].buySellKlineShowTop, walked[i].buySellKlineShowTop) << i;
            EXPECT_EQ(searched[i].buySellKlineShowBottom, walked[i].buySellKlineShowBottom) << i;
        }
    }
}

TEST(ContractKlineOrderMarks, MarksGoOnlyToTheBarsWithTheSameId) {
    auto marked = markBars(kMarkStart, 900, 4);
    marked[1].buySellPointShow = marked[1].buySellKlineShowTop = true;
    // The chart since dropped the first bar and took a live one.
    auto current = markBars(kMarkStart + 900, 900, 4);
    current[3].buySellPointShow = current[3].buySellKlineShowBottom = true;
    exsApplyMarksById(marked, current);
    EXPECT_EQ(markedAt(current), (std::vector<int>{0, 3}));
    EXPECT_TRUE(current[0].buySellKlineShowTop);
    EXPECT_TRUE(current[3].buySellKlineShowBottom) << "the live bar lost its own marks";

    exsClearOrderMarks(current);
    EXPECT_TRUE(markedAt(current).empty());
    EXPECT_FALSE(current[3].buySellKlineShowBottom);
}

}  // namespace
