#include "swap/models/EXContractOrderRecords.hpp"

#include <gtest/gtest.h>

#include "platform/foundation/Json.hpp"

namespace {

using namespace Swap;

EXContractOrderModel orderOf(std::string_view json) {
    auto parsed = platform::json::parse(json);
    return EXContractOrderModel::fromDictionary(*parsed->object());
}

TEST(EXContractOrderRecords, SourceAndWayTextsFollowTheReply) {
    const struct {
        const char* source;
        bool special, liquidate;
    } sources[] = {{"6", true, true}, {"7", true, false}, {"9", true, false},
                   {"10", true, false}, {"8", false, false}, {"", false, false}};
    for (const auto& c : sources) {
        const auto order = orderOf(std::string(R"({"source": ")") + c.source + R"("})");
        EXPECT_EQ(order.isSpecialType(), c.special) << c.source;
        EXPECT_EQ(order.isLiquidate(), c.liquidate) << c.source;
    }
    EXPECT_EQ(orderOf(R"({"source": 10})").getSourceType()->kind, EXSwapMarketOrderType::Kind::SystemDelivery);

    const struct {
        const char *side, *open, *wayKey, *sideParm, *openParm;
        bool isOpen, onlySubtract;
    } ways[] = {{"BUY", "OPEN", "cp_overview_text13", "BUY", "OPEN", true, false},
                {"BUY", "CLOSE", "cp_extra_text4", "BUY", "CLOSE", false, true},
                {"SELL", "CLOSE", "cp_extra_text5", "SELL", "CLOSE", false, true},
                {"SELL", "OPEN", "cp_overview_text14", "SELL", "OPEN", true, false},
                {"sell", "OPEN", "cp_overview_text13", "", "", true, false}};
    for (const auto& c : ways) {
        const auto order = orderOf(std::string(R"({"side": ")") + c.side + R"(", "open": ")" + c.open + R"("})");
        EXPECT_EQ(order.orderWayDisplay(), ex_localized(c.wayKey)) << c.side << c.open;
        EXPECT_EQ(order.parmDescForSideWay(), c.sideParm) << c.side << c.open;
        EXPECT_EQ(order.parmDescForOpenWay(), c.openParm) << c.side << c.open;
        EXPECT_EQ(order.isOpen(), c.isOpen) << c.side << c.open;
        EXPECT_EQ(order.isOnlySubtract(), c.onlySubtract) << c.side << c.open;
    }
    EXPECT_EQ(orderOf(R"({"triggerType": "1"})").orderDesc(), ex_localized("cp_order_text62"));
    EXPECT_EQ(orderOf(R"({"triggerType": 2})").orderDesc(), ex_localized("cp_order_text63"));
    EXPECT_EQ(orderOf(R"({"triggerType": "3"})").orderDesc(), ex_localized("cp_overview_text5"));
}

TEST(EXContractOrderRecords, AttachedStopOrdersReadTheNestedObject) {
    const auto bare = orderOf("{}");
    EXPECT_TRUE(bare.shouldHiddenOtoOrderDetailView());
    EXPECT_EQ(bare.otoOrder.takerProfitPriceDesc(), "--");
    EXPECT_EQ(bare.otoOrder.stopLossStatusDesc(), ex_localized("cp_extra_text72"));

    const auto order = orderOf(R"({"otoOrder": {"takerProfitStatus": true, "takerProfitTrigger": "31000",
        "takerProfitPrice": "0", "stopLossTrigger": null, "stopLossPrice": 25000.5}})");
    const EXContractOtoOrderModel& oto = order.otoOrder;
    EXPECT_FALSE(order.shouldHiddenOtoOrderDetailView());
    EXPECT_EQ(oto.takerProfitStatusDesc(), ex_localized("cp_order_text88"));
    EXPECT_EQ(oto.takerProfitPriceDesc(), ex_localized("cp_overview_text53"));  // a market-price exit
    EXPECT_EQ(oto.stopLossTrigger, "--");                                        // null keeps "no order"
    EXPECT_EQ(oto.stopLossPriceDesc(), "25000.5");
    EXPECT_FALSE(oto.stopLossStatus);

    EXContractOtoOrderModel stopOnly;
    stopOnly.stopLossTrigger = "26000";
    EXPECT_FALSE(stopOnly.hasNoData());
}

TEST(EXContractOrderRecords, PositionReadsItsRenamedKeysAndDerivesSideAndMode) {
    const auto position = [](std::string_view json) {
        auto parsed = platform::json::parse(json);
        return EXSwapPositionModel::fromDictionary(*parsed->object());
    };
    const auto p = position(
        R"({"contractId": 7, "id": "9007199254740993", "orderSide": "SELL", "positionType": "2",
            "positionVolume": "12", "canCloseVolume": "10", "positionBalance": 3000.125,
            "holdAmount": "150", "indexPrice": "25000.5", "leverageLevel": "20"})");
    EXPECT_EQ(p.instrument_id, 7);
    EXPECT_EQ(p.pid, 9007199254740993);
    EXPECT_EQ(p.side, BTPositionType::openEmpty);
    EXPECT_EQ(p.position_type, static_cast<int>(BTPositionOpenType::pursueType));
    EXPECT_EQ(p.cur_qty, "12");
    EXPECT_EQ(p.canCloseVolume, "10");
    EXPECT_EQ(p.positionBalance, "3000.125");
    EXPECT_EQ(p.im, "150");
    EXPECT_EQ(p.index_px, "25000.5");
    // "volume" wins over "positionVolume"; unknown sides and modes stay unknown.
    const auto q = position(R"({"orderSide": "buy", "positionType": "3", "volume": "4", "positionVolume": "9"})");
    EXPECT_EQ(q.side, BTPositionType::unKnow);
    EXPECT_EQ(q.position_type, static_cast<int>(BTPositionOpenType::unKnow));
    EXPECT_EQ(q.cur_qty, "4");
    EXPECT_EQ(q.pid, 0);
    EXPECT_EQ(position(R"({"orderSide": "BUY"})").side, BTPositionType::openMore);
}

}  // namespace
