/*
 * Feeds tickers to the kline header and reads the texts its labels end up with. Each test starts
 * from a new header over a fresh store with a fixed fiat rate, and the order of updates within a
 * test matters, because some tickers are expected to leave an earlier text standing.
 */
#include <gtest/gtest.h>

#include "tests/tradehall/markets/detail/MarketDetailTestSupport.hpp"
#include "tradehall/markets/detail/EXKlineTickerHeader.hpp"

using namespace Tradehall;

namespace {

// Prices and volume go in as raw strings, while the change goes through its setter as a fraction.
TickItem detailTick(const std::string& close) {
    TickItem tick;
    tick.close = close;
    tick.high = "13";
    tick.low = "11.5";
    tick.vol = "2.5";
    tick.setRose("0.0123");
    return tick;
}

class TickerHeaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        detailtest::freshDetailStore("tickerheader");
        markettest::setUsdtRate();
        header = EXKlineTickerHeader::create({0, 0, 375, 76});
    }
    std::shared_ptr<EXKlineTickerHeader> header;
};

}  // namespace

TEST_F(TickerHeaderTest, PriceAndRangeAtThePairsDecimalsAndTheFiatValueWithoutTrailingZeros) {
    markettest::setUsdtRate();
    auto pair = detailtest::btcUsdt();
    header->update(detailTick("12.5"), pair);
    EXPECT_EQ(header->priceLabel->text(), "12.50");
    // The expected text implies a rate of 7.1: 12.5 * 7.1 = 88.75. Further down, 12 * 7.1 gives
    // 85.2 with no padding zero.
    EXPECT_EQ(header->rmbLabel->text(), "≈$88.75");
    EXPECT_EQ(header->hLabel->text(), "13.00");
    EXPECT_EQ(header->lLabel->text(), "11.50");
    EXPECT_EQ(header->vLabel->text(), "2.5000");
    EXPECT_EQ(header->rateLabel->text().back(), '%');
    header->update(detailTick("12"), pair);
    EXPECT_EQ(header->rmbLabel->text(), "≈$85.2");
}

TEST_F(TickerHeaderTest, NoChangeKeepsTheRateAndNamesWithoutOneSlashKeepTheFiatText) {
    auto pair = detailtest::btcUsdt();
    header->update(detailTick("12.5"), pair);
    const auto rate = header->rateLabel->text();
    auto flat = detailTick("13");
    // Written to the field directly, so the header meets the dashes themselves as the change.
    flat.rose = "--";
    header->update(flat, pair);
    EXPECT_EQ(header->rateLabel->text(), rate);
    EXPECT_EQ(header->priceLabel->text(), "13.00");

    // Neither name splits into exactly two parts, so the fiat text stays at 13 * 7.1 = 92.3 from
    // the update before, although the price is now 20.
    for (const char* name : {"BTCUSDT", "A/B/C"}) {
        pair.name = name;
        header->update(detailTick("20"), pair);
        EXPECT_EQ(header->rmbLabel->text(), "≈$92.3") << name;
    }
}

TEST_F(TickerHeaderTest, NoTickerShowsDashesEverywhere) {
    // Real values go in first, so the dashes below must come from the empty update.
    header->update(detailTick("12.5"), detailtest::btcUsdt());
    header->update(std::nullopt, detailtest::btcUsdt());
    for (const auto& label :
         {header->priceLabel, header->rmbLabel, header->rateLabel, header->hLabel, header->lLabel, header->vLabel})
        EXPECT_EQ(label->text(), "--");
}
