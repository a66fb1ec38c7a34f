#include "swap/core/EXNetParameterGenerator.hpp"

#include <gtest/gtest.h>

#include <boost/json/parse.hpp>

#include "exchange-sim/core/ContractApi.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Digest.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/net/HTTPClient.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "tests/support/TestSupport.hpp"

namespace {

using platform::Value;
using Swap::EXNetParameterGenerator;
using Swap::EXRequestParams;

std::optional<std::string> headerOf(const platform::HTTPHeaders& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        if (key == name) return value;
    }
    return std::nullopt;
}

class ContractSigningTest : public testing::Test {};

TEST_F(ContractSigningTest, SignTextOrdersKeysByByteAndWritesValuesPlainly) {
    EXRequestParams params{{"orderId", Value(42)},
                           {"isConditionOrder", Value(false)},
                           {"contractId", Value(7)},
                           {"Zeta", Value("z")},
                           {"time", Value("1700000000")}};
    EXPECT_EQ(EXNetParameterGenerator::signText(params),
              "Zetazcontract"
              "Id7isConditionOrderfalseorderId42time1700000000");
    EXPECT_EQ(EXNetParameterGenerator::dealSign(params),
              platform::Digest::md5Hex(EXNetParameterGenerator::signText(params) + Swap::contractSigningConstant()));
}

TEST_F(ContractSigningTest, NoParametersSignTimeDigitsAndConstantInLowerCaseHex) {
    const EXRequestParams signed_ = EXNetParameterGenerator::generateParamter({});
    ASSERT_EQ(signed_.size(), 2u);
    EXPECT_EQ(*signed_.find("time")->string(), "1700000000");
    const std::string expected = platform::Digest::md5Hex("time1700000000" + Swap::contractSigningConstant());
    EXPECT_EQ(*signed_.find("sign")->string(), expected);
    EXPECT_EQ(expected.find_first_of("ABCDEF"), std::string::npos);
    EXPECT_EQ(Swap::contractSigningConstant().size(), 14u);
}

TEST_F(ContractSigningTest, EveryRequestIsSignedAfreshEvenUnderAReuseKey) {
    const EXRequestParams first =
        EXNetParameterGenerator::generateParamter({{"contractId", Value(1)}}, "getUserConfig1");
    platform::RunLoop::advance(3);
    const EXRequestParams second =
        EXNetParameterGenerator::generateParamter({{"contractId", Value(1)}}, "getUserConfig1");
    EXPECT_EQ(*first.find("time")->string(), "1700000000");
    EXPECT_EQ(*second.find("time")->string(), "1700000003");
    EXPECT_NE(*first.find("sign")->string(), *second.find("sign")->string());
    // Another coin under the same key is its own request, never the first one's.
    const EXRequestParams usdt =
        EXNetParameterGenerator::generateParamter({{"onlyAccount", Value("1")}, {"marginCoin", Value("USDT")}}, "k");
    const EXRequestParams btc =
        EXNetParameterGenerator::generateParamter({{"onlyAccount", Value("1")}, {"marginCoin", Value("BTC")}}, "k");
    EXPECT_EQ(*btc.find("marginCoin")->string(), "BTC");
    EXPECT_NE(*usdt.find("sign")->string(), *btc.find("sign")->string());
}

TEST_F(ContractSigningTest, DeviceIdentifierIsStoredOnceAndKept) {
    auto& defaults = platform::UserDefaults::standard();
    EXPECT_FALSE(defaults.contains("EX_XUUID"));
    const std::string first = Swap::EXBasicParameter::getUUID();
    EXPECT_EQ(first.size(), 36u);
    EXPECT_EQ(defaults.string("EX_XUUID"), first);
    EXPECT_EQ(Swap::EXBasicParameter::getUUID(), first);
    defaults.setString("EX_XUUID", "STORED-ID");
    EXPECT_EQ(Swap::EXBasicParameter::getUUID(), "STORED-ID");
}

TEST_F(ContractSigningTest, HeadersCarryTheAccountTokenOrEmptyTexts) {
    auto headers = EXNetParameterGenerator::getHeaderParams();
    EXPECT_EQ(headerOf(headers, "exchange-token"), "");
    EXPECT_EQ(headerOf(headers, "ex_token"), "");
    // The bundle's build number goes out under both of its names.
    ASSERT_TRUE(headerOf(headers, "exTrovaneBundleVersion"));
    EXPECT_FALSE(headerOf(headers, "exTrovaneBundleVersion")->empty());
    EXPECT_EQ(headerOf(headers, "Build-TV"), headerOf(headers, "exTrovaneBundleVersion"));
    EXPECT_EQ(headers.size(), 27u);
    const std::string uuid = Swap::EXBasicParameter::getUUID();
    for (const char* name : {"UUID-TV", "device", "DEVICE-ID"}) EXPECT_EQ(headerOf(headers, name), uuid) << name;
    for (const char* name : {"iosSign", "haveCallback"}) EXPECT_EQ(headerOf(headers, name), "1") << name;
    EXPECT_EQ(headerOf(headers, "version"), "5.3.2");
    EXPECT_EQ(headerOf(headers, "clientType"), "ios");
    EXPECT_EQ(headerOf(headers, "Platform-TV"), "ios");
    EXPECT_EQ(headerOf(headers, "exchange-language"), headerOf(headers, "lan"));

    Swap::EXSwapPlatformSDK::shared().activeAccount = Swap::EXSwapAccount{"tok-1"};
    headers = EXNetParameterGenerator::getHeaderParams();
    EXPECT_EQ(headerOf(headers, "exchange-token"), "tok-1");
    EXPECT_EQ(headerOf(headers, "ex_token"), "tok-1");
}

TEST_F(ContractSigningTest, ResetToDefaultConfigWritesTheNineTypedKeys) {
    Swap::EXSwapPlatformSDK::shared().resetToDefaultConfig();
    auto& defaults = platform::UserDefaults::standard();
    EXPECT_EQ(defaults.keys().size(), 9u);
    EXPECT_EQ(defaults.object("swapComfirmAlert"), Value("1"));
    EXPECT_EQ(defaults.object("filter_selectId"), Value(1));
    EXPECT_EQ(defaults.object("EXNewFuturesContractID"), Value("-1"));
    EXPECT_EQ(defaults.object("contract_chart_open"), Value(true));
    EXPECT_EQ(defaults.object("HAS_OPNE_CONTRACT"), Value(false));
    defaults.setBool("HAS_OPNE_CONTRACT", true);
    Swap::EXSwapPlatformSDK::shared().resetUSerConfig();
    EXPECT_EQ(defaults.object("HAS_OPNE_CONTRACT"), Value(false));
}

// The simulator's contract host takes what the framework signs and refuses
// anything altered after signing.
TEST_F(ContractSigningTest, SimulatorAcceptsSignedRequestsAndRefusesTamperedOnes) {
    ExchangeSim::Exchange exchange{
        {.marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    ExchangeSim::Server& server = exchange.server();
    ASSERT_TRUE(exchange.start());
    auto& api = exchange.contractApi();
    api.add(server, "order/order_cancel", [](const ExchangeSim::Request&) { return ExchangeSim::success(); });

    auto client = platform::HTTPClient::create();
    auto post = [&](const EXRequestParams& params) {
        std::optional<std::string> code;
        client->postJSON(
            server.httpUrl("/order/order_cancel"), Value(params), {}, [&](const platform::HTTPResult& result) {
                code =
                    result.ok() ? *platform::json::parse(result.response->body)->find("code")->string() : "transport";
            });
        EXPECT_TRUE(platform::RunLoop::runUntil([&] { return code.has_value(); }, testsupport::kWait));
        return code.value_or("none");
    };
    EXRequestParams params = EXNetParameterGenerator::generateParamter(
        {{"contractId", Value(7)}, {"isConditionOrder", Value(true)}, {"orderId", Value(12)}});
    EXPECT_EQ(post(params), "0");
    params.set("contractId", Value(8));
    EXPECT_EQ(post(params), "10007");
    EXPECT_EQ(api.acceptedCount(), 1u);
    EXPECT_EQ(api.refusedCount(), 1u);
    exchange.stop();
}

}  // namespace
