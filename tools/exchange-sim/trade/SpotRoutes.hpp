#pragma once

#include <memory>

#include <boost/json/object.hpp>

#include "exchange-sim/trade/SpotModel.hpp"

namespace ExchangeSim {

class ApiEndpoints;
class Server;
class SpotExchange;
struct Request;

// The spot area's requests: "order/create", "order/cancel", "order/list/new",
// "v4/order/entrust_history", "trade/list_by_order" and
// "order/trade_limit_info", all behind the API's login check; and the resting
// orders laid onto the stream's book frames. Lists page by 20 unless asked
// otherwise; an empty symbol lists every pair.
class SpotRoutes {
public:
    static void install(Server& server, ApiEndpoints& api, const std::shared_ptr<SpotExchange>& exchange);
    // An order and a fill as the lists write them; the margin books write theirs the same way.
    static boost::json::object orderObject(const Request& request, const PairQuote& pair,
                                           const SpotModel::Order& order);
    static boost::json::object fillObject(const PairQuote& pair, const SpotModel::Order& order,
                                          const SpotModel::Fill& fill);
};

}  // namespace ExchangeSim
