#pragma once

#include <memory>

namespace ExchangeSim {

class ApiEndpoints;
class Server;
class SpotExchange;

// The spot area's requests: "order/create", "order/cancel", "order/list/new",
// "v4/order/entrust_history", "trade/list_by_order", their margin twins
// "lever/order/cancel" and "lever/trade/list_by_order" (the same books) and
// "order/trade_limit_info", all behind the API's login check; and the resting
// orders laid onto the stream's book frames. Lists page by 20 unless asked
// otherwise; an empty symbol lists every pair.
class SpotRoutes {
public:
    static void install(Server& server, ApiEndpoints& api, const std::shared_ptr<SpotExchange>& exchange);
};

}  // namespace ExchangeSim
