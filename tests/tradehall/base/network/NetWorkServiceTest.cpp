#include <gtest/gtest.h>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/Exchange.hpp"
#include "exchange-sim/core/Server.hpp"
#include "platform/core/Log.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/net/HTTPClient.hpp"
#include "tests/support/ExchangeParts.hpp"
#include "tests/support/TestSupport.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tradehall/base/core/network/AppAPIEndPoint.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetManager.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"

using namespace Tradehall;
using platform::Value;

namespace {

struct RawModel {
    Value::Object dict;
    static RawModel fromDictionary(const Value::Object& d) { return {d}; }
};

// A set of arbitrary paths on the main host, for replies no real case has.
struct ProbeSet : EndpointCase {
    static std::string baseURL(const ProbeSet&) { return EXNetworkDoctor::shared()->appApihost; }
    static bool isQuiet(const std::string&) { return false; }
    static ProbeSet post(std::string path) {
        ProbeSet s;
        s.name = "probe";
        s.path = std::move(path);
        return s;
    }
};

class Provider : public ::testing::Test {
protected:
    void SetUp() override {
        ui.install();
        ASSERT_TRUE(exchange.start());
        api = simtest::held(exchange.api());
        EXNetworkDoctor::shared()->appApihost = server.httpUrl("/");
    }
    void TearDown() override {
        exchange.stop();
        // The next test must not find the main host pointing at this server.
    }

    template <typename T>
    std::shared_ptr<nettest::Outcome<T>> await(const rx::Single<T>& single) {
        auto out = nettest::observe(single);
        EXPECT_TRUE(platform::RunLoop::runUntil([&] { return out->calls > 0; }, 10.0));
        platform::RunLoop::runPending();
        EXPECT_EQ(out->calls, 1);
        return out;
    }

    static std::shared_ptr<NetWorkService<AppAPIEndPoint>> app() { return NetWorkService<AppAPIEndPoint>::shared(); }

    nettest::UIRecorder ui;
    ExchangeSim::Exchange exchange{
        {.marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    ExchangeSim::Server& server = exchange.server();
    std::shared_ptr<ExchangeSim::ApiEndpoints> api;
};

}  // namespace

TEST_F(Provider, SignedRequestIsAnsweredWithCommonHeaders) {
    EXPECT_TRUE(XUserDefault::setObject(Value("tok-1"), "token"));
    auto out = await(mapModel<RawModel>(app()->request(AppAPIEndPoint::publicInfo())));
    ASSERT_TRUE(out->value) << (out->error ? out->error->message : "");
    EXPECT_TRUE(out->value->dict.contains("klineScale"));  // the configuration the exchange serves
    auto seen = api->lastRequest("common/public_info_v5");
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->method, "POST");
    EXPECT_EQ(seen->header("exchange-token"), "tok-1");
    EXPECT_EQ(seen->header("clientType"), "ios");
    EXPECT_EQ(seen->header("haveCallback"), "1");
    EXPECT_TRUE(seen->params.as_object().contains("sign"));
    EXPECT_EQ(api->refusedCount(), 0u);
}

TEST_F(Provider, GetAboutCarriesTimeAndSignInTheQuery) {
    auto out = await(mapModel<CommonAryModel>(app()->request(AppAPIEndPoint::getAbout())));
    ASSERT_TRUE(out->value) << (out->error ? out->error->message : "");
    EXPECT_EQ(out->value->dictAry.size(), 3u);  // the exchange's about rows
    auto seen = api->lastRequest("common/aboutUS");
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->method, "GET");
    EXPECT_TRUE(seen->body.empty());
    EXPECT_NE(seen->query.find("sign="), std::string::npos);
    EXPECT_NE(seen->query.find("time="), std::string::npos);
}

TEST_F(Provider, BadSignatureIsRefusedWithAnErrorEnvelope) {
    // A signed body changed after signing, as a tampering proxy would.
    auto params = signRequestParams({{"symbol", "btcusdt"}});
    params.set("symbol", "ethusdt");
    auto client = platform::HTTPClient::create();
    std::optional<platform::HTTPResult> result;
    client->postJSON(server.httpUrl("/common/public_info_v5"), Value(params), {},
                     [&](const platform::HTTPResult& r) { result = r; });
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return result.has_value(); }, 10.0));
    ASSERT_TRUE(result->response);
    NetResponse reply{result->response->statusCode, result->response->body, server.httpUrl("/x"), "POST"};
    auto out = await(mapModel<RawModel>(rx::Single<NetResponse>::just(reply)));
    ASSERT_TRUE(out->error);
    ASSERT_TRUE(serverError(*out->error));
    EXPECT_EQ(serverError(*out->error)->code, 10007);
    EXPECT_EQ(ui.toasts, std::vector<std::string>{"signature invalid"});
    EXPECT_EQ(api->refusedCount(), 1u);
}

TEST_F(Provider, LineSwitchReachesTheNextRequest) {
    ExchangeSim::Exchange secondExchange{
        {.marketStream = ExchangeSim::kStillStream, .contractStream = ExchangeSim::kStillStream}};
    ASSERT_TRUE(secondExchange.start());
    ExchangeSim::Server& second = secondExchange.server();
    await(app()->request(AppAPIEndPoint::publicInfo()));
    EXNetworkDoctor::shared()->appApihost = second.httpUrl("/");
    await(app()->request(AppAPIEndPoint::publicInfo()));
    EXPECT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(second.requestCount(), 1u);
    secondExchange.stop();
}

TEST_F(Provider, ExpiredTokenIsClearedAndLoginAskedFor) {
    EXPECT_TRUE(XUserDefault::setObject(Value("old"), "token"));
    api->setValidToken("current");
    auto out = await(mapModel<RawModel>(app()->request(AppAPIEndPoint::userInfo())));
    ASSERT_TRUE(out->error);
    ASSERT_TRUE(customError(*out->error));
    EXPECT_EQ(*customError(*out->error), CustomNetworkError::ExpireTokenError);
    EXPECT_FALSE(savedLoginToken().has_value());
    EXPECT_EQ(ui.logins, 0);
    platform::RunLoop::advance(1.5);
    EXPECT_EQ(ui.logins, 1);
    // The next request goes out logged out.
    await(app()->request(AppAPIEndPoint::publicInfo()));
    EXPECT_EQ(api->lastRequest("common/public_info_v5")->header("token"), "");
}

TEST_F(Provider, ScriptedServerCodesReachTheirRules) {
    api->forceCode("109109", "too many", "common/public_info_v5", 2);
    for (int i = 0; i < 2; ++i) {
        auto out = await(mapModel<RawModel>(app()->request(AppAPIEndPoint::publicInfo())));
        EXPECT_EQ(*customError(*out->error), CustomNetworkError::ParseJSONError);
    }
    EXPECT_EQ(ui.limitAlerts, std::vector<std::string>{"too many"});

    api->forceCode("110501", "deleted", "common/public_info_v5");
    auto deleted = await(mapModel<RawModel>(app()->request(AppAPIEndPoint::publicInfo())));
    EXPECT_EQ(*customError(*deleted->error), CustomNetworkError::accountdeleted);

    api->forceCode("10055", "captcha", "common/public_info_v5");
    auto captcha = await(mapModel<RawModel>(app()->request(AppAPIEndPoint::publicInfo())));
    EXPECT_EQ(*customError(*captcha->error), CustomNetworkError::CaptchaError);
    EXPECT_EQ(ui.configFetches, 1);
}

TEST_F(Provider, MalformedBodyFailsAsJsonDecodingWithoutToast) {
    api->sendMalformed("common/public_info_v5");
    auto out = await(mapModel<RawModel>(app()->request(AppAPIEndPoint::publicInfo())));
    ASSERT_TRUE(out->error);
    ASSERT_TRUE(requestLayerError(*out->error));
    EXPECT_EQ(requestLayerError(*out->error)->kind, NetError::Kind::JSONDecoding);
    EXPECT_TRUE(ui.toasts.empty());
}

TEST_F(Provider, ServerErrorStatusIsAReplyNotAFailure) {
    server.registerEndpoint("boom",
                            [](const ExchangeSim::Request&) { return ExchangeSim::failure("5000", "broken", 500); });
    auto raw = await(NetWorkService<ProbeSet>::shared()->request(ProbeSet::post("boom")));
    ASSERT_TRUE(raw->value);
    EXPECT_EQ(raw->value->statusCode, 500);
    EXPECT_NE(raw->value->body.find("broken"), std::string::npos);
}

TEST_F(Provider, RefusedConnectionFailsWithTheTransportError) {
    // A port held unlistened: a stopped server's port could be taken by a test beside this one.
    const testsupport::RefusingPort refusing;
    EXNetworkDoctor::shared()->appApihost = "http://127.0.0.1:" + std::to_string(refusing.port()) + "/";
    auto out = await(mapModel<RawModel>(app()->request(AppAPIEndPoint::publicInfo())));
    ASSERT_TRUE(out->error);
    ASSERT_TRUE(requestLayerError(*out->error));
    EXPECT_EQ(requestLayerError(*out->error)->code, -1004);
    EXPECT_EQ(ui.eventCount("httpError"), 1);
}

TEST_F(Provider, UnbuildableRequestFailsOnceWithoutSendingAndEndsItsSilencing) {
    EXNetworkDoctor::shared()->appApihost = "not a url";
    app()->plugin->needLoading = false;
    auto out = await(app()->request(AppAPIEndPoint::publicInfo()));
    ASSERT_TRUE(out->error);
    EXPECT_EQ(requestLayerError(*out->error)->kind, NetError::Kind::RequestMapping);
    EXPECT_EQ(server.requestCount(), 0u);
    // The next request shows its overlay again.
    EXPECT_TRUE(app()->plugin->needLoading);
}

TEST_F(Provider, DisposingCancelsAndNoHandlerRuns) {
    // The reply waits in real time and the overlay on the virtual clock: leave room for a loaded machine.
    server.setDelay(2.0, "common/rate");
    rx::Disposable keep;
    auto out = nettest::observe(app()->request(AppAPIEndPoint::publicRate("USD")), &keep);
    platform::RunLoop::advance(0.6);  // long enough for the overlay
    EXPECT_TRUE(ui.overlayVisible);
    keep.dispose();
    EXPECT_FALSE(ui.overlayVisible);
    // Past the reply's arrival: a handler would have run by now.
    platform::RunLoop::runUntilQuiet(2.5);
    EXPECT_EQ(out->calls, 0);
    EXPECT_TRUE(app()->plugin->loadings.empty());
}

TEST_F(Provider, OverlayShowsForASlowRequestAndNotWhenSilenced) {
    // The reply waits in real time and the overlay on the virtual clock: leave room for a loaded machine.
    server.setDelay(2.0, "common/rate");
    auto slow = nettest::observe(app()->request(AppAPIEndPoint::publicRate("USD")));
    platform::RunLoop::advance(0.6);
    EXPECT_TRUE(ui.overlayVisible);
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return slow->calls > 0; }, 10.0));
    EXPECT_FALSE(ui.overlayVisible);

    app()->plugin->needLoading = false;
    auto silent = nettest::observe(app()->request(AppAPIEndPoint::publicRate("USD")));
    platform::RunLoop::advance(0.6);
    EXPECT_EQ(ui.overlayShows, 1);
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return silent->calls > 0; }, 10.0));
    EXPECT_TRUE(app()->plugin->needLoading);
}

TEST_F(Provider, TwoIdenticalRequestsAreBothSent) {
    auto a = nettest::observe(app()->request(AppAPIEndPoint::publicInfo()));
    auto b = nettest::observe(app()->request(AppAPIEndPoint::publicInfo()));
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return a->calls > 0 && b->calls > 0; }, 10.0));
    EXPECT_EQ(server.requestCount(), 2u);
}

// Every line the network layer writes, at its most talkative, while a login
// with a captcha result and a direct request with a token in its query meet a
// server error and a refused connection: none holds a password, code, token
// or captcha value.
TEST_F(Provider, NoSecretReachesALogLineOnAnyOutcome) {
    const std::vector<std::string> secrets = {"Pa55wordInBody", "CaptchaSig0lved", "TokenInQuery77", "424242"};
    std::vector<std::string> lines;
    const auto previousLevel = platform::logLevel();
    platform::setLogLevel(platform::LogLevel::Debug);
    auto previousSink =
        platform::setLogSink([&](platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
    ui.verification = "1";
    ui.captcha = {{"csessionid", "cs"}, {"scene", "sc"}, {"sig", "CaptchaSig0lved"}, {"token", "tk"}};
    server.registerEndpoint("v6/user/login_in",
                            [](const ExchangeSim::Request&) { return ExchangeSim::failure("5000", "broken", 500); });
    server.registerEndpoint("direct",
                            [](const ExchangeSim::Request&) { return ExchangeSim::failure("5000", "broken", 500); });
    const auto login = [&] {
        auto out = await(
            app()->request(AppAPIEndPoint::loginOne(std::nullopt, "a@b.example", "Pa55wordInBody", std::nullopt)));
        EXPECT_EQ(out->calls, 1);
    };
    const auto direct = [&](const std::string& host) {
        int calls = 0;
        NetManager::sharedInstance()->request(
            host + "direct?token=TokenInQuery77&code=424242#424242", std::nullopt, std::nullopt, HTTPMethod::GET, false,
            10, [&](const Value&) { ++calls; },
            [&](NetRequestResultState, const std::optional<NetError>&) { ++calls; });
        EXPECT_TRUE(platform::RunLoop::runUntil([&] { return calls > 0; }, 10.0));
    };
    login();
    direct(server.httpUrl("/"));
    {
        const testsupport::RefusingPort refusing;
        const std::string host = "http://user:TokenInQuery77@127.0.0.1:" + std::to_string(refusing.port()) + "/";
        EXNetworkDoctor::shared()->appApihost = host;
        login();
        direct(host);
    }
    platform::setLogSink(previousSink);
    platform::setLogLevel(previousLevel);
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    EXPECT_NE(all.find("direct"), std::string::npos) << "the direct requests were logged:\n" << all;
    EXPECT_NE(all.find("login_in"), std::string::npos) << "the logins were logged:\n" << all;
    for (const auto& secret : secrets) EXPECT_EQ(all.find(secret), std::string::npos) << secret << " in\n" << all;
}

TEST(LoggableURL, KeepsSchemeHostAndPathOnly) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"https://api.example/v1/login?token=t&code=1", "https://api.example/v1/login"},
        {"https://api.example/v1/x#code=1", "https://api.example/v1/x"},
        {"https://me:pw@api.example:8443/p?q=1", "https://api.example:8443/p"},
        {"http://127.0.0.1:9000/", "http://127.0.0.1:9000/"},
        {"https://api.example/path/with@sign", "https://api.example/path/with@sign"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(loggableURL(in), out) << in;
}
