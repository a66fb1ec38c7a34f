#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
class XWebSocketManager : public platform::WebSocketDelegate, public std::enable_shared_from_this<XWebSocketManager> {
public:
    static constexpr const char* kHeartbeatText = "{message:HeartBeat}";
    static constexpr double kHeartbeatInterval = 60.0;
    static constexpr double kReconnectDelay = 1.0;
    static constexpr double kConnectTimeout = 60.0;

    static std::shared_ptr<XWebSocketManager> create();
    ~XWebSocketManager() override;

    int reConnectTime = 0;
    std::shared_ptr<platform::Timer> heartBeat;
    std::optional<int> index;
    std::shared_ptr<platform::WebSocket> socket;
    std::string url;
    std::string key;
    std::weak_ptr<DSWebSocketDelegate> webSocketDelegate;

    void connect(const std::string& urlText);
    void disconnect();
    void send(const std::string& text);
    void send(const std::string& text, std::function<void()> completion);
    // Both hop to the main queue, so they may be called from any thread.
    void startHeartbeat();
    void stopHeartbeat();
    void advanceReconnectDelay();
    void sendPing();

    // platform::WebSocketDelegate
    void webSocketDidOpen(platform::WebSocket& socket) override;
    void webSocketDidReceiveText(platform::WebSocket& socket, const std::string& text) override;
    void webSocketDidReceiveData(platform::WebSocket& socket, const std::vector<std::uint8_t>& bytes) override;
    void webSocketDidClose(platform::WebSocket& socket, int code, const std::string& reason) override;
    void webSocketDidFail(platform::WebSocket& socket, const platform::NetworkError& error) override;

    XWebSocketManager() = default;

private:
    void didDisconnect(platform::WebSocket& socket, std::optional<platform::NetworkError> error);
    void dropSocket();
};

}  // namespace Tradehall
