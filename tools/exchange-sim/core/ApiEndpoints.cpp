/*
 * Sets up the main API host: create() puts the table check in front of the endpoints, and
 * install() then registers the control path and a few endpoints whose replies are fixed, so they
 * read nothing from the request.
 */
#include "exchange-sim/core/ApiEndpoints.hpp"

#include <boost/json.hpp>

#include "exchange-sim/core/ApiTableGate.hpp"
#include "exchange-sim/core/RequestSigning.hpp"
#include "exchange-sim/core/Server.hpp"

namespace json = boost::json;

namespace ExchangeSim {

std::shared_ptr<ApiEndpoints> ApiEndpoints::create() {
    // The gate is set here and not in the public constructor, so an object made directly starts
    // without it.
    auto api = std::make_shared<ApiEndpoints>();
    // What no row of the declared table allows is refused before any model sees it.
    api->setGate([](const Request& request) { return ApiTableGate::check(ApiTableGate::Side::Api, request); });
    return api;
}

std::string ApiEndpoints::expectedSign(const json::object& params) {
    // The flag goes with upperHex in the constructor; change both together, or the signatures
    // differ in letter case.
    return expectedRequestSign(params, true);
}

void ApiEndpoints::install(Server& server) {
    installControl(server, kControlPath);
    add(server, "common/public_info_v5", [](const Request&) {
        return success(json::object{{"coinList", json::array{"BTC", "USDT"}}, {"marketCount", 2}});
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
