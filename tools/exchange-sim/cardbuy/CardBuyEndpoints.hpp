#pragma once

#include <memory>

namespace ExchangeSim {

class AccountEndpoints;
class ApiEndpoints;
class CardBuy;
class Server;

// The card-purchase routes of the main API host:
//   "get_third_support_fiat"   the fiat currencies with their limits, and the coins
//   "get_paycard_rate_list"    {fiat, coin}: the services and the pair's rate, naming the pair (login)
//   "get_paycard_num"          {fiat, coin, num, name}: each named service's quote (login)
//   "payment_submit"           {quote_id, name, coin, num, base_amount, total_amount, amount, fiat, rate}:
//                              records the payment and answers the service's page (login)
//   "order/otc/credit_card"    {page, pageSize}: the user's payments, newest first (login)
struct CardBuyEndpoints {
    static void install(Server& server, ApiEndpoints& api, const std::shared_ptr<CardBuy>& cardBuy,
                        const std::shared_ptr<AccountEndpoints>& accounts);
};

}  // namespace ExchangeSim
