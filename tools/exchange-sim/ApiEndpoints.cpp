/*
 * Puts one shared set of checks in front of the main API host's endpoints and answers a small set
 * of fixed replies. add() wraps a handler so that check() runs first; a reply from check() ends
 * the request, and no reply lets the handler run. control() changes what check() does for later
 * requests: scripted answers, the accepted token and the clock limit. One mutex guards this state
 * and the request records, because the setters and the server's handlers share them.
 */
#include "exchange-sim/ApiEndpoints.hpp"

#include <chrono>
#include <cmath>
#include <vector>

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "exchange-sim/ApiTableGate.hpp"
#include "exchange-sim/RequestSigning.hpp"
#include "exchange-sim/Server.hpp"

namespace json = boost::json;

namespace ExchangeSim {

namespace {

double nowSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

std::shared_ptr<ApiEndpoints> ApiEndpoints::create() {
    return std::make_shared<ApiEndpoints>();
}

std::string ApiEndpoints::expectedSign(const json::object& params) {
    return expectedRequestSign(params, true);
}

void ApiEndpoints::forceCode(std::string code, std::string msg, std::string path, int count) {
    std::lock_guard lock(mutex_);
    // There is one script per path, so a new one replaces an earlier code or malformed body for
    // the same path along with its remaining count. An empty path skips normalising and keeps the
    // "" key, which check() reads as any path.
    scripted_[path.empty() ? "" : HttpRouter::normalisePath(path)] = {std::move(code), std::move(msg), false, count};
}

void ApiEndpoints::sendMalformed(std::string path, int count) {
    std::lock_guard lock(mutex_);
    scripted_[path.empty() ? "" : HttpRouter::normalisePath(path)] = {{}, {}, true, count};
}

void ApiEndpoints::setValidToken(std::string token) {
    std::lock_guard lock(mutex_);
    token_ = std::move(token);
}

void ApiEndpoints::setSessionCheck(SessionCheck check) {
    std::lock_guard lock(mutex_);
    sessionCheck_ = std::move(check);
}

void ApiEndpoints::setMaxClockSkew(std::optional<double> seconds) {
    std::lock_guard lock(mutex_);
    skew_ = seconds;
}

// The recorded requests and the counters outlast a reset.
void ApiEndpoints::resetFaults() {
    std::lock_guard lock(mutex_);
    scripted_.clear();
    skew_.reset();
}

std::optional<Request> ApiEndpoints::lastRequest(std::string_view path) const {
    std::lock_guard lock(mutex_);
    auto it = last_.find(HttpRouter::normalisePath(path));
    if (it == last_.end()) return std::nullopt;
    return it->second;
}

std::uint64_t ApiEndpoints::requestCount(std::string_view path) const {
    std::lock_guard lock(mutex_);
    auto it = counts_.find(HttpRouter::normalisePath(path));
    return it == counts_.end() ? 0 : it->second;
}

std::uint64_t ApiEndpoints::refusedCount() const {
    std::lock_guard lock(mutex_);
    return refused_;
}

std::optional<Reply> ApiEndpoints::check(const Request& request, bool needsLogin) {
    std::unique_lock lock(mutex_);
    // Recorded before the first refusal, so lastRequest() and requestCount() cover refused
    // requests too. Both keys are normalised, as the lookups normalise theirs; a raw key here
    // would not be found.
    last_[HttpRouter::normalisePath(request.path)] = request;
    ++counts_[HttpRouter::normalisePath(request.path)];
    if (!request.params.is_object()) {
        ++refused_;
        return failure(std::string(kBadSignCode), "parameters missing");
    }
    const auto& params = request.params.as_object();
    const auto* time = params.if_contains("time");
    const auto* sign = params.if_contains("sign");
    const std::string timeText = time ? requestValueText(*time) : std::string();
    // The time must be a string of 1 to 12 digits: "1700000000" passes, while "-5", "1.5" or a
    // JSON number fails. The later std::stod relies on this, as it then has digits to read and
    // cannot go out of range.
    const bool timeOk = time && time->is_string() && !timeText.empty() &&
                        timeText.find_first_not_of("0123456789") == std::string::npos && timeText.size() <= 12;
    if (!timeOk || !sign || !sign->is_string() || sign->as_string() != expectedSign(params)) {
        ++refused_;
        return failure(std::string(kBadSignCode), "signature invalid");
    }
    // The distance counts in both directions. With a limit of 30, a time 31.5 seconds behind or
    // ahead of now is refused, and one exactly 30 away passes. No limit set means no such check.
    if (skew_ && std::fabs(std::stod(timeText) - nowSeconds()) > *skew_) {
        ++refused_;
        return failure(std::string(kBadSignCode), "request expired");
    }
    // Stands before the scripts, so a request refused here uses up none of their count.
    if (auto refused = ApiTableGate::check(ApiTableGate::Side::Api, request)) {
        ++refused_;
        return refused;
    }
    // The request's own path is tried before the script for any path. A count of 2 answers two
    // requests, going to 1 and then 0; after that the entry stays in the map but is passed over,
    // and the "" script gets its turn.
    for (const std::string& key : {HttpRouter::normalisePath(request.path), std::string()}) {
        auto it = scripted_.find(key);
        if (it == scripted_.end() || it->second.count <= 0) continue;
        --it->second.count;
        // The status and content type are those of a good reply, but the body stops inside "data",
        // so it is the client's JSON parsing that fails.
        if (it->second.malformed) return Reply{200, "application/json", "{\"code\":\"0\",\"data\":{", {}};
        return failure(it->second.code, it->second.msg);
    }
    if (!needsLogin) return std::nullopt;
    const std::string token = request.header("exchange-token");
    // An unset token_ matches nothing; otherwise an empty token would equal it and count as logged
    // in.
    if (!token_.empty() && token == token_) return std::nullopt;
    // The accounts lock their own state and may call back in here: ask them unlocked.
    auto sessionCheck = sessionCheck_;
    lock.unlock();
    if (!token.empty() && sessionCheck && sessionCheck(token)) return std::nullopt;
    return failure("10002", "login expired");
}

void ApiEndpoints::add(Server& server, std::string path, Handler handler, bool needsLogin) {
    // The server keeps the handler, so it holds a weak pointer and does not keep this object
    // alive. weak_from_this() needs an object owned by a shared_ptr, which create() provides.
    std::weak_ptr<ApiEndpoints> weak = weak_from_this();
    server.registerEndpoint(std::move(path), [weak, handler = std::move(handler), needsLogin](const Request& r) {
        auto self = weak.lock();
        if (!self) return failure("500", "server stopping", 500);
        if (auto refused = self->check(r, needsLogin)) return *refused;
        return handler(r);
    });
}

Reply ApiEndpoints::control(const Request& request) {
    if (!request.params.is_object()) return failure("400", "bad request", 400);
    const std::string action = requestParamText(request, "action");
    const std::string path = requestParamText(request, "path");
    const std::string countText = requestParamText(request, "count");
    // A command without a count scripts a single request.
    const int count = countText.empty() ? 1 : std::stoi(countText);
    if (action == "code") {
        forceCode(requestParamText(request, "code"), requestParamText(request, "msg"), path, count);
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

void ApiEndpoints::install(Server& server) {
    std::weak_ptr<ApiEndpoints> weak = weak_from_this();
    // Registered on the server directly and not through add(), so commands need no signature and a
    // scripted refusal for any path cannot block the reset that ends it.
    server.registerEndpoint(std::string(kControlPath), [weak](const Request& r) {
        auto self = weak.lock();
        return self ? self->control(r) : failure("500", "server stopping", 500);
    });
    add(server, "common/public_info_v5", [](const Request&) {
        return success(json::object{{"coinList", json::array{"BTC", "USDT"}}, {"marketCount", 2}});
    });
    add(server, "common/aboutUS", [](const Request&) {
        return success(json::array{json::object{{"title", "About"}, {"content", "Tradehall"}}});
    });
    add(server, "common/index_v6", [](const Request& r) {
        return success(json::object{{"timeType", requestParamText(r, "timeType")}, {"banner", json::array{}}});
    });
    add(server, "save_interface_data", [](const Request&) { return success(nullptr); });
    add(server, "common/rate", [](const Request&) {
        return success(json::object{{"rate", json::object{{"USD", "1"}, {"CNY", "7.1"}}}});
    });
    add(
        server, "common/user_info",
        [](const Request&) {
            return success(json::object{{"id", 1001}, {"nickName", "trader"}, {"email", "t***@example.com"}});
        },
        true);
}

}  // namespace ExchangeSim
