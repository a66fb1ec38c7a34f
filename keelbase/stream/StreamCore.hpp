#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "keelbase/foundation/LatestRequest.hpp"
#include "keelbase/stream/StreamBackoff.hpp"
#include "keelbase/stream/StreamInbox.hpp"
#include "keelbase/stream/StreamPolicy.hpp"
#include "keelbase/stream/StreamRouter.hpp"
#include "keelbase/stream/StreamTasks.hpp"
#include "platform/core/Timer.hpp"
#include "platform/foundation/Value.hpp"
#include "platform/net/NetworkError.hpp"
#include "platform/net/WebSocket.hpp"

namespace Keelbase {

// How a connection ended: a close handshake (its code and reason) or a failure.
struct StreamDrop {
    std::optional<platform::NetworkError> error;
    int closeCode = 1000;
    std::string reason;
};

// One socket client under every stream of the system: the connection, the
// heartbeat and the ping answer, the recovery after a drop and the retries
// with a growing delay, the subscriptions replayed after each reconnection,
// inflation of frames within a bound and their routing by full channel. What
// a stream does differently comes in its `StreamPolicy`; what it decides
// (retry or give up, what to tell) its owner does in the `Owner` calls.
// Main thread only; an owner holds its core and outlives it.
class StreamCore {
public:
    class Owner {
    public:
        virtual ~Owner() = default;
        // The socket opened; the core replays the tasks and the recorded
        // subscriptions right after.
        virtual void streamDidOpen() {}
        // The texts of the recorded subscriptions still live, sent again on
        // every opening after the tasks.
        virtual std::vector<std::string> streamRecordedSubscriptions() const { return {}; }
        // The socket closed or failed, at once.
        virtual void streamDidDrop(const StreamDrop&) {}
        // `recoveryDelay` after a drop, unless the socket opened again, was
        // replaced or closed meanwhile; the heartbeat has stopped.
        virtual void streamNeedsRecovery(const StreamDrop&) {}
        // A beat found the socket not open.
        virtual void streamBeatFoundDown() {}
        // The back-off delay of `retryAfterBackoff` passed with the socket closed.
        virtual void streamRetryDue() {}
        virtual void streamDidReceiveText(const std::string&) {}
        // A binary frame, when the policy inflates nothing.
        virtual void streamDidReceiveData(const std::vector<std::uint8_t>&) {}
    };

    StreamCore(StreamPolicy policy, Owner& owner);
    ~StreamCore();
    StreamCore(const StreamCore&) = delete;
    StreamCore& operator=(const StreamCore&) = delete;

    const StreamPolicy& policy() const { return policy_; }

    // A new socket for the address, replacing (and closing) the current one;
    // false, with nothing changed, when the text is no URL.
    bool connect(const std::string& url);
    // Asks the current socket to connect again.
    void reconnect();
    // Starts the close handshake; the socket stays the current one.
    void disconnect();
    // Detaches, closes and forgets the socket: nothing of it arrives any more.
    void drop();
    // Ends the stream for good: no socket, beat, recovery or retry.
    void close();

    const std::shared_ptr<platform::WebSocket>& socket() const { return socket_; }
    bool isOpen() const { return socket_ && socket_->isConnected(); }
    // Writes a text frame when there is a socket and a text.
    void send(const std::string& text) const;

    void startHeartbeat();
    void stopHeartbeat();
    bool isHeartbeatRunning() const { return heartbeat_ && heartbeat_->isValid(); }
    const std::shared_ptr<platform::Timer>& heartbeatTimer() const { return heartbeat_; }

    // Tries again after the next back-off delay (the socket still closed
    // then); the delay starts over once the socket opens.
    double retryAfterBackoff();
    std::optional<double> backoffDelay() const { return backoff_.current(); }

    StreamTasks& tasks() { return tasks_; }
    const StreamTasks& tasks() const { return tasks_; }
    void replayTasks() const;
    // The tasks, then the owner's recorded subscriptions.
    void replaySubscriptions() const;

    StreamRouter& router() { return router_; }
    // What waits in the current socket's inbox; nothing without one.
    std::optional<StreamInbox::Counts> inboxCounts() const;

    // Inflates, parses and routes one binary frame here and now; a frame
    // that fails a step is dropped.
    void receive(std::span<const std::uint8_t> bytes);
    // Answers a ping (per policy) or routes the frame.
    void routeFrame(platform::ValueObject frame);
    // A routed frame its receivers are done with: freed where it was
    // decoded when it came through the inbox, here otherwise. Receivers give
    // it back while it is routed, so it goes to the lane of the frame being
    // routed.
    void release(platform::ValueObject frame) const;

private:
    class Events;
    friend class Events;
    void didOpen(platform::WebSocket& socket);
    void didReceiveText(platform::WebSocket& socket, const std::string& text);
    void didReceiveData(platform::WebSocket& socket, const std::vector<std::uint8_t>& bytes);
    void didDrop(platform::WebSocket& socket, StreamDrop drop);
    void beat();
    bool isCurrent(const platform::WebSocket& socket) const { return socket_.get() == &socket; }

    StreamPolicy policy_;
    Owner& owner_;
    std::shared_ptr<Events> events_;
    std::shared_ptr<platform::WebSocket> socket_;
    std::shared_ptr<platform::Timer> heartbeat_;
    // The current socket's frames on their way off the main queue and back.
    std::shared_ptr<StreamInbox> inbox_;
    // The lane that decoded the frame being routed.
    std::size_t releaseLane_ = 0;
    // Frames decoded on main are inflated here, one after another.
    std::vector<std::uint8_t> inflated_;
    StreamBackoff backoff_;
    StreamTasks tasks_;
    StreamRouter router_;
    // A new socket, a close or a drop makes the pending recovery and frames
    // of the old connection stale.
    LatestRequest connection_;
    // An opening, a new socket or a close makes a pending retry stale.
    LatestRequest retry_;
};

}  // namespace Keelbase
