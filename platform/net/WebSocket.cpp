#include "platform/net/WebSocket.hpp"

#include <algorithm>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <deque>
#include <type_traits>

#include "platform/core/ThreadCheck.hpp"
#include "platform/foundation/ProgramName.hpp"
#include "platform/net/LocalTransport.hpp"
#include "platform/net/detail/NetworkThread.hpp"

namespace platform {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

// What the network thread reports to the main thread.
struct WebSocket::Event {
    enum Kind { Open, Text, Binary, Pong, Closed, Failed, Written } kind;
    std::string data;
    int code = 0;
    NetworkError error;
    std::function<void()> completion;
};

namespace {

enum OpKind { kText, kBinary, kPing, kClose };

constexpr TimeInterval kCloseTimeout = 5;
// How long a peer that sent its close may keep the connection open.
constexpr TimeInterval kCloseLinger = 1;
constexpr std::size_t kMaxMessageBytes = 16u * 1024u * 1024u;

struct Op {
    OpKind kind;
    std::string data;
    int code = 0;
    bool wantsCompletion = false;
    std::function<void()> completion;
};

using Sink = std::function<void(WebSocket::Event)>;

}  // namespace

// The socket side of one connection; lives on the thread that runs it (the
// network thread, or the main thread for a peer in this process).
class WebSocket::Connection {
public:
    virtual ~Connection() = default;
    // Runs `work` on the connection's thread.
    virtual void dispatch(std::function<void()> work) = 0;
    virtual void start() = 0;
    virtual void send(Op op) = 0;
    virtual void setIdleTimeout(TimeInterval seconds) = 0;
    // Ends the connection at once and reports nothing more.
    virtual void abort() = 0;
};

namespace {

template <class Next>
class Connection final : public WebSocket::Connection, public std::enable_shared_from_this<Connection<Next>> {
    static constexpr bool kSecure = !std::is_same_v<Next, beast::tcp_stream>;

public:
    void dispatch(std::function<void()> work) override { net::postToNetwork(std::move(work)); }

    Connection(net::Endpoint endpoint, HTTPHeaders headers, TimeInterval timeout, TimeInterval idle, Sink sink,
               std::shared_ptr<WebSocketFrameSink> frames)
        : endpoint_(std::move(endpoint)),
          headers_(std::move(headers)),
          timeout_(timeout),
          idle_(idle),
          sink_(std::move(sink)),
          frames_(std::move(frames)),
          resolver_(net::NetworkThread::shared().context()),
          timer_(net::NetworkThread::shared().context()),
          watchdog_(net::NetworkThread::shared().context()) {
        auto& thread = net::NetworkThread::shared();
        if constexpr (kSecure) {
            ws_.emplace(thread.context(), thread.tls());
        } else {
            ws_.emplace(thread.context());
        }
    }

    void start() override {
        timer_.expires_after(
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(timeout_)));
        timer_.async_wait([self = this->shared_from_this()](beast::error_code ec) {
            if (!ec && !self->open_) self->fail(makeNetworkError(NetworkErrorCode::TimedOut));
        });
        if (auto literal = net::literalAddress(endpoint_)) return connect(*literal);
        resolver_.async_resolve(endpoint_.host, endpoint_.port,
                                [self = this->shared_from_this()](beast::error_code ec, tcp::resolver::results_type r) {
                                    if (self->done_) return;
                                    if (ec) return self->fail(net::mapTransportError(ec, net::Phase::Resolve));
                                    self->connect(r);
                                });
    }

    void send(Op op) override {
        if (done_ || !open_ || closing_) return;
        if (op.kind == kClose) {
            closing_ = true;
            closeCode_ = op.code;
            watch(closeTimeout());
        }
        queue_.push_back(std::move(op));
        if (queue_.size() == 1) writeNext();
    }

    void setIdleTimeout(TimeInterval seconds) override {
        idle_ = seconds;
        if (open_ && !done_ && !closing_ && !peerClosed_) checkPeer();
    }

    void abort() override {
        if (done_) return;
        done_ = true;
        close();
        ended();
    }

private:
    void connect(const tcp::resolver::results_type& results) {
        beast::get_lowest_layer(*ws_).async_connect(
            results, [self = this->shared_from_this()](beast::error_code ec, const tcp::endpoint&) {
                if (self->done_) return;
                if (ec) return self->fail(net::mapTransportError(ec, net::Phase::Connect));
                if constexpr (kSecure) {
                    self->tlsHandshake();
                } else {
                    self->upgrade();
                }
            });
    }

    void tlsHandshake() {
        if constexpr (kSecure) {
            auto& tls = ws_->next_layer();
            beast::error_code ec;
            asio::ip::make_address(endpoint_.host, ec);
            if (ec && !SSL_set_tlsext_host_name(tls.native_handle(), endpoint_.host.c_str())) {
                return fail(makeNetworkError(NetworkErrorCode::SecureConnectionFailed));
            }
            tls.set_verify_mode(ssl::verify_peer);
            tls.set_verify_callback(ssl::host_name_verification(endpoint_.host));
            tls.async_handshake(ssl::stream_base::client, [self = this->shared_from_this()](beast::error_code ec) {
                if (self->done_) return;
                if (ec) return self->fail(net::mapTransportError(ec, net::Phase::Handshake));
                self->upgrade();
            });
        }
    }

    void upgrade() {
        // The connect timer guards the upgrade; Beast's own timeouts only the close.
        websocket::stream_base::timeout timeouts{};
        timeouts.handshake_timeout = std::chrono::seconds(30);
        timeouts.idle_timeout = websocket::stream_base::none();
        timeouts.keep_alive_pings = false;
        ws_->set_option(timeouts);
        ws_->set_option(websocket::stream_base::decorator([headers = headers_](websocket::request_type& request) {
            request.set(beast::http::field::user_agent, programName().id);
            for (const auto& [name, value] : headers) request.set(name, value);
        }));
        // A message larger than this fails the connection; frames of the
        // exchange's streams are a small fraction of it.
        ws_->read_message_max(kMaxMessageBytes);
        ws_->control_callback([weak = this->weak_from_this()](websocket::frame_type kind, beast::string_view payload) {
            auto self = weak.lock();
            if (!self || self->done_) return;
            self->heard();
            if (kind == websocket::frame_type::pong) {
                self->sink_(WebSocket::Event{WebSocket::Event::Pong, std::string(payload), 0, {}, {}});
            } else if (kind == websocket::frame_type::close) {
                // The peer's close is answered by the stream; a peer that then
                // keeps the connection open is not waited for long.
                self->peerClosed_ = true;
                self->watch(std::min(self->closeTimeout(), kCloseLinger));
            }
        });
        ws_->async_handshake(response_, endpoint_.hostHeader, endpoint_.target,
                             [self = this->shared_from_this()](beast::error_code ec) {
                                 if (self->done_) return;
                                 if (ec == websocket::error::upgrade_declined) {
                                     return self->fail(makeNetworkError(NetworkErrorCode::BadServerResponse));
                                 }
                                 if (ec) return self->fail(net::mapTransportError(ec, net::Phase::Transfer));
                                 self->open_ = true;
                                 ++net::NetworkThread::shared().open;
                                 self->timer_.cancel();
                                 // From now on Beast's handshake timeout bounds only a
                                 // closing handshake, including its teardown after a
                                 // frame that breaks the protocol.
                                 websocket::stream_base::timeout open{};
                                 open.handshake_timeout = toDuration(self->closeTimeout());
                                 open.idle_timeout = websocket::stream_base::none();
                                 open.keep_alive_pings = false;
                                 self->ws_->set_option(open);
                                 self->heard();
                                 self->watch(self->idle_ / 2);
                                 self->sink_(WebSocket::Event{WebSocket::Event::Open, {}, 0, {}, {}});
                                 self->read();
                             });
    }

    void read() {
        ws_->async_read(buffer_, [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
            if (self->done_) return;
            if (ec) {
                // Our own close reports when its handshake ends.
                if (self->closing_ && ec != websocket::error::closed) return;
                if (ec == websocket::error::closed) return self->closed();
                return self->fail(net::mapTransportError(ec, net::Phase::Transfer));
            }
            self->heard();
            const bool text = self->ws_->got_text();
            if (self->frames_) {
                // The sink copies what it keeps, so the frame is read in place.
                const auto bytes = self->buffer_.data();
                const bool more =
                    self->frames_->take(std::string_view(static_cast<const char*>(bytes.data()), bytes.size()), text);
                self->buffer_.consume(self->buffer_.size());
                if (!more) return self->pause();
            } else {
                std::string data = beast::buffers_to_string(self->buffer_.data());
                self->buffer_.consume(self->buffer_.size());
                self->sink_(WebSocket::Event{
                    text ? WebSocket::Event::Text : WebSocket::Event::Binary, std::move(data), 0, {}, {}});
            }
            // Once our close is under way it reads up to the peer's close itself;
            // a second read here would hold that handshake up.
            if (!self->closing_) self->read();
        });
    }

    // The frame sink is full: read again once it takes frames.
    void pause() {
        paused_ = true;
        frames_->whenReady([weak = this->weak_from_this()] {
            asio::post(net::NetworkThread::shared().context(), [weak] {
                auto self = weak.lock();
                if (!self || !self->paused_) return;
                self->paused_ = false;
                self->heard();
                if (!self->done_ && !self->closing_) self->read();
            });
        });
    }

    // Beast takes one write at a time, so frames leave in order from one queue.
    void writeNext() {
        if (queue_.empty() || done_) return;
        Op& op = queue_.front();
        auto written = [self = this->shared_from_this()](beast::error_code ec) {
            if (self->done_) return;
            Op finished = std::move(self->queue_.front());
            self->queue_.pop_front();
            if (finished.kind == kClose) return self->closed(finished.code);
            if (ec) return;  // the read side reports the broken connection
            if (finished.wantsCompletion) {
                self->sink_(WebSocket::Event{WebSocket::Event::Written, {}, 0, {}, std::move(finished.completion)});
            }
            self->writeNext();
        };
        switch (op.kind) {
            case kText:
            case kBinary:
                ws_->text(op.kind == kText);
                ws_->async_write(asio::buffer(op.data), [written](beast::error_code ec, std::size_t) { written(ec); });
                break;
            case kPing:
                ws_->async_ping(websocket::ping_data(op.data.substr(0, 125)), written);
                break;
            case kClose:
                ws_->async_close(
                    websocket::close_reason(static_cast<websocket::close_code>(op.code), op.data.substr(0, 123)),
                    written);
                break;
        }
    }

    TimeInterval closeTimeout() const { return std::min(idle_, kCloseTimeout); }

    void heard() {
        lastHeard_ = std::chrono::steady_clock::now();
        pinged_ = false;
    }

    // Checks on the peer after `seconds`: a silent one is pinged at half the
    // idle time and given up at the full time; a close that does not finish
    // in its time ends the connection as closed.
    void watch(TimeInterval seconds) {
        watchdog_.expires_after(toDuration(seconds));
        watchdog_.async_wait([weak = this->weak_from_this()](beast::error_code ec) {
            auto self = weak.lock();
            if (ec || !self || self->done_) return;
            self->checkPeer();
        });
    }

    void checkPeer() {
        if (peerClosed_) return closed();
        if (closing_) return closed(closeCode_);
        // A paused read hears nothing, but the peer is the one still sending.
        if (paused_) heard();
        const TimeInterval quiet = std::chrono::duration<double>(std::chrono::steady_clock::now() - lastHeard_).count();
        if (quiet >= idle_) return fail(makeNetworkError(NetworkErrorCode::TimedOut));
        if (quiet >= idle_ / 2 && !pinged_ && !closing_) {
            pinged_ = true;
            send(Op{kPing, {}, 0, false, {}});
        }
        watch(pinged_ ? idle_ - quiet : idle_ / 2 - quiet);
    }

    static std::chrono::steady_clock::duration toDuration(TimeInterval seconds) {
        return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(std::max(seconds, 0.0)));
    }

    void closed(int ownCode = 1005) {
        if (done_) return;
        const auto& peer = ws_->reason();
        int code = peer.code == websocket::close_code::none ? ownCode : static_cast<int>(peer.code);
        std::string reason(peer.reason.data(), peer.reason.size());
        done_ = true;
        close();
        sink_(WebSocket::Event{WebSocket::Event::Closed, std::move(reason), code, {}, {}});
        ended();
    }

    void fail(NetworkError error) {
        if (done_) return;
        done_ = true;
        close();
        sink_(WebSocket::Event{WebSocket::Event::Failed, {}, 0, std::move(error), {}});
        ended();
    }

    // An open connection counts as open until its end is posted.
    void ended() {
        if (open_) --net::NetworkThread::shared().open;
        open_ = false;
    }

    void close() {
        // Queued frames stay until their writes return: Beast reads them while masking.
        timer_.cancel();
        watchdog_.cancel();
        resolver_.cancel();
        beast::error_code ignored;
        auto& socket = beast::get_lowest_layer(*ws_).socket();
        socket.shutdown(tcp::socket::shutdown_both, ignored);
        socket.close(ignored);
    }

    net::Endpoint endpoint_;
    HTTPHeaders headers_;
    TimeInterval timeout_;
    TimeInterval idle_;
    Sink sink_;
    std::shared_ptr<WebSocketFrameSink> frames_;
    tcp::resolver resolver_;
    asio::steady_timer timer_;
    asio::steady_timer watchdog_;
    std::chrono::steady_clock::time_point lastHeard_;
    std::optional<websocket::stream<Next>> ws_;
    websocket::response_type response_;
    beast::flat_buffer buffer_;
    std::deque<Op> queue_;
    bool open_ = false;
    bool closing_ = false;
    bool peerClosed_ = false;
    bool pinged_ = false;
    bool paused_ = false;
    int closeCode_ = 1000;
    bool done_ = false;
    net::UnderWay underWay_;
};

// A connection to a peer in this process, on the main thread. What the
// peer says waits its turn on the main queue, as a frame read from a socket
// would; a frame sink that is full holds back what follows, as a socket that
// stops reading does. A peer here never goes quiet while it lives, so the
// idle timeout has nothing to watch; a ping is answered by its transport.
class LocalConnection final : public WebSocket::Connection, public std::enable_shared_from_this<LocalConnection> {
public:
    LocalConnection(std::shared_ptr<LocalPeer> peer, net::Endpoint endpoint, HTTPHeaders headers, TimeInterval timeout,
                    Sink sink, std::shared_ptr<WebSocketFrameSink> frames)
        : peer_(std::move(peer)),
          endpoint_(std::move(endpoint)),
          headers_(std::move(headers)),
          timeout_(timeout),
          sink_(std::move(sink)),
          frames_(std::move(frames)) {}

    void dispatch(std::function<void()> work) override { DispatchQueue::main().async(std::move(work)); }

    void start() override {
        std::weak_ptr<LocalConnection> weak = weak_from_this();
        timer_ = DispatchQueue::main().schedule(timeout_, [weak] {
            auto self = weak.lock();
            if (self && !self->open_) self->fail(makeNetworkError(NetworkErrorCode::TimedOut));
        });
        LocalRequest upgrade{"GET", endpoint_.target, {}, {}};
        upgrade.headers = {{"Host", endpoint_.hostHeader},
                           {"Upgrade", "websocket"},
                           {"Connection", "Upgrade"},
                           {"Sec-WebSocket-Version", "13"},
                           {"User-Agent", programName().id}};
        // The socket's own headers replace the upgrade's of the same name.
        for (const auto& extra : headers_) {
            std::erase_if(upgrade.headers,
                          [&](const auto& header) { return beast::iequals(header.first, extra.first); });
            upgrade.headers.push_back(extra);
        }
        stream_ = peer_->openStream(std::move(upgrade), std::make_shared<End>(weak));
    }

    void send(Op op) override {
        if (done_ || !open_ || closing_) return;
        switch (op.kind) {
            case kText:
            case kBinary:
                stream_->frame(std::move(op.data), op.kind == kText);
                if (op.wantsCompletion) {
                    sink_(WebSocket::Event{WebSocket::Event::Written, {}, 0, {}, std::move(op.completion)});
                }
                break;
            case kPing:
                arrive([payload = op.data.substr(0, 125)](LocalConnection& self) {
                    self.sink_(WebSocket::Event{WebSocket::Event::Pong, payload, 0, {}, {}});
                });
                break;
            case kClose:
                closing_ = true;
                closeCode_ = op.code;
                stream_->close(op.code, op.data.substr(0, 123));
                // The peer's transport answers a close with the same code.
                arrive([code = op.code](LocalConnection& self) { self.closed(code, {}); });
                break;
        }
    }

    void setIdleTimeout(TimeInterval) override {}

    void abort() override {
        if (done_) return;
        end();
        if (stream_) stream_->gone();
    }

private:
    // The client's end as the peer holds it; what it says is queued for the main thread.
    class End final : public LocalStreamClient {
    public:
        explicit End(std::weak_ptr<LocalConnection> connection) : connection_(std::move(connection)) {}
        void accepted() override {
            post([](LocalConnection& self) { self.accepted(); });
        }
        void frame(std::string bytes, bool text) override {
            post([bytes = std::move(bytes), text](LocalConnection& self) mutable {
                self.frame(std::move(bytes), text);
            });
        }
        void closed(int code, std::string reason) override {
            post([code, reason = std::move(reason)](LocalConnection& self) mutable {
                self.closed(code, std::move(reason));
            });
        }
        void failed(NetworkError error) override {
            post([error = std::move(error)](LocalConnection& self) mutable { self.failed(std::move(error)); });
        }

    private:
        template <class F>
        void post(F step) {
            DispatchQueue::main().async([weak = connection_, step = std::move(step)]() mutable {
                if (auto self = weak.lock()) self->arrive(std::move(step));
            });
        }
        std::weak_ptr<LocalConnection> connection_;
    };

    using Step = std::function<void(LocalConnection&)>;

    // Takes what arrived in order, held back while the frame sink is full.
    void arrive(Step step) {
        if (paused_ || !waiting_.empty()) {
            waiting_.push_back(std::move(step));
            return;
        }
        step(*this);
    }

    void accepted() {
        if (done_ || open_) return;
        open_ = true;
        DispatchQueue::main().cancel(timer_);
        sink_(WebSocket::Event{WebSocket::Event::Open, {}, 0, {}, {}});
    }

    void frame(std::string bytes, bool text) {
        // Once our close is under way, frames before the peer's close are passed over.
        if (done_ || !open_ || closing_) return;
        if (!frames_) {
            sink_(WebSocket::Event{
                text ? WebSocket::Event::Text : WebSocket::Event::Binary, std::move(bytes), 0, {}, {}});
            return;
        }
        if (frames_->take(bytes, text)) return;
        paused_ = true;
        frames_->whenReady([weak = weak_from_this()] {
            DispatchQueue::main().async([weak] {
                if (auto self = weak.lock()) self->resume();
            });
        });
    }

    void resume() {
        paused_ = false;
        while (!paused_ && !waiting_.empty()) {
            Step step = std::move(waiting_.front());
            waiting_.pop_front();
            step(*this);
        }
    }

    void closed(int code, std::string reason) {
        if (done_) return;
        end();
        // A close that comes as we close ends ours with the peer's code.
        if (!closing_ && stream_) stream_->close(code, {});
        sink_(WebSocket::Event{WebSocket::Event::Closed, std::move(reason), code, {}, {}});
    }

    // The peer went away. A connection that breaks while our close is under
    // way still ends closed, with our code.
    void failed(NetworkError error) {
        if (done_) return;
        if (closing_) return closed(closeCode_, {});
        end();
        sink_(WebSocket::Event{WebSocket::Event::Failed, {}, 0, std::move(error), {}});
    }

    // We give up on the peer.
    void fail(NetworkError error) {
        if (done_) return;
        end();
        if (stream_) stream_->gone();
        sink_(WebSocket::Event{WebSocket::Event::Failed, {}, 0, std::move(error), {}});
    }

    void end() {
        done_ = true;
        DispatchQueue::main().cancel(timer_);
        waiting_.clear();
    }

    std::shared_ptr<LocalPeer> peer_;
    net::Endpoint endpoint_;
    HTTPHeaders headers_;
    TimeInterval timeout_;
    Sink sink_;
    std::shared_ptr<WebSocketFrameSink> frames_;
    std::shared_ptr<LocalStream> stream_;
    std::deque<Step> waiting_;
    TaskId timer_ = 0;
    int closeCode_ = 1000;
    bool open_ = false;
    bool closing_ = false;
    bool paused_ = false;
    bool done_ = false;
};

}  // namespace

std::shared_ptr<WebSocket> WebSocket::create(std::string url, HTTPHeaders headers) {
    return std::make_shared<WebSocket>(std::move(url), std::move(headers));
}

WebSocket::WebSocket(std::string url, HTTPHeaders headers) : url_(std::move(url)), headers_(std::move(headers)) {}

WebSocket::~WebSocket() {
    // A close handshake the owner started ends on the network thread, so the
    // peer hears the close code even of a socket released at once (a line
    // change); the connection holds itself until the handshake or its
    // timeout ends it, and reports to no one.
    if (state_ == State::Closing) return;
    abortConnection();
}

void WebSocket::abortConnection() {
    if (!connection_) return;
    auto connection = std::move(connection_);
    connection->dispatch([connection] { connection->abort(); });
}

void WebSocket::setIdleTimeout(TimeInterval seconds) {
    idleTimeout_ = seconds;
    if (!connection_) return;
    connection_->dispatch([connection = connection_, seconds] { connection->setIdleTimeout(seconds); });
}

void WebSocket::connect() {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (state_ == State::Connecting || state_ == State::Open) return;
    abortConnection();
    const std::uint64_t generation = ++generation_;
    std::weak_ptr<WebSocket> weak = weak_from_this();
    auto post = [weak, generation](Event event) {
        DispatchQueue::main().async([weak, generation, event = std::move(event)]() mutable {
            if (auto self = weak.lock()) self->handle(generation, event);
        });
    };

    state_ = State::Connecting;
    auto parsed = net::parseEndpoint(url_, true);
    if (!parsed.endpoint) {
        post(Event{Event::Failed, {}, 0, parsed.error, {}});
        return;
    }
    if (auto badHeader = invalidHeader(headers_)) {
        post(Event{Event::Failed, {}, 0, std::move(*badHeader), {}});
        return;
    }
    if (auto refused = outsideHostRefusal(parsed.endpoint->host)) {
        post(Event{Event::Failed, {}, 0, std::move(*refused), {}});
        return;
    }
    if (auto peer = parsed.endpoint->secure ? nullptr : localPeer(parsed.endpoint->host, parsed.endpoint->port)) {
        connection_ = std::make_shared<LocalConnection>(std::move(peer), *parsed.endpoint, headers_, connectTimeout_,
                                                        post, frameSink_);
    } else if (parsed.endpoint->secure) {
        connection_ = std::make_shared<platform::Connection<beast::ssl_stream<beast::tcp_stream>>>(
            *parsed.endpoint, headers_, connectTimeout_, idleTimeout_, post, frameSink_);
    } else {
        connection_ = std::make_shared<platform::Connection<beast::tcp_stream>>(
            *parsed.endpoint, headers_, connectTimeout_, idleTimeout_, post, frameSink_);
    }
    connection_->dispatch([connection = connection_] { connection->start(); });
}

void WebSocket::disconnect(int closeCode, std::string reason) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (state_ == State::Closed || state_ == State::Closing) return;
    if (state_ == State::Connecting) {
        // Nothing to hand shake with yet: stop, and tell the delegate it closed.
        abortConnection();
        state_ = State::Closed;
        const std::uint64_t generation = ++generation_;
        DispatchQueue::main().async([weak = weak_from_this(), generation, closeCode]() {
            auto self = weak.lock();
            if (!self || self->generation_ != generation) return;
            if (auto delegate = self->delegate_.lock()) delegate->webSocketDidClose(*self, closeCode, {});
        });
        return;
    }
    state_ = State::Closing;
    closeCode_ = closeCode;
    enqueue(kClose, std::move(reason), closeCode, {});
}

void WebSocket::sendText(std::string text, std::function<void()> completion) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (state_ != State::Open) return;
    enqueue(kText, std::move(text), 0, std::move(completion));
}

void WebSocket::sendData(std::vector<std::uint8_t> bytes) {
    if (state_ != State::Open) return;
    enqueue(kBinary, std::string(bytes.begin(), bytes.end()), 0, {});
}

void WebSocket::sendPing(std::string payload) {
    if (state_ != State::Open) return;
    enqueue(kPing, std::move(payload), 0, {});
}

void WebSocket::enqueue(int kind, std::string data, int code, std::function<void()> completion) {
    if (!connection_) return;
    Op op{static_cast<OpKind>(kind), std::move(data), code, static_cast<bool>(completion), std::move(completion)};
    connection_->dispatch(
        [connection = connection_, op = std::move(op)]() mutable { connection->send(std::move(op)); });
}

void WebSocket::handle(std::uint64_t generation, Event& event) {
    if (generation != generation_) return;
    // Keeps the socket alive through a delegate that releases it.
    auto self = shared_from_this();
    switch (event.kind) {
        case Event::Open:
            state_ = State::Open;
            break;
        case Event::Closed:
        case Event::Failed:
            state_ = State::Closed;
            // Socket objects are released on the thread that runs them.
            if (connection_) {
                auto connection = std::move(connection_);
                connection->dispatch([connection] {});
            }
            break;
        default:
            break;
    }
    if (event.kind == Event::Written) {
        if (event.completion) event.completion();
        return;
    }
    auto delegate = delegate_.lock();
    if (!delegate) return;
    switch (event.kind) {
        case Event::Open:
            delegate->webSocketDidOpen(*this);
            break;
        case Event::Text:
            delegate->webSocketDidReceiveText(*this, event.data);
            break;
        case Event::Binary:
            delegate->webSocketDidReceiveData(*this, std::vector<std::uint8_t>(event.data.begin(), event.data.end()));
            break;
        case Event::Pong:
            delegate->webSocketDidReceivePong(*this, event.data);
            break;
        case Event::Closed:
            delegate->webSocketDidClose(*this, event.code, event.data);
            break;
        case Event::Failed:
            delegate->webSocketDidFail(*this, event.error);
            break;
        case Event::Written:
            break;
    }
}

}  // namespace platform
