/*
 * Checks the contract formulas against figures worked out by hand. Small builders make a linear
 * and an inverse contract, orders, positions and balances, with amounts as decimal text, and
 * tables pair a call with the exact string it must return. An empty string, "--" and a zero all
 * stand for some missing or impossible result and are not interchangeable, so the tables pin which
 * case gives which. Setup changes the data directory and resets the user defaults before each
 * test, to keep stored settings from altering the figures.
 */
#include "swap/formula/EXFormula.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/foundation/Folders.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "swap/formula/EXContractsOpenModel.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "tests/support/TestSupport.hpp"

namespace {

using namespace Swap;

// Contracts the store does not hold, so the price formatting passes the full
// 12-decimal result through and the tables show the arithmetic itself.
EXContractsModel linear() {
    // With a face value of 0.01, 200 contracts are 2 coins, and at a price of 100 they are worth
    // 200. A margin rate of 1 drops out of the products, so a test that cares about it sets
    // another.
    EXContractsModel c;
    c.instrument_id = 901;
    c.face_value = "0.01";
    c.marginRate = "1";
    c.contractSide = "1";
    // Read as tier, lower bound, upper bound, rate. The bound 1000 belongs to both tiers on
    // purpose, to test which one wins.
    c.ladderList = {{"1", "0", "1000", "0.01"}, {"2", "1000", "10000", "0.02"}};
    return c;
}

// The value is counted in coins here: 100 contracts x 10 / price 100 = 10. The ladder bounds are
// in that unit too, hence much smaller than the linear ones.
EXContractsModel inverse() {
    EXContractsModel c;
    c.instrument_id = 902;
    c.face_value = "10";
    c.marginRate = "1";
    c.contractSide = "0";
    c.is_reverse = true;
    c.ladderList = {{"1", "0", "10", "0.01"}, {"2", "10", "100", "0.02"}};
    return c;
}

// Separates a contract that has no tiers from a null contract; the formulas answer the two
// differently.
EXContractsModel withoutLadder() {
    EXContractsModel c = linear();
    c.ladderList.clear();
    return c;
}

// The quantity is in coins, not contracts: 2 at a price of 100 is a value of 200. The fee default
// of 0.0006 is the amount added to the ladder rate in the worked figures.
EXContractOrderModel order(BTContractOrderWay side, std::string qty, std::string px, std::string im,
                           std::string fee = "0.0006") {
    EXContractOrderModel o;
    o.side = side;
    o.qty = std::move(qty);
    o.px = std::move(px);
    o.im = std::move(im);
    o.maxFeeRate = std::move(fee);
    return o;
}

// The quantity is in contracts, unlike that of an order, and is turned into coins through the face
// value. The id matches the linear contract, so an inverse case has to replace it.
EXSwapPositionModel position(BTPositionType side, std::string qty, std::string index, std::string im) {
    EXSwapPositionModel p;
    p.instrument_id = 901;
    p.side = side;
    p.cur_qty = std::move(qty);
    p.index_px = std::move(index);
    p.im = std::move(im);
    // Positions use this rate instead of the ladder's: 0.005 + 0.0006 = 0.0056 of the value, where
    // a first-tier order uses 0.0106.
    p.keepRate = "0.005";
    p.maxFeeRate = "0.0006";
    p.realizedAmount = "0";
    p.unRealizedAmount = "0";
    return p;
}

EXCItemCoinModel balance(std::string available) {
    EXCItemCoinModel assets;
    assets.canUseAmount = std::move(available);
    return assets;
}

// The call is wrapped in a function so that it runs only when the table is checked, with its name
// ready for a failure message.
struct Row {
    std::string name;
    std::function<std::string()> run;
    std::string expected;
};

// Uses EXPECT, so one wrong row does not hide the rows after it. Text is compared exactly: "1" and
// "1.00" differ.
void expectRows(const std::vector<Row>& rows) {
    for (const auto& row : rows) EXPECT_EQ(row.run(), row.expected) << row.name;
}

constexpr auto kLong = BTContractOrderWay::buy_OpenLong;
constexpr auto kShort = BTContractOrderWay::sell_OpenShort;

class EXFormulaTest : public testing::Test {
protected:
    void SetUp() override {
        platform::Folders::setDataDirectory(testsupport::makeTempDir("exformula"));
        platform::UserDefaults::resetStandard();
    }
    // Const, so a test that needs another face value, margin rate or id must change a copy.
    const EXContractsModel lin = linear();
    const EXContractsModel inv = inverse();
    const EXContractsModel bare = withoutLadder();
};

// The ladder is looked up by the order's value: 200 falls in the first linear tier. For the ladder
// miss, (20 - 20000) / ((0.0206 - 1) x 200) = -19980 / -195.88, about 102.0012. The inverse orders
// are worth 200 / 100 = 2 coins, so they use 0.01 as well. A missing ladder gives "--" but a null
// contract gives "0".
TEST_F(EXFormulaTest, OrderLiquidationPriceForEachSideUnitAndLadderCase) {
    expectRows({
        // (20 - 200) / ((0.01 + 0.0006 - 1) x 2)
        {"linear long",
         [&] { return EXFormula::newCalculateOrderLiquidatePrice(order(kLong, "2", "100", "20"), &lin); },
         "90.964220739843"},
        // (20 + 200) / ((0.0106 + 1) x 2)
        {"linear short",
         [&] { return EXFormula::newCalculateOrderLiquidatePrice(order(kShort, "2", "100", "20"), &lin); },
         "108.846229962398"},
        {"close-short way takes the short rule",
         [&] {
             // The side of the book decides, not opening or closing: this buy closes a short, and
             // its result equals that of the short opened with the same figures.
             return EXFormula::newCalculateOrderLiquidatePrice(
                 order(BTContractOrderWay::buy_CloseShort, "2", "100", "20"), &lin);
         },
         "108.846229962398"},
        // (1.0106 x 200) / (0.5 + 200 / 100)
        {"inverse long",
         [&] { return EXFormula::newCalculateOrderLiquidatePrice(order(kLong, "200", "100", "0.5"), &inv); }, "80.848"},
        // (-0.9894 x 200) / (0.5 - 2)
        {"inverse short",
         [&] { return EXFormula::newCalculateOrderLiquidatePrice(order(kShort, "200", "100", "0.5"), &inv); },
         "131.92"},
        // Value 20000 lies beyond every tier: the top tier's 0.02, not no rate.
        {"ladder miss takes the top tier",
         [&] { return EXFormula::newCalculateOrderLiquidatePrice(order(kLong, "200", "100", "20"), &lin); },
         "102.001225239943"},
        {"no ladder shows no estimate",
         [&] { return EXFormula::newCalculateOrderLiquidatePrice(order(kLong, "2", "100", "20"), &bare); }, "--"},
        {"no contract",
         [&] { return EXFormula::newCalculateOrderLiquidatePrice(order(kLong, "2", "100", "20"), nullptr); }, "0"},
        {"zero quantity divides by zero",
         [&] { return EXFormula::newCalculateOrderLiquidatePrice(order(kLong, "0", "100", "20"), &lin); }, "--"},
        {"earlier rule, linear long",
         [&] { return EXFormula::calculateOrderLiquidatePrice(order(kLong, "2", "100", "20"), &lin); },
         "90.964220739843"},
        {"earlier rule, linear short",
         [&] { return EXFormula::calculateOrderLiquidatePrice(order(kShort, "2", "100", "20"), &lin); },
         "108.846229962398"},
        {"earlier rule, empty quantity",
         [&] { return EXFormula::calculateOrderLiquidatePrice(order(kLong, "", "100", "20"), &lin); }, ""},
    });
}

// With s = 1 for a long and -1 for a short, a linear price is U / B, where U = margin - s x V and
// B = 0.0056 x Q - s x Q. For the long that is -180 / -1.9888. An inverse contract flips the sign
// of s and divides B by U instead.
TEST_F(EXFormulaTest, PositionLiquidationPriceAndLeverage) {
    auto invPosition = [](BTPositionType side) {
        auto p = position(side, "100", "100", "12");
        // The inverse short then works out as (5.6 - 1000) / (12 + 10) = -994.4 / 22 = -45.2. The
        // negative price is returned as it is, not raised to zero.
        p.instrument_id = 902;
        return p;
    };
    expectRows({
        // Q = 2, V = 200, B = 0.0112 - 2, U = 20 - 200
        {"linear long",
         [&] {
             return EXFormula::calculatePositionLiquidatePrice(position(BTPositionType::openMore, "200", "100", "20"),
                                                               lin);
         },
         "90.506838294449"},
        {"linear short",
         [&] {
             // The signs turn for the short: (20 + 200) / (0.0112 + 2) = 220 / 2.0112.
             return EXFormula::calculatePositionLiquidatePrice(position(BTPositionType::openEmpty, "200", "100", "20"),
                                                               lin);
         },
         "109.387430389817"},
        // Q = 1000, V = 10, s = -1: B = 5.6 + 1000, U = 12 - 10
        {"inverse long",
         [&] { return EXFormula::calculatePositionLiquidatePrice(invPosition(BTPositionType::openMore), inv); },
         "502.8"},
        {"inverse short",
         [&] { return EXFormula::calculatePositionLiquidatePrice(invPosition(BTPositionType::openEmpty), inv); },
         "-45.2"},
        {"empty quantity",
         [&] {
             // An empty quantity gives empty text, not "--": it counts as nothing to calculate,
             // not as a failed division.
             return EXFormula::calculatePositionLiquidatePrice(position(BTPositionType::openMore, "", "100", "20"),
                                                               lin);
         },
         ""},
        {"no contract id",
         [&] {
             auto p = position(BTPositionType::openMore, "200", "100", "20");
             // An id of 0 marks a position tied to no contract, and that alone empties the result
             // although the other figures are valid.
             p.instrument_id = 0;
             return EXFormula::calculatePositionLiquidatePrice(p, lin);
         },
         ""},
        {"leverage",
         [&] {
             // Value over margin: 200 / 20 = 10.
             return EXFormula::calculatePositionLeverage(position(BTPositionType::openMore, "200", "100", "20"), lin);
         },
         "10"},
        {"leverage cut to one decimal",
         [&] {
             // 200 / 30 = 6.66..., cut and not rounded, so 6.6 and not 6.7.
             return EXFormula::calculatePositionLeverage(position(BTPositionType::openMore, "200", "100", "30"), lin);
         },
         "6.6"},
        {"leverage never below 1",
         [&] {
             // 200 / 400 would be 0.5; the result is held at 1.
             return EXFormula::calculatePositionLeverage(position(BTPositionType::openMore, "200", "100", "400"), lin);
         },
         "1"},
        {"leverage without margin",
         [&] {
             return EXFormula::calculatePositionLeverage(position(BTPositionType::openMore, "200", "100", "0"), lin);
         },
         "--"},
        {"leverage without quantity",
         [&] { return EXFormula::calculatePositionLeverage(position(BTPositionType::openMore, "", "100", "20"), lin); },
         ""},
    });
}

TEST_F(EXFormulaTest, LadderRateAndMargins) {
    // The tiers are tried in order and both bounds count as inside, so 1000 stops at the first
    // tier. A value above the last bound keeps the last rate, as 20000 does. The rate is empty
    // when there is no ladder or no contract, unlike the liquidation price, which has other texts
    // for those cases.
    expectRows({
        {"first tier", [&] { return EXFormula::calculateIMR("500", &lin); }, "0.01"},
        {"shared bound takes the first match", [&] { return EXFormula::calculateIMR("1000", &lin); }, "0.01"},
        {"second tier", [&] { return EXFormula::calculateIMR("5000.5", &lin); }, "0.02"},
        {"beyond the top tier", [&] { return EXFormula::calculateIMR("20000", &lin); }, "0.02"},
        {"no ladder", [&] { return EXFormula::calculateIMR("500", &bare); }, ""},
        {"no contract", [&] { return EXFormula::calculateIMR("500", nullptr); }, ""},
        {"initial margin", [&] { return EXFormula::initialMargin("200", "10", lin); }, "20"},
        {"initial margin, margin rate multiplies",
         [&] {
             // 200 x 0.5 / 3 = 33.33..., cut at 12 places. With the usual rate of 1 this row could
             // not show that the rate multiplies.
             auto c = lin;
             c.marginRate = "0.5";
             return EXFormula::initialMargin("200", "3", c);
         },
         "33.333333333333"},
        {"initial margin at leverage 0", [&] { return EXFormula::initialMargin("200", "0", lin); }, "--"},
        {"maintenance term of the ladder: rate x value",
         [&] { return bigMul(EXFormula::calculateIMR("5000", &lin), "5000", 12, false); }, "100"},
    });
}

TEST_F(EXFormulaTest, ProfitReturnAndClosePrice) {
    // At leverage 10 a return of 0.5 means a price move of 0.5 / 10 = 0.05, which the close price
    // rows apply to the entry price of 100.
    auto closeOrder = [](BTContractOrderWay side) {
        EXContractOrderModel o;
        o.side = side;
        o.px = "100";
        o.leverage = "10";
        return o;
    };
    // Linear profit is quantity x price change: 2 x 10 = 20. Inverse profit compares coin values:
    // 1000 / 100 - 1000 / 110 = 10 - 9.090909090909 = 0.909090909091. A quantity or price that is
    // zero, negative or empty gives "0.00" in these rows. Close prices are 100 x 1.05 and 100 x
    // 0.95 for the linear contract, and 100 / 0.95 and 100 / 1.05 for the inverse one, cut at 12
    // places.
    expectRows({
        {"linear long profit", [&] { return EXFormula::calculateCloseLongProfitAmount("2", "100", "110", lin); }, "20"},
        {"linear short profit", [&] { return EXFormula::calculateCloseShortProfitAmount("2", "100", "110", lin); },
         "-20"},
        {"inverse long profit", [&] { return EXFormula::calculateCloseLongProfitAmount("1000", "100", "110", inv); },
         "0.909090909091"},
        {"inverse short profit", [&] { return EXFormula::calculateCloseShortProfitAmount("1000", "100", "110", inv); },
         "-0.909090909091"},
        {"zero quantity", [&] { return EXFormula::calculateCloseLongProfitAmount("0", "100", "110", lin); }, "0.00"},
        {"negative entry", [&] { return EXFormula::calculateCloseShortProfitAmount("2", "-1", "110", lin); }, "0.00"},
        {"empty exit", [&] { return EXFormula::calculateCloseShortProfitAmount("2", "100", "", lin); }, "0.00"},
        {"return long", [&] { return EXFormula::returnRate("20", "20"); }, "100.00%"},
        {"return short", [&] { return EXFormula::returnRate("-20", "20"); }, "-100.00%"},
        {"return without margin", [&] { return EXFormula::returnRate("20", "0"); }, "--"},
        {"close price linear long", [&] { return EXFormula::calculateClosePrice(closeOrder(kLong), "0.5", &lin); },
         "105"},
        {"close price linear short", [&] { return EXFormula::calculateClosePrice(closeOrder(kShort), "0.5", &lin); },
         "95"},
        {"close price inverse long", [&] { return EXFormula::calculateClosePrice(closeOrder(kLong), "0.5", &inv); },
         "105.263157894736"},
        {"close price inverse short", [&] { return EXFormula::calculateClosePrice(closeOrder(kShort), "0.5", &inv); },
         "95.238095238095"},
        {"close price at zero return", [&] { return EXFormula::calculateClosePrice(closeOrder(kLong), "0", &lin); },
         "100"},
        {"close price at leverage 0",
         [&] {
             auto o = closeOrder(kLong);
             // The move of 0.5 / 0 has no value, so the result is "--"; without a contract it
             // would be empty.
             o.leverage = "0";
             return EXFormula::calculateClosePrice(o, "0.5", &lin);
         },
         "--"},
        {"close price without contract",
         [&] { return EXFormula::calculateClosePrice(closeOrder(kLong), "0.5", nullptr); }, ""},
    });
}

TEST_F(EXFormulaTest, ValuesAndUnitConversions) {
    auto small = lin;
    // A smaller size gives whole contracts from small values: 100 / 50000 / 0.001 = 2. At a price
    // of 30000 the result is 3.33..., and the part contract is dropped.
    small.face_value = "0.001";
    // The functions differ in the unit they expect. calculateContractValue takes contracts, so 200
    // x 0.01 x 100 = 200, while the CoinVol form takes coins, so 2 x 100 = 200. ticket and coin
    // undo each other: 125 x 0.01 = 1.25 and 1.25 / 0.01 = 125. The last flag of ticket keeps
    // closing zeros, giving "1.00" for 100 contracts.
    expectRows({
        {"linear value", [&] { return EXFormula::calculateContractValue("200", "100", &lin); }, "200"},
        {"inverse value", [&] { return EXFormula::calculateContractValue("100", "100", &inv); }, "10"},
        {"negative quantity", [&] { return EXFormula::calculateContractValue("-1", "100", &lin); }, "0.00"},
        {"inverse value at price 0", [&] { return EXFormula::calculateContractValue("100", "0", &inv); }, "--"},
        {"no contract", [&] { return EXFormula::calculateContractValue("1", "100", nullptr); }, "0.00"},
        {"coin value linear", [&] { return EXFormula::calculateContractValueWithCoinVol("2", "100", &lin); }, "200"},
        {"coin value inverse", [&] { return EXFormula::calculateContractValueWithCoinVol("1000", "100", &inv); }, "10"},
        {"coins a value buys", [&] { return EXFormula::calculateContractValueWithValue("200", "100", &lin); }, "2"},
        {"contracts a value buys", [&] { return EXFormula::valueToCoin("100", "50000", &small); }, "2"},
        {"contracts cut to whole", [&] { return EXFormula::valueToCoin("100", "30000", &small); }, "3"},
        {"contracts to coin", [&] { return EXFormula::ticket("125", "", &lin, false); }, "1.25"},
        {"contracts to coin with zeros", [&] { return EXFormula::ticket("100", "", &lin, true); }, "1.00"},
        {"coin to contracts", [&] { return EXFormula::coin("1.25", "", &lin); }, "125"},
        {"negative coin", [&] { return EXFormula::coin("-1", "", &lin); }, "0.00"},
        {"ticket without contract", [&] { return EXFormula::ticket("1", "", nullptr, false); }, "0"},
        {"value to coin, unstored id",
         [&] {
             auto c = lin;
             // The amounts are valid, so the "0.00" comes from the id alone.
             c.instrument_id = 0;
             return EXFormula::valueTobi("200", "100", &c);
         },
         "0.00"},
    });
}

// Contracts shown in coins at the size's places, zeros kept: sizes of many
// places, products past 64 bits and past the working 12 places, zeros of
// every spelling and quantities that are no figure.
TEST_F(EXFormulaTest, ContractsInCoinsHoldTheSizesPlaces) {
    struct Case {
        // Kept as text, because a number type would lose the closing zeros, the sign of "-0" and
        // the digits beyond its precision.
        const char* quantity;
        const char* size;
        const char* coins;
    };
    // The size's spelling sets the places, so "0.0100" gives four. Extra digits are cut: 1.2345678
    // becomes 1.234. Past 12 places the product is cut first and padded after: 0.0000152415678
    // ends as 0.000015241567 with three zeros added. A negative or unreadable quantity gives a
    // fixed "0.00" whatever the size, while an unreadable size gives "--". 18446744073709551615 is
    // the largest unsigned 64-bit value, so its product must not pass through a wrapped integer.
    const Case cases[] = {
        {"1234", "0.001", "1.234"},
        {"1234.5678", "0.001", "1.234"},
        {"1", "1", "1"},
        {"7", "10", "70"},
        {"0", "0.001", "0.000"},
        {"-0", "0.001", "0.000"},
        {"000", "0.0100", "0.0000"},
        {"-5", "0.001", "0.00"},
        {"abc", "0.001", "0.00"},
        {"5", "abc", "--"},
        {"1.5e3", "0.001", "1.500"},
        {"3", "0.00000000000000001", "0.00000000000000000"},
        {"3", "0.0000000000000000001", "--"},
        {"12345.6789", "0.000000001234567", "0.000015241567000"},
        {"18446744073709551615", "0.001", "18446744073709551.615"},
        {"99999999999", "99999999999.5", "9999999999850000000000.5"},
        {"0.00000000000001", "0.01", "0.00"},
    };
    for (const Case& c : cases) {
        auto contract = lin;
        contract.face_value = c.size;
        // Both spellings share one expected text, so a change to either way of calculating has to
        // keep them equal digit for digit.
        EXPECT_EQ(EXFormula::ticket(c.quantity, "", &contract, true), c.coins) << c.quantity << " x " << c.size;
        // Written with an exponent the same figures go the general way.
        EXPECT_EQ(EXFormula::ticket(std::string(c.quantity) + "e0", "", &contract, true), c.coins) << c.quantity;
    }
}

TEST_F(EXFormulaTest, MaximumOpenQuantityAndOpenCost) {
    // Quantity and leverage stay fixed at 100 and 10, so differences between the models below come
    // from side, category, price, contract and balance.
    auto typed = [](BTContractOrderWay side, BTContractOrderCategory category, std::string px) {
        EXContractOrderModel o;
        o.side = side;
        o.category = category;
        o.px = std::move(px);
        o.qty = "100";
        o.leverage = "10";
        return o;
    };
    // Linear volume is asset x leverage / price: 100 x 10 / 50 = 20 coins. Inverse volume
    // multiplies by the price instead: 1 x 10 x 50 = 500. That is why a price of 0 fails only as a
    // division, in the linear row.
    expectRows({
        {"linear max volume", [&] { return EXFormula::calculateVolume("100", "50", "10", nullptr, lin); }, "20"},
        {"inverse max volume", [&] { return EXFormula::calculateVolume("1", "50", "10", nullptr, inv); }, "500"},
        {"no asset", [&] { return EXFormula::calculateVolume("0", "50", "10", nullptr, lin); }, "0"},
        {"linear at price 0", [&] { return EXFormula::calculateVolume("100", "0", "10", nullptr, lin); }, "--"},
    });

    // A market order's quantity is its value: 100 x 1 / 10 frozen.
    EXContractsOpenModel market(typed(kLong, BTContractOrderCategory::market, "50"), lin, balance("0"));
    // Priced like a limit order, the same input would freeze 100 x 0.01 x 50 / 10 = 5; the 10
    // shows that size and price are left out.
    EXPECT_EQ(market.freezAssets, "10");
    // Nothing is available, so nothing can be opened, though the frozen amount is still worked
    // out.
    EXPECT_EQ(market.maxOpenLong, "0");
    EXPECT_EQ(market.maxOpenShort, "0");

    EXContractsOpenModel longs(typed(kLong, BTContractOrderCategory::normal, "50"), lin, balance("100"));
    EXPECT_EQ(longs.freezAssets, "5");  // 100 contracts x 0.01 x 50 / 10
    EXPECT_EQ(longs.maxOpenLong, "20");
    // Only the order's own side gets a maximum; the other stays at "0".
    EXPECT_EQ(longs.maxOpenShort, "0");
    // The 20 coins that can be opened x the price of 50.
    EXPECT_EQ(longs.maxOpenValue, "1000");

    EXContractsOpenModel shorts(typed(kShort, BTContractOrderCategory::normal, "50"), inv, balance("1"));
    // 1 coin x 10 x 50 = 500, and the value below is 500 / 50 = 10, again in coins.
    EXPECT_EQ(shorts.maxOpenShort, "500");
    EXPECT_EQ(shorts.maxOpenValue, "10");  // inverse: not divided by the margin rate

    // A limit order whose price has not been typed yet: amounts that depend on the price are
    // empty, while the maximum quantity is "0".
    EXContractsOpenModel unpriced(typed(kLong, BTContractOrderCategory::normal, ""), lin, balance("100"));
    EXPECT_EQ(unpriced.freezAssets, "");
    EXPECT_EQ(unpriced.maxOpenLong, "0");
    EXPECT_EQ(unpriced.maxOpenValue, "");
}

}  // namespace
