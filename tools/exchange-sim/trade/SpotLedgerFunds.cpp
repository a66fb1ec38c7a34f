/*
 * Backs the spot model's holds, releases and fills with postings in the shared ledger. Operations
 * first turn an account name and a coin into a ledger id through `accountOf`, which opens and
 * funds the account on first use, so even reading a balance can post a transfer. Holding moves
 * money from available to frozen, and fills then pay out of the frozen part.
 */
#include "exchange-sim/trade/SpotLedgerFunds.hpp"

namespace ExchangeSim {

SpotLedgerFunds::SpotLedgerFunds(std::shared_ptr<Ledger> ledger, Decimal starting)
    : ledger_(std::move(ledger)), starting_(starting) {}

Ledger::AccountId SpotLedgerFunds::accountOf(std::string_view account, std::string_view coin) {
    // Returning early for a known account keeps the starting amount from being paid in again.
    if (auto known = ledger_->find(account, AccountKind::spot, coin)) return *known;
    const auto id = ledger_->account(account, AccountKind::spot, coin);
    (void)ledger_->transfer(ledger_->house(HouseAccount::deposits, coin), id, starting_);
    return id;
}

SpotFunds::Decimal SpotLedgerFunds::available(const std::string& account, const std::string& coin) {
    return ledger_->balance(accountOf(account, coin)).available;
}

SpotFunds::Decimal SpotLedgerFunds::frozen(const std::string& account, const std::string& coin) {
    return ledger_->balance(accountOf(account, coin)).frozen;
}

bool SpotLedgerFunds::hold(const std::string& account, const std::string& coin, const Decimal& amount) {
    return ledger_->freeze(accountOf(account, coin), amount) == LedgerError::none;
}

void SpotLedgerFunds::release(const std::string& account, const std::string& coin, const Decimal& amount) {
    // An order that used up its hold has nothing to give back, so a zero amount posts nothing.
    if (amount.sign() > 0) (void)ledger_->unfreeze(accountOf(account, coin), amount);
}

// The five postings cancel out per coin. Buying 2 at 10 with a fee of 0.002 moves 20 quote from
// the account's frozen part to the market, while 2 base leave the market: 1.998 for the account
// and 0.002 for the fees.
void SpotLedgerFunds::settle(const std::string& account, const std::string& paidCoin, const Decimal& paid,
                             const std::string& receivedCoin, const Decimal& received, const Decimal& fee) {
    using Part = Ledger::Part;
    const auto payer = accountOf(account, paidCoin);
    const auto payee = accountOf(account, receivedCoin);
    const auto marketPaid = ledger_->house(HouseAccount::market, paidCoin);
    const auto marketReceived = ledger_->house(HouseAccount::market, receivedCoin);
    const auto fees = ledger_->house(HouseAccount::fees, receivedCoin);
    (void)ledger_->apply({{payer, Part::frozen, paid.negated()},
                          {marketPaid, Part::available, paid},
                          {marketReceived, Part::available, received.negated()},
                          {payee, Part::available, received.subtract(fee)},
                          {fees, Part::available, fee}});
}

bool SpotLedgerFunds::setAvailable(const std::string& account, const std::string& coin, const Decimal& amount) {
    if (amount.isNaN() || amount.sign() < 0) return false;
    const auto id = accountOf(account, coin);
    // With 100 available and 30 wanted the change is -70; the frozen part is not counted.
    const auto change = amount.subtract(ledger_->balance(id).available);
    return ledger_->transfer(ledger_->house(HouseAccount::deposits, coin), id, change) == LedgerError::none;
}

}  // namespace ExchangeSim
