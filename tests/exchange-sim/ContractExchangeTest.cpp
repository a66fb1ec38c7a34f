#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <ctime>
#include <string>

#include "exchange-sim/core/ApiTableGate.hpp"
#include "exchange-sim/core/ContractApi.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/contract/ContractMarketData.hpp"
#include "exchange-sim/contract/ContractMarketInfo.hpp"
#include "exchange-sim/contract/ContractPublicEndpoints.hpp"
#include "exchange-sim/contract/ContractStream.hpp"
#include "exchange-sim/contract/ContractTerms.hpp"
#include "exchange-sim/contract/ContractUserState.hpp"
#include "exchange-sim/ledger/Ledger.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/SignedCall.hpp"

using ExchangeSim::ContractUserState;
namespace cjson = boost::json;

namespace {

// The contract exchange routed in process; whatever token a request carries
// is its user.
class ContractExchangeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sim.start());
        api = simtest::held(sim.contractApi());
        ledger = simtest::held(sim.ledger());
        exchange = simtest::held(sim.contractUsers());
    }
    void TearDown() override {
        EXPECT_EQ(ledger->violations(), std::vector<std::string>{});
        EXPECT_EQ(ledger->check(), std::vector<std::string>{});
    }

    cjson::object call(const std::string& path, cjson::object params, const std::string& token = "alice") {
        api->setValidToken(token);
        return simtest::signedObject(server,
                                     {.path = path, .params = std::move(params), .token = token, .contract = true});
    }
    static std::string code(const cjson::object& reply) { return std::string(reply.at("code").as_string()); }
    void open(const std::string& token = "alice") {
        ASSERT_EQ(code(call("user/create_co_id", {{"token", token}}, token)), "0");
    }
    cjson::object order(const std::string& side, const std::string& open, int type, const std::string& price,
                        const std::string& volume, std::int64_t contract = 1, cjson::object extra = {}) {
        extra["contractId"] = contract;
        extra["side"] = side;
        extra["open"] = open;
        extra["type"] = type;
        extra["price"] = price;
        extra["volume"] = volume;
        return call("order/order_create", orderForm(std::move(extra)));
    }
    // An order's fields completed as the client's order form sends them.
    static cjson::object orderForm(cjson::object fields) {
        const cjson::object form = {
            {"leverageLevel", "20"}, {"isConditionOrder", false}, {"isCheckLiq", 1},         {"positionType", 1},
            {"isOto", false},        {"takerProfitTrigger", ""},  {"takerProfitPrice", "0"}, {"takerProfitType", "2"},
            {"stopLossTrigger", ""}, {"stopLossPrice", "0"},      {"stopLossType", "2"},     {"priceType", ""}};
        for (const auto& [key, value] : form)
            if (!fields.contains(key)) fields[key] = value;
        return fields;
    }
    cjson::array list(const char* path, std::int64_t contract = 1, const char* key = "orderList") {
        return call(path, {{"contractId", contract}, {"page", 1}, {"limit", 100}}).at("data").at(key).as_array();
    }
    cjson::array positions(const std::string& token = "alice") {
        return call("position/get_assets_list", {{"onlyAccount", "0"}}, token).at("data").at("positionList").as_array();
    }
    cjson::object account(const std::string& coin, const std::string& token = "alice") {
        const auto reply = call("position/get_assets_list", {{"onlyAccount", "1"}, {"marginCoin", coin}}, token);
        return reply.at("data").at("accountList").as_array().at(0).as_object();
    }
    static std::string text(const cjson::value& value) { return std::string(value.as_string()); }
    // Both sides of a contract held at once.
    void twoWay(const std::string& token = "alice") {
        ASSERT_EQ(code(call("user/edit_user_page_config",
                            {{"contractId", 1}, {"pcSecondConfirm", "1"}, {"positionModel", "2"}}, token)),
                  "0");
    }
    void isolated(std::int64_t contract = 1, const std::string& token = "alice") {
        ASSERT_EQ(code(call("user/margin_model_edit", {{"contractId", contract}, {"marginModel", "2"}}, token)), "0");
    }
    std::int64_t positionId(std::size_t index = 0, const std::string& token = "alice") {
        return positions(token).at(index).at("id").as_int64();
    }

    // Contracts keep their listed prices here; a test that wants the walks follows the stream itself.
    ExchangeSim::Exchange sim{{.marketStream = ExchangeSim::kStillStream,
                               .contractStream = ExchangeSim::kStillStream,
                               .contractsFollowStream = false}};
    ExchangeSim::Server& server = sim.server();
    std::shared_ptr<ExchangeSim::ContractApi> api;
    std::shared_ptr<ExchangeSim::Ledger> ledger;
    std::shared_ptr<ContractUserState> exchange;
};

TEST_F(ContractExchangeFixture, AnAccountIsOpenedOnceAndOrdersWaitForIt) {
    const auto before = call("user/get_user_config", {{"contractId", 1}}).at("data").as_object();
    EXPECT_EQ(text(before.at("openContract")), "0");
    EXPECT_EQ(text(before.at("nowLevel")), "20");
    EXPECT_EQ(text(before.at("maxLevel")), "100");
    EXPECT_EQ(code(order("BUY", "OPEN", 1, "26000", "1")), ContractUserState::kNoAccountCode);

    open();
    open();  // a second opening finds it open
    EXPECT_EQ(text(call("user/get_user_config", {{"contractId", 1}}).at("data").at("openContract")), "1");
    EXPECT_EQ(text(call("user/get_user_config", {{"contractId", 0}}).at("data").at("openContract")), "1");
    EXPECT_EQ(code(call("user/get_user_config", {{"contractId", 99}})), ContractUserState::kUnknownContractCode);
    EXPECT_EQ(code(order("BUY", "OPEN", 1, "26000", "1")), "0");
    // Another user's account is not opened by it.
    EXPECT_EQ(text(call("user/get_user_config", {{"contractId", 1}}, "bob").at("data").at("openContract")), "0");
}

TEST_F(ContractExchangeFixture, LeverageStaysWithinTheLadderAndTheMarginItNeeds) {
    open();
    const struct {
        const char* level;
        std::string_view code;
    } cases[] = {{"0", ContractUserState::kLeverageCode},
                 {"101", ContractUserState::kLeverageCode},
                 {"abc", ContractUserState::kLeverageCode},
                 {"20.5", ContractUserState::kLeverageCode},
                 {"", ContractUserState::kLeverageCode},
                 {"100", "0"},
                 {"1", "0"},
                 {"5", "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(code(call("user/level_edit", {{"contractId", 1}, {"nowLevel", c.level}})), c.code) << c.level;
    EXPECT_EQ(text(call("user/get_user_config", {{"contractId", 1}}).at("data").at("nowLevel")), "5");
    EXPECT_EQ(code(call("user/level_edit", {{"contractId", 9}, {"nowLevel", "5"}})),
              ContractUserState::kUnknownContractCode);

    // 5000 contracts at 27000 and 5x: worth 135000, past the 100x step's 100000.
    ASSERT_TRUE(exchange->transfer("alice", "USDT", "40000"));
    ASSERT_EQ(code(order("BUY", "OPEN", 2, "0", "135000")), "0");
    EXPECT_EQ(code(call("user/level_edit", {{"contractId", 1}, {"nowLevel", "100"}})),
              ContractUserState::kLeverageCode);
    EXPECT_EQ(code(call("user/level_edit", {{"contractId", 1}, {"nowLevel", "50"}})), "0");
    // The margin follows the leverage: 135000 / 50.
    EXPECT_EQ(text(positions().at(0).at("holdAmount")), "2700.0000");
    // Back to 1x asks 135000 of margin, more than the account has.
    EXPECT_EQ(code(call("user/level_edit", {{"contractId", 1}, {"nowLevel", "1"}})),
              ContractUserState::kInsufficientCode);
}

TEST_F(ContractExchangeFixture, MarginAndPositionModesAreLockedWhileAnythingRestsOrIsHeld) {
    open();
    EXPECT_EQ(code(call("user/margin_model_edit", {{"contractId", 1}, {"marginModel", "3"}})),
              ContractUserState::kBadNumberCode);
    ASSERT_EQ(code(order("BUY", "OPEN", 1, "26000", "1")), "0");
    EXPECT_EQ(text(call("user/get_user_config", {{"contractId", 1}}).at("data").at("marginModelCanSwitch")), "0");
    EXPECT_EQ(code(call("user/margin_model_edit", {{"contractId", 1}, {"marginModel", "2"}})),
              ContractUserState::kModeLockedCode);
    // Another contract is free, and the position mode is not.
    EXPECT_EQ(code(call("user/margin_model_edit", {{"contractId", 2}, {"marginModel", "2"}})), "0");
    EXPECT_EQ(
        code(call("user/edit_user_page_config", {{"contractId", 1}, {"pcSecondConfirm", "1"}, {"positionModel", "2"}})),
        ContractUserState::kModeLockedCode);
    // A refused edit changes nothing of what came with it.
    EXPECT_EQ(code(call("user/edit_user_page_config",
                        {{"contractId", 1}, {"pcSecondConfirm", "1"}, {"coUnit", "2"}, {"expireTime", "9"}})),
              ContractUserState::kBadNumberCode);
    EXPECT_EQ(text(exchange->config("alice").at("coUnit")), "1");

    ASSERT_EQ(code(call("order/order_cancel", {{"contractId", 1}, {"isConditionOrder", false}})), "0");
    EXPECT_EQ(code(call("user/margin_model_edit", {{"contractId", 1}, {"marginModel", "2"}})), "0");
    EXPECT_EQ(call("user/get_user_config", {{"contractId", 1}}).at("data").at("marginModel").as_int64(), 2);
    EXPECT_EQ(
        code(call("user/edit_user_page_config", {{"contractId", 1}, {"pcSecondConfirm", "1"}, {"positionModel", "2"}})),
        "0");
}

TEST_F(ContractExchangeFixture, OrdersAreCheckedAsTheServerChecksThem) {
    open();
    const struct {
        const char* name;
        std::int64_t contract;
        const char* side;
        const char* open;
        int type;
        const char* price;
        const char* volume;
        std::string_view code;
    } cases[] = {
        {"unknown contract", 77, "BUY", "OPEN", 1, "26000", "1", ContractUserState::kUnknownContractCode},
        {"lower-case side", 1, "buy", "OPEN", 1, "26000", "1", ContractUserState::kBadNumberCode},
        {"unknown type", 1, "BUY", "OPEN", 6, "26000", "1", ContractUserState::kBadNumberCode},
        {"price not a number", 1, "BUY", "OPEN", 1, "abc", "1", ContractUserState::kPriceCode},
        {"price with exponent", 1, "BUY", "OPEN", 1, "2.6e4", "1", ContractUserState::kPriceCode},
        {"negative price", 1, "BUY", "OPEN", 1, "-26000", "1", ContractUserState::kPriceCode},
        {"price past its decimals", 1, "BUY", "OPEN", 1, "26000.05", "1", ContractUserState::kPriceCode},
        {"buy far above the market", 1, "BUY", "OPEN", 1, "29701", "1", ContractUserState::kPriceCode},
        {"sell far below the market", 1, "SELL", "OPEN", 1, "24299", "1", ContractUserState::kPriceCode},
        {"part of a contract", 1, "BUY", "OPEN", 1, "26000", "1.5", ContractUserState::kVolumeCode},
        {"no volume", 1, "BUY", "OPEN", 1, "26000", "0", ContractUserState::kVolumeCode},
        {"too many contracts", 1, "BUY", "OPEN", 1, "26000", "500001", ContractUserState::kVolumeCode},
        {"market value under the minimum", 1, "BUY", "OPEN", 2, "0", "4.99", ContractUserState::kVolumeCode},
        {"market value short of a contract", 1, "BUY", "OPEN", 2, "0", "26", ContractUserState::kVolumeCode},
        {"over the balance", 1, "BUY", "OPEN", 1, "26000", "8000", ContractUserState::kInsufficientCode},
        {"close without a position", 1, "SELL", "CLOSE", 1, "28000", "1", ContractUserState::kUnknownPositionCode},
    };
    for (const auto& c : cases)
        EXPECT_EQ(code(order(c.side, c.open, c.type, c.price, c.volume, c.contract)), c.code) << c.name;
    EXPECT_EQ(exchange->openOrderCount("alice", 0), 0u);
    EXPECT_EQ(exchange->available("alice", "USDT"), "10000");
}

TEST_F(ContractExchangeFixture, EachOrderTypeFillsRestsOrIsCancelledWithItsMargin) {
    open();
    twoWay();
    const struct {
        const char* name;
        const char* side;
        int type;
        const char* price;
        const char* volume;
        int status;
        const char* dealt;
        const char* average;
    } cases[] = {
        {"limit below the market rests", "BUY", 1, "26000", "10", 0, "0", "0"},
        {"limit above the market fills at it", "BUY", 1, "27500", "10", 2, "10", "27000.0"},
        {"market opening sized by value", "BUY", 2, "0", "270", 2, "10", "27000.0"},
        {"immediate-or-cancel that cannot fill", "BUY", 3, "26000", "10", 4, "0", "0"},
        {"immediate-or-cancel that fills", "SELL", 3, "26500", "10", 2, "10", "27000.0"},
        {"fill-or-kill that fills", "SELL", 4, "27000", "10", 2, "10", "27000.0"},
        {"fill-or-kill that cannot fill", "SELL", 4, "27100", "10", 4, "0", "0"},
        {"post-only that would take", "SELL", 5, "26900", "10", 4, "0", "0"},
        {"post-only that rests", "SELL", 5, "28000", "10", 0, "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(code(order(c.side, "OPEN", c.type, c.price, c.volume)), "0");
        const auto current = list("order/current_order_list");
        const auto history = list("order/history_order_list");
        const auto& newest = (c.status == 0 ? current : history).at(0).as_object();
        EXPECT_EQ(newest.at("status").as_int64(), c.status);
        EXPECT_EQ(text(newest.at("dealVolume")), c.dealt);
        EXPECT_EQ(text(newest.at("avgPrice")), c.average);
        EXPECT_EQ(text(newest.at("type")), std::to_string(c.type));
    }
    // Resting: a buy of 10 at 26000 holds 13, a sell of 10 at 28000 holds 14.
    // Held: 20 long (margin 27), 20 short (margin 27). Fees: 0.135 on each of 4 fills.
    const auto usdt = account("USDT");
    EXPECT_EQ(text(usdt.at("lockAmount")), "81.0000");
    EXPECT_EQ(exchange->balance("alice", "USDT"), "9999.46");
    EXPECT_EQ(exchange->available("alice", "USDT"), "9918.46");
    const auto held = positions();
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(text(held.at(0).at("orderSide")), "BUY");
    EXPECT_EQ(text(held.at(0).at("positionVolume")), "20");
    EXPECT_EQ(text(held.at(0).at("holdAmount")), "27.0000");
    EXPECT_EQ(text(held.at(1).at("orderSide")), "SELL");
    EXPECT_EQ(text(held.at(1).at("openAvgPrice")), "27000.0");

    // The coin-margined contract: 0.01 BTC of value at 27010 buys 270 contracts of a dollar.
    ASSERT_EQ(code(order("BUY", "OPEN", 2, "0", "0.01", 4)), "0");
    const auto btc = account("BTC");
    EXPECT_EQ(text(btc.at("lockAmount")), "0.00049981");
    EXPECT_EQ(exchange->balance("alice", "BTC"), "0.999995001852");
}

TEST_F(ContractExchangeFixture, AnOrderThatWouldBeLiquidatedAtOnceIsPlacedOnlyWithoutTheCheck) {
    open();
    ASSERT_EQ(code(call("user/level_edit", {{"contractId", 1}, {"nowLevel", "100"}})), "0");
    // At 100x a buy at 27500 is liquidated near 27382, above the market's 27000.
    EXPECT_EQ(code(order("BUY", "OPEN", 1, "27500", "10")), ContractUserState::kLiquidationRiskCode);
    EXPECT_TRUE(positions().empty());
    // At 27100 the liquidation price is below the market.
    EXPECT_EQ(code(order("BUY", "OPEN", 1, "27100", "10")), "0");
    EXPECT_EQ(code(order("BUY", "OPEN", 1, "27500", "10", 1, {{"isCheckLiq", 0}})), "0");
    EXPECT_EQ(text(positions().at(0).at("positionVolume")), "20");
}

TEST_F(ContractExchangeFixture, OneOrderIsCancelledByItsIdAndAllOfAKindWithoutOne) {
    open();
    open("bob");
    for (const char* price : {"26000", "25000", "24500"}) ASSERT_EQ(code(order("BUY", "OPEN", 1, price, "1")), "0");
    ASSERT_EQ(code(order("BUY", "OPEN", 1, "1500", "10", 2)), "0");
    ASSERT_EQ(code(call("order/order_create",
                        orderForm({{"contractId", 1},
                                   {"side", "BUY"},
                                   {"open", "OPEN"},
                                   {"type", 1},
                                   {"price", "26000"},
                                   {"volume", "1"},
                                   {"leverageLevel", "20"},
                                   {"isConditionOrder", false}}),
                        "bob")),
              "0");
    const cjson::object plan{{"isConditionOrder", true}, {"triggerPrice", "27500"}, {"expireTime", "7"}};
    ASSERT_EQ(code(order("BUY", "OPEN", 1, "27600", "1", 1, plan)), "0");
    const std::int64_t id = list("order/current_order_list").at(0).at("id").as_int64();
    const std::string availableBefore = exchange->available("alice", "USDT");

    EXPECT_EQ(code(call("order/order_cancel", {{"contractId", 1}, {"orderId", 5000}, {"isConditionOrder", false}})),
              ContractUserState::kUnknownOrderCode);
    // Nobody else may cancel it.
    EXPECT_EQ(
        code(call("order/order_cancel", {{"contractId", 1}, {"orderId", id}, {"isConditionOrder", false}}, "bob")),
        ContractUserState::kUnknownOrderCode);
    EXPECT_EQ(code(call("order/order_cancel", {{"contractId", 1}, {"orderId", id}, {"isConditionOrder", false}})), "0");
    EXPECT_EQ(exchange->openOrderCount("alice", 1), 2u);
    const auto cancelled = list("order/history_order_list").at(0).as_object();
    EXPECT_EQ(cancelled.at("id").as_int64(), id);
    EXPECT_EQ(cancelled.at("status").as_int64(), 4);

    // Without an id: every open order of that contract and kind, and only those.
    const auto all = call("order/order_cancel", {{"contractId", 1}, {"isConditionOrder", false}});
    ASSERT_EQ(code(all), "0");
    EXPECT_EQ(all.at("data").at("count").as_int64(), 2);
    EXPECT_EQ(exchange->openOrderCount("alice", 1), 0u);
    EXPECT_EQ(exchange->openOrderCount("alice", 2), 1u);
    EXPECT_EQ(exchange->openOrderCount("bob", 1), 1u);
    EXPECT_EQ(list("order/trigger_order_list", 1, "trigOrderList").size(), 1u);
    EXPECT_EQ(list("order/history_order_list").size(), 3u);
    // Their frozen margin is free again; contract 2's order still holds its own.
    EXPECT_NE(exchange->available("alice", "USDT"), availableBefore);
    ASSERT_EQ(code(call("order/order_cancel", {{"contractId", 2}, {"isConditionOrder", false}})), "0");
    EXPECT_EQ(exchange->available("alice", "USDT"), ContractUserState::kStartingUsdt);

    const auto plans = call("order/order_cancel", {{"contractId", 1}, {"isConditionOrder", true}});
    ASSERT_EQ(code(plans), "0");
    EXPECT_EQ(plans.at("data").at("count").as_int64(), 1);
    EXPECT_TRUE(list("order/trigger_order_list", 1, "trigOrderList").empty());
    EXPECT_EQ(list("order/history_trigger_order_list", 1, "trigOrderList").size(), 1u);
    EXPECT_EQ(exchange->openOrderCount("bob", 1), 1u);
}

TEST_F(ContractExchangeFixture, CancellingAllHasNoPathOfItsOwn) {
    open();
    ASSERT_EQ(code(order("BUY", "OPEN", 1, "26000", "1")), "0");
    api->setValidToken("alice");
    ExchangeSim::Request request;
    request.method = "POST";
    request.path = "/order/order_cancel_all";
    request.headers = {{"exchange-token", "alice"}, {"Content-Type", "application/json"}};
    request.body = R"({"contractId":1,"isConditionOrder":false})";
    const auto reply = server.router().route(request);
    EXPECT_EQ(reply.status, 404);
    EXPECT_EQ(exchange->openOrderCount("alice", 1), 1u);
}

TEST_F(ContractExchangeFixture, RestingOrdersFillAtTheirPriceWhenThePriceReachesThem) {
    open();
    ASSERT_EQ(code(order("BUY", "OPEN", 1, "26000", "10")), "0");
    ASSERT_TRUE(exchange->setPrice(1, "26100"));
    EXPECT_EQ(exchange->openOrderCount("alice", 1), 1u);
    ASSERT_TRUE(exchange->setPrice(1, "25990"));
    EXPECT_EQ(exchange->openOrderCount("alice", 1), 0u);
    const auto filled = list("order/history_order_list").at(0).as_object();
    EXPECT_EQ(filled.at("status").as_int64(), 2);
    EXPECT_EQ(text(filled.at("avgPrice")), "26000.0");
    // A maker's fee: 260 x 0.0002.
    EXPECT_EQ(text(filled.at("fee")), "0.0520");
    EXPECT_EQ(text(positions().at(0).at("openAvgPrice")), "26000.0");
    // Its fill, alone or among the contract's.
    const auto fills = call("order/get_trade_info", {{"contractId", 1}, {"orderId", filled.at("id")}})
                           .at("data")
                           .at("tradeList")
                           .as_array();
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(text(fills.at(0).at("role")), "MAKER");
    EXPECT_EQ(text(fills.at(0).at("price")), "26000.0");
    EXPECT_EQ(text(fills.at(0).at("volume")), "10");
    ASSERT_EQ(code(order("BUY", "OPEN", 2, "0", "270")), "0");
    const auto all = call("order/get_trade_info", {{"contractId", 1}}).at("data").at("tradeList").as_array();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(text(all.at(0).at("role")), "TAKER");
    EXPECT_FALSE(exchange->setPrice(1, "-1"));
    EXPECT_FALSE(exchange->setPrice(99, "1"));
}

TEST_F(ContractExchangeFixture, PositionsCarryTheirLiquidationPriceAndCloseThereWhenThePriceReachesIt) {
    open();
    twoWay();
    isolated(1);
    isolated(4);
    const struct {
        const char* name;
        std::int64_t contract;
        const char* side;
        const char* volume;
        const char* margin;
        const char* liquidation;
    } cases[] = {
        // (13.5 - 270) / ((0.005 + 0.00075 - 1) x 0.01)
        {"long", 1, "BUY", "270", "13.5000", "25798.3"},
        // (13.5 + 270) / ((0.005 + 0.00075 + 1) x 0.01)
        {"short", 1, "SELL", "270", "13.5000", "28187.9"},
        // 270 dollars: (1.00575 x 270) / (margin + 270 / 27010)
        {"coin-margined long", 4, "BUY", "0.01", "0.00049981", "25871.7"},
        {"coin-margined short", 4, "SELL", "0.01", "0.00049981", "28268.1"},
    };
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const auto& c = cases[k];
        SCOPED_TRACE(c.name);
        ASSERT_EQ(code(order(c.side, "OPEN", 2, "0", c.volume, c.contract)), "0");
        const auto position = positions().at(k).as_object();
        EXPECT_EQ(text(position.at("holdAmount")), c.margin);
        EXPECT_EQ(text(position.at("reducePrice")), c.liquidation);
        EXPECT_EQ(text(position.at("keepRate")), "0.005");
        EXPECT_EQ(text(position.at("positionType")), "2");
    }
    // The long is closed once the price is at its liquidation price, not before.
    ASSERT_TRUE(exchange->setPrice(1, "25798.4"));
    EXPECT_EQ(positions().size(), 4u);
    ASSERT_TRUE(exchange->setPrice(1, "25798.3"));
    ASSERT_EQ(positions().size(), 3u);
    const auto closed =
        call("position/history_position_list", {{"contractId", 1}, {"side", "BUY"}, {"page", 1}, {"limit", 20}})
            .at("data")
            .at("positionList")
            .as_array();
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_TRUE(closed.at(0).at("liquidated").as_bool());
    EXPECT_EQ(text(closed.at(0).at("closePrice")), "25798.3");
    const auto forced = list("order/history_order_list").at(0).as_object();
    EXPECT_EQ(text(forced.at("source")), "6");
    EXPECT_EQ(text(forced.at("open")), "CLOSE");
    // Both opening fees of contract 1, the forced close's fee and the lost margin's worth.
    EXPECT_EQ(exchange->balance("alice", "USDT"), "9987.584412874025");
}

TEST_F(ContractExchangeFixture, InTheOneWayModeAnOrderOfTheOtherSideReducesThePositionFirst) {
    open();
    ASSERT_EQ(code(order("BUY", "OPEN", 2, "0", "270")), "0");
    ASSERT_TRUE(exchange->setPrice(1, "28000"));
    // 560 of value at 28000 is 20 contracts: 10 close the long, 10 open a short.
    ASSERT_EQ(code(order("SELL", "OPEN", 2, "0", "560")), "0");
    const auto held = positions();
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(text(held.at(0).at("orderSide")), "SELL");
    EXPECT_EQ(text(held.at(0).at("positionVolume")), "10");
    EXPECT_EQ(text(held.at(0).at("openAvgPrice")), "28000.0");
    const auto closed =
        call("position/history_position_list", {{"contractId", 1}, {"side", ""}, {"page", 1}, {"limit", 20}})
            .at("data")
            .at("positionList")
            .as_array();
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(text(closed.at(0).at("closeProfit")), "10.0000");
    // The mode is locked while the short is held.
    EXPECT_EQ(
        code(call("user/edit_user_page_config", {{"contractId", 1}, {"pcSecondConfirm", "1"}, {"positionModel", "2"}})),
        ContractUserState::kModeLockedCode);
}

TEST_F(ContractExchangeFixture, FundingMovesMoneyFromLongsToShortsAndBackWhenTheRateTurns) {
    open();
    open("bob");
    ASSERT_EQ(code(order("BUY", "OPEN", 2, "0", "270")), "0");
    api->setValidToken("bob");
    ASSERT_EQ(code(call("order/order_create",
                        orderForm({{"contractId", 1},
                                   {"side", "SELL"},
                                   {"open", "OPEN"},
                                   {"type", 2},
                                   {"price", "0"},
                                   {"volume", "270"},
                                   {"isConditionOrder", false}}),
                        "bob")),
              "0");
    const std::string aliceBefore = exchange->balance("alice", "USDT");
    ASSERT_TRUE(exchange->settleFunding(1, "0.0001"));
    // 270 of value x 0.0001.
    EXPECT_EQ(text(positions().at(0).at("capitalFee")), "-0.0270");
    EXPECT_EQ(text(positions("bob").at(0).at("capitalFee")), "0.0270");
    EXPECT_EQ(exchange->balance("alice", "USDT"), "9999.838");
    EXPECT_EQ(exchange->balance("bob", "USDT"), "9999.892");
    ASSERT_TRUE(exchange->settleFunding(1, "-0.0001"));
    EXPECT_EQ(exchange->balance("alice", "USDT"), aliceBefore);
    const auto journal = [&](cjson::object query) {
        query["page"] = 1;
        query["limit"] = 20;
        return call("record/get_transaction_list", std::move(query)).at("data").at("transList").as_array();
    };
    const auto all = journal({{"symbol", ""}});
    ASSERT_EQ(all.size(), 3u);  // the opening fee and two fundings
    EXPECT_EQ(text(all.at(0).at("type")), "5");
    EXPECT_EQ(text(all.at(0).at("amount")), "0.027");
    EXPECT_EQ(text(all.at(1).at("amount")), "-0.027");
    EXPECT_EQ(text(all.at(2).at("type")), "6");
    EXPECT_EQ(journal({{"symbol", "BTC-USDT"}, {"type", "6"}}).size(), 1u);
    EXPECT_TRUE(journal({{"symbol", "ETH-USDT"}}).empty());
    EXPECT_FALSE(exchange->settleFunding(1, "lots"));
    EXPECT_FALSE(exchange->settleFunding(42, "0.0001"));
}

TEST_F(ContractExchangeFixture, PositionsCloseByLimitAndAtMarketIntoTheHistory) {
    open();
    ASSERT_EQ(code(order("BUY", "OPEN", 2, "0", "270")), "0");
    ASSERT_EQ(code(order("SELL", "CLOSE", 1, "28000", "5")), "0");
    EXPECT_EQ(text(positions().at(0).at("canCloseVolume")), "5");
    EXPECT_EQ(code(order("SELL", "CLOSE", 1, "28000", "6")), ContractUserState::kCloseVolumeCode);
    EXPECT_EQ(code(order("BUY", "CLOSE", 1, "26000", "1")), ContractUserState::kUnknownPositionCode);

    ASSERT_TRUE(exchange->setPrice(1, "28000"));
    const auto half = positions().at(0).as_object();
    EXPECT_EQ(text(half.at("positionVolume")), "5");
    EXPECT_EQ(text(half.at("closeProfit")), "5.0000");
    EXPECT_EQ(text(half.at("unRealizedAmount")), "5.0000");

    EXPECT_EQ(
        code(call("order/light_close", {{"contractId", 1}, {"open", "CLOSE"}, {"side", "BUY"}, {"positionType", "1"}})),
        ContractUserState::kUnknownPositionCode);
    // A flash close takes the whole position, and the closes resting on it end.
    ASSERT_EQ(code(order("SELL", "CLOSE", 1, "29000", "2")), "0");
    ASSERT_EQ(code(call("order/light_close",
                        {{"contractId", 1}, {"open", "CLOSE"}, {"side", "SELL"}, {"positionType", "1"}})),
              "0");
    EXPECT_TRUE(positions().empty());
    EXPECT_EQ(exchange->openOrderCount("alice", 1), 0u);
    EXPECT_EQ(list("order/history_order_list").at(1).at("status").as_int64(), 4);
    const auto closed =
        call("position/history_position_list", {{"contractId", 1}, {"side", ""}, {"page", 1}, {"limit", 20}})
            .at("data")
            .at("positionList")
            .as_array();
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(text(closed.at(0).at("closePrice")), "28000.0");
    EXPECT_EQ(text(closed.at(0).at("closeProfit")), "10.0000");
    EXPECT_EQ(text(closed.at(0).at("positionVolume")), "10");
    // Opening fee 0.135, maker 0.028 and taker 0.07 on the closes, profit 10.
    EXPECT_EQ(exchange->balance("alice", "USDT"), "10009.767");

    // Closing everything of a contract at once.
    ASSERT_EQ(code(order("BUY", "OPEN", 2, "0", "280")), "0");
    ASSERT_EQ(code(order("SELL", "OPEN", 2, "0", "280")), "0");
    ASSERT_EQ(code(call("order/close_all_position", {{"contractId", 1}})), "0");
    EXPECT_TRUE(positions().empty());
}

TEST_F(ContractExchangeFixture, OnlyAnIsolatedPositionsMarginChangesAndNeverBelowWhatItsLeverageNeeds) {
    open();
    ASSERT_EQ(code(order("BUY", "OPEN", 2, "0", "270", 2)), "0");  // cross, on contract 2
    isolated(1);
    ASSERT_EQ(code(order("BUY", "OPEN", 2, "0", "270")), "0");
    const auto change = [&](std::int64_t position, const char* amount, const char* type) {
        return code(call("position/change_position_margin",
                         {{"id", 1}, {"positionId", position}, {"amount", amount}, {"type", type}}));
    };
    const std::int64_t cross = positionId(0);
    const std::int64_t fixed = positionId(1);
    EXPECT_EQ(change(cross, "1", "1"), ContractUserState::kMarginCode);
    // Backed by the whole free balance, the small cross long has no liquidation price.
    EXPECT_EQ(text(positions().at(0).at("reducePrice")), "0");
    EXPECT_EQ(change(12345, "1", "1"), ContractUserState::kUnknownPositionCode);
    EXPECT_EQ(change(fixed, "abc", "1"), ContractUserState::kBadNumberCode);
    EXPECT_EQ(change(fixed, "1", "3"), ContractUserState::kBadNumberCode);
    EXPECT_EQ(change(fixed, "20000", "1"), ContractUserState::kInsufficientCode);
    ASSERT_EQ(change(fixed, "10", "1"), "0");
    EXPECT_EQ(text(positions().at(1).at("holdAmount")), "23.5000");
    EXPECT_EQ(text(positions().at(1).at("canSubMarginAmount")), "10.0000");
    // More margin moves the liquidation price away.
    EXPECT_EQ(text(positions().at(1).at("reducePrice")), "24792.6");
    EXPECT_EQ(change(fixed, "-10.0001", "2"), ContractUserState::kMarginCode);
    // Margin taken out may come with its minus sign; margin added may not.
    EXPECT_EQ(change(fixed, "-1", "1"), ContractUserState::kBadNumberCode);
    EXPECT_EQ(change(fixed, "0", "2"), ContractUserState::kBadNumberCode);
    ASSERT_EQ(change(fixed, "10", "2"), "0");
    EXPECT_EQ(text(positions().at(1).at("holdAmount")), "13.5000");
}

TEST_F(ContractExchangeFixture, PlanOrdersFireWhenThePriceCrossesTheirTrigger) {
    open();
    twoWay();
    cjson::object plan{{"isConditionOrder", true}, {"triggerPrice", "27500"}, {"expireTime", "7"}};
    ASSERT_EQ(code(order("BUY", "OPEN", 2, "0", "270", 1, plan)), "0");
    plan["triggerPrice"] = "26500";
    ASSERT_EQ(code(order("SELL", "OPEN", 1, "26600", "3", 1, plan)), "0");
    plan["triggerPrice"] = "-1";
    EXPECT_EQ(code(order("BUY", "OPEN", 2, "0", "270", 1, plan)), ContractUserState::kTriggerCode);
    plan["triggerPrice"] = "27500";
    plan["expireTime"] = "5";
    EXPECT_EQ(code(order("BUY", "OPEN", 2, "0", "270", 1, plan)), ContractUserState::kBadNumberCode);
    ASSERT_EQ(list("order/trigger_order_list", 1, "trigOrderList").size(), 2u);
    EXPECT_TRUE(positions().empty());

    ASSERT_TRUE(exchange->setPrice(1, "27400"));
    EXPECT_TRUE(positions().empty());
    ASSERT_TRUE(exchange->setPrice(1, "27600"));
    ASSERT_EQ(positions().size(), 1u);
    // 270 of value at 27600 buys 9 contracts.
    EXPECT_EQ(text(positions().at(0).at("positionVolume")), "9");
    const auto fired = list("order/history_trigger_order_list", 1, "trigOrderList");
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired.at(0).at("status").as_int64(), 1);
    EXPECT_EQ(text(fired.at(0).at("triggerPrice")), "27500.0");

    // The limit plan rests once fired, and fills when the price comes to it.
    ASSERT_TRUE(exchange->setPrice(1, "26450"));
    EXPECT_EQ(exchange->openOrderCount("alice", 1), 1u);
    EXPECT_TRUE(list("order/trigger_order_list", 1, "trigOrderList").empty());
    ASSERT_TRUE(exchange->setPrice(1, "26600"));
    EXPECT_EQ(positions().size(), 2u);

    // A plan the account cannot afford when it fires fails.
    plan["expireTime"] = "1";
    plan["triggerPrice"] = "26000";
    ASSERT_EQ(code(order("SELL", "OPEN", 1, "25900", "400000", 1, plan)), "0");
    ASSERT_TRUE(exchange->setPrice(1, "25950"));
    EXPECT_EQ(list("order/history_trigger_order_list", 1, "trigOrderList").at(0).at("status").as_int64(), 2);
}

TEST_F(ContractExchangeFixture, TakeProfitAndStopLossCloseTheirPosition) {
    open();
    ASSERT_EQ(code(order("BUY", "OPEN", 2, "0", "270", 1, {{"stopLossTrigger", "26000"}})), "0");
    const auto guarded = call("order/take_profit_stop_loss", {{"contractId", 1}, {"orderSide", "BUY"}}).at("data");
    ASSERT_EQ(guarded.at("stopLossList").as_array().size(), 1u);
    EXPECT_EQ(text(guarded.at("stopLossList").at(0).at("triggerPrice")), "26000.0");
    EXPECT_EQ(text(guarded.at("stopLossList").at(0).at("triggerType")), "1");

    // A leg: "triggerType" "2" takes profit, "1" stops a loss; "type" 1 closes at "price", 2 at the market.
    const auto leg = [](const char* kind, int type, const char* trigger, const char* price, const char* volume) {
        return cjson::object{{"triggerType", kind}, {"type", type},     {"triggerPrice", trigger},
                             {"price", price},      {"volume", volume}, {"expiredTime", "7"}};
    };
    const auto create = [&](cjson::array list) {
        return call("order/condition_create", {{"contractId", 1},
                                               {"positionType", 1},
                                               {"side", "SELL"},
                                               {"positionId", positionId()},
                                               {"orderListStr", cjson::serialize(list)},
                                               {"leverageLevel", "20"}})
            .at("data")
            .at("respList")
            .as_array();
    };
    // Each leg on the wrong side of the price, or of part of a contract, is refused on its own.
    const auto wrong = create({leg("2", 2, "26500", "0", "10"), leg("1", 2, "27500", "0", "10"),
                               leg("2", 2, "28000", "0", "0.5"), leg("2", 1, "28000", "0", "10")});
    ASSERT_EQ(wrong.size(), 4u);
    for (const auto& reply : wrong) EXPECT_FALSE(reply.at("succ").as_bool());
    // A limit take-profit of 4 contracts and a stop-loss of the whole position at the market.
    const auto placed = create({leg("2", 1, "28000", "28100", "4"), leg("1", 2, "25000", "0", "")});
    EXPECT_TRUE(placed.at(0).at("succ").as_bool());
    EXPECT_TRUE(placed.at(1).at("succ").as_bool());
    // Waiting on their triggers they are plan orders too, newest first; the
    // position's own side asks for them, the other side has none.
    auto plans = list("order/trigger_order_list", 1, "trigOrderList");
    ASSERT_EQ(plans.size(), 3u);
    EXPECT_EQ(text(plans.at(0).at("triggerPrice")), "25000.0");
    EXPECT_EQ(text(plans.at(1).at("triggerPrice")), "28000.0");
    EXPECT_EQ(text(plans.at(2).at("triggerPrice")), "26000.0");
    const auto shorts = call("order/take_profit_stop_loss", {{"contractId", 1}, {"orderSide", "SELL"}}).at("data");
    EXPECT_TRUE(shorts.at("stopLossList").as_array().empty());
    EXPECT_TRUE(shorts.at("takeProfitList").as_array().empty());
    // Cancelled from the plan orders, the attached stop-loss leaves the position's stops.
    ASSERT_EQ(code(call("order/order_cancel", {{"contractId", 1},
                                               {"orderId", plans.at(2).at("id").as_int64()},
                                               {"isConditionOrder", true}})),
              "0");
    const auto kept = call("order/take_profit_stop_loss", {{"contractId", 1}, {"orderSide", "BUY"}}).at("data");
    ASSERT_EQ(kept.at("stopLossList").as_array().size(), 1u);
    EXPECT_EQ(text(kept.at("stopLossList").at(0).at("triggerPrice")), "25000.0");
    EXPECT_EQ(list("order/trigger_order_list", 1, "trigOrderList").size(), 2u);
    EXPECT_EQ(text(list("order/history_trigger_order_list", 1, "trigOrderList").at(0).at("triggerPrice")), "26000.0");
    EXPECT_EQ(code(call("order/condition_create", {{"contractId", 1},
                                                   {"positionType", 1},
                                                   {"side", "SELL"},
                                                   {"positionId", 999},
                                                   {"leverageLevel", "20"},
                                                   {"orderListStr", "[]"}})),
              ContractUserState::kUnknownPositionCode);

    ASSERT_TRUE(exchange->setPrice(1, "27900"));
    EXPECT_EQ(exchange->openOrderCount("alice", 1), 0u);
    // The take-profit fires and rests its close at 28100, which fills when the price gets there.
    ASSERT_TRUE(exchange->setPrice(1, "28050"));
    EXPECT_EQ(exchange->openOrderCount("alice", 1), 1u);
    ASSERT_TRUE(exchange->setPrice(1, "28100"));
    EXPECT_EQ(text(positions().at(0).at("positionVolume")), "6");
    // The stop-loss closes the rest at the market.
    ASSERT_TRUE(exchange->setPrice(1, "24990"));
    EXPECT_TRUE(positions().empty());
    const auto stopped = list("order/history_order_list").at(0).as_object();
    EXPECT_EQ(text(stopped.at("source")), "3");
    EXPECT_EQ(text(stopped.at("dealVolume")), "6");
    // The attached stop-loss went with the position.
    const auto left = call("order/take_profit_stop_loss", {{"contractId", 1}, {"orderSide", "BUY"}}).at("data");
    EXPECT_TRUE(left.at("stopLossList").as_array().empty());
    EXPECT_TRUE(left.at("takeProfitList").as_array().empty());
}

TEST_F(ContractExchangeFixture, HistoriesPageByTwenty) {
    open();
    for (int k = 0; k < 25; ++k) ASSERT_EQ(code(order("BUY", "OPEN", 3, "26000", "1")), "0");
    const auto page = [&](int number, cjson::object extra = {}) {
        extra["contractId"] = 1;
        extra["page"] = number;
        // A size of 0 leaves the page at the exchange's twenty.
        if (!extra.contains("limit")) extra["limit"] = 0;
        return call("order/history_order_list", std::move(extra)).at("data").as_object();
    };
    EXPECT_EQ(page(1).at("orderList").as_array().size(), 20u);
    EXPECT_EQ(page(1).at("count").as_int64(), 25);
    EXPECT_EQ(page(2).at("orderList").as_array().size(), 5u);
    EXPECT_TRUE(page(3).at("orderList").as_array().empty());
    EXPECT_EQ(page(2, {{"limit", 10}}).at("orderList").as_array().size(), 10u);
    EXPECT_EQ(code(call("order/history_order_list", {{"contractId", 77}, {"page", 1}, {"limit", 20}})),
              ContractUserState::kUnknownContractCode);
    // Newest first.
    EXPECT_GT(page(1).at("orderList").at(0).at("id").as_int64(), page(2).at("orderList").at(0).at("id").as_int64());
}

TEST_F(ContractExchangeFixture, AnOrderFillsInLotsEachWithItsOwnFeeThatAddUpToTheOrders) {
    open();
    ASSERT_TRUE(exchange->setPrice(1, "26000"));
    ASSERT_TRUE(exchange->setFillLot(1, "4"));
    ASSERT_EQ(code(order("BUY", "OPEN", 1, "26000", "10")), "0");
    const auto filled = list("order/history_order_list").at(0).as_object();
    const auto fills = call("order/get_trade_info", {{"contractId", 1}, {"orderId", filled.at("id")}})
                           .at("data")
                           .at("tradeList")
                           .as_array();
    ASSERT_EQ(fills.size(), 3u);
    // Newest first: the rest of the order comes last.
    EXPECT_EQ(text(fills.at(0).at("volume")), "2");
    EXPECT_EQ(text(fills.at(1).at("volume")), "4");
    EXPECT_EQ(text(fills.at(2).at("volume")), "4");
    auto total = *ExchangeSim::Money::read("0");
    for (const auto& fill : fills) total = total.add(*ExchangeSim::Money::read(text(fill.at("fee"))));
    EXPECT_EQ(total, *ExchangeSim::Money::read(text(filled.at("fee"))));
    EXPECT_FALSE(total.isZero());

    // Without a lot an order fills at once again; a bad lot is refused.
    ASSERT_TRUE(exchange->setFillLot(1, "0"));
    ASSERT_EQ(code(order("BUY", "OPEN", 1, "26000", "10")), "0");
    const auto single = list("order/history_order_list").at(0).as_object();
    EXPECT_EQ(call("order/get_trade_info", {{"contractId", 1}, {"orderId", single.at("id")}})
                  .at("data")
                  .at("tradeList")
                  .as_array()
                  .size(),
              1u);
    EXPECT_FALSE(exchange->setFillLot(1, "-1"));
    EXPECT_FALSE(exchange->setFillLot(77, "1"));
}

TEST_F(ContractExchangeFixture, TheControlPathDrivesTheExchangeForTestsOfTheProgram) {
    const auto control = [&](cjson::object params) {
        ExchangeSim::Request request;
        request.method = "POST";
        request.path = std::string(ContractUserState::kControlPath);
        request.headers = {{"Content-Type", "application/json"}};
        request.body = cjson::serialize(params);
        return server.router().route(request).status;
    };
    EXPECT_EQ(control({{"action", "open"}, {"token", "carol"}}), 200);
    EXPECT_EQ(text(exchange->config("carol").at("openContract")), "1");
    EXPECT_EQ(control({{"action", "transfer"}, {"token", "carol"}, {"coin", "USDT"}, {"amount", "5"}}), 200);
    EXPECT_EQ(exchange->balance("carol", "USDT"), "10005");
    EXPECT_EQ(control({{"action", "price"}, {"contractId", 1}, {"price", "26000"}}), 200);
    EXPECT_EQ(exchange->price(1), "26000.0");
    EXPECT_EQ(control({{"action", "funding"}, {"contractId", 1}, {"rate", "0.0001"}}), 200);
    EXPECT_EQ(control({{"action", "lot"}, {"contractId", 1}, {"lot", "3"}}), 200);
    EXPECT_EQ(control({{"action", "price"}, {"contractId", 1}, {"price", "x"}}), 400);
    EXPECT_EQ(control({{"action", "melt"}}), 400);
}

TEST_F(ContractExchangeFixture, FollowingTheStreamTradesAndListsPricesAtItsWalk) {
    auto market = simtest::held(sim.contractMarket());
    auto stream = simtest::held(sim.contractStream());
    exchange->follow(*stream, *market);
    const auto priceList = [&] {
        const auto reply = call("common/price_list", {});
        for (const auto& entry : reply.at("data").as_array())
            if (const auto* prices = entry.as_object().if_contains("E-BTC-USDT")) return text(prices->at("lastPrice"));
        return std::string();
    };
    const auto walkText = [&] {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", stream->lastPrice("e_btcusdt"));
        return std::string(text);
    };
    // Following, the list shows the stream's walk (near the spot pair), not the listed 27000.
    EXPECT_EQ(priceList(), walkText());
    EXPECT_NE(priceList(), "27000.0");
    stream->pushNow();
    const std::string walk = walkText();
    EXPECT_EQ(exchange->price(1), walk);
    // The list no longer moves by being asked.
    EXPECT_EQ(priceList(), walk);
    EXPECT_EQ(priceList(), walk);
    // Resting orders lie on the stream's book at their price, summed.
    open();
    open("bob");
    const std::string near = std::to_string(static_cast<long>(stream->lastPrice("e_btcusdt")) - 10);
    ASSERT_EQ(code(order("BUY", "OPEN", 1, near, "2")), "0");
    api->setValidToken("bob");
    ASSERT_EQ(code(call("order/order_create",
                        orderForm({{"contractId", 1},
                                   {"side", "BUY"},
                                   {"open", "OPEN"},
                                   {"type", 1},
                                   {"price", near},
                                   {"volume", "3"},
                                   {"isConditionOrder", false}}),
                        "bob")),
              "0");
    const auto frame = stream->depthFrame("market_e_btcusdt_depth_step0", "e_btcusdt", 150);
    bool shown = false;
    for (const auto& level : frame.at("tick").at("buys").as_array())
        shown |= level.at(0).as_string() == near + ".0" && level.at(1).as_string() == "5";
    EXPECT_TRUE(shown);
    EXPECT_EQ(frame.at("tick").at("buys").as_array().size(), 150u);
}

// The stream counts in whole contracts, as the exchange trades them: every
// book level holds some, and the day's volume is a count of contracts that
// stays about a day's as the walk steps, its value that many contracts at the
// price.
TEST_F(ContractExchangeFixture, TheStreamCountsBookLevelsAndTheDaysVolumeInWholeContracts) {
    auto stream = simtest::held(sim.contractStream());
    const auto whole = [](const std::string& text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos && std::stoll(text) > 0;
    };
    double firstVolume = 0;
    for (int step = 0; step < 40; ++step) {
        stream->pushNow();
        const auto depth = stream->depthFrame("market_e_btcusdt_depth_step0", "e_btcusdt", 150);
        for (const char* side : {"asks", "buys"})
            for (const auto& level : depth.at("tick").at(side).as_array())
                ASSERT_TRUE(whole(text(level.at(1)))) << side << " level " << cjson::serialize(level);
        const auto tick = stream->tickerFrame("market_e_btcusdt_ticker", "e_btcusdt").at("tick");
        const std::string vol = text(tick.at("vol"));
        ASSERT_TRUE(whole(vol)) << vol;
        const double close = std::stod(text(tick.at("close")));
        EXPECT_NEAR(std::stod(text(tick.at("amount"))), std::stod(vol) * 0.001 * close, 0.01 + close * 0.001);
        if (step == 0) firstVolume = std::stod(vol);
        EXPECT_NEAR(std::stod(vol), firstVolume, firstVolume * 0.05) << "at step " << step;
    }
}

// A position is priced as the price list prices it: under the contract's
// listed name, its unrealised profit that of the list's mark price, step
// after step of the walk.
TEST_F(ContractExchangeFixture, PositionsCarryTheirProfitAtTheListedMarkPrice) {
    auto market = simtest::held(sim.contractMarket());
    auto stream = simtest::held(sim.contractStream());
    exchange->follow(*stream, *market);
    open();
    ASSERT_EQ(code(order("BUY", "OPEN", 2, "0", "500")), "0");
    const auto info = call("common/public_info", {});
    ASSERT_EQ(code(info), "0");
    std::string name;
    for (const auto& contract : info.at("data").at("contractList").as_array())
        if (contract.at("id").as_int64() == 1) name = text(contract.at("contractName"));
    ASSERT_FALSE(name.empty());
    ASSERT_EQ(positions().size(), 1u);
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        stream->pushNow();
        std::string mark;
        const auto list = call("common/price_list", {});
        for (const auto& entry : list.at("data").as_array())
            if (const auto* prices = entry.as_object().if_contains(name)) mark = text(prices->at("tagPrice"));
        ASSERT_FALSE(mark.empty()) << "the price list names no " << name;
        const auto position = positions().at(0).as_object();
        EXPECT_EQ(text(position.at("contractName")), name);
        const double open = std::stod(text(position.at("openAvgPrice")));
        const double held = std::stod(text(position.at("positionVolume"))) * 0.001;
        EXPECT_NEAR(std::stod(text(position.at("unRealizedAmount"))), (std::stod(mark) - open) * held, 0.0002)
            << "mark " << mark << ", open " << open;
        EXPECT_EQ(text(position.at("indexPrice")), mark);
    }
}

TEST_F(ContractExchangeFixture, PublicMarketInfoShowsTheTradedPriceAndRatesAndTheCouponNeedsALogin) {
    auto market = simtest::held(sim.contractMarket());
    ASSERT_TRUE(exchange->setPrice(1, "26500"));
    const auto reply = call("common/public_market_info", {{"symbol", "E-BTC-USDT"}, {"contractId", 1}});
    ASSERT_EQ(code(reply), "0");
    const auto& data = reply.at("data").as_object();
    EXPECT_EQ(text(data.at("tagPrice")), exchange->price(1));
    EXPECT_EQ(text(data.at("indexPrice")), exchange->price(1));
    const std::int64_t period = std::time(nullptr) * 1000 / ExchangeSim::ContractMarketData::kFundingPeriodMs;
    const std::string current = text(data.at("currentFundRate"));
    // The clock may just have passed into the next period.
    EXPECT_TRUE(current == market->fundingRate(1, period * ExchangeSim::ContractMarketData::kFundingPeriodMs) ||
                current == market->fundingRate(1, (period + 1) * ExchangeSim::ContractMarketData::kFundingPeriodMs));
    EXPECT_FALSE(text(data.at("nextFundRate")).empty());

    EXPECT_EQ(code(call("common/public_market_info", {{"symbol", "E-BTC-USDT"}, {"contractId", 999}})),
              ContractUserState::kUnknownContractCode);
    // Without its contract the declared table refuses it before the market is asked.
    EXPECT_EQ(code(call("common/public_market_info", {{"symbol", "E-BTC-USDT"}})),
              ExchangeSim::ApiTableGate::kRefusedCode);

    EXPECT_EQ(code(call("user/receive_coupon", {}, "")), "10002");
    EXPECT_EQ(code(call("user/receive_coupon", {})), "0");
}

TEST_F(ContractExchangeFixture, FavouriteContractsAreKeptPerUserAsTheLastSetLeftThem) {
    const auto list = [&](const std::string& token) {
        const auto reply = call("contract_optional_list", {}, token);
        return std::string(reply.at("data").as_string());
    };
    const auto set = [&](const std::string& ids, const std::string& token = "alice") {
        return code(call("contract_optional_set", {{"contractOptionalList", ids}}, token));
    };
    EXPECT_EQ(list("alice"), "") << "nobody starts with favourites";
    EXPECT_EQ(set("3,1,2"), "0");
    EXPECT_EQ(list("alice"), "3,1,2") << "in the order sent";
    EXPECT_EQ(list("bob"), "") << "each user has their own";
    // What no client sends is refused, and the list stays as it was.
    for (const char* bad : {"3,,1", "1,x", "42", "1,1", "0", ",", "-1"}) {
        EXPECT_NE(set(bad), "0") << bad;
        EXPECT_EQ(list("alice"), "3,1,2") << bad;
    }
    EXPECT_EQ(set(""), "0");
    EXPECT_EQ(list("alice"), "");
}

TEST_F(ContractExchangeFixture, TheJournalIsReadByCoinTypeAndTimeNewestFirstInPagesOfTwenty) {
    open();
    for (int i = 0; i < 25; ++i) ASSERT_TRUE(exchange->transfer("alice", "USDT", i % 2 ? "-1" : "3"));
    ASSERT_TRUE(exchange->transfer("alice", "BTC", "1"));
    const auto journal = [&](cjson::object query) {
        if (!query.contains("page")) query["page"] = 1;
        query["limit"] = 20;
        return call("record/get_transaction_list", std::move(query)).at("data").at("transList").as_array();
    };
    const auto page1 = journal({{"symbol", "USDT"}});
    ASSERT_EQ(page1.size(), 20u);
    EXPECT_EQ(journal({{"symbol", "USDT"}, {"page", 2}}).size(), 5u);
    EXPECT_EQ(journal({{"symbol", "USDT"}, {"page", 3}}).size(), 0u);
    EXPECT_EQ(journal({{"symbol", "BTC"}}).size(), 1u);
    EXPECT_EQ(journal({{"symbol", "USDT"}, {"type", "2"}}).size(), 12u);
    for (const auto& record : journal({{"symbol", "USDT"}, {"type", "1"}}))
        EXPECT_EQ(text(record.at("type")), "1");
    // Newest first, and the times bound it when they are given.
    const auto newest = std::stoll(text(page1.front().at("timeLong")));
    EXPECT_GE(newest, std::stoll(text(page1.back().at("timeLong"))));
    EXPECT_EQ(journal({{"symbol", "USDT"}, {"beginTime", std::to_string(newest + 1)}}).size(), 0u);
    EXPECT_EQ(journal({{"symbol", "USDT"}, {"endTime", std::to_string(newest)}}).size(), 20u);
}

}  // namespace

TEST_F(ContractExchangeFixture, FeesFundingAndLiquidationSettleAgainstTheExchangesOwnAccounts) {
    using ExchangeSim::AccountKind;
    const auto held = [&](const std::string& user, AccountKind kind) {
        const auto id = ledger->find(user, kind, "USDT");
        return id ? ledger->balance(*id).total().toString() : std::string("none");
    };
    const auto frozen = [&] {
        return ledger->balance(*ledger->find("alice", AccountKind::contract, "USDT")).frozen.toString();
    };
    open();
    isolated(1);
    ASSERT_EQ(code(order("BUY", "OPEN", 2, "0", "270")), "0");
    // 270 of value at the taker's 0.05%, and its margin at 20x held in the account.
    EXPECT_EQ(held("fees", AccountKind::house), "0.135");
    EXPECT_EQ(frozen(), "13.5");
    ASSERT_TRUE(exchange->settleFunding(1, "0.0001"));
    EXPECT_EQ(held("market", AccountKind::house), "0.027");
    ASSERT_TRUE(exchange->setPrice(1, "25798.3"));
    ASSERT_TRUE(positions().empty());
    // The forced close's fee, and the long's loss to the market that took the other side.
    EXPECT_EQ(held("fees", AccountKind::house), "0.263991702288");
    EXPECT_EQ(held("market", AccountKind::house), "12.043595423687");
    EXPECT_EQ(held("alice", AccountKind::contract), exchange->balance("alice", "USDT"));
    // 10000 less both fees, the funding and the loss, to the last digit.
    EXPECT_EQ(held("alice", AccountKind::contract), "9987.692412874025");
    EXPECT_EQ(held("insurance", AccountKind::house), "none");
    EXPECT_EQ(frozen(), "0");
}
