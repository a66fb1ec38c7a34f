/*
 * Checks the paged adjustment records of a leveraged pair, and the figures and introductions
 * looked up by coin name.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "exchange-sim/market/PairInfo.hpp"

namespace {

using ExchangeSim::PairInfo;

TEST(PairInfo, AdjustmentPagesCoverEveryRecordOnceNewestFirst) {
    std::set<std::string> times;
    std::string previous;
    int pages = 0;
    // Runs until a page comes back empty; the count is the total on each page, the empty one
    // included.
    for (int page = 1;; ++page) {
        const auto reply = PairInfo::adjustments("btc3lusdt", page, 10);
        EXPECT_EQ(reply.at("count").as_int64(), PairInfo::kAdjustmentCount);
        const auto& list = reply.at("etfPositionRecordList").as_array();
        if (list.empty()) break;
        ++pages;
        for (const auto& record : list) {
            const std::string time(record.at("adjustTime").as_string());
            // The first record has no predecessor, and the short circuit keeps stoll from throwing
            // on the empty string.
            EXPECT_TRUE(previous.empty() || std::stoll(time) < std::stoll(previous));
            previous = time;
            times.insert(time);
        }
    }
    EXPECT_EQ(pages, 5);
    // A record repeated on two pages would collapse in the set and make it smaller than the count.
    EXPECT_EQ(times.size(), static_cast<std::size_t>(PairInfo::kAdjustmentCount));
    // A page below one is the first; a size past a hundred is a hundred.
    EXPECT_EQ(PairInfo::adjustments("btc3lusdt", 0, 10), PairInfo::adjustments("btc3lusdt", 1, 10));
    EXPECT_EQ(PairInfo::adjustments("btc3lusdt", 1, 1000).at("etfPositionRecordList").as_array().size(),
              static_cast<std::size_t>(PairInfo::kAdjustmentCount));
}

TEST(PairInfo, FiguresFollowTheNamesAndNeedThem) {
    // Letter case does not matter, but both names are needed: an empty one gives no value.
    EXPECT_EQ(PairInfo::netValue("btc3l", "usdt"), PairInfo::netValue("BTC3L", "USDT"));
    EXPECT_NE(PairInfo::netValue("btc3l", "usdt"), PairInfo::netValue("eth3l", "usdt"));
    EXPECT_FALSE(PairInfo::netValue("", "usdt"));
    EXPECT_FALSE(PairInfo::netValue("btc3l", ""));
    EXPECT_EQ(PairInfo::introduction("btc")->at("coinSymbol").as_string(), "BTC");
    EXPECT_FALSE(PairInfo::introduction(""));
}

}  // namespace
