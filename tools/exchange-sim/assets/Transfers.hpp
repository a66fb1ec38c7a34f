#pragma once

#include <memory>

namespace ExchangeSim {

class AccountEndpoints;
class ApiEndpoints;
class AssetLedger;
class ContractApi;
class Journals;
class Server;

// Transfers between a user's own accounts and to another user: spot and
// contract ("app/co_transfer", and "assets/saas_trans/co_to_ex" on the
// contract host), spot and OTC ("finance/otc_transfer"), spot and a margin
// pair ("lever/finance/transfer"), and the internal transfer with its
// recipient check ("inner_transfer/user_auth") and its verification codes
// ("inner_transfer/do_withdraw"); its per-coin limits are the wallet's.
// Each moves money through the ledger, which refuses more than the source
// holds, and writes the move into both journals it touches.
class Transfers {
public:
    // Refusals, as the client reads them.
    static constexpr const char* kRefused = "10051";
    static constexpr const char* kUnknownRecipient = "10052";
    static constexpr const char* kWrongCode = "10005";

    static void install(Server& server, ApiEndpoints& api, ContractApi& contractApi,
                        std::shared_ptr<AssetLedger> ledger, std::shared_ptr<Journals> journals,
                        std::shared_ptr<AccountEndpoints> accounts);
};

}  // namespace ExchangeSim
