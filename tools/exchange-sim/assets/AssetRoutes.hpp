#pragma once

#include <memory>
#include <string>

#include <boost/json/object.hpp>

namespace ExchangeSim {

class ApiEndpoints;
class AssetBalances;
class Server;

// The balances' requests, behind the API's login check: spot
// ("finance/v5/account_balance"), OTC ("finance/v4/otc_account_list") and the
// summary of all accounts ("finance/features/total_account_balance"); the
// margin accounts answer for themselves (`MarginRoutes`).
class AssetRoutes {
public:
    static void install(Server& server, ApiEndpoints& api, const std::shared_ptr<AssetBalances>& balances);

    // The replies' data, as the requests are answered.
    static boost::json::object spotReply(AssetBalances& balances, const std::string& token);
    static boost::json::object otcReply(AssetBalances& balances, const std::string& token);
    static boost::json::object summaryReply(AssetBalances& balances, const std::string& token);
};

}  // namespace ExchangeSim
