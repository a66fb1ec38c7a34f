#include "exchange-sim/assets/HotCoins.hpp"

#include <boost/json.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/HttpRouter.hpp"

namespace ExchangeSim {

void HotCoins::install(Server& server, ApiEndpoints& api) {
    api.add(server, "common/hot_coin", [](const Request&) {
        return success(boost::json::object{{"hotCoin", kHotCoins}});
    });
}

}  // namespace ExchangeSim
