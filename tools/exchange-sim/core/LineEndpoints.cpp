/*
 * Registers one endpoint that answers a GET with a success envelope without data and other methods
 * with a 405.
 */
#include "exchange-sim/core/LineEndpoints.hpp"

#include "exchange-sim/core/Server.hpp"

namespace ExchangeSim {

void LineEndpoints::install(Server& server) {
    server.registerEndpoint("health_check", [](const Request& request) {
        if (request.method != "GET") return failure("405", "method not allowed", 405);
        return success(nullptr);
    });
}

}  // namespace ExchangeSim
