#pragma once

#include <memory>

namespace ExchangeSim {

class Server;
class ContractApi;
class ContractMarketData;
class ContractUserState;
class ContractStream;

// The trading page's own asks of the contract host: one contract's public
// figures (its price as the exchange trades at it, and the funding rates of
// the running and the next period) and the trial coupon, which a logged-in
// user may ask for at any time and which is simply granted.
namespace ContractMarketInfo {
void install(Server& server, ContractApi& api, std::shared_ptr<ContractMarketData> market,
             std::shared_ptr<ContractUserState> users);
// The depth chart of one contract by "contractId", from its stream's price.
void installDepthMap(Server& server, ContractApi& api, std::weak_ptr<ContractStream> stream);
}

}  // namespace ExchangeSim
