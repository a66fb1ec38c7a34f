#pragma once

#include <memory>
#include <string>

#include "exchange-sim/otc/OtcOrders.hpp"

namespace ExchangeSim {

class AccountEndpoints;
class ApiEndpoints;
class Server;

// The user's own OTC orders, newest first, page by page, on the API host:
//   "order/otc/bystatus_v4" {page, pageSize, coinSymbol?, payCoin?, status?, tradeType? ("buy"/"sell",
//     the caller's side), startTime?, endTime? ("yyyy-MM-dd", both or neither, UTC days, inclusive)}:
//   {count, orderList: [{adsId, sequence, coinSymbol, type, side ("BUY"/"SELL"), payMode, paySymbol,
//     price, totalPrice, volume, nickName, status, status_text, id, isOnline, otcNickName, imageUrl,
//     createTime (s)}]}
struct OtcHistoryEndpoints {
    // The wording the list shows for an order status.
    static std::string statusText(const std::string& status, bool chinese = false);
    static void install(Server& server, ApiEndpoints& api, const std::shared_ptr<OtcOrders>& orders,
                        const std::shared_ptr<OtcDesk>& desk, const std::shared_ptr<AccountEndpoints>& accounts);
};

}  // namespace ExchangeSim
