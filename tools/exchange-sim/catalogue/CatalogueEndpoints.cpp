/*
 * Registers four catalogue routes whose handlers build the reply anew on each request and wrap it
 * as a success, each holding its own share of the catalogue so that it lives as long as the routes
 * do.
 */
#include "exchange-sim/catalogue/CatalogueEndpoints.hpp"

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/catalogue/Catalogue.hpp"

namespace ExchangeSim {

void CatalogueEndpoints::install(Server& server, ApiEndpoints& api, const std::shared_ptr<const Catalogue>& catalogue,
                                 Catalogue::UsdNow usdNow) {
    // The catalogue never changes once made, so the routes share it outright.
    api.add(server, "common/public_info_market", [catalogue](const Request& r) {
        // The icons' address is built from the host the client itself named, so they load under
        // whichever name or port it used.
        return success(catalogue->marketReply("http://" + r.header("host"), r.asksChinese()));
    });
    api.add(server, "common/rate", [catalogue, usdNow = std::move(usdNow)](const Request& r) {
        return success(catalogue->rateReply(r.textParam("fiat"), usdNow));
    });
    api.add(server, "common/recommend_coin",
            [catalogue](const Request&) { return success(catalogue->recommendReply()); });
    api.add(server, "common/recommend_symbol",
            [catalogue](const Request&) { return success(catalogue->recommendSymbolReply()); });
}

}  // namespace ExchangeSim
