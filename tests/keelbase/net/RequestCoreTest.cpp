#include "keelbase/net/RequestCore.hpp"

#include <gtest/gtest.h>

#include "keelbase/net/RequestOutcome.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/support/ScriptedPeer.hpp"
#include "tests/support/TestSupport.hpp"

using Keelbase::ApiReply;
using Keelbase::ApiRequest;
using Keelbase::RequestCore;
using Keelbase::RequestError;
using platform::Value;

namespace {

// Secrets as both hosts' requests carry them: in headers, parameters, the
// query and the user part of an address.
const std::vector<std::string> kSecrets = {"TokSecret1", "Pa55word", "424242", "S1gnature", "QueryTok9", "UserPw7"};

ApiRequest secretRequest(const std::string& base) {
    ApiRequest request;
    request.name = "loginOne";
    request.url = base + "v6/user/login_in?token=QueryTok9";
    request.params = {
        {"loginPword", Value("Pa55word")}, {"smsAuthCode", Value("424242")}, {"sign", Value("S1gnature")}};
    request.headers = {{"exchange-token", "TokSecret1"}, {"ex_token", "TokSecret1"}};
    return request;
}

// Every log line written while it lives, at the most talkative level.
struct LogCapture {
    LogCapture() {
        platform::setLogLevel(platform::LogLevel::Debug);
        previous =
            platform::setLogSink([this](platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() {
        platform::setLogSink(previous);
        platform::setLogLevel(level);
    }
    std::string all() const {
        std::string text;
        for (const auto& line : lines) text += line + "\n";
        return text;
    }
    std::vector<std::string> lines;
    platform::LogLevel level = platform::logLevel();
    platform::LogSink previous;
};

struct Outcome {
    std::optional<ApiReply> reply;
    std::optional<RequestError> error;
    int calls = 0;
};

std::shared_ptr<Outcome> observe(const rx::Single<ApiReply>& single, rx::Disposable* keep = nullptr) {
    auto out = std::make_shared<Outcome>();
    auto d = single.subscribe([out](const ApiReply& r) { out->reply = r, ++out->calls; },
                              [out](const rx::Error& e) {
                                  if (auto* request = RequestError::from(e)) out->error = *request;
                                  ++out->calls;
                              });
    if (keep) *keep = d;
    return out;
}

RequestCore::Prepare prepared(ApiRequest request, int& ended) {
    return [request, &ended]() -> std::variant<RequestCore::Prepared, RequestError> {
        return RequestCore::Prepared{request, [&ended] { ++ended; }};
    };
}

}  // namespace

TEST(RequestCore, RepliesAndFailuresEndOnceAndNoSecretReachesALogLine) {
    testsupport::ScriptedPeer peer([](testsupport::ScriptedPeer::Connection& connection) {
        if (connection.readHead().empty()) return;
        connection.readFor(0.05);
        connection.write(
            "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 30\r\nConnection: close\r\n\r\n"
            R"({"code":"5000","msg":"broken"})");
        connection.holdOpen();
    });
    LogCapture log;
    auto core = RequestCore::create();
    int ended = 0;
    auto answered = observe(core->send(prepared(secretRequest(peer.url("http", "/")), ended)));
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return answered->calls > 0; }, testsupport::kWait));
    ASSERT_TRUE(answered->reply) << "a 500 is a reply, not a failure";
    EXPECT_EQ(answered->reply->statusCode, 500);
    EXPECT_EQ(answered->reply->method, "POST");
    EXPECT_EQ(ended, 1);

    const testsupport::RefusingPort refusing;
    const std::string refusedBase = "http://user:UserPw7@127.0.0.1:" + std::to_string(refusing.port()) + "/";
    auto refused = observe(core->send(prepared(secretRequest(refusedBase), ended)));
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return refused->calls > 0; }, testsupport::kWait));
    platform::RunLoop::runPending();
    ASSERT_TRUE(refused->error);
    EXPECT_EQ(refused->error->kind, RequestError::Kind::Transport);
    EXPECT_NE(refused->error->code, 0);
    EXPECT_EQ(refused->error->failingURL, "http://127.0.0.1:" + std::to_string(refusing.port()) + "/v6/user/login_in");
    EXPECT_EQ(refused->calls, 1);
    EXPECT_EQ(ended, 2);

    const std::string all = log.all();
    EXPECT_NE(all.find("request POST loginOne"), std::string::npos) << all;
    EXPECT_NE(all.find("reply POST loginOne"), std::string::npos) << all;
    EXPECT_NE(all.find("failure POST loginOne"), std::string::npos) << all;
    for (const auto& secret : kSecrets) EXPECT_EQ(all.find(secret), std::string::npos) << secret << " in\n" << all;
}

TEST(RequestCore, DisposingCancelsEndsOnceAndAnswersNothing) {
    testsupport::ScriptedPeer peer([](testsupport::ScriptedPeer::Connection& connection) {
        connection.readHead();
        connection.holdOpen();
    });
    auto core = RequestCore::create();
    int ended = 0;
    rx::Disposable keep;
    auto out = observe(core->send(prepared(secretRequest(peer.url("http", "/")), ended)), &keep);
    ASSERT_TRUE(platform::RunLoop::runUntil([&] { return peer.accepted() > 0; }, testsupport::kWait));
    keep.dispose();
    keep.dispose();
    EXPECT_EQ(ended, 1);
    platform::RunLoop::runUntil([] { return false; }, 0.3);
    EXPECT_EQ(out->calls, 0);
    EXPECT_EQ(ended, 1);
}

TEST(RequestCore, ARequestRefusedBeforeSendingFailsOnceAndSendsNothing) {
    testsupport::ScriptedPeer peer([](testsupport::ScriptedPeer::Connection& connection) { connection.readHead(); });
    auto core = RequestCore::create();
    int prepares = 0;
    auto single = core->send([&]() -> std::variant<RequestCore::Prepared, RequestError> {
        ++prepares;
        return RequestError::layer(RequestError::Kind::RequestMapping, 0, "no host", "");
    });
    EXPECT_EQ(prepares, 0) << "nothing is built before the result is subscribed";
    auto out = observe(single);
    platform::RunLoop::runPending();
    EXPECT_EQ(prepares, 1);
    ASSERT_TRUE(out->error);
    EXPECT_EQ(out->error->kind, RequestError::Kind::RequestMapping);
    EXPECT_EQ(out->calls, 1);
    platform::RunLoop::runUntil([] { return false; }, 0.1);
    EXPECT_EQ(peer.accepted(), 0);
}

// A success that carries none of what its row says it answers with is no
// answer: a refresh that frees a money action must have brought the records.
TEST(RequestCore, ASuccessWithoutTheRecordsItsRowAnswersWithFails) {
    struct Case {
        const char* what;
        const char* path;
        const char* body;
        bool answers;
    } cases[] = {
        {"no data", "order/list/new", R"({"code":"0","msg":"suc","data":null})", false},
        {"data missing", "order/list/new", R"({"code":"0","msg":"suc"})", false},
        {"the list missing", "order/list/new", R"({"code":"0","data":{"count":0}})", false},
        {"the list no list", "order/list/new", R"({"code":"0","data":{"orderList":{"a":1}}})", false},
        {"an empty list", "order/list/new", R"({"code":"0","data":{"orderList":[]}})", true},
        {"another pair's path", "lever/order/list/new", R"({"code":"0","data":{"count":0}})", false},
        {"an object key", "finance/v5/account_balance", R"({"code":"0","data":{"allCoinMap":{}}})", true},
        {"an object key null", "finance/v5/account_balance", R"({"code":"0","data":{"allCoinMap":null}})", false},
        {"a refusal is the stack's to read", "order/list/new", R"({"code":"500","msg":"System busy"})", true},
        {"a path that asks for nothing", "common/rate", R"({"code":"0","data":null})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string body = c.body;
        testsupport::ScriptedPeer peer([body](testsupport::ScriptedPeer::Connection& connection) {
            if (connection.readHead().empty()) return;
            connection.readFor(0.05);
            connection.write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                             std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
            connection.holdOpen();
        });
        auto core = RequestCore::create();
        int ended = 0;
        ApiRequest request;
        request.url = peer.url("http", "/") + c.path;
        auto out = observe(core->send(prepared(request, ended)));
        ASSERT_TRUE(platform::RunLoop::runUntil([&] { return out->calls > 0; }, testsupport::kWait));
        EXPECT_EQ(out->reply.has_value(), c.answers);
        if (!c.answers) {
            ASSERT_TRUE(out->error);
            EXPECT_EQ(out->error->kind, RequestError::Kind::JSONDecoding);
            EXPECT_FALSE(Keelbase::outcomeUnknown(*out->error)) << "the exchange answered";
        }
    }
}
