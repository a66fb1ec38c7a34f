#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <boost/json/object.hpp>

#include "exchange-sim/core/RequestLayer.hpp"

namespace ExchangeSim {

class Server;

// The main API host: the request layer with upper-case signatures and times
// of at most twelve digits, a few endpoints of its own, and its control path.
class ApiEndpoints : public RequestLayer {
public:
    // POST {"action": "code", "code": C, "msg": M, "path": P, "count": N}
    // answers the next N requests (of P, or any) with code C;
    // {"action": "malformed", "path": P, "count": N} answers with a broken body;
    // {"action": "status", "status": S, ...} with that HTTP status;
    // {"action": "token", "token": T} sets the token logged-in endpoints take;
    // {"action": "skew", "seconds": S} refuses times further than S from now;
    // {"action": "reset"} ends all of it.
    static constexpr std::string_view kControlPath = "/__api_control";

    static std::shared_ptr<ApiEndpoints> create();
    ApiEndpoints() : RequestLayer({.upperHex = true, .maxTimeDigits = 12}) {}

    // Registers the endpoints and the control path on the server.
    void install(Server& server);

    // The signature the server expects for these parameters ("sign" left out).
    static std::string expectedSign(const boost::json::object& params);
};

}  // namespace ExchangeSim
