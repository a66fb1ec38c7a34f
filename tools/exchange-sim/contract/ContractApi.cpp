/*
 * Guards the contract routes: a request passes the signature check, the table gate, the scripted
 * faults and the login check before its handler runs. add wraps each handler so that check goes
 * first, and a reply from check is sent in the handler's place. The setters and the control route
 * write the state check reads, all under one mutex. Routes hold the object weakly, so it must be
 * owned by a shared pointer, as create gives, and kept alive by its owner.
 */
#include "exchange-sim/contract/ContractApi.hpp"

#include <vector>

#include <boost/json/serialize.hpp>

#include "exchange-sim/ApiTableGate.hpp"
#include "exchange-sim/RequestSigning.hpp"
#include "exchange-sim/Server.hpp"

namespace json = boost::json;

namespace ExchangeSim {

std::shared_ptr<ContractApi> ContractApi::create() {
    return std::make_shared<ContractApi>();
}

std::string ContractApi::expectedSign(const json::object& params) {
    return expectedRequestSign(params, false);
}

void ContractApi::forceCode(std::string code, std::string msg, std::string path, int count) {
    std::lock_guard lock(mutex_);
    // One slot per path: a new script replaces the earlier one, whether code or status. The empty
    // path stands for every route, and status 0 marks the entry as a code for check.
    scripted_[path.empty() ? "" : HttpRouter::normalisePath(path)] = {std::move(code), std::move(msg), 0, count};
}

void ContractApi::forceStatus(int status, std::string path, int count) {
    std::lock_guard lock(mutex_);
    scripted_[path.empty() ? "" : HttpRouter::normalisePath(path)] = {{}, {}, status, count};
}

void ContractApi::setValidToken(std::string token) {
    std::lock_guard lock(mutex_);
    token_ = std::move(token);
}

void ContractApi::setSessionCheck(SessionCheck check) {
    std::lock_guard lock(mutex_);
    sessionCheck_ = std::move(check);
}

std::string ContractApi::validToken() const {
    std::lock_guard lock(mutex_);
    return token_;
}

void ContractApi::resetFaults() {
    std::lock_guard lock(mutex_);
    scripted_.clear();
}

std::optional<Request> ContractApi::lastRequest(std::string_view path) const {
    std::lock_guard lock(mutex_);
    auto it = last_.find(HttpRouter::normalisePath(path));
    if (it == last_.end()) return std::nullopt;
    // Returned as a copy, so it stays valid after the lock is released and a newer request takes
    // its place.
    return it->second;
}

std::uint64_t ContractApi::refusedCount() const {
    std::lock_guard lock(mutex_);
    return refused_;
}

std::uint64_t ContractApi::acceptedCount() const {
    std::lock_guard lock(mutex_);
    return accepted_;
}

// None means the handler may run; otherwise the reply is the final answer. The order matters: a
// badly signed request never uses up a scripted fault.
std::optional<Reply> ContractApi::check(const Request& request, bool needsLogin) {
    std::unique_lock lock(mutex_);
    // Noted before any check, so lastRequest shows refused requests as well.
    last_[HttpRouter::normalisePath(request.path)] = request;
    if (!request.params.is_object()) {
        ++refused_;
        return failure(std::string(kBadSignCode), "parameters missing");
    }
    const auto& params = request.params.as_object();
    const auto* time = params.if_contains("time");
    const auto* sign = params.if_contains("sign");
    const bool timeOk = time && time->is_string() && !time->as_string().empty() &&
                        std::string_view(time->as_string()).find_first_not_of("0123456789") == std::string::npos;
    if (!timeOk || !sign || !sign->is_string() || sign->as_string() != expectedSign(params)) {
        ++refused_;
        return failure(std::string(kBadSignCode), "signature invalid");
    }
    if (auto refused = ApiTableGate::check(ApiTableGate::Side::Contract, request)) {
        ++refused_;
        return refused;
    }
    // Counted before the scripts and the login, so a request answered with a scripted fault or an
    // expired login still counts as accepted.
    ++accepted_;
    // The route's own script is tried first, then the one for every route. A count of 2 fails the
    // next two requests, after which the spent entry is passed over.
    for (const std::string& key : {HttpRouter::normalisePath(request.path), std::string()}) {
        auto it = scripted_.find(key);
        if (it == scripted_.end() || it->second.count <= 0) continue;
        --it->second.count;
        if (it->second.status != 0) return Reply{it->second.status, "text/plain", "unavailable", {}};
        return failure(it->second.code, it->second.msg);
    }
    if (!needsLogin) return std::nullopt;
    const std::string token = request.header("exchange-token");
    // An empty token_ means that no fixed token is set; without the first test a request with no
    // token would match it.
    if (!token_.empty() && token == token_) return std::nullopt;
    // The accounts lock their own state: ask them unlocked.
    auto sessionCheck = sessionCheck_;
    // The check was copied under the lock because setSessionCheck may replace the member as soon
    // as the mutex is free.
    lock.unlock();
    if (!token.empty() && sessionCheck && sessionCheck(token)) return std::nullopt;
    return failure("10002", "login expired");
}

void ContractApi::add(Server& server, std::string path, Handler handler, bool needsLogin) {
    std::weak_ptr<ContractApi> weak = weak_from_this();
    // The weak pointer keeps the route from prolonging this object's life; once it is gone, the
    // route answers 500.
    server.registerEndpoint(std::move(path), [weak, handler = std::move(handler), needsLogin](const Request& r) {
        auto self = weak.lock();
        if (!self) return failure("500", "server stopping", 500);
        if (auto refused = self->check(r, needsLogin)) return *refused;
        return handler(r);
    });
}

Reply ContractApi::control(const Request& request) {
    if (!request.params.is_object()) return failure("400", "bad request", 400);
    const std::string action = requestParamText(request, "action");
    const std::string path = requestParamText(request, "path");
    const std::string countText = requestParamText(request, "count");
    const int count = countText.empty() ? 1 : std::stoi(countText);
    // No lock is taken here, as each of the setters called below locks the mutex itself.
    if (action == "code") {
        forceCode(requestParamText(request, "code"), requestParamText(request, "msg"), path, count);
    } else if (action == "status") {
        forceStatus(std::stoi(requestParamText(request, "status")), path, count);
    } else if (action == "token") {
        setValidToken(requestParamText(request, "token"));
    } else if (action == "reset") {
        resetFaults();
    } else {
        return failure("400", "unknown action", 400);
    }
    return success();
}

void ContractApi::install(Server& server) {
    std::weak_ptr<ContractApi> weak = weak_from_this();
    // Registered directly and not through add, so scripted faults do not reach this route and a
    // reset gets through even while every other path is failing.
    server.registerEndpoint(std::string(kControlPath), [weak](const Request& r) {
        auto self = weak.lock();
        return self ? self->control(r) : failure("500", "server stopping", 500);
    });
}

}  // namespace ExchangeSim
