/*
 * Checks how order and position models become request parameters, and how the reply to a stop
 * order is judged. Most tests build a model with order(), pass it through generateOrderBy() and
 * read getParams() back as text. Turning a value into contracts needs contract 1 in the shared
 * EXSwapPublicInfo, which SetUp registers before each test. The last test instead sends a request
 * to a simulated exchange and waits on the run loop for a callback.
 */
#include "tests/support/PlainMoneyAction.hpp"
#include "swap/orders/EXContractOrderRequests.hpp"

#include <boost/json.hpp>

#include "tests/swap/core/ContractClientFixture.hpp"

namespace {

using namespace Swap;
using Category = BTContractOrderCategory;

class EXContractOrderRequestsTest : public testing::Test {
protected:
    void SetUp() override {
        EXContractsModel btc;
        btc.instrument_id = 1;
        // This face value is the divisor in the volume conversions below, so changing it changes
        // their expected numbers.
        btc.face_value = "0.001";
        EXSwapPublicInfo::shared().setSwapInfo({btc});
    }

    // The quantity of 100 is read as an amount of money when a test sets openOrderType to value.
    // The tests then override only the fields they are about.
    static EXContractOrderModel order(Category category, BTContractOrderWay side = BTContractOrderWay::buy_OpenLong) {
        EXContractOrderModel o;
        o.instrument_id = 1;
        o.category = category;
        o.side = side;
        o.qty = "100";
        o.px = "50000";
        o.leverage = "20";
        return o;
    }
    // A missing key reads as "<absent>", which keeps it apart from a key sent with an empty
    // string. The tests below expect both cases.
    static std::string text(const platform::ValueObject& params, std::string_view key) {
        const platform::Value* value = params.find(key);
        return value ? value->toText() : "<absent>";
    }
};

TEST_F(EXContractOrderRequestsTest, TypesPricesAndValueConversion) {
    auto limitByValue = order(Category::normal);
    limitByValue.openOrderType = EXOpenOrderType::value;
    auto params = EXContractOrderRequests::generateOrderBy(limitByValue).getParams();
    EXPECT_EQ(text(params, "volume"), "2");  // 100 / 50000 / 0.001
    EXPECT_EQ(text(params, "price"), "50000");
    EXPECT_EQ(text(params, "type"), "1");
    EXPECT_EQ(text(params, "open"), "OPEN");
    EXPECT_EQ(text(params, "side"), "BUY");
    EXPECT_EQ(text(params, "expireTime"), "<absent>");

    // A market order by value is not converted: the 100 goes out as it is, and the form's price of
    // 50000 is replaced by 0.
    auto marketByValue = order(Category::market);
    marketByValue.openOrderType = EXOpenOrderType::value;
    params = EXContractOrderRequests::generateOrderBy(marketByValue).getParams();
    EXPECT_EQ(text(params, "price"), "0");
    EXPECT_EQ(text(params, "type"), "2");
    EXPECT_EQ(text(params, "volume"), "100");

    const std::pair<Category, const char*> types[] = {
        {Category::postOnly, "5"}, {Category::IOC, "3"}, {Category::FOK, "4"}};
    for (const auto& [category, number] : types)
        EXPECT_EQ(text(EXContractOrderRequests::generateOrderBy(order(category)).getParams(), "type"), number);
}

TEST_F(EXContractOrderRequestsTest, PlanOrdersCarryTriggerValidityAndTheirSentPrice) {
    auto marketPlan = order(Category::planMarket);
    marketPlan.triggerPrice = "49000";
    // Cycle 2 goes out as expireTime 14, while cycle 4 in the limit plan below sends no expireTime
    // key at all.
    marketPlan.orderCycle = 2;
    auto params = EXContractOrderRequests::generateOrderBy(marketPlan).getParams();
    EXPECT_TRUE(params.find("isConditionOrder")->toBool());
    EXPECT_EQ(text(params, "type"), "2");
    EXPECT_EQ(text(params, "price"), "0");
    EXPECT_EQ(text(params, "triggerPrice"), "49000");
    EXPECT_EQ(text(params, "expireTime"), "14");

    // A value-unit limit plan order converts at the execution price it sends,
    // not at the form's price, and never to zero for an empty form price.
    auto limitPlan = order(Category::plan);
    // The volume is 100 / 25000 / 0.001 = 4. The default px of 50000 would have given 2, so the
    // result shows which price was used.
    limitPlan.exec_px = "25000";
    limitPlan.px = "";
    limitPlan.openOrderType = EXOpenOrderType::value;
    limitPlan.orderCycle = 4;
    params = EXContractOrderRequests::generateOrderBy(limitPlan).getParams();
    EXPECT_EQ(text(params, "type"), "1");
    EXPECT_EQ(text(params, "price"), "25000");
    EXPECT_EQ(text(params, "volume"), "4");
    EXPECT_EQ(text(params, "expireTime"), "<absent>");
}

TEST_F(EXContractOrderRequestsTest, AttachedStopsWaysAndPriceKinds) {
    auto attached = order(Category::normal);
    // The profit trigger alone is enough to set isOto. The leg that was not filled in is still
    // sent, with an empty trigger, instead of being left out.
    attached.takerProfitTrigger = "60000";
    attached.priceType = EXSwapMarketOrderPriceType::sameSideOptimal;
    auto params = EXContractOrderRequests::generateOrderBy(attached).getParams();
    EXPECT_TRUE(params.find("isOto")->toBool());
    EXPECT_EQ(text(params, "takerProfitPrice"), "0");
    EXPECT_EQ(text(params, "takerProfitType"), "2");
    EXPECT_EQ(text(params, "stopLossTrigger"), "");
    EXPECT_EQ(text(params, "priceType"), "1");
    EXPECT_EQ(text(params, "isCheckLiq"), "1");

    const std::tuple<BTContractOrderWay, const char*, const char*> ways[] = {
        {BTContractOrderWay::buy_CloseShort, "CLOSE", "BUY"},
        {BTContractOrderWay::sell_CloseLong, "CLOSE", "SELL"},
        {BTContractOrderWay::sell_OpenShort, "OPEN", "SELL"},
        {BTContractOrderWay::unkown, "", ""}};
    // The side follows the trade and not the position, so closing a short is a BUY. An unknown way
    // sends both keys empty and does not fall back to a default direction.
    for (const auto& [way, open, side] : ways) {
        params = EXContractOrderRequests::generateOrderBy(order(Category::normal, way)).getParams();
        EXPECT_EQ(text(params, "open"), open);
        EXPECT_EQ(text(params, "side"), side);
    }
    // An unknown category stops before type and price.
    params = EXContractOrderRequests::generateOrderBy(order(Category::unkown)).getParams();
    // The type still reads 1, as for a limit order, but the price stays empty although the model
    // carries 50000.
    EXPECT_EQ(text(params, "type"), "1");
    EXPECT_EQ(text(params, "price"), "");
    EXPECT_FALSE(params.find("isConditionOrder")->toBool());
}

TEST_F(EXContractOrderRequestsTest, PositionRequestClosesOnTheOtherSide) {
    EXSwapPositionModel position;
    position.instrument_id = 1;
    position.pid = 9;
    position.side = BTPositionType::openEmpty;
    // A stop on a short position has to buy it back, and one on a long position has to sell it.
    EXPECT_EQ(SLContractCreatStopProfitOrStopLossOrder::generateOrderBy(position).side, "BUY");
    position.side = BTPositionType::openMore;
    EXPECT_EQ(SLContractCreatStopProfitOrStopLossOrder::generateOrderBy(position).side, "SELL");
}

class StopReplyTest : public contractclienttest::ContractClientFixture {};

TEST_F(StopReplyTest, ReplyWithoutAResultPerLegIsNoSuccess) {
    logIn("tok-s");
    api->add(server, "order/condition_create", [](const ExchangeSim::Request&) {
        // The reply is a success as a whole but lists no result for the leg that was sent.
        return ExchangeSim::success(boost::json::object{{"respList", boost::json::array{}}});
    });
    EXSwapPositionModel position;
    position.instrument_id = 1;
    position.side = BTPositionType::openMore;
    // -1 means no callback has run yet, 0 is the success callback, and 1 and 2 are the failure
    // callback with and without a refusal.
    int result = -1;
    EXContractNetwork::creatOrderStopProfitOrStopLossOrder(
        *testsupport::plainMoneyAction("creatOrderForStopProfitOrStopLoss"), position,
        platform::ValueObject{{"triggerPrice", "30000"}}, std::nullopt, [&] { result = 0; },
        [&](bool refused) { result = refused ? 1 : 2; });
    // This has to be an ASSERT: after a timeout result would still be -1, which would pass the
    // check for "not 0" below.
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return result >= 0; }, testsupport::kWait));
    EXPECT_NE(result, 0);  // never a success
}

}  // namespace
