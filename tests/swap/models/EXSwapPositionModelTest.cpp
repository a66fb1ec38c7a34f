/*
 * Checks how a position is filled from reply keys and how its profit is recalculated from a price
 * list. The recalculation draws on three sources: the position itself, the contract held in the
 * shared public store, and the setting that chooses between mark and latest price. The first test
 * therefore prepares the store and the setting and clears them again as it goes.
 */
#include "swap/models/EXSwapPositionModel.hpp"

#include <gtest/gtest.h>

#include "keelbase/foundation/Decimal.hpp"
#include "platform/foundation/Json.hpp"
#include "swap/models/EXContractPublicRecords.hpp"
#include "swap/models/EXContractsModel.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

using namespace Swap;

namespace {

TEST(EXSwapPositionModel, ReadsItsReplyKeysAndRecalculatesAtTheChosenPrice) {
    EXSwapPublicInfo::resetShared();
    EXContractsModel linear;
    linear.instrument_id = 1;
    linear.face_value = "0.01";
    linear.marginRate = "1";
    linear.contractSide = "1";
    EXSwapPublicInfo::shared().setSwapInfo({linear});
    auto parsed = platform::json::parse(R"({"contractId": 1, "id": 9, "positionVolume": "5", "volume": "2",
        "openAvgPrice": "100", "openAmount": "2", "orderSide": "BUY", "contractName": "E-BTC", "holdAmount": "2",
        "positionType": "2", "indexPrice": "99"})");
    const auto position = EXSwapPositionModel::fromDictionary(*parsed->object());
    EXPECT_EQ(position.instrument_id, 1);
    EXPECT_EQ(position.pid, 9);
    EXPECT_EQ(position.cur_qty, "2");  // "volume" wins when given
    EXPECT_EQ(position.im, "2");
    EXPECT_EQ(position.side, BTPositionType::openMore);

    // "other" belongs to a different contract and "unpriced" has the right name but zero prices,
    // so both must be passed over before "mine" is used. The first price, 110, is the mark price
    // and the second, 120, the latest.
    EXPricelistModel other{"E-ETH", {"1", "1", "", ""}}, unpriced{"E-BTC", {"0", "0", "", ""}},
        mine{"E-BTC", {"110", "120", "", ""}};
    // Compares parsed numbers, so a different count of trailing zeros does not fail the test.
    const auto same = [](const std::string& text, const char* expected) {
        return Keelbase::Decimal::parse(text) == Keelbase::Decimal::parse(expected);
    };
    // Without this key the calculation uses the mark price: (110 - 100) * 2 * 0.01 = 0.2 profit,
    // and 0.2 / 2 gives the rate 0.1.
    EXStoreData::clearObject("EXS_IS_NEWPRICE");
    auto longAtMark = position.localCalculate({other, unpriced, mine});
    EXPECT_EQ(longAtMark.index_px, "110");
    EXPECT_TRUE(same(longAtMark.openRealizedAmount, "0.2")) << longAtMark.openRealizedAmount;
    EXPECT_TRUE(same(longAtMark.returnRate, "0.1")) << longAtMark.returnRate;
    auto shortPosition = position;
    shortPosition.side = BTPositionType::openEmpty;
    // The same price move counts against a short position, so only the sign changes.
    EXPECT_TRUE(same(shortPosition.localCalculate({mine}).openRealizedAmount, "-0.2"));

    // At the latest price; the index price stays the mark price.
    EXStoreData::setStoreObjectAndKey(platform::Value(1), "EXS_IS_NEWPRICE");
    // Now (120 - 100) * 2 * 0.01 = 0.4.
    auto longAtLast = position.localCalculate({mine});
    EXPECT_EQ(longAtLast.index_px, "110");
    EXPECT_TRUE(same(longAtLast.openRealizedAmount, "0.4")) << longAtLast.openRealizedAmount;
    EXStoreData::clearObject("EXS_IS_NEWPRICE");

    // No entry, or no stored contract: unchanged.
    EXPECT_EQ(position.localCalculate({other}).index_px, "99");
    EXSwapPublicInfo::resetShared();
    // The price entry still sets the index price, but the profit needs the contract's face value
    // and so stays empty.
    const auto unknown = position.localCalculate({mine});
    EXPECT_EQ(unknown.index_px, "110");
    EXPECT_EQ(unknown.openRealizedAmount, "");
}

TEST(EXSwapPositionModel, ReadsItsRenamedKeysAndDerivesSideAndMode) {
    const auto position = [](std::string_view json) {
        auto parsed = platform::json::parse(json);
        return EXSwapPositionModel::fromDictionary(*parsed->object());
    };
    const auto p = position(
        R"({"contractId": 7, "id": "9007199254740993", "orderSide": "SELL", "positionType": "2",
            "positionVolume": "12", "canCloseVolume": "10", "positionBalance": 3000.125,
            "holdAmount": "150", "indexPrice": "25000.5", "leverageLevel": "20"})");
    EXPECT_EQ(p.instrument_id, 7);
    // This id is 2^53 + 1, which a double cannot hold; it comes through intact only if it never
    // passes through floating point.
    EXPECT_EQ(p.pid, 9007199254740993);
    EXPECT_EQ(p.side, BTPositionType::openEmpty);
    EXPECT_EQ(p.position_type, static_cast<int>(BTPositionOpenType::pursueType));
    EXPECT_EQ(p.cur_qty, "12");
    EXPECT_EQ(p.canCloseVolume, "10");
    // A number in the reply is kept as text, with its decimals.
    EXPECT_EQ(p.positionBalance, "3000.125");
    EXPECT_EQ(p.im, "150");
    EXPECT_EQ(p.index_px, "25000.5");
    // "volume" wins over "positionVolume"; unknown sides and modes stay unknown.
    const auto q = position(R"({"orderSide": "buy", "positionType": "3", "volume": "4", "positionVolume": "9"})");
    // The side is matched with its case: "buy" is not "BUY".
    EXPECT_EQ(q.side, BTPositionType::unKnow);
    EXPECT_EQ(q.position_type, static_cast<int>(BTPositionOpenType::unKnow));
    EXPECT_EQ(q.cur_qty, "4");
    EXPECT_EQ(q.pid, 0);
    EXPECT_EQ(position(R"({"orderSide": "BUY"})").side, BTPositionType::openMore);
}

}  // namespace
