/*
 * Runs margin accounts on top of the ledger: the holdings are ledger accounts keyed by user, coin
 * and pair, while loans and repayments are kept here under mutex_. accountLocked joins the two
 * with the current price to get the risk rate, the liquidation price and the limits, and borrow
 * decides by that result under the same lock. Borrowing and repaying move the money first and
 * change the loan records only if the ledger agreed. MarginFunds lets orders hold and settle money
 * in those same ledger accounts.
 */
#include "exchange-sim/margin/Margin.hpp"

#include <algorithm>
#include <chrono>

#include "exchange-sim/core/Clock.hpp"
#include "exchange-sim/core/Money.hpp"

namespace ExchangeSim {

using Keelbase::Decimal;
using Keelbase::DecimalRounding;
using Keelbase::RoundingMode;

namespace {

// Limits are cut downwards, so rounding never offers more than the exact value.
constexpr DecimalRounding kCut{Margin::kAmountDecimals, RoundingMode::Down};
constexpr DecimalRounding kRiskCut{2, RoundingMode::Down};

// Only digits and points get through, so signs, exponents and spaces are refused before parsing.
// Zero gives nothing too, so callers can rely on an amount above zero.
std::optional<Decimal> marginAmount(const std::string& text) {
    if (text.empty() || text.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
    auto value = Decimal::parseExact(text);
    if (!value || value->isNaN() || value->sign() <= 0) return std::nullopt;
    return value;
}

Decimal atLeastZero(const Decimal& value) {
    return value.isNaN() || value.sign() < 0 ? Decimal() : value;
}

}  // namespace

Margin::Margin(std::shared_ptr<Ledger> ledger, std::vector<Pair> pairs, PriceOf priceOf, SpotAvailable spotAvailable,
               Clock clock)
    : ledger_(std::move(ledger)),
      priceOf_(std::move(priceOf)),
      spotAvailable_(std::move(spotAvailable)),
      clock_(std::move(clock)) {
    // std::move is only a cast, so the symbol is still intact when it is read as the key. A later
    // pair with the same symbol replaces the earlier one.
    for (auto& pair : pairs) pairs_[pair.symbol] = std::move(pair);
}

std::int64_t Margin::now() const {
    if (clock_) return clock_();
    // Strictly rising, so that newest-first keeps the order of events.
    const auto wall = clockMillis();
    // Two events in one millisecond still differ: with the last tick and the wall clock both at
    // 1000, this gives 1001. It changes tick_, so borrow and repay call it with mutex_ held.
    tick_ = std::max<std::int64_t>(tick_ + 1, wall);
    return tick_;
}

const Margin::Pair* Margin::pair(const std::string& symbol) const {
    const auto it = pairs_.find(symbol);
    return it == pairs_.end() ? nullptr : &it->second;
}

// The pair is the sub-key, so a user's USDT under two pairs sits in two separate accounts. An
// account that does not exist yet is opened.
Ledger::AccountId Margin::ledgerAccount(const std::string& user, const std::string& coin, const std::string& symbol) {
    return ledger_->account(user, AccountKind::margin, coin, symbol);
}

std::vector<std::string> Margin::pairsOf(const std::string& user) const {
    std::vector<std::string> out;
    for (const auto& [key, balance] : ledger_->accountsOf(user, AccountKind::margin)) {
        if (!pairs_.contains(key.sub)) continue;
        if (std::find(out.begin(), out.end(), key.sub) == out.end()) out.push_back(key.sub);
    }
    std::lock_guard lock(mutex_);
    // A pair also counts through its loans, repaid ones included, since the status is not looked
    // at.
    for (const auto& [id, loan] : loans_)
        if (loan.account == user && std::find(out.begin(), out.end(), loan.symbol) == out.end())
            out.push_back(loan.symbol);
    std::sort(out.begin(), out.end());
    return out;
}

Margin::Account Margin::account(const std::string& user, const std::string& symbol) {
    const auto* known = pair(symbol);
    if (!known) return {};
    std::lock_guard lock(mutex_);
    return accountLocked(user, *known);
}

// The caller holds mutex_, as loans_ is read. Values that span both coins are expressed in the
// quote coin.
Margin::Account Margin::accountLocked(const std::string& user, const Pair& pair) {
    Account out;
    out.pair = pair;
    // A missing, negative or non-numeric price becomes zero, which values the base coin at
    // nothing.
    out.price = priceOf_ ? atLeastZero(priceOf_(pair.symbol)) : Decimal();
    const auto fill = [&](Side& side, const std::string& coin, const std::string& minBorrow) {
        side.coin = coin;
        const auto held = ledger_->balance(ledgerAccount(user, coin, pair.symbol));
        side.available = held.available;
        side.frozen = held.frozen;
        side.minBorrow = Decimal::parse(minBorrow);
        side.spotAvailable = spotAvailable_ ? spotAvailable_(user, coin) : Decimal();
        // A loan counts only towards its own coin's side, with principal and interest kept apart
        // because both are shown and both are debt.
        for (const auto& [id, loan] : loans_) {
            if (loan.account != user || loan.symbol != pair.symbol || loan.coin != coin || !loan.open()) continue;
            side.borrowed = side.borrowed.add(loan.oweAmount);
            side.interest = side.interest.add(loan.oweInterest);
        }
    };
    fill(out.base, pair.base, pair.minBorrowBase);
    fill(out.quote, pair.quote, pair.minBorrowQuote);
    const Decimal& p = out.price;
    // Frozen money counts as an asset too: 1 base at a price of 100 with 50 quote makes 150.
    const Decimal assets = out.base.total().multiply(p).add(out.quote.total());
    const Decimal baseDebt = out.base.borrowed.add(out.base.interest);
    const Decimal quoteDebt = out.quote.borrowed.add(out.quote.interest);
    const Decimal debt = baseDebt.multiply(p).add(quoteDebt);
    out.netValue = assets.subtract(debt);
    const bool owes = debt.sign() > 0;
    // A percentage: assets of 150 against a debt of 60 give 250. Without debt there is nothing to
    // divide by, so the rate is "0".
    out.riskRate = owes ? Money::plain(assets.multiplyByPowerOf10(2).divide(debt, kRiskCut)) : "0";
    if (owes) {
        // Where the holdings fall to the liquidation share of the debt.
        const Decimal share = Decimal::parse(kLiquidationRisk);
        // Solves base * P + quote = share * (baseDebt * P + quoteDebt) for P. If the share were
        // 1.1, holding 2 base and no quote against a debt of 100 quote would give 110 / 2 = 55.
        const Decimal over = share.multiply(quoteDebt).subtract(out.quote.total());
        const Decimal under = out.base.total().subtract(share.multiply(baseDebt));
        // At zero the price drops out of the equation, so no single price answers it and the
        // division has to be skipped.
        if (!under.isZero()) {
            const Decimal at = over.divide(under, DecimalRounding{static_cast<std::int16_t>(pair.precision),
                                                                  RoundingMode::Down});
            // A result at or below zero is no price the market can reach, so burstPrice keeps its
            // initial value.
            if (!at.isNaN() && at.sign() > 0) out.burstPrice = Money::fixed(at, pair.precision);
        }
    }
    // Up to the multiple of the net value may be owed.
    const Decimal room = atLeastZero(out.netValue.multiply(Decimal::fromInt64(kMultiple - 1)).subtract(debt));
    // Turns a quote value into an amount of the side's coin. Without a price nothing can be
    // offered in the base coin, and the check also keeps zero out of the division.
    const auto inCoin = [&](const Decimal& value, bool base) {
        if (!base) return value.rounded(kCut);
        if (p.sign() <= 0) return Decimal();
        return value.divide(p, kCut);
    };
    // At a multiple of 3, a net value of 100 with a debt of 50 would leave room for 150 quote, or
    // 1.5 base at a price of 100. Both sides show the same room, so borrowing one coin uses up the
    // other's.
    out.base.canBorrow = inCoin(room, true);
    out.quote.canBorrow = inCoin(room, false);
    // What may leave keeps the account at twice its debt.
    const Decimal spare = atLeastZero(assets.subtract(debt.multiply(Decimal::fromInt64(2))));
    // Without debt the whole available part may leave. With assets of 150 and a debt of 60 the
    // spare is 30 quote, and the smaller of that and the available part counts.
    const auto transferable = [&](const Side& side, bool base) {
        if (!owes) return side.available;
        return std::min(side.available, inCoin(spare, base));
    };
    out.base.canTransfer = transferable(out.base, true);
    out.quote.canTransfer = transferable(out.quote, false);
    return out;
}

Margin::Borrowed Margin::borrow(const std::string& user, const std::string& symbol, const std::string& coin,
                                const std::string& amount) {
    const auto* known = pair(symbol);
    if (!known) return {Refusal::unknownPair, {}};
    if (coin != known->base && coin != known->quote) return {Refusal::unknownCoin, {}};
    const auto value = marginAmount(amount);
    if (!value) return {Refusal::notANumber, {}};
    std::lock_guard lock(mutex_);
    // The limits are worked out under the lock that also covers the payout and the new loan, so
    // two borrows at once cannot both spend the same room.
    const auto state = accountLocked(user, *known);
    const Side& side = coin == known->base ? state.base : state.quote;
    if (*value < side.minBorrow) return {Refusal::tooSmall, {}};
    if (*value > side.canBorrow) return {Refusal::tooMuch, {}};
    // The lending account is a house account and may go below zero, so it needs no funding
    // beforehand; its negative balance mirrors what is lent out.
    if (ledger_->transfer(ledger_->house(HouseAccount::lending, coin), ledgerAccount(user, coin, symbol), *value) !=
        LedgerError::none)
        return {Refusal::insufficient, {}};
    Loan loan;
    loan.id = nextLoanId_++;
    loan.account = user;
    loan.symbol = symbol;
    loan.coin = coin;
    loan.principal = *value;
    loan.oweAmount = *value;
    // Interest on the full principal is owed from the start, rounded up so that the cut decimals
    // do not favour the borrower.
    loan.oweInterest = value->multiply(Decimal::parse(kInterestRate), DecimalRounding{kAmountDecimals, RoundingMode::Up});
    loan.created = now();
    loans_[loan.id] = loan;
    return {Refusal::none, loan};
}

// Pays interest before principal and takes no more than is owed. On a loan owing 100 plus 1
// interest, 0.4 covers interest only, 51 covers the interest and 50 of principal, and 200 takes
// just 101.
Margin::Refusal Margin::repay(const std::string& user, std::int64_t loanId, const std::string& amount) {
    const auto value = marginAmount(amount);
    if (!value) return Refusal::notANumber;
    std::lock_guard lock(mutex_);
    const auto it = loans_.find(loanId);
    // Another user's loan gets the same answer as one that does not exist.
    if (it == loans_.end() || it->second.account != user || !it->second.open()) return Refusal::unknownLoan;
    Loan& loan = it->second;
    const Decimal owed = loan.oweAmount.add(loan.oweInterest);
    const Decimal paying = std::min(*value, owed);
    const Decimal interest = std::min(paying, loan.oweInterest);
    const Decimal principal = paying.subtract(interest);
    using Part = Ledger::Part;
    const auto from = ledgerAccount(user, loan.coin, loan.symbol);
    // Interest and principal add up to what is paid, so the set balances. Only available money
    // pays; if it falls short, the loan is still untouched at this point.
    if (ledger_->apply({{from, Part::available, paying.negated()},
                        {ledger_->house(HouseAccount::fees, loan.coin), Part::available, interest},
                        {ledger_->house(HouseAccount::lending, loan.coin), Part::available, principal}}) !=
        LedgerError::none)
        return Refusal::insufficient;
    loan.oweInterest = loan.oweInterest.subtract(interest);
    loan.interestPaid = loan.interestPaid.add(interest);
    loan.oweAmount = loan.oweAmount.subtract(principal);
    // A repaid loan stays in loans_, where repayments still looks up its owner.
    if (loan.oweAmount.isZero() && loan.oweInterest.isZero()) loan.status = "3";
    Repayment paid;
    paid.loanId = loan.id;
    paid.coin = loan.coin;
    paid.amount = paying;
    // "1" is principal only, "2" interest only, and "3" both.
    paid.type = principal.isZero() ? "2" : interest.isZero() ? "1" : "3";
    paid.time = now();
    repayments_[loan.id].push_back(paid);
    return Refusal::none;
}

std::vector<Margin::Loan> Margin::loans(const std::string& user, const std::string& symbol, bool open) const {
    std::lock_guard lock(mutex_);
    std::vector<Loan> out;
    // Ids rise with each loan, so walking backwards gives the newest first. An empty symbol
    // matches every pair.
    for (auto it = loans_.rbegin(); it != loans_.rend(); ++it) {
        const auto& loan = it->second;
        if (loan.account == user && (symbol.empty() || loan.symbol == symbol) && loan.open() == open)
            out.push_back(loan);
    }
    return out;
}

std::vector<Margin::Repayment> Margin::repayments(const std::string& user, std::int64_t loanId) const {
    std::lock_guard lock(mutex_);
    const auto loan = loans_.find(loanId);
    // A repayment does not name its user, so ownership is checked on the loan.
    if (loan == loans_.end() || loan->second.account != user) return {};
    const auto it = repayments_.find(loanId);
    if (it == repayments_.end()) return {};
    return {it->second.rbegin(), it->second.rend()};
}

// Margin order funds.

Ledger::AccountId MarginFunds::accountOf(const std::string& account, const std::string& coin) {
    // An order's account "alice|btcusdt" means user alice in the pair btcusdt. The last bar splits
    // it, so a user name may itself contain one; without a bar the sub-key is empty.
    const auto bar = account.rfind('|');
    const std::string user = bar == std::string::npos ? account : account.substr(0, bar);
    const std::string symbol = bar == std::string::npos ? std::string() : account.substr(bar + 1);
    return margin_->ledgerAccount(user, coin, symbol);
}

SpotFunds::Decimal MarginFunds::available(const std::string& account, const std::string& coin) {
    return margin_->ledger().balance(accountOf(account, coin)).available;
}

SpotFunds::Decimal MarginFunds::frozen(const std::string& account, const std::string& coin) {
    return margin_->ledger().balance(accountOf(account, coin)).frozen;
}

// False when the available part is smaller than the amount; the ledger then leaves both parts as
// they were.
bool MarginFunds::hold(const std::string& account, const std::string& coin, const Decimal& amount) {
    return margin_->ledger().freeze(accountOf(account, coin), amount) == LedgerError::none;
}

void MarginFunds::release(const std::string& account, const std::string& coin, const Decimal& amount) {
    // An amount below zero would freeze more money instead of releasing it, so only positive ones
    // go through.
    if (amount.sign() > 0) (void)margin_->ledger().unfreeze(accountOf(account, coin), amount);
}

// Books a fill in one set, with the market account as the other side of both coins. Buying 2 BTC
// for 200 USDT with a fee of 0.01 BTC takes 200 from the frozen USDT, brings 1.99 BTC and pays
// 0.01 to fees, so each coin sums to zero. The payment comes from the frozen part, so it must have
// been held before.
void MarginFunds::settle(const std::string& account, const std::string& paidCoin, const Decimal& paid,
                         const std::string& receivedCoin, const Decimal& received, const Decimal& fee) {
    using Part = Ledger::Part;
    auto& ledger = margin_->ledger();
    (void)ledger.apply({{accountOf(account, paidCoin), Part::frozen, paid.negated()},
                        {ledger.house(HouseAccount::market, paidCoin), Part::available, paid},
                        {ledger.house(HouseAccount::market, receivedCoin), Part::available, received.negated()},
                        {accountOf(account, receivedCoin), Part::available, received.subtract(fee)},
                        {ledger.house(HouseAccount::fees, receivedCoin), Part::available, fee}});
}

}  // namespace ExchangeSim
