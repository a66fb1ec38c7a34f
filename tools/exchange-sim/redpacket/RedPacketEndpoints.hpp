#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "keelbase/foundation/Decimal.hpp"

namespace ExchangeSim {

class AccountEndpoints;
class ApiEndpoints;
class RedPackets;
class Server;

// The red-packet routes (the program's red-packet host is the exchange's own):
//   "red_packet/index"                 the coins with their limits and the user's balances
//   "red_packet/create_new"            {type, coinSymbol, amount, count, tip, onlyNew}: an unpaid order (login)
//   "red_packet/toPay"                 {orderNum, smsAuthCode?, googleCode?}: pays it (login)
//   "toPay"                            the older payment on the address `toPayUri` names (login)
//   "red_packet/grant_record"          the sender's totals, valued in BTC (login)
//   "red_packet/grant_record_list"     {pageSize, pageNum}: the packets sent, newest first (login)
//   "red_packet/grant_record_info"     {packetSn}: one packet with its claims (login)
//   "red_packet/receive_record"        the receiver's totals, valued in BTC (login)
//   "red_packet/receive_record_list"   {pageSize, pageNum}: the claims, newest first (login)
//   GET /web/redpacket?packetSn=       the packet's page, the link of its poster's code: its
//                                      sender, wish and shares left; with "open=1" the person
//                                      of the page's session cookie claims a share
// and the control path `kControlPath`: {"action": "claim", "packetSn", "account", "isNew"},
// {"action": "expire", "packetSn"}, {"action": "olderPayment", "on": "1"}.
struct RedPacketEndpoints {
    static constexpr std::string_view kControlPath = "/__control/redpacket";
    using Decimal = Keelbase::Decimal;
    // `inBtc` values an amount of a coin in BTC at the exchange's prices of now.
    static void install(Server& server, ApiEndpoints& api, const std::shared_ptr<RedPackets>& packets,
                        const std::shared_ptr<AccountEndpoints>& accounts,
                        std::function<Decimal(const std::string& account, const std::string& coin)> balance,
                        std::function<Decimal(const std::string& coin, const Decimal& amount)> inBtc);
};

}  // namespace ExchangeSim
