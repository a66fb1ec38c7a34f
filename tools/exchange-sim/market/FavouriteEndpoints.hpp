#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace ExchangeSim {

class Server;
class ApiEndpoints;

// The spot favourites of each logged-in user, keyed by the login token:
// "optional/list_symbol" answers {symbols, sync_status} ("0" until the user's
// first upload with operationType "0"), "optional/update_symbol" adds ("1"),
// removes ("2") or uploads a device's list ("0"), and
// "optional/update_all_symbol" replaces the list.
class FavouriteEndpoints {
public:
    static std::shared_ptr<FavouriteEndpoints> install(Server& server, ApiEndpoints& api);

    // A user's list and whether it has been synchronised (tests).
    void setFavourites(const std::string& token, std::vector<std::string> symbols, bool synced);
    std::vector<std::string> favourites(const std::string& token) const;
    bool synced(const std::string& token) const;

private:
    struct UserList {
        std::vector<std::string> symbols;
        bool synced = false;
    };
    mutable std::mutex mutex_;
    std::map<std::string, UserList> users_;

    friend struct FavouriteHandlers;
};

}  // namespace ExchangeSim
