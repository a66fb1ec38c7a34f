#pragma once

#include <boost/json/object.hpp>

namespace ExchangeSim {

class Server;
class ApiEndpoints;
struct Request;

// The contract API host's public information ("contract_public_info_v2"):
// contract markets with their contracts, coin precisions, switches, the
// journal's scenes (in the language the request asks for) and the language list.
struct ContractEndpoints {
    static boost::json::object publicInfo(const Request& request);
    // Registers the endpoints behind the API's parameter check.
    static void install(Server& server, ApiEndpoints& api);
};

}  // namespace ExchangeSim
