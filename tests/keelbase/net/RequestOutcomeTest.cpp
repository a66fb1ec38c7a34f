#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "exchange-sim/core/Server.hpp"
#include "keelbase/net/RequestCore.hpp"
#include "keelbase/net/RequestError.hpp"
#include "keelbase/net/RequestOutcome.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/net/NetworkError.hpp"
#include "tests/support/ScriptedPeer.hpp"
#include "tests/support/TestSupport.hpp"

namespace {

using Keelbase::RequestError;
using Kind = RequestError::Kind;
namespace Code = platform::NetworkErrorCode;

// Sends one request through the kit's core: the failure, or none when it was answered.
std::optional<RequestError> sendThroughCore(const std::string& url, double timeout = testsupport::kWait) {
    auto core = Keelbase::RequestCore::create();
    auto failed = std::make_shared<std::optional<RequestError>>();
    auto answered = std::make_shared<bool>(false);
    Keelbase::ApiRequest request;
    request.name = "pay";
    request.url = url;
    (void)core
        ->send([request]() -> std::variant<Keelbase::RequestCore::Prepared, RequestError> {
            return Keelbase::RequestCore::Prepared{request, {}};
        })
        .subscribe([answered](const Keelbase::ApiReply&) { *answered = true; },
                   [failed, answered](const rx::Error& e) {
                       if (const auto* carried = RequestError::from(e)) *failed = *carried;
                       *answered = true;
                   });
    EXPECT_TRUE(platform::RunLoop::runUntil([&] { return *answered; }, timeout));
    return *failed;
}

// A failure whose outcome is unknown may have been carried out by the
// server; every other failure either never left or was answered.
TEST(RequestOutcome, OnlyATransportBreakAfterSendingLeavesTheOutcomeUnknown) {
    struct Row {
        const char* what;
        Kind kind;
        long long code;
        std::optional<int> status;
        bool unknown;
    } rows[] = {
        {"timed out", Kind::Transport, Code::TimedOut, std::nullopt, true},
        {"connection lost before the reply", Kind::Transport, Code::NetworkConnectionLost, std::nullopt, true},
        {"a broken reply", Kind::Transport, Code::BadServerResponse, std::nullopt, true},
        {"a reply past the size limit", Kind::Transport, Code::DataLengthExceedsMaximum, std::nullopt, true},
        {"a transport error of no known kind", Kind::Transport, Code::Unknown, std::nullopt, true},
        {"a code the platform does not name", Kind::Transport, -7777, std::nullopt, true},
        {"no network", Kind::Transport, Code::NotConnectedToInternet, std::nullopt, false},
        {"host not found, or a placeholder host", Kind::Transport, Code::CannotFindHost, std::nullopt, false},
        {"cannot connect", Kind::Transport, Code::CannotConnectToHost, std::nullopt, false},
        {"bad address", Kind::Transport, Code::BadURL, std::nullopt, false},
        {"unsupported address", Kind::Transport, Code::UnsupportedURL, std::nullopt, false},
        {"the handshake failed", Kind::Transport, Code::SecureConnectionFailed, std::nullopt, false},
        {"an untrusted certificate", Kind::Transport, Code::ServerCertificateUntrusted, std::nullopt, false},
        {"cancelled", Kind::Transport, Code::Cancelled, std::nullopt, false},
        {"a refused HTTP status", Kind::Transport, 0, 503, false},
        {"the request could not be built", Kind::RequestMapping, 0, std::nullopt, false},
        {"an envelope code", Kind::Server, 10001, std::nullopt, false},
        {"a reply that is no JSON", Kind::JSONDecoding, 0, 200, false},
        {"a reply the mapping refused", Kind::Mapping, 0, std::nullopt, false},
    };
    for (const auto& row : rows) {
        auto error = RequestError::layer(row.kind, row.code, row.what, "https://api.example/x");
        error.statusCode = row.status;
        EXPECT_EQ(Keelbase::outcomeUnknown(error), row.unknown) << row.what;
        EXPECT_EQ(Keelbase::outcomeUnknown(error.wrapped()), row.unknown) << row.what << ", carried in a stream";
    }
    // A stream failure that carries no request failure says nothing about one.
    EXPECT_FALSE(Keelbase::outcomeUnknown(rx::Error{Code::TimedOut, "timer", {}}));
}

// The rule read against what the transport really reports: a server that
// takes the request and closes without answering, or answers half, leaves
// the outcome unknown; a port that refuses the connection does not.
TEST(RequestOutcome, ADroppedOrCutReplyIsUnknownARefusedConnectionIsKnown) {
    struct Row {
        const char* what;
        const char* reply;  // what the server writes after reading the request, then it closes
        bool unknown;
    } rows[] = {
        {"closed without a word", "", true},
        {"closed in the middle of the head", "HTTP/1.1 200 OK\r\nContent-Le", true},
        {"closed in the middle of the body", "HTTP/1.1 200 OK\r\nContent-Length: 40\r\n\r\n{\"code\":\"0\"", true},
        {"no HTTP at all", "garbage\r\n\r\n", true},
    };
    const auto send = [](const std::string& url) { return sendThroughCore(url); };
    for (const auto& row : rows) {
        testsupport::ScriptedPeer peer([reply = std::string(row.reply)](testsupport::ScriptedPeer::Connection& c) {
            if (c.readHead().empty()) return;
            if (!reply.empty()) c.write(reply);
            c.end();
        });
        const auto failed = send(peer.url("http", "/pay"));
        ASSERT_TRUE(failed) << row.what;
        EXPECT_EQ(Keelbase::outcomeUnknown(*failed), row.unknown) << row.what << ": code " << failed->code;
    }
    const testsupport::RefusingPort refusing;
    const auto refused = send("http://127.0.0.1:" + std::to_string(refusing.port()) + "/pay");
    ASSERT_TRUE(refused);
    EXPECT_FALSE(Keelbase::outcomeUnknown(*refused)) << "code " << refused->code;
}

}  // namespace

namespace {

// The exchange's scripted faults mean in this process what they mean on the
// wire: a dropped reply leaves the exchange having acted and the outcome
// unknown; a drop before handling fails the same way with nothing done; a
// delay holds the reply on the clock; a stopped exchange's port refuses.
TEST(RequestOutcome, TheExchangesFaultsKeepTheirMeaningInThisProcess) {
    ExchangeSim::Server server;
    int handled = 0;
    server.registerEndpoint("/pay", [&](const ExchangeSim::Request&) {
        ++handled;
        return ExchangeSim::success();
    });
    ASSERT_TRUE(server.start());
    const std::string url = server.httpUrl("/pay");

    server.dropReplies(1, "/pay");
    auto failed = sendThroughCore(url);
    ASSERT_TRUE(failed);
    EXPECT_TRUE(Keelbase::outcomeUnknown(*failed)) << "code " << failed->code;
    EXPECT_EQ(handled, 1) << "the exchange acted";

    server.dropRequests(1, "/pay");
    failed = sendThroughCore(url);
    ASSERT_TRUE(failed);
    EXPECT_TRUE(Keelbase::outcomeUnknown(*failed)) << "the client cannot tell the two apart";
    EXPECT_EQ(handled, 1) << "nothing was handled";

    server.setDelay(4, "/pay");
    const auto start = platform::RunLoop::now();
    EXPECT_FALSE(sendThroughCore(url));
    EXPECT_DOUBLE_EQ(platform::RunLoop::now() - start, 4) << "the reply waited on the clock";
    EXPECT_EQ(handled, 2);
    server.resetFaults();

    server.stop();
    failed = sendThroughCore(url);
    ASSERT_TRUE(failed);
    EXPECT_FALSE(Keelbase::outcomeUnknown(*failed)) << "code " << failed->code;
}

}  // namespace
