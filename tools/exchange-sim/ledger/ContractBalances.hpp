#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exchange-sim/ledger/Ledger.hpp"
#include "keelbase/foundation/Decimal.hpp"

namespace ExchangeSim {

// The contract side's margin accounts as the assets read and move them,
// keyed by the user's token.
class ContractBalances {
public:
    virtual ~ContractBalances() = default;
    // The margin coins a user may hold.
    virtual std::vector<std::string> marginCoins() const = 0;
    virtual std::string balance(const std::string& token, const std::string& coin) const = 0;
    virtual std::string available(const std::string& token, const std::string& coin) const = 0;
    // Pays `amount` in from outside the exchange (a leading "-" takes out); false when refused.
    virtual bool transfer(const std::string& token, const std::string& coin, std::string_view amount) = 0;
    // Moves `amount` in from the account `counterpart` of `books` (below zero: out
    // to it); false, and nothing moved, when refused. Accounts that keep no
    // money in the ledger refuse.
    virtual bool moveWith(const std::string& /*token*/, const std::string& /*coin*/,
                          const Keelbase::Decimal& /*amount*/, Ledger& /*books*/, Ledger::AccountId /*counterpart*/) {
        return false;
    }
};

}  // namespace ExchangeSim
