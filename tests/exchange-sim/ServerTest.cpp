/*
 * Exercises the exchange simulator's server over real loopback sockets, first in process and then
 * as a spawned program. The in-process tests register endpoints or WebSocket handlers before
 * start, then act as a client against the port the server reports. The helper post opens a new
 * connection per call and hands back read and write failures as a value, so a test can expect a
 * lost reply. Faults are set either through a request to /__control or by calling the server
 * object directly. Endpoints run while the test thread is blocked as the client, so counters they
 * share are atomic and the WebSocket log is locked.
 */
#include "exchange-sim/core/Server.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/json.hpp>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <future>
#include <mutex>
#include <thread>

#include "tests/support/TestSupport.hpp"

// POSIX leaves this declaration to the program. posix_spawn is given it below so that the child
// inherits the test's environment.
extern char** environ;

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

// Bounds the polling loop and the waits on futures, so that a server which does not act fails the
// test instead of hanging it there.
constexpr auto kWait = std::chrono::seconds(10);

// The status stays 0 and the body empty unless both the write and the read succeeded. That tells a
// lost connection (error set, status 0) from a refusal such as 404, where error is clear.
struct Answer {
    int status = 0;
    std::string body;
    beast::error_code error;
};

// A plain blocking client: the simulator's tests use nothing of the system.
Answer post(std::uint16_t port, const std::string& target, const std::string& body) {
    // The context is not run: the blocking calls do their work on the calling thread, and the
    // socket merely needs a context to be built.
    asio::io_context ioc;
    tcp::socket socket(ioc);
    // This overload throws, so a port nobody listens on ends the test with an exception and does
    // not show up in Answer::error.
    socket.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
    // Beast writes the HTTP version as a number, so 11 is HTTP/1.1.
    http::request<http::string_body> request(http::verb::post, target, 11);
    request.set(http::field::host, "127.0.0.1");
    request.set(http::field::content_type, "application/json");
    request.body() = body;
    // Derives Content-Length from the body, so it has to come after the body is set.
    request.prepare_payload();
    Answer answer;
    http::write(socket, request, answer.error);
    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    // Skipped after a failed write, since the read would overwrite the first error with its own.
    if (!answer.error) http::read(socket, buffer, response, answer.error);
    if (!answer.error) {
        answer.status = static_cast<int>(response.result_int());
        answer.body = response.body();
    }
    return answer;
}

// Reads the envelope's own code, which is separate from the HTTP status. An empty body, as after a
// dropped connection, makes parse throw, so use this on answers that did arrive.
std::string codeOf(const Answer& answer) {
    return std::string(boost::json::parse(answer.body).at("code").as_string());
}

TEST(ServerTest, AnswersRegisteredAndUnknownPathsWithEnvelopes) {
    ExchangeSim::Server server;
    server.registerEndpoint("/common/getVersion", [](const ExchangeSim::Request&) {
        return ExchangeSim::success(boost::json::object{{"version", "1.0"}});
    });
    ASSERT_TRUE(server.start());
    // No port was asked for, so this checks that one was bound and can be read back.
    EXPECT_NE(server.port(), 0);
    EXPECT_EQ(server.httpUrl("/a"), "http://127.0.0.1:" + std::to_string(server.port()) + "/a");

    const auto known = post(server.port(), "/common/getVersion", "{}");
    EXPECT_EQ(known.status, 200);
    // Comparing the raw text pins the order of the members and the spacing as well as the values.
    EXPECT_EQ(known.body, R"({"code":"0","msg":"suc","data":{"version":"1.0"}})");

    const auto unknown = post(server.port(), "/common/nothing", "{}");
    EXPECT_EQ(unknown.status, 404);
    EXPECT_EQ(codeOf(unknown), "404");
    // A request for an unknown path counts too: one known and one unknown make 2.
    EXPECT_EQ(server.requestCount(), 2u);
}

TEST(ServerTest, ControlEndpointScriptsDropsAndResets) {
    ExchangeSim::Server server;
    server.registerEndpoint("/ping", [](const ExchangeSim::Request&) { return ExchangeSim::success(); });
    ASSERT_TRUE(server.start());

    // The fault is limited to one path and one request, so the second /ping below must be answered
    // again.
    EXPECT_EQ(codeOf(post(server.port(), "/__control", R"({"action":"drop","path":"/ping","count":1})")), "0");
    const auto dropped = post(server.port(), "/ping", "{}");
    EXPECT_TRUE(dropped.error) << "the connection ends without an answer";
    EXPECT_EQ(post(server.port(), "/ping", "{}").status, 200) << "only one request is dropped";

    // With neither path nor count the drop stands until it is lifted. Control requests are still
    // answered meanwhile, or the reset that follows could not get through.
    EXPECT_EQ(codeOf(post(server.port(), "/__control", R"({"action":"drop"})")), "0");
    EXPECT_EQ(codeOf(post(server.port(), "/__control", R"({"action":"reset"})")), "0");
    EXPECT_EQ(post(server.port(), "/ping", "{}").status, 200) << "reset ends the drop";

    // An unknown action and a body that is not JSON are both answered with 400, so a mistake in a
    // script is seen at once.
    const auto bad = post(server.port(), "/__control", R"({"action":"explode"})");
    EXPECT_EQ(bad.status, 400);
    EXPECT_EQ(post(server.port(), "/__control", "{not json").status, 400);
}

// A drop ends the connection before the endpoint runs; a dropped reply after
// it has run, so the exchange has acted and the peer never hears of it.
TEST(ServerTest, ADroppedReplyIsHandledFirstADropIsNot) {
    // handled is how often the endpoint has run once the faulted request is over: 0 for drop, 1
    // for dropReply.
    struct Row {
        const char* control;
        int handled;
    } rows[] = {
        {R"({"action":"drop","path":"/pay","count":1})", 0},
        {R"({"action":"dropReply","path":"/pay","count":1})", 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.control);
        // A new server and counter for every row, so that a fault or a count left by one row
        // cannot reach the next.
        ExchangeSim::Server server;
        std::atomic<int> paid{0};
        server.registerEndpoint("/pay", [&](const ExchangeSim::Request&) {
            ++paid;
            return ExchangeSim::success();
        });
        ASSERT_TRUE(server.start());
        EXPECT_EQ(codeOf(post(server.port(), "/__control", row.control)), "0");
        const auto lost = post(server.port(), "/pay", "{}");
        EXPECT_TRUE(lost.error) << "the connection ends without an answer";
        EXPECT_EQ(lost.status, 0);
        EXPECT_EQ(paid.load(), row.handled);
        EXPECT_EQ(post(server.port(), "/pay", "{}").status, 200) << "only one request meets the fault";
        // The repeated request always runs the endpoint once more: 0 becomes 1 after a drop, 1
        // becomes 2 after a dropped reply.
        EXPECT_EQ(paid.load(), row.handled + 1);
    }
    // In process, for a count: each of them acts, none is answered.
    ExchangeSim::Server server;
    std::atomic<int> paid{0};
    server.registerEndpoint("/pay", [&](const ExchangeSim::Request&) {
        ++paid;
        return ExchangeSim::success();
    });
    ASSERT_TRUE(server.start());
    // Two replies are lost but both payments count, so paid is 2 before the third request is
    // answered normally.
    server.dropReplies(2, "/pay");
    EXPECT_TRUE(post(server.port(), "/pay", "{}").error);
    EXPECT_TRUE(post(server.port(), "/pay", "{}").error);
    EXPECT_EQ(paid.load(), 2);
    EXPECT_EQ(post(server.port(), "/pay", "{}").status, 200);
}

// A delayed reply is journaled after a request that came later; its arrival
// still says it came first, so what came after a moment leaves it out.
TEST(ServerTest, ARequestKeepsItsArrivalWhenItsReplyIsDelayed) {
    ExchangeSim::Server server;
    for (const char* path : {"/slow", "/quick"})
        server.registerEndpoint(path, [](const ExchangeSim::Request&) { return ExchangeSim::success(); });
    ASSERT_TRUE(server.start());
    // The delay is bound to one path, which lets /quick overtake the waiting request.
    server.setDelay(0.2, "/slow");
    // Runs on its own thread because post blocks until the delayed reply comes. Without
    // launch::async the call could be deferred until get and the request would not be sent yet.
    auto slow = std::async(std::launch::async, [&] { return post(server.port(), "/slow", "{}"); });
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    while (server.router().arrivals() == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    // The number of arrivals so far serves as a point in time: here 1, with /slow in and /quick
    // not yet sent. Waiting for it above fixes the order of the two.
    const auto moment = server.router().arrivals();
    ASSERT_EQ(moment, 1u);

    EXPECT_EQ(post(server.port(), "/quick", "{}").status, 200);
    EXPECT_EQ(slow.get().status, 200);
    // Read after both replies are back, so both entries are present. Their order is that of the
    // replies, while arrival keeps the order of coming in.
    const auto journal = server.router().received();
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0].path, "/quick");
    EXPECT_GT(journal[0].arrival, moment);
    EXPECT_EQ(journal[1].path, "/slow");
    EXPECT_LE(journal[1].arrival, moment);
}

// A client's kept connection carries its next request, and one left idle
// past the server's time is closed by the server.
TEST(ServerTest, AKeptConnectionServesTheNextRequestAndIsClosedOnceIdle) {
    ExchangeSim::ServerOptions options;
    // Short, to keep the test quick, but the second request still has to follow the first within
    // this time or it finds the connection closed.
    options.idleConnectionSeconds = 0.05;
    ExchangeSim::Server server(options);
    server.registerEndpoint("/common/getVersion", [](const ExchangeSim::Request&) {
        return ExchangeSim::success(boost::json::object{{"version", "1.0"}});
    });
    ASSERT_TRUE(server.start());
    asio::io_context ioc;
    tcp::socket socket(ioc);
    socket.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), server.port()));
    // Shared by both reads, because a read may take in bytes beyond the response it parses, and
    // those belong to the next one.
    beast::flat_buffer buffer;
    for (int i = 0; i < 2; ++i) {
        http::request<http::string_body> request(http::verb::post, "/common/getVersion", 11);
        request.set(http::field::host, "127.0.0.1");
        request.body() = "{}";
        request.prepare_payload();
        // Written without an error code, so a connection closed after the first request throws
        // here and fails the test.
        http::write(socket, request);
        http::response<http::string_body> response;
        http::read(socket, buffer, response);
        EXPECT_EQ(response.result_int(), 200u) << "request " << i;
        EXPECT_TRUE(response.keep_alive()) << "request " << i;
    }
    // Blocks until the server closes it; a server that never does is cut off here.
    std::future<beast::error_code> closed = std::async(std::launch::async, [&] {
        char byte = 0;
        beast::error_code ec;
        // The client sends nothing more, so this returns when the connection ends.
        socket.read_some(asio::buffer(&byte, 1), ec);
        return ec;
    });
    const bool ended = closed.wait_for(kWait) == std::future_status::ready;
    // Wakes the blocked read. Otherwise closed.get() below, and the future's destructor, would
    // wait for ever.
    if (!ended) ::shutdown(socket.native_handle(), SHUT_RDWR);
    EXPECT_TRUE(ended) << "the idle connection stayed open";
    // End of file means an orderly close, where a reset would give another error. The client's own
    // shutdown can also end in eof, which is why ended is checked by itself.
    EXPECT_EQ(closed.get(), asio::error::eof);
}

TEST(ServerTest, StartFailsWhenThePortIsTaken) {
    ExchangeSim::Server first;
    ASSERT_TRUE(first.start());
    // The first server is still alive and holds the port, so binding it again has to fail.
    ExchangeSim::Server second({.port = first.port(), .seed = 1});
    std::string error;
    // Failure is reported by the return value together with a text for the caller, not by an
    // exception.
    EXPECT_FALSE(second.start(&error));
    EXPECT_FALSE(error.empty());
}

// Records what the server's handler sees, for the test thread to wait on.
struct WsLog {
    // Guards events, which the handler appends to and the test thread reads at the end.
    std::mutex mutex;
    std::vector<std::string> events;
    // Carries the close code and reason to the test thread. A promise takes one value, so a second
    // onClose would throw.
    std::promise<std::pair<int, std::string>> closed;

    void add(std::string event) {
        std::lock_guard lock(mutex);
        events.push_back(std::move(event));
    }
};

TEST(ServerTest, WebSocketSessionsReachTheHandlerOfTheirPath) {
    ExchangeSim::Server server;
    WsLog log;
    ExchangeSim::WsHandler echo;
    echo.onOpen = [&](const ExchangeSim::WsSessionPtr& s) {
        // Asks for the header in lower case while the client sends X-Client. The expected "open"
        // event holds "phone", so names match regardless of case.
        log.add("open " + s->target() + " " + s->header("x-client"));
    };
    echo.onText = [&](const ExchangeSim::WsSessionPtr& s, const std::string& text) {
        log.add("text " + text);
        s->sendText("echo " + text);
    };
    echo.onBinary = [&](const ExchangeSim::WsSessionPtr& s, const std::string& bytes) {
        log.add("binary " + std::to_string(bytes.size()));
        s->sendBinary(bytes);
    };
    echo.onClose = [&](const ExchangeSim::WsSessionPtr&, int code, const std::string& reason) {
        log.closed.set_value({code, reason});
    };
    // Registered without a query, yet it serves /ws?lang=en: the query plays no part in finding
    // the handler, while target() still returns it.
    server.registerWebSocket("/ws", echo);
    ASSERT_TRUE(server.start());

    asio::io_context ioc;
    websocket::stream<tcp::socket> ws(ioc);
    ws.next_layer().connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), server.port()));
    // Has to be set before the handshake, since it edits the upgrade request that the handshake
    // sends.
    ws.set_option(
        websocket::stream_base::decorator([](websocket::request_type& request) { request.set("X-Client", "phone"); }));
    ws.handshake("127.0.0.1", "/ws?lang=en");

    beast::flat_buffer buffer;
    ws.text(true);
    // The temporary string lives to the end of the statement, which is long enough because the
    // write blocks.
    ws.write(asio::buffer(std::string("hello")));
    ws.read(buffer);
    EXPECT_TRUE(ws.got_text());
    EXPECT_EQ(beast::buffers_to_string(buffer.data()), "echo hello");
    // A read appends to the buffer. Without this the next comparison would see "echo hello" in
    // front of the binary bytes.
    buffer.consume(buffer.size());

    // The length is given because the third byte is zero: built from the pointer alone, the string
    // would stop after two bytes.
    const std::string bytes("\x1f\x8b\x00\x01", 4);
    ws.binary(true);
    ws.write(asio::buffer(bytes));
    ws.read(buffer);
    EXPECT_TRUE(ws.got_binary());
    EXPECT_EQ(beast::buffers_to_string(buffer.data()), bytes);

    // Codes from 4000 to 4999 are left to applications, so Beast has no enumerator for this one
    // and it is cast.
    ws.close(websocket::close_reason(static_cast<websocket::close_code>(4001), "done"));
    // Taking the future after the close is fine: the promise keeps a value that was set earlier.
    auto closed = log.closed.get_future();
    ASSERT_EQ(closed.wait_for(kWait), std::future_status::ready);
    EXPECT_EQ(closed.get(), std::make_pair(4001, std::string("done")));
    std::lock_guard lock(log.mutex);
    EXPECT_EQ(log.events, (std::vector<std::string>{"open /ws?lang=en phone", "text hello", "binary 4"}));
}

TEST(ServerTest, ServerSideCloseCarriesItsCodeToTheClient) {
    ExchangeSim::Server server;
    ExchangeSim::WsHandler closer;
    closer.onText = [](const ExchangeSim::WsSessionPtr& s, const std::string&) { s->close(4002, "bye"); };
    // Receives sessions whose path has no handler of its own, so the path used below is arbitrary.
    server.setDefaultWebSocketHandler(closer);
    ASSERT_TRUE(server.start());

    asio::io_context ioc;
    websocket::stream<tcp::socket> ws(ioc);
    ws.next_layer().connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), server.port()));
    ws.handshake("127.0.0.1", "/any/path");
    // Beast sends text unless told otherwise, so this reaches onText.
    ws.write(asio::buffer(std::string("close please")));
    beast::flat_buffer buffer;
    beast::error_code ec;
    // The close frame ends the read with error::closed, and its code and reason are then kept in
    // ws.reason(). Without the error code argument the read would throw.
    ws.read(buffer, ec);
    EXPECT_EQ(ec, websocket::error::closed);
    EXPECT_EQ(static_cast<int>(ws.reason().code), 4002);
    EXPECT_EQ(std::string(ws.reason().reason.c_str()), "bye");
}

// The program itself, as scripts/run starts it.
class ProgramTest : public ::testing::Test {
protected:
    // Skipping in SetUp also skips the test's body, so spawn does not run with an empty path.
    void SetUp() override {
        program = testsupport::simulatorPath();
        if (program.empty()) GTEST_SKIP() << "TRADEHALL_SIM is not set";
    }

    // Starts the program with its output on a pipe and its error output discarded. The caller
    // takes over two things: the read end in stdoutFd, which it must close, and the process, which
    // it must collect with waitExit.
    pid_t spawn(std::vector<std::string> args, int* stdoutFd) {
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // By convention the first argument is the program itself. args was passed by value, so the
        // caller's list is unchanged.
        args.insert(args.begin(), program.string());
        std::vector<char*> argv;
        // These pointers lead into the strings of args, so they are taken after the insert, which
        // may move the strings. args then has to stay untouched until the spawn.
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        EXPECT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        // The parent gives up its copy of the write end. If it kept it, reading would not see the
        // end of the output when the program exits early.
        close(fds[1]);
        *stdoutFd = fds[0];
        return pid;
    }

    // Blocks until the process ends and collects it. An end by a signal gives -1, which no exit
    // code can equal.
    static int waitExit(pid_t pid) {
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::filesystem::path program;
};

TEST_F(ProgramTest, PortZeroPrintsAndWritesTheChosenPort) {
    const auto portFile = testsupport::makeTempDir("sim") / "port";
    int out = -1;
    const pid_t pid = spawn({"--port", "0", "--port-file", portFile.string(), "--seed", "7"}, &out);
    // The stream takes over the descriptor, so it is released by fclose and not by a separate
    // close.
    FILE* stream = fdopen(out, "r");
    char line[128] = {};
    ASSERT_NE(fgets(line, sizeof line, stream), nullptr);  // blocks until the program reports
    const std::string text(line);
    const std::string prefix = "listening on 127.0.0.1:";
    // Searching backwards from position 0 can match at the start alone, which makes this a test
    // for a prefix.
    ASSERT_EQ(text.rfind(prefix, 0), 0u) << text;
    // stoi stops at the line end that fgets leaves in the text.
    const int port = std::stoi(text.substr(prefix.size()));

    // Read without waiting, so the program must have written the file before it prints its line.
    std::ifstream file(portFile);
    int written = 0;
    file >> written;
    EXPECT_EQ(written, port);
    EXPECT_EQ(post(static_cast<std::uint16_t>(port), "/no/endpoint", "{}").status, 404);

    // SIGTERM has to lead to an ordinary exit with 0. If the signal simply killed the program,
    // waitExit would return -1.
    kill(pid, SIGTERM);
    EXPECT_EQ(waitExit(pid), 0);
    fclose(stream);
}

TEST_F(ProgramTest, BadArgumentsExitWithUsage) {
    // In turn: nothing at all, an option without its value, a port above 65535, a negative port, a
    // seed that is not a number, and an unknown option.
    const std::vector<std::vector<std::string>> cases = {
        {}, {"--port"}, {"--port", "70000"}, {"--port", "-1"}, {"--port", "0", "--seed", "x"}, {"--verbose", "1"}};
    for (const auto& args : cases) {
        int out = -1;
        const pid_t pid = spawn(args, &out);
        EXPECT_EQ(waitExit(pid), 2) << (args.empty() ? "" : args[0]);
        close(out);
    }
}

}  // namespace
