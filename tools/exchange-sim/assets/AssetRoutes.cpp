#include "exchange-sim/assets/AssetRoutes.hpp"

#include <boost/json.hpp>

#include "exchange-sim/ApiEndpoints.hpp"
#include "exchange-sim/HttpRouter.hpp"
#include "exchange-sim/assets/AssetBalances.hpp"

namespace ExchangeSim {

namespace json = boost::json;

void AssetRoutes::install(Server& server, ApiEndpoints& api, const std::shared_ptr<AssetBalances>& balances) {
    std::weak_ptr<AssetBalances> weak = balances;
    const auto route = [&](const char* path, json::object (AssetBalances::*reply)(const std::string&)) {
        api.add(
            server, path,
            [weak, reply, path](const Request& request) {
                auto self = weak.lock();
                if (!self) return failure("500", "assets stopped", 500);
                // Reading opens a new user's accounts with their starting money.
                auto answer = success(((*self).*reply)(request.header("exchange-token")));
                self->checkAfter(path);
                return answer;
            },
            true);
    };
    route("finance/v5/account_balance", &AssetBalances::spotReply);
    route("finance/v4/otc_account_list", &AssetBalances::otcReply);
    route("lever/finance/balance", &AssetBalances::marginReply);
    route("finance/features/total_account_balance", &AssetBalances::summaryReply);
}

}  // namespace ExchangeSim
