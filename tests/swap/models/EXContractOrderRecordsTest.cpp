/*
 * Feeds JSON replies through the order records and checks the typed fields, the display texts and
 * the request parameters that come out. An order is filled from a dictionary whose keys often
 * differ from the field names, and its texts are then worked out from the filled fields. List
 * replies build the same order records from their elements. An order holds only a contract's id
 * and finds the contract itself in the shared public info, so that store must be filled before the
 * lookup.
 */
#include "swap/models/EXContractOrderRecords.hpp"

#include <gtest/gtest.h>

#include "keelbase/foundation/Decimal.hpp"
#include "platform/foundation/Json.hpp"
#include "swap/models/EXContractRequestRecords.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"

namespace {

using namespace Swap;

// Both the parse result and its object are dereferenced unchecked, so the text passed in must be a
// valid JSON object.
EXContractOrderModel orderOf(std::string_view json) {
    auto parsed = platform::json::parse(json);
    return EXContractOrderModel::fromDictionary(*parsed->object());
}

TEST(EXContractOrderRecords, SourceAndWayTextsFollowTheReply) {
    // Source 6 is the one row that is both special and a liquidation; 7, 9 and 10 are special
    // only. Source 8 and an empty source are neither.
    const struct {
        const char* source;
        bool special, liquidate;
    } sources[] = {{"6", true, true},   {"7", true, false},  {"9", true, false},
                   {"10", true, false}, {"8", false, false}, {"", false, false}};
    for (const auto& c : sources) {
        const auto order = orderOf(std::string(R"({"source": ")") + c.source + R"("})");
        EXPECT_EQ(order.isSpecialType(), c.special) << c.source;
        EXPECT_EQ(order.isLiquidate(), c.liquidate) << c.source;
    }
    // A numeric 10 must select the same kind as the text "10", since the reply may send either
    // form.
    EXPECT_EQ(orderOf(R"({"source": 10})").getSourceType()->kind, EXSwapMarketOrderType::Kind::SystemDelivery);

    // The last row has a lower-case side, which gives no known way. The display text then falls
    // back to the one for BUY with OPEN and both request texts are empty, yet isOpen() stays true.
    // So isOpen() can't be derived from the way alone.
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
    // The trigger type is read from a text or a number alike, so "1" and 2 both find their
    // description.
    EXPECT_EQ(orderOf(R"({"triggerType": "1"})").orderDesc(), ex_localized("cp_order_text62"));
    EXPECT_EQ(orderOf(R"({"triggerType": 2})").orderDesc(), ex_localized("cp_order_text63"));
    EXPECT_EQ(orderOf(R"({"triggerType": "3"})").orderDesc(), ex_localized("cp_overview_text5"));
}

TEST(EXContractOrderRecords, AttachedStopOrdersReadTheNestedObject) {
    // With no nested object the attached orders keep their defaults: prices show "--" and the
    // detail view is hidden.
    const auto bare = orderOf("{}");
    EXPECT_TRUE(bare.shouldHiddenOtoOrderDetailView());
    EXPECT_EQ(bare.otoOrder.takerProfitPriceDesc(), "--");
    EXPECT_EQ(bare.otoOrder.stopLossStatusDesc(), ex_localized("cp_extra_text72"));

    // The nested object mixes the cases on purpose: a trigger price of "0" that shows as the
    // market-price text, a null that must not overwrite the default, and a number that becomes the
    // text "25000.5". The absent stopLossStatus stays false.
    const auto order = orderOf(R"({"otoOrder": {"takerProfitStatus": true, "takerProfitTrigger": "31000",
        "takerProfitPrice": "0", "stopLossTrigger": null, "stopLossPrice": 25000.5}})");
    const EXContractOtoOrderModel& oto = order.otoOrder;
    EXPECT_FALSE(order.shouldHiddenOtoOrderDetailView());
    EXPECT_EQ(oto.takerProfitStatusDesc(), ex_localized("cp_order_text88"));
    EXPECT_EQ(oto.takerProfitPriceDesc(), ex_localized("cp_overview_text53"));  // a market-price exit
    EXPECT_EQ(oto.stopLossTrigger, "--");                                       // null keeps "no order"
    EXPECT_EQ(oto.stopLossPriceDesc(), "25000.5");
    EXPECT_FALSE(oto.stopLossStatus);

    // One trigger price is enough to count as data; neither a status nor the other side's order is
    // needed.
    EXContractOtoOrderModel stopOnly;
    stopOnly.stopLossTrigger = "26000";
    EXPECT_FALSE(stopOnly.hasNoData());
}

TEST(EXContractOrderRecords, RenamedKeysLandInTheirFieldsAndMissingOnesKeepTheDefaults) {
    // The reply holds decoys next to the real keys. "status" 4 fills orderStatus while the key
    // "orderStatus" 9 is ignored, and "avgPrice" fills avg_px while "avg_px" 1 is ignored. Numbers
    // land in text fields as their digits, so volume 7 gives "7", and numeric texts land in number
    // fields, so memo "5" gives 5. The one key "id" fills both oid and id.
    const auto order =
        orderOf(R"({"id": 123, "price": "26000.5", "volume": 7, "dealVolume": "3", "ctime": 1700000000000,
        "symbol": "BTC-USDT", "avgPrice": "26001", "cycle": 2, "status": 4, "memo": "5", "pid": "77",
        "orderStatus": 9, "avg_px": "1", "closePosition": true, "isCheckLiq": 0, "instrument_id": 3})");
    EXPECT_EQ(order.oid, 123);
    EXPECT_EQ(order.id, "123");
    EXPECT_EQ(order.px, "26000.5");
    EXPECT_EQ(order.qty, "7");
    EXPECT_EQ(order.cum_qty, "3");
    EXPECT_EQ(order.created_at, "1700000000000");
    EXPECT_EQ(order.name, "BTC-USDT");
    EXPECT_EQ(order.avg_px, "26001");  // the field's own name is no reply key
    EXPECT_EQ(order.orderCycle, 2);
    EXPECT_EQ(order.orderStatus, 4);
    EXPECT_EQ(order.memo, 5);
    EXPECT_EQ(order.pid, 77);
    EXPECT_TRUE(order.closePosition);
    EXPECT_EQ(order.isCheckLiq, 0);
    EXPECT_EQ(order.instrument_id, 3);
    // The written-back object carries the typed fields under their reply keys.
    EXPECT_EQ(order.toDictionary().find("avgPrice")->toText(), "26001");

    // A null is treated like an absent key, so maxFeeRate keeps its default. Note that isCheckLiq
    // defaults to 1, not 0.
    const auto bare = orderOf(R"({"maxFeeRate": null})");
    EXPECT_EQ(bare.maxFeeRate, "0.00075");
    EXPECT_EQ(bare.freezAssets, "0");
    EXPECT_EQ(bare.orderStatus, 0);
    EXPECT_EQ(bare.memo, 0);
    EXPECT_EQ(bare.oid, 0);
    EXPECT_EQ(bare.isCheckLiq, 1);
    EXPECT_EQ(bare.opponentType, EXOpponentPriceType::none);
}

TEST(EXContractOrderRecords, ListRepliesAreOrderRecords) {
    // The bare 5 is there to show that a bad element is dropped without losing the good one before
    // it.
    auto parsed = platform::json::parse(R"({"orderList": [{"id": 1, "side": "SELL", "open": "CLOSE"}, 5],
        "trigOrderList": [{"id": 2, "triggerType": "2"}], "count": "2"})");
    const auto lists = EXContractCurrentOrderList::fromDictionary(*parsed->object());
    ASSERT_EQ(lists.orderList.size(), 1u);  // an element that is no object is skipped
    EXPECT_EQ(lists.orderList[0].side, BTContractOrderWay::sell_CloseLong);
    ASSERT_EQ(lists.trigOrderList.size(), 1u);
    EXPECT_EQ(lists.trigOrderList[0].oid, 2);
    EXPECT_EQ(lists.count, 2);

    // A text where a list is expected gives an empty list and leaves the other list intact.
    parsed = platform::json::parse(R"({"takeProfitList": [{"id": 8, "side": "BUY", "open": "CLOSE",
        "triggerPrice": "25000"}], "stopLossList": "none"})");
    const auto stops = EXContractProfitAndLossListModel::fromDictionary(*parsed->object());
    ASSERT_EQ(stops.takeProfitList.size(), 1u);
    EXPECT_EQ(stops.takeProfitList[0].side, BTContractOrderWay::buy_CloseShort);
    EXPECT_EQ(stops.takeProfitList[0].triggerPrice, "25000");
    EXPECT_TRUE(stops.stopLossList.empty());
}

TEST(EXContractOrderRecords, ContractOfTheOrderIsTheStoredOne) {
    EXContractsModel btc;
    btc.instrument_id = 4;
    btc.symbol = "BTC";
    btc.marginCoin = "USDT";
    btc.afterFill();
    // This fills the process-wide store that the order consults; the order itself is given nothing
    // but the id.
    EXSwapPublicInfo::shared().setSwapInfo({btc});
    auto order = orderOf(R"({"instrument_id": 4})");
    ASSERT_TRUE(order.ex_contractInfo());
    EXPECT_EQ(order.ex_contractInfo()->symbol, "BTC");
    EXPECT_EQ(order.showName(), btc.showName());
    // The lookup follows the current id rather than a contract remembered from the first call. Id
    // 5 isn't stored, so the order has no contract and its name is empty.
    order.instrument_id = 5;
    EXPECT_FALSE(order.ex_contractInfo());
    EXPECT_EQ(order.showName(), "");
}

TEST(EXContractOrderRecords, QuerySendsOnlyItsParameters) {
    // Page 1 and limit 0 are sent though the test never sets them. The trigger flag, the history
    // flag and both times are set here precisely to show that they don't reach the parameters.
    EXContractQueryCurrentOrderList query;
    query.contractId = 9;
    query.needTrigger = true;
    query.isHistory = true;
    query.beginTime = 1.0;
    query.endTime = 2.0;
    EXPECT_EQ(platform::json::serialize(platform::Value(query.getParams())), R"({"contractId":9,"page":1,"limit":0})");
    // The optional parameters appear once they have a value. The comparison is with the whole
    // serialized text, so it fixes the order of the keys too: the new ones come after limit.
    query.type = "2";
    query.isKline = "1";
    EXPECT_EQ(platform::json::serialize(platform::Value(query.getParams())),
              R"({"contractId":9,"page":1,"limit":0,"type":"2","isKline":"1"})");
}

}  // namespace
