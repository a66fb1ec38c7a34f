#include "tradehall/base/core/network/EXPing.hpp"

#include <cmath>
#include <cstdio>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/rx/Observable.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/URL.hpp"
#include "tradehall/base/core/network/EXDomainSpeedTestEndPoint.hpp"
#include "tradehall/base/core/network/EXVoidModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"

namespace Tradehall {

namespace {

// The span from send to answer in milliseconds, when the answer came after the send.
std::optional<double> spanMs(const std::optional<double>& sent, const std::optional<double>& answered) {
    if (!sent || !answered || !(*answered > *sent)) return std::nullopt;
    return (*answered - *sent) * 1000.0;
}

std::string wholeMs(double ms) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", ms);
    return text;
}

EXRttText rttText(const std::optional<double>& ms) {
    if (!ms) return {"--", Keelbase::ThemeLabel::colorMedium()};
    // The colour follows the whole milliseconds shown, so "300ms" is never
    // orange because of a clock's rounding residue.
    const std::string shown = wholeMs(*ms);
    auto color = std::stod(shown) <= 300.0 ? Keelbase::ThemeState::success() : platform::UIColor::hex(0xFFA757);
    return {shown + "ms", color};
}

std::string timeText(const std::optional<double>& ms) {
    return ms ? wholeMs(*ms) : "+";
}

}  // namespace

EXRttText EXPingEntity::apiRtt() const {
    return rttText(spanMs(sendDate, receiveDate));
}
std::string EXPingEntity::apiTime() const {
    return timeText(spanMs(sendDate, receiveDate));
}
EXRttText EXPingEntity::wsRtt() const {
    return rttText(spanMs(sendDate, wsConnectDate));
}
std::string EXPingEntity::wsTime() const {
    return timeText(spanMs(sendDate, wsConnectDate));
}

std::shared_ptr<EXPing> EXPing::create(std::optional<std::string> host, std::optional<std::string> urlString,
                                       EXPingType type) {
    auto ping = std::make_shared<EXPing>(std::move(host), std::move(urlString), type);
    if (ping->socket) ping->socket->setDelegate(ping);
    return ping;
}

EXPing::EXPing(std::optional<std::string> host, std::optional<std::string> urlString, EXPingType type)
    : address(urlString.value_or("")), type(type) {
    pingEntity.host = std::move(host);
    pingEntity.urlString = std::move(urlString);
    if (type == EXPingType::ws && pingEntity.urlString && platform::URL::parse(*pingEntity.urlString)) {
        socket = platform::WebSocket::create(*pingEntity.urlString);
    }
}

EXPing::~EXPing() {
    if (countDownTimer) countDownTimer->invalidate();
    timerDisposable.dispose();
    request_.dispose();
    if (socket) {
        socket->detachDelegate();
        socket->disconnect(1000);
    }
}

void EXPing::startPing() {
    const std::uint64_t measurement = ++measurement_;
    pending_ = true;
    reportedOpen_ = false;
    request_.dispose();
    // Each measurement has its own full timeout; a timer left from an
    // abandoned one would cut this one short.
    if (countDownTimer) countDownTimer->invalidate();
    std::weak_ptr<EXPing> weak = weak_from_this();
    countDownTimer = platform::Timer::scheduledTimer(kTimeout, false, [weak, measurement](platform::Timer&) {
        if (auto self = weak.lock()) self->timedOut(measurement);
    });

    pingEntity.sendDate = platform::RunLoop::now();
    pingEntity.receiveDate.reset();
    pingEntity.wsConnectDate.reset();

    if (type == EXPingType::ws) {
        platform::log(platform::LogLevel::Debug, "socket/url =" + pingEntity.urlString.value_or("") +
                                                     " socket =" + (socket ? socket->currentURL() : std::string()));
        if (socket) {
            // A new connection: the events of the old one no longer arrive.
            socket->disconnect(1000);
            socket->connect();
        }
        return;
    }
    sendHealthCheck(measurement);
}

void EXPing::sendHealthCheck(std::uint64_t measurement) {
    auto service = NetWorkService<EXDomainSpeedTestEndPoint>::shared();
    service->plugin->needLoading = false;
    MapOptions quiet;
    quiet.showToast = false;
    auto reply =
        mapModel<EXVoidModel>(service->request(EXDomainSpeedTestEndPoint::health(pingEntity.host.value_or(""))), quiet);
    std::weak_ptr<EXPing> weak = weak_from_this();
    request_ = reply.subscribe(
        [weak, measurement](const EXVoidModel&) {
            auto self = weak.lock();
            if (!self || !self->finish(measurement)) return;
            self->pingEntity.receiveDate = platform::RunLoop::now();
            self->report(true);
        },
        [weak, measurement](const rx::Error&) {
            auto self = weak.lock();
            if (!self || !self->finish(measurement)) return;
            self->report(false);
        });
}

void EXPing::stop() {
    if (socket) {
        socket->detachDelegate();
        socket->disconnect(1000);
        socket.reset();
    }
    timerDisposable.dispose();
    request_.dispose();
    if (countDownTimer) countDownTimer->invalidate();
    countDownTimer.reset();
    pending_ = false;
    reportedOpen_ = false;
}

bool EXPing::finish(std::uint64_t measurement) {
    if (measurement != measurement_ || !pending_) return false;
    pending_ = false;
    if (countDownTimer) countDownTimer->invalidate();
    countDownTimer.reset();
    return true;
}

void EXPing::report(bool success) {
    auto owner = delegate.lock();
    if (!owner) return;
    const EXPingEntity copy = pingEntity;
    if (success) {
        owner->pingDidSucceed(*this, copy);
    } else {
        owner->pingDidFail(*this, copy);
    }
}

void EXPing::timedOut(std::uint64_t measurement) {
    const auto& answered = type == EXPingType::api ? pingEntity.receiveDate : pingEntity.wsConnectDate;
    if (answered || !finish(measurement)) return;
    report(false);
}

void EXPing::webSocketDidOpen(platform::WebSocket&) {
    startHeartbeat();
    if (!finish(measurement_)) return;
    pingEntity.wsConnectDate = platform::RunLoop::now();
    reportedOpen_ = true;
    report(true);
}

void EXPing::webSocketDidClose(platform::WebSocket&, int, const std::string&) {
    disconnected();
}

void EXPing::webSocketDidFail(platform::WebSocket&, const platform::NetworkError&) {
    disconnected();
}

void EXPing::disconnected() {
    timerDisposable.dispose();
    if (finish(measurement_)) {
        report(false);
        return;
    }
    // A line that connected and then dropped is not usable after all.
    if (!reportedOpen_) return;
    reportedOpen_ = false;
    report(false);
}

void EXPing::startHeartbeat() {
    timerDisposable.dispose();
    std::weak_ptr<EXPing> weak = weak_from_this();
    timerDisposable = rx::Observable<long long>::interval(kHeartbeatInterval).subscribe([weak](const long long&) {
        if (auto self = weak.lock()) self->sendHeartbeat();
    });
}

void EXPing::sendHeartbeat() {
    if (!socket || !socket->isConnected()) return;
    const auto seconds = static_cast<long long>(std::trunc(platform::RunLoop::wallTime()));
    platform::Value::Object message{{"pong", platform::Value(seconds)}};
    socket->sendText(platform::json::serialize(platform::Value(std::move(message)), {.pretty = true}));
}

}  // namespace Tradehall
