#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DispatchQueue.hpp"
#include "platform/net/HTTPClient.hpp"
#include "platform/net/NetworkError.hpp"

namespace platform {

class WebSocket;

// Receives a socket's events, always on the main queue.
class WebSocketDelegate {
public:
    virtual ~WebSocketDelegate() = default;
    virtual void webSocketDidOpen(WebSocket&) {}
    virtual void webSocketDidReceiveText(WebSocket&, const std::string& /*text*/) {}
    virtual void webSocketDidReceiveData(WebSocket&, const std::vector<std::uint8_t>& /*bytes*/) {}
    virtual void webSocketDidReceivePong(WebSocket&, const std::string& /*payload*/) {}
    // The close handshake ended (either side started it), or `disconnect`
    // stopped a connection that was still being made. 1005: no code given.
    virtual void webSocketDidClose(WebSocket&, int /*code*/, const std::string& /*reason*/) {}
    // The connection could not be made or broke without a close handshake.
    virtual void webSocketDidFail(WebSocket&, const NetworkError& /*error*/) {}
};

// Takes a connection's text and binary frames on the network thread, in
// place of the delegate on the main queue, so a busy main queue never holds
// a frame of its own per message. `take` answers false once the sink holds
// all it can: the connection then reads nothing more until the resume handed
// to `whenReady` runs, and the peer is held back by the transport instead.
class WebSocketFrameSink {
public:
    virtual ~WebSocketFrameSink() = default;
    // The bytes are only read during the call.
    virtual bool take(std::string_view bytes, bool text) = 0;
    // `resume` runs (on any thread) as soon as the sink takes frames again;
    // at once when it already does.
    virtual void whenReady(std::function<void()> resume) = 0;
};

// A ws:// or wss:// client connection. Use it from the main thread; its
// socket lives on the network thread. Each `connect` starts a fresh
// connection whose events alone reach the delegate: nothing of an earlier
// connection arrives after a new one starts, after `disconnect`, or once the
// delegate is detached or the socket is released.
class WebSocket : public std::enable_shared_from_this<WebSocket> {
public:
    enum class State { Closed, Connecting, Open, Closing };

    // Extra headers go with the upgrade request.
    static std::shared_ptr<WebSocket> create(std::string url, HTTPHeaders headers = {});
    ~WebSocket();

    // Held weakly; an empty pointer detaches.
    void setDelegate(std::weak_ptr<WebSocketDelegate> delegate) { delegate_ = std::move(delegate); }
    void detachDelegate() { delegate_.reset(); }
    // Frames of the connections started from now on go to the sink; the
    // delegate still hears of openings, closes and failures.
    void setFrameSink(std::shared_ptr<WebSocketFrameSink> sink) { frameSink_ = std::move(sink); }
    const std::shared_ptr<WebSocketFrameSink>& frameSink() const { return frameSink_; }

    // Starts connecting unless already connecting or open. A bad URL or a
    // placeholder host fails (on the main queue) without touching the network.
    void connect();
    // Starts the close handshake with this code; stops a connection still
    // being made. Nothing happens on a closed socket.
    void disconnect(int closeCode = 1000, std::string reason = {});

    // Frames are written in call order while the socket is open and dropped
    // otherwise. The completion runs on the main queue once the frame is written.
    void sendText(std::string text, std::function<void()> completion = {});
    void sendData(std::vector<std::uint8_t> bytes);
    void sendPing(std::string payload = {});

    bool isConnected() const { return state_ == State::Open; }
    State state() const { return state_; }
    const std::string& currentURL() const { return url_; }
    const HTTPHeaders& headers() const { return headers_; }
    // Real seconds allowed for connecting, TLS and the upgrade together.
    void setConnectTimeout(TimeInterval seconds) { connectTimeout_ = seconds; }
    // Real seconds an open connection may hear nothing from its peer before
    // it fails with a timeout; a ping goes out halfway, so a quiet but live
    // peer answers it. A close handshake, or the teardown after a frame that
    // breaks the protocol, is given the shorter of this and five seconds.
    // Also applies to a connection already under way.
    void setIdleTimeout(TimeInterval seconds);

    struct Event;
    class Connection;

    WebSocket(std::string url, HTTPHeaders headers);

private:
    void handle(std::uint64_t generation, Event& event);
    void abortConnection();
    void enqueue(int kind, std::string data, int code, std::function<void()> completion);

    std::string url_;
    HTTPHeaders headers_;
    std::weak_ptr<WebSocketDelegate> delegate_;
    std::shared_ptr<WebSocketFrameSink> frameSink_;
    State state_ = State::Closed;
    TimeInterval connectTimeout_ = 60;
    TimeInterval idleTimeout_ = 60;
    std::uint64_t generation_ = 0;
    int closeCode_ = 1000;
    std::shared_ptr<Connection> connection_;
};

}  // namespace platform
