/*
 * Runs the HTTP client against servers on this machine and checks what comes back, what reached
 * the server and which connections were used. ExchangeSim::Server answers ordinary requests, while
 * ScriptedPeer writes raw bytes for broken, oddly framed or endless replies, and
 * KeptConnectionsPeer builds on it to count connections. Completions are delivered through the
 * main queue, so a test sends, then pumps RunLoop until its callback has stored a result. A result
 * holds either a response, whatever its status, or an error with a code. Callbacks and server
 * handlers capture test locals by reference, so those locals must outlive them.
 */
#include "platform/net/HTTPClient.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <boost/json.hpp>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "exchange-sim/core/Server.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/net/LocalTransport.hpp"
#include "tests/support/ScriptedPeer.hpp"
#include "tests/support/TestSupport.hpp"

namespace {

using platform::HTTPClient;
using platform::HTTPRequest;
using platform::HTTPResult;
using platform::RunLoop;
namespace Code = platform::NetworkErrorCode;

using testsupport::kWait;

// Gives each test its own running server, client and completion counter. The client is declared
// after the server and so is destroyed before it.
class HTTPClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Reports back what arrived, so a test can check the request as the server saw it and not
        // just as it was built.
        server.registerEndpoint("/echo", [](const ExchangeSim::Request& request) {
            boost::json::object data;
            data["method"] = request.method;
            data["params"] = request.params;
            data["token"] = request.header("exchange-token");
            data["contentType"] = request.header("content-type");
            return ExchangeSim::success(data);
        });
        ASSERT_TRUE(server.start());
    }

    // Endpoints may point into the test, so the server's thread ends with it.
    void TearDown() override { server.stop(); }

    // Sends and waits for the one completion; counts every completion seen.
    HTTPResult sendAndWait(HTTPRequest request) {
        // Doubles as the finished flag: it is empty until the completion runs.
        std::optional<HTTPResult> result;
        client->send(std::move(request), [&](const HTTPResult& r) {
            ++completions;
            onMainThread = platform::DispatchQueue::isMainThread();
            result = r;
        });
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns one. After a failed wait the caller gets an empty HTTPResult.
        EXPECT_TRUE(RunLoop::runUntil([&] { return result.has_value(); }, kWait));
        return result.value_or(HTTPResult{});
    }

    static platform::Value parse(const std::string& body) {
        auto value = platform::json::parse(body);
        EXPECT_TRUE(value.has_value()) << body;
        return value.value_or(platform::Value());
    }

    ExchangeSim::Server server;
    std::shared_ptr<HTTPClient> client = HTTPClient::create();
    // Adds up over all sends of one test, so a completion that ran twice shows as a count that is
    // too high.
    int completions = 0;
    bool onMainThread = false;
};

TEST_F(HTTPClientTest, PostJsonRoundTripAnswersOnceOnTheMainThread) {
    auto request = HTTPRequest::postJSON(
        server.httpUrl("/echo"), platform::Value(platform::ValueObject{{"symbol", "btcusdt"}, {"pageSize", 20}}));
    request.setHeader("exchange-token", "abc");
    const HTTPResult result = sendAndWait(request);

    ASSERT_TRUE(result.ok());
    EXPECT_FALSE(result.error);
    EXPECT_EQ(result.response->statusCode, 200);
    EXPECT_EQ(result.response->url, server.httpUrl("/echo"));
    EXPECT_EQ(result.response->header("content-type"), "application/json");
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(onMainThread);

    auto body = boost::json::parse(result.response->body).as_object();
    EXPECT_EQ(body["code"], "0");
    EXPECT_EQ(body["msg"], "suc");
    auto& data = body["data"].as_object();
    EXPECT_EQ(data["method"], "POST");
    EXPECT_EQ(data["token"], "abc");
    EXPECT_EQ(data["contentType"], "application/json");
    // Compared as parsed JSON, so the order of the keys does not matter, but pageSize must still
    // be the number 20 and not a text.
    EXPECT_EQ(data["params"], boost::json::parse(R"({"symbol":"btcusdt","pageSize":20})"));
}

TEST_F(HTTPClientTest, GetQueryTextsArriveIntactThroughPercentEncoding) {
    // The last value holds the characters that structure a query (&, = and ?), a space and a
    // letter outside ASCII. Left unencoded, the & would split it into two parameters.
    const HTTPResult result =
        sendAndWait(HTTPRequest::get(server.httpUrl("/echo"), {{"id", "7"}, {"lan", "zh_CN"}, {"q", "a b&c=d/é?"}}));
    ASSERT_TRUE(result.ok());
    auto data = boost::json::parse(result.response->body).at("data");
    EXPECT_EQ(data.at("method"), "GET");
    EXPECT_EQ(data.at("params"), boost::json::parse(R"({"id":"7","lan":"zh_CN","q":"a b&c=d/é?"})"));
}

TEST_F(HTTPClientTest, ErrorStatusesStillDeliverStatusAndBody) {
    // An endpoint that throws must still produce a reply, which the table below expects as status
    // 500.
    server.registerEndpoint(
        "/broken", [](const ExchangeSim::Request&) -> ExchangeSim::Reply { throw std::runtime_error("boom"); });
    server.registerEndpoint("/refused",
                            [](const ExchangeSim::Request&) { return ExchangeSim::failure("10002", "expired", 401); });
    struct Case {
        std::string path;
        std::string body;
        int status;
        std::string code;
    };
    const std::vector<Case> cases = {
        {"/no/such/path", "{}", 404, "404"},
        {"/broken", "{}", 500, "500"},
        {"/echo", "{not json", 400, "400"},
        {"/refused", "{}", 401, "10002"},
    };
    for (const auto& c : cases) {
        HTTPRequest request;
        request.method = "POST";
        request.url = server.httpUrl(c.path);
        request.body = c.body;
        const HTTPResult result = sendAndWait(request);
        // ok() means that a reply arrived, not that its status was a good one; 401, 404 and 500
        // all pass here. Callers have to look at statusCode themselves.
        ASSERT_TRUE(result.ok()) << c.path;
        EXPECT_EQ(result.response->statusCode, c.status) << c.path;
        // The code in the body can differ from the status: /refused answers with status 401 but
        // code 10002.
        EXPECT_EQ(boost::json::parse(result.response->body).at("code"), c.code.c_str()) << c.path;
    }
    // One completion per case, counted over the whole loop.
    EXPECT_EQ(completions, static_cast<int>(cases.size()));
}

TEST_F(HTTPClientTest, RefusedConnectionFailsWithCannotConnect) {
    const testsupport::RefusingPort refusing;
    ASSERT_NE(refusing.port(), 0);
    const std::uint16_t closedPort = refusing.port();
    const HTTPResult result = sendAndWait(HTTPRequest::get("http://127.0.0.1:" + std::to_string(closedPort) + "/echo"));
    ASSERT_TRUE(result.error);
    // A failed exchange has an error and no response at all, not a response with an empty status.
    EXPECT_FALSE(result.response);
    EXPECT_EQ(result.error->code, Code::CannotConnectToHost);
    EXPECT_EQ(completions, 1);
}

TEST_F(HTTPClientTest, ReplySlowerThanTheTimeoutFailsWithTimedOut) {
    server.setDelay(3.0, "/echo");
    auto request = HTTPRequest::get(server.httpUrl("/echo"));
    // The server waits fifteen times as long as this, so the reply cannot win the race.
    request.timeout = 0.2;
    const HTTPResult result = sendAndWait(request);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->code, Code::TimedOut);
    EXPECT_EQ(result.error->message, "The request timed out.");
}

TEST_F(HTTPClientTest, ClientTimeoutAppliesWhenTheRequestSetsNone) {
    // Replaces the fixture's client. The request below sets no timeout of its own, so the 0.2
    // seconds given here must apply.
    client = HTTPClient::create({.timeout = 0.2, .defaultHeaders = {}});
    server.setDelay(3.0);
    const HTTPResult result = sendAndWait(HTTPRequest::get(server.httpUrl("/echo")));
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->code, Code::TimedOut);
}

TEST_F(HTTPClientTest, ConnectionClosedWithoutReplyFailsWithConnectionLost) {
    server.dropRequests(1, "/echo");
    // A post is not sent again after its connection drops, so the single dropped request surfaces
    // as an error instead of being hidden by a second try.
    const HTTPResult result = sendAndWait(HTTPRequest::postJSON(server.httpUrl("/echo"), platform::ValueObject{}));
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->code, Code::NetworkConnectionLost);
}

TEST_F(HTTPClientTest, UnusableAddressesFailLocallyAndLater) {
    struct Case {
        std::string url;
        int code;
    };
    // The codes separate three kinds of failure: text without a usable scheme and host, a scheme
    // this client does not speak, and a host that cannot be found. The last entry shows that
    // capitals and a trailing dot in the host name make no difference.
    const std::vector<Case> cases = {
        {"", Code::BadURL},
        {"not a url", Code::BadURL},
        {"http:///common/kv", Code::BadURL},
        {"ftp://127.0.0.1/file", Code::UnsupportedURL},
        {"ws://127.0.0.1/stream", Code::UnsupportedURL},
        {"https://placeholder.invalid/order/list", Code::CannotFindHost},
        {"http://API.Invalid./x", Code::CannotFindHost},
    };
    for (const auto& c : cases) {
        std::optional<HTTPResult> result;
        client->send(HTTPRequest::get(c.url), [&](const HTTPResult& r) { result = r; });
        // Checked before the run loop gets a turn. A caller may rely on send returning before its
        // completion runs, even when the request fails at once.
        EXPECT_FALSE(result) << "the failure must not run inside send: " << c.url;
        ASSERT_TRUE(RunLoop::runUntil([&] { return result.has_value(); }, kWait)) << c.url;
        ASSERT_TRUE(result->error) << c.url;
        EXPECT_EQ(result->error->code, c.code) << c.url;
    }
    EXPECT_EQ(server.requestCount(), 0u);
}

// With outside hosts off, as every test runs, a host that is not this
// machine is refused before any lookup; this one's addresses still go through.
TEST_F(HTTPClientTest, AnOutsideHostIsRefusedBeforeAnyLookupWhileThisMachineIsReached) {
    platform::setOutsideHostsReachable(false);
    std::optional<HTTPResult> result;
    client->send(HTTPRequest::get("https://appapi.tradehall.example/common/rate"),
                 [&](const HTTPResult& r) { result = r; });
    // Read straight after send and before the run loop runs, so it shows that the refusal was
    // decided without giving the network any work.
    EXPECT_EQ(RunLoop::outsideWork().underWay, 0u) << "handed to the network thread";
    ASSERT_TRUE(RunLoop::runUntil([&] { return result.has_value(); }, kWait));
    ASSERT_TRUE(result->error);
    EXPECT_EQ(result->error->code, Code::CannotFindHost);

    // Covers the name and both the IPv4 and IPv6 loopback addresses.
    for (const char* host : {"127.0.0.1", "localhost", "::1"}) EXPECT_FALSE(platform::outsideHostRefusal(host)) << host;
    EXPECT_TRUE(sendAndWait(HTTPRequest::get(server.httpUrl("/echo"))).ok());
}

TEST_F(HTTPClientTest, CancelledRequestNeverCompletes) {
    server.setDelay(0.3, "/slow");
    server.registerEndpoint("/slow", [](const ExchangeSim::Request&) { return ExchangeSim::success(); });
    bool cancelledRan = false;
    auto task =
        client->send(HTTPRequest::get(server.httpUrl("/slow")), [&](const HTTPResult&) { cancelledRan = true; });
    task->cancel();
    EXPECT_TRUE(task->isCancelled());

    // A later request to the same slow path finishes after the cancelled one would have.
    const HTTPResult later = sendAndWait(HTTPRequest::get(server.httpUrl("/slow")));
    EXPECT_TRUE(later.ok());
    EXPECT_FALSE(cancelledRan);
    // Cancelled and finished are separate states: a task whose completion was suppressed does not
    // report itself finished.
    EXPECT_FALSE(task->isFinished());
}

TEST_F(HTTPClientTest, CancelAfterTheReplyIsQueuedStillSuppressesIt) {
    bool ran = false;
    auto task = client->send(HTTPRequest::get(server.httpUrl("/echo")), [&](const HTTPResult&) { ran = true; });
    // Waits, without running the main queue, until the reply is queued there.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kWait);
    while (RunLoop::pendingCount() == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    // The reply has already crossed to the main queue but has not run. A check for cancellation
    // made only while queueing would come too late from here on.
    ASSERT_EQ(RunLoop::pendingCount(), 1u);
    task->cancel();
    // Gives the queued reply its chance to run; without this call the test would pass even if
    // cancelling did nothing.
    RunLoop::runPending();
    EXPECT_FALSE(ran);
    EXPECT_FALSE(task->isFinished());
}

TEST_F(HTTPClientTest, CancelAllStopsEveryPendingRequestOfTheClient) {
    server.setDelay(0.3, "/echo");
    int ran = 0;
    // The returned tasks are dropped, so cancelAll has to reach requests that the caller holds no
    // handle to.
    for (int i = 0; i < 3; ++i)
        client->send(HTTPRequest::get(server.httpUrl("/echo")), [&](const HTTPResult&) { ++ran; });
    client->cancelAll();

    // A second client sends to the same delayed endpoint afterwards. Its reply shows that
    // cancelAll is limited to one client, and it gives the cancelled three time to show up if they
    // were still alive.
    auto other = HTTPClient::create();
    bool otherDone = false;
    other->send(HTTPRequest::get(server.httpUrl("/echo")), [&](const HTTPResult& r) { otherDone = r.ok(); });
    ASSERT_TRUE(RunLoop::runUntil([&] { return otherDone; }, kWait));
    EXPECT_EQ(ran, 0);
}

TEST_F(HTTPClientTest, DefaultHeadersGiveWayToTheRequestsOwn) {
    client = HTTPClient::create({.timeout = 10, .defaultHeaders = {{"exchange-token", "default"}}});
    auto plain = sendAndWait(HTTPRequest::get(server.httpUrl("/echo")));
    ASSERT_TRUE(plain.ok());
    EXPECT_EQ(boost::json::parse(plain.response->body).at("data").at("token"), "default");

    auto request = HTTPRequest::get(server.httpUrl("/echo"));
    // Spelled with other capitals than the default. Header names compare without regard to case,
    // so this has to replace the default rather than travel beside it.
    request.setHeader("Exchange-Token", "own");
    auto own = sendAndWait(request);
    ASSERT_TRUE(own.ok());
    EXPECT_EQ(boost::json::parse(own.response->body).at("data").at("token"), "own");
}

TEST_F(HTTPClientTest, DownloadWritesOnlySuccessfulBodiesToTheDestination) {
    server.registerEndpoint("/lang/en.json", [](const ExchangeSim::Request&) {
        ExchangeSim::Reply reply;
        reply.body = R"({"hello":"Hello"})";
        return reply;
    });
    const auto dir = testsupport::makeTempDir("download");
    auto request = HTTPRequest::get(server.httpUrl("/lang/en.json"));
    request.destination = dir / "en.json";
    auto result = sendAndWait(request);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.response->file, dir / "en.json");
    std::ifstream in(dir / "en.json");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), R"({"hello":"Hello"})");

    auto missing = HTTPRequest::get(server.httpUrl("/lang/xx.json"));
    missing.destination = dir / "xx.json";
    result = sendAndWait(missing);
    // A 404 is still a delivered reply, but its body must not end up in the file: file stays empty
    // and nothing is created at the destination.
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.response->statusCode, 404);
    EXPECT_TRUE(result.response->file.empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "xx.json"));
    // Only en.json may remain. A temporary file left by either download would raise the count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << "no partial files are left";
}

TEST_F(HTTPClientTest, PutSendsRawBytesWithTheirType) {
    std::string seen;
    // The handler fills seen before it returns its reply, and the test reads it only after that
    // reply has arrived.
    server.registerEndpoint("/bucket/key.png", [&seen](const ExchangeSim::Request& request) {
        seen = request.method + " " + request.header("content-type") + " " + request.body;
        return ExchangeSim::success();
    });
    auto result = sendAndWait(HTTPRequest::put(server.httpUrl("/bucket/key.png"), "PNGDATA", "image/png"));
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(seen, "PUT image/png PNGDATA");
}

TEST(HTTPResponseTest, SuggestedFilenameIsAPlainBaseNameOrNothing) {
    struct Case {
        std::string disposition;
        std::string url;
        std::string expected;
    };
    // A directory part is cut off, so ../../etc/passwd becomes passwd, while "..", a leading dot
    // or a space gives nothing. Without a disposition the last part of the address is used, minus
    // its query. A rejected disposition does not fall back to the address, which ends in "a" in
    // those cases.
    const std::vector<Case> cases = {
        {"attachment; filename=\"updateV3.json\"", "https://x.test/a", "updateV3.json"},
        {"attachment; filename=lines.json; size=3", "https://x.test/a", "lines.json"},
        {"", "https://x.test/domain/update_7.json?sig=1", "update_7.json"},
        {"attachment; filename=\"../../etc/passwd\"", "https://x.test/a", "passwd"},
        {"attachment; filename=\"..\"", "https://x.test/a", ""},
        {"attachment; filename=\".profile\"", "https://x.test/a", ""},
        {"attachment; filename=\"a b.json\"", "https://x.test/a", ""},
        {"", "https://x.test/", ""},
    };
    for (const auto& c : cases) {
        platform::HTTPResponse response;
        response.url = c.url;
        // The header is left out entirely for the cases that test the address.
        if (!c.disposition.empty()) response.headers.emplace_back("Content-Disposition", c.disposition);
        EXPECT_EQ(response.suggestedFilename(), c.expected) << c.disposition << " " << c.url;
    }
}

// A reply that starts out valid and then goes on inside a line that never ends.
struct HostileReplyCase {
    const char* what;
    std::string head;
    std::string endless;  // written over and over after the head
};

TEST(HTTPClientHostileServerTest, EndlessHeadOrChunkLineFailsOnceItsBufferIsFullNotAtTheTimeout) {
    // None of the repeated pieces contains a line break, so the line being read stays open. In the
    // digits case the chunk size is 0 however many digits follow, so a check on the number's value
    // alone would not stop it.
    const std::vector<HostileReplyCase> cases = {
        {"chunk-size line", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1;x=", std::string(64 * 1024, 'a')},
        {"chunk-size digits", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", std::string(64 * 1024, '0')},
        {"header line", "HTTP/1.1 200 OK\r\nX-Pad: ", std::string(64 * 1024, 'a')},
        {"status line", "HTTP/1.1 200 ", std::string(64 * 1024, 'a')},
    };
    for (const auto& c : cases) {
        // Atomic because the peer's handler adds to it while the test reads it.
        std::atomic<std::size_t> sent{0};
        testsupport::ScriptedPeer peer([&](testsupport::ScriptedPeer::Connection& connection) {
            if (connection.readHead().empty() || !connection.write(c.head)) return;
            // Up to 64 MiB, far past any buffer the client should keep.
            while (!connection.stopping() && sent < (64u << 20) && connection.write(c.endless))
                sent += c.endless.size();
            // Keeps the connection open, so a close by the server cannot be what ends the request.
            connection.holdOpen();
        });
        auto client = HTTPClient::create();
        auto request = HTTPRequest::get(peer.url("http", "/reply"));
        // Set long so that a client which merely waits for its timeout is not mistaken for one
        // that noticed the full buffer.
        request.timeout = 120;
        std::optional<HTTPResult> result;
        client->send(request, [&](const HTTPResult& r) { result = r; });
        ASSERT_TRUE(RunLoop::runUntil([&] { return result.has_value(); }, 2 * kWait)) << c.what;
        ASSERT_TRUE(result->error) << c.what;
        EXPECT_EQ(result->error->code, Code::DataLengthExceedsMaximum) << c.what;
        // 16 MiB is 256 of the 64 KiB pieces. The limit is generous because sent also counts bytes
        // that were written but still sit in socket buffers.
        EXPECT_LT(sent.load(), 16u << 20) << c.what << ": the client stopped reading early";
    }
}

// One reply as raw bytes and what the client should make of it. An empty parts list means the head
// is all that is written before the connection ends.
struct FramedReplyCase {
    const char* what;
    const char* method;
    std::string head;
    // Written after the head, each part in a write of its own.
    std::vector<std::string> parts;
    std::optional<std::string> body;  // nothing: the exchange fails
    // Looked at only when body holds nothing.
    int error = Code::Unknown;
};

// A body that spans many reads, so the head's read carries some of it and
// the rest comes in pieces of whatever size the socket gives.
std::string patterned(std::size_t size) {
    std::string text(size, '\0');
    // Each byte steps seven letters on, and i / 4096 shifts the pattern by one more letter per
    // block, so swapped or repeated blocks do not match. Byte 4096 is 'v' (28673 % 26 = 21), where
    // the plain pattern would give 'u'.
    for (std::size_t i = 0; i < size; ++i) text[i] = static_cast<char>('a' + (i * 7 + i / 4096) % 26);
    return text;
}

// The last piece may be shorter: ten bytes in slices of four give 4, 4 and 2. An empty text gives
// no slices, and size must not be 0 or the loop would not advance.
std::vector<std::string> slices(const std::string& text, std::size_t size) {
    std::vector<std::string> out;
    for (std::size_t at = 0; at < text.size(); at += size) out.push_back(text.substr(at, size));
    return out;
}

// Writes each slice as its length in hexadecimal, a line break, the bytes and another line break;
// 70000 is written as 11170. The closing chunk of length 0 ends the body, so no slice may be
// empty, which slices ensures.
std::string chunked(const std::string& text, std::size_t size) {
    std::string out;
    for (const auto& slice : slices(text, size)) {
        std::ostringstream line;
        line << std::hex << slice.size() << "\r\n";
        out += line.str() + slice + "\r\n";
    }
    return out + "0\r\n\r\n";
}

TEST(HTTPClientFramingTest, ABodyArrivesWholeHoweverItIsFramedAndACutOneFails) {
    const std::string large = patterned(3u << 20);
    // Includes the blank line that ends the head, so body bytes can follow it directly.
    const std::string length = "Content-Length: " + std::to_string(large.size()) + "\r\n\r\n";
    // The first cases carry the same 3 MiB under different framing and cuts; the split one breaks
    // off inside the header name, after "Content-Le". A 204 has no body, nor does the answer to
    // HEAD, whose length of 5000 must not make the client wait. The cut ones promise more than
    // they send, such as 10 bytes with 3 delivered, and must fail rather than hand over a part.
    // The last is refused for its announced length, although only three bytes follow.
    const std::vector<FramedReplyCase> cases = {
        {"length, with the head", "GET", "HTTP/1.1 200 OK\r\n" + length + large, {}, large},
        {"length, in small writes", "GET", "HTTP/1.1 200 OK\r\n" + length, slices(large, 1000), large},
        {"length, head split from its blank line", "GET", "HTTP/1.1 200 OK\r\n" + length.substr(0, 10),
         {length.substr(10) + large.substr(0, 2), large.substr(2)}, large},
        {"chunked", "GET", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", {chunked(large, 70000)}, large},
        {"until the close", "GET", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", slices(large, 500000), large},
        {"empty", "GET", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", {}, ""},
        {"no content", "GET", "HTTP/1.1 204 No Content\r\n\r\n", {}, ""},
        {"head of a request for the head", "HEAD", "HTTP/1.1 200 OK\r\nContent-Length: 5000\r\n\r\n", {}, ""},
        {"cut short", "GET", "HTTP/1.1 200 OK\r\n" + length, {large.substr(0, large.size() / 2)}, std::nullopt,
         Code::NetworkConnectionLost},
        {"cut in its head's read", "GET", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc", {}, std::nullopt,
         Code::NetworkConnectionLost},
        {"longer than any reply may be", "GET", "HTTP/1.1 200 OK\r\nContent-Length: 70000000\r\n\r\n", {"abc"},
         std::nullopt, Code::DataLengthExceedsMaximum},
    };
    for (const auto& c : cases) {
        testsupport::ScriptedPeer peer([&](testsupport::ScriptedPeer::Connection& connection) {
            if (connection.readHead().empty() || !connection.write(c.head)) return;
            for (const auto& part : c.parts)
                if (!connection.write(part)) return;
            // Ending the connection completes the body that runs until the close and makes the cut
            // ones recognisable as cut.
            connection.end();
        });
        auto client = HTTPClient::create();
        HTTPRequest request = HTTPRequest::get(peer.url("http", "/reply"));
        request.method = c.method;
        std::optional<HTTPResult> result;
        client->send(request, [&](const HTTPResult& r) { result = r; });
        ASSERT_TRUE(RunLoop::runUntil([&] { return result.has_value(); }, kWait)) << c.what;
        if (!c.body) {
            ASSERT_TRUE(result->error) << c.what;
            EXPECT_EQ(result->error->code, c.error) << c.what;
            // A failed exchange has no response to compare.
            continue;
        }
        ASSERT_TRUE(result->ok()) << c.what << ": " << (result->error ? result->error->message : "");
        EXPECT_EQ(result->response->body.size(), c.body->size()) << c.what;
        // Compared inside EXPECT_TRUE so that a mismatch does not print two texts of 3 MiB.
        EXPECT_TRUE(result->response->body == *c.body) << c.what;
    }
}

TEST(HTTPClientHeaderInjectionTest, HeaderWithALineBreakOrBadNameFailsLocallyAndSendsNothing) {
    // Would answer any request with success, so a bad header that got through would show up as a
    // missing error.
    testsupport::ScriptedPeer peer([](testsupport::ScriptedPeer::Connection& connection) {
        if (!connection.readHead().empty()) connection.write("HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n\r\n");
    });
    // Covers a line break as CR LF, LF alone and CR alone, then a zero byte, then names that
    // contain a space or a line break or are empty. The zero byte needs the explicit length 7, or
    // the string would end after "abc".
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"exchange-token", "abc\r\nX-Admin: 1"},
        {"exchange-token", "abc\nGET /second HTTP/1.1"},
        {"exchange-token", "abc\rdef"},
        {"exchange-token", std::string("abc\0def", 7)},
        {"bad name", "1"},
        {"X-Split:\r\nY", "1"},
        {"", "1"},
    };
    auto client = HTTPClient::create();
    for (const auto& [name, value] : bad) {
        HTTPRequest request = HTTPRequest::get(peer.url("http", "/"));
        // Put straight into the list without setHeader, so it is sending that has to catch it.
        request.headers.emplace_back(name, value);
        std::optional<HTTPResult> result;
        client->send(request, [&](const HTTPResult& r) { result = r; });
        ASSERT_TRUE(RunLoop::runUntil([&] { return result.has_value(); }, kWait)) << name;
        ASSERT_TRUE(result->error) << name;
        EXPECT_NE(result->error->message.find("nothing was sent"), std::string::npos) << result->error->message;
        EXPECT_EQ(result->error->message.find("abc"), std::string::npos) << "the value stays out of the message";
    }
    // Default headers are held to the same rule.
    auto withDefaults = HTTPClient::create({.timeout = 60, .defaultHeaders = {{"exchange-token", "a\r\nb"}}});
    std::optional<HTTPResult> result;
    withDefaults->send(HTTPRequest::get(peer.url("http", "/")), [&](const HTTPResult& r) { result = r; });
    ASSERT_TRUE(RunLoop::runUntil([&] { return result.has_value(); }, kWait));
    EXPECT_TRUE(result->error);
    // Not even a connection may have been opened. This has to be checked before the good request
    // below, which does connect.
    EXPECT_EQ(peer.accepted(), 0);

    // A clean header still goes out.
    HTTPRequest good = HTTPRequest::get(peer.url("http", "/"));
    // Spaces and tabs inside a value are allowed; the rule is not simply to refuse every control
    // character.
    good.setHeader("exchange-token", "abc def\t1");
    // Without this the wait below would end at once on the error left from the request before.
    result.reset();
    client->send(good, [&](const HTTPResult& r) { result = r; });
    ASSERT_TRUE(RunLoop::runUntil([&] { return result.has_value(); }, kWait));
    ASSERT_TRUE(result->ok());
    EXPECT_EQ(result->response->statusCode, 204);
}

}  // namespace

// A server that answers on kept connections and counts what reaches it. Its
// first connection, after the first reply, does what the case asks.
enum class AfterFirstReply {
    // Requests on the first connection are answered for as long as the client sends them.
    staysOpen,
    closes,            // the server closes the idle connection
    dropsTheNext,      // the next request arrives and the connection is closed unanswered
    dropsEveryOther,   // as above, and every later connection drops its first request too
};

// Plays the server's side of connection reuse. Its handler runs once per connection, numbers the
// connection and then loops over the requests on it, recording each as arrived and, if it replies,
// as answered. The test reads these counts from its own thread, so the counters are atomic and the
// lists are guarded by the mutex.
class KeptConnectionsPeer {
public:
    explicit KeptConnectionsPeer(AfterFirstReply after)
        : peer_([this, after](testsupport::ScriptedPeer::Connection& c) {
              // Taking the number and raising the count in one atomic step gives each connection
              // an index of its own, with 0 for the first.
              const int index = connections_++;
              for (int n = 0;; ++n) {
                  const std::string target = readRequest(c);
                  // An empty target means that the client ended the connection, not the server;
                  // the idle tests wait for this count.
                  if (target.empty()) {
                      ++closedByClient_;
                      return;
                  }
                  {
                      std::lock_guard lock(mutex_);
                      // Recorded before the decision to drop, so a dropped request counts as
                      // arrived but not as answered.
                      arrived_.push_back(target);
                  }
                  // n counts requests within one connection. The first connection drops its second
                  // request, unless it stays open; with dropsEveryOther each later connection also
                  // drops its very first, so a repeated request fails again.
                  const bool drop = (index == 0 && n == 1 && after != AfterFirstReply::staysOpen) ||
                                    (index > 0 && n == 0 && after == AfterFirstReply::dropsEveryOther);
                  if (drop) return c.end();
                  // Counted before it is written: the client may read the reply
                  // and the test ask for the count before this thread goes on.
                  {
                      std::lock_guard lock(mutex_);
                      answered_.push_back(target);
                  }
                  if (!c.write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok")) {
                      std::lock_guard lock(mutex_);
                      // Takes back the entry made above when the write fails. The search runs from
                      // the end; base() points one past the element found, hence the - 1.
                      answered_.erase(std::find(answered_.rbegin(), answered_.rend(), target).base() - 1);
                      return;
                  }
                  // The reply has been sent in full, so the client may keep the connection and
                  // find it closed only when it next wants to use it.
                  if (index == 0 && n == 0 && after == AfterFirstReply::closes) return c.end();
              }
          }) {}

    std::string url(const std::string& path) const { return peer_.url("http", path); }
    int connections() const { return connections_; }
    int closedByClient() const { return closedByClient_; }
    // How many requests for `target` arrived, and how many were answered.
    int arrived(const std::string& target) {
        std::lock_guard lock(mutex_);
        return static_cast<int>(std::count(arrived_.begin(), arrived_.end(), target));
    }
    int answered(const std::string& target) {
        std::lock_guard lock(mutex_);
        return static_cast<int>(std::count(answered_.begin(), answered_.end(), target));
    }

private:
    // The target of the next request, its body read past; "" once the client closed.
    static std::string readRequest(testsupport::ScriptedPeer::Connection& c) {
        const std::string head = c.readHead();
        if (head.empty()) return {};
        std::string lower = head;
        // Header names may come in any case. The cast to unsigned char is needed because tolower
        // is undefined for negative values.
        for (auto& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (const auto at = lower.find("content-length:"); at != std::string::npos) {
            // 15 is the length of "content-length:". stoul skips the space after it and stops at
            // the end of the line.
            std::size_t left = std::stoul(lower.substr(at + 15));
            // The body has to be consumed in full, or its bytes would be read as the start of the
            // next request on this connection.
            while (left > 0) {
                const auto got = c.readFor(kWait, left);
                if (got.empty()) return {};
                left -= got.size();
            }
        }
        // Cuts the method and the path out of the first line: "POST /second HTTP/1.1" gives "POST
        // /second", the form in which the tests ask for their counts.
        const auto first = head.find(' ');
        return head.substr(0, first) + " " + head.substr(first + 1, head.find(' ', first + 1) - first - 1);
    }

    std::atomic<int> connections_{0};
    std::atomic<int> closedByClient_{0};
    std::mutex mutex_;
    std::vector<std::string> arrived_;
    std::vector<std::string> answered_;
    // Declared last so that it is built after the counters, lists and mutex its handler uses, and
    // destroyed before them.
    testsupport::ScriptedPeer peer_;
};

// Sends one request on the given client and pumps the run loop until it completes. Sharing one
// client between calls is what lets the second request find the connection the first one left.
HTTPResult sendOn(HTTPClient& client, HTTPRequest request) {
    std::optional<HTTPResult> result;
    client.send(std::move(request), [&](const HTTPResult& r) { result = r; });
    EXPECT_TRUE(RunLoop::runUntil([&] { return result.has_value(); }, kWait));
    return result.value_or(HTTPResult{});
}

TEST(HTTPClientKeptConnectionTest, OnlyARequestSafeToSendTwiceGoesOnAKeptConnectionAndOnlyItIsSentAgain) {
    struct Case {
        const char* what;
        const char* method;
        // Empty leaves the decision to the method: in the cases below a GET counts as repeatable
        // and a POST does not. A set value overrides that for a POST.
        std::optional<bool> replaySafe;
        AfterFirstReply after;
        bool succeeds;
        int connections;
        int arrived;  // of the second request
    };
    // The three last columns follow from one rule. A GET dropped on the kept connection arrives
    // there, is repeated on a new one and so counts 2 connections and 2 arrivals. If the server
    // had already closed the idle connection, the request reaches only the new one: 2 connections,
    // 1 arrival. A POST not declared repeatable skips the kept connection, so it also makes 2
    // connections and 1 arrival, and when its fresh connection drops it the failure is reported.
    const std::vector<Case> cases = {
        {"a read reuses the kept connection", "GET", {}, AfterFirstReply::staysOpen, true, 1, 1},
        {"a read after the server closed the idle connection", "GET", {}, AfterFirstReply::closes, true, 2, 1},
        {"a read the kept connection dropped is sent once more", "GET", {}, AfterFirstReply::dropsTheNext, true, 2, 2},
        {"a read is sent again only once", "GET", {}, AfterFirstReply::dropsEveryOther, false, 2, 2},
        {"a post that reads, declared so, reuses it", "POST", true, AfterFirstReply::staysOpen, true, 1, 1},
        {"a post goes on a fresh connection", "POST", {}, AfterFirstReply::staysOpen, true, 2, 1},
        {"a post never meets a closed idle connection", "POST", {}, AfterFirstReply::closes, true, 2, 1},
        {"a post never meets one that drops it", "POST", {}, AfterFirstReply::dropsTheNext, true, 2, 1},
        {"a post dropped on its fresh connection is not sent again", "POST", {}, AfterFirstReply::dropsEveryOther,
         false, 2, 1},
        {"a post declared unsafe to repeat", "POST", false, AfterFirstReply::dropsTheNext, true, 2, 1},
    };
    for (const auto& c : cases) {
        KeptConnectionsPeer peer(c.after);
        auto client = HTTPClient::create();
        // Leaves an idle connection behind, or one the server has just closed, for the second
        // request to meet.
        ASSERT_TRUE(sendOn(*client, HTTPRequest::get(peer.url("/first"))).ok()) << c.what;
        HTTPRequest second;
        second.method = c.method;
        second.url = peer.url("/second");
        if (std::string(c.method) == "POST") second.body = "{\"amount\":\"1\"}";
        second.replaySafe = c.replaySafe;
        const auto result = sendOn(*client, second);
        const std::string target = std::string(c.method) + " /second";
        EXPECT_EQ(result.ok(), c.succeeds) << c.what;
        if (c.succeeds && result.ok()) {
            EXPECT_EQ(result.response->body, "ok") << c.what;
        }
        EXPECT_EQ(peer.connections(), c.connections) << c.what;
        EXPECT_EQ(peer.arrived(target), c.arrived) << c.what;
        // However often a request arrived, it is answered at most once, so a repeat never has its
        // effect twice.
        EXPECT_EQ(peer.answered(target), c.succeeds ? 1 : 0) << c.what;
    }
}

TEST(HTTPClientKeptConnectionTest, AKeptConnectionIsClosedAfterItsIdleTimeOrWithItsClient) {
    struct Case {
        const char* what;
        double idleSeconds;
        // Takes the pointer by reference so that a case can release the test's own client.
        std::function<void(std::shared_ptr<HTTPClient>&)> then;
    };
    // The 600 seconds in the later cases are far longer than the test waits, so there the close
    // must come from the action and not from the idle timer.
    const std::vector<Case> cases = {
        {"its idle time passes", 0.05, [](std::shared_ptr<HTTPClient>&) {}},
        {"its client goes", 600, [](std::shared_ptr<HTTPClient>& client) { client.reset(); }},
        {"its client closes what idles", 600, [](std::shared_ptr<HTTPClient>& client) { client->closeIdleConnections(); }},
        {"the program goes to the background", 600,
         [](std::shared_ptr<HTTPClient>&) { HTTPClient::closeAllIdleConnections(); }},
    };
    for (const auto& c : cases) {
        // This peer does not close the connection by itself, so a close can only come from the
        // client's side.
        KeptConnectionsPeer peer(AfterFirstReply::staysOpen);
        HTTPClient::Configuration configuration;
        configuration.idleConnectionTimeout = c.idleSeconds;
        auto client = HTTPClient::create(configuration);
        ASSERT_TRUE(sendOn(*client, HTTPRequest::get(peer.url("/first"))).ok()) << c.what;
        c.then(client);
        // The peer notices the close when its wait for another request comes back empty. The run
        // loop keeps turning meanwhile.
        EXPECT_TRUE(RunLoop::runUntil([&] { return peer.closedByClient() == 1; }, kWait)) << c.what;
        // Null only in the case that released the client. For the others, closing idle connections
        // must leave the client usable, with the next request on a second connection.
        if (client) {
            // What comes next opens a connection of its own.
            ASSERT_TRUE(sendOn(*client, HTTPRequest::get(peer.url("/second"))).ok()) << c.what;
            EXPECT_EQ(peer.connections(), 2) << c.what;
        }
    }
}
