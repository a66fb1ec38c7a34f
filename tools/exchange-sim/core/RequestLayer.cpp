/*
 * Stands between a host's endpoints and their callers. checked() wraps a handler so that each
 * request is recorded, tested for signature and time, met by a scripted answer if one is due, and
 * then shown to the gate and the login test before the handler runs. One mutex guards the changing
 * state, and the callbacks given from outside run with it released. Wrappers hold the layer
 * weakly, so a shared_ptr must own it before endpoints are added.
 */
#include "exchange-sim/core/RequestLayer.hpp"

#include <chrono>
#include <cmath>

#include "exchange-sim/core/Clock.hpp"
#include "exchange-sim/core/RequestSigning.hpp"
#include "exchange-sim/core/Server.hpp"

namespace json = boost::json;

namespace ExchangeSim {

namespace {

double secondsNow() {
    return static_cast<double>(clockMillis()) / 1000.0;
}

// The empty path is kept out of the normalising, because check() looks up "" for scripts that hold
// for any path.
std::string scriptKey(const std::string& path) {
    return path.empty() ? std::string() : HttpRouter::normalisePath(path);
}

}  // namespace

std::string RequestLayer::signatureOf(const json::object& params) const {
    return expectedRequestSign(params, rule_.upperHex);
}

// Replaces the whole entry: a new script on a path discards what was left of the old one, so a
// code and a status can't queue up for one path.
void RequestLayer::script(std::string path, Scripted scripted) {
    std::lock_guard lock(mutex_);
    scripted_[scriptKey(path)] = std::move(scripted);
}

void RequestLayer::forceCode(std::string code, std::string msg, std::string path, int count) {
    script(std::move(path), {.code = std::move(code), .msg = std::move(msg), .count = count});
}

// The fields not named keep their defaults, and check() relies on that: status 0 and malformed
// false mean that the code is to be sent.
void RequestLayer::forceStatus(int status, std::string path, int count) {
    script(std::move(path), {.status = status, .count = count});
}

void RequestLayer::sendMalformed(std::string path, int count) {
    script(std::move(path), {.malformed = true, .count = count});
}

void RequestLayer::setValidToken(std::string token) {
    std::lock_guard lock(mutex_);
    token_ = std::move(token);
}

void RequestLayer::forgetToken(const std::string& token) {
    std::lock_guard lock(mutex_);
    // Compared and cleared under one lock, so a newer token set by another thread is not wiped by
    // the end of an older session.
    if (token_ == token) token_.clear();
}

std::string RequestLayer::validToken() const {
    std::lock_guard lock(mutex_);
    return token_;
}

void RequestLayer::setSessionCheck(SessionCheck check) {
    std::lock_guard lock(mutex_);
    sessionCheck_ = std::move(check);
}

void RequestLayer::setMaxClockSkew(std::optional<double> seconds) {
    std::lock_guard lock(mutex_);
    skew_ = seconds;
}

void RequestLayer::setGate(Gate gate) {
    std::lock_guard lock(mutex_);
    gate_ = std::move(gate);
}

void RequestLayer::setAfter(After after) {
    std::lock_guard lock(mutex_);
    after_ = std::move(after);
}

// Scripts and the skew limit go; the token, the callbacks, the counters and the recorded requests
// stay.
void RequestLayer::resetFaults() {
    std::lock_guard lock(mutex_);
    scripted_.clear();
    skew_.reset();
}

// Refused requests are recorded as well. The result is a copy, so later traffic does not change
// it.
std::optional<Request> RequestLayer::lastRequest(std::string_view path) const {
    std::lock_guard lock(mutex_);
    auto it = last_.find(HttpRouter::normalisePath(path));
    if (it == last_.end()) return std::nullopt;
    return it->second;
}

std::uint64_t RequestLayer::requestCount(std::string_view path) const {
    std::lock_guard lock(mutex_);
    auto it = counts_.find(HttpRouter::normalisePath(path));
    return it == counts_.end() ? 0 : it->second;
}

std::uint64_t RequestLayer::refusedCount() const {
    std::lock_guard lock(mutex_);
    return refused_;
}

std::uint64_t RequestLayer::acceptedCount() const {
    std::lock_guard lock(mutex_);
    return accepted_;
}

bool RequestLayer::serves(std::string_view path) const {
    std::lock_guard lock(mutex_);
    return paths_.contains(HttpRouter::normalisePath(path));
}

void RequestLayer::add(Server& server, std::string path, Handler handler, bool needsLogin) {
    add(server, std::move(path), std::move(handler), needsLogin ? Login::required : Login::none);
}

void RequestLayer::add(Server& server, std::string path, Handler handler, Login login) {
    // Built before the registration, which moves `path` away.
    Handler endpoint = checked(path, std::move(handler), login);
    server.registerEndpoint(std::move(path), std::move(endpoint));
}

RequestLayer::Handler RequestLayer::checked(std::string path, Handler handler, bool needsLogin) {
    return checked(std::move(path), std::move(handler), needsLogin ? Login::required : Login::none);
}

RequestLayer::Handler RequestLayer::checked(std::string path, Handler handler, Login login) {
    {
        std::lock_guard lock(mutex_);
        paths_.insert(HttpRouter::normalisePath(path));
    }
    // Empty when no shared_ptr owns the layer, and then the wrapper would answer 500. A strong
    // pointer would keep the layer alive for as long as the handler is registered.
    std::weak_ptr<RequestLayer> weak = weak_from_this();
    return [weak, handler = std::move(handler), login](const Request& r) {
        // Held until the reply is made, so the layer can't be destroyed while the handler runs.
        auto self = weak.lock();
        if (!self) return failure("500", "server stopping", 500);
        if (auto refused = self->check(r, login)) return *refused;
        auto reply = handler(r);
        After after;
        {
            std::lock_guard lock(self->mutex_);
            // Copied under the lock and called without it, so the callback may use the layer. It
            // hears nothing of requests that check() refused.
            after = self->after_;
        }
        if (after) after(r);
        return reply;
    };
}

void RequestLayer::installControl(Server& server, std::string_view path) {
    std::weak_ptr<RequestLayer> weak = weak_from_this();
    // Registered without the check: control requests need no signature and show up in none of the
    // counters.
    server.registerEndpoint(std::string(path), [weak](const Request& r) {
        auto self = weak.lock();
        return self ? self->control(r) : failure("500", "server stopping", 500);
    });
}

Reply RequestLayer::control(const Request& request) {
    if (!request.params.is_object()) return failure("400", "bad request", 400);
    const std::string action = requestParamText(request, "action");
    const std::string path = requestParamText(request, "path");
    const std::string countText = requestParamText(request, "count");
    // A missing count means one request.
    const int count = countText.empty() ? 1 : std::stoi(countText);
    if (action == "code") {
        forceCode(requestParamText(request, "code"), requestParamText(request, "msg"), path, count);
    } else if (action == "status") {
        forceStatus(std::stoi(requestParamText(request, "status")), path, count);
    } else if (action == "malformed") {
        sendMalformed(path, count);
    } else if (action == "token") {
        setValidToken(requestParamText(request, "token"));
    } else if (action == "skew") {
        setMaxClockSkew(std::stod(requestParamText(request, "seconds")));
    } else if (action == "reset") {
        resetFaults();
    } else {
        return failure("400", "unknown action", 400);
    }
    return success();
}

// Returns the refusal or scripted answer, or nothing to let the request through. Each request adds
// to exactly one of refused_ and accepted_; the latter means only that signature and time were
// right, since a script, the gate or the login may still turn it away.
std::optional<Reply> RequestLayer::check(const Request& request, Login login) {
    std::unique_lock lock(mutex_);
    const std::string path = HttpRouter::normalisePath(request.path);
    // Recorded before the first test, so a refused request can be inspected too.
    last_[path] = request;
    ++counts_[path];
    if (!request.params.is_object()) {
        ++refused_;
        return failure(std::string(kBadSignCode), "parameters missing");
    }
    const auto& params = request.params.as_object();
    const auto* time = params.if_contains("time");
    const auto* sign = params.if_contains("sign");
    const std::string timeText = time ? requestValueText(*time) : std::string();
    // A JSON text of digits only: "1700000000" passes; the number 1700000000, "-5" and "1.5" do
    // not. With maxTimeDigits 10, a 13-digit time in milliseconds is refused.
    const bool timeOk = time && time->is_string() && !timeText.empty() &&
                        timeText.find_first_not_of("0123456789") == std::string::npos &&
                        (rule_.maxTimeDigits == 0 || timeText.size() <= rule_.maxTimeDigits);
    // The comparison is exact, so hex digits in the wrong case fail. The null tests must come
    // first.
    if (!timeOk || !sign || !sign->is_string() || sign->as_string() != signatureOf(params)) {
        ++refused_;
        return failure(std::string(kBadSignCode), "signature invalid");
    }
    // Counts in both directions: with a limit of 5, a time 6 seconds ahead is refused like one 6
    // seconds behind.
    if (skew_ && std::fabs(std::stod(timeText) - secondsNow()) > *skew_) {
        ++refused_;
        return failure(std::string(kBadSignCode), "request expired");
    }
    ++accepted_;
    // The path's own script goes before the one for any path, and a request uses up one script at
    // most. Spent entries stay in the map and are passed over.
    for (const std::string& key : {path, std::string()}) {
        auto it = scripted_.find(key);
        if (it == scripted_.end() || it->second.count <= 0) continue;
        --it->second.count;
        if (it->second.malformed) return Reply{200, "application/json", "{\"code\":\"0\",\"data\":{", {}};
        if (it->second.status != 0) return Reply{it->second.status, "text/plain", "unavailable", {}};
        return failure(it->second.code, it->second.msg);
    }
    // The gate and the accounts hold their own state and may call back in here: ask them unlocked.
    auto gate = gate_;
    const bool tokenSet = !token_.empty();
    const std::string validToken = token_;
    auto sessionCheck = sessionCheck_;
    lock.unlock();
    if (gate) {
        // Comes before the login test, so a gate's refusal hides a missing login.
        if (auto refused = gate(request)) return refused;
    }
    if (login == Login::none) return std::nullopt;
    const std::string token = request.header("exchange-token");
    // Only a missing token makes a visitor; a token that is present must still be live.
    if (login == Login::visitorsToo && token.empty()) return std::nullopt;
    // Without `tokenSet`, a request with no token would equal the empty token and pass as logged
    // in.
    if (tokenSet && token == validToken) return std::nullopt;
    if (!token.empty() && sessionCheck && sessionCheck(token)) return std::nullopt;
    return failure("10002", "login expired");
}

}  // namespace ExchangeSim
