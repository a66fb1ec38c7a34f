/*
 * Binds three routes to PairInfo, which does the work. The handlers capture nothing, read the
 * request's parameters, and turn a missing name into failure code 10001.
 */
#include "exchange-sim/market/PairInfoEndpoints.hpp"

#include <boost/json.hpp>

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/market/PairInfo.hpp"

namespace ExchangeSim {

void PairInfoEndpoints::install(Server& server, ApiEndpoints& api) {
    api.add(server, "etfAct/netValue", [](const Request& request) {
        auto value = PairInfo::netValue(request.textParam("base"), request.textParam("quote"));
        return value ? success(std::move(*value)) : failure("10001", "base and quote are required");
    });
    api.add(server, "etfAct/positionRecordList", [](const Request& request) {
        const std::string symbol = request.textParam("symbol");
        // PairInfo::adjustments returns an object for any symbol, even an empty one, so the check
        // has to be made here.
        if (symbol.empty()) return failure("10001", "symbol is required");
        // Without parameters this is the first ten records; out-of-range values are left to
        // adjustments, which clamps them.
        return success(PairInfo::adjustments(symbol, static_cast<int>(request.numberParam("page", 1)),
                                             static_cast<int>(request.numberParam("pageSize", 10))));
    });
    api.add(server, "common/coinSymbol_introduce", [](const Request& request) {
        auto introduction = PairInfo::introduction(request.textParam("coinSymbol"), request.asksChinese());
        return introduction ? success(std::move(*introduction)) : failure("10001", "coinSymbol is required");
    });
}

}  // namespace ExchangeSim
