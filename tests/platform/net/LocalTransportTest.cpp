#include "platform/net/LocalTransport.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/RunLoop.hpp"
#include "platform/net/HTTPClient.hpp"
#include "platform/net/WebSocket.hpp"
#include "tests/support/TestSupport.hpp"

namespace {

using platform::HTTPResult;
using platform::RunLoop;
using platform::WebSocket;
namespace Code = platform::NetworkErrorCode;

// A peer that keeps what it was asked and answers as the test says, on the
// main clock: at once, after a delay, or never.
class ScriptedLocalPeer : public platform::LocalPeer {
public:
    std::vector<platform::LocalRequest> requests;
    // Empty means the peer stays silent; otherwise it holds either a reply or a failure to hand
    // back.
    std::optional<std::variant<platform::LocalReply, platform::NetworkError>> answer;
    double delay = 0;

    void request(platform::LocalRequest request, platform::LocalAnswer reply) override {
        // Recorded before the answer is looked at, so a request left unanswered still counts.
        requests.push_back(std::move(request));
        if (!answer) return;
        // The answer is copied when the request arrives, so a test that changes it later does not
        // alter a reply already on its way. Even a zero delay goes through the main queue, so the
        // run loop has to turn before the reply is seen.
        platform::DispatchQueue::main().asyncAfter(delay,
                                                   [reply = std::move(reply), answer = *answer] { reply(answer); });
    }

    // The stream's server end: what the client sent, and the client to answer.
    struct Stream : platform::LocalStream {
        // Each entry starts with its kind, so one list shows the order across frames, closes and a
        // lost connection.
        std::vector<std::string> got;
        void frame(std::string bytes, bool text) override { got.push_back((text ? "text " : "data ") + bytes); }
        void close(int code, std::string reason) override {
            got.push_back("close " + std::to_string(code) + " " + reason);
        }
        void gone() override { got.push_back("gone"); }
    };
    // Replaced on every openStream, so after a reconnect these belong to the newest connection and
    // its list starts empty.
    std::shared_ptr<Stream> stream;
    std::shared_ptr<platform::LocalStreamClient> client;
    platform::LocalRequest upgrade;

    // Hands over the server end without accepting. The upgrade stays pending until the test calls
    // accepted() or failed() on the client end, and with neither it runs into the connect timeout.
    std::shared_ptr<platform::LocalStream> openStream(platform::LocalRequest request,
                                                      std::shared_ptr<platform::LocalStreamClient> end) override {
        upgrade = std::move(request);
        client = std::move(end);
        stream = std::make_shared<Stream>();
        return stream;
    }
};

class LocalTransportTest : public ::testing::Test {
protected:
    // The host and port here must match what url() builds, or requests would go to the refusing
    // port.
    void SetUp() override { platform::attachLocalPeer("127.0.0.1", port(), peer); }
    void TearDown() override { platform::detachLocalPeer("127.0.0.1", port()); }

    std::string port() const { return std::to_string(refusing.port()); }
    std::string url(const std::string& scheme, const std::string& path) const {
        return scheme + "://127.0.0.1:" + port() + path;
    }
    // Turns the asynchronous send into a blocking one by running the loop until the callback has
    // stored a result. It returns empty when nothing arrives within the given seconds, so callers
    // check the optional before they read it.
    std::optional<HTTPResult> send(platform::HTTPRequest request, double seconds = 120) {
        std::optional<HTTPResult> result;
        client->send(std::move(request), [&](const HTTPResult& r) { result = r; });
        RunLoop::runUntil([&] { return result.has_value(); }, seconds);
        return result;
    }

    // A port nothing listens on: whatever goes over a socket is refused.
    testsupport::RefusingPort refusing;
    std::shared_ptr<ScriptedLocalPeer> peer = std::make_shared<ScriptedLocalPeer>();
    std::shared_ptr<platform::HTTPClient> client = platform::HTTPClient::create();
};

// The request reaches the peer as the wire carries it, headers included,
// and its reply comes back as a response; https still goes over a socket.
TEST_F(LocalTransportTest, ARequestReachesThePeerAsOnTheWireAndItsReplyComesBack) {
    // Two headers share one name on purpose: merging them by name would leave one and fail the
    // count of 2 below.
    peer->answer = platform::LocalReply{201, {{"Set-Cookie", "a=1"}, {"Set-Cookie", "b=2"}}, "made"};
    const auto start = RunLoop::now();
    auto request = platform::HTTPRequest::postJSON(url("http", "/pay?x=1"), platform::Value(7));
    request.setHeader("exchange-token", "tok");
    const auto result = send(std::move(request));
    ASSERT_TRUE(result && result->ok());
    EXPECT_EQ(result->response->statusCode, 201);
    EXPECT_EQ(result->response->body, "made");
    EXPECT_EQ(result->response->url, url("http", "/pay?x=1"));
    EXPECT_EQ(result->response->headers.size(), 2u) << "repeated headers stay";
    EXPECT_DOUBLE_EQ(RunLoop::now(), start) << "no time passes for a peer that answers at once";
    ASSERT_EQ(peer->requests.size(), 1u);
    const auto& sent = peer->requests.front();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.target, "/pay?x=1");
    // The JSON value 7 is written as a single byte, hence the Content-Length of 1.
    EXPECT_EQ(sent.body, "7");
    EXPECT_EQ(platform::findHeader(sent.headers, "Host"), "127.0.0.1:" + port());
    EXPECT_EQ(platform::findHeader(sent.headers, "Content-Length"), "1");
    EXPECT_EQ(platform::findHeader(sent.headers, "exchange-token"), "tok");
    // The test never sets this header, so the client must have added it; only its presence is
    // checked.
    EXPECT_TRUE(platform::findHeader(sent.headers, "User-Agent"));

    // Same host and port, only the scheme differs. The peer's count staying at 1 shows that it was
    // not asked.
    const auto secure = send(platform::HTTPRequest::get(url("https", "/pay")), testsupport::kWait);
    ASSERT_TRUE(secure && secure->error);
    EXPECT_EQ(secure->error->code, Code::CannotConnectToHost) << "the refusing port, over a socket";
    EXPECT_EQ(peer->requests.size(), 1u);
}

// A late reply waits on the main clock; past the request's timeout the
// request fails as timed out and the reply, when it comes, is dropped.
TEST_F(LocalTransportTest, AReplyWaitsOnTheMainClockAndATimeoutEndsTheWait) {
    // The first reply is due after 3 seconds, inside the timeout of 5, so it succeeds with the
    // clock at start + 3.
    peer->answer = platform::LocalReply{200, {}, "late"};
    peer->delay = 3;
    const auto start = RunLoop::now();
    auto request = platform::HTTPRequest::get(url("http", "/slow"));
    request.timeout = 5;
    const auto answered = send(request);
    ASSERT_TRUE(answered && answered->ok());
    EXPECT_DOUBLE_EQ(RunLoop::now() - start, 3);

    // The second request starts at start + 3 and would be answered at start + 11, but its timeout
    // ends it at start + 8.
    peer->delay = 8;
    const auto timedOut = send(request);
    ASSERT_TRUE(timedOut && timedOut->error);
    EXPECT_EQ(timedOut->error->code, Code::TimedOut);
    EXPECT_DOUBLE_EQ(RunLoop::now() - start, 3 + 5);
    // Moves the clock from start + 8 to start + 18, past the moment the late reply fires, so that
    // the dropped reply is exercised within this test.
    RunLoop::advance(10);
}

// Failures reported by the peer keep their code, while an oversized reply becomes an error
// although its status is 200.
TEST_F(LocalTransportTest, APeersFailureOrAReplyPastTheLimitIsATransportError) {
    struct Row {
        const char* what;
        std::variant<platform::LocalReply, platform::NetworkError> answer;
        int code;
    };
    // The last body is 64 * 1024 * 1024 + 1 = 67108865 bytes, a single byte over 64 MiB, to probe
    // the edge of the limit.
    const std::vector<Row> rows = {
        {"closed without a reply", platform::makeNetworkError(Code::NetworkConnectionLost),
         Code::NetworkConnectionLost},
        {"a refusing port", platform::makeNetworkError(Code::CannotConnectToHost), Code::CannotConnectToHost},
        {"a body past the limit", platform::LocalReply{200, {}, std::string(64u * 1024u * 1024u + 1u, 'x')},
         Code::DataLengthExceedsMaximum},
    };
    for (const auto& row : rows) {
        peer->answer = row.answer;
        const auto result = send(platform::HTTPRequest::get(url("http", "/x")));
        ASSERT_TRUE(result && result->error) << row.what;
        EXPECT_EQ(result->error->code, row.code) << row.what;
    }
}

TEST_F(LocalTransportTest, ACancelledRequestNeverCompletesAndHeadAndDownloadsKeepTheirForm) {
    peer->answer = platform::LocalReply{200, {}, "body"};
    peer->delay = 1;
    bool completed = false;
    auto task =
        client->send(platform::HTTPRequest::get(url("http", "/x")), [&](const HTTPResult&) { completed = true; });
    // Cancelled before the loop has run, while the answer is still a second away.
    task->cancel();
    // Two seconds carry the clock past the one-second delay, so a completion that was still going
    // to happen would show up here.
    RunLoop::advance(2);
    EXPECT_FALSE(completed);
    // A cancelled task does not count as finished.
    EXPECT_FALSE(task->isFinished());

    peer->delay = 0;
    auto head = platform::HTTPRequest::get(url("http", "/x"));
    // The peer still answers with "body"; the client has to discard it, since a HEAD response
    // carries none.
    head.method = "HEAD";
    const auto headed = send(head);
    ASSERT_TRUE(headed && headed->ok());
    EXPECT_EQ(headed->response->body, "");

    auto download = platform::HTTPRequest::get(url("http", "/file"));
    // With a destination set, the body goes to that file and the response names the path.
    download.destination = testsupport::makeTempDir("local") / "file.bin";
    const auto downloaded = send(download);
    ASSERT_TRUE(downloaded && downloaded->ok());
    EXPECT_EQ(downloaded->response->file, download.destination);
    std::ifstream in(download.destination);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "body");
}

// Writes each delegate call as one string in arrival order. A close with an empty reason keeps the
// space after the code, as in "close 4001 ".
class StreamEvents : public platform::WebSocketDelegate {
public:
    std::vector<std::string> events;
    void webSocketDidOpen(WebSocket&) override { events.push_back("open"); }
    void webSocketDidReceiveText(WebSocket&, const std::string& text) override { events.push_back("text " + text); }
    void webSocketDidReceiveData(WebSocket&, const std::vector<std::uint8_t>& bytes) override {
        events.push_back("data " + std::string(bytes.begin(), bytes.end()));
    }
    void webSocketDidReceivePong(WebSocket&, const std::string& payload) override {
        events.push_back("pong " + payload);
    }
    void webSocketDidClose(WebSocket&, int code, const std::string& reason) override {
        events.push_back("close " + std::to_string(code) + " " + reason);
    }
    void webSocketDidFail(WebSocket&, const platform::NetworkError& error) override {
        events.push_back("fail " + std::to_string(error.code));
    }
};

// A stream opens once the peer accepts, carries frames both ways in order,
// and ends as the peer or the client ends it.
TEST_F(LocalTransportTest, AStreamCarriesFramesBothWaysAndEndsAsEitherSideEndsIt) {
    auto recorder = std::make_shared<StreamEvents>();
    auto socket = WebSocket::create(url("ws", "/ws?lang=en"), {{"exchange-token", "abc"}});
    socket->setDelegate(recorder);
    socket->connect();
    // The connection reaches the peer only as the loop runs; peer->client is set by then.
    RunLoop::runPending();
    ASSERT_TRUE(peer->client);
    EXPECT_EQ(peer->upgrade.target, "/ws?lang=en");
    EXPECT_EQ(platform::findHeader(peer->upgrade.headers, "exchange-token"), "abc");
    EXPECT_EQ(platform::findHeader(peer->upgrade.headers, "Upgrade"), "websocket");
    peer->client->accepted();
    peer->client->frame("one", true);
    peer->client->frame("two", false);
    // Three events are the open and the two frames.
    ASSERT_TRUE(RunLoop::runUntil([&] { return recorder->events.size() == 3; }, 1));
    EXPECT_TRUE(socket->isConnected());
    socket->sendText("hi");
    // The ping is answered with a pong but leaves no entry in the peer's stream list.
    socket->sendPing("p");
    // The reason "done" travels to the peer, while the client's own close event has the code with
    // an empty reason.
    socket->disconnect(4001, "done");
    ASSERT_TRUE(RunLoop::runUntil([&] { return recorder->events.size() == 5; }, 1));
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"open", "text one", "data two", "pong p", "close 4001 "}));
    EXPECT_EQ(peer->stream->got, (std::vector<std::string>{"text hi", "close 4001 done"}));

    // The peer closes: the client answers, and hears the peer's code; then a
    // peer that drops without a close frame fails the connection.
    recorder->events.clear();
    // The same socket connects again and gets a fresh stream, so the list checked below holds only
    // this connection's close.
    socket->connect();
    RunLoop::runPending();
    peer->client->accepted();
    peer->client->closed(4002, "bye");
    ASSERT_TRUE(RunLoop::runUntil([&] { return recorder->events.size() == 2; }, 1));
    EXPECT_EQ(recorder->events.back(), "close 4002 bye");
    // The client answers with the peer's code but does not repeat the reason "bye".
    EXPECT_EQ(peer->stream->got, (std::vector<std::string>{"close 4002 "}));
    recorder->events.clear();
    socket->connect();
    RunLoop::runPending();
    peer->client->accepted();
    peer->client->failed(platform::makeNetworkError(Code::NetworkConnectionLost));
    ASSERT_TRUE(RunLoop::runUntil([&] { return recorder->events.size() == 2; }, 1));
    EXPECT_EQ(recorder->events.back(), "fail " + std::to_string(Code::NetworkConnectionLost));

    // An upgrade left unanswered times out on the main clock; a socket
    // released while open leaves the peer a connection gone.
    recorder->events.clear();
    socket->setConnectTimeout(7);
    const auto start = RunLoop::now();
    // Nothing calls accepted() this time, so the only event is the failure after 7 seconds, well
    // within the 30 allowed.
    socket->connect();
    ASSERT_TRUE(RunLoop::runUntil([&] { return !recorder->events.empty(); }, 30));
    EXPECT_EQ(recorder->events.back(), "fail " + std::to_string(Code::TimedOut));
    EXPECT_DOUBLE_EQ(RunLoop::now() - start, 7);
    socket->connect();
    RunLoop::runPending();
    peer->client->accepted();
    RunLoop::runPending();
    const auto stream = peer->stream;
    // Releases the socket without disconnect(), so the peer sees "gone" and no close frame.
    socket.reset();
    RunLoop::runPending();
    EXPECT_EQ(stream->got, (std::vector<std::string>{"gone"}));
}

// A frame sink that holds all it can stops the stream: what the peer sends
// meanwhile, its close too, waits in order until the sink takes frames again.
TEST_F(LocalTransportTest, AFullFrameSinkHoldsBackWhatFollowsInOrder) {
    // Accepts frames until its room is used up. A false return means the frame was kept but no
    // more should follow: with room 1, "a" is stored and 1 < 1 is false.
    class Sink : public platform::WebSocketFrameSink {
    public:
        std::vector<std::string> taken;
        std::size_t room = 1;
        std::function<void()> resume;
        bool take(std::string_view bytes, bool) override {
            taken.emplace_back(bytes);
            return taken.size() < room;
        }
        // Keeps the callback so the test decides when the stream goes on.
        void whenReady(std::function<void()> ready) override { resume = std::move(ready); }
    };
    auto sink = std::make_shared<Sink>();
    auto recorder = std::make_shared<StreamEvents>();
    auto socket = WebSocket::create(url("ws", "/ws"));
    socket->setDelegate(recorder);
    socket->setFrameSink(sink);
    socket->connect();
    RunLoop::runPending();
    peer->client->accepted();
    for (const char* frame : {"a", "b", "c"}) peer->client->frame(frame, false);
    peer->client->closed(1000, "");
    // Passing time alone must not release the held frames or the close.
    RunLoop::advance(5);
    EXPECT_EQ(sink->taken, (std::vector<std::string>{"a"}));
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"open"}));
    ASSERT_TRUE(sink->resume);
    // Raised before resuming, because with room still 1 the next frame would stop the stream
    // again. With 10, "b" and "c" give 2 < 10 and 3 < 10, and both pass.
    sink->room = 10;
    sink->resume();
    RunLoop::runPending();
    EXPECT_EQ(sink->taken, (std::vector<std::string>{"a", "b", "c"}));
    // Frames handed to the sink do not also reach the delegate, and the close comes only after the
    // last of them.
    EXPECT_EQ(recorder->events, (std::vector<std::string>{"open", "close 1000 "}));
}

}  // namespace
