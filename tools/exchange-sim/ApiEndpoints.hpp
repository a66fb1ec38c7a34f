#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include <boost/json/object.hpp>

#include "exchange-sim/HttpRouter.hpp"

namespace ExchangeSim {

class Server;

// The main API host's endpoints, behind the server's parameter check: every
// request must carry "time" (whole seconds) and "sign" (the upper-case MD5 of
// the sorted key/value text and the shared constant), else it is refused with
// an error envelope. Tests script chosen codes and malformed bodies through
// the control path.
class ApiEndpoints : public std::enable_shared_from_this<ApiEndpoints> {
public:
    // POST {"action": "code", "code": C, "msg": M, "path": P, "count": N}
    // answers the next N requests (of P, or any) with code C;
    // {"action": "malformed", "path": P, "count": N} answers with a broken body;
    // {"action": "token", "token": T} sets the token logged-in endpoints take;
    // {"action": "skew", "seconds": S} refuses times further than S from now;
    // {"action": "reset"} ends all of it.
    static constexpr std::string_view kControlPath = "/__api_control";
    // The refusal of a bad signature or time.
    static constexpr std::string_view kBadSignCode = "10007";

    static std::shared_ptr<ApiEndpoints> create();
    // Registers the endpoints and the control path on the server.
    void install(Server& server);

    // The signature the server expects for these parameters ("sign" left out).
    static std::string expectedSign(const boost::json::object& params);

    void forceCode(std::string code, std::string msg, std::string path = {}, int count = 1);
    void sendMalformed(std::string path = {}, int count = 1);
    void setValidToken(std::string token);
    // Asked about a token that is not the one set above: whether it is an
    // open session of some account (the accounts' own check).
    using SessionCheck = std::function<bool(const std::string& token)>;
    void setSessionCheck(SessionCheck check);
    void setMaxClockSkew(std::optional<double> seconds);
    void resetFaults();

    // The parameters and headers of the last request a path received.
    std::optional<Request> lastRequest(std::string_view path) const;
    // How many requests a path received.
    std::uint64_t requestCount(std::string_view path) const;
    std::uint64_t refusedCount() const;

    // Registers an endpoint of a feature behind the same checks.
    using Handler = std::function<Reply(const Request&)>;
    void add(Server& server, std::string path, Handler handler, bool needsLogin = false);

private:
    struct Scripted {
        std::string code;
        std::string msg;
        bool malformed = false;
        int count = 0;
    };
    std::optional<Reply> check(const Request& request, bool needsLogin);
    Reply control(const Request& request);

    mutable std::mutex mutex_;
    std::map<std::string, Scripted> scripted_;  // by normalised path, "" for any
    std::map<std::string, Request> last_;
    std::map<std::string, std::uint64_t> counts_;
    std::string token_;
    SessionCheck sessionCheck_;
    std::optional<double> skew_;
    std::uint64_t refused_ = 0;
};

}  // namespace ExchangeSim
