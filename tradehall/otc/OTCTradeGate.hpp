#pragma once

#include <string>

#include "tradehall/base/core/data/EXAccountBalanceModel.hpp"
#include "tradehall/base/core/network/NetWorkService.hpp"
#include "tradehall/base/core/network/ResponseMapping.hpp"
#include "tradehall/otc/EXOTCSearch.hpp"

namespace platform {
class UIViewController;
}  // namespace platform

namespace Tradehall {

// The server configuration trades fiat: the texts with a "_forotc" key take it.
bool otcFiatTradeOpen();

// A background refresh: its failure shows nothing.
MapOptions otcQuietReply();

// A request behind the screen, under no loading cover (a refresh after a lost
// reply must leave the screen to the person); subscribe to it at once.
template <typename Set>
rx::Single<NetResponse> otcBackgroundRequest(const Set& endpoint) {
    auto service = NetWorkService<Set>::shared();
    service->plugin->needLoading = false;
    return service->request(endpoint);
}

// Whether the user holds nothing of a coin in the OTC account: a coin the
// list does not hold is empty too, so no trade starts on a balance never seen.
bool otcBalanceEmpty(const EXOTCAccountListModel& balances, const std::string& coin);

// An advert's close whose outcome is unknown, with no screen on it open (found
// again at a start or a login), is read from the advert's own record at the
// exchange: a closed advert is listed among no open ones, so no list shows it.
void serveAdvertHolds();

}  // namespace Tradehall
