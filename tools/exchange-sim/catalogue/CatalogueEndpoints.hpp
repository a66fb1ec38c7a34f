#pragma once

#include <memory>

namespace ExchangeSim {

class ApiEndpoints;
class Catalogue;
class Server;

// The catalogue's routes behind the API's checks: "common/public_info_market",
// "common/rate" (of "fiat"), "common/recommend_coin" and
// "common/recommend_symbol".
struct CatalogueEndpoints {
    static void install(Server& server, ApiEndpoints& api, const std::shared_ptr<const Catalogue>& catalogue);
};

}  // namespace ExchangeSim
