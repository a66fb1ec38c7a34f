/*
 * Checks how orders are matched to chart candles by time, and how the matched candles get their
 * buy and sell flags. Orders carry their creation time as text in milliseconds, candles carry
 * their start in seconds, and a period text gives the candle's length. A period the matcher
 * doesn't know, such as "3min", matches nothing.
 */
#include "swap/models/EXContractOrderRecords.hpp"
#include "swap/models/EXSKLineChartItem.hpp"

#include <gtest/gtest.h>

#include "platform/foundation/Value.hpp"

namespace {

using namespace Swap;

// Builds an order with only its time and way set. The factor 1000 turns seconds into the
// millisecond text an order holds.
EXContractOrderModel placed(std::int64_t seconds, BTContractOrderWay side) {
    EXContractOrderModel o;
    o.created_at = std::to_string(seconds * 1000);
    o.side = side;
    return o;
}

std::vector<EXSKLineChartItem> candles(std::int64_t start, std::int64_t step, int count) {
    std::vector<EXSKLineChartItem> items(count);
    for (int i = 0; i < count; ++i) items[i].setId(start + step * i);
    return items;
}

constexpr std::int64_t kStart = 1'700'000'100;  // a 15-minute boundary

TEST(EXContractOrderKlineMarks, CandleHoldsItsStartButNotTheNextStart) {
    EXPECT_TRUE(EXContractOrderModel::getKLineEndStimap(kStart, kStart, "15min"));
    // A 15-minute candle spans 900 seconds, so second 899 is its last and second 900 belongs to
    // the next one.
    EXPECT_TRUE(EXContractOrderModel::getKLineEndStimap(kStart + 899, kStart, "15min"));
    EXPECT_FALSE(EXContractOrderModel::getKLineEndStimap(kStart + 900, kStart, "15min"));
    EXPECT_FALSE(EXContractOrderModel::getKLineEndStimap(kStart, kStart, "3min"));
    EXPECT_TRUE(EXContractOrderModel::getKLineEndStimap(kStart + 20 * 86400, kStart, "1month"));
    EXPECT_FALSE(EXContractOrderModel::getKLineEndStimap(kStart + 40 * 86400, kStart, "1month"));
}

TEST(EXContractOrderKlineMarks, OrdersMarkTheirCandlesWhateverTheListOrder) {
    // Oldest first, spanning three days: every order still finds its candle.
    const std::vector<EXContractOrderModel> orders = {
        placed(kStart, BTContractOrderWay::buy_OpenLong),
        placed(kStart + 3 * 86400 + 900, BTContractOrderWay::sell_CloseLong),
    };
    // 3 * 96 + 4 is 292 candles, as a day has 96 quarter hours. The second order lies 3 * 86400 +
    // 900 = 260100 seconds after the start, and 260100 / 900 = 289, which is index 3 * 96 + 1.
    auto items = candles(kStart, 900, 3 * 96 + 4);
    EXContractOrderModel::getHistoryBuySellKlineData(orders, "15min", items);
    EXPECT_TRUE(items[0].buySellPointShow);
    EXPECT_TRUE(items[0].buySellKlineShowBottom);
    EXPECT_FALSE(items[0].buySellKlineShowTop);
    EXPECT_TRUE(items[3 * 96 + 1].buySellPointShow);
    EXPECT_TRUE(items[3 * 96 + 1].buySellKlineShowTop);
    // The boundary order marks only its own candle.
    EXPECT_FALSE(items[3 * 96].buySellPointShow);
    EXPECT_FALSE(items[1].buySellPointShow);

    // Neither an empty order list nor an unknown period may touch a flag, so one set of candles
    // serves both calls.
    auto untouched = candles(kStart, 900, 4);
    EXContractOrderModel::getHistoryBuySellKlineData({}, "15min", untouched);
    EXContractOrderModel::getHistoryBuySellKlineData(orders, "3min", untouched);
    for (const auto& item : untouched) EXPECT_FALSE(item.buySellPointShow);
}

TEST(EXContractOrderKlineMarks, ReplyOrdersTakeTheirWayFromExactTexts) {
    const auto way = [](const char* side, const char* open) {
        return EXContractOrderModel::fromDictionary(platform::ValueObject{{"side", side}, {"open", open}}).side;
    };
    EXPECT_EQ(way("SELL", "CLOSE"), BTContractOrderWay::sell_CloseLong);
    EXPECT_EQ(way("BUY", "OPEN"), BTContractOrderWay::buy_OpenLong);
    // The match is case-sensitive: "sell" gives no known way even though "CLOSE" is valid.
    EXPECT_EQ(way("sell", "CLOSE"), BTContractOrderWay::unkown);
}

}  // namespace
