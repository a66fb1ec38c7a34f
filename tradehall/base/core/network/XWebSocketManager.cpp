/*
 * Keeps one websocket for an owner on top of the stream core and passes its events to a weakly
 * held delegate. The core opens the socket and reports drops, while this class mirrors the core's
 * socket and heartbeat timer in its own fields, so both must change together. After a drop the
 * delegate hears first, then the old socket is let go and the remembered address is opened again.
 * `connect` and `disconnect` expect the main thread.
 */
#include "tradehall/base/core/network/XWebSocketManager.hpp"

#include "platform/core/DispatchQueue.hpp"
#include "platform/core/ThreadCheck.hpp"
#include "platform/foundation/URL.hpp"

namespace Tradehall {

Keelbase::StreamPolicy XWebSocketManager::streamPolicy() {
    Keelbase::StreamPolicy policy;
    policy.name = "socket manager";
    policy.connectTimeout = kConnectTimeout;
    policy.heartbeatInterval = kHeartbeatInterval;
    policy.heartbeat = [](const std::string&) { return std::string(kHeartbeatText); };
    // The owner starts and stops the beat; it is written on any socket.
    policy.heartbeatFollowsConnection = false;
    policy.beatOnlyWhenOpen = false;
    policy.recoveryDelay = kReconnectDelay;
    policy.backoff = kReconnectSteps;
    return policy;
}

std::shared_ptr<XWebSocketManager> XWebSocketManager::create() {
    return std::make_shared<XWebSocketManager>();
}

XWebSocketManager::XWebSocketManager()
    : core_(
          [this] {
              auto policy = streamPolicy();
              // Read through `this` at each call, so new `upgradeHeaders` count without a new
              // core. That field is declared after `core_` and does not exist yet while the core
              // is being built, so the function must not run that early.
              policy.headers = [this](const platform::URL&) { return upgradeHeaders; };
              return policy;
          }(),
          *this) {}

XWebSocketManager::~XWebSocketManager() {
    // Runs before the members are destroyed, so the core, which refers to this object as its
    // owner, closes while the fields are still there.
    core_.close();
}

void XWebSocketManager::dropSocket() {
    core_.drop();
    socket.reset();
}

void XWebSocketManager::connect(const std::string& urlText) {
    PLATFORM_DCHECK_MAIN_THREAD();
    // A second address is ignored until the present socket has been dropped.
    if (socket) return;
    auto parsed = platform::URL::parse(urlText);
    if (urlText.empty() || !parsed) return;
    // Kept for the reconnection after a drop; a text refused above leaves the former address in
    // place.
    url = parsed->string();
    core_.connect(url);
    socket = core_.socket();
}

void XWebSocketManager::disconnect() {
    PLATFORM_DCHECK_MAIN_THREAD();
    dropSocket();
}

void XWebSocketManager::send(const std::string& text) {
    // Without a socket the text is discarded, not queued; in the overload below the completion
    // then does not run either.
    if (socket) socket->sendText(text);
}

void XWebSocketManager::send(const std::string& text, std::function<void()> completion) {
    if (socket) socket->sendText(text, std::move(completion));
}

void XWebSocketManager::startHeartbeat() {
    // A queued start does not keep the manager alive. This needs a manager owned by a shared
    // pointer, as `create` gives; otherwise the pointer is empty and nothing starts.
    std::weak_ptr<XWebSocketManager> weak = weak_from_this();
    platform::DispatchQueue::main().async([weak] {
        auto self = weak.lock();
        if (!self) return;
        self->core_.startHeartbeat();
        self->heartBeat = self->core_.heartbeatTimer();
    });
}

void XWebSocketManager::stopHeartbeat() {
    std::weak_ptr<XWebSocketManager> weak = weak_from_this();
    platform::DispatchQueue::main().async([weak] {
        auto self = weak.lock();
        if (!self) return;
        self->core_.stopHeartbeat();
        self->heartBeat.reset();
    });
}

void XWebSocketManager::advanceReconnectDelay() {
    dropSocket();
    // From 64 one more step gives 128, where the value stays. The socket is dropped on each call
    // all the same, and no reconnection is scheduled here.
    if (reConnectTime > 64) return;
    reConnectTime = static_cast<int>(kReconnectSteps.after(reConnectTime));
}

void XWebSocketManager::sendPing() {
    if (socket) socket->sendPing();
}

void XWebSocketManager::streamDidOpen() {
    // The locked pointer keeps the delegate alive during the call; once it is gone, events are
    // dropped.
    if (auto delegate = webSocketDelegate.lock()) delegate->websocketDidConnect(*this);
}

void XWebSocketManager::streamDidReceiveText(const std::string& text) {
    if (auto delegate = webSocketDelegate.lock()) delegate->websocketDidReceiveMessage(*this, text);
}

void XWebSocketManager::streamDidReceiveData(const std::vector<std::uint8_t>& bytes) {
    if (auto delegate = webSocketDelegate.lock()) delegate->websocketDidReceiveData(*this, bytes);
}

// A close handshake is no error; a broken connection carries its error. The
// core calls this only while the socket that dropped is still this one's: a
// `disconnect` meanwhile leaves the manager closed.
void XWebSocketManager::streamNeedsRecovery(const Keelbase::StreamDrop& drop) {
    // The owner may release the manager from its callback.
    auto self = weak_from_this().lock();
    if (auto delegate = webSocketDelegate.lock()) delegate->websocketDidDisconnect(*this, drop.error);
    // Must come before `connect`, which returns at once while `socket` is set.
    dropSocket();
    connect(url);
}

}  // namespace Tradehall
