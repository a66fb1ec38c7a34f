/*
 * Puts together replies that need more than one part of the simulated exchange: a price from the
 * user state with funding rates from the market data, and a depth chart from the stream. Each
 * handler holds its sources weakly and refuses with "not running" once one is gone.
 * installDepthMap also shares its path with an earlier handler, so the order of registration
 * matters there.
 */
#include "exchange-sim/contract/ContractMarketInfo.hpp"

#include <boost/json/object.hpp>

#include "exchange-sim/core/ContractApi.hpp"
#include "exchange-sim/core/Server.hpp"
#include "exchange-sim/contract/ContractExchange.hpp"
#include "exchange-sim/contract/ContractMarketData.hpp"
#include "exchange-sim/contract/ContractPublicEndpoints.hpp"
#include "exchange-sim/contract/ContractStream.hpp"
#include "exchange-sim/contract/ContractUserState.hpp"

namespace ExchangeSim {

void ContractMarketInfo::install(Server& server, ContractApi& api, std::shared_ptr<ContractMarketData> market,
                                 std::shared_ptr<ContractUserState> users) {
    std::weak_ptr<ContractMarketData> weakMarket = market;
    std::weak_ptr<ContractUserState> weakUsers = users;
    api.add(server, "common/public_market_info", [weakMarket, weakUsers](const Request& request) {
        const std::int64_t contractId = ContractRequests::id(request, "contractId");
        // Checked before the lookup, so an absent contractId gets its own message and not the one
        // for an unknown contract.
        if (contractId == 0) return ContractRequests::refuse(ContractUserState::kMissingCode, "contractId is missing");
        if (auto refused = ContractRequests::unknownContract(contractId)) return *refused;
        // Locked once per request: these local pointers keep both objects alive until the reply is
        // built.
        auto market = weakMarket.lock();
        auto users = weakUsers.lock();
        if (!market || !users) return ContractRequests::refuse(ContractUserState::kMissingCode, "not running");
        // A period number, not a time. At 36000000 ms it is 1, so the running period starts at
        // 28800000 and the next at 57600000. The next rate is already fixed by the seed and
        // period, so it becomes the current one unchanged when the period turns.
        const std::int64_t period = ContractUserState::Impl::nowMs() / ContractMarketData::kFundingPeriodMs;
        // The exchange keeps one price per contract: it is the mark and the index alike.
        const std::string price = users->price(contractId);
        return success(boost::json::object{
            {"tagPrice", price},
            {"indexPrice", price},
            {"currentFundRate", market->fundingRate(contractId, period * ContractMarketData::kFundingPeriodMs)},
            {"nextFundRate", market->fundingRate(contractId, (period + 1) * ContractMarketData::kFundingPeriodMs)}});
    });
    // Grants by an empty success; nothing is recorded, so asking again gives the same reply.
    api.add(
        server, "user/receive_coupon", [](const Request&) { return success(); }, true);
}

void ContractMarketInfo::installDepthMap(Server& server, ContractApi& api, std::weak_ptr<ContractStream> weak) {
    // Kept as a handler and not registered yet, because the dispatcher below has to choose between
    // it and the spot side.
    auto contractSide = api.checked("common/depth_map", [weak](const Request& request) {
        const std::int64_t contractId = ContractRequests::id(request, "contractId");
        if (contractId == 0) return ContractRequests::refuse(ContractUserState::kMissingCode, "contractId is missing");
        if (auto refused = ContractRequests::unknownContract(contractId)) return *refused;
        auto stream = weak.lock();
        if (!stream) return ContractRequests::refuse(ContractUserState::kMissingCode, "not running");
        // The stream is asked by subSymbol, so the id is translated first.
        for (const auto& row : ContractPublicEndpoints::contracts())
            if (row.id == contractId) return success(stream->depthMap(row.subSymbol));
        return ContractRequests::refuse(ContractUserState::kMissingCode, "unknown contract");
    });
    // The spot host asks the same path by "symbol": each host's asks go to its own side.
    auto spotSide = server.endpoint("common/depth_map");
    server.registerEndpoint("common/depth_map", [contractSide, spotSide](const Request& request) {
        // The type is tested first because as_object needs an object; parameters of any other kind
        // count as having no contractId.
        const bool contract = request.params.is_object() && request.params.as_object().contains("contractId");
        return contract || !spotSide ? contractSide(request) : spotSide(request);
    });
}

}  // namespace ExchangeSim
