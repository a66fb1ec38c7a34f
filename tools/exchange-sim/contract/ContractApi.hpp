#pragma once

#include <cstdint>
#include <functional>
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

// The contract API host's check in front of its endpoints: every request must
// carry "time" (whole seconds, as text) and "sign" (the lower-case MD5 of the
// sorted key/value text and the shared constant), else it is refused with an
// error envelope. Endpoints that need a login take the token set here in the
// "exchange-token" header. Tests script codes and replies per path.
class ContractApi : public std::enable_shared_from_this<ContractApi> {
public:
    // POST {"action": "code", "code": C, "msg": M, "path": P, "count": N}
    // answers the next N requests (of P, or any) with code C;
    // {"action": "status", "status": S, "path": P, "count": N} answers with
    // that HTTP status; {"action": "token", "token": T}; {"action": "reset"}.
    static constexpr std::string_view kControlPath = "/__control/contract";
    static constexpr std::string_view kBadSignCode = "10007";

    static std::shared_ptr<ContractApi> create();
    void install(Server& server);

    static std::string expectedSign(const boost::json::object& params);

    void forceCode(std::string code, std::string msg, std::string path = {}, int count = 1);
    void forceStatus(int status, std::string path = {}, int count = 1);
    void setValidToken(std::string token);
    std::string validToken() const;
    // Takes a login of the accounts as well as the one token set above.
    using SessionCheck = std::function<bool(const std::string& token)>;
    void setSessionCheck(SessionCheck check);
    void resetFaults();

    std::optional<Request> lastRequest(std::string_view path) const;
    std::uint64_t refusedCount() const;
    std::uint64_t acceptedCount() const;

    using Handler = std::function<Reply(const Request&)>;
    // Registers an endpoint behind the check.
    void add(Server& server, std::string path, Handler handler, bool needsLogin = false);

private:
    struct Scripted {
        std::string code;
        std::string msg;
        int status = 0;
        int count = 0;
    };
    std::optional<Reply> check(const Request& request, bool needsLogin);
    Reply control(const Request& request);

    mutable std::mutex mutex_;
    std::map<std::string, Scripted> scripted_;
    std::map<std::string, Request> last_;
    std::string token_;
    SessionCheck sessionCheck_;
    std::uint64_t refused_ = 0;
    std::uint64_t accepted_ = 0;
};

}  // namespace ExchangeSim
