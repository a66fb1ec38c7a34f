/*
 * Sends a stream's JSON frames as gzip-compressed binary messages and reads what clients send
 * back. Incoming text goes to the roster, which sorts channels into taken and refused; the taken
 * ones are answered with frames from the derived stream, the refused ones with error replies.
 * Rounds of pushes take the same way out through `Core::send`, whether a timer, a direct call or
 * the control endpoint starts them. `listen` creates the timers, so an interval set earlier is
 * just stored, and `stop` is final. Callbacks and timed tasks hold the stream weakly and do
 * nothing once it is gone.
 */
#include "exchange-sim/core/StreamLayer.hpp"

#include <zlib.h>

#include <algorithm>
#include <boost/json/serialize.hpp>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>

#include "exchange-sim/core/Clock.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/LocalHost.hpp"
#include "exchange-sim/core/Server.hpp"

namespace ExchangeSim {

namespace json = boost::json;

namespace {

std::int64_t layerNowMillis() {
    return clockMillis();
}

}  // namespace

// The layer's state, shared with its timers: a stream released by one of its
// own timed tasks (its last owner a timer's wait) leaves them to end on their own.
struct StreamLayer::Core : std::enable_shared_from_this<StreamLayer::Core> {
    explicit Core(StreamLayerOptions options) : options(std::move(options)) {}

    // Once `timers` exists, the intervals are changed only by tasks posted to it, where the
    // re-arming code reads them too, so they are not guarded by `mutex`.
    StreamLayerOptions options;
    // Set by `listen`: the server's host's clock, or a thread of the layer's own.
    std::shared_ptr<Timers> timers;
    // The wait armed last, replaced at each re-arm, so that a changed interval can cancel it.
    std::uint64_t pingTimer = 0;
    std::uint64_t pushTimer = 0;

    mutable std::mutex mutex;
    // Declared after `mutex`, which it is built with and locks itself. Calling the roster while
    // holding `mutex` would deadlock, so every caller here releases the lock first.
    StreamRoster roster{mutex};
    std::vector<int> closeCodes;
    double delay = 0;
    bool running = false;
    // Never cleared: a stopped layer cannot start its timers again.
    bool stopped = false;

    // Sends at once on the calling thread, or hands the bytes to the timers when a delay is set.
    // The delay is copied under the lock and the lock released before anything is sent.
    void sendBytes(const WsSessionPtr& session, std::string bytes) {
        double wait;
        {
            std::lock_guard lock(mutex);
            wait = delay;
        }
        if (wait <= 0) {
            session->sendBinary(std::move(bytes));
            return;
        }
        // The task keeps its own session pointer and owns the bytes; `mutable` lets it move them
        // out when it fires.
        timers->after(wait, [session, bytes = std::move(bytes)]() mutable { session->sendBinary(std::move(bytes)); });
    }

    void send(const WsSessionPtr& session, const json::object& frame) {
        sendBytes(session, gzip(json::serialize(frame)));
    }

    void ping() {
        // Works on a copy of the session list, so connections may open or close while the pings go
        // out. The time is read anew for each session.
        for (const auto& session : roster.openSessions()) send(session, json::object{{"ping", layerNowMillis()}});
    }

    // Both re-arm themselves on the timers' thread while their interval is set.
    void armPing() {
        // An interval of zero or less ends the chain here; it takes a new `setPingInterval` to
        // start it again.
        if (options.pingInterval <= 0) return;
        pingTimer = timers->after(options.pingInterval, [weak = weak_from_this()] {
            auto self = weak.lock();
            if (!self) return;
            self->ping();
            self->armPing();
        });
    }

    // Each wait holds the layer only weakly, so a released stream leaves nothing behind.
    void armPush(std::weak_ptr<StreamLayer> layer) {
        if (options.pushInterval <= 0) return;
        pushTimer = timers->after(options.pushInterval, [weak = weak_from_this(), layer] {
            // Both must be alive: the core to re-arm, the stream because a round calls its virtual
            // methods. `owner` is declared last and so released first; if it was the last owner,
            // the stream's destructor runs here while `self` still holds the core.
            auto self = weak.lock();
            auto owner = layer.lock();
            if (!self || !owner) return;
            owner->pushNow();
            self->armPush(layer);
        });
    }

    // Runs `work` where the timers run.
    void post(std::function<void()> work) { timers->after(0, std::move(work)); }
};

StreamLayer::StreamLayer(StreamLayerOptions options) : core_(std::make_shared<Core>(std::move(options))) {}

// Weak pointers to the stream have expired by now, so no callback can enter the destroyed derived
// part.
StreamLayer::~StreamLayer() {
    stop();
}

// Needs a shared_ptr owner already, because the handler is built from `weak_from_this()`; from a
// constructor that would be empty and every callback would do nothing. The `running` check guards
// only the timers: the path is registered before it.
void StreamLayer::listen(Server& server, std::string_view path) {
    server.registerWebSocket(std::string(path), handler());
    auto core = core_;
    {
        std::lock_guard lock(core->mutex);
        if (core->running || core->stopped) return;
        core->running = true;
    }
    core->timers = Timers::make(server.host());
    // Armed by a task rather than directly, so that `pingTimer` is touched only where the timers
    // run.
    core->post([weak = std::weak_ptr<Core>(core)] {
        if (auto held = weak.lock()) held->armPing();
    });
    // Must come after `timers` is set: without timers this call would only store the interval and
    // arm nothing.
    setPushInterval(core->options.pushInterval);
}

// Later calls return at the first check, so an explicit stop followed by the destructor is fine.
// Sessions are forgotten, not closed, and the recorded close codes stay readable.
void StreamLayer::stop() {
    {
        std::lock_guard lock(core_->mutex);
        if (core_->stopped) return;
        core_->stopped = true;
    }
    core_->roster.shut();
    if (core_->timers) core_->timers->stop();
}

WsHandler StreamLayer::handler() {
    std::weak_ptr<StreamLayer> weak = weak_from_this();
    WsHandler handler;
    handler.onOpen = [weak](const WsSessionPtr& session) {
        if (auto self = weak.lock()) self->core_->roster.open(session);
    };
    handler.onClose = [weak](const WsSessionPtr& session, int code, const std::string&) {
        auto self = weak.lock();
        if (!self) return;
        // Called before the lock below, since the roster takes the same mutex. The code is
        // recorded whether or not the roster still lists the session.
        self->core_->roster.close(session->id());
        std::lock_guard lock(self->core_->mutex);
        self->core_->closeCodes.push_back(code);
    };
    handler.onText = [weak](const WsSessionPtr& session, const std::string& text) {
        if (auto self = weak.lock()) self->take(session, text);
    };
    return handler;
}

// Answers the taken channels first, one frame each where the stream gives one, then the refusals.
// For a batch "a,x,b" with x unknown, that is the first frames of a and b, then one error naming
// x.
void StreamLayer::take(const WsSessionPtr& session, const std::string& text) {
    const auto message =
        core_->roster.take(session->id(), text, [this](const std::string& channel) { return knowsChannel(channel); });
    // Nothing to answer: a pong, an unsubscription, unreadable text or a session no longer listed.
    if (!message) return;
    for (const auto& channel : message->channels) {
        const auto frame =
            message->kind == StreamMessage::Kind::subscribe ? firstFrame(channel, *message) : reply(channel, *message);
        if (frame) core_->send(session, *frame);
    }
    // One reply per reason, however many channels a batch named.
    for (const std::string_view reason : {StreamRoster::kUnknownChannel, StreamRoster::kTooManyChannels}) {
        // With x and z unknown and y past the cap, the first pass sends one reply for "x,z" and
        // the second one for "y".
        std::vector<std::string> refused;
        for (const auto& [channel, why] : message->refused)
            if (why == reason) refused.push_back(channel);
        if (!refused.empty()) core_->send(session, refusal(*message, refused, reason));
    }
}

json::object StreamLayer::refusal(const StreamMessage& message, const std::vector<std::string>& channels,
                                  std::string_view reason) {
    std::string joined;
    for (const auto& channel : channels) {
        if (!joined.empty()) joined += ",";
        joined += channel;
    }
    json::object frame{{"event_rep", message.event}, {"channel", joined}};
    if (!message.cbid.empty()) frame["cb_id"] = message.cbid;
    frame["ts"] = layerNowMillis();
    frame["status"] = "error";
    frame["err-msg"] = reason;
    return frame;
}

// The round is made once, before the targets are copied, so all connections draw on the same
// round. Frames are still asked for and compressed per connection and channel. It runs on the
// caller's thread, which may be the timers' or the control endpoint's.
void StreamLayer::pushNow() {
    const RoundFrames frameOf = beginRound();
    for (const auto& [session, channels] : core_->roster.targets()) {
        for (const auto& channel : channels) {
            if (auto frame = frameOf(channel)) core_->send(session, *frame);
        }
    }
}

void StreamLayer::flood(int rounds) {
    for (int i = 0; i < rounds; ++i) pushNow();
}

void StreamLayer::sendPing() {
    core_->ping();
}

void StreamLayer::dropConnections() {
    core_->roster.dropAll();
}

// Unlike `dropConnections`, this leaves the roster alone; each entry goes when its `onClose`
// arrives.
void StreamLayer::closeConnections(int code) {
    for (const auto& session : core_->roster.openSessions()) session->close(code, "closed by control");
}

// Negative values count as zero. Frames already waiting keep the delay they were given.
void StreamLayer::setDelay(double seconds) {
    std::lock_guard lock(core_->mutex);
    core_->delay = std::max(0.0, seconds);
}

// Bypasses `Core::send`, so the bytes go out as made and the scripted delay does not hold them.
bool StreamLayer::sendMalformed(std::string_view kind) {
    const auto frame = malformedFrame(kind, core_->options.malformedChannel);
    if (!frame) return false;
    for (const auto& session : core_->roster.openSessions()) {
        if (frame->text) {
            session->sendText(frame->bytes);
        } else {
            session->sendBinary(frame->bytes);
        }
    }
    return true;
}

void StreamLayer::setPingInterval(double seconds) {
    // Before `listen` there are no timers yet: it arms them with this.
    if (!core_->timers) {
        core_->options.pingInterval = seconds;
        return;
    }
    // Captured weakly because the core owns the timers that hold this task; a strong pointer would
    // tie the two together while the task waits.
    core_->post([weak = std::weak_ptr<Core>(core_), seconds] {
        auto core = weak.lock();
        if (!core) return;
        core->options.pingInterval = seconds;
        // Without this, going from 5 to 1 second would leave the old wait to fire and re-arm
        // itself, and two chains of pings would run.
        core->timers->cancel(core->pingTimer);
        core->armPing();
    });
}

void StreamLayer::setPushInterval(double seconds) {
    if (!core_->timers) {
        core_->options.pushInterval = seconds;
        return;
    }
    // Also does the first arming, called from `listen`. The stream goes along weakly because
    // `armPush` needs it for each round.
    core_->post([weak = std::weak_ptr<Core>(core_), layer = weak_from_this(), seconds] {
        auto core = weak.lock();
        if (!core) return;
        core->options.pushInterval = seconds;
        core->timers->cancel(core->pushTimer);
        core->armPush(layer);
    });
}

std::size_t StreamLayer::sessionCount() const {
    return core_->roster.sessionCount();
}

std::size_t StreamLayer::acceptedCount() const {
    return core_->roster.acceptedCount();
}

std::vector<std::string> StreamLayer::receivedTexts() const {
    return core_->roster.receivedTexts();
}

std::vector<std::string> StreamLayer::subscribedChannels() const {
    return core_->roster.subscribedChannels();
}

std::vector<int> StreamLayer::closeCodes() const {
    std::lock_guard lock(core_->mutex);
    return core_->closeCodes;
}

std::size_t StreamLayer::pongCount() const {
    return core_->roster.pongCount();
}

void StreamLayer::serveControl(Server& server, std::string_view path) {
    std::weak_ptr<StreamLayer> weak = weak_from_this();
    server.registerEndpoint(std::string(path), [weak](const Request& request) -> Reply {
        auto self = weak.lock();
        if (!self) return failure("500", "market stream stopped", 500);
        if (!request.params.is_object()) return failure("400", "bad request", 400);
        const auto number = [&](std::string_view key, double fallback) { return request.numberParam(key, fallback); };
        const std::string action = request.textParam("action");
        if (action == "drop") {
            self->dropConnections();
        } else if (action == "close") {
            self->closeConnections(static_cast<int>(number("code", 1000)));
        } else if (action == "delay") {
            // Missing `seconds` reads as 0, which ends the delay here and stops the timer in the
            // two interval actions.
            self->setDelay(number("seconds", 0));
        } else if (action == "malformed") {
            if (!self->sendMalformed(request.textParam("kind"))) return failure("400", "unknown kind", 400);
        } else if (action == "ping") {
            self->sendPing();
        } else if (action == "push") {
            self->pushNow();
        } else if (action == "flood") {
            // Clamped as a double before the cast, so the integer is in range: 0 becomes 1 and
            // 250000 becomes 100000. All rounds run before the reply is returned.
            self->flood(static_cast<int>(std::clamp(number("rounds", 1), 1.0, 100000.0)));
        } else if (action == "pingInterval") {
            self->setPingInterval(number("seconds", 0));
        } else if (action == "pushInterval") {
            self->setPushInterval(number("seconds", 0));
        } else if (action == "reset") {
            // Ends only the delay; intervals changed through this endpoint stay as set.
            self->setDelay(0);
        } else {
            return failure("400", "unknown action", 400);
        }
        return success();
    });
}

namespace {

// One compressor a level and thread, reset for every frame: a fresh one
// takes a quarter of a megabyte to set up, many times a small frame's work.
// A reset stream writes the same bytes as a new one.
struct Deflater {
    z_stream stream{};
    bool ready = false;
    explicit Deflater(int level) {
        // 15 is zlib's largest window, 32 KiB, and adding 16 asks for a gzip header and trailer
        // instead of zlib's own.
        ready = deflateInit2(&stream, level, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~Deflater() {
        if (ready) deflateEnd(&stream);
    }
    // zlib's internal state points back at its `z_stream`, so the object must stay where it was
    // initialised.
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;
};

// The pointer is borrowed from this thread's map and needs no lock; the next call for the same
// level on this thread resets it. A compressor that failed to initialise is kept, so its level
// gives null from then on.
z_stream* deflaterFor(int level) {
    thread_local std::map<int, std::unique_ptr<Deflater>> deflaters;
    auto& kept = deflaters[level];
    if (!kept) kept = std::make_unique<Deflater>(level);
    if (!kept->ready || deflateReset(&kept->stream) != Z_OK) return nullptr;
    return &kept->stream;
}

}  // namespace

std::string StreamLayer::gzip(std::string_view text, int level) {
    z_stream* stream = deflaterFor(level);
    if (!stream) return {};
    std::string out;
    // Room for the worst case, so the single `deflate` call with `Z_FINISH` below can complete.
    out.resize(deflateBound(stream, static_cast<uLong>(text.size())) + 32);
    stream->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream->avail_in = static_cast<uInt>(text.size());
    stream->next_out = reinterpret_cast<Bytef*>(out.data());
    stream->avail_out = static_cast<uInt>(out.size());
    const int result = deflate(stream, Z_FINISH);
    // The reset zeroed `total_out`, so it counts this frame alone.
    out.resize(stream->total_out);
    return result == Z_STREAM_END ? out : std::string();
}

std::optional<MalformedFrame> malformedFrame(std::string_view kind, std::string_view tickerChannel) {
    const std::string channel(tickerChannel);
    if (kind == "garbage") return MalformedFrame{"this is not a compressed frame"};
    if (kind == "truncated") {
        const std::string whole = StreamLayer::gzip(R"({"channel":")" + channel + R"(","tick":{"close":"1"}})");
        // Half of a valid stream: the gzip header is intact, but the data breaks off and the
        // trailer is missing.
        return MalformedFrame{whole.substr(0, whole.size() / 2)};
    }
    // Decompresses well but fails to parse: the channel is unquoted and the closing brace is
    // absent.
    if (kind == "notjson") return MalformedFrame{StreamLayer::gzip(R"({"channel": )" + channel)};
    if (kind == "array") return MalformedFrame{StreamLayer::gzip(R"([{"channel":")" + channel + R"("}])")};
    if (kind == "nochannel") return MalformedFrame{StreamLayer::gzip(R"({"tick":{"close":"1"}})")};
    if (kind == "oversize") {
        // Valid JSON on a subscribed-looking channel, only too large; slow to
        // compress, so made once per channel.
        static std::mutex mutex;
        // Kept for the life of the process. The lock is held while compressing, so a second caller
        // waits for the finished frame instead of making its own.
        static std::map<std::string, std::string> made;
        std::lock_guard lock(mutex);
        auto [it, fresh] = made.try_emplace(channel);
        if (fresh) {
            std::string body = R"({"channel":")" + channel + R"(","tick":{"close":"1"},"pad":")";
            // 34,603,008 bytes of padding, already past 32 MiB without the rest of the object.
            body.append(33u * 1024u * 1024u, 'a');
            body.append("\"}");
            it->second = StreamLayer::gzip(body, 9);
        }
        return MalformedFrame{it->second};
    }
    if (kind == "text") return MalformedFrame{R"({"channel":")" + channel + R"("})", true};
    return std::nullopt;
}

}  // namespace ExchangeSim
