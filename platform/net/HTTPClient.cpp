#include "platform/net/HTTPClient.hpp"

#include <algorithm>
#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/url/parse.hpp>
#include <boost/url/url.hpp>
#include <cctype>
#include <chrono>
#include <fstream>
#include <poll.h>
#include <type_traits>

#include "platform/core/AfterPicture.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/ProgramName.hpp"
#include "platform/net/LocalTransport.hpp"
#include "platform/net/detail/NetworkThread.hpp"

namespace platform {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

namespace net {

// An exchange as the task sees it; touched only on the network thread.
class HTTPExchangeBase {
public:
    virtual ~HTTPExchangeBase() = default;
    virtual void abort() = 0;
};

using PlainStream = beast::tcp_stream;
using SecureStream = beast::ssl_stream<beast::tcp_stream>;

// Ends a connection at once, whatever state it is in.
template <class Stream>
void closeSocket(Stream& stream) {
    beast::error_code ignored;
    auto& socket = beast::get_lowest_layer(stream).socket();
    socket.shutdown(tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
}

// Connections left open after a reply, kept for the next request to the same
// host and port that may be sent twice. Touched only on the network thread;
// no operation under way is counted for them, so a wait of the main queue
// never waits on one.
class ConnectionPool : public std::enable_shared_from_this<ConnectionPool> {
public:
    using Clock = std::chrono::steady_clock;

    ConnectionPool(std::size_t perHost, TimeInterval idleTimeout)
        : perHost_(perHost),
          idle_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(0.0, idleTimeout)))) {}

    // It has held a connection: any thread may ask.
    bool used() const { return used_; }

    // The newest connection kept for `key` that is still quiet; the others
    // found closed or gone stale are dropped on the way.
    template <class Stream>
    std::unique_ptr<Stream> take(const std::string& key) {
        auto& kept = list<Stream>();
        const auto now = Clock::now();
        for (auto it = kept.end(); it != kept.begin();) {
            --it;
            if (it->key != key) continue;
            auto held = std::move(it->held);
            it = kept.erase(it);
            if (now - held.since < idle_ && quiet(*held.stream)) return std::move(held.stream);
            closeSocket(*held.stream);
        }
        return nullptr;
    }

    // Keeps an idle connection, or closes it when this host has its fill or
    // the pool is closed.
    template <class Stream>
    void keep(const std::string& key, std::unique_ptr<Stream> stream) {
        auto& kept = list<Stream>();
        const auto sameHost = std::count_if(kept.begin(), kept.end(), [&](const auto& k) { return k.key == key; });
        if (closed_ || idle_ <= Clock::duration::zero() || static_cast<std::size_t>(sameHost) >= perHost_) {
            closeSocket(*stream);
            return;
        }
        if (!used_) {
            used_ = true;
            auto& all = every();
            std::erase_if(all, [](const auto& weak) { return weak.expired(); });
            all.push_back(weak_from_this());
        }
        kept.push_back({key, {std::move(stream), Clock::now()}});
        arm();
    }

    // Every pool that has held a connection; the network thread's alone.
    static std::vector<std::weak_ptr<ConnectionPool>>& every() {
        static NoDestructor<std::vector<std::weak_ptr<ConnectionPool>>> pools;
        return *pools;
    }

    void closeAll(bool forGood) {
        closed_ = closed_ || forGood;
        if (timer_) timer_->cancel();
        armed_ = false;
        for (auto& k : plain_) closeSocket(*k.held.stream);
        for (auto& k : secure_) closeSocket(*k.held.stream);
        plain_.clear();
        secure_.clear();
    }

private:
    template <class Stream>
    struct Held {
        std::unique_ptr<Stream> stream;
        Clock::time_point since;
    };
    template <class Stream>
    struct Kept {
        std::string key;
        Held<Stream> held;
    };

    template <class Stream>
    std::vector<Kept<Stream>>& list() {
        if constexpr (std::is_same_v<Stream, PlainStream>) {
            return plain_;
        } else {
            return secure_;
        }
    }

    // Nothing to read and no hang-up: a server that closed an idle
    // connection, or wrote on it unasked, has made it unfit to reuse.
    template <class Stream>
    static bool quiet(Stream& stream) {
        auto& socket = beast::get_lowest_layer(stream).socket();
        if (!socket.is_open()) return false;
        pollfd p{socket.native_handle(), POLLIN, 0};
        return ::poll(&p, 1, 0) == 0;
    }

    // One timer for the oldest kept connection; it closes what has idled its time.
    void arm() {
        if (armed_) return;
        std::optional<Clock::time_point> oldest;
        for (const auto& k : plain_) oldest = std::min(oldest.value_or(k.held.since), k.held.since);
        for (const auto& k : secure_) oldest = std::min(oldest.value_or(k.held.since), k.held.since);
        if (!oldest) return;
        armed_ = true;
        if (!timer_) timer_.emplace(NetworkThread::shared().context());
        timer_->expires_at(*oldest + idle_);
        timer_->async_wait([weak = weak_from_this()](beast::error_code ec) {
            auto self = weak.lock();
            if (ec || !self) return;
            self->armed_ = false;
            self->closeIdle();
            self->arm();
        });
    }

    void closeIdle() {
        const auto now = Clock::now();
        const auto expire = [&](auto& kept) {
            std::erase_if(kept, [&](auto& k) {
                if (now - k.held.since < idle_) return false;
                closeSocket(*k.held.stream);
                return true;
            });
        };
        expire(plain_);
        expire(secure_);
    }

    std::size_t perHost_;
    Clock::duration idle_;
    // Made on the network thread with the first connection kept.
    std::optional<asio::steady_timer> timer_;
    std::atomic<bool> used_{false};
    std::vector<Kept<PlainStream>> plain_;
    std::vector<Kept<SecureStream>> secure_;
    bool armed_ = false;
    bool closed_ = false;
};

}  // namespace net

struct HTTPTask::State {
    std::atomic<bool> cancelled{false};
    std::atomic<bool> finished{false};
    std::weak_ptr<net::HTTPExchangeBase> exchange;  // network thread only
    // With a peer in this process: the exchange lives on the main thread.
    bool local = false;
};

namespace {

// Beast's own default is 8 MB; language packs and line lists stay far below this.
constexpr std::uint64_t kBodyLimit = 64ull * 1024 * 1024;
// The status line and headers together.
constexpr std::uint32_t kHeaderLimit = 64u * 1024u;
// What is read but not yet parsed: a whole head, or one line of chunk framing,
// must fit. Body bytes leave it as they are parsed, so this bounds an endless
// chunk-size line without limiting the body.
constexpr std::size_t kReadBufferLimit = 2 * kHeaderLimit;
// The most one read of a reply takes from the socket.
constexpr std::size_t kReadSize = 64u * 1024u;

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

void deliver(const std::shared_ptr<HTTPTask::State>& state, HTTPCompletion completion, HTTPResult result) {
    // A cancel that comes while the answer waits for a picture still wins.
    replyOnMain([state, completion = std::move(completion), result = std::move(result)]() mutable {
        if (state->cancelled) return;
        state->finished = true;
        if (completion) completion(result);
    });
}

NetworkError writeFile(const std::filesystem::path& destination, const std::string& body) {
    // Written beside the target and renamed, so a failed download never
    // leaves half a file under the final name.
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temp = destination;
    temp += ".part" + std::to_string(++counter);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(body.data(), static_cast<std::streamsize>(body.size()));
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temp, ignored);
            return makeNetworkError(NetworkErrorCode::CannotCreateFile);
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, destination, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return makeNetworkError(NetworkErrorCode::CannotCreateFile);
    }
    return {};
}

// The response a client gets from a reply, whichever way it came; a file
// that cannot be written fails the exchange.
HTTPResult resultOf(const HTTPRequest& original, HTTPResponse response) {
    response.url = original.url;
    if (!original.destination.empty() && response.statusCode >= 200 && response.statusCode < 300) {
        const NetworkError error = writeFile(original.destination, response.body);
        if (error.code != 0) return HTTPResult{std::nullopt, error};
        response.file = original.destination;
        response.body.clear();
    }
    return HTTPResult{std::move(response), std::nullopt};
}

template <class Stream>
class Exchange : public net::HTTPExchangeBase, public std::enable_shared_from_this<Exchange<Stream>> {
    static constexpr bool kSecure = !std::is_same_v<Stream, beast::tcp_stream>;

public:
    Exchange(net::Endpoint endpoint, http::request<http::string_body> request, TimeInterval timeout,
             HTTPRequest original, std::shared_ptr<HTTPTask::State> state, HTTPCompletion completion,
             net::UnderWay underWay, std::weak_ptr<net::ConnectionPool> pool)
        : underWay_(std::move(underWay)),
          endpoint_(std::move(endpoint)),
          request_(std::move(request)),
          timeout_(timeout),
          original_(std::move(original)),
          state_(std::move(state)),
          completion_(std::move(completion)),
          pool_(std::move(pool)),
          key_(endpoint_.host + " " + endpoint_.port),
          replay_(original_.mayReplay()),
          resolver_(net::NetworkThread::shared().context()),
          timer_(net::NetworkThread::shared().context()) {}

    void start() {
        timer_.expires_after(
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(timeout_)));
        timer_.async_wait([self = this->shared_from_this()](beast::error_code ec) {
            if (!ec) self->finish(HTTPResult{std::nullopt, makeNetworkError(NetworkErrorCode::TimedOut)});
        });
        // A request that must not be sent twice never goes on a kept
        // connection: one the server closed while idle fails only once the
        // request is on its way, and it could not be sent again.
        if (replay_) {
            if (auto pool = pool_.lock()) stream_ = pool->take<Stream>(key_);
        }
        if (stream_) {
            reused_ = true;
            return write();
        }
        open();
    }

    void abort() override {
        if (done_) return;
        done_ = true;
        close();
        // The caller's captures are released on the main thread, where they live.
        DispatchQueue::main().async([completion = std::move(completion_)] {});
    }

private:
    void open() {
        auto& thread = net::NetworkThread::shared();
        if constexpr (kSecure) {
            stream_ = std::make_unique<Stream>(thread.context(), thread.tls());
        } else {
            stream_ = std::make_unique<Stream>(thread.context());
        }
        if (auto literal = net::literalAddress(endpoint_)) return connect(*literal);
        resolver_.async_resolve(endpoint_.host, endpoint_.port,
                                [self = this->shared_from_this()](beast::error_code ec, tcp::resolver::results_type r) {
                                    if (self->done_) return;
                                    if (ec) return self->fail(ec, net::Phase::Resolve);
                                    self->connect(r);
                                });
    }

    void connect(const tcp::resolver::results_type& results) {
        beast::get_lowest_layer(*stream_).async_connect(
            results, [self = this->shared_from_this()](beast::error_code ec, const tcp::endpoint&) {
                if (self->done_) return;
                if (ec) return self->fail(ec, net::Phase::Connect);
                if constexpr (kSecure) {
                    self->handshake();
                } else {
                    self->write();
                }
            });
    }

    void handshake() {
        if constexpr (kSecure) {
            beast::error_code ec;
            asio::ip::make_address(endpoint_.host, ec);
            // Names go in SNI; the verifier checks names and IP addresses alike.
            if (ec && !SSL_set_tlsext_host_name(stream_->native_handle(), endpoint_.host.c_str())) {
                return finish(HTTPResult{std::nullopt, makeNetworkError(NetworkErrorCode::SecureConnectionFailed)});
            }
            stream_->set_verify_mode(ssl::verify_peer);
            stream_->set_verify_callback(ssl::host_name_verification(endpoint_.host));
            stream_->async_handshake(ssl::stream_base::client, [self = this->shared_from_this()](beast::error_code ec) {
                if (self->done_) return;
                if (ec) return self->fail(ec, net::Phase::Handshake);
                self->write();
            });
        }
    }

    void write() {
        http::async_write(*stream_, request_, [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
            if (self->done_) return;
            if (ec) return self->fail(ec, net::Phase::Transfer);
            self->read();
        });
    }

    void read() {
        // Each read of the head asks for what the buffer holds free, and an
        // empty buffer starts at 512 bytes. Room for the largest read up front.
        buffer_.reserve(kReadSize);
        parser_->body_limit(kBodyLimit);
        parser_->header_limit(kHeaderLimit);
        if (request_.method() == http::verb::head) parser_->skip(true);
        http::async_read_header(*stream_, buffer_, *parser_,
                                [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
                                    if (self->done_) return;
                                    if (ec) return self->fail(ec, net::Phase::Transfer);
                                    self->readBody();
                                });
    }

    // A body of a stated length is read straight into its text, each read
    // taking all the socket holds: through the parser it would come 64 KB a
    // call and be copied once more on its way. Chunked and unbounded bodies
    // are left to the parser.
    void readBody() {
        if (parser_->is_done()) return complete();
        const auto length = parser_->content_length();
        if (!length || parser_->chunked()) {
            http::async_read(*stream_, buffer_, *parser_,
                             [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
                                 if (self->done_) return;
                                 if (ec) return self->fail(ec, net::Phase::Transfer);
                                 self->complete();
                             });
            return;
        }
        direct_ = true;
        directBody_.resize(static_cast<std::size_t>(*length));
        // What came in with the head.
        const std::size_t early = std::min(buffer_.size(), directBody_.size());
        asio::buffer_copy(asio::buffer(directBody_.data(), early), buffer_.data());
        buffer_.consume(early);
        const std::size_t rest = directBody_.size() - early;
        if (rest == 0) return complete();
        asio::async_read(
            *stream_, asio::buffer(directBody_.data() + early, rest),
            [rest](const beast::error_code& ec, std::size_t taken) -> std::size_t { return ec ? 0 : rest - taken; },
            [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
                if (self->done_) return;
                if (ec) return self->fail(ec, net::Phase::Transfer);
                self->complete();
            });
    }

    void complete() {
        // A reply read to its end with nothing after it leaves the connection
        // fit for another request, unless either side asked to close it.
        const bool keepable = request_.keep_alive() && parser_->keep_alive() && !parser_->need_eof() &&
                              buffer_.size() == 0 && state_->cancelled == false;
        if (keepable) {
            if (auto pool = pool_.lock()) {
                // Taken before the finish, which closes what it still holds.
                pool->keep<Stream>(key_, std::move(stream_));
            }
        }
        auto message = parser_->release();
        HTTPResponse response;
        response.statusCode = static_cast<int>(message.result_int());
        for (const auto& field : message) {
            response.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
        }
        response.body = direct_ ? std::move(directBody_) : std::move(message.body());
        finish(resultOf(original_, std::move(response)));
    }

    void fail(const beast::error_code& ec, net::Phase phase) {
        // A kept connection the server closed while it idled fails before any
        // reply byte; a request that may go twice goes once more on a fresh one.
        if (reused_ && !retried_ && phase == net::Phase::Transfer && buffer_.size() == 0 && !parser_->got_some() &&
            !state_->cancelled) {
            retried_ = true;
            reused_ = false;
            closeStream();
            parser_.emplace();
            return open();
        }
        finish(HTTPResult{std::nullopt, net::mapTransportError(ec, phase)});
    }

    void finish(HTTPResult result) {
        if (done_) return;
        done_ = true;
        close();
        deliver(state_, std::move(completion_), std::move(result));
    }

    void close() {
        timer_.cancel();
        resolver_.cancel();
        closeStream();
    }

    void closeStream() {
        if (!stream_) return;
        net::closeSocket(*stream_);
        stream_.reset();
    }

    net::UnderWay underWay_;
    net::Endpoint endpoint_;
    http::request<http::string_body> request_;
    TimeInterval timeout_;
    HTTPRequest original_;
    std::shared_ptr<HTTPTask::State> state_;
    HTTPCompletion completion_;
    std::weak_ptr<net::ConnectionPool> pool_;
    std::string key_;
    bool replay_;
    // On a kept connection, and whether it was sent once more after one failed.
    bool reused_ = false;
    bool retried_ = false;
    tcp::resolver resolver_;
    asio::steady_timer timer_;
    std::unique_ptr<Stream> stream_;
    beast::flat_buffer buffer_{kReadBufferLimit};
    std::optional<http::response_parser<http::string_body>> parser_{std::in_place};
    // The body read past the parser, when its length was stated.
    std::string directBody_;
    bool direct_ = false;
    bool done_ = false;
};

// An exchange with a peer in this process: the request reaches the peer a
// turn after it is sent, as it would leave a socket, and the timeout runs on
// the main clock. Lives on the main thread.
class LocalExchange : public net::HTTPExchangeBase, public std::enable_shared_from_this<LocalExchange> {
public:
    LocalExchange(std::shared_ptr<LocalPeer> peer, LocalRequest request, TimeInterval timeout, HTTPRequest original,
                  std::shared_ptr<HTTPTask::State> state, HTTPCompletion completion)
        : peer_(std::move(peer)),
          request_(std::move(request)),
          timeout_(timeout),
          original_(std::move(original)),
          state_(std::move(state)),
          completion_(std::move(completion)),
          head_(request_.method == "HEAD") {}

    // The timer and the peer's answer keep the exchange alive until it ends.
    void start() {
        timer_ = DispatchQueue::main().schedule(timeout_, [self = shared_from_this()] {
            self->finish(HTTPResult{std::nullopt, makeNetworkError(NetworkErrorCode::TimedOut)});
        });
        DispatchQueue::main().async([self = shared_from_this()] {
            if (self->done_ || self->state_->cancelled) return;
            self->peer_->request(std::move(self->request_), [self](std::variant<LocalReply, NetworkError> answer) {
                DispatchQueue::main().async(
                    [self, answer = std::move(answer)]() mutable { self->answered(std::move(answer)); });
            });
        });
    }

    void abort() override {
        if (done_) return;
        done_ = true;
        DispatchQueue::main().cancel(timer_);
        completion_ = nullptr;
    }

private:
    void answered(std::variant<LocalReply, NetworkError> answer) {
        if (done_) return;
        if (auto* error = std::get_if<NetworkError>(&answer)) return finish(HTTPResult{std::nullopt, *error});
        auto& reply = std::get<LocalReply>(answer);
        std::size_t headerBytes = 0;
        for (const auto& [name, value] : reply.headers) headerBytes += name.size() + value.size() + 4;
        if (reply.body.size() > kBodyLimit || headerBytes > kHeaderLimit) {
            return finish(HTTPResult{std::nullopt, makeNetworkError(NetworkErrorCode::DataLengthExceedsMaximum)});
        }
        HTTPResponse response;
        response.statusCode = reply.statusCode;
        response.headers = std::move(reply.headers);
        if (!head_) response.body = std::move(reply.body);
        finish(resultOf(original_, std::move(response)));
    }

    void finish(HTTPResult result) {
        if (done_) return;
        done_ = true;
        DispatchQueue::main().cancel(timer_);
        deliver(state_, std::move(completion_), std::move(result));
    }

    std::shared_ptr<LocalPeer> peer_;
    LocalRequest request_;
    TimeInterval timeout_;
    HTTPRequest original_;
    std::shared_ptr<HTTPTask::State> state_;
    HTTPCompletion completion_;
    bool head_;
    TaskId timer_ = 0;
    bool done_ = false;
};

bool isSafeFilename(std::string_view name) {
    if (name.empty() || name.front() == '.' || name.size() > 255) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
    });
}

}  // namespace

std::optional<std::string> findHeader(const HTTPHeaders& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        if (equalsIgnoringCase(key, name)) return value;
    }
    return std::nullopt;
}

std::optional<NetworkError> invalidHeader(const HTTPHeaders& headers) {
    // Token characters of a field name.
    const auto isTokenChar = [](unsigned char c) {
        return std::isalnum(c) ||
               std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
    };
    for (const auto& [name, value] : headers) {
        const bool nameOk = !name.empty() && std::all_of(name.begin(), name.end(), [&](char c) {
            return isTokenChar(static_cast<unsigned char>(c));
        });
        const bool valueOk = value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
        if (nameOk && valueOk) continue;
        NetworkError error = makeNetworkError(NetworkErrorCode::Unknown);
        std::string shown;
        for (char c : name.substr(0, 64)) shown += isTokenChar(static_cast<unsigned char>(c)) ? c : '?';
        error.message = nameOk ? "The header \"" + shown + "\" has a line break in its value; nothing was sent."
                               : "The header name \"" + shown + "\" is not valid; nothing was sent.";
        return error;
    }
    return std::nullopt;
}

void HTTPRequest::setHeader(std::string name, std::string value) {
    std::erase_if(headers, [&](const auto& header) { return equalsIgnoringCase(header.first, name); });
    headers.emplace_back(std::move(name), std::move(value));
}

HTTPRequest HTTPRequest::get(std::string url, const std::vector<std::pair<std::string, std::string>>& query) {
    HTTPRequest request;
    request.method = "GET";
    request.url = std::move(url);
    if (!query.empty()) {
        auto parsed = boost::urls::parse_uri_reference(request.url);
        if (parsed) {
            boost::urls::url built(*parsed);
            for (const auto& [name, value] : query) built.params().append({name, value});
            request.url = std::string(built.buffer());
        }
    }
    return request;
}

HTTPRequest HTTPRequest::postJSON(std::string url, const Value& body) {
    HTTPRequest request;
    request.method = "POST";
    request.url = std::move(url);
    request.body = json::serialize(body);
    request.setHeader("Content-Type", "application/json");
    return request;
}

HTTPRequest HTTPRequest::put(std::string url, std::string body, std::string contentType) {
    HTTPRequest request;
    request.method = "PUT";
    request.url = std::move(url);
    request.body = std::move(body);
    if (!contentType.empty()) request.setHeader("Content-Type", std::move(contentType));
    return request;
}

std::string HTTPResponse::suggestedFilename() const {
    std::string name;
    if (auto disposition = header("Content-Disposition")) {
        const auto pos = disposition->find("filename=");
        if (pos != std::string::npos) {
            name = disposition->substr(pos + 9);
            name = name.substr(0, name.find(';'));
            if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
        }
    }
    if (name.empty()) {
        if (auto parsed = boost::urls::parse_uri(url)) {
            const std::string path = parsed->path();
            name = path.substr(path.find_last_of('/') + 1);
        }
    }
    // Only the last component of anything the server sends.
    const auto slash = name.find_last_of("/\\");
    if (slash != std::string::npos) name = name.substr(slash + 1);
    return isSafeFilename(name) ? name : std::string();
}

namespace {

void cancelState(const std::shared_ptr<HTTPTask::State>& state) {
    if (state->cancelled.exchange(true)) return;
    auto abort = [state] {
        if (auto exchange = state->exchange.lock()) exchange->abort();
    };
    if (state->local) {
        DispatchQueue::main().async(std::move(abort));
    } else {
        // After the send it cancels, which may still be held.
        net::postToNetwork(std::move(abort));
    }
}

}  // namespace

void HTTPTask::cancel() {
    cancelState(state_);
}

bool HTTPTask::isCancelled() const {
    return state_->cancelled;
}
bool HTTPTask::isFinished() const {
    return state_->finished;
}

bool HTTPRequest::mayReplay() const {
    if (replaySafe) return *replaySafe;
    return method == "GET" || method == "HEAD" || method == "OPTIONS";
}

HTTPClient::HTTPClient(Configuration configuration)
    : configuration_(std::move(configuration)),
      pool_(std::make_shared<net::ConnectionPool>(configuration_.idleConnectionsPerHost,
                                                  configuration_.idleConnectionTimeout)) {}

HTTPClient::~HTTPClient() {
    if (!pool_->used()) return;
    auto& thread = net::NetworkThread::shared();
    // A stopped thread runs nothing that could touch the pool meanwhile.
    if (!thread.running()) {
        pool_->closeAll(true);
        return;
    }
    asio::post(thread.context(), [pool = std::move(pool_)] { pool->closeAll(true); });
}

void HTTPClient::closeIdleConnections() {
    if (!pool_->used()) return;
    asio::post(net::NetworkThread::shared().context(), [pool = pool_] { pool->closeAll(false); });
}

std::shared_ptr<HTTPClient> HTTPClient::create(Configuration configuration) {
    return std::make_shared<HTTPClient>(std::move(configuration));
}

std::shared_ptr<HTTPTask> HTTPClient::send(HTTPRequest request, HTTPCompletion completion) {
    auto state = std::make_shared<HTTPTask::State>();
    auto task = std::make_shared<HTTPTask>(state);
    {
        std::lock_guard lock(mutex_);
        std::erase_if(tasks_, [](const auto& weak) { return weak.expired(); });
        tasks_.push_back(state);
    }

    auto parsed = net::parseEndpoint(request.url, false);
    if (!parsed.endpoint) {
        deliver(state, std::move(completion), HTTPResult{std::nullopt, parsed.error});
        return task;
    }
    const net::Endpoint& endpoint = *parsed.endpoint;
    if (auto refused = outsideHostRefusal(endpoint.host)) {
        deliver(state, std::move(completion), HTTPResult{std::nullopt, std::move(refused)});
        return task;
    }
    auto badHeader = invalidHeader(request.headers);
    if (!badHeader) badHeader = invalidHeader(configuration_.defaultHeaders);
    if (badHeader) {
        deliver(state, std::move(completion), HTTPResult{std::nullopt, std::move(badHeader)});
        return task;
    }

    http::request<http::string_body> message;
    message.version(11);
    const auto verb = http::string_to_verb(request.method);
    if (verb == http::verb::unknown) {
        message.method_string(request.method);
    } else {
        message.method(verb);
    }
    message.target(endpoint.target);
    message.set(http::field::host, endpoint.hostHeader);
    message.set(http::field::user_agent, programName().id);
    message.set(http::field::accept, "*/*");
    for (const auto& [name, value] : configuration_.defaultHeaders) {
        if (!findHeader(request.headers, name)) message.set(name, value);
    }
    for (const auto& [name, value] : request.headers) message.set(name, value);
    message.body() = request.body;
    if (!request.body.empty() || verb == http::verb::post || verb == http::verb::put) message.prepare_payload();

    TimeInterval timeout = request.timeout.value_or(configuration_.timeout);
    if (!(timeout > 0)) timeout = configuration_.timeout > 0 ? configuration_.timeout : 60;

    if (auto peer = endpoint.secure ? nullptr : localPeer(endpoint.host, endpoint.port)) {
        // A peer in this process keeps no connection.
        message.keep_alive(false);
        LocalRequest local{request.method, endpoint.target, {}, std::move(message.body())};
        for (const auto& field : message) {
            local.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
        }
        auto exchange = std::make_shared<LocalExchange>(std::move(peer), std::move(local), timeout, std::move(request),
                                                        state, std::move(completion));
        state->local = true;
        state->exchange = exchange;
        exchange->start();
        return task;
    }

    auto send = [endpoint, message = std::move(message), timeout, request = std::move(request), state,
                 completion = std::move(completion), underWay = net::UnderWay(),
                 pool = std::weak_ptr<net::ConnectionPool>(pool_)]() mutable {
                   std::shared_ptr<net::HTTPExchangeBase> exchange;
                   auto start = [&](auto typed) {
                       exchange = typed;
                       state->exchange = typed;
                       if (state->cancelled) {
                           typed->abort();
                       } else {
                           typed->start();
                       }
                   };
                   if (endpoint.secure) {
                       start(std::make_shared<Exchange<beast::ssl_stream<beast::tcp_stream>>>(
                           endpoint, std::move(message), timeout, std::move(request), state, std::move(completion),
                           std::move(underWay), std::move(pool)));
                   } else {
                       start(std::make_shared<Exchange<beast::tcp_stream>>(
                           endpoint, std::move(message), timeout, std::move(request), state, std::move(completion),
                           std::move(underWay), std::move(pool)));
                   }
               };
    // Held work is copied about; the send itself moves its request on.
    net::postToNetwork([send = std::make_shared<decltype(send)>(std::move(send))] { (*send)(); });
    return task;
}

std::shared_ptr<HTTPTask> HTTPClient::get(std::string url,
                                          const std::vector<std::pair<std::string, std::string>>& query,
                                          HTTPHeaders headers, HTTPCompletion completion) {
    HTTPRequest request = HTTPRequest::get(std::move(url), query);
    for (auto& [name, value] : headers) request.setHeader(std::move(name), std::move(value));
    return send(std::move(request), std::move(completion));
}

std::shared_ptr<HTTPTask> HTTPClient::postJSON(std::string url, const Value& body, HTTPHeaders headers,
                                               HTTPCompletion completion) {
    HTTPRequest request = HTTPRequest::postJSON(std::move(url), body);
    for (auto& [name, value] : headers) request.setHeader(std::move(name), std::move(value));
    return send(std::move(request), std::move(completion));
}

void HTTPClient::cancelAll() {
    std::vector<std::weak_ptr<HTTPTask::State>> tasks;
    {
        std::lock_guard lock(mutex_);
        tasks.swap(tasks_);
    }
    for (const auto& weak : tasks) {
        if (auto state = weak.lock()) cancelState(state);
    }
}

void HTTPClient::closeAllIdleConnections() {
    asio::post(net::NetworkThread::shared().context(), [] {
        for (const auto& weak : net::ConnectionPool::every()) {
            if (auto pool = weak.lock()) pool->closeAll(false);
        }
    });
}

bool addTrustedCertificateFile(const std::filesystem::path& pemFile) {
    return net::NetworkThread::shared().addTrustedCertificateFile(pemFile);
}

}  // namespace platform
