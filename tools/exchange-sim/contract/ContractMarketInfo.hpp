#pragma once

#include <memory>

namespace ExchangeSim {

class Server;
class ContractApi;
class ContractMarketData;
class ContractUserState;

// The trading page's own asks of the contract host: one contract's public
// figures (its price as the exchange trades at it, and the funding rates of
// the running and the next period) and the trial coupon, which a logged-in
// user may ask for at any time and which is simply granted.
namespace ContractMarketInfo {
void install(Server& server, ContractApi& api, std::shared_ptr<ContractMarketData> market,
             std::shared_ptr<ContractUserState> users);
}

}  // namespace ExchangeSim
