#pragma once

// Private to platform/net: the I/O thread and the pieces the HTTP and
// websocket clients share. Asio and OpenSSL stay behind this header.

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/system/error_code.hpp>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/NoDestructor.hpp"
#include "platform/net/NetworkError.hpp"

namespace platform::net {

// The one thread that owns every socket of the process. Started on first
// use; the program stops and joins it last as it ends, and the process's exit
// does so before the TLS library's own clean-up in any case. It is never
// destroyed, so a socket dropped after that still finds its context.
class NetworkThread {
public:
    static NetworkThread& shared();

    // Stops the I/O thread and joins it; work posted later never runs,
    // unless the thread is started again.
    void stop();
    // Runs the I/O thread again after a stop; nothing while it runs.
    void start();

    boost::asio::io_context& context() { return context_; }
    bool running();

    // Operations under way on the thread, and connections of them held
    // open, for the main queue's waits; see RunLoop::outsideWork.
    std::atomic<std::size_t> underWay{0};
    std::atomic<std::size_t> open{0};
    // Verifies peers against the system's authorities (plus any test ones).
    boost::asio::ssl::context& tls();
    bool addTrustedCertificateFile(const std::filesystem::path& pemFile);

    NetworkThread(const NetworkThread&) = delete;
    NetworkThread& operator=(const NetworkThread&) = delete;

private:
    friend class platform::NoDestructor<NetworkThread>;
    NetworkThread();

    boost::asio::io_context context_;
    boost::asio::ssl::context tls_;
    std::once_flag systemAuthorities_;
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work_;
    std::thread thread_;
    std::mutex running_;
};

// Posts work to the network thread; the main thread's waits while the sends
// lane of the picture under way is held (`AfterPicture`).
void postToNetwork(std::function<void()> work);

// Counts an operation under way on the network thread while it lives: made
// on the main thread as the operation is asked for, it goes with it to the
// network thread and lives until its last handler has run, after it posted
// what it had for the main queue.
class UnderWay {
public:
    UnderWay() { NetworkThread::shared().underWay.fetch_add(1); }
    UnderWay(UnderWay&& other) noexcept : held_(std::exchange(other.held_, false)) {}
    ~UnderWay() {
        if (held_) NetworkThread::shared().underWay.fetch_sub(1);
    }
    UnderWay(const UnderWay&) = delete;
    UnderWay& operator=(const UnderWay&) = delete;
    UnderWay& operator=(UnderWay&&) = delete;

private:
    bool held_ = true;
};

// What a request needs of its URL.
struct Endpoint {
    bool secure = false;
    std::string host;  // without IPv6 brackets
    std::string port;  // always set
    std::string hostHeader;
    std::string target;  // path and query, at least "/"
};

// Parses an http(s) URL, or ws(s) when `websocket` is set. Fails with a
// local error for a bad URL, another scheme or an empty or placeholder host.
struct EndpointResult {
    std::optional<Endpoint> endpoint;
    NetworkError error;
};
EndpointResult parseEndpoint(const std::string& url, bool websocket);

// The endpoint of a host written as an address, which needs no lookup. The
// system's lookups run one at a time, so a slow name elsewhere in the program
// must not hold up a request to an address.
std::optional<boost::asio::ip::tcp::resolver::results_type> literalAddress(const Endpoint& endpoint);

// Where in a connection a transport error happened.
enum class Phase { Resolve, Connect, Handshake, Transfer };

NetworkError mapTransportError(const boost::system::error_code& ec, Phase phase);

}  // namespace platform::net
