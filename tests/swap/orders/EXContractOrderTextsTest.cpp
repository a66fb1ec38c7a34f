/*
 * Checks the texts and quantities shown for an order: the liquidation message, close quantities,
 * order value, average price and filled amounts. The results depend on two shared stores, the
 * contracts in EXSwapPublicInfo and the EXS_UNIT_VOL flag in UserDefaults. Tests that use
 * contracts therefore register their own first, and those that set the flag start from a new data
 * folder and reset defaults. With the flag on, quantities are in coins, otherwise in contracts.
 */
#include "swap/orders/EXContractOrderTexts.hpp"

#include <gtest/gtest.h>

#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "swap/models/EXContractsModel.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "tests/support/TestSupport.hpp"

namespace {

using namespace Swap;

EXContractOrderModel forced(std::string message, std::string stamp) {
    EXContractOrderModel o;
    o.liqPositionMsg = std::move(message);
    o.liqPositionMsgTimeStamp = std::move(stamp);
    return o;
}

TEST(EXContractOrderTexts, LiquidationMessageShowsTheStampedTimeWithoutChangingTheRecord) {
    // The expected time comes from the same formatter and not from a fixed text, so the test does
    // not depend on the time zone.
    const std::string when = platform::DateFormatter("yyyy-MM-dd HH:mm:ss").string(1700000000);
    const auto order = forced("Closed at 2020-01-01 10:00:00@<br/>by the system\\nok", "1700000000");
    // The "@" and the "<br/>" together become one line break, and so does the backslash followed
    // by n, which is two characters in the input.
    EXPECT_EQ(order.getNewliqPositionMsg(), "Closed at " + when + "\nby the system\nok");
    EXPECT_EQ(order.liqPositionMsg, "Closed at 2020-01-01 10:00:00@<br/>by the system\\nok");
    // A stamp of 13 digits is taken as milliseconds and gives the same second as the 10-digit one.
    EXPECT_EQ(forced("at 2020-01-01 10:00:00", "1700000000000").getNewliqPositionMsg(),
              "at " + when);
    // No date in 1970 for a stamp that is no time: the sent date stays.
    EXPECT_EQ(forced("at 2020-01-01 10:00:00<br />", "soon").getNewliqPositionMsg(),
              "at 2020-01-01 10:00:00\n");
    // February 30 is not a real date, so the text is left alone even though the stamp is valid.
    EXPECT_EQ(forced("at 2020-02-30 10:00:00", "1700000000").getNewliqPositionMsg(),
              "at 2020-02-30 10:00:00");
}

TEST(EXContractOrderTexts, CloseOrderTurnsCoinsIntoWholeContracts) {
    platform::Folders::setDataDirectory(testsupport::makeTempDir("excontractordertexts"));
    platform::UserDefaults::resetStandard();
    EXContractsModel btc;
    btc.instrument_id = 1;
    btc.face_value = "0.001";
    EXSwapPublicInfo::shared().setSwapInfo({btc});
    using C = BTContractOrderCategory;
    using W = BTContractOrderWay;
    auto order = EXContractOrderTexts::newContractCloseOrder(1, C::market, W::sell_CloseLong, 9, "", "0.0155");
    // With the flag off the quantity passes through unchanged, fraction included.
    EXPECT_EQ(order.qty, "0.0155");
    EXPECT_EQ(order.pid, 9);
    platform::UserDefaults::standard().setBool("EXS_UNIT_VOL", true);
    order = EXContractOrderTexts::newContractCloseOrder(1, C::normal, W::buy_CloseShort, 9, "27000", "0.0155");
    // 0.0155 / 0.001 is 15.5 contracts, cut down to 15 so the order never closes more than was
    // asked.
    EXPECT_EQ(order.qty, "15");
    EXPECT_EQ(order.px, "27000");
    // A negative amount gives 0, and so does contract 5 below, which is not registered and has no
    // face value to divide by.
    EXPECT_EQ(EXContractOrderTexts::newContractCloseOrder(1, C::normal, W::buy_CloseShort, 9, "1", "-1").qty, "0");
    EXPECT_EQ(EXContractOrderTexts::newContractCloseOrder(5, C::normal, W::buy_CloseShort, 9, "1", "2").qty, "0");
}

TEST(EXContractOrderTexts, OrderValueFollowsTheContractKindAndAveragePriceTakesItsDecimals) {
    EXContractsModel linear;
    linear.instrument_id = 1;
    linear.face_value = "0.001";
    linear.coinResultVo.symbolPricePrecision = "2";
    linear.afterFill();
    EXContractsModel inverse;
    inverse.instrument_id = 2;
    inverse.face_value = "100";
    inverse.contractSide = "0";
    inverse.marginRate = "0.5";
    inverse.afterFill();
    EXSwapPublicInfo::shared().setSwapInfo({linear, inverse});
    EXContractOrderModel order;
    order.qty = "1500";
    order.px = "20000";
    order.instrument_id = 1;
    // 1500 contracts x 0.001 x 20000 = 30000.
    EXPECT_EQ(EXContractOrderTexts::orderValue(order), "30000");
    order.instrument_id = 2;
    order.qty = "10";
    order.px = "50000";
    EXPECT_EQ(EXContractOrderTexts::orderValue(order), "0.01");  // 10 x 100 / 50000 at half the rate
    order.instrument_id = 3;
    // Without the contract there is nothing to calculate with, so the value is empty text and not
    // a zero.
    EXPECT_EQ(EXContractOrderTexts::orderValue(order), "");

    // Extra decimals are cut and not rounded: 27000.129 becomes 27000.12. An empty average shows
    // as zero at the contract's two decimals, and contract 3, which is not registered, gives a
    // zero with no decimals.
    const struct {
        std::int64_t contract;
        const char* avg;
        const char* shown;
    } cases[] = {{1, "0.000", "0.00"}, {1, "", "0.00"}, {1, "27000.129", "27000.12"}, {3, "0.000", "0"}};
    for (const auto& c : cases) {
        order.instrument_id = c.contract;
        order.avg_px = c.avg;
        // Rewrites avg_px in the order itself, so each round sets it again first.
        EXContractOrderTexts::setupDataWithInstrumentId(order);
        EXPECT_EQ(order.avg_px, c.shown) << c.contract << " " << c.avg;
    }
}

}  // namespace

TEST(EXContractOrderTexts, QuantitiesShowInTheUserUnitAndZeroWithoutTheContract) {
    platform::Folders::setDataDirectory(testsupport::makeTempDir("excontractordertexts-qty"));
    platform::UserDefaults::resetStandard();
    EXContractsModel btc;
    btc.instrument_id = 1;
    btc.face_value = "0.001";
    btc.afterFill();
    EXSwapPublicInfo::shared().setSwapInfo({btc});
    EXContractOrderModel order;
    order.instrument_id = 1;
    order.qty = "1500";
    order.cum_qty = "500";
    EXPECT_EQ(EXContractOrderTexts::qtyDisplay(order), "1500");
    EXPECT_EQ(EXContractOrderTexts::cumQtyDisplay(order), "500");
    platform::UserDefaults::standard().setBool("EXS_UNIT_VOL", true);
    // 1500 x 0.001 is 1.5, padded to the three decimals of the face value.
    EXPECT_EQ(EXContractOrderTexts::qtyDisplay(order), "1.500");  // at the face value's decimals
    EXPECT_EQ(EXContractOrderTexts::cumQtyDisplay(order), "0.500");
    // Contract 7 is not registered, so both texts are 0 instead of the raw 1500 and 500.
    order.instrument_id = 7;
    EXPECT_EQ(EXContractOrderTexts::qtyDisplay(order), "0");
    EXPECT_EQ(EXContractOrderTexts::cumQtyDisplay(order), "0");
    // Clears the flag so that it does not reach tests that run later in the same process.
    platform::UserDefaults::resetStandard();
}
