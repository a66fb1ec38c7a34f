#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ExchangeSim {

// One accepted websocket connection. Its operations may be called from any
// thread; they run in order on the server's thread.
class WsSession {
public:
    virtual ~WsSession() = default;

    virtual void sendText(std::string text) = 0;
    virtual void sendBinary(std::string bytes) = 0;
    virtual void sendPing(std::string payload = {}) = 0;
    // Starts the close handshake with this code.
    virtual void close(int code, std::string reason = {}) = 0;
    // Drops the connection without a close frame, as a failing network would.
    virtual void drop() = 0;

    virtual std::uint64_t id() const = 0;
    // The request path of the upgrade, with its query.
    virtual const std::string& target() const = 0;
    // A header of the upgrade request (names compare without case), or "".
    virtual std::string header(std::string_view name) const = 0;
};

using WsSessionPtr = std::shared_ptr<WsSession>;

// What a feature does with the connections on its path. Every callback runs
// on the server's thread; any may be left empty.
struct WsHandler {
    std::function<void(const WsSessionPtr&)> onOpen;
    std::function<void(const WsSessionPtr&, const std::string&)> onText;
    std::function<void(const WsSessionPtr&, const std::string&)> onBinary;
    // The peer's close code (1005 when it gave none) and reason; 1006 when
    // the connection ended without a close frame.
    std::function<void(const WsSessionPtr&, int code, const std::string& reason)> onClose;
};

}  // namespace ExchangeSim
