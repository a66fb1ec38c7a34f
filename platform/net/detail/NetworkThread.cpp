#include "platform/net/detail/NetworkThread.hpp"

#include <charconv>
#include <cstdlib>

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <boost/asio/error.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/error.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/websocket/error.hpp>
#include <boost/url/parse.hpp>
#include <future>

#include "platform/core/AfterPicture.hpp"
#include "platform/core/NoDestructor.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/core/ThreadCheck.hpp"
#include "platform/net/Networking.hpp"
#include "platform/ui/PictureHold.hpp"

namespace platform::net {

namespace asio = boost::asio;

void postToNetwork(std::function<void()> work) {
    // Only the main thread's work waits for its picture, and none while a
    // screen holds the turn's picture for a reply: no picture is under way,
    // and what it waits for comes the sooner the request goes.
    if (onMainThread() && AfterPicture::shared().held(AfterPicture::Lane::sends) && !PictureHold::held()) {
        AfterPicture::shared().keep(AfterPicture::Lane::sends, [work = std::move(work)]() mutable {
            asio::post(NetworkThread::shared().context(), std::move(work));
        });
        return;
    }
    asio::post(NetworkThread::shared().context(), std::move(work));
}

NetworkThread& NetworkThread::shared() {
    static NoDestructor<NetworkThread> thread;
    return *thread;
}

namespace {

// A stopped thread brings nothing back, whatever it still holds.
RunLoop::OutsideWork outsideWork() {
    auto& thread = NetworkThread::shared();
    if (!thread.running()) return {};
    return {thread.underWay.load(), thread.open.load()};
}

}  // namespace

bool NetworkThread::running() {
    std::lock_guard lock(running_);
    return thread_.joinable();
}

NetworkThread::NetworkThread() : tls_(asio::ssl::context::tls_client) {
    tls_.set_verify_mode(asio::ssl::verify_peer);
    tls_.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                     asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
    start();
    RunLoop::setOutsideWorkProbe(&outsideWork);
    // The TLS library registered its own clean-up at exit as `tls_` was made;
    // this one, registered later, runs before it, so no handshake or read of
    // the authorities is left running while the library takes itself down.
    std::atexit([] { shared().stop(); });
}

void NetworkThread::stop() {
    std::lock_guard lock(running_);
    if (!thread_.joinable()) return;
    work_.reset();
    context_.stop();
    // An exit from a handler of the thread itself cannot wait for it.
    if (thread_.get_id() == std::this_thread::get_id()) return;
    thread_.join();
}

void NetworkThread::start() {
    std::lock_guard lock(running_);
    if (thread_.joinable()) return;
    context_.restart();
    work_.emplace(context_.get_executor());
    thread_ = std::thread([this] { context_.run(); });
}

asio::ssl::context& NetworkThread::tls() {
    // Reading the system's authorities takes a twentieth of a second, so the
    // first secure connection pays it rather than every start of the program;
    // no secure stream exists yet, so no handshake reads the store meanwhile.
    // Without them a handshake fails its check, and says so: no throw here.
    std::call_once(systemAuthorities_, [this] {
        boost::system::error_code ignored;
        tls_.set_default_verify_paths(ignored);
    });
    return tls_;
}

bool NetworkThread::addTrustedCertificateFile(const std::filesystem::path& pemFile) {
    // On the I/O thread, so no handshake reads the store while it changes.
    std::promise<bool> done;
    asio::post(context_, [&] {
        boost::system::error_code ec;
        tls_.load_verify_file(pemFile.string(), ec);
        done.set_value(!ec);
    });
    return done.get_future().get();
}

EndpointResult parseEndpoint(const std::string& url, bool websocket) {
    EndpointResult result;
    auto parsed = boost::urls::parse_uri(url);
    if (!parsed) {
        result.error = makeNetworkError(NetworkErrorCode::BadURL);
        return result;
    }
    const std::string scheme = parsed->scheme();
    Endpoint endpoint;
    if (scheme == (websocket ? "ws" : "http")) {
        endpoint.secure = false;
    } else if (scheme == (websocket ? "wss" : "https")) {
        endpoint.secure = true;
    } else {
        result.error = makeNetworkError(NetworkErrorCode::UnsupportedURL);
        return result;
    }
    endpoint.host = parsed->host_address();
    if (parsed->host_type() == boost::urls::host_type::name) endpoint.host = parsed->encoded_host();
    if (endpoint.host.empty()) {
        result.error = makeNetworkError(NetworkErrorCode::BadURL);
        return result;
    }
    if (parsed->host_type() == boost::urls::host_type::name && isPlaceholderHost(endpoint.host)) {
        result.error = makeNetworkError(NetworkErrorCode::CannotFindHost);
        return result;
    }
    const std::string defaultPort = endpoint.secure ? "443" : "80";
    endpoint.port = parsed->has_port() && !parsed->port().empty() ? std::string(parsed->port()) : defaultPort;
    if (parsed->has_port() && parsed->port_number() == 0 && parsed->port() != "0") {
        result.error = makeNetworkError(NetworkErrorCode::BadURL);
        return result;
    }
    endpoint.hostHeader = parsed->encoded_host_and_port();
    if (endpoint.port == defaultPort) endpoint.hostHeader = parsed->encoded_host();
    endpoint.target = parsed->encoded_path().empty() ? "/" : std::string(parsed->encoded_path());
    if (parsed->has_query()) endpoint.target += "?" + std::string(parsed->encoded_query());
    result.endpoint = std::move(endpoint);
    return result;
}

NetworkError mapTransportError(const boost::system::error_code& ec, Phase phase) {
    namespace C = NetworkErrorCode;
    namespace error = asio::error;
    namespace http = boost::beast::http;
    if (ec == error::timed_out || ec == boost::beast::error::timeout) return makeNetworkError(C::TimedOut);
    if (ec == error::network_down || ec == error::network_unreachable || ec == error::host_unreachable ||
        ec == error::host_not_found_try_again)
        return makeNetworkError(C::NotConnectedToInternet);
    if (ec == error::host_not_found || ec == error::no_data) return makeNetworkError(C::CannotFindHost);
    if (ec == error::connection_refused) return makeNetworkError(C::CannotConnectToHost);
    if (ec == error::operation_aborted) return makeNetworkError(C::Cancelled);
    if (ec.category() == asio::error::get_ssl_category() || ec == asio::ssl::error::stream_truncated) {
        if (ec == asio::ssl::error::stream_truncated && phase == Phase::Transfer)
            return makeNetworkError(C::NetworkConnectionLost);
        const auto reason = ERR_GET_REASON(static_cast<unsigned long>(ec.value()));
        if (ec.category() == asio::error::get_ssl_category() && reason == SSL_R_CERTIFICATE_VERIFY_FAILED)
            return makeNetworkError(C::ServerCertificateUntrusted);
        return makeNetworkError(C::SecureConnectionFailed);
    }
    if (phase == Phase::Handshake) return makeNetworkError(C::SecureConnectionFailed);
    if (ec == http::error::body_limit || ec == http::error::header_limit || ec == http::error::buffer_overflow)
        return makeNetworkError(C::DataLengthExceedsMaximum);
    if (ec.category() == http::make_error_code(http::error::bad_version).category() &&
        ec != http::error::end_of_stream && ec != http::error::partial_message)
        return makeNetworkError(C::BadServerResponse);
    if (ec == error::eof || ec == error::connection_reset || ec == error::connection_aborted ||
        ec == error::broken_pipe || ec == error::not_connected || ec == http::error::end_of_stream ||
        ec == http::error::partial_message || ec == error::shut_down)
        return makeNetworkError(phase == Phase::Connect ? C::CannotConnectToHost : C::NetworkConnectionLost);
    if (phase == Phase::Connect) return makeNetworkError(C::CannotConnectToHost);
    if (phase == Phase::Resolve) return makeNetworkError(C::CannotFindHost);
    NetworkError unknown = makeNetworkError(C::Unknown);
    unknown.message += " (" + ec.message() + ")";
    return unknown;
}

std::optional<boost::asio::ip::tcp::resolver::results_type> literalAddress(const Endpoint& endpoint) {
    using boost::asio::ip::tcp;
    boost::system::error_code ec;
    const auto address = boost::asio::ip::make_address(endpoint.host, ec);
    if (ec) return std::nullopt;
    unsigned port = 0;
    const auto* end = endpoint.port.data() + endpoint.port.size();
    const auto [at, err] = std::from_chars(endpoint.port.data(), end, port);
    if (err != std::errc() || at != end || port > 65535) return std::nullopt;
    return tcp::resolver::results_type::create(tcp::endpoint(address, static_cast<unsigned short>(port)),
                                                endpoint.host, endpoint.port);
}

}  // namespace platform::net

namespace platform {

void stopNetworkThread() {
    net::NetworkThread::shared().stop();
}

void startNetworkThread() {
    net::NetworkThread::shared().start();
}

}  // namespace platform
