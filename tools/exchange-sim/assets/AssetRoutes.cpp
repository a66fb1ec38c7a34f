#include "exchange-sim/assets/AssetRoutes.hpp"

#include <boost/json.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/Money.hpp"
#include "exchange-sim/assets/AssetBalances.hpp"
#include "exchange-sim/trade/SpotExchange.hpp"

namespace ExchangeSim {

namespace json = boost::json;
using Money::plain;

json::object AssetRoutes::spotReply(AssetBalances& balances, const std::string& token) {
    const auto account = balances.spot(token);
    json::object coins;
    for (const auto& line : account.coins) {
        const auto all = line.available.add(line.locked);
        coins[line.coin] = json::object{{"coinName", line.coin},
                                        {"normal_balance", SpotExchange::plain(line.available)},
                                        {"lock_balance", SpotExchange::plain(line.locked)},
                                        // The ledger grants nothing that unlocks in parts.
                                        {"lock_grant_divided_balance", "0"},
                                        {"allBalance", plain(all)},
                                        {"total_balance", plain(all)},
                                        {"btcValuatin", plain(line.availableValue)},
                                        {"allBtcValuatin", plain(line.value)},
                                        {"sort", std::to_string(line.sort)},
                                        {"exchange_symbol", line.coin},
                                        {"depositOpen", "1"},
                                        {"withdrawOpen", "1"},
                                        {"innerTransferOpen", "1"},
                                        {"otcOpen", line.coin == "USDT" ? "1" : "0"},
                                        {"depositMin", "0.0001"},
                                        {"coupon_balance", "0"},
                                        {"isFiat", "0"}};
    }
    return json::object{{"totalBalance", plain(account.total)},
                        {"totalBalanceSymbol", AssetBalances::kValuationCoin},
                        {"allCoinMap", std::move(coins)}};
}

json::object AssetRoutes::otcReply(AssetBalances& balances, const std::string& token) {
    const auto account = balances.otc(token);
    json::array coins;
    for (const auto& line : account.coins) {
        const auto amount = plain(line.amount);
        coins.push_back(json::object{{"coinSymbol", line.coin},
                                     {"normal", amount},
                                     {"exNormal", amount},
                                     {"lock", "0"},
                                     {"total_balance", amount},
                                     {"btcValuation", plain(line.value)},
                                     {"exchangeNormal", amount}});
    }
    return json::object{{"allCoinMap", std::move(coins)},
                        {"totalBalance", plain(account.total)},
                        {"totalBalanceSymbol", AssetBalances::kValuationCoin},
                        {"withdrawTip", ""},
                        {"depositTip", ""}};
}

json::object AssetRoutes::summaryReply(AssetBalances& balances, const std::string& token) {
    const auto summary = balances.summary(token);
    return json::object{{"totalBalance", plain(summary.total)},
                        {"totalBalanceSymbol", AssetBalances::kValuationCoin},
                        {"assetSymbol", AssetBalances::kValuationCoin},
                        {"futuresTotalBalance", plain(summary.futures)}};
}

void AssetRoutes::install(Server& server, ApiEndpoints& api, const std::shared_ptr<AssetBalances>& balances) {
    std::weak_ptr<AssetBalances> weak = balances;
    const auto route = [&](const char* path, json::object (*reply)(AssetBalances&, const std::string&)) {
        api.add(
            server, path,
            [weak, reply](const Request& request) {
                auto self = weak.lock();
                if (!self) return failure("500", "assets stopped", 500);
                // Reading opens a new user's accounts with their starting money.
                return success(reply(*self, request.header("exchange-token")));
            },
            true);
    };
    route("finance/v5/account_balance", &AssetRoutes::spotReply);
    route("finance/v4/otc_account_list", &AssetRoutes::otcReply);
    route("finance/features/total_account_balance", &AssetRoutes::summaryReply);
}

}  // namespace ExchangeSim
