#include <gtest/gtest.h>

#include "platform/foundation/Json.hpp"
#include "tradehall/base/core/network/ContractAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/OTCAPIEndPoint.hpp"
#include "tradehall/base/core/network/Web3APIEndpoint.hpp"
#include "tradehall/redpacket/RedPacketAPIEndPoint.hpp"
#include "tradehall/rewards/EXTaskCenterApiEndpoint.hpp"

using namespace Tradehall;
using platform::Value;

namespace {

using S = std::optional<std::string>;
const S noValue = std::nullopt;

struct EndpointSetRow {
    EndpointCase endpoint;
    std::string baseURL;  // as the set reads it
    std::string url;
    std::string body;
    HTTPMethod method = HTTPMethod::POST;
};

template <typename Set>
EndpointSetRow endpointRow(const Set& c, std::string url, std::string body, HTTPMethod method = HTTPMethod::POST) {
    return EndpointSetRow{c, Set::baseURL(c), std::move(url), std::move(body), method};
}

void checkEndpointRows(const std::vector<EndpointSetRow>& rows) {
    for (const auto& r : rows) {
        SCOPED_TRACE(r.endpoint.name);
        auto endpoint = buildSignedEndpoint(r.endpoint, r.baseURL, false);
        ASSERT_TRUE(endpoint);
        EXPECT_EQ(endpoint->url().value_or("<noValue>"), r.url);
        EXPECT_EQ(endpoint->method, r.method);
        EXPECT_EQ(platform::json::serialize(Value(r.endpoint.params)), r.body);
        EXPECT_EQ(endpoint->params.size(), r.endpoint.params.size() + 2);
    }
}

class EndpointSets : public ::testing::Test {
protected:
};

const std::string OTC = "https://otcappapi.tradehall.example/";
const std::string CO = "https://futuresappapi.tradehall.example/";
const std::string RP = "https://dev5redpacket.tradehall.example/app-redPacket-api/";
const std::string API = "https://appapi.tradehall.example/";

}  // namespace

TEST_F(EndpointSets, OtcCases) {
    OTCPaymentExtras extras;
    extras.googleCode = "g";
    extras.isOpen = "";
    checkEndpointRows({
        endpointRow(OTCAPIEndPoint::otcSearch("1", "USDT", 2, S("ALL"), S(""), S("ALL"), S("ALL"), noValue),
                    OTC + "otc/search",
                    R"({"side":"1","symbol":"USDT","page":2,"pageSize":"20","payCoin":"CNY","isBlockTrade":"0"})"),
        endpointRow(
            OTCAPIEndPoint::otcSearch("2", "BTC", 1, noValue, S("7.1"), S("bank"), S("86"), S("1")), OTC + "otc/search",
            R"({"side":"2","symbol":"BTC","page":1,"pageSize":"20","payCoin":"CNY","price":"7.1","payments":"bank",)"
            R"("numberCode":"86","isBlockTrade":"1"})"),
        endpointRow(OTCAPIEndPoint::otcSearch("2", "BTC", 1, S("USD"), noValue, noValue, noValue, noValue),
                    OTC + "otc/search",
                    R"({"side":"2","symbol":"BTC","page":1,"pageSize":"20","payCoin":"USD","isBlockTrade":"0"})"),
        endpointRow(OTCAPIEndPoint::otcBuyOrderSave("a", "10", "1", "10", "1", noValue), OTC + "v4/otc/buy_order_save",
                    R"({"advertId":"a","totalPrice":"10","volume":"1","price":"10","type":"1","description":""})"),
        endpointRow(
            OTCAPIEndPoint::otcWantedSave("c", "s", "p", "v", "pr", "r", "rt", "1", "9", "15", "d", "3", "", "", "w"),
            OTC + "otc/wanted_save",
            R"({"coin":"c","side":"s","payCoin":"p","volume":"v","price":"pr","priceRate":"r","priceRateType":"rt",)"
            R"("minTrade":"1","maxTrade":"9","limitTime":"15","dealVolume":"d","days":"3","payments":"w"})"),
        endpointRow(
            OTCAPIEndPoint::otcPaymentAdd("otc.payment.western.union", "n", "X", extras), OTC + "otc/payment/add",
            R"({"payment":"otc.payment.western.union","userName":"n","remittanceInformation":"X","account":"X",)"
            R"("googleCode":"g","isOpen":""})"),
        endpointRow(OTCAPIEndPoint::otcPaymentUpdate("otc.payment.alipay", "5", "n", "X", {}),
                    OTC + "otc/payment/update",
                    R"({"payment":"otc.payment.alipay","id":"5","userName":"n","account":"X"})"),
        endpointRow(OTCAPIEndPoint::paymentFind(noValue), OTC + "otc/payment/find", "{}"),
        endpointRow(OTCAPIEndPoint::publicInfo(), OTC + "otc/public_info", "{}"),
        endpointRow(OTCAPIEndPoint::getPersonAds("u", "20", "1", "2", "1"), OTC + "otc/v4/person_ads",
                    R"({"uid":"u","pageSize":"20","page":"1","adType":"2","closeHide":"1"})"),
    });
}

TEST_F(EndpointSets, ContractCases) {
    checkEndpointRows({
        endpointRow(ContractAPIEndPoint::orderList("1"), CO + "order_list", R"({"order_type":"1"})"),
        endpointRow(ContractAPIEndPoint::changeLevel("7", "20"), CO + "change_level",
                    R"({"contractId":"7","leverageLevel":"20"})"),
        endpointRow(ContractAPIEndPoint::capitalTransfer("1", "2", "5", "USDT"), CO + "capital_transfer",
                    R"({"fromType":"1","toType":"2","amount":"5","bond":"USDT"})"),
        endpointRow(ContractAPIEndPoint::businessTxList("i", "c", S("1"), noValue, S("50"), "3"),
                    CO + "business_transaction_list_v2", R"({"item":"i","childItem":"c","pageSize":"20","page":"3"})"),
        endpointRow(ContractAPIEndPoint::initTakeOrder("7", S(""), S(""), noValue, S("")), CO + "init_take_order",
                    R"({"contractId":"7","orderType":"","volume":"1"})"),
        endpointRow(ContractAPIEndPoint::initTakeOrder("7", S("3"), S("9"), S("10"), noValue), CO + "init_take_order",
                    R"({"contractId":"7","volume":"3","level":"10","price":"9"})"),
        endpointRow(ContractAPIEndPoint::getHistoryList("", "", "20", "1", "", "", "", "", "", ""),
                    CO + "order_list_history", R"({"symbol":"","contractType":"","pageSize":"20","page":"1"})"),
        endpointRow(ContractAPIEndPoint::swapTransfer("1", "5", "USDT"), CO + "app/co_transfer",
                    R"({"transferType":"1","amount":"5","coinSymbol":"USDT"})"),
        endpointRow(ContractAPIEndPoint::accountBalance(), CO + "account_balance", "{}"),
        endpointRow(ContractAPIEndPoint::contractAccountList(), CO + "account_balance", "{}"),
    });
}

TEST_F(EndpointSets, RedPacketCases) {
    checkEndpointRows({
        endpointRow(RedPacketAPIEndPoint::newVersionToPay("o", noValue, noValue), RP + "red_packet/toPay",
                    R"({"orderNum":"o"})"),
        endpointRow(RedPacketAPIEndPoint::newVersionToPay("o", S(""), S("1")), RP + "red_packet/toPay",
                    R"({"orderNum":"o","smsAuthCode":"1","googleCode":""})"),
        endpointRow(RedPacketAPIEndPoint::index(), RP + "red_packet/index", "{}"),
        endpointRow(RedPacketAPIEndPoint::grantRecordList("20", "1"), RP + "red_packet/grant_record_list",
                    R"({"pageSize":"20","pageNum":"1"})"),
        endpointRow(RedPacketAPIEndPoint::toPayUrl("https://pay.tradehall.example/cashier/", {{"orderNum", "o"}}),
                    "https://pay.tradehall.example/cashier/toPay", R"({"orderNum":"o"})"),
    });
}

TEST_F(EndpointSets, PaymentAddressOutsideOurHostsIsNeverSent) {
    for (const char* url : {"https://evil.example/", "http://pay.tradehall.example/",
                            "https://tradehall.example.evil.net/", "not a url"}) {
        SCOPED_TRACE(url);
        auto c = RedPacketAPIEndPoint::toPayUrl(url, {});
        auto endpoint = buildSignedEndpoint(c, RedPacketAPIEndPoint::baseURL(c), false);
        EXPECT_FALSE(endpoint && endpoint->url());
    }
}

// The local exchange serves every host on one plain loopback address: a
// payment address of that very origin goes, a neighbour of it does not.
TEST_F(EndpointSets, PaymentAddressOfTheRequestsOwnOriginIsSent) {
    auto doctor = EXNetworkDoctor::shared();
    doctor->redpackApi = "http://127.0.0.1:41234/";
    doctor->appApihost = "http://127.0.0.1:41234/";
    struct Case {
        const char* url;
        bool sent;
    };
    for (const auto& c : {Case{"http://127.0.0.1:41234/", true}, Case{"HTTP://127.0.0.1:41234/pay/", true},
                          Case{"http://127.0.0.1:41235/", false}, Case{"http://localhost:41234/", false},
                          Case{"http://user@127.0.0.1:41234/", false}}) {
        SCOPED_TRACE(c.url);
        auto endpoint = RedPacketAPIEndPoint::toPayUrl(c.url, {});
        EXPECT_EQ(!RedPacketAPIEndPoint::baseURL(endpoint).empty(), c.sent);
    }
}

TEST_F(EndpointSets, TaskCentreAndWalletCases) {
    checkEndpointRows({
        endpointRow(EXTaskCenterApiEndpoint::taskHome(true), API + "task_center_index", "{}"),
        endpointRow(EXTaskCenterApiEndpoint::taskList(TaskType::all), API + "user_task_info_list", "{}"),
        endpointRow(EXTaskCenterApiEndpoint::taskList(TaskType::novice), API + "user_task_info_list",
                    R"({"type":"1"})"),
        endpointRow(EXTaskCenterApiEndpoint::taskList(TaskType::daily), API + "user_task_info_list", R"({"type":"0"})"),
        endpointRow(EXTaskCenterApiEndpoint::collectTaskRewards("t", true), API + "receive_reward",
                    R"({"taskId":"t"})"),
        endpointRow(EXTaskCenterApiEndpoint::userRewardRecords(2, 20), API + "user_reward_records",
                    R"({"page":2,"pageSize":20})"),
        endpointRow(Web3APIEndpoint::wallet_register("bind-7"), API + "web3/wallet/register",
                    R"({"web3BindCode":"bind-7"})"),
        endpointRow(Web3APIEndpoint::wallet_bind_list(), API + "web3/wallet/bind_list", "{}", HTTPMethod::GET),
        endpointRow(Web3APIEndpoint::wallet_login_protection_open(), API + "three/party/login-protection/open", "{}"),
    });
}

TEST_F(EndpointSets, BaseAddressesFollowTheSelectedLine) {
    auto doctor = EXNetworkDoctor::shared();
    doctor->hosts = std::vector<std::string>{"10.0.0.8"};
    doctor->selectApiLine("10.0.0.8");
    auto c = OTCAPIEndPoint::publicInfo();
    EXPECT_EQ(buildSignedEndpoint(c, OTCAPIEndPoint::baseURL(c), false)->url(),
              "https://10.0.0.8:8002/otc/public_info");
    auto co = ContractAPIEndPoint::tagPrice("1");
    EXPECT_EQ(buildSignedEndpoint(co, ContractAPIEndPoint::baseURL(co), false)->url(),
              "https://10.0.0.8:8003/tag_price");
}

// What each wallet request carries: the chain always (empty without one), a
// confirmation code only when typed, and the bind's nonce and signature
// together or not at all, so a half-proved bind never reads as a proved one.
TEST_F(EndpointSets, WalletRequestsCarryTheirProofWholeOrNotAtAll) {
    const auto mm = Web3WalletType::metaMask;
    const auto tp = Web3WalletType::tokenPocket;
    checkEndpointRows({
        endpointRow(Web3APIEndpoint::wallet_login_step_one("0xab", "n1", "sig", tp, std::nullopt),
                    API + "web3/wallet/login",
                    R"({"walletAddress":"0xab","nonce":"n1","signature":"sig","walletCategory":"Token Pocket","chainId":""})"),
        endpointRow(Web3APIEndpoint::wallet_login_step_one("0xab", "n1", "sig", mm, S("56")),
                    API + "web3/wallet/login",
                    R"({"walletAddress":"0xab","nonce":"n1","signature":"sig","walletCategory":"MetaMask","chainId":"56"})"),
        endpointRow(Web3APIEndpoint::wallet_login_step_two(S(""), "t"), API + "web3/wallet/confirm_login",
                    R"({"token":"t"})"),
        endpointRow(Web3APIEndpoint::wallet_login_step_two(noValue, "t"), API + "web3/wallet/confirm_login",
                    R"({"token":"t"})"),
        endpointRow(Web3APIEndpoint::wallet_login_step_two(S("123456"), "t"), API + "web3/wallet/confirm_login",
                    R"({"authCode":"123456","token":"t"})"),
        endpointRow(Web3APIEndpoint::wallet_bind("", "0xab", mm, S("n1"), S("sig")), API + "web3/wallet/bind",
                    R"({"authCode":"","walletAddress":"0xab","walletCategory":"MetaMask","nonce":"n1","signature":"sig"})"),
        endpointRow(Web3APIEndpoint::wallet_bind("1", "0xab", tp, S("n1\n"), S("sig")), API + "web3/wallet/bind",
                    R"({"authCode":"1","walletAddress":"0xab","walletCategory":"Token Pocket","nonce":"n1\n","signature":"sig"})"),
        endpointRow(Web3APIEndpoint::wallet_bind("", "0xab", mm, S("n1"), S("  ")), API + "web3/wallet/bind",
                    R"({"authCode":"","walletAddress":"0xab","walletCategory":"MetaMask"})"),
        endpointRow(Web3APIEndpoint::wallet_bind("", "0xab", mm, noValue, S("sig")), API + "web3/wallet/bind",
                    R"({"authCode":"","walletAddress":"0xab","walletCategory":"MetaMask"})"),
        endpointRow(Web3APIEndpoint::wallet_unbind("", "7"), API + "web3/wallet/unbind",
                    R"({"authCode":"","bindId":"7"})"),
        endpointRow(Web3APIEndpoint::wallet_nonce("0xab"), API + "web3/wallet/getNonce", R"({"walletAddress":"0xab"})"),
        endpointRow(Web3APIEndpoint::wallet_register(""), API + "web3/wallet/register", R"({"web3BindCode":""})"),
        endpointRow(Web3APIEndpoint::wallet_login_protection_close(), API + "three/party/login-protection/close",
                    "{}"),
    });
}
