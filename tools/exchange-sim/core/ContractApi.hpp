#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <boost/json/object.hpp>

#include "exchange-sim/core/RequestLayer.hpp"

namespace ExchangeSim {

class Server;

// The contract API host: the request layer with lower-case signatures, and
// its control path.
class ContractApi : public RequestLayer {
public:
    // POST {"action": "code", "code": C, "msg": M, "path": P, "count": N}
    // answers the next N requests (of P, or any) with code C;
    // {"action": "status", "status": S, "path": P, "count": N} answers with
    // that HTTP status; {"action": "token", "token": T}; {"action": "reset"}.
    static constexpr std::string_view kControlPath = "/__control/contract";

    static std::shared_ptr<ContractApi> create();
    ContractApi() : RequestLayer({.upperHex = false, .maxTimeDigits = 0}) {}

    void install(Server& server);

    static std::string expectedSign(const boost::json::object& params);
};

}  // namespace ExchangeSim
