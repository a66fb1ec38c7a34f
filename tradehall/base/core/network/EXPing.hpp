#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/Disposable.hpp"
#include "platform/core/Timer.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/net/WebSocket.hpp"

namespace Tradehall {

enum class EXPingType { api = 0, ws = 1 };

// A response time as a row shows it.
struct EXRttText {
    std::string text;
    platform::UIColorPtr color;
};

// What one probe measured; dates are main-clock seconds.
struct EXPingEntity {
    std::optional<std::string> host;
    std::optional<std::string> urlString;
    std::optional<double> sendDate;
    std::optional<double> receiveDate;
    std::optional<double> wsConnectDate;

    // "123ms" in the success colour up to 300 ms, in orange above; "--" in
    // the medium text colour without a forward measurement.
    EXRttText apiRtt() const;
    // Whole milliseconds, or "+" without a measurement.
    std::string apiTime() const;
    EXRttText wsRtt() const;
    std::string wsTime() const;
};

class EXPing;

// Receives each measurement's outcome, with a copy of the probe's record.
class EXPingDelegate {
public:
    virtual ~EXPingDelegate() = default;
    virtual void pingDidSucceed(EXPing& ping, const EXPingEntity& entity) = 0;
    virtual void pingDidFail(EXPing& ping, const EXPingEntity& entity) = 0;
};

// Measures how fast one line answers: an API probe times a health check of
// the line's API host, a websocket probe times the opening of a connection to
// its market-stream address. Every measurement reports one outcome: the first
// of the answer, a failure or the 15-second timeout; a late answer and the
// answer of a measurement replaced by a newer one are not reported. The one
// exception: a websocket connection that drops after its success reports a
// failure, which replaces the success, for the line is no longer usable. A
// connected websocket probe sends a heartbeat every 10 seconds until it is
// stopped or its connection drops.
class EXPing : public platform::WebSocketDelegate, public std::enable_shared_from_this<EXPing> {
public:
    static constexpr double kTimeout = 15.0;
    static constexpr double kHeartbeatInterval = 10.0;

    static std::shared_ptr<EXPing> create(std::optional<std::string> host, std::optional<std::string> urlString,
                                          EXPingType type);
    ~EXPing() override;

    std::string address;
    EXPingType type;
    std::weak_ptr<EXPingDelegate> delegate;
    EXPingEntity pingEntity;
    // Only for a websocket probe whose address parses as a URL.
    std::shared_ptr<platform::WebSocket> socket;
    std::shared_ptr<platform::Timer> countDownTimer;
    rx::Disposable timerDisposable;

    // Starts a new measurement; an earlier one still pending is abandoned.
    void startPing();
    // Closes the socket (1000), drops it and ends the heartbeat and any pending
    // measurement without reporting it.
    void stop();
    // Whether a measurement still waits for its outcome.
    bool isMeasuring() const { return pending_; }

    // platform::WebSocketDelegate
    void webSocketDidOpen(platform::WebSocket& socket) override;
    void webSocketDidClose(platform::WebSocket& socket, int code, const std::string& reason) override;
    void webSocketDidFail(platform::WebSocket& socket, const platform::NetworkError& error) override;

    EXPing(std::optional<std::string> host, std::optional<std::string> urlString, EXPingType type);

private:
    void sendHealthCheck(std::uint64_t measurement);
    void startHeartbeat();
    void sendHeartbeat();
    void timedOut(std::uint64_t measurement);
    void disconnected();
    // Ends the measurement once; false when it had already ended or was replaced.
    bool finish(std::uint64_t measurement);
    void report(bool success);

    std::uint64_t measurement_ = 0;
    bool pending_ = false;
    // The current measurement's connection opened and was reported so.
    bool reportedOpen_ = false;
    rx::Disposable request_;
};

}  // namespace Tradehall
