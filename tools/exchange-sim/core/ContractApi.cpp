/*
 * Builds the contract host's request layer with the table check in front, and registers only the
 * control path on the server.
 */
#include "exchange-sim/core/ContractApi.hpp"

#include "exchange-sim/core/ApiTableGate.hpp"
#include "exchange-sim/core/RequestSigning.hpp"
#include "exchange-sim/core/Server.hpp"

namespace ExchangeSim {

std::shared_ptr<ContractApi> ContractApi::create() {
    auto api = std::make_shared<ContractApi>();
    api->setGate([](const Request& request) { return ApiTableGate::check(ApiTableGate::Side::Contract, request); });
    return api;
}

std::string ContractApi::expectedSign(const boost::json::object& params) {
    // False matches upperHex in the constructor, so the signature is computed in lower case.
    return expectedRequestSign(params, false);
}

void ContractApi::install(Server& server) {
    installControl(server, kControlPath);
}

}  // namespace ExchangeSim
