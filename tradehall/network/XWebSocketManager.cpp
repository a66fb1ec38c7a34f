/*
 * Keeps one web socket open for a delegate, forwards its events and reconnects after a close or
 * failure. Socket callbacks are accepted only from the current socket, and a lost connection leads
 * through didDisconnect to a delayed drop and a new connect with the stored address. Deferred work
 * holds the manager weakly, so it does nothing once the manager is gone.
 */
#include "tradehall/network/XWebSocketManager.hpp"

#include "platform/core/DispatchQueue.hpp"
#include "platform/core/ThreadCheck.hpp"
#include "platform/foundation/URL.hpp"

namespace Tradehall {

// The manager must be owned by a shared_ptr, since weak_from_this supplies both the socket's
// delegate and the deferred closures.
std::shared_ptr<XWebSocketManager> XWebSocketManager::create() {
    return std::make_shared<XWebSocketManager>();
}

XWebSocketManager::~XWebSocketManager() {
    // Stopped directly, because a closure queued by stopHeartbeat could no longer lock its weak
    // pointer during destruction.
    if (heartBeat) heartBeat->invalidate();
    dropSocket();
}

void XWebSocketManager::dropSocket() {
    if (!socket) return;
    // Detached before closing, so that a deliberate close does not come back as a lost connection
    // and start a reconnect.
    socket->detachDelegate();
    socket->disconnect(1000);
    socket.reset();
}

void XWebSocketManager::connect(const std::string& urlText) {
    PLATFORM_DCHECK_MAIN_THREAD();
    // An existing socket, even one that has failed, makes this a no-op, so a reconnect has to drop
    // it first.
    if (socket) return;
    auto parsed = platform::URL::parse(urlText);
    if (urlText.empty() || !parsed) return;
    url = parsed->string();
    socket = platform::WebSocket::create(url);
    socket->setConnectTimeout(kConnectTimeout);
    socket->setDelegate(weak_from_this());
    socket->connect();
}

void XWebSocketManager::disconnect() {
    PLATFORM_DCHECK_MAIN_THREAD();
    dropSocket();
}

void XWebSocketManager::send(const std::string& text) {
    if (socket) socket->sendText(text);
}

void XWebSocketManager::send(const std::string& text, std::function<void()> completion) {
    if (socket) socket->sendText(text, std::move(completion));
}

void XWebSocketManager::startHeartbeat() {
    std::weak_ptr<XWebSocketManager> weak = weak_from_this();
    platform::DispatchQueue::main().async([weak] {
        auto self = weak.lock();
        if (!self) return;
        // Invalidating the previous timer keeps repeated starts from sending several heartbeats
        // per interval.
        if (self->heartBeat) self->heartBeat->invalidate();
        self->heartBeat = platform::Timer::scheduledTimer(kHeartbeatInterval, true, [weak](platform::Timer& timer) {
            auto manager = weak.lock();
            if (!manager) {
                timer.invalidate();
                return;
            }
            // Uses whichever socket is current at each tick, so the timer carries on across
            // reconnects and skips ticks without a socket.
            if (manager->socket) manager->socket->sendText(kHeartbeatText);
        });
    });
}

void XWebSocketManager::stopHeartbeat() {
    std::weak_ptr<XWebSocketManager> weak = weak_from_this();
    platform::DispatchQueue::main().async([weak] {
        auto self = weak.lock();
        if (!self || !self->heartBeat) return;
        self->heartBeat->invalidate();
        self->heartBeat.reset();
    });
}

// Drops the socket on each call, even at the ceiling. The value runs 0, 2, 4 and so on up to 64,
// then 128, where it stays.
void XWebSocketManager::advanceReconnectDelay() {
    dropSocket();
    if (reConnectTime > 64) return;
    reConnectTime = reConnectTime == 0 ? 2 : reConnectTime * 2;
}

void XWebSocketManager::sendPing() {
    if (socket) socket->sendPing();
}

void XWebSocketManager::webSocketDidOpen(platform::WebSocket& opened) {
    if (&opened != socket.get()) return;
    if (auto delegate = webSocketDelegate.lock()) delegate->websocketDidConnect(*this);
}

void XWebSocketManager::webSocketDidReceiveText(platform::WebSocket& from, const std::string& text) {
    if (&from != socket.get()) return;
    if (auto delegate = webSocketDelegate.lock()) delegate->websocketDidReceiveMessage(*this, text);
}

void XWebSocketManager::webSocketDidReceiveData(platform::WebSocket& from, const std::vector<std::uint8_t>& bytes) {
    if (&from != socket.get()) return;
    if (auto delegate = webSocketDelegate.lock()) delegate->websocketDidReceiveData(*this, bytes);
}

// A close handshake is no error; a broken connection carries its error.
void XWebSocketManager::webSocketDidClose(platform::WebSocket& closed, int, const std::string&) {
    didDisconnect(closed, std::nullopt);
}

void XWebSocketManager::webSocketDidFail(platform::WebSocket& failed, const platform::NetworkError& error) {
    didDisconnect(failed, error);
}

// The delegate hears of the loss only after kReconnectDelay, just before the new attempt. Until
// then the old socket stays in place, so a connect call in between returns early.
void XWebSocketManager::didDisconnect(platform::WebSocket& from, std::optional<platform::NetworkError> error) {
    if (&from != socket.get()) return;
    std::weak_ptr<XWebSocketManager> weak = weak_from_this();
    platform::DispatchQueue::main().asyncAfter(kReconnectDelay, [weak, error = std::move(error)] {
        auto self = weak.lock();
        if (!self) return;
        if (auto delegate = self->webSocketDelegate.lock()) delegate->websocketDidDisconnect(*self, error);
        // Must precede connect, which would otherwise see the old socket and return.
        self->dropSocket();
        self->connect(self->url);
    });
}

}  // namespace Tradehall
