#pragma once

#include <memory>

namespace ExchangeSim {

class ApiEndpoints;
class Server;
class Wallet;

// The wallet's requests, behind the API's login check: the deposit address
// ("finance/get_charge_address"), the withdrawal configuration of a coin and
// chain with the user's saved addresses for it ("cost/Getcost"), the address
// book ("addr/address_list", "addr/add_withdraw_addr_v5",
// "addr/delete_withdraw_addr"), the address check and the withdrawal
// ("addr/add_withdraw_addr_validate_v4", "finance/do_withdraw_v5") and the
// identity check of a withdrawal ("security/identity_auth_info_check"); the
// identity allowance is the identity area's.
class WalletRoutes {
public:
    // Refusals, as the client reads them.
    static constexpr const char* kWrongCode = "10005";
    static constexpr const char* kRefused = "10051";
    static constexpr const char* kBadAddress = "10061";
    static constexpr const char* kOutOfLimits = "10062";
    static constexpr const char* kUnknownAddress = "10063";
    static constexpr const char* kUnknownWithdrawal = "10064";
    static constexpr const char* kUnverified = "10065";

    static void install(Server& server, ApiEndpoints& api, const std::shared_ptr<Wallet>& wallet);
};

}  // namespace ExchangeSim
