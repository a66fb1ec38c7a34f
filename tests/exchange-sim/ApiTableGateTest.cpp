#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <string>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/ApiTableGate.hpp"
#include "exchange-sim/core/ContractApi.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/contract/ContractUserState.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/SignedCall.hpp"

namespace gjson = boost::json;
using ExchangeSim::ApiTableGate;

namespace {

// Both signed sides of the exchange, routed in process.
class ApiTableGateFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(exchange.start());
        api = simtest::held(exchange.api());
        contractApi = simtest::held(exchange.contractApi());
        contracts = simtest::held(exchange.contractUsers());
        contracts->openAccount("alice");
        api->setValidToken("alice");
        contractApi->setValidToken("alice");
    }

    // A request as the client signs it; `sign` false leaves it unsigned.
    gjson::object send(const std::string& method, const std::string& path, gjson::object params, bool contract,
                       bool sign = true) {
        return simtest::signedObject(server, {.path = path,
                                              .params = std::move(params),
                                              .token = "alice",
                                              .method = method,
                                              .contract = contract,
                                              .sign = sign});
    }
    static std::string code(const gjson::object& reply) { return std::string(reply.at("code").as_string()); }
    static std::string msg(const gjson::object& reply) { return std::string(reply.at("msg").as_string()); }

    // The contract order form whole, as the client's order screen sends it.
    static gjson::object contractOrder() {
        return {{"isCheckLiq", 1},         {"contractId", 1},
                {"positionType", 1},       {"open", "OPEN"},
                {"side", "BUY"},           {"type", 1},
                {"leverageLevel", "20"},   {"price", "20000"},
                {"volume", "1"},           {"isConditionOrder", false},
                {"isOto", false},          {"takerProfitTrigger", ""},
                {"takerProfitPrice", "0"}, {"takerProfitType", "2"},
                {"stopLossTrigger", ""},   {"stopLossPrice", "0"},
                {"stopLossType", "2"},     {"priceType", ""}};
    }

    ExchangeSim::Exchange exchange{
        {.marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    ExchangeSim::Server& server = exchange.server();
    std::shared_ptr<ExchangeSim::ApiEndpoints> api;
    std::shared_ptr<ExchangeSim::ContractApi> contractApi;
    std::shared_ptr<ExchangeSim::ContractUserState> contracts;
};

// An order form that drops "leverageLevel" is refused before the order book
// sees it, instead of being placed at whatever leverage the account holds.
TEST_F(ApiTableGateFixture, AContractOrderWithoutItsLeverageIsRefusedAndPlacesNothing) {
    auto dropped = contractOrder();
    dropped.erase("leverageLevel");
    const auto refused = send("POST", "order/order_create", dropped, true);
    EXPECT_EQ(code(refused), ApiTableGate::kRefusedCode);
    EXPECT_NE(msg(refused).find("leverageLevel"), std::string::npos) << msg(refused);
    EXPECT_EQ(contracts->openOrderCount("alice", 1), 0u);

    ASSERT_EQ(code(send("POST", "order/order_create", contractOrder(), true)), "0");
    EXPECT_EQ(contracts->openOrderCount("alice", 1), 1u);
}

TEST_F(ApiTableGateFixture, RefusalsNameTheKeyOrPathAndReachTheJournal) {
    api->add(server, "common/undeclared", [](const ExchangeSim::Request&) { return ExchangeSim::success(); });
    struct Case {
        const char* what;
        const char* method;
        const char* path;
        gjson::object params;
        bool contract;
        const char* code;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"a declared request", "POST", "common/rate", {{"fiat", "USD"}}, false, "0", "suc"},
        {"a key no row lists",
         "POST",
         "common/rate",
         {{"fiat", "USD"}, {"currency", "USD"}},
         false,
         "19400",
         "unknown parameter: currency"},
        {"a route the table does not declare",
         "POST",
         "common/undeclared",
         {},
         false,
         "19400",
         "no such endpoint: common/undeclared"},
        {"the declared GET", "GET", "common/aboutUS", {}, false, "0", "suc"},
        {"a contract key sent to the contract host",
         "POST",
         "user/get_user_config",
         {{"contractId", 1}},
         true,
         "0",
         "suc"},
        {"a contract request without its contract",
         "POST",
         "user/get_user_config",
         {},
         true,
         "19400",
         "missing parameter: contractId"},
    };
    for (const auto& c : cases) {
        const auto reply = send(c.method, c.path, c.params, c.contract);
        EXPECT_EQ(code(reply), c.code) << c.what;
        EXPECT_NE(msg(reply).find(c.says), std::string::npos) << c.what << ": " << msg(reply);
    }
    const auto journal = server.router().received();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back().code, ApiTableGate::kRefusedCode);
}

// The signature is judged first: a forged request is told so, whatever it holds.
TEST_F(ApiTableGateFixture, AnUnsignedRequestIsRefusedForItsSignatureFirst) {
    EXPECT_EQ(code(send("POST", "common/rate", {{"bogus", "1"}}, false, false)),
              ExchangeSim::ApiEndpoints::kBadSignCode);
    auto dropped = contractOrder();
    dropped.erase("leverageLevel");
    EXPECT_EQ(code(send("POST", "order/order_create", dropped, true, false)), ExchangeSim::ContractApi::kBadSignCode);
}

}  // namespace
