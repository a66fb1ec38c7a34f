#pragma once

#include <boost/json/object.hpp>

namespace ExchangeSim {

class Server;
class ApiEndpoints;

// The contract API host's public information ("contract_public_info_v2"):
// contract markets with their contracts, coin precisions, switches, the
// journal's scenes and the language list.
struct ContractEndpoints {
    static boost::json::object publicInfo();
    // Registers the endpoints behind the API's parameter check.
    static void install(Server& server, ApiEndpoints& api);
};

}  // namespace ExchangeSim
