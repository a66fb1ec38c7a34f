#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "exchange-sim/otc/OtcFunds.hpp"
#include "exchange-sim/otc/OtcOrders.hpp"

namespace ExchangeSim {

class AccountEndpoints;
class ApiEndpoints;
class Server;

// The OTC orders' routes (all need a login). On the OTC host:
//   "v4/otc/buy_order_save"   {advertId, totalPrice, volume, price, type, description}: {sequence}
//   "v4/otc/sell_order_save"  the same and "capitalPword", the fund password
//   "v4/otc/order_detail"     {sequence}: the order, its parties and the seller's payment methods
//   "v4/otc/order_payed"      {sequence, payment}: the buyer has paid
//   "otc/confirm_order"       {sequence, capitalPword}: the seller releases the coin
//   "otc/order_cancel"        {sequence}: the buyer cancels an unpaid order
//   "otc/complain_order"      {sequence, complainId}: an appeal, 300 s after payment
//   "otc/complain_cancel"     {sequence}: who appealed takes it back
// On the API host:
//   "question/create_problem" {rqType, rqDescribe, imageDataStr?, rqUnreleased?, rqUnpaid?}: {complainId}
// The control path acts for the other party and the desk:
//   {"action": "advert", "account", "side", "coin", "payCoin", "price", "volume", "minTrade", "maxTrade",
//    "limitTime", "payments" (keys joined by ",")}: {advertId}
//   {"action": "pay" | "release" | "cancel", "account", "sequence", "payment"?}
//   {"action": "decide", "sequence", "release": "1"/"0"}; {"action": "clock", "seconds"}: the desk's clock on
struct OtcOrderEndpoints {
    static constexpr std::string_view kControlPath = "/__control/otc";

    // Whether an account's fund password is set and is the one given.
    using FundPasswordCheck = std::function<bool(const std::string& account, const std::string& password)>;

    // The desk's orders, built on the assets' ledger; the clock may be moved on by the control path.
    static std::shared_ptr<OtcOrders> install(Server& server, ApiEndpoints& api, const std::shared_ptr<OtcDesk>& desk,
                                              const std::shared_ptr<AccountEndpoints>& accounts,
                                              OtcFunds funds,
                                              FundPasswordCheck fundPasswordPasses,
                                              const std::shared_ptr<Ledger>& ledger);
};

}  // namespace ExchangeSim
