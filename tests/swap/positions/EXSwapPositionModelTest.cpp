/*
 * Checks what a swap position makes of a server reply, of a price list and of the contract it
 * belongs to. The tests build a position from JSON, mostly pass price entries to localCalculate,
 * then read the text fields it fills or call the estimate, value and liquidation methods. The
 * order counts: close estimates need the entry that localCalculate stores in priceModel. Contracts
 * and display settings live in shared state, which SetUp fills again before each test.
 */
#include "swap/models/EXSwapPositionModel.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "keelbase/foundation/Decimal.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "tests/swap/positions/PositionsTestSupport.hpp"

namespace {

using namespace Swap;
using positionstest::entry;

// Compares by value, so "0.2" equals "0.2000". Tests that care about the exact digits compare the
// strings instead.
bool samePositionNumber(const std::string& text, const char* expected) {
    return Keelbase::Decimal::parse(text) == Keelbase::Decimal::parse(expected);
}

class EXSwapPositionModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Contract 1 is linear with a size of 0.01, contract 2 is inverse with a size of 100.
        // Quantities start in contracts and prices at the mark.
        positionstest::store({positionstest::contract(1), positionstest::contract(2, "100", true)});
        positionstest::settings(false, false);
    }
    void TearDown() override {
        // Only the two settings are cleared here; the stored contracts stay until the next SetUp
        // replaces them.
        EXStoreData::clearObject("EXS_UNIT_VOL");
        EXStoreData::clearObject("EXS_IS_NEWPRICE");
    }
    // Long 2 contracts of 0.01 at 100 on a margin of 2.
    static EXSwapPositionModel linearLong() {
        // The index price of 99 matches none of the prices passed in later, so a test can tell
        // whether an entry was taken.
        return positionstest::position(R"({"contractId": 1, "id": 9, "positionVolume": "2", "openAvgPrice": "100",
            "openAmount": "2", "orderSide": "BUY", "contractName": "E-BTC-USDT", "indexPrice": "99"})");
    }
};

TEST_F(EXSwapPositionModelTest, ReadsEveryReplyKeyAndNormalisesOnce) {
    // The id is 2^53 + 1, which a double cannot hold: read through one, it would end in 992.
    // positionBalance comes as a JSON number and must still end up as text.
    const auto p = positionstest::position(
        R"({"contractId": 7, "id": "9007199254740993", "orderSide": "SELL", "positionType": "2",
            "positionVolume": "12", "canCloseVolume": "10", "positionBalance": 3000.125, "holdAmount": "150",
            "indexPrice": "25000.5", "leverageLevel": "20", "openAvgPrice": "25100", "reducePrice": "26000.5",
            "marginRate": "0.0123", "unRealizedAmount": "-3.5", "closeProfit": "4.2", "tradeFee": "-0.3",
            "mtime": "1700000000000", "contractOtherName": "BTCUSDT", "marginCoin": "USDT", "quote": "USDT",
            "pricePrecision": "2", "marginCoinPrecision": "4", "openEndPrice": "25050", "canSubMarginAmount": "7",
            "cur_qty": "99", "side": 1, "position_type": 1})");
    EXPECT_EQ(p.instrument_id, 7);
    EXPECT_EQ(p.pid, 9007199254740993);
    // The reply also carries "side" and "position_type" under the model's own field names. They
    // must be ignored in favour of orderSide and positionType.
    EXPECT_EQ(p.side, BTPositionType::openEmpty);
    EXPECT_EQ(p.openType(), BTPositionOpenType::pursueType);
    EXPECT_EQ(p.cur_qty, "12") << "only the renamed key fills a renamed field";
    EXPECT_EQ(p.canCloseVolume, "10");
    EXPECT_EQ(p.positionBalance, "3000.125");
    EXPECT_EQ(p.im, "150");
    EXPECT_EQ(p.index_px, "25000.5");
    EXPECT_EQ(p.avg_open_px, "25100");
    EXPECT_EQ(p.reducePrice, "26000.5");
    EXPECT_EQ(p.marginRate, "0.0123");
    EXPECT_EQ(p.closeProfit, "4.2");
    EXPECT_EQ(p.tradeFee, "-0.3");
    EXPECT_EQ(p.mtime, "1700000000000");
    EXPECT_EQ(p.contractOtherName, "BTCUSDT");
    EXPECT_EQ(p.openEndPrice, "25050");
    EXPECT_EQ(p.canSubMarginAmount, "7");
    // Parsing fills no price entry; that is left to localCalculate.
    EXPECT_TRUE(p.priceModel.icon.empty());

    // "volume" wins over the quantity; unknown sides and modes stay unknown;
    // a liquidation price at or below zero, or none, reads "--".
    const struct {
        const char* json;
        BTPositionType side;
        BTPositionOpenType mode;
        const char* reducePrice;
    } cases[] = {
        {R"({"orderSide": "buy", "positionType": "3", "reducePrice": "0"})", BTPositionType::unKnow,
         BTPositionOpenType::unKnow, "--"},
        {R"({"orderSide": "BUY", "positionType": "1", "reducePrice": "-3"})", BTPositionType::openMore,
         BTPositionOpenType::allType, "--"},
        {R"({"orderSide": "SELL", "positionType": 2, "reducePrice": 0.5})", BTPositionType::openEmpty,
         BTPositionOpenType::pursueType, "0.5"},
        {R"({})", BTPositionType::unKnow, BTPositionOpenType::unKnow, "--"},
    };
    // Sides match by exact case, so "buy" is unknown, while a mode may come as text or as a
    // number.
    for (const auto& c : cases) {
        const auto q = positionstest::position(c.json);
        EXPECT_EQ(q.side, c.side) << c.json;
        EXPECT_EQ(q.openType(), c.mode) << c.json;
        EXPECT_EQ(q.reducePrice, c.reducePrice) << c.json;
    }
    EXPECT_EQ(positionstest::position(R"({"volume": "4", "positionVolume": "9"})").cur_qty, "4");
    // An empty "volume" counts as absent and falls back to positionVolume.
    EXPECT_EQ(positionstest::position(R"({"volume": "", "positionVolume": "9"})").cur_qty, "9");
}

TEST_F(EXSwapPositionModelTest, RecalculatesAtTheMarkOrTheLatestPrice) {
    auto p = linearLong();
    // The first entry with the right name has no price, so the search must go on past it to the
    // one at 110.
    p.localCalculate({entry("E-ETH-USDT", "1", "1"), entry("E-BTC-USDT", "0", "0"),
                      entry("E-BTC-USDT", "110", "120", "109", "111")});
    EXPECT_EQ(p.index_px, "110");
    EXPECT_EQ(p.userPreferencesPrice, "110");
    // (110 - 100) x 2 x 0.01 = 0.2, and over the margin of 2 that is 0.1: the rate is a fraction,
    // not a percentage.
    EXPECT_TRUE(samePositionNumber(p.openRealizedAmount, "0.2")) << p.openRealizedAmount;
    EXPECT_TRUE(samePositionNumber(p.returnRate, "0.1")) << p.returnRate;
    EXPECT_EQ(p.priceModel.priceModel.buyOne, "109");

    // Short, and side unknown ("buy" in lower case), both count as short.
    for (const char* side : {R"("SELL")", R"("buy")"}) {
        // A short earns (100 - 110) x 2 x 0.01 = -0.2, which is -0.1 of the margin.
        auto s = positionstest::position(std::string(R"({"contractId": 1, "positionVolume": "2", "openAvgPrice": "100",
            "openAmount": "2", "contractName": "E-BTC-USDT", "orderSide": )") +
                                         side + "}");
        s.localCalculate({entry("E-BTC-USDT", "110", "120")});
        EXPECT_TRUE(samePositionNumber(s.openRealizedAmount, "-0.2")) << side << " " << s.openRealizedAmount;
        EXPECT_TRUE(samePositionNumber(s.returnRate, "-0.1")) << side;
    }

    // The latest price moves the profit; the index price stays the mark.
    positionstest::settings(false, true);
    auto latest = linearLong();
    latest.localCalculate({entry("E-BTC-USDT", "110", "120")});
    EXPECT_EQ(latest.index_px, "110");
    EXPECT_EQ(latest.userPreferencesPrice, "120");
    // (120 - 100) x 2 x 0.01 = 0.4, where the mark would have given 0.2.
    EXPECT_TRUE(samePositionNumber(latest.openRealizedAmount, "0.4")) << latest.openRealizedAmount;
}

TEST_F(EXSwapPositionModelTest, InverseProfitCutsEveryStep) {
    // 1 contract of 100 coins at 50000, now 40000: 100/50000 - 100/40000.
    auto p = positionstest::position(R"({"contractId": 2, "positionVolume": "1", "openAvgPrice": "50000",
        "openAmount": "0.001", "orderSide": "BUY", "contractName": "BTC-USD"})");
    p.localCalculate({entry("BTC-USD", "40000", "40000")});
    // 0.002 - 0.0025 = -0.0005 coins, which is half of the 0.001 margin.
    EXPECT_TRUE(samePositionNumber(p.openRealizedAmount, "-0.0005")) << p.openRealizedAmount;
    EXPECT_TRUE(samePositionNumber(p.returnRate, "-0.5")) << p.returnRate;

    // 1/3 - 1/6: each quotient is cut first, so the last digit is 7 where a
    // single cut of the exact 1/6 would give 6.
    auto cut = positionstest::position(R"({"contractId": 2, "positionVolume": "0.01", "openAvgPrice": "3",
        "openAmount": "1", "orderSide": "BUY", "contractName": "BTC-USD"})");
    cut.localCalculate({entry("BTC-USD", "6", "6")});
    // 0.01 contracts of 100 make one coin, so this is 0.333333333333 - 0.166666666666. Rounding
    // the quotients instead of cutting them would also end in 6.
    EXPECT_EQ(cut.openRealizedAmount, "0.166666666667");
}

TEST_F(EXSwapPositionModelTest, AnUnmatchedOrUnpricedListLeavesThePositionAlone) {
    // No entry, another contract, zero, negative and empty prices, and a name in the wrong case
    // must all count as no match.
    for (const auto& list : std::vector<std::vector<EXPricelistModel>>{
             {},
             {entry("E-ETH-USDT", "110", "110")},
             {entry("E-BTC-USDT", "0", "0")},
             {entry("E-BTC-USDT", "-1", "-1")},
             {entry("E-BTC-USDT", "", "")},
             {entry("e-btc-usdt", "110", "110")},
         }) {
        auto p = linearLong();
        p.localCalculate(list);
        EXPECT_EQ(p.index_px, "99");
        // Empty text means not calculated, which stays distinct from a profit of "0".
        EXPECT_EQ(p.openRealizedAmount, "");
        EXPECT_EQ(p.returnRate, "");
        EXPECT_TRUE(p.priceModel.icon.empty());
    }
    // A contract the store does not know: the entry is still taken, the profit not.
    auto unknown = linearLong();
    // Entries are matched by contract name, so the changed id affects only the contract lookup.
    unknown.instrument_id = 404;
    unknown.localCalculate({entry("E-BTC-USDT", "110", "110")});
    EXPECT_EQ(unknown.index_px, "110");
    EXPECT_EQ(unknown.openRealizedAmount, "");
    EXPECT_EQ(unknown.userPreferencesPrice, "");
}

TEST_F(EXSwapPositionModelTest, ARateNeedsAMarginToBeMeasuredAgainst) {
    // "0.000" makes sure that zero is recognised by value and not by its text, and "x" is not a
    // number at all.
    for (const char* openAmount : {"0", "0.000", "", "x"}) {
        auto p = linearLong();
        p.openAmount = openAmount;
        p.localCalculate({entry("E-BTC-USDT", "110", "110")});
        EXPECT_TRUE(samePositionNumber(p.openRealizedAmount, "0.2"));
        EXPECT_EQ(p.returnRate, "0") << "'" << openAmount << "' must not turn the profit into a rate";
    }
}

TEST_F(EXSwapPositionModelTest, EstimatesACloseAtThePriceItsTypeImplies) {
    auto p = linearLong();
    // Without a stored entry there is no bid or ask to close at, so the answer is nullopt and not
    // zero.
    EXPECT_EQ(p.calculateEstimatedProfitAndLoss(EXSwapMarketOrderPriceType::marketPrice, "2", std::nullopt),
              std::nullopt)
        << "no prices before the first recalculation";
    // Bid 105 and ask 115 lie on either side of the mark, so each result shows which price was
    // used.
    p.localCalculate({entry("E-BTC-USDT", "110", "110", "105", "115")});
    const struct {
        EXSwapMarketOrderPriceType type;
        std::optional<std::string_view> volume, limit;
        std::optional<std::string> expected;
    } cases[] = {
        {EXSwapMarketOrderPriceType::limitPrice, "2", "130", "0.6000"},
        {EXSwapMarketOrderPriceType::limitPrice, "1", "90", "-0.1000"},
        {EXSwapMarketOrderPriceType::limitPrice, "2", std::nullopt, std::nullopt},
        {EXSwapMarketOrderPriceType::limitPrice, "2", "", std::nullopt},
        {EXSwapMarketOrderPriceType::marketPrice, "2", std::nullopt, "0.1000"},          // the best bid
        {EXSwapMarketOrderPriceType::oppositeSideOptimal, "2", std::nullopt, "0.1000"},  // the best bid
        {EXSwapMarketOrderPriceType::sameSideOptimal, "2", std::nullopt, "0.3000"},      // the best ask
        {EXSwapMarketOrderPriceType::marketPrice, std::nullopt, std::nullopt, "0.0000"},
    };
    // Each figure is (price - 100) x volume x 0.01 with the contract's four margin decimals: 130
    // for 2 contracts gives 0.6000, 105 gives 0.1000 and 115 gives 0.3000. A missing volume counts
    // as zero, but a missing limit gives no estimate.
    for (const auto& c : cases)
        EXPECT_EQ(p.calculateEstimatedProfitAndLoss(c.type, c.volume, c.limit), c.expected)
            << static_cast<int>(c.type) << " " << c.volume.value_or("-") << " " << c.limit.value_or("-");

    // A short closes at the best ask at market and at the best bid on its own side.
    auto s = p;
    // The copy keeps the price entry, so no new recalculation is needed. At the ask it loses (100
    // - 115) x 0.02 = -0.3, at the bid -0.1.
    s.side = BTPositionType::openEmpty;
    EXPECT_EQ(s.calculateEstimatedProfitAndLoss(EXSwapMarketOrderPriceType::marketPrice, "2", std::nullopt), "-0.3000");
    EXPECT_EQ(s.calculateEstimatedProfitAndLoss(EXSwapMarketOrderPriceType::sameSideOptimal, "2", std::nullopt),
              "-0.1000");

    // A best ask of "0" on a long gives nothing on its own side.
    p.priceModel.priceModel.sellOne = "0";
    // Taken as a real price, zero would show a loss of 2.
    EXPECT_EQ(p.calculateEstimatedProfitAndLoss(EXSwapMarketOrderPriceType::sameSideOptimal, "2", std::nullopt),
              std::nullopt);

    // A volume typed in coins is converted to contracts first: 0.02 BTC is 2 contracts.
    positionstest::settings(true, false);
    // Left unconverted, 0.02 would count as a fraction of one contract and give 0.0010.
    EXPECT_EQ(p.calculateEstimatedProfitAndLoss(EXSwapMarketOrderPriceType::marketPrice, "0.02", std::nullopt),
              "0.1000");
}

TEST_F(EXSwapPositionModelTest, ValueLeverageAndLiquidationOnTheSharedFormulas) {
    auto p = linearLong();
    p.im = "1";
    // Index and opening price are both 100 here, so the value is 2 whichever of them is used.
    p.index_px = "100";
    EXPECT_TRUE(samePositionNumber(p.positionvalue(), "2"));  // 2 x 0.01 x 100
    EXPECT_EQ(p.calculateLeverage(), "2");
    // The reply has no index price, so the value has to come from the opening price.
    auto inverse = positionstest::position(R"({"contractId": 2, "positionVolume": "3", "openAvgPrice": "60"})");
    EXPECT_TRUE(samePositionNumber(inverse.positionvalue(), "5")) << inverse.positionvalue();  // 3 x 100 / 60 x 1

    // A formula result at or below zero reads "--"; no contract reads "".
    p.keepRate = "0.005";
    p.maxFeeRate = "0.001";
    // With both amounts at zero, the margin alone stands against the loss.
    p.realizedAmount = "0";
    p.unRealizedAmount = "0";
    p.im = "2";
    EXPECT_EQ(p.calculateReducePrice(), "--") << "a margin as large as the value cannot be liquidated";
    p.im = "1";
    // (2 - 1) / (0.02 x (1 - 0.005 - 0.001)) = 50.3018, shown with the contract's two price
    // decimals. With a margin of 2 the numerator is zero, hence the "--" above.
    EXPECT_EQ(p.calculateReducePrice(), "50.30");
    auto lost = p;
    lost.instrument_id = 404;
    EXPECT_EQ(lost.positionvalue(), "");
    EXPECT_EQ(lost.calculateReducePrice(), "");
    EXPECT_EQ(lost.calculateLeverage(), "");

    // Setting index_px by hand is not enough; the display needs a price entry.
    EXPECT_EQ(p.indexPxDisplay(), "");
    p.localCalculate({entry("E-BTC-USDT", "110", "111.456")});
    // This is the latest price, not the mark of 110, although the settings choose the mark. It is
    // cut, since rounding would give 111.46.
    EXPECT_EQ(p.indexPxDisplay(), "111.45");
}

TEST_F(EXSwapPositionModelTest, ItsOwnContractComesBeforeTheStoresAndTheLookupIsNotCached) {
    auto p = linearLong();
    const EXContractsModel* stored = p.ex_contractInfo();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->instrument_id, 1);
    // The lookup leaves this field null, so it holds only what setEx_contractInfo puts there.
    EXPECT_EQ(p.exContractInfo, nullptr);
    auto own = std::make_shared<EXContractsModel>(positionstest::contract(1, "0.1"));
    p.setEx_contractInfo(own);
    EXPECT_EQ(p.ex_contractInfo(), own.get());
    p.localCalculate({entry("E-BTC-USDT", "110", "110")});
    // (110 - 100) x 2 x 0.1 = 2; the stored size of 0.01 would give 0.2.
    EXPECT_TRUE(samePositionNumber(p.openRealizedAmount, "2")) << "the position's own contract size is used";
    // With the shared store emptied, even contract 1 is no longer found.
    EXSwapPublicInfo::shared() = EXSwapPublicInfo{};
    EXPECT_EQ(linearLong().ex_contractInfo(), nullptr);

    // The colour depends on the side alone, so it works with no contract in the store. An unknown
    // side is coloured like a short, just as its profit is counted like one.
    EXPECT_EQ(linearLong().sideColor(), Keelbase::ThemekLine::up());
    auto s = linearLong();
    s.side = BTPositionType::unKnow;
    EXPECT_EQ(s.sideColor(), Keelbase::ThemekLine::down());
}

}  // namespace
