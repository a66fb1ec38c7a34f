#include <gtest/gtest.h>

#include "platform/foundation/Json.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"

using namespace Tradehall;
using platform::Value;

namespace {

using S = std::optional<std::string>;
const S none = std::nullopt;

struct EndpointRow {
    AppAPIEndPoint endpoint;
    std::string url;
    std::string body;  // the parameters before signing, as JSON
    HTTPMethod method = HTTPMethod::POST;
};

std::string unsignedBody(const EndpointCase& c) {
    RequestParams params = c.params;
    if (c.mergesCaptcha) mergeCaptchaParams(params);
    return platform::json::serialize(Value(params));
}

void checkRows(const std::vector<EndpointRow>& rows) {
    for (const auto& r : rows) {
        SCOPED_TRACE(r.endpoint.name);
        auto endpoint = buildSignedEndpoint(r.endpoint, AppAPIEndPoint::baseURL(r.endpoint), false);
        ASSERT_TRUE(endpoint);
        EXPECT_EQ(endpoint->url(), r.url);
        EXPECT_EQ(endpoint->method, r.method);
        EXPECT_EQ(unsignedBody(r.endpoint), r.body);
        // Signing adds exactly "time" and "sign".
        EXPECT_EQ(endpoint->params.size(), platform::json::parse(r.body)->object()->size() + 2);
        EXPECT_TRUE(endpoint->params.contains("time"));
        EXPECT_TRUE(endpoint->params.contains("sign"));
    }
}

const std::string B = "https://appapi.tradehall.example/";

class AppAPIEndPointTable : public ::testing::Test {
protected:
    void SetUp() override { ui.install(); }
    nettest::UIRecorder ui;
};

}  // namespace

TEST_F(AppAPIEndPointTable, LoginAndAccountCases) {
    checkRows({
        {AppAPIEndPoint::loginOne(none, "138", "pw", none), B + "v6/user/login_in",
         R"({"mobileNumber":"138","loginPword":"pw"})"},
        {AppAPIEndPoint::loginOne(S("86"), "138", "pw", S("")), B + "v6/user/login_in",
         R"({"countryCode":"86","mobileNumber":"138","loginPword":"pw","web3BindCode":""})"},
        {AppAPIEndPoint::handOpen("q", "1236", true), B + "auth/app/user/open_hand",
         R"({"quicktoken":"q","handPwd":"1236"})"},
        {AppAPIEndPoint::handOpen("q", "1236", false), B + "auth/app/user/open_hand_two",
         R"({"token":"q","handPwd":"1236"})"},
        {AppAPIEndPoint::getsmsValidCode("", "1", "", "139"), B + "v4/common/smsValidCode",
         R"({"mobile":"139","operationType":"1"})"},
        {AppAPIEndPoint::registerOne("", "139", "", S("")), B + "user/register", R"({"mobile":"139"})"},
        {AppAPIEndPoint::registerOne("a@b.co", "", "86", S("w3")), B + "user/register",
         R"({"email":"a@b.co","country":"86","web3BindCode":"w3"})"},
        {AppAPIEndPoint::userResetPasswordStepOne({.account = "a@b.co", .token = "t"}),
         B + "user/reset_password_step_one", R"({"email":"a@b.co"})"},
        {AppAPIEndPoint::userResetPasswordStepOne({.account = "13912345678", .token = "t"}),
         B + "user/reset_password_step_one", R"({"mobileNumber":"13912345678"})"},
        {AppAPIEndPoint::userResetPasswordStepOne({.account = "13912345678", .countryCode = "+86", .token = "t"}),
         B + "user/reset_password_step_one", R"({"mobileNumber":"13912345678","countryCode":"+86"})"},
        {AppAPIEndPoint::userResetPasswordStepOne({.account = "neither", .token = "t"}),
         B + "user/reset_password_step_one", "{}"},
        {AppAPIEndPoint::userResetPasswordStepTwo({.account = "a@b.co", .token = "t"}, S("9"), S(""), S("x")),
         B + "user/reset_password_step_two",
         R"({"emailCode":"9","email":"a@b.co","certifcateNumber":"x","token":"t"})"},
        {AppAPIEndPoint::userResetPasswordStepTwo({.account = "13912345678", .token = "t"}, none, S("g"), none),
         B + "user/reset_password_step_two", R"({"mobileNumber":"13912345678","googleCode":"g","token":"t"})"},
        {AppAPIEndPoint::userUpdatePhoneOrEmail("k", true), B + "user/verify_keyWord",
         R"({"keyWord":"k","isPhone":"1"})"},
        {AppAPIEndPoint::getRegisterInfo(), B + "cms/info", R"({"fileName":"agreement"})"},
        {AppAPIEndPoint::logOut(), B + "user/login_out", "{}"},
        {AppAPIEndPoint::getIpByCode("qr"), B + "get_ip_by_qrcode", R"({"qrcodeId":"qr"})"},
        {AppAPIEndPoint::openGesture("pw", "", "g", "7"), B + "auth/app/user/open_hand_one",
         R"({"loginPwd":"pw","googleCode":"g","uid":"7","nativePwd":"pw"})"},
        {AppAPIEndPoint::deleteAccount(none, S("e"), none), B + "user/deleteAccount", R"({"emailAuthCode":"e"})"},
        {AppAPIEndPoint::getAbout(), B + "common/aboutUS", "{}", HTTPMethod::GET},
    });
}

TEST_F(AppAPIEndPointTable, MoneyAndListCases) {
    checkRows({
        {AppAPIEndPoint::publicRate(""), B + "common/rate", "{}"},
        {AppAPIEndPoint::publicRate("USD"), B + "common/rate", R"({"fiat":"USD"})"},
        {AppAPIEndPoint::transferList(S("BTC"), "s", S(""), S(""), "1"), B + "record/ex_transfer_list_v4",
         R"({"transactionScene":"s","page":"1","pageSize":"20","startTime":"","endTime":"","coinSymbol":"BTC"})"},
        {AppAPIEndPoint::transferList(none, "s", S("1"), none, "2"), B + "record/ex_transfer_list_v4",
         R"({"transactionScene":"s","page":"2","pageSize":"20"})"},
        {AppAPIEndPoint::addWithdrawAddress("ad", "l", none, none, S("g"), "BTC", true),
         B + "addr/add_withdraw_addr_v5",
         R"({"address":"ad","coinSymbol":"BTC","label":"l","trustType":"1","googleValidCode":"g"})"},
        {AppAPIEndPoint::doWithDraw("ad", 1, "r", "BTC", "0.1", "2", none, S("g"), none, S("")),
         B + "finance/do_withdraw_v5",
         R"({"address":"ad","label":"r","symbol":"BTC","fee":"0.1","amount":"2","trustType":1,"googleCode":"g"})"},
        {AppAPIEndPoint::doWithInternalTransfer("u", "1", "0", "USDT", none, none), B + "inner_transfer/do_withdraw",
         R"({"transferUid":"u","amount":"1","fee":"0","symbol":"USDT","smsAuthCode":"","googleCode":""})"},
        {AppAPIEndPoint::swapTransfer("1", "5", "USDT"), B + "app/co_transfer",
         R"({"transferType":"1","amount":"5","coinSymbol":"USDT"})"},
        {AppAPIEndPoint::coinToFuturesTransfer("5", "USDT", "2"), B + "app/co_transfer",
         R"({"amount":"5","coinSymbol":"USDT","transferType":"2"})"},
        {AppAPIEndPoint::leverBorrowHistory("btcusdt", S("1"), S(""), "1", none), B + "lever/borrow/history",
         R"({"symbol":"btcusdt","page":"1","pageSize":"20"})"},
        {AppAPIEndPoint::leverCurrentBorrow("btcusdt", S("1"), S("2"), "1", S("50")), B + "lever/borrow/new",
         R"({"symbol":"btcusdt","page":"1","startTime":"1","endTime":"2","pageSize":"50"})"},
        {AppAPIEndPoint::otcOrderHistory("1", S("ALL"), S("USDT"), S("ALL"), S("ALL"), S("1"), none, none),
         B + "order/otc/bystatus_v4", R"({"page":"1","pageSize":"20","coinSymbol":"USDT"})"},
        {AppAPIEndPoint::otcOrderHistory("1", S("buy"), none, S("CNY"), S(""), S("1"), S("2"), S("10")),
         B + "order/otc/bystatus_v4",
         R"({"page":"1","pageSize":"10","payCoin":"CNY","status":"","tradeType":"buy","startTime":"1","endTime":"2"})"},
        {AppAPIEndPoint::etfActRecord("s", 20, 1), B + "etfAct/positionRecordList",
         R"({"symbol":"s","pageSize":20,"page":1})"},
        {AppAPIEndPoint::contract_agent_role(42), B + "co/agent/getAgentUser", R"({"uid":42})"},
        {AppAPIEndPoint::quantSaveStrategy("s", "1", "1", "10", "1", "2", "", "", "100", "0", "0.1", "0"),
         B + "app-quant-api/quant/saveStrategy",
         R"({"symbol":"s","quantType":"1","gridLineType":"1","gridNumber":"10","lowestPrice":"1","highestPrice":"2",)"
         R"("totalQuoteAmount":"100","useOwnBase":"0","fee":"0.1","totalBaseAmount":"0","stopHighPrice":"0",)"
         R"("stopLowPrice":"0"})"},
        {AppAPIEndPoint::quantGetFinishGridList("9", "2"), B + "app-quant-api/quant/getFinishGridList",
         R"({"strategyId":"9","page":"2","pageSize":"20"})"},
        {AppAPIEndPoint::spotAgentIndex(), B + "agentV2/agent_data_query", R"({"coinName":"USDT"})"},
        {AppAPIEndPoint::freeStaking_projectInfo("p"), B + "increment/project_info", R"({"id":"p"})"},
        {AppAPIEndPoint::getLeverOrderHistory("1", "20", "s", "", "", "1", ""), B + "lever/order/history",
         R"({"page":"1","pageSize":"20","symbol":"s","type":"1","status":""})"},
    });
}

TEST_F(AppAPIEndPointTable, HomeParametersFollowThemeAndLayout) {
    ui.night = false;
    ui.homeLayout = 0;
    EXPECT_EQ(unsignedBody(AppAPIEndPoint::getHome()), R"({"coVersion":"1","timeType":"1"})");
    ui.night = true;
    ui.homeLayout = 3;
    EXPECT_EQ(unsignedBody(AppAPIEndPoint::getHome()), R"({"coVersion":"1","timeType":"2","type":"2"})");
    EXPECT_TRUE(AppAPIEndPoint::isQuiet("getHome"));
    EXPECT_FALSE(AppAPIEndPoint::isQuiet("createOrder"));
}

TEST_F(AppAPIEndPointTable, CaptchaFieldsFollowTheServerChoice) {
    // What each captcha choice's last result would hand over.
    auto choose = [&](const std::string& choice) {
        ui.verification = choice;
        if (choice == "2")
            ui.captcha = {{"geetest_challenge", "c"}, {"geetest_seccode", "s"}, {"geetest_validate", "v"}};
        else if (choice == "1")
            ui.captcha = {{"csessionid", "cs"}, {"scene", "sc"}, {"sig", "sg"}, {"token", "tk"}};
        else
            ui.captcha.clear();
    };
    const auto forget = AppAPIEndPoint::forgetPwOne("r");
    EXPECT_EQ(unsignedBody(forget), R"({"registerCode":"r"})");
    choose("2");
    EXPECT_EQ(unsignedBody(forget),
              R"({"registerCode":"r","verificationType":"2","geetest_challenge":"c","geetest_seccode":"s",)"
              R"("geetest_validate":"v"})");
    choose("1");
    EXPECT_EQ(unsignedBody(forget),
              R"({"registerCode":"r","verificationType":"1","csessionid":"cs","scene":"sc","sig":"sg","token":"tk"})");
    // The signature covers the captcha fields.
    auto endpoint = buildSignedEndpoint(forget, B, false);
    ASSERT_TRUE(endpoint->params.contains("csessionid"));
    RequestParams withoutSign = endpoint->params;
    withoutSign.erase("sign");
    EXPECT_EQ(*endpoint->params.find("sign")->string(), requestSign(withoutSign));
}

// A captcha result names its own fields; one that shares a name with the
// request's own parameter adds nothing and changes nothing of it.
TEST_F(AppAPIEndPointTable, ACaptchaResultNeverReplacesTheRequestsOwnParameters) {
    const auto login = AppAPIEndPoint::loginOne(S("+65"), "90001234", "0wnPassword", none);
    for (const std::string choice : {"1", "2"}) {
        SCOPED_TRACE("choice " + choice);
        ui.verification = choice;
        ui.captcha = {{"mobileNumber", "80000000"},
                      {"loginPword", "taken0ver"},
                      {"countryCode", "+1"},
                      {choice == "1" ? "sig" : "geetest_seccode", "solved"}};
        const auto body = platform::json::parse(unsignedBody(login));
        ASSERT_TRUE(body && body->object());
        auto field = [&](const char* key) {
            const auto* value = body->find(key);
            return value && value->string() ? *value->string() : std::string("<missing>");
        };
        EXPECT_EQ(field("mobileNumber"), "90001234");
        EXPECT_EQ(field("loginPword"), "0wnPassword");
        EXPECT_EQ(field("countryCode"), "+65");
        EXPECT_EQ(field(choice == "1" ? "sig" : "geetest_seccode"), "solved");
        EXPECT_EQ(field("verificationType"), choice);
        // What is sent is what is signed: the own values, under the signature.
        auto endpoint = buildSignedEndpoint(login, B, false);
        ASSERT_TRUE(endpoint);
        EXPECT_EQ(*endpoint->params.find("loginPword")->string(), "0wnPassword");
        EXPECT_EQ(*endpoint->params.find("mobileNumber")->string(), "90001234");
    }
}

TEST_F(AppAPIEndPointTable, SharedPathsAndLeadingSlashes) {
    EXPECT_EQ(AppAPIEndPoint::getsmsValidCode("", "1", "", "").path,
              AppAPIEndPoint::registGetsmsValidCode("", "1", "", "").path);
    EXPECT_EQ(AppAPIEndPoint::getAppMail("1", "2", "3").path, AppAPIEndPoint::getmessageType("1").path);
    EXPECT_EQ(AppAPIEndPoint::doWithInternalTransfer("u", "1", "0", "s", none, none).path,
              "/inner_transfer/do_withdraw");
}
