/*
 * Runs the platform's HTTP client and websocket against a local TLS server whose certificate is
 * made afresh by the test. The server works on its own thread and serves one connection at a time,
 * so a connection left open holds up the next one. The tests start a request, then turn the run
 * loop until its callback has left a result or an event. A certificate is refused until its PEM
 * file has been added to the trusted ones, so the order of steps within a test matters. The last
 * test covers a process that exits while a secure request is still under way.
 */
#include <gtest/gtest.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <fstream>
#include <memory>
#include <random>
#include <thread>

#include "platform/core/RunLoop.hpp"
#include "platform/net/HTTPClient.hpp"
#include "platform/net/WebSocket.hpp"
#include "tests/support/TestSupport.hpp"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using platform::RunLoop;
namespace Code = platform::NetworkErrorCode;

using testsupport::kWait;

// Both halves as PEM text: the server loads the two from memory, while the tests write the
// certificate alone to a file to have it trusted.
struct Certificate {
    std::string certPem;
    std::string keyPem;
};

// Lets an OpenSSL PEM writer fill a memory BIO and returns what it wrote.
std::string toPem(const std::function<int(BIO*)>& write) {
    BIO* bio = BIO_new(BIO_s_mem());
    write(bio);
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // The data pointer refers to memory owned by the BIO, so the text has to be copied before the
    // BIO is freed.
    std::string pem(data, static_cast<std::size_t>(size));
    BIO_free(bio);
    return pem;
}

// A self-signed certificate for 127.0.0.1 only, made fresh for the test.
Certificate makeCertificate() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    // X.509 versions count from zero: 2 means version 3, the one that may carry the extensions
    // added below.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from an hour ago (-3600 seconds) until a day from now (86400 seconds).
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    // A name of its own, so authorities trusted earlier in the process never stand in for it.
    const std::string commonName = "local test " + std::to_string(std::random_device{}());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1,
                               -1, 0);
    // Issuer and subject are the same name, which makes the certificate its own authority:
    // trusting this one file is enough to complete the chain.
    X509_set_issuer_name(cert, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    // The alternative name lists the IP address alone, so a request to "localhost" fails the host
    // check although it reaches the same server. CA:TRUE lets the certificate stand as an
    // authority.
    for (auto [nid, value] :
         {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
        // The certificate takes its own copy of the extension, so this one still has to be freed;
        // -1 appends it after those already there.
        X509_add_ext(cert, ext, -1);
        X509_EXTENSION_free(ext);
    }
    // The signature covers the name, dates, key and extensions, so signing has to come after all
    // of them are set.
    X509_sign(cert, key, EVP_sha256());
    Certificate result;
    result.certPem = toPem([&](BIO* bio) { return PEM_write_bio_X509(bio, cert); });
    result.keyPem =
        toPem([&](BIO* bio) { return PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr); });
    X509_free(cert);
    EVP_PKEY_free(key);
    return result;
}

// A small TLS server on its own thread: answers HTTP requests with "secure"
// and echoes one websocket message. Handshakes that the client refuses just end.
class TLSServer {
public:
    // `keeps`: a connection serves requests while the client keeps it.
    explicit TLSServer(const Certificate& certificate, bool keeps = false)
        : tls_(ssl::context::tls_server), keeps_(keeps) {
        tls_.use_certificate_chain(asio::buffer(certificate.certPem));
        tls_.use_private_key(asio::buffer(certificate.keyPem), ssl::context::pem);
        acceptor_.open(tcp::v4());
        // Port 0 lets the system choose a free port, which can be read back once the socket is
        // bound.
        acceptor_.bind(tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
        acceptor_.listen();
        port = acceptor_.local_endpoint().port();
        // Started last, when the acceptor already listens: a client that connects right after
        // construction waits in the queue instead of being refused.
        thread_ = std::thread([this] { serve(); });
    }
    // The flag is set before the poke, so the accept it wakes finds stopping_ true and the loop
    // returns. The join also waits for a connection still being served, which is why a test that
    // keeps one open must release its client first.
    ~TLSServer() {
        stopping_ = true;
        // Wakes the blocking accept.
        asio::io_context ioc;
        tcp::socket poke(ioc);
        beast::error_code ignored;
        poke.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port), ignored);
        thread_.join();
    }

    std::uint16_t port = 0;
    // Counts TCP connections, including those whose handshake then fails. The connection that
    // wakes the destructor's accept is not counted, because stopping_ is checked first. Atomic
    // because the test reads it while the server thread runs.
    std::atomic<int> accepted{0};

private:
    void serve() {
        while (!stopping_) {
            tcp::socket socket(ioc_);
            beast::error_code ec;
            acceptor_.accept(socket, ec);
            if (ec || stopping_) return;
            ++accepted;
            beast::ssl_stream<beast::tcp_stream> stream(beast::tcp_stream(std::move(socket)), tls_);
            stream.next_layer().expires_after(std::chrono::seconds(5));
            stream.handshake(ssl::stream_base::server, ec);
            // A client that refuses the certificate ends up here; the server goes back to
            // accepting, so one refusal does not stop later requests.
            if (ec) continue;
            beast::flat_buffer buffer;
            http::request<http::string_body> request;
            http::read(stream, buffer, request, ec);
            if (ec) continue;
            if (keeps_) {
                // Answers the request already read, then reads the next on the same connection. It
                // ends when the client closes, asks not to be kept, or the server is stopping.
                while (!ec && !stopping_) {
                    http::response<http::string_body> response(http::status::ok, 11);
                    response.body() = "secure";
                    response.keep_alive(request.keep_alive());
                    response.prepare_payload();
                    http::write(stream, response, ec);
                    if (ec || !request.keep_alive()) break;
                    // Each read starts from an empty message, so nothing of the previous request
                    // carries over. The buffer is kept, since it may already hold the first bytes
                    // of the next one.
                    request = {};
                    http::read(stream, buffer, request, ec);
                }
                stream.shutdown(ec);
                continue;
            }
            if (beast::websocket::is_upgrade(request)) {
                // The websocket borrows the TLS stream by reference; the stream is declared
                // earlier in the loop body and so outlives it.
                beast::websocket::stream<beast::ssl_stream<beast::tcp_stream>&> ws(stream);
                ws.accept(request, ec);
                beast::flat_buffer message;
                if (!ec) ws.read(message, ec);
                if (!ec) ws.write(message.data(), ec);
                if (!ec) ws.read(message, ec);  // until the client closes
                continue;
            }
            http::response<http::string_body> response(http::status::ok, 11);
            response.body() = "secure";
            // Tells the client that the connection ends with this reply, so the next request comes
            // on a new one.
            response.keep_alive(false);
            response.prepare_payload();
            http::write(stream, response, ec);
            stream.shutdown(ec);
        }
    }

    // Must stay declared before the acceptor, which is constructed from it.
    asio::io_context ioc_;
    ssl::context tls_;
    tcp::acceptor acceptor_{ioc_};
    bool keeps_;
    // Set by the thread that destroys the server and read by the server's own thread, hence
    // atomic.
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

// Sends one GET and turns the run loop until its result arrives. Each call makes a new client, so
// no connection kept by an earlier fetch can stand in for a new handshake and certificate check.
// If nothing comes within kWait the check fails and a default result is returned.
platform::HTTPResult fetch(const std::string& url) {
    std::optional<platform::HTTPResult> result;
    platform::HTTPClient::create()->send(platform::HTTPRequest::get(url),
                                         [&](const platform::HTTPResult& r) { result = r; });
    EXPECT_TRUE(RunLoop::runUntil([&] { return result.has_value(); }, kWait));
    return result.value_or(platform::HTTPResult{});
}

// Sends a text as soon as the socket opens and writes down what comes back. Against the echoing
// server that gives "open" and then "text over tls"; a refused handshake gives a single "fail"
// line with its code.
class Opener : public platform::WebSocketDelegate {
public:
    std::vector<std::string> events;
    void webSocketDidOpen(platform::WebSocket& socket) override {
        events.push_back("open");
        socket.sendText("over tls");
    }
    void webSocketDidReceiveText(platform::WebSocket&, const std::string& text) override {
        events.push_back("text " + text);
    }
    void webSocketDidFail(platform::WebSocket&, const platform::NetworkError& error) override {
        events.push_back("fail " + std::to_string(error.code));
    }
};

TEST(TLSTest, PeersAreVerifiedByAuthorityAndHostEvenWhenTrusted) {
    const Certificate certificate = makeCertificate();
    TLSServer server(certificate);
    const std::string port = std::to_string(server.port);

    // Unknown authority: refused before anything is sent.
    auto untrusted = fetch("https://127.0.0.1:" + port + "/");
    // This has to run before the certificate is added below; afterwards the same URL succeeds.
    ASSERT_TRUE(untrusted.error);
    EXPECT_EQ(untrusted.error->code, Code::ServerCertificateUntrusted);

    const auto pemFile = testsupport::makeTempDir("tls") / "local.pem";
    // The temporary stream is closed at the end of the statement, so the whole certificate is on
    // disk before the next line reads the file.
    std::ofstream(pemFile) << certificate.certPem;
    ASSERT_TRUE(platform::addTrustedCertificateFile(pemFile));

    auto trusted = fetch("https://127.0.0.1:" + port + "/");
    ASSERT_TRUE(trusted.ok()) << (trusted.error ? trusted.error->message : "");
    EXPECT_EQ(trusted.response->body, "secure");

    // Trusted authority, but the certificate does not name this host.
    auto wrongHost = fetch("https://localhost:" + port + "/");
    ASSERT_TRUE(wrongHost.error);
    EXPECT_EQ(wrongHost.error->code, Code::ServerCertificateUntrusted);

    auto socket = platform::WebSocket::create("wss://127.0.0.1:" + port + "/ws");
    auto opener = std::make_shared<Opener>();
    socket->setDelegate(opener);
    socket->connect();
    ASSERT_TRUE(RunLoop::runUntil([&] { return opener->events.size() >= 2; }, kWait));
    EXPECT_EQ(opener->events, (std::vector<std::string>{"open", "text over tls"}));
    socket->disconnect();
    // The server's single thread is still reading from this websocket. Until the close is through,
    // it could not accept the connection that follows.
    ASSERT_TRUE(RunLoop::runUntil(
        [&] { return !socket->isConnected() && socket->state() == platform::WebSocket::State::Closed; }, kWait));

    auto wrongWsHost = platform::WebSocket::create("wss://localhost:" + port + "/ws");
    auto refused = std::make_shared<Opener>();
    wrongWsHost->setDelegate(refused);
    wrongWsHost->connect();
    ASSERT_TRUE(RunLoop::runUntil([&] { return !refused->events.empty(); }, kWait));
    EXPECT_EQ(refused->events, std::vector<std::string>{"fail " + std::to_string(Code::ServerCertificateUntrusted)});
}

// A secure connection kept after a reply carries the next read, with no
// second handshake; it goes with its client.
TEST(TLSTest, AKeptSecureConnectionCarriesTheNextRead) {
    const Certificate certificate = makeCertificate();
    TLSServer server(certificate, true);
    const auto pemFile = testsupport::makeTempDir("tls") / "local.pem";
    std::ofstream(pemFile) << certificate.certPem;
    ASSERT_TRUE(platform::addTrustedCertificateFile(pemFile));
    auto client = platform::HTTPClient::create();
    // Both requests go through one client, since the kept connection belongs to it; a client made
    // for each turn would open a second one.
    for (int i = 0; i < 2; ++i) {
        std::optional<platform::HTTPResult> result;
        client->send(platform::HTTPRequest::get("https://127.0.0.1:" + std::to_string(server.port) + "/"),
                     [&](const platform::HTTPResult& r) { result = r; });
        ASSERT_TRUE(RunLoop::runUntil([&] { return result.has_value(); }, kWait));
        ASSERT_TRUE(result->ok()) << "request " << i << ": " << (result->error ? result->error->message : "");
        EXPECT_EQ(result->response->body, "secure");
    }
    // Connections are counted as they are accepted, so 1 after two replies shows that the second
    // used the first one's connection.
    EXPECT_EQ(server.accepted.load(), 1);
    // The server's one thread waits on the kept connection until the client lets it go.
    client.reset();
}

// A program that ends with its first secure request under way (still reading
// the system's authorities, a twentieth of a second) ends cleanly: the
// network thread stops before the TLS library takes itself down. Each run
// is a fresh process, so each meets that first read.
TEST(TLSTest, AProgramEndingWithASecureRequestUnderWayEndsCleanly) {
    // In this style the child runs the test program anew instead of going on from a fork, so it
    // does not inherit the state of a process that has already used the network.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const testsupport::RefusingPort refusing;
    const std::string url = "https://127.0.0.1:" + std::to_string(refusing.port()) + "/logo.png";
    for (int run = 0; run < 3; ++run) {
        // std::exit runs static destructors with the request still pending. A crash during that
        // teardown would end the child by a signal or another exit code, and the check for 0 would
        // fail.
        EXPECT_EXIT(
            {
                auto client = platform::HTTPClient::create();
                client->send(platform::HTTPRequest::get(url), [](const platform::HTTPResult&) {});
                std::exit(0);
            },
            ::testing::ExitedWithCode(0), "")
            << "run " << run;
    }
}

}  // namespace
