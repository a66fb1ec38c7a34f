#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "exchange-sim/ledger/Ledger.hpp"
#include "exchange-sim/trade/SpotFunds.hpp"

namespace ExchangeSim {

// Spot accounts in the ledger. Every coin of a new account starts with the
// same amount, paid in from outside the first time the account touches it;
// fills trade with the simulated market and fees go to the exchange.
class SpotLedgerFunds final : public SpotFunds {
public:
    SpotLedgerFunds(std::shared_ptr<Ledger> ledger, Decimal starting);

    Decimal available(const std::string& account, const std::string& coin) override;
    Decimal frozen(const std::string& account, const std::string& coin) override;
    bool hold(const std::string& account, const std::string& coin, const Decimal& amount) override;
    void release(const std::string& account, const std::string& coin, const Decimal& amount) override;
    void settle(const std::string& account, const std::string& paidCoin, const Decimal& paid,
                const std::string& receivedCoin, const Decimal& received, const Decimal& fee) override;

    // The ledger account of a spot coin, opened with the starting amount.
    Ledger::AccountId accountOf(std::string_view account, std::string_view coin);
    // Brings the available part to `amount`, to or from outside; false for a number below 0.
    bool setAvailable(const std::string& account, const std::string& coin, const Decimal& amount);
    Ledger& ledger() { return *ledger_; }

private:
    std::shared_ptr<Ledger> ledger_;
    Decimal starting_;
};

}  // namespace ExchangeSim
