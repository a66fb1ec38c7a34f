#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <boost/json/object.hpp>

#include "exchange-sim/core/HttpRouter.hpp"

namespace ExchangeSim {

class Server;

// How one host signs and dates its requests.
struct SigningRule {
    // The signature's hex digits in upper case (the main API) or lower case (the contract API).
    bool upperHex = true;
    // The most digits "time" may have; 0 for any.
    std::size_t maxTimeDigits = 0;
};

// The check in front of a host's endpoints, the same for the main API and the
// contract API: every request must carry "time" (whole seconds, as text) and
// "sign" (the MD5 of the sorted key/value text and the shared constant), else
// it is refused with an error envelope; endpoints that need a login take a
// session's token (or the one token set here) in the "exchange-token" header.
// Tests script codes, statuses and broken bodies per path, here or through
// the host's control path.
class RequestLayer : public std::enable_shared_from_this<RequestLayer> {
public:
    // The refusal of a bad signature or time.
    static constexpr std::string_view kBadSignCode = "10007";

    explicit RequestLayer(SigningRule rule) : rule_(rule) {}
    virtual ~RequestLayer() = default;

    // The signature this host expects for these parameters ("sign" left out).
    std::string signatureOf(const boost::json::object& params) const;

    // The next `count` requests of `path` (every path when empty) are answered
    // with that envelope code, with that HTTP status, or with a broken body.
    void forceCode(std::string code, std::string msg, std::string path = {}, int count = 1);
    void forceStatus(int status, std::string path = {}, int count = 1);
    void sendMalformed(std::string path = {}, int count = 1);
    void setValidToken(std::string token);
    std::string validToken() const;
    // A token whose session ended no longer passes as the one set above.
    void forgetToken(const std::string& token);
    // Asked about a token that is not the one set above: whether it is an
    // open session of some account (the accounts' own check).
    using SessionCheck = std::function<bool(const std::string& token)>;
    void setSessionCheck(SessionCheck check);
    // Refuses times further than this from now.
    void setMaxClockSkew(std::optional<double> seconds);
    // Asked about every signed request before its endpoint: a refusal, or
    // nothing to let it through (the declared parameters' check).
    using Gate = std::function<std::optional<Reply>(const Request&)>;
    void setGate(Gate gate);
    // Told about every request an endpoint answered, once it has (the ledger's check).
    using After = std::function<void(const Request&)>;
    void setAfter(After after);
    void resetFaults();

    // The parameters and headers of the last request a path received.
    std::optional<Request> lastRequest(std::string_view path) const;
    // How many requests a path received.
    std::uint64_t requestCount(std::string_view path) const;
    std::uint64_t refusedCount() const;
    std::uint64_t acceptedCount() const;
    // Whether an endpoint of this path was added here.
    bool serves(std::string_view path) const;

    using Handler = std::function<Reply(const Request&)>;
    // Who an endpoint answers: anyone; a request without a token or with a
    // live one (an ended login is still refused); only a live login.
    enum class Login { none, visitorsToo, required };
    // Registers an endpoint behind the check.
    void add(Server& server, std::string path, Handler handler, bool needsLogin = false);
    void add(Server& server, std::string path, Handler handler, Login login);
    // The endpoint behind the check, for a path two hosts share (the
    // caller registers it).
    Handler checked(std::string path, Handler handler, bool needsLogin = false);

protected:
    // The control path's actions: {"action": "code", "code": C, "msg": M,
    // "path": P, "count": N}; "status" with "status"; "malformed"; "token"
    // with "token"; "skew" with "seconds"; "reset".
    Reply control(const Request& request);
    void installControl(Server& server, std::string_view path);

private:
    struct Scripted {
        std::string code;
        std::string msg;
        int status = 0;
        bool malformed = false;
        int count = 0;
    };
    std::optional<Reply> check(const Request& request, Login login);
    Handler checked(std::string path, Handler handler, Login login);
    void script(std::string path, Scripted scripted);

    const SigningRule rule_;
    mutable std::mutex mutex_;
    std::map<std::string, Scripted> scripted_;  // by normalised path, "" for any
    std::map<std::string, Request> last_;
    std::map<std::string, std::uint64_t> counts_;
    std::set<std::string, std::less<>> paths_;
    std::string token_;
    SessionCheck sessionCheck_;
    Gate gate_;
    After after_;
    std::optional<double> skew_;
    std::uint64_t refused_ = 0;
    std::uint64_t accepted_ = 0;
};

}  // namespace ExchangeSim
