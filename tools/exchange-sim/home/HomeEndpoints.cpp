#include "exchange-sim/home/HomeEndpoints.hpp"

#include "exchange-sim/core/ApiEndpoints.hpp"
#include "exchange-sim/core/HttpRouter.hpp"
#include "exchange-sim/core/RequestSigning.hpp"
#include "exchange-sim/home/HomeIndex.hpp"

namespace ExchangeSim {

void HomeEndpoints::install(Server& server, ApiEndpoints& api, std::shared_ptr<const HomeIndex> index) {
    api.add(server, "common/index_v6", [index](const Request& r) {
        auto reply = index->index(requestParamText(r, "timeType"), requestParamText(r, "coVersion"),
                                  requestParamText(r, "type"), r.origin(), r.asksChinese());
        if (!reply) return failure("10001", "bad index request");
        return success(std::move(*reply));
    });
}

}  // namespace ExchangeSim
