#include "exchange-sim/market/FavouriteEndpoints.hpp"

#include <algorithm>
#include <boost/json.hpp>

#include "exchange-sim/ApiEndpoints.hpp"
#include "exchange-sim/HttpRouter.hpp"

namespace ExchangeSim {

namespace json = boost::json;

namespace {

std::vector<std::string> splitSymbols(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto comma = text.find(',', start);
        const auto piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!piece.empty()) out.push_back(piece);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

void addOnce(std::vector<std::string>& list, const std::string& symbol) {
    if (std::find(list.begin(), list.end(), symbol) == list.end()) list.push_back(symbol);
}

}  // namespace

struct FavouriteHandlers {
    static Reply list(FavouriteEndpoints& self, const Request& request) {
        std::lock_guard lock(self.mutex_);
        const auto& user = self.users_[request.header("exchange-token")];
        json::array symbols;
        for (const auto& symbol : user.symbols) symbols.emplace_back(symbol);
        return success(json::object{{"symbols", std::move(symbols)}, {"sync_status", user.synced ? "1" : "0"}});
    }

    static Reply update(FavouriteEndpoints& self, const Request& request) {
        const std::string operation = request.textParam("operationType");
        const auto symbols = splitSymbols(request.textParam("symbols"));
        std::lock_guard lock(self.mutex_);
        auto& user = self.users_[request.header("exchange-token")];
        if (operation == "0") {
            for (const auto& symbol : symbols) addOnce(user.symbols, symbol);
            user.synced = true;
        } else if (operation == "1") {
            for (const auto& symbol : symbols) addOnce(user.symbols, symbol);
        } else if (operation == "2") {
            for (const auto& symbol : symbols) std::erase(user.symbols, symbol);
        } else {
            return failure("10001", "unknown operation");
        }
        return success(nullptr);
    }

    static Reply replaceAll(FavouriteEndpoints& self, const Request& request) {
        std::lock_guard lock(self.mutex_);
        auto& user = self.users_[request.header("exchange-token")];
        user.symbols.clear();
        for (const auto& symbol : splitSymbols(request.textParam("symbols"))) addOnce(user.symbols, symbol);
        return success(nullptr);
    }
};

std::shared_ptr<FavouriteEndpoints> FavouriteEndpoints::install(Server& server, ApiEndpoints& api) {
    auto endpoints = std::make_shared<FavouriteEndpoints>();
    std::weak_ptr<FavouriteEndpoints> weak = endpoints;
    const auto bind = [weak](Reply (*handler)(FavouriteEndpoints&, const Request&)) {
        return [weak, handler](const Request& request) {
            auto self = weak.lock();
            return self ? handler(*self, request) : failure("500", "server stopping", 500);
        };
    };
    api.add(server, "optional/list_symbol", bind(&FavouriteHandlers::list), true);
    api.add(server, "optional/update_symbol", bind(&FavouriteHandlers::update), true);
    api.add(server, "optional/update_all_symbol", bind(&FavouriteHandlers::replaceAll), true);
    return endpoints;
}

void FavouriteEndpoints::setFavourites(const std::string& token, std::vector<std::string> symbols, bool synced) {
    std::lock_guard lock(mutex_);
    users_[token] = UserList{std::move(symbols), synced};
}

std::vector<std::string> FavouriteEndpoints::favourites(const std::string& token) const {
    std::lock_guard lock(mutex_);
    auto it = users_.find(token);
    return it == users_.end() ? std::vector<std::string>{} : it->second.symbols;
}

bool FavouriteEndpoints::synced(const std::string& token) const {
    std::lock_guard lock(mutex_);
    auto it = users_.find(token);
    return it != users_.end() && it->second.synced;
}

}  // namespace ExchangeSim
