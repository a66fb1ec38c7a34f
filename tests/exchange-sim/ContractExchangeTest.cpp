#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <ctime>
#include <string>

#include "exchange-sim/Server.hpp"
#include "exchange-sim/contract/ContractApi.hpp"
#include "exchange-sim/contract/ContractPublicEndpoints.hpp"
#include "exchange-sim/contract/ContractUserState.hpp"

using ExchangeSim::ContractUserState;
namespace cjson = boost::json;

namespace {

// The contract exchange routed in process; whatever token a request carries
// is its user.
class ContractExchangeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        api->install(server);
        ExchangeSim::ContractPublicEndpoints::install(server, *api);
        exchange = ContractUserState::install(server, *api);
    }

    cjson::object call(const std::string& path, cjson::object params, const std::string& token = "alice") {
        api->setValidToken(token);
        params["time"] = std::to_string(std::time(nullptr));
        params["sign"] = ExchangeSim::ContractApi::expectedSign(params);
        ExchangeSim::Request request;
        request.method = "POST";
        request.path = "/" + path;
        request.headers = {{"exchange-token", token}, {"Content-Type", "application/json"}};
        request.body = cjson::serialize(params);
        return cjson::parse(server.router().route(request).body).as_object();
    }
    static std::string code(const cjson::object& reply) { return std::string(reply.at("code").as_string()); }
    void open(const std::string& token = "alice") { ASSERT_EQ(code(call("user/create_co_id", {}, token)), "0"); }
    cjson::object order(const std::string& side, const std::string& open, int type, const std::string& price,
                        const std::string& volume, std::int64_t contract = 1, cjson::object extra = {}) {
        extra["contractId"] = contract;
        extra["side"] = side;
        extra["open"] = open;
        extra["type"] = type;
        extra["price"] = price;
        extra["volume"] = volume;
        extra["leverageLevel"] = "20";
        extra["isConditionOrder"] = false;
        if (!extra.contains("isCheckLiq")) extra["isCheckLiq"] = 1;
        return call("order/order_create", std::move(extra));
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

    ExchangeSim::Server server;
    std::shared_ptr<ExchangeSim::ContractApi> api = ExchangeSim::ContractApi::create();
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
    } cases[] = {{"0", ContractUserState::kLeverageCode},   {"101", ContractUserState::kLeverageCode},
                 {"abc", ContractUserState::kLeverageCode}, {"20.5", ContractUserState::kLeverageCode},
                 {"", ContractUserState::kLeverageCode},    {"100", "0"},
                 {"1", "0"},                                {"5", "0"}};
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
    EXPECT_EQ(code(call("user/edit_user_page_config", {{"contractId", 1}, {"positionModel", "2"}})),
              ContractUserState::kModeLockedCode);
    // A refused edit changes nothing of what came with it.
    EXPECT_EQ(code(call("user/edit_user_page_config", {{"contractId", 1}, {"coUnit", "2"}, {"expireTime", "9"}})),
              ContractUserState::kBadNumberCode);
    EXPECT_EQ(text(exchange->config("alice").at("coUnit")), "1");

    ASSERT_EQ(code(call("order/order_cancel_all", {{"contractId", 1}, {"isConditionOrder", false}})), "0");
    EXPECT_EQ(code(call("user/margin_model_edit", {{"contractId", 1}, {"marginModel", "2"}})), "0");
    EXPECT_EQ(call("user/get_user_config", {{"contractId", 1}}).at("data").at("marginModel").as_int64(), 2);
    EXPECT_EQ(code(call("user/edit_user_page_config", {{"contractId", 1}, {"positionModel", "2"}})), "0");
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

TEST_F(ContractExchangeFixture, OneOrderIsCancelledOnlyByItsIdAndAllByTheirOwnRequest) {
    open();
    for (const char* price : {"26000", "25000", "24500"}) ASSERT_EQ(code(order("BUY", "OPEN", 1, price, "1")), "0");
    const std::int64_t id = list("order/current_order_list").at(0).at("id").as_int64();

    EXPECT_EQ(code(call("order/order_cancel", {{"contractId", 1}, {"isConditionOrder", false}})),
              ContractUserState::kMissingCode);
    EXPECT_EQ(exchange->openOrderCount("alice", 1), 3u);
    EXPECT_EQ(code(call("order/order_cancel", {{"contractId", 1}, {"orderId", 5}, {"isConditionOrder", false}})),
              ContractUserState::kUnknownOrderCode);
    // Nobody else may cancel it.
    EXPECT_EQ(code(call("order/order_cancel", {{"contractId", 1}, {"orderId", id}, {"isConditionOrder", false}},
                        "bob")),
              ContractUserState::kUnknownOrderCode);
    EXPECT_EQ(code(call("order/order_cancel", {{"contractId", 1}, {"orderId", id}, {"isConditionOrder", false}})), "0");
    EXPECT_EQ(exchange->openOrderCount("alice", 1), 2u);
    const auto cancelled = list("order/history_order_list").at(0).as_object();
    EXPECT_EQ(cancelled.at("id").as_int64(), id);
    EXPECT_EQ(cancelled.at("status").as_int64(), 4);

    const auto all = call("order/order_cancel_all", {{"contractId", 1}, {"isConditionOrder", false}});
    ASSERT_EQ(code(all), "0");
    EXPECT_EQ(all.at("data").at("count").as_int64(), 2);
    EXPECT_EQ(exchange->openOrderCount("alice", 1), 0u);
    EXPECT_EQ(exchange->available("alice", "USDT"), "10000");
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
    EXPECT_FALSE(exchange->setPrice(1, "-1"));
    EXPECT_FALSE(exchange->setPrice(99, "1"));
}

}  // namespace
