#pragma once

#include <memory>

#include "exchange-sim/catalogue/Catalogue.hpp"

namespace ExchangeSim {

class ApiEndpoints;
class Server;

// The catalogue's routes behind the API's checks: "common/public_info_market",
// "common/rate" (of "fiat", at the market's prices `usdNow` gives),
// "common/recommend_coin" and "common/recommend_symbol".
struct CatalogueEndpoints {
    static void install(Server& server, ApiEndpoints& api, const std::shared_ptr<const Catalogue>& catalogue,
                        Catalogue::UsdNow usdNow = {});
};

}  // namespace ExchangeSim
