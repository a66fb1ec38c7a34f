#include "keelbase/net/MoneyAction.hpp"
#include "swap/core/EXSNetWorkService.hpp"

#include <gtest/gtest.h>

#include "exchange-sim/core/ContractApi.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/contract/ContractLanguageFile.hpp"
#include "exchange-sim/contract/ContractPublicEndpoints.hpp"
#include "exchange-sim/contract/ContractUserState.hpp"
#include "keelbase/foundation/LanguageHandler.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/core/EXNetParameterGenerator.hpp"
#include "swap/core/EXSwapPlatformSDK.hpp"
#include "swap/core/EXSwapSocketManager.hpp"
#include "swap/models/EXSwapPersonInfo.hpp"
#include "swap/models/EXSwapPrivateConfig.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/swap/core/FakeSwapPlatformHost.hpp"

namespace {

using platform::RunLoop;
using platform::ValueObject;
using Swap::EXSCustomNetworkError;
using Swap::EXSError;
using Swap::EXSRawReply;

// What the request path showed, as lines.
class RecordingReplyPresenter final : public Swap::EXSReplyPresenter {
public:
    std::vector<std::string> shown;
    void showFail(const std::string& message) override { shown.push_back("fail " + message); }
    void showSingleAlert(const std::string& title, const std::string& message, const std::string& button) override {
        shown.push_back("alert " + title + "|" + message + "|" + button);
    }
    void showLoading(Swap::EXLoadingIndicator where) override {
        if (where != Swap::EXLoadingIndicator::none) shown.push_back("loading " + std::to_string(int(where)));
    }
    void hideLoading(Swap::EXLoadingIndicator where) override {
        if (where != Swap::EXLoadingIndicator::none) shown.push_back("hide " + std::to_string(int(where)));
    }
};

// The outcome of one mapped reply.
struct MappedOutcome {
    std::optional<ValueObject> value;
    std::optional<EXSError> error;
};

class ReplyMappingTest : public testing::Test {
protected:
    void SetUp() override {
        Keelbase::LanguageHandler::setPhoneLanguage("en_US");
        Swap::EXLanguageTools::shareInstance().initUserLanguage();
        Swap::EXSNetWorkService::setPresenter(presenter);
        host = swaphosttest::FakeSwapPlatformHost::install();
        logoutToken = platform::NotificationCenter::defaultCenter().addObserver(
            "Logout_notification_name", nullptr, [this](const platform::Notification&) { ++logouts; });
    }
    void TearDown() override { Swap::EXSwapPersonInfo::shared().clearUserData(); }
    static MappedOutcome collect(const rx::Single<ValueObject>& single) {
        MappedOutcome outcome;
        auto subscription = single.subscribe([&](const ValueObject& v) { outcome.value = v; },
                                             [&](const rx::Error& e) {
                                                 if (auto* contract = EXSError::from(e)) outcome.error = *contract;
                                             });
        RunLoop::runPending();
        return outcome;
    }
    static MappedOutcome first(std::string body, bool showError = true, int status = 200) {
        return collect(
            Swap::exs_MJObjectMap(rx::Single<EXSRawReply>::just(EXSRawReply{status, std::move(body), ""}), showError));
    }
    static MappedOutcome second(std::string body, bool showError = true, int status = 200,
                                std::function<std::string()> custom = {},
                                std::optional<std::string> path = std::nullopt) {
        return collect(Swap::exs_customObjectMap(
            rx::Single<EXSRawReply>::just(EXSRawReply{status, std::move(body), ""}), showError, custom, path));
    }
    static bool isCustom(const MappedOutcome& outcome, EXSCustomNetworkError error) {
        return outcome.error && outcome.error->custom == error;
    }

    std::shared_ptr<RecordingReplyPresenter> presenter = std::make_shared<RecordingReplyPresenter>();
    std::shared_ptr<swaphosttest::FakeSwapPlatformHost> host;
    int logouts = 0;
    platform::ObserverToken logoutToken;
};

TEST_F(ReplyMappingTest, SuccessfulEnvelopesBecomeTheObjectARecordIsFilledFrom) {
    struct Row {
        const char* body;
        const char* expected;
    };
    const Row rows[] = {
        {R"({"code":0,"data":{"a":1}})", R"({"a":1})"},
        {R"({"code":"0","data":{"a":1}})", R"({"a":1})"},
        {R"({"code":"0","data":null})", R"({"msg":""})"},
        {R"({"code":"0","data":"done"})", R"({"msg":"done"})"},
        {R"({"code":"0","data":[{"x":1},{"x":2}]})", R"({"dictAry":[{"x":1},{"x":2}]})"},
        {R"({"code":"0","data":[1,2]})", R"({"msg":""})"},
    };
    for (const auto& row : rows) {
        auto outcome = first(row.body);
        ASSERT_TRUE(outcome.value) << row.body;
        EXPECT_EQ(platform::json::serialize(platform::Value(*outcome.value)), row.expected) << row.body;
    }
    EXPECT_TRUE(isCustom(first(R"({"code":"0"})"), EXSCustomNetworkError::ParseJSONError));
    EXPECT_TRUE(isCustom(second(R"({"code":"0"})"), EXSCustomNetworkError::ParseDataError));
    EXPECT_TRUE(isCustom(second(R"({"code":"0","data":[1]})"), EXSCustomNetworkError::ParseDataError));
    auto nested = second(R"({"code":"0","data":{"page":{"list":{"n":3}}}})", true, 200, {}, "page.list");
    ASSERT_TRUE(nested.value);
    EXPECT_EQ(nested.value->find("n")->toInt64(), 3);
    EXPECT_TRUE(presenter->shown.empty());
}

TEST_F(ReplyMappingTest, ServerCodesFailAsTheirTableSays) {
    auto quiet = first(R"({"code":"200002","msg":"busy"})");
    ASSERT_TRUE(quiet.error);
    EXPECT_EQ(quiet.error->kind, EXSError::Kind::server);
    EXPECT_EQ(quiet.error->code, 200002);
    EXPECT_EQ(quiet.error->domain, "CustomNetworkError");
    EXPECT_TRUE(presenter->shown.empty());

    auto shown = first(R"({"code":1234,"msg":"no funds"})");
    EXPECT_EQ(shown.error->code, 1234);
    EXPECT_EQ(presenter->shown, std::vector<std::string>{"fail no funds"});
    first(R"({"code":1234,"msg":"no funds"})", false);
    EXPECT_EQ(presenter->shown.size(), 1u);

    EXPECT_TRUE(isCustom(first(R"({"code":"abc","msg":"x"})"), EXSCustomNetworkError::ParseJSONError));
    EXPECT_TRUE(isCustom(first(R"({"code":"77"})"), EXSCustomNetworkError::ParseJSONError));
    EXPECT_TRUE(isCustom(first(R"([1])"), EXSCustomNetworkError::ParseJSONError));
    EXPECT_TRUE(isCustom(first(R"({"code":"10065","msg":"x"})"), EXSCustomNetworkError::openOrderTipError));
    EXPECT_EQ(second(R"({"code":"10065","msg":"x"})", false).error->kind, EXSError::Kind::server);
    EXPECT_TRUE(isCustom(second(R"({"code":"10055","msg":"x"})"), EXSCustomNetworkError::CaptchaError));

    presenter->shown.clear();
    EXPECT_TRUE(isCustom(first(R"({"code":"109006","msg":"verify first"})"), EXSCustomNetworkError::ExpireTokenError));
    EXPECT_EQ(presenter->shown, std::vector<std::string>{"alert Notice|verify first|I understand"});
    EXPECT_EQ(logouts, 0);
}

TEST_F(ReplyMappingTest, LoginEndingCodesForceOneLogoutThatClearsTheUsersData) {
    auto& sdk = Swap::EXSwapPlatformSDK::shared();
    auto& person = Swap::EXSwapPersonInfo::shared();
    auto socket = Swap::EXSwapSocketManager::shared();
    socket->connect("ws://placeholder.invalid/contract-ws");
    auto batch = socket->hold("sub_batch", "market_a_ticker");
    struct Row {
        const char* code;
        bool secondMapper;
        bool logsOut;
    };
    const Row rows[] = {{"10002", false, true}, {"10021", false, true}, {"100106", false, true},
                        {"3", false, true},     {"10002", true, true},  {"100106", true, false}};
    for (const auto& row : rows) {
        sdk.activeAccount = Swap::EXSwapAccount{"tok"};
        person.swapOrderDict.set(1, {ValueObject{{"id", platform::Value(1)}}});
        person.swapPlanOrderDict[1] = {ValueObject{{"id", platform::Value(2)}}};
        person.historyKlineDataDict[1] = {ValueObject{{"id", platform::Value(3)}}};
        const int before = logouts;
        const std::string body = std::string(R"({"code":")") + row.code + R"(","msg":"out"})";
        auto outcome = row.secondMapper ? second(body) : first(body);
        SCOPED_TRACE(std::string(row.code) + (row.secondMapper ? " second" : " first"));
        if (!row.logsOut) {
            EXPECT_EQ(outcome.error->kind, EXSError::Kind::server);
            EXPECT_TRUE(sdk.activeAccount);
            continue;
        }
        EXPECT_TRUE(isCustom(outcome, EXSCustomNetworkError::ExpireTokenError));
        EXPECT_EQ(logouts, before + 1);
        EXPECT_FALSE(sdk.activeAccount);
        // Every per-user store goes, the plan and K-line orders included.
        EXPECT_TRUE(person.empty());
        EXPECT_TRUE(socket->resumeTasks().empty());
    }
    // A caller that handles the code itself gets the error without a logout.
    sdk.activeAccount = Swap::EXSwapAccount{"tok"};
    auto handled = second(R"({"code":"10021","msg":"x"})", true, 200, [] { return std::string("10021"); });
    EXPECT_TRUE(isCustom(handled, EXSCustomNetworkError::ExpireTokenError));
    EXPECT_TRUE(sdk.activeAccount);
}

// An expiry answer ends only the login its request carried: one sent without
// a login, or with one since replaced, logs nobody out, in either mapper.
TEST_F(ReplyMappingTest, AnExpiryEndsOnlyTheLoginItsRequestCarried) {
    auto& sdk = Swap::EXSwapPlatformSDK::shared();
    struct Case {
        std::optional<std::string> sent;
        bool ends;
    };
    const Case cases[] = {{std::nullopt, true}, {"tok", true}, {"", false}, {"replaced", false}};
    for (const auto& c : cases) {
        for (const char* code : {"10002", "100106"}) {
            for (const bool secondMapper : {false, true}) {
                // The second mapper takes "100106" as a plain refusal.
                if (secondMapper && std::string_view(code) == "100106") continue;
                SCOPED_TRACE(c.sent.value_or("(unknown)") + " " + code + (secondMapper ? " second" : " first"));
                sdk.activeAccount = Swap::EXSwapAccount{"tok"};
                const int before = logouts;
                EXSRawReply reply{200, std::string(R"({"code":")") + code + R"(","msg":"out"})", ""};
                reply.sessionToken = c.sent;
                const auto single = rx::Single<EXSRawReply>::just(reply);
                const auto outcome = collect(secondMapper ? Swap::exs_customObjectMap(single, true, {}, std::nullopt)
                                                          : Swap::exs_MJObjectMap(single, true));
                EXPECT_TRUE(isCustom(outcome, EXSCustomNetworkError::ExpireTokenError));
                EXPECT_EQ(logouts, before + (c.ends ? 1 : 0));
                EXPECT_EQ(sdk.activeAccount.has_value(), !c.ends);
            }
        }
    }
}

TEST_F(ReplyMappingTest, BadStatusesShowTheirTextOrChangeTheLine) {
    auto shown = first(R"({"code":"0","data":{}})", true, 500);
    EXPECT_TRUE(isCustom(shown, EXSCustomNetworkError::ParseJSONError));
    EXPECT_EQ(presenter->shown, std::vector<std::string>{"fail Server error, please try again later"});
    EXPECT_EQ(host->hostLineChanges, 0);

    auto quiet = first(R"({"code":"0","data":{"a":1}})", false, 500);
    EXPECT_TRUE(quiet.value);
    EXPECT_EQ(host->hostLineChanges, 1);
    auto notJson = first("<html>", false, 200);
    EXPECT_EQ(notJson.error->kind, EXSError::Kind::parse);
    EXPECT_EQ(host->hostLineChanges, 2);

    auto status = second("", true, 502);
    EXPECT_EQ(status.error->code, 502);
    EXPECT_EQ(status.error->message, "The network is unavailable, please try again later");
    EXPECT_EQ(Swap::getResponseStr(408), "The request timed out, please try again");
    EXPECT_EQ(Swap::getResponseStr(-1001), Swap::getResponseStr(408));
    EXPECT_EQ(Swap::getResponseStr(404), Swap::getResponseStr(-1009));
    EXPECT_EQ(Swap::getResponseStr(200), "");
    EXPECT_EQ(host->hostLineChanges, 2);  // the second mapper never changes the line
}

class ContractRequestLive : public ReplyMappingTest {
protected:
    void SetUp() override {
        ReplyMappingTest::SetUp();
        ASSERT_TRUE(exchange.start());
        api = simtest::held(exchange.contractApi());
        users = simtest::held(exchange.contractUsers());
        Swap::EXSwapPrivateConfig::shared().base_host = server.httpUrl("/");
    }
    void TearDown() override {
        exchange.stop();
        ReplyMappingTest::TearDown();
    }
    MappedOutcome send(const Swap::EXContractApiEndPoint& endpoint, bool showError = true) {
        MappedOutcome outcome;
        bool done = false;
        auto subscription = Swap::exs_MJObjectMap(Swap::EXSNetWorkService::networkApi()->request(endpoint), showError)
                                .subscribe(
                                    [&](const ValueObject& v) {
                                        outcome.value = v;
                                        done = true;
                                    },
                                    [&](const rx::Error& e) {
                                        if (auto* contract = EXSError::from(e)) outcome.error = *contract;
                                        done = true;
                                    });
        EXPECT_TRUE(RunLoop::runUntil([&] { return done; }, testsupport::kWait));
        return outcome;
    }
    ExchangeSim::Exchange exchange{{.marketStream = ExchangeSim::kStillStream,
                                    .contractStream = ExchangeSim::kStillStream,
                                    .contractsFollowStream = false}};
    ExchangeSim::Server& server = exchange.server();
    std::shared_ptr<ExchangeSim::ContractApi> api;
    std::shared_ptr<ExchangeSim::ContractUserState> users;
};

TEST_F(ContractRequestLive, SignedRequestsAreAcceptedAndMappedWithTheirIndicator) {
    auto info = send(Swap::EXContractApiEndPoint::publicInfo());
    ASSERT_TRUE(info.value);
    EXPECT_EQ(info.value->find("contractList")->array()->size(), 4u);
    EXPECT_EQ(api->refusedCount(), 0u);

    // A case with an indicator brackets its request with it, whatever the reply.
    auto missing = send(Swap::EXContractApiEndPoint::getLadderInfo(999), false);
    EXPECT_TRUE(missing.error);
    EXPECT_EQ(presenter->shown, (std::vector<std::string>{"loading 2", "hide 2"}));
}

TEST_F(ContractRequestLive, TheAccountsTokenTravelsAndAnEndedLoginLogsOutOnce) {
    api->setValidToken("tok-9");
    users->openAccount("tok-9");
    Swap::EXSwapPlatformSDK::shared().activeAccount = Swap::EXSwapAccount{"tok-9"};
    auto config = send(Swap::EXContractApiEndPoint::getUserConfig(2));
    ASSERT_TRUE(config.value);
    EXPECT_EQ(config.value->find("openContract")->toText(), "1");
    EXPECT_EQ(api->lastRequest("user/get_user_config")->header("ex_token"), "tok-9");

    api->setValidToken("tok-10");
    auto ended = send(Swap::EXContractApiEndPoint::getUserConfig(2));
    EXPECT_TRUE(ended.error && ended.error->custom == EXSCustomNetworkError::ExpireTokenError);
    EXPECT_EQ(logouts, 1);
    EXPECT_FALSE(Swap::EXSwapPlatformSDK::shared().activeAccount);
    EXPECT_EQ(api->acceptedCount(), 2u);
}

// Every line written at the most talkative level while a logged-in transfer
// is answered and a request to a refused host with a user part fails: none
// holds the token, the signature, the signing constant or the password.
TEST_F(ContractRequestLive, NoSecretOfAContractRequestReachesALogLine) {
    users->openAccount("TokContract77");
    Swap::EXSwapPlatformSDK::shared().activeAccount = Swap::EXSwapAccount{"TokContract77"};
    std::vector<std::string> lines;
    const auto previousLevel = platform::logLevel();
    platform::setLogLevel(platform::LogLevel::Debug);
    auto previousSink =
        platform::setLogSink([&](platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
    {
        // The transfer is sent for its log lines, not as a person's action.
        Keelbase::MoneyGate::Scope money;
        send(Swap::EXContractApiEndPoint::transfer("USDT", "10", "1"));
    }
    const testsupport::RefusingPort refusing;
    Swap::EXSwapPrivateConfig::shared().base_host =
        "http://ops:Pw0rdInHost@127.0.0.1:" + std::to_string(refusing.port()) + "/";
    auto refused = send(Swap::EXContractApiEndPoint::publicInfo());
    platform::setLogSink(previousSink);
    platform::setLogLevel(previousLevel);

    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->kind, EXSError::Kind::transport);
    const auto seen = api->lastRequest("assets/saas_trans/co_to_ex");
    ASSERT_TRUE(seen);
    const std::string sign(seen->params.as_object().at("sign").as_string());
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    EXPECT_NE(all.find("co_to_ex"), std::string::npos) << "the transfer was logged:\n" << all;
    EXPECT_NE(all.find("fail="), std::string::npos) << "the refused request was logged:\n" << all;
    for (const std::string& secret :
         {std::string("TokContract77"), sign, Swap::contractSigningConstant(), std::string("Pw0rdInHost")})
        EXPECT_EQ(all.find(secret), std::string::npos) << secret << " in\n" << all;
}

TEST_F(ContractRequestLive, WithoutAHostNothingIsSent) {
    Swap::EXSwapPlatformSDK::shared().activeAccount = Swap::EXSwapAccount{"secret"};
    Swap::EXSwapPrivateConfig::shared().base_host = "";
    const auto before = server.requestCount();
    auto outcome = send(Swap::EXContractApiEndPoint::publicInfo());
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->kind, EXSError::Kind::transport);
    EXPECT_EQ(server.requestCount(), before);
    EXPECT_EQ(host->hostLineChanges, 1);
}

}  // namespace
