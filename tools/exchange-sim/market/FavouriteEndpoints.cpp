/*
 * Maps three request paths onto a shared `Favourites`, taking the user from the "exchange-token"
 * header and the symbols from a comma-separated text parameter. The handlers keep no state of
 * their own, so a change made through one path shows in the next listing.
 */
#include "exchange-sim/market/FavouriteEndpoints.hpp"

#include <boost/json.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/market/Favourites.hpp"

namespace ExchangeSim {

namespace json = boost::json;

void FavouriteEndpoints::install(Server& server, ApiEndpoints& api, const std::shared_ptr<Favourites>& favourites) {
    // The registered closures hold only a weak pointer, so the routes don't keep the model alive;
    // `lock` then pins it for one request, or the reply is a 500.
    std::weak_ptr<Favourites> weak = favourites;
    const auto route = [&](const char* path, Reply (*handler)(Favourites&, const Request&)) {
        api.add(
            server, path,
            [weak, handler](const Request& request) {
                auto model = weak.lock();
                return model ? handler(*model, request) : failure("500", "server stopping", 500);
            },
            true);
    };
    route("optional/list_symbol", [](Favourites& model, const Request& request) {
        const auto list = model.list(request.header("exchange-token"));
        json::array symbols;
        for (const auto& symbol : list.symbols) symbols.emplace_back(symbol);
        return success(json::object{{"symbols", std::move(symbols)}, {"sync_status", list.synced ? "1" : "0"}});
    });
    route("optional/update_symbol", [](Favourites& model, const Request& request) {
        // An operation outside "0" to "2" is refused here, before the model is touched.
        const auto update = Favourites::updateOf(request.textParam("operationType"));
        if (!update) return failure("10001", "unknown operation");
        model.update(request.header("exchange-token"), *update, Favourites::symbolsOf(request.textParam("symbols")));
        return success(nullptr);
    });
    route("optional/update_all_symbol", [](Favourites& model, const Request& request) {
        model.replaceAll(request.header("exchange-token"), Favourites::symbolsOf(request.textParam("symbols")));
        return success(nullptr);
    });
}

}  // namespace ExchangeSim
