#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/stream/StreamCore.hpp"
#include "platform/core/Timer.hpp"
#include "platform/net/WebSocket.hpp"

namespace Tradehall {

class XWebSocketManager;

// Receives a manager's socket events, the manager first so that one owner
// can tell several managers apart by their `key`.
class DSWebSocketDelegate {
public:
    virtual ~DSWebSocketDelegate() = default;
    virtual void websocketDidConnect(XWebSocketManager&) {}
    // One second after the socket reported its disconnection.
    virtual void websocketDidDisconnect(XWebSocketManager&, const std::optional<platform::NetworkError>& /*error*/) {}
    virtual void websocketDidReceiveMessage(XWebSocketManager&, const std::string& /*text*/) {}
    virtual void websocketDidReceiveData(XWebSocketManager&, const std::vector<std::uint8_t>& /*data*/) {}
};

// One websocket connection for an owner that wants the raw events; it opens a
// fresh socket one second after every disconnection, for as long as it lives.
// The stream core holds the socket; frames reach the owner as they came.
class XWebSocketManager : public Keelbase::StreamCore::Owner, public std::enable_shared_from_this<XWebSocketManager> {
public:
    static constexpr const char* kHeartbeatText = "{message:HeartBeat}";
    static constexpr double kHeartbeatInterval = 60.0;
    static constexpr double kReconnectDelay = 1.0;
    static constexpr double kConnectTimeout = 60.0;
    // The owner's back-off: 2, 4, 8 ... 128 seconds, then 128 again.
    static constexpr Keelbase::StreamBackoff::Steps kReconnectSteps{2.0, 128.0};

    // Raw frames, a text beat written whenever a socket exists, no ping answer.
    static Keelbase::StreamPolicy streamPolicy();

    static std::shared_ptr<XWebSocketManager> create();
    XWebSocketManager();
    ~XWebSocketManager() override;

private:
    Keelbase::StreamCore core_;

public:
    int reConnectTime = 0;
    // The running heartbeat timer and the current socket, as the core has them.
    std::shared_ptr<platform::Timer> heartBeat;
    std::optional<int> index;
    std::shared_ptr<platform::WebSocket> socket;
    std::string url;
    std::string key;
    std::weak_ptr<DSWebSocketDelegate> webSocketDelegate;
    // Extra headers of every upgrade from now on (an owner's login).
    platform::HTTPHeaders upgradeHeaders;

    void connect(const std::string& urlText);
    void disconnect();
    void send(const std::string& text);
    void send(const std::string& text, std::function<void()> completion);
    // Both hop to the main queue, so they may be called from any thread.
    void startHeartbeat();
    void stopHeartbeat();
    void advanceReconnectDelay();
    void sendPing();

private:
    // Keelbase::StreamCore::Owner
    void streamDidOpen() override;
    void streamNeedsRecovery(const Keelbase::StreamDrop& drop) override;
    void streamDidReceiveText(const std::string& text) override;
    void streamDidReceiveData(const std::vector<std::uint8_t>& bytes) override;

    void dropSocket();
};

}  // namespace Tradehall
