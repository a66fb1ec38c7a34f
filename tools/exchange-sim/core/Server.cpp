/*
 * Runs the simulated exchange on a loopback port and, without a socket, for clients in the same
 * process. Both kinds of request meet in Impl::serve, which numbers them, applies the scripted
 * fault of their path, has them handled and passes the reply, or nothing, to a callback. Socket
 * work runs on one thread, delayed local work through the host's timers; the mutex of Impl guards
 * the handlers, faults and waiting answers they share and is released before outside callbacks
 * run. stop() joins the thread before it closes connections, because sockets are otherwise touched
 * on that thread alone.
 */
#include "exchange-sim/core/Server.hpp"

#include "exchange-sim/core/Poison.hpp"

#include <algorithm>
#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/json.hpp>
#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace ExchangeSim {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

// 64 MiB. A longer body makes the read fail, and the connection closes without a reply.
constexpr std::size_t kBodyLimit = 64 * 1024 * 1024;

// Used in two ways: in the table of faults the counts say how many requests are still to be hit,
// while in what takeFault() returns they are 0 or 1 and `delay` is the wait already chosen.
struct Fault {
    double delay = 0;
    int drop = 0;
    // Handled, then the connection closes without the answer.
    int dropReply = 0;
    // Carried out that many seconds after they came.
    int slow = 0;
    double slowSeconds = 0;
};

std::string pathOf(std::string_view target) {
    // Without a '?' find() gives npos, and the whole target is the path.
    return std::string(target.substr(0, target.find('?')));
}

// A request as an endpoint sees it, from what came over the wire.
Request requestOf(std::string method, std::string_view target, std::vector<std::pair<std::string, std::string>> headers,
                  std::string body) {
    Request request;
    request.method = std::move(method);
    request.path = pathOf(target);
    if (const auto q = target.find('?'); q != std::string_view::npos) request.query = target.substr(q + 1);
    request.headers = std::move(headers);
    request.body = std::move(body);
    return request;
}

// An upgrade's header by name, in any case; empty when it has none.
std::string headerOf(const std::vector<std::pair<std::string, std::string>>& headers, std::string_view name) {
    for (const auto& [key, value] : headers) {
        // The first match wins when a header is repeated.
        if (beast::iequals(key, name)) return value;
    }
    return {};
}

// The headers a reply goes out with, before those of its framing.
std::vector<std::pair<std::string, std::string>> wireHeaders(const Reply& reply) {
    // A list of pairs rather than a map, so that repeated names survive and the order stays fixed.
    std::vector<std::pair<std::string, std::string>> headers{{"Server", "exchange-sim"}};
    if (!reply.contentType.empty()) headers.emplace_back("Content-Type", reply.contentType);
    // Repeated headers (several Set-Cookie lines) must all go out.
    headers.insert(headers.end(), reply.headers.begin(), reply.headers.end());
    return headers;
}

}  // namespace

// A live connection the server closes when it stops.
struct Connection {
    // Connections are tracked weakly by this base, so one list serves HTTP, websocket and local
    // streams.
    virtual ~Connection() = default;
    virtual void closeNow() = 0;
};

class Server::Impl {
public:
    // The sessions and their handlers keep a plain pointer to this object. Pending socket handlers
    // live in `ioc`, a member, so they can't outlast it.
    explicit Impl(ServerOptions options) : options_(options) {}

    // When a task runs after a scripted delay: `due` is false when the wait was cut short.
    // `anyRun`: the exchange's own work, done whatever became of the caller.
    using Later = std::function<void(double seconds, bool anyRun, std::function<void(bool due)> task)>;
    // The reply to send, or none to close the connection without one.
    using Answer = std::function<void(std::optional<Reply>)>;

    // Set while started in a process with a local host: its clock runs the
    // timed work of the host's clients.
    std::shared_ptr<LocalHost> host;
    std::shared_ptr<Timers> hostTimers;

    // Declared before the acceptor, which is built on it and must be destroyed first.
    asio::io_context ioc;
    tcp::acceptor acceptor{ioc};
    std::thread thread;
    HttpRouter router;
    // 0 until start() has bound the socket.
    std::atomic<std::uint16_t> port{0};
    std::atomic<std::uint64_t> requests{0};
    // Requests waiting out a delay at this moment, not a running total.
    std::atomic<std::uint64_t> held{0};
    // Shared by socket and local streams, so an id names one stream across both. It is raised
    // before use, so the first id is 1.
    std::atomic<std::uint64_t> nextSessionId{0};

    ServerOptions options() const { return options_; }

    void track(const std::shared_ptr<Connection>& connection) {
        std::lock_guard lock(mutex_);
        // Ended connections are swept out whenever a new one is added, which keeps the list near
        // the number of live ones.
        std::erase_if(connections_, [](const auto& weak) { return weak.expired(); });
        connections_.push_back(connection);
    }
    // Only once the server's thread has stopped.
    void closeConnections() {
        std::vector<std::weak_ptr<Connection>> connections;
        {
            std::lock_guard lock(mutex_);
            // Taken out under the lock and closed without it: closing a local stream calls its
            // handler's onClose, which may call back into the server and would then wait for this
            // mutex forever.
            connections.swap(connections_);
        }
        for (const auto& weak : connections) {
            if (auto connection = weak.lock()) connection->closeNow();
        }
    }

    void registerWebSocket(std::string path, WsHandler handler) {
        std::lock_guard lock(mutex_);
        wsHandlers_[HttpRouter::normalisePath(path)] = std::move(handler);
    }
    void setDefaultWebSocketHandler(WsHandler handler) {
        std::lock_guard lock(mutex_);
        defaultWs_ = std::move(handler);
    }
    // An exact path wins over a folder, and a folder over the default handler. The handler is
    // returned as a copy, so a session keeps the one it started with when another is registered
    // later.
    WsHandler wsHandlerFor(std::string_view target) {
        std::lock_guard lock(mutex_);
        const auto path = HttpRouter::normalisePath(pathOf(target));
        auto it = wsHandlers_.find(path);
        if (it != wsHandlers_.end()) return it->second;
        // A path registered with a trailing "/" takes every address beneath it.
        for (const auto& [folder, handler] : wsHandlers_)
            if (folder.size() > 1 && folder.back() == '/' && path.starts_with(folder)) return handler;
        return defaultWs_;
    }

    // Sets one field and leaves the others, so a path can have a delay and a drop at once. The
    // delay has no count and holds until resetFaults().
    void setDelay(double seconds, std::string path) {
        std::lock_guard lock(mutex_);
        faults_[HttpRouter::normalisePath(path)].delay = seconds;
    }
    void dropRequests(int count, std::string path) {
        std::lock_guard lock(mutex_);
        faults_[HttpRouter::normalisePath(path)].drop = count;
    }
    void dropReplies(int count, std::string path) {
        std::lock_guard lock(mutex_);
        faults_[HttpRouter::normalisePath(path)].dropReply = count;
    }
    void carryOutLate(int count, double seconds, std::string path) {
        std::lock_guard lock(mutex_);
        auto& fault = faults_[HttpRouter::normalisePath(path)];
        fault.slow = count;
        fault.slowSeconds = seconds;
    }
    void resetFaults() {
        std::lock_guard lock(mutex_);
        faults_.clear();
        // The memo goes with the rules it was built for. Requests already held keep the fault they
        // were given.
        poison_.clear();
        spoil_.clear();
        poisonedMemo_.clear();
    }
    void spoil(SpoiledBody kind, std::string path) {
        std::lock_guard lock(mutex_);
        spoil_[HttpRouter::normalisePath(path)] = kind;
    }
    std::optional<SpoiledBody> spoilOf(const std::string& path) {
        std::lock_guard lock(mutex_);
        // A rule for the path itself goes before the one for every path.
        for (const std::string& key : {HttpRouter::normalisePath(path), std::string("/")})
            if (auto it = spoil_.find(key); it != spoil_.end()) return it->second;
        return std::nullopt;
    }
    void poison(PoisonOptions options, std::string path) {
        std::lock_guard lock(mutex_);
        // Each rule gets the server's own seed, whatever the caller put there, which is why the
        // memo's comparison can leave the seed out.
        options.seed = options_.seed;
        poison_[HttpRouter::normalisePath(path)] = std::move(options);
    }
    // A reply poisoned as it was the last time the same reply was poisoned:
    // the rewrite depends on the path, the body, the rows and the seed alone,
    // and writing hundreds of megabytes again for every poll of the catalogue
    // was most of a poisoned run. Kept while the poison lasts.
    std::string poisoned(const std::string& path, const std::string& body, const PoisonOptions& how) {
        const auto same = [&](const PoisonOptions& kept) {
            return kept.rows == how.rows && kept.figure == how.figure && kept.precision == how.precision &&
                   kept.keepFigures == how.keepFigures && kept.wrongTypes == how.wrongTypes;
        };
        {
            std::lock_guard lock(mutex_);
            // The body is compared last, as it can be long and the path or the options often
            // settle it.
            for (const auto& kept : poisonedMemo_)
                if (kept.path == path && same(kept.how) && kept.body == body) return kept.poisoned;
        }
        // Written without the lock, so other requests are not held up by a large reply. Two
        // threads may write the same reply at once; the text comes out equal.
        std::string out = poisonReply(path, body, how);
        std::lock_guard lock(mutex_);
        // A reset may have come while the reply was being written; keeping it now would fill the
        // memo for a poison that is over.
        if (poison_.empty()) return out;
        std::size_t bytes = out.size();
        for (const auto& kept : poisonedMemo_) bytes += kept.poisoned.size();
        // The oldest go first until the new reply fits. With 700 MiB kept in one entry and 400 MiB
        // new, 1,100 exceeds 1,024, so that entry goes. A reply too large by itself empties the
        // memo and is not kept. Only rewritten texts are counted, not the original bodies.
        while (!poisonedMemo_.empty() && bytes > kPoisonedMemoBytes) {
            bytes -= poisonedMemo_.front().poisoned.size();
            poisonedMemo_.pop_front();
        }
        // Kept at its size: the writer's string grew by doubling.
        if (bytes <= kPoisonedMemoBytes) poisonedMemo_.push_back({path, body, how, std::string(out)});
        return out;
    }
    // How a reply of `path` is poisoned; none when it is not.
    std::optional<PoisonOptions> poisonOf(const std::string& path) {
        std::lock_guard lock(mutex_);
        for (const std::string& key : {HttpRouter::normalisePath(path), std::string("/")})
            if (auto it = poison_.find(key); it != poison_.end()) return it->second;
        return std::nullopt;
    }

    // What happens to a request on `path`: a delay before the reply, a drop
    // before handling it, or a drop of its reply (with any delay before that).
    Fault takeFault(const std::string& path) {
        // Uses up the counts it returns, so it must be called once per request.
        std::lock_guard lock(mutex_);
        Fault result;
        for (const std::string& key : {HttpRouter::normalisePath(path), std::string("/")}) {
            auto it = faults_.find(key);
            if (it == faults_.end()) continue;
            // A drop ends the search at once, so no other count is spent on a request that is
            // never handled.
            if (it->second.drop > 0) {
                --it->second.drop;
                result.drop = 1;
                return result;
            }
            // The test of `result` keeps the count for "/" from being spent when the path's own
            // entry already drops this reply.
            if (it->second.dropReply > 0 && result.dropReply == 0) {
                --it->second.dropReply;
                result.dropReply = 1;
            }
            if (it->second.slow > 0 && result.slow == 0) {
                --it->second.slow;
                result.slow = 1;
                // Replaces a plain delay found before: a path delay of 2 seconds and a slow rule
                // of 90 on "/" give 90.
                result.delay = it->second.slowSeconds;
            }
            // Only fills in a wait not yet set, so a path's delay of 2 seconds wins over 5 seconds
            // on "/".
            if (result.delay == 0) result.delay = it->second.delay;
        }
        return result;
    }

    Reply control(const Request& request) {
        if (!request.params.is_object()) return failure("400", "bad request", 400);
        const auto text = [&](std::string_view key) { return request.textParam(key); };
        const auto number = [&](std::string_view key, double fallback) { return request.numberParam(key, fallback); };
        const std::string action = text("action");
        if (action == "delay") {
            setDelay(number("seconds", 0), text("path"));
        } else if (action == "drop") {
            dropRequests(static_cast<int>(number("count", 1)), text("path"));
        } else if (action == "dropReply") {
            dropReplies(static_cast<int>(number("count", 1)), text("path"));
        } else if (action == "slow") {
            carryOutLate(static_cast<int>(number("count", 1)), number("seconds", 90), text("path"));
        } else if (action == "poison") {
            PoisonOptions how;
            // Clamped first, because turning a negative double into an unsigned integer is
            // undefined. 0 rows leaves the lists at their length.
            how.rows = static_cast<std::size_t>(std::max(0.0, number("rows", static_cast<double>(kPoisonRows))));
            how.figure = text("figure");
            how.precision = text("precision");
            // Only these exact words switch the flags on; other values leave them off.
            how.keepFigures = text("figures") == "kept";
            how.wrongTypes = text("types") == "wrong";
            poison(std::move(how), text("path"));
        } else if (action == "spoil") {
            const std::string body = text("body");
            if (body == "html") {
                spoil(SpoiledBody::html, text("path"));
            } else if (body == "truncated") {
                spoil(SpoiledBody::truncated, text("path"));
            } else if (body == "deep") {
                spoil(SpoiledBody::deep, text("path"));
            } else {
                return failure("400", "unknown body", 400);
            }
        } else if (action == "reset") {
            resetFaults();
        } else {
            return failure("400", "unknown action", 400);
        }
        return success();
    }

    // Every request, over a socket or from a client in this process, is
    // served here: numbered as it comes in, met by its scripted fault, and
    // answered through `answer`.
    void serve(Request request, const Later& later, Answer answer) {
        // Taken before the delay, so the number tells the order of coming in, not of handling.
        request.arrival = router.arrive();
        const bool isControl = HttpRouter::normalisePath(request.path) == kControlPath;
        // Control requests meet no faults; otherwise a drop on "/" would swallow the very request
        // that resets it.
        const Fault fault = isControl ? Fault{} : takeFault(request.path);
        if (!isControl) ++requests;
        // Counted but never handled, so the exchange's state does not change.
        if (fault.drop > 0) return answer(std::nullopt);
        const bool dropReply = fault.dropReply > 0;
        // A slow exchange carries the request out even once its caller has gone.
        const bool slow = fault.slow > 0;
        if (fault.delay > 0) {
            ++held;
            // The request and the callback move into the task, since this call returns before the
            // wait is over.
            later(fault.delay, slow,
                  [this, request = std::move(request), dropReply, slow, answer = std::move(answer)](bool due) mutable {
                      --held;
                      // Three outcomes: due, the request is handled and answered; cut short but
                      // slow, it is handled and its reply thrown away; otherwise neither happens.
                      if (due) {
                          answerWith(handle(std::move(request)), dropReply, answer);
                      } else if (slow) {
                          (void)handle(std::move(request));
                      }
                  });
            return;
        }
        // Without a delay the callback runs before serve() returns, on the caller's thread.
        answerWith(handle(std::move(request)), dropReply, answer);
    }

    // A request from a client in this process; its answer carries the
    // headers it would go out with. One still waiting when the server stops
    // gets none, as its connection would close.
    void serveLocal(LocalRequest local, LocalAnswer answer) {
        // The answer is parked under a number. Whichever removes it from the map, the reply below
        // or failWaitingAnswers(), is the one to call it, so the client is answered once.
        std::uint64_t id;
        {
            std::lock_guard lock(mutex_);
            id = ++nextAnswer_;
            waitingAnswers_[id] = std::move(answer);
        }
        auto send = [this, id](std::optional<Reply> reply) {
            LocalAnswer waiting;
            {
                std::lock_guard lock(mutex_);
                auto it = waitingAnswers_.find(id);
                // The server stopped in the meantime and has already given the empty answer; this
                // late reply is thrown away.
                if (it == waitingAnswers_.end()) return;
                waiting = std::move(it->second);
                waitingAnswers_.erase(it);
            }
            if (reply) {
                reply->headers = wireHeaders(*reply);
                // Over a socket the framing adds this header; here it is added by hand so that
                // local clients see it too.
                reply->headers.emplace_back("Content-Length", std::to_string(reply->body.size()));
            }
            // Called with the lock released, as the client may send its next request from inside.
            waiting(std::move(reply));
        };
        // Holds its own pointer to the timers, so stop() can let go of hostTimers without pulling
        // them from under this call.
        const Later later = [timers = hostTimers](double seconds, bool anyRun, std::function<void(bool)> task) {
            auto due = [task = std::move(task)] { task(true); };
            if (anyRun) {
                timers->afterAnyRun(seconds, std::move(due));
            } else {
                timers->after(seconds, std::move(due));
            }
        };
        serve(requestOf(std::move(local.method), local.target, std::move(local.headers), std::move(local.body)), later,
              std::move(send));
    }

    void failWaitingAnswers() {
        std::map<std::uint64_t, LocalAnswer> waiting;
        {
            std::lock_guard lock(mutex_);
            // Emptied in one step, so a reply that comes later finds no entry and does nothing.
            waiting.swap(waitingAnswers_);
        }
        for (auto& [id, answer] : waiting) answer(std::nullopt);
    }

    // Defined further down, where the type of the local session is complete.
    std::shared_ptr<LocalStream> openLocalStream(LocalRequest upgrade, std::shared_ptr<LocalStreamClient> client);

    Reply handle(Request request) {
        // The control path never reaches the router, so it works without being registered, and its
        // replies are neither poisoned nor spoiled.
        if (HttpRouter::normalisePath(request.path) == kControlPath) {
            boost::system::error_code ec;
            // An empty body counts as an empty object, so it fails as an unknown action and not as
            // bad JSON.
            request.params =
                request.body.empty() ? boost::json::value(boost::json::object()) : boost::json::parse(request.body, ec);
            if (ec) return failure("400", "bad request", 400);
            return control(request);
        }
        // The rules are read before the handler runs and stay in force for this reply even if they
        // change meanwhile. The path is copied because the router consumes the request.
        const auto rows = poisonOf(request.path);
        const auto spoiled = spoilOf(request.path);
        const std::string path = request.path;
        Reply reply = router.route(std::move(request));
        // Poison goes first, so a truncated body is half of the grown text. Replies that are not
        // JSON pass both steps unchanged.
        if (rows && reply.contentType.starts_with("application/json")) reply.body = poisoned(path, reply.body, *rows);
        if (spoiled && reply.contentType.starts_with("application/json")) {
            auto replaced = spoiledReply(*spoiled, reply.body);
            reply.contentType = std::move(replaced.contentType);
            reply.body = std::move(replaced.body);
        }
        return reply;
    }

private:
    // The exchange has acted either way; a dropped reply leaves the peer not knowing.
    static void answerWith(Reply reply, bool dropReply, const Answer& answer) {
        // The request has been handled by the time this runs; dropping the reply takes nothing
        // back.
        answer(dropReply ? std::nullopt : std::optional<Reply>(std::move(reply)));
    }

    ServerOptions options_;
    // Guards the fields below. It is not recursive, so a method that holds it must not call
    // another that locks it.
    std::mutex mutex_;
    std::uint64_t nextAnswer_ = 0;
    // Local requests whose answer is still to come, by the number given in serveLocal().
    std::map<std::uint64_t, LocalAnswer> waitingAnswers_;
    std::map<std::string, WsHandler> wsHandlers_;
    WsHandler defaultWs_;
    // By normalised path; the entry for "/" applies to every path in addition to its own.
    std::map<std::string, Fault> faults_;
    std::map<std::string, PoisonOptions> poison_;  // by normalised path, "/" for every path
    struct PoisonedReply {
        std::string path, body;
        PoisonOptions how;
        std::string poisoned;
    };
    // 1 GiB of rewritten text.
    static constexpr std::size_t kPoisonedMemoBytes = std::size_t{1} << 30;
    // Oldest at the front, which is where eviction starts.
    std::deque<PoisonedReply> poisonedMemo_;
    std::map<std::string, SpoiledBody> spoil_;  // by normalised path, "/" for every path
    std::vector<std::weak_ptr<Connection>> connections_;
};

namespace {

// One accepted websocket; all its work runs on the server's thread.
class WsSessionImpl : public WsSession, public Connection, public std::enable_shared_from_this<WsSessionImpl> {
public:
    WsSessionImpl(tcp::socket socket, std::uint64_t id, WsHandler handler)
        : ws_(std::move(socket)), id_(id), handler_(std::move(handler)) {}

    void run(http::request<http::string_body> request) {
        // Target and headers are copied, because the request ends with this call while handlers
        // may ask for them as long as the stream lives.
        target_ = std::string(request.target());
        for (const auto& field : request) {
            headers_.emplace_back(std::string(field.name_string()), std::string(field.value()));
        }
        // Beast's suggested limits for a server, so a stalled handshake or a silent peer does not
        // hold the stream open for good.
        ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        ws_.async_accept(request, [self = shared_from_this()](beast::error_code ec) {
            // A failed handshake calls neither onOpen nor onClose; the session is freed with this
            // callback.
            if (ec) return;
            self->open_ = true;
            if (self->handler_.onOpen) self->handler_.onOpen(self);
            // Reading starts after onOpen has returned, so a handler sees the opening before the
            // first message.
            self->read();
        });
    }

    // The send methods and close() only queue their frame on the server's thread, so other threads
    // may call them.
    void sendText(std::string text) override { enqueue(Op{Op::Text, std::move(text), 0}); }
    void sendBinary(std::string bytes) override { enqueue(Op{Op::Binary, std::move(bytes), 0}); }
    void sendPing(std::string payload) override { enqueue(Op{Op::Ping, std::move(payload), 0}); }
    void close(int code, std::string reason) override { enqueue(Op{Op::Close, std::move(reason), code}); }
    void drop() override {
        // Ends the connection without a close frame, as a lost network would.
        asio::post(ws_.get_executor(), [self = shared_from_this()] { self->closeNow(); });
    }
    // Touches the socket directly, so it must run on the server's thread or after that thread has
    // been joined.
    void closeNow() override {
        beast::error_code ignored;
        beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(ws_).socket().close(ignored);
    }

    std::uint64_t id() const override { return id_; }
    const std::string& target() const override { return target_; }
    std::string header(std::string_view name) const override { return headerOf(headers_, name); }

private:
    // `data` is the payload, or the reason of a close; `code` is read for a close only.
    struct Op {
        enum Kind { Text, Binary, Ping, Close } kind;
        std::string data;
        int code;
    };

    void enqueue(Op op) {
        asio::post(ws_.get_executor(), [self = shared_from_this(), op = std::move(op)]() mutable {
            // Frames sent after the end are discarded silently.
            if (self->ended_) return;
            self->queue_.push_back(std::move(op));
            // A size of one means that no write is under way. Otherwise the running write starts
            // this one when it completes.
            if (self->queue_.size() == 1) self->writeNext();
        });
    }

    // Beast allows one write at a time, so frames go out in order from one queue.
    void writeNext() {
        if (queue_.empty() || ended_) return;
        // The frame stays at the front until its write is done, because the buffer given to Beast
        // points into it. A deque keeps references to its elements valid while others are added at
        // the back.
        Op& op = queue_.front();
        auto done = [self = shared_from_this()](beast::error_code ec, std::size_t = 0) {
            if (ec) {
                // Nothing more can go out after a failed write. The pending read reports the end
                // to the handler.
                self->queue_.clear();
                return;
            }
            self->queue_.pop_front();
            self->writeNext();
        };
        switch (op.kind) {
            case Op::Text:
                ws_.text(true);
                ws_.async_write(asio::buffer(op.data), done);
                break;
            case Op::Binary:
                ws_.binary(true);
                ws_.async_write(asio::buffer(op.data), done);
                break;
            case Op::Ping:
                // The protocol allows 125 bytes in a ping, so a longer payload is cut.
                ws_.async_ping(websocket::ping_data(op.data.substr(0, 125)),
                               [done](beast::error_code ec) { done(ec); });
                break;
            case Op::Close:
                ws_.async_close(websocket::close_reason(static_cast<websocket::close_code>(op.code), op.data),
                                [done](beast::error_code ec) { done(ec); });
                break;
        }
    }

    void read() {
        ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
            if (ec) return self->end(ec);
            // Copied before consume() gives the buffer's bytes up for the next message.
            std::string message = beast::buffers_to_string(self->buffer_.data());
            self->buffer_.consume(self->buffer_.size());
            if (self->ws_.got_text()) {
                // Without a handler for its kind, the message is dropped and reading goes on.
                if (self->handler_.onText) self->handler_.onText(self, message);
            } else if (self->handler_.onBinary) {
                self->handler_.onBinary(self, message);
            }
            self->read();
        });
    }

    void end(beast::error_code ec) {
        if (ended_) return;
        // Set before onClose runs, so frames a handler sends from there are discarded.
        ended_ = true;
        // 1006 stands for a connection lost without a close frame, 1005 for a close frame that
        // carried no code; both are defined by the websocket protocol and are never sent in a
        // frame.
        int code = 1006;
        std::string reason;
        if (ec == websocket::error::closed) {
            const auto& peer = ws_.reason();
            code = peer.code == websocket::close_code::none ? 1005 : static_cast<int>(peer.code);
            reason = std::string(peer.reason.data(), peer.reason.size());
        }
        if (open_ && handler_.onClose) handler_.onClose(shared_from_this(), code, reason);
    }

    websocket::stream<beast::tcp_stream> ws_;
    std::uint64_t id_;
    WsHandler handler_;
    std::string target_;
    std::vector<std::pair<std::string, std::string>> headers_;
    beast::flat_buffer buffer_;
    std::deque<Op> queue_;
    bool open_ = false;
    bool ended_ = false;
};

// One HTTP connection: reads requests in turn and answers each, or hands the
// socket to a websocket session on an upgrade.
class HttpSession : public Connection, public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(tcp::socket socket, Server::Impl* server)
        : stream_(std::move(socket)), server_(server), timer_(stream_.get_executor()) {}

    // Called from stop() after the server's thread has been joined.
    void closeNow() override { shutdown(); }

    // A connection that brings no request head within its idle time is
    // closed; a head once begun has its body read however long it takes.
    void read() {
        // A parser serves one message, so each request gets a new one. The buffer is kept, as it
        // may already hold the start of the next request.
        parser_.emplace();
        parser_->body_limit(kBodyLimit);
        // Cancelling can't call back a timer handler that is already queued. This flag makes such
        // a handler do nothing once the head has arrived.
        waiting_ = true;
        timer_.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(server_->options().idleConnectionSeconds)));
        timer_.async_wait([self = shared_from_this()](beast::error_code ec) {
            if (!ec && self->waiting_) self->shutdown();
        });
        http::async_read_header(stream_, buffer_, *parser_,
                                [self = shared_from_this()](beast::error_code ec, std::size_t) {
                                    self->waiting_ = false;
                                    self->timer_.cancel();
                                    if (ec) return self->shutdown();
                                    // A request without a body is complete with its head; others
                                    // need a second read.
                                    if (self->parser_->is_done()) return self->onRequest(self->parser_->release());
                                    http::async_read(self->stream_, self->buffer_, *self->parser_,
                                                     [self](beast::error_code ec, std::size_t) {
                                                         if (ec) return self->shutdown();
                                                         self->onRequest(self->parser_->release());
                                                     });
                                });
    }

private:
    void onRequest(http::request<http::string_body> request) {
        if (websocket::is_upgrade(request)) {
            // Upgrades take the faults of their path too, for connect timeouts and refusals.
            const Fault fault = server_->takeFault(pathOf(request.target()));
            // An upgrade has no handling of its own to keep: either drop refuses it.
            if (fault.drop > 0 || fault.dropReply > 0) return shutdown();
            if (fault.delay > 0) {
                // The request must outlive this call. The shared holder lets the timer's handler
                // move it out when the wait is over.
                auto held = std::make_shared<http::request<http::string_body>>(std::move(request));
                timer_.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                    std::chrono::duration<double>(fault.delay)));
                timer_.async_wait([self = shared_from_this(), held](beast::error_code ec) {
                    if (!ec) self->upgrade(std::move(*held));
                });
                return;
            }
            return upgrade(std::move(request));
        }
        std::vector<std::pair<std::string, std::string>> headers;
        for (const auto& field : request)
            headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
        // Kept in members, because the request is gone by the time a delayed reply is written.
        keepAlive_ = request.keep_alive();
        version_ = request.version();
        auto self = shared_from_this();
        server_->serve(
            requestOf(std::string(request.method_string()), request.target(), std::move(headers),
                      std::move(request.body())),
            [self](double seconds, bool, std::function<void(bool)> task) {
                // The idle timer is reused for the delay. The two can't overlap, since the next
                // read starts only after the reply has been written.
                self->timer_.expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                    std::chrono::duration<double>(seconds)));
                // A cancelled wait reaches the task as not due.
                self->timer_.async_wait([self, task = std::move(task)](beast::error_code ec) { task(!ec); });
            },
            [self](std::optional<Reply> reply) {
                // No reply means that the client sees its connection close.
                if (!reply) return self->shutdown();
                self->respond(std::move(*reply));
            });
    }

    void upgrade(http::request<http::string_body> request) {
        // The socket moves to the new session, so this object has nothing left to do and goes with
        // its last handler.
        const auto id = ++server_->nextSessionId;
        auto session =
            std::make_shared<WsSessionImpl>(stream_.release_socket(), id, server_->wsHandlerFor(request.target()));
        // Tracked before it runs, so stop() can close it even during the handshake.
        server_->track(session);
        session->run(std::move(request));
    }

    void respond(Reply reply) {
        // Shared with the write's handler, because the message must stay in place until the write
        // is complete.
        auto response = std::make_shared<http::response<http::string_body>>();
        response->version(version_);
        response->result(static_cast<unsigned>(reply.status));
        // insert() adds a line where set() would replace one, so repeated headers survive.
        for (const auto& [name, value] : wireHeaders(reply)) response->insert(name, value);
        response->body() = std::move(reply.body);
        response->keep_alive(keepAlive_);
        // Works out Content-Length from the body, so it must come after the body is set.
        response->prepare_payload();
        http::async_write(stream_, *response, [self = shared_from_this(), response](beast::error_code ec, std::size_t) {
            if (ec || !self->keepAlive_) return self->shutdown();
            // The next request is read only now, which keeps replies in the order of their
            // requests.
            self->read();
        });
    }

    void shutdown() {
        // Errors are ignored because the peer may have closed first, and because this can run
        // twice for one connection.
        beast::error_code ignored;
        stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
        stream_.socket().close(ignored);
    }

    beast::tcp_stream stream_;
    // Not owned; the server's io_context holds the handlers that keep this session alive.
    Server::Impl* server_;
    asio::steady_timer timer_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    bool waiting_ = false;
    bool keepAlive_ = false;
    unsigned version_ = 11;
};

// A stream with a client in this process. Its work runs on the host's
// thread; a drop or a close from any thread is queued there, as the wire
// session's are on the server's, so the stream's own locks are never held
// when the handler hears of it.
class LocalWsSession final : public WsSession,
                             public LocalStream,
                             public Connection,
                             public std::enable_shared_from_this<LocalWsSession> {
public:
    LocalWsSession(std::uint64_t id, LocalRequest upgrade, WsHandler handler, std::shared_ptr<LocalStreamClient> client,
                   std::shared_ptr<Timers> timers)
        : id_(id),
          target_(std::move(upgrade.target)),
          headers_(std::move(upgrade.headers)),
          handler_(std::move(handler)),
          client_(std::move(client)),
          timers_(std::move(timers)) {}

    void accept() {
        {
            std::lock_guard lock(mutex_);
            // The stream may have ended while its opening was delayed; then nobody is told that it
            // opened.
            if (ended_) return;
            open_ = true;
        }
        // The client hears of the opening first, so frames sent from onOpen reach a stream it
        // already knows.
        client_->accepted();
        if (handler_.onOpen) handler_.onOpen(shared_from_this());
    }
    // Not open yet, so end() tells the client alone and the handler never hears of the stream.
    void refuse() { end(1006, {}, true); }

    void sendText(std::string text) override {
        // Discarded before the opening and after the end, as on a socket that is gone.
        if (live()) client_->frame(std::move(text), true);
    }
    void sendBinary(std::string bytes) override {
        if (live()) client_->frame(std::move(bytes), false);
    }
    // The client's transport answers pings; nothing here reads the answer.
    void sendPing(std::string) override {}
    // The client answers with its own close, which ends the stream here.
    void close(int code, std::string reason) override {
        // Leaves the stream live; it ends when clientClosed() or gone() comes in.
        if (live()) client_->closed(code, std::move(reason));
    }
    void drop() override {
        // Queued even without a delay, so onClose does not run inside the handler's own call to
        // drop().
        timers_->after(0, [self = shared_from_this()] { self->end(1006, {}, true); });
    }
    // The server stops: its thread ends the stream now.
    void closeNow() override { end(1006, {}, true); }

    std::uint64_t id() const override { return id_; }
    const std::string& target() const override { return target_; }
    std::string header(std::string_view name) const override { return headerOf(headers_, name); }

    void frame(std::string bytes, bool text) override {
        if (!live()) return;
        const auto& take = text ? handler_.onText : handler_.onBinary;
        if (take) take(shared_from_this(), bytes);
    }
    // The client began this end, so it is not told again.
    void clientClosed(int code, std::string reason) override { end(code, std::move(reason), false); }
    void gone() override { end(1006, {}, false); }

private:
    bool live() {
        std::lock_guard lock(mutex_);
        return open_ && !ended_;
    }

    // The first caller wins: the flag is set under the lock, and later calls from either side
    // return at once. The callbacks run after the lock is released, since they may ask whether the
    // stream is live and would block on this mutex.
    void end(int code, std::string reason, bool tellClient) {
        bool wasOpen;
        {
            std::lock_guard lock(mutex_);
            if (ended_) return;
            ended_ = true;
            wasOpen = open_;
        }
        if (tellClient) client_->dropped();
        if (wasOpen && handler_.onClose) handler_.onClose(shared_from_this(), code, reason);
    }

    const std::uint64_t id_;
    const std::string target_;
    const std::vector<std::pair<std::string, std::string>> headers_;
    const WsHandler handler_;
    const std::shared_ptr<LocalStreamClient> client_;
    const std::shared_ptr<Timers> timers_;
    std::mutex mutex_;
    bool open_ = false;
    bool ended_ = false;
};

// The server as its host's clients reach it.
class LocalEnd final : public LocalServer {
public:
    // Holds the server weakly, so an entry kept by the host does not keep a destroyed server
    // alive. Requests that come afterwards get the empty answer and streams are dropped, like a
    // connection refused.
    LocalEnd(std::weak_ptr<Server::Impl> impl, std::uint16_t port) : impl_(std::move(impl)), port_(port) {}

    std::uint16_t port() const override { return port_; }
    void request(LocalRequest request, LocalAnswer answer) override {
        if (auto impl = impl_.lock()) return impl->serveLocal(std::move(request), std::move(answer));
        answer(std::nullopt);
    }
    std::shared_ptr<LocalStream> openStream(LocalRequest upgrade, std::shared_ptr<LocalStreamClient> client) override {
        if (auto impl = impl_.lock()) return impl->openLocalStream(std::move(upgrade), std::move(client));
        client->dropped();
        return nullptr;
    }

private:
    std::weak_ptr<Server::Impl> impl_;
    std::uint16_t port_;
};

void accept(Server::Impl* impl) {
    // One accept is pending at a time, and the handler starts the next. Closing the acceptor ends
    // the chain; another error loses only that connection.
    impl->acceptor.async_accept([impl](beast::error_code ec, tcp::socket socket) {
        if (ec == asio::error::operation_aborted || !impl->acceptor.is_open()) return;
        if (!ec) {
            auto session = std::make_shared<HttpSession>(std::move(socket), impl);
            impl->track(session);
            session->read();
        }
        accept(impl);
    });
}

}  // namespace

// Upgrades take the faults of their path as a socket's do: a drop refuses,
// a delay holds the answer.
std::shared_ptr<LocalStream> Server::Impl::openLocalStream(LocalRequest upgrade,
                                                           std::shared_ptr<LocalStreamClient> client) {
    const Fault fault = takeFault(pathOf(upgrade.target));
    // Looked up before the upgrade is moved into the session.
    auto handler = wsHandlerFor(upgrade.target);
    auto session = std::make_shared<LocalWsSession>(++nextSessionId, std::move(upgrade), std::move(handler),
                                                    std::move(client), hostTimers);
    track(session);
    if (fault.drop > 0 || fault.dropReply > 0) {
        // Goes through the timers even without a wait, so the client is not called back from
        // inside its own call to open the stream.
        hostTimers->after(0, [session] { session->refuse(); });
    } else {
        // The delay is 0 when no fault is set.
        hostTimers->after(fault.delay, [session] { session->accept(); });
    }
    return session;
}

// Shared so that the host's entry can refer to it weakly.
Server::Server(ServerOptions options) : impl_(std::make_shared<Impl>(options)) {}

Server::~Server() {
    stop();
}

bool Server::start(std::string* error) {
    // Already running: nothing changes, and this counts as success.
    if (impl_->thread.joinable()) return true;
    beast::error_code ec;
    const tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), impl_->options().port);
    // Each step runs only if those before it worked, so `ec` keeps the first failure.
    impl_->acceptor.open(endpoint.protocol(), ec);
    if (!ec) impl_->acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec) impl_->acceptor.bind(endpoint, ec);
    if (!ec) impl_->acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        if (error) *error = ec.message();
        beast::error_code ignored;
        // Closed again after a failure, so that a later start() can open it anew.
        impl_->acceptor.close(ignored);
        return false;
    }
    // Read back from the socket, because a configured port of 0 lets the system choose one.
    impl_->port = impl_->acceptor.local_endpoint().port();
    // Queued before the thread starts: run() returns at once when the io_context has no work.
    accept(impl_.get());
    impl_->thread = std::thread([impl = impl_.get()] { impl->ioc.run(); });
    if (auto host = localHost()) {
        const bool local = !impl_->options().overTheWire;
        if (local) {
            // Set before attach(), since local requests that need these timers may come as soon as
            // the host knows the server.
            impl_->host = host;
            impl_->hostTimers = Timers::make(host);
        }
        host->attach(std::make_shared<LocalEnd>(impl_, impl_->port), local);
    }
    return true;
}

void Server::stop() {
    // Not started or already stopped, so the destructor can follow an explicit stop().
    if (!impl_->thread.joinable()) return;
    // First of all, so the host stops pointing clients here before the rest is torn down.
    if (auto host = localHost()) host->detach(impl_->port);
    impl_->ioc.stop();
    // From here on no handler runs on the sockets, which lets this thread close them.
    impl_->thread.join();
    beast::error_code ignored;
    impl_->acceptor.close(ignored);
    // Peers see their connections end now; the sessions themselves go with
    // the pending handlers when the server is destroyed.
    impl_->failWaitingAnswers();
    // Ends local streams too, so their handlers hear onClose during this call, before the timers
    // stop.
    impl_->closeConnections();
    if (impl_->hostTimers) impl_->hostTimers->stop();
    impl_->hostTimers.reset();
    impl_->host.reset();
}

std::shared_ptr<LocalHost> Server::host() const {
    // Null for a server that works over the wire; its thread being joinable tells that it has
    // started.
    if (impl_->thread.joinable() || impl_->options().overTheWire) return impl_->host;
    // Not started yet: the host it will serve.
    return localHost();
}

std::uint16_t Server::port() const {
    return impl_->port;
}
std::uint64_t Server::seed() const {
    return impl_->options().seed;
}

std::string Server::httpUrl(std::string_view path) const {
    // The port is known only after start(). The path is appended as it is, so it must begin with
    // "/".
    return "http://127.0.0.1:" + std::to_string(port()) + std::string(path);
}

std::string Server::wsUrl(std::string_view path) const {
    return "ws://127.0.0.1:" + std::to_string(port()) + std::string(path);
}

HttpRouter& Server::router() {
    return impl_->router;
}

void Server::registerEndpoint(std::string path, EndpointHandler handler) {
    impl_->router.registerEndpoint(std::move(path), std::move(handler));
}

EndpointHandler Server::endpoint(std::string_view path) const {
    return impl_->router.endpoint(path);
}

void Server::registerWebSocket(std::string path, WsHandler handler) {
    impl_->registerWebSocket(std::move(path), std::move(handler));
}

void Server::setDefaultWebSocketHandler(WsHandler handler) {
    impl_->setDefaultWebSocketHandler(std::move(handler));
}

void Server::setDelay(double seconds, std::string path) {
    impl_->setDelay(seconds, std::move(path));
}
void Server::dropRequests(int count, std::string path) {
    impl_->dropRequests(count, std::move(path));
}
void Server::carryOutLate(int count, double seconds, std::string path) {
    impl_->carryOutLate(count, seconds, std::move(path));
}

void Server::dropReplies(int count, std::string path) {
    impl_->dropReplies(count, std::move(path));
}
void Server::poison(std::size_t rows, std::string path) {
    // The other options keep their defaults, and the seed is replaced by the server's.
    impl_->poison(PoisonOptions{.rows = rows}, std::move(path));
}
void Server::poison(PoisonOptions how, std::string path) {
    impl_->poison(std::move(how), std::move(path));
}
void Server::spoil(SpoiledBody kind, std::string path) {
    impl_->spoil(kind, std::move(path));
}

void Server::resetFaults() {
    impl_->resetFaults();
}
std::uint64_t Server::requestCount() const {
    // Counts dropped requests as well, but neither control requests nor websocket upgrades.
    return impl_->requests;
}
std::uint64_t Server::heldCount() const {
    return impl_->held;
}

}  // namespace ExchangeSim
