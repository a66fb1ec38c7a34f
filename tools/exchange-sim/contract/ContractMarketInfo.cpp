#include "exchange-sim/contract/ContractMarketInfo.hpp"

#include <boost/json/object.hpp>

#include "exchange-sim/Server.hpp"
#include "exchange-sim/contract/ContractApi.hpp"
#include "exchange-sim/contract/ContractExchange.hpp"
#include "exchange-sim/contract/ContractMarketData.hpp"
#include "exchange-sim/contract/ContractUserState.hpp"

namespace ExchangeSim {

void ContractMarketInfo::install(Server& server, ContractApi& api, std::shared_ptr<ContractMarketData> market,
                                 std::shared_ptr<ContractUserState> users) {
    std::weak_ptr<ContractMarketData> weakMarket = market;
    std::weak_ptr<ContractUserState> weakUsers = users;
    api.add(server, "common/public_market_info", [weakMarket, weakUsers](const Request& request) {
        const std::int64_t contractId = ContractRequests::id(request, "contractId");
        if (contractId == 0) return ContractRequests::refuse(ContractUserState::kMissingCode, "contractId is missing");
        if (auto refused = ContractRequests::unknownContract(contractId)) return *refused;
        auto market = weakMarket.lock();
        auto users = weakUsers.lock();
        if (!market || !users) return ContractRequests::refuse(ContractUserState::kMissingCode, "not running");
        const std::int64_t period = ContractUserState::Impl::nowMs() / ContractMarketData::kFundingPeriodMs;
        // The exchange keeps one price per contract: it is the mark and the index alike.
        const std::string price = users->price(contractId);
        return success(boost::json::object{
            {"tagPrice", price},
            {"indexPrice", price},
            {"currentFundRate", market->fundingRate(contractId, period * ContractMarketData::kFundingPeriodMs)},
            {"nextFundRate", market->fundingRate(contractId, (period + 1) * ContractMarketData::kFundingPeriodMs)}});
    });
    api.add(
        server, "user/receive_coupon", [](const Request&) { return success(); }, true);
}

}  // namespace ExchangeSim
