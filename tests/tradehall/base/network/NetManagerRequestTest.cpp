#include <gtest/gtest.h>

#include "exchange-sim/core/Server.hpp"
#include "keelbase/net/ReplyRows.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tradehall/base/core/network/EXLoadingPlugin.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/core/network/NetDefine.hpp"
#include "tradehall/base/core/network/NetManager.hpp"
#include "tradehall/base/core/stores/XUserDefault.hpp"

using namespace Tradehall;
using platform::Value;

namespace {

struct Answer {
    int calls = 0;
    std::optional<Value> reply;
    std::optional<NetRequestResultState> state;
    std::optional<NetError> error;
    bool tokenPresentAtFailure = false;
};

class DirectRequest : public ::testing::Test {
protected:
    void SetUp() override {
        ui.install();
        ASSERT_TRUE(server.start());
        server.registerEndpoint("direct", [this](const ExchangeSim::Request&) {
            return ExchangeSim::Reply{status, "application/json", body, {}};
        });
        EXPECT_TRUE(XUserDefault::setObject(Value("tok"), "token"));
        EXPECT_TRUE(XUserDefault::setObject(Value("quick"), "quickToken"));
    }
    void TearDown() override { server.stop(); }

    std::shared_ptr<Answer> send(bool showLoading = true, HTTPMethod method = HTTPMethod::POST) {
        auto answer = std::make_shared<Answer>();
        NetManager::sharedInstance()->request(
            server.httpUrl("/direct"), std::nullopt, signRequestParams({{"a", "1"}}), method, showLoading, 10,
            [answer](const Value& reply) {
                ++answer->calls;
                answer->reply = reply;
            },
            [answer](NetRequestResultState state, const std::optional<NetError>& error) {
                ++answer->calls;
                answer->state = state;
                answer->error = error;
                answer->tokenPresentAtFailure = XUserDefault::string("token").has_value();
            });
        return answer;
    }

    std::shared_ptr<Answer> sendAndWait(bool showLoading = true) {
        auto answer = send(showLoading);
        EXPECT_TRUE(platform::RunLoop::runUntil([&] { return answer->calls > 0; }, 10.0));
        platform::RunLoop::runPending();
        EXPECT_EQ(answer->calls, 1);
        return answer;
    }

    nettest::UIRecorder ui;
    ExchangeSim::Server server;
    int status = 200;
    std::string body;
};

}  // namespace

TEST_F(DirectRequest, ReplyTable) {
    struct Case {
        const char* name;
        std::string body;
        bool success;
        std::int64_t code;  // of the failure
        std::vector<std::string> toasts;
    };
    const std::vector<Case> cases = {
        {"numeric zero", R"({"code":0,"data":{}})", true, 0, {}},
        {"text zero", R"({"code":"0"})", true, 0, {}},
        {"10089", R"({"code":"10089","msg":"m"})", false, 10089, {"m"}},
        {"108001 as 104008", R"({"code":"108001","msg":"m"})", false, 104008, {"m"}},
        {"104008", R"({"code":"104008"})", false, 104008, {}},
        {"unlisted with msg", R"({"code":"20001","msg":"m"})", false, 20001, {"m(20001)"}},
        {"unlisted without msg", R"({"code":20002})", false, 20002, {}},
        {"code not a number", R"({"code":"abc","msg":"m"})", false, 10001, {"m(abc)"}},
        // Replies the manager cannot read still end the request.
        {"no code", R"({"msg":"m"})", false, 10001, {}},
        {"empty object", R"({})", false, 10001, {}},
        {"bare array", R"([1])", false, 10001, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui.toasts.clear();
        body = c.body;
        auto answer = sendAndWait();
        EXPECT_EQ(answer->reply.has_value(), c.success);
        if (!c.success) {
            ASSERT_TRUE(answer->error);
            EXPECT_EQ(answer->error->domain, "1");
            EXPECT_EQ(answer->error->code, c.code);
            EXPECT_EQ(answer->state, NetRequestResultState::NetFailure);
        }
        EXPECT_EQ(ui.toasts, c.toasts);
    }
}

// A direct request's large reply is read off the main queue and reaches its
// caller with the rows its path may hold.
TEST_F(DirectRequest, ALargeReplyIsReadOffTheMainQueueAndCutToItsPathsBound) {
    std::string messages = R"({"code":"0","data":[)";
    for (int i = 0; i < 10'000; ++i)
        messages += std::string(i ? "," : "") + R"({"content":"hello","id":)" + std::to_string(i) + "}";
    messages += "]}";
    ASSERT_GE(messages.size(), Keelbase::kLargeReplyBytes);
    server.registerEndpoint("chatMsg/message", [messages](const ExchangeSim::Request&) {
        return ExchangeSim::Reply{200, "application/json", messages, {}};
    });
    const auto before = Keelbase::largeReplyReads();
    auto answer = std::make_shared<Answer>();
    NetManager::sharedInstance()->request(
        server.httpUrl("/chatMsg/message"), std::nullopt, signRequestParams({{"orderId", "1"}}), HTTPMethod::POST,
        false, 10, [answer](const Value& reply) { ++answer->calls, answer->reply = reply; },
        [answer](NetRequestResultState, const std::optional<NetError>&) { ++answer->calls; });
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return answer->calls > 0; }, 10.0));
    ASSERT_TRUE(answer->reply);
    EXPECT_EQ(answer->reply->find("data")->array()->size(), 500u);
    const auto after = Keelbase::largeReplyReads();
    EXPECT_EQ(after.offMain, before.offMain + 1);
    EXPECT_EQ(after.onMain, before.onMain);
}

TEST_F(DirectRequest, DeletedAccountClearsCredentialsAndStillAnswers) {
    EXPECT_TRUE(XUserDefault::setObject(Value("g"), "gesturesPassword"));
    body = R"({"code":"110501","msg":"gone"})";
    auto answer = sendAndWait();
    ASSERT_TRUE(answer->error);
    EXPECT_EQ(answer->error->code, 110501);
    EXPECT_EQ(XUserDefault::string("gesturesPassword"), "");
    EXPECT_FALSE(XUserDefault::string("quickToken").has_value());
    EXPECT_TRUE(ui.toasts.empty());
}

TEST_F(DirectRequest, ExpiryFailsFirstThenLogsOut) {
    body = R"({"code":"3","msg":"x"})";
    auto answer = sendAndWait();
    ASSERT_TRUE(answer->error);
    EXPECT_EQ(*answer->error, NetError{});
    EXPECT_TRUE(answer->tokenPresentAtFailure);
    EXPECT_FALSE(XUserDefault::string("token").has_value());
    EXPECT_EQ(XUserDefault::string("quickToken"), "quick");
    // The screens stay under the login: the person comes back to them.
    EXPECT_EQ(ui.resets, 0);
    EXPECT_EQ(ui.placesKept, 1);
    EXPECT_EQ(ui.logins, 1);
}

TEST_F(DirectRequest, RefusedStatusToastsOnlyWithLoading) {
    status = 404;
    body = R"({"code":"0"})";
    auto shown = sendAndWait(true);
    EXPECT_EQ(shown->error->statusCode, 404);
    EXPECT_EQ(ui.toasts, std::vector<std::string>{"L:common_tip_networkDisconnect\n404"});
    ui.toasts.clear();
    sendAndWait(false);
    EXPECT_TRUE(ui.toasts.empty());
    status = 408;
    sendAndWait(true);
    EXPECT_EQ(ui.toasts, std::vector<std::string>{"L:long_time"});
}

TEST_F(DirectRequest, OverlayCountsWaitingRequests) {
    body = R"({"code":"0"})";
    // Held past the overlay's grace, so both wait under it.
    server.setDelay(1.0, "direct");
    auto slow = send(true);
    auto other = send(true);
    platform::RunLoop::advance(0.6);
    EXPECT_TRUE(ui.overlayVisible);
    EXPECT_EQ(ui.overlayShows, 1);
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return slow->calls + other->calls == 2; }, 10.0));
    EXPECT_FALSE(ui.overlayVisible);
    EXPECT_EQ(EXLoadingOverlay::shared().waiting(), 0);

    server.resetFaults();
    auto fast = sendAndWait(true);
    platform::RunLoop::advance(1.0);
    EXPECT_EQ(ui.overlayShows, 1);
}

TEST_F(DirectRequest, CookieDomainOfTheApiHost) {
    EXPECT_EQ(NetDefine::domain_host_url(), ".tradehall.example");
    EXPECT_EQ(NetDefine::getTartCaptcha(), "https://appapi.tradehall.example/common/tartCaptcha");
    EXNetworkDoctor::shared()->appApihost = "https://10.0.0.8:8001/";
    EXPECT_EQ(NetDefine::domain_host_url(), "10.0.0.8");
}
