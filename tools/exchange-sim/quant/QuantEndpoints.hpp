#pragma once

#include <memory>

namespace ExchangeSim {

class ApiEndpoints;
class QuantBots;
class Server;
class SpotExchange;

// The grid bots' routes under "app-quant-api/": the AI proposal of a pair
// (no login), the base amount, save, the strategy list (running "1" or
// history "0", of one pair name or all), stop, and a strategy's pending grid
// prices and finished pairs. Each acts for the spot account of the session,
// and settles what the prices crossed before it answers.
struct QuantEndpoints {
    static void install(Server& server, ApiEndpoints& api, const std::shared_ptr<QuantBots>& bots,
                        const std::shared_ptr<SpotExchange>& spot);
};

}  // namespace ExchangeSim
