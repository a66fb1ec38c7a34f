#pragma once

#include <memory>

namespace ExchangeSim {

class Server;
class ApiEndpoints;
class Favourites;

// The favourites' routes, each user the login token's:
// "optional/list_symbol" answers {symbols, sync_status} ("0" until the user's
// first upload with operationType "0"), "optional/update_symbol" adds ("1"),
// removes ("2") or uploads a device's list ("0"), and
// "optional/update_all_symbol" replaces the list.
struct FavouriteEndpoints {
    static void install(Server& server, ApiEndpoints& api, const std::shared_ptr<Favourites>& favourites);
};

}  // namespace ExchangeSim
