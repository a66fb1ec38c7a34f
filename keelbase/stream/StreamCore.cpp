#include "keelbase/stream/StreamCore.hpp"

#include "keelbase/foundation/StreamChannels.hpp"
#include "keelbase/stream/StreamDecodeLanes.hpp"
#include "keelbase/stream/StreamInbox.hpp"
#include "platform/core/DispatchQueue.hpp"
#include "platform/core/ThreadCheck.hpp"
#include "platform/foundation/Compression.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/URL.hpp"

namespace Keelbase {

// The socket holds its delegate weakly; this one lives with the core and
// forwards to it, so a socket never keeps the core or its owner alive.
class StreamCore::Events : public platform::WebSocketDelegate {
public:
    explicit Events(StreamCore& core) : core_(core) {}

    void webSocketDidOpen(platform::WebSocket& socket) override { core_.didOpen(socket); }
    void webSocketDidReceiveText(platform::WebSocket& socket, const std::string& text) override {
        core_.didReceiveText(socket, text);
    }
    void webSocketDidReceiveData(platform::WebSocket& socket, const std::vector<std::uint8_t>& bytes) override {
        core_.didReceiveData(socket, bytes);
    }
    void webSocketDidClose(platform::WebSocket& socket, int code, const std::string& reason) override {
        core_.didDrop(socket, StreamDrop{std::nullopt, code, reason});
    }
    void webSocketDidFail(platform::WebSocket& socket, const platform::NetworkError& error) override {
        core_.didDrop(socket, StreamDrop{error, 0, {}});
    }

private:
    StreamCore& core_;
};

StreamCore::StreamCore(StreamPolicy policy, Owner& owner)
    : policy_(std::move(policy)), owner_(owner), events_(std::make_shared<Events>(*this)), backoff_(policy_.backoff) {}

StreamCore::~StreamCore() {
    stopHeartbeat();
    if (inbox_) inbox_->close();
    if (socket_) {
        socket_->detachDelegate();
        socket_->disconnect(1000);
    }
}

bool StreamCore::connect(const std::string& url) {
    PLATFORM_DCHECK_MAIN_THREAD();
    auto parsed = url.empty() ? std::nullopt : platform::URL::parse(url);
    if (!parsed) return false;
    drop();
    socket_ = platform::WebSocket::create(url, policy_.headers ? policy_.headers(*parsed) : platform::HTTPHeaders{});
    socket_->setConnectTimeout(policy_.connectTimeout);
    socket_->setDelegate(events_);
    if (policy_.decodeInBackground && policy_.maxFrameBytes > 0) {
        StreamInbox::Limits limits;
        limits.maxFrameBytes = policy_.maxFrameBytes;
        limits.maxBookLevels = policy_.maxBookLevels;
        limits.lanes = StreamDecodeLanes::shared().count();
        // A ticker or a few deals: decoded in a few microseconds, less than
        // a lane's wake and its hand-off back; a book or a page of bars
        // still goes to a lane.
        limits.decodeAtOnceBytes = 512;
        // The inbox is closed before the core goes, and a closed one
        // delivers nothing, so it may reach the core directly.
        inbox_ = std::make_shared<StreamInbox>(limits, policy_.replacesWaiting,
                                               [this](StreamInbox& inbox, std::vector<StreamInbox::Item>& items) {
                                                   for (auto& item : items) {
                                                       // A frame may end the connection it came on.
                                                       if (inbox.isClosed()) return;
                                                       releaseLane_ = item.lane;
                                                       if (item.frame) {
                                                           routeFrame(std::move(*item.frame));
                                                       } else {
                                                           owner_.streamDidReceiveText(item.text);
                                                       }
                                                   }
                                               });
        socket_->setFrameSink(inbox_);
    }
    socket_->connect();
    return true;
}

void StreamCore::reconnect() {
    if (socket_) socket_->connect();
}

void StreamCore::disconnect() {
    if (socket_) socket_->disconnect(1000);
}

void StreamCore::drop() {
    connection_.drop();
    retry_.drop();
    if (inbox_) {
        inbox_->close();
        inbox_.reset();
    }
    if (!socket_) return;
    // Detached first, so its late events cannot start a recovery on the
    // next connection's behalf.
    socket_->detachDelegate();
    socket_->disconnect(1000);
    socket_.reset();
}

void StreamCore::close() {
    PLATFORM_DCHECK_MAIN_THREAD();
    stopHeartbeat();
    drop();
    backoff_.reset();
}

std::optional<StreamInbox::Counts> StreamCore::inboxCounts() const {
    if (!inbox_) return std::nullopt;
    return inbox_->counts();
}

void StreamCore::send(const std::string& text) const {
    if (socket_ && !text.empty()) socket_->sendText(text);
}

void StreamCore::startHeartbeat() {
    PLATFORM_DCHECK_MAIN_THREAD();
    stopHeartbeat();
    if (policy_.heartbeatInterval <= 0 || !policy_.heartbeat) return;
    // The timer is invalidated with the core, so it may reach it directly.
    heartbeat_ = platform::Timer::scheduledTimer(policy_.heartbeatInterval, true, [this](platform::Timer&) { beat(); });
}

void StreamCore::stopHeartbeat() {
    if (!heartbeat_) return;
    heartbeat_->invalidate();
    heartbeat_.reset();
}

void StreamCore::beat() {
    if (!socket_) return;
    if (policy_.beatOnlyWhenOpen && !socket_->isConnected()) {
        owner_.streamBeatFoundDown();
        return;
    }
    send(policy_.heartbeat(socket_->currentURL()));
}

double StreamCore::retryAfterBackoff() {
    const double delay = backoff_.next();
    auto ticket = retry_.begin();
    platform::DispatchQueue::main().asyncAfter(delay, [this, ticket] {
        if (!ticket.current() || !socket_) return;
        if (socket_->state() == platform::WebSocket::State::Closed) owner_.streamRetryDue();
    });
    return delay;
}

void StreamCore::replayTasks() const {
    for (const auto& text : tasks_.resume) send(text);
}

void StreamCore::replaySubscriptions() const {
    replayTasks();
    for (const auto& text : owner_.streamRecordedSubscriptions()) send(text);
}

void StreamCore::receive(std::span<const std::uint8_t> bytes) {
    PLATFORM_DCHECK_MAIN_THREAD();
    // One buffer inflates frame after frame: a fresh one for each, freed
    // under the frame's own nodes, made the heap give memory back to the
    // system and take it again for every large frame.
    if (bytes.empty() ||
        platform::Compression::inflate(bytes, inflated_, policy_.maxFrameBytes) != platform::InflateError::None)
        return;
    auto frame = StreamInbox::readFrame(
        std::string_view(reinterpret_cast<const char*>(inflated_.data()), inflated_.size()), policy_.maxBookLevels);
    if (frame) routeFrame(std::move(*frame));
}

void StreamCore::routeFrame(platform::ValueObject frame) {
    PLATFORM_DCHECK_MAIN_THREAD();
    if (policy_.pong) {
        if (const platform::Value* ping = frame.find("ping")) {
            send(policy_.pong(*ping));
            return;
        }
    }
    router_.route(std::move(frame));
}

void StreamCore::release(platform::ValueObject frame) const {
    if (inbox_) inbox_->release(std::move(frame), releaseLane_);
}

void StreamCore::didOpen(platform::WebSocket& socket) {
    if (!isCurrent(socket)) return;
    retry_.drop();
    backoff_.reset();
    if (policy_.heartbeatFollowsConnection) startHeartbeat();
    owner_.streamDidOpen();
    // Every live subscription comes back here, not only those of screens
    // that listen for the reconnection.
    replaySubscriptions();
}

void StreamCore::didReceiveText(platform::WebSocket& socket, const std::string& text) {
    if (isCurrent(socket)) owner_.streamDidReceiveText(text);
}

void StreamCore::didReceiveData(platform::WebSocket& socket, const std::vector<std::uint8_t>& bytes) {
    if (!isCurrent(socket)) return;
    if (policy_.maxFrameBytes == 0) {
        owner_.streamDidReceiveData(bytes);
        return;
    }
    // Frames decoded in the background never come this way: the socket
    // hands them to the inbox.
    receive(bytes);
}

void StreamCore::didDrop(platform::WebSocket& socket, StreamDrop drop) {
    if (!isCurrent(socket)) return;
    owner_.streamDidDrop(drop);
    auto ticket = connection_.latest();
    platform::DispatchQueue::main().asyncAfter(policy_.recoveryDelay, [this, ticket, drop = std::move(drop)] {
        // A socket replaced, closed or open again meanwhile needs no recovery.
        if (!ticket.current() || isOpen()) return;
        if (policy_.heartbeatFollowsConnection) stopHeartbeat();
        owner_.streamNeedsRecovery(drop);
    });
}

}  // namespace Keelbase
