/*
 * Keeps each user's fiat deposits, withdrawals and bank accounts, and moves the money through the
 * shared ledger. A deposit or withdrawal starts as a waiting record (status "0"), and then confirm
 * settles it ("1") or cancel ends it ("2"). A deposit touches the ledger only when confirmed,
 * while a withdrawal freezes its amount at once. One mutex guards the users, the id counter and
 * the valuation callback; helpers whose names end in Locked expect the caller to hold it when they
 * reach that state. A user comes into being, with starting deposits, on the first call that names
 * the account.
 */
#include "exchange-sim/fiat/FiatDesk.hpp"

#include <algorithm>
#include <chrono>

#include "exchange-sim/core/Clock.hpp"

namespace ExchangeSim {

namespace {

using Decimal = Keelbase::Decimal;

// One day in milliseconds, the unit of every timestamp here.
constexpr long long kFiatDayMs = 24LL * 3600 * 1000;

FiatDesk::Refusal fiatRefusal(const char* code, std::string msg) {
    return {code, std::move(msg)};
}

// A positive amount written as a plain decimal, or nothing.
std::optional<Decimal> fiatAmount(const std::string& text) {
    auto value = Decimal::parseExact(text);
    if (!value || value->isNaN() || value->sign() <= 0) return std::nullopt;
    return value;
}

// A setting that std::stoi cannot read, such as an empty string, throws and falls back to two
// decimals.
int fiatPrecision(const FiatDesk::Currency& c) {
    try {
        return std::stoi(c.showPrecision);
    } catch (...) {
        return 2;
    }
}

std::vector<FiatDesk::Currency> seededCurrencies() {
    return {
        {"USD",
         "100",
         "100",
         "50000",
         "20000",
         "1",
         "1",
         "2",
         "0.000011",
         {"9001", "Harbour Savings Bank", "Dock Street Branch", "600123450001", "Trovane Payments Ltd", "TRV-10001",
          "1"},
         {{"1", "B001", "Harbour Savings Bank", "1", "0.5"}, {"2", "B002", "Northgate Trust", "2", "5"}}},
        {"EUR",
         "50",
         "50",
         "10000",
         "5000",
         "1",
         "0",
         "2",
         "0.000012",
         {"9002", "Rhine Commerce Bank", "Quay Branch", "DE4400012345", "Trovane Payments GmbH", "TRV-20001", "0"},
         {{"3", "B101", "Rhine Commerce Bank", "2", "3"}}},
        {"AUSD",
         "100",
         "100",
         "20000",
         "10000",
         "1",
         "1",
         "2",
         "0.0000075",
         {"9003", "Southern Cross Bank", "Harbourside Branch", "062000123456", "Trovane Payments Pty", "TRV-30001",
          "0"},
         {{"4", "B201", "Southern Cross Bank", "1", "1"}}},
    };
}

// What each new user's fiat account starts with: completed deposits.
struct SeededDeposit {
    const char* symbol;
    const char* amount;
};
// Each row becomes one record and one ledger transfer, so a new user holds 5000 USD in two
// deposits, 120 EUR in one, and no AUSD.
constexpr SeededDeposit kSeededDeposits[] = {{"USD", "2000"}, {"USD", "3000"}, {"EUR", "120"}};

}  // namespace

FiatDesk::FiatDesk(std::shared_ptr<Ledger> ledger, RealNameOf realNameOf, Clock clock)
    : ledger_(std::move(ledger)),
      realNameOf_(std::move(realNameOf)),
      clock_(std::move(clock)),
      currencies_(seededCurrencies()) {}

// A clock given to the constructor takes precedence over the shared one, and record times, the
// daily allowance and the seeded history all follow it.
long long FiatDesk::now() const {
    if (clock_) return clock_();
    return clockMillis();
}

std::vector<FiatDesk::Currency> FiatDesk::currencies() const {
    return currencies_;
}

// The pointer leads into currencies_, which the constructor fills and no method here changes, so
// it stays valid after the call and currency() can use it without the lock.
const FiatDesk::Currency* FiatDesk::currencyLocked(const std::string& symbol) const {
    for (const auto& c : currencies_)
        if (c.symbol == symbol) return &c;
    return nullptr;
}

std::optional<FiatDesk::Currency> FiatDesk::currency(const std::string& symbol) const {
    if (const auto* c = currencyLocked(symbol)) return *c;
    return std::nullopt;
}

Ledger::AccountId FiatDesk::ledgerAccount(const std::string& account, const std::string& symbol) {
    return ledger_->account(account, AccountKind::fiat, symbol);
}

// Finds the user or creates it, seeding the starting deposits just once, since try_emplace reports
// whether the entry is new. Public methods call this before reading the ledger; otherwise a new
// account's balance would be read before its starting money arrived.
FiatDesk::User& FiatDesk::userLocked(const std::string& account) {
    auto [it, fresh] = users_.try_emplace(account);
    if (fresh) {
        // The seeded records are dated 30, 29 and 28 days back, each updated an hour after it was
        // created. This keeps them in time order ahead of anything the user adds, which the
        // newest-first listing in records() relies on.
        long long at = now() - 30 * kFiatDayMs;
        for (const auto& seeded : kSeededDeposits) {
            Record r;
            // Records and bank accounts of all users draw on the same counter, so confirm can find
            // a record by its id alone.
            r.id = std::to_string(nextId_++);
            r.symbol = seeded.symbol;
            r.amount = Decimal::parse(seeded.amount);
            r.status = "1";
            r.createdAt = at;
            r.updatedAt = at + 3600 * 1000;
            at += kFiatDayMs;
            (void)ledger_->transfer(ledger_->house(HouseAccount::deposits, r.symbol), ledgerAccount(account, r.symbol),
                                    r.amount);
            it->second.records.push_back(std::move(r));
        }
    }
    return it->second;
}

// Adds up the withdrawals created today, waiting and settled alike; a cancelled one (status "2")
// gives its share of the allowance back. What counts is the creation time, not the time of
// confirmation.
Decimal FiatDesk::todayWithdrawnLocked(const User& user, const std::string& symbol) const {
    // Division gives whole days since the clock's zero, so the day turns at multiples of 24 hours
    // and not at local midnight: 86399999 falls in day 0 and 86400000 in day 1.
    const long long day = now() / kFiatDayMs;
    Decimal sum;
    for (const auto& r : user.records)
        if (r.kind == Kind::withdraw && r.symbol == symbol && r.status != "2" && r.createdAt / kFiatDayMs == day)
            sum = sum.add(r.amount);
    return sum;
}

// Sets the source of market values that balances() asks first. Passing an empty function returns
// it to the fixed rates.
void FiatDesk::valueAt(ValueInBtc value) {
    std::lock_guard lock(mutex_);
    valueInBtc_ = std::move(value);
}

// Lists every currency, including those the user holds nothing in. The valuation callback runs
// while the desk's lock is held.
std::vector<FiatDesk::Balance> FiatDesk::balances(const std::string& account) {
    std::lock_guard lock(mutex_);
    const auto& user = userLocked(account);
    std::vector<Balance> out;
    for (const auto& c : currencies_) {
        const auto held = ledger_->balance(ledgerAccount(account, c.symbol));
        Balance b{c, held.available, held.frozen, {}, {}};
        const auto left = Decimal::parse(c.dailyMax).subtract(todayWithdrawnLocked(user, c.symbol));
        // The allowance left never shows below zero. It is the daily limit alone and is not capped
        // by the balance, so it can exceed what the user holds.
        b.canWithdraw = left.sign() < 0 ? Decimal() : left;
        // Without a callback, or when the callback has no value for the currency, the currency's
        // fixed rate applies, rounded to 8 decimals: a total of 250 at a rate of 0.000011 gives
        // 0.00275. Frozen money is part of the total.
        const auto atMarket = valueInBtc_ ? valueInBtc_(c.symbol, held.total()) : std::nullopt;
        b.btcValue =
            atMarket ? *atMarket : held.total().multiply(Decimal::parse(c.btcRate), Keelbase::DecimalRounding{8});
        out.push_back(std::move(b));
    }
    return out;
}

Decimal FiatDesk::available(const std::string& account, const std::string& symbol) {
    std::lock_guard lock(mutex_);
    (void)userLocked(account);
    return ledger_->balance(ledgerAccount(account, symbol)).available;
}

Decimal FiatDesk::frozen(const std::string& account, const std::string& symbol) {
    std::lock_guard lock(mutex_);
    (void)userLocked(account);
    return ledger_->balance(ledgerAccount(account, symbol)).frozen;
}

// Fee type "1" is a percentage, and any other type is a flat amount returned unrounded. The
// percentage is cut down to the precision, never up: 0.5 percent of 333.33 is 1.66665, which
// becomes 1.66 at two decimals. A fee that does not parse counts as zero.
Decimal FiatDesk::feeOf(const BankAccount& bank, const Decimal& amount, int precision) {
    const auto fee = Decimal::parse(bank.fee);
    if (fee.isNaN()) return {};
    if (bank.feeType == "1")
        return amount.multiply(fee).multiplyByPowerOf10(-2).rounded(
            {static_cast<std::int16_t>(precision), Keelbase::RoundingMode::Down});
    return fee;
}

// Files a waiting deposit after its checks; no money moves until confirm. The returned record is a
// copy, so a later confirm or cancel does not show in it.
FiatDesk::Outcome<FiatDesk::Record> FiatDesk::deposit(const std::string& account, const std::string& symbol,
                                                      const std::string& amount, const std::string& voucher) {
    std::lock_guard lock(mutex_);
    auto& user = userLocked(account);
    const auto* c = currencyLocked(symbol);
    if (!c) return fiatRefusal(kUnknown, "Unknown currency");
    if (c->depositOpen != "1") return fiatRefusal(kClosed, "Deposits of this currency are closed");
    const auto value = fiatAmount(amount);
    if (!value) return fiatRefusal(kMissing, "Enter the amount");
    if (*value < Decimal::parse(c->depositMin))
        return fiatRefusal(kLimit, "A single deposit is at least " + c->depositMin + " " + symbol);
    // A voucher is demanded only where the currency's receiving company asks for one; elsewhere it
    // is optional and still stored.
    if (c->company.isTransferVoucher == "1" && voucher.empty())
        return fiatRefusal(kVoucher, "Add the transfer voucher");
    Record r;
    r.id = std::to_string(nextId_++);
    r.kind = Kind::deposit;
    r.symbol = symbol;
    r.amount = *value;
    r.voucher = voucher;
    r.userName = c->company.name;
    r.createdAt = now();
    user.records.push_back(r);
    return r;
}

// Checks everything that needs no ledger change first and freezes last, so a refusal leaves
// nothing to undo. The fee is taken out of the amount, not added to it: the whole amount is frozen
// and must lie within the limits.
FiatDesk::Outcome<FiatDesk::Record> FiatDesk::withdraw(const std::string& account, const std::string& symbol,
                                                       const std::string& bankAccountId, const std::string& amount) {
    std::lock_guard lock(mutex_);
    auto& user = userLocked(account);
    const auto* c = currencyLocked(symbol);
    if (!c) return fiatRefusal(kUnknown, "Unknown currency");
    if (c->withdrawOpen != "1") return fiatRefusal(kClosed, "Withdrawals of this currency are closed");
    // Both the id and the currency must match, so an account saved for one currency cannot receive
    // another.
    const auto bank = std::find_if(user.banks.begin(), user.banks.end(),
                                   [&](const BankAccount& b) { return b.id == bankAccountId && b.symbol == symbol; });
    if (bank == user.banks.end()) return fiatRefusal(kUnknown, "Choose a withdrawal account");
    const auto value = fiatAmount(amount);
    if (!value) return fiatRefusal(kMissing, "Enter the amount");
    if (*value < Decimal::parse(c->withdrawMin))
        return fiatRefusal(kLimit, "A single withdrawal is at least " + c->withdrawMin + " " + symbol);
    if (*value > Decimal::parse(c->withdrawMax))
        return fiatRefusal(kLimit, "A single withdrawal is at most " + c->withdrawMax + " " + symbol);
    // Earlier withdrawals of the day count in full: with a daily limit of 1000 and 700 already
    // asked for, 300 still passes and 301 is refused.
    if (*value > Decimal::parse(c->dailyMax).subtract(todayWithdrawnLocked(user, symbol)))
        return fiatRefusal(kLimit, "Today's withdrawal allowance is used up");
    // The fee terms come from the user's saved account, copied there when it was added or last
    // edited, and not from the currency's bank list.
    const auto fee = feeOf(*bank, *value, fiatPrecision(*c));
    // What arrives must be more than nothing.
    if (*value <= fee) return fiatRefusal(kLimit, "The amount must be above the fee");
    // Moves the amount from available to frozen, so it cannot be spent twice while the record
    // waits. The record is written only once this succeeds.
    if (ledger_->freeze(ledgerAccount(account, symbol), *value) != LedgerError::none)
        return fiatRefusal(kBalance, "Insufficient balance");
    Record r;
    r.id = std::to_string(nextId_++);
    r.kind = Kind::withdraw;
    r.symbol = symbol;
    r.amount = *value;
    // The fee is fixed now, and confirm uses this stored value even if the bank account is edited
    // or deleted in the meantime.
    r.fee = fee;
    r.bankAccountId = bank->id;
    r.userName = bank->name;
    r.createdAt = now();
    user.records.push_back(r);
    return r;
}

// Ends a waiting record of the given kind. An unknown id, a record that is no longer waiting and a
// failed unfreeze all leave the loop for the same refusal at the end.
FiatDesk::Outcome<FiatDesk::Done> FiatDesk::cancel(const std::string& account, Kind kind, const std::string& id) {
    std::lock_guard lock(mutex_);
    auto& user = userLocked(account);
    for (auto& r : user.records) {
        if (r.id != id || r.kind != kind) continue;
        if (r.status != "0") break;
        // Only a withdrawal has money to give back, fee included, because the full amount was
        // frozen. The status changes after the ledger agrees, so a failure leaves the record
        // waiting.
        if (kind == Kind::withdraw &&
            ledger_->unfreeze(ledgerAccount(account, r.symbol), r.amount) != LedgerError::none)
            break;
        r.status = "2";
        r.updatedAt = now();
        return Done{};
    }
    return fiatRefusal(kNotWaiting, "This record cannot be cancelled");
}

// Settles a waiting record found by id across all users, so unlike the user's own operations it
// takes no account.
FiatDesk::Outcome<FiatDesk::Done> FiatDesk::confirm(const std::string& id) {
    std::lock_guard lock(mutex_);
    for (auto& [account, user] : users_) {
        for (auto& r : user.records) {
            if (r.id != id) continue;
            if (r.status != "0") return fiatRefusal(kNotWaiting, "This record is not waiting");
            const auto mine = ledgerAccount(account, r.symbol);
            LedgerError error = LedgerError::none;
            if (r.kind == Kind::deposit) {
                error = ledger_->transfer(ledger_->house(HouseAccount::deposits, r.symbol), mine, r.amount);
            } else {
                // The entries go to the ledger in one call: the full amount leaves the user's
                // frozen part, while the withdrawals house and the fees house are credited.
                error = ledger_->apply(
                    {{mine, Ledger::Part::frozen, r.amount.negated()},
                     {ledger_->house(HouseAccount::withdrawals, r.symbol), Ledger::Part::available, r.settled()},
                     {ledger_->house(HouseAccount::fees, r.symbol), Ledger::Part::available, r.fee}});
            }
            // A ledger error returns before the status changes, so the record stays waiting and
            // can be confirmed again.
            if (error != LedgerError::none) return fiatRefusal(kBalance, std::string(describe(error)));
            r.status = "1";
            r.updatedAt = now();
            return Done{};
        }
    }
    return fiatRefusal(kUnknown, "No such record");
}

// Walks the records backwards, so the last one added comes first. An empty symbol matches every
// currency, and both time bounds are optional, inclusive and compared with the creation time.
std::vector<FiatDesk::Record> FiatDesk::records(const std::string& account, Kind kind, const std::string& symbol,
                                                std::optional<long long> from, std::optional<long long> to) {
    std::lock_guard lock(mutex_);
    const auto& user = userLocked(account);
    std::vector<Record> out;
    for (auto it = user.records.rbegin(); it != user.records.rend(); ++it) {
        if (it->kind != kind || (!symbol.empty() && it->symbol != symbol)) continue;
        if ((from && it->createdAt < *from) || (to && it->createdAt > *to)) continue;
        out.push_back(*it);
    }
    return out;
}

std::vector<FiatDesk::BankAccount> FiatDesk::bankAccounts(const std::string& account, const std::string& symbol) {
    std::lock_guard lock(mutex_);
    std::vector<BankAccount> out;
    for (const auto& b : userLocked(account).banks)
        if (symbol.empty() || b.symbol == symbol) out.push_back(b);
    return out;
}

std::optional<FiatDesk::BankAccount> FiatDesk::bankAccount(const std::string& account, const std::string& id) {
    std::lock_guard lock(mutex_);
    for (const auto& b : userLocked(account).banks)
        if (b.id == id) return b;
    return std::nullopt;
}

// Shared by adding and editing, with the lock held by the caller. The currency and bank are handed
// back through the reference parameters and may be used only when no refusal is returned; after a
// refusal either can be null.
std::optional<FiatDesk::Refusal> FiatDesk::checkAccountFields(const std::string& account, const NewAccount& fields,
                                                              const Currency*& currency, const Bank*& bank) const {
    currency = currencyLocked(fields.symbol);
    if (!currency) return fiatRefusal(kUnknown, "Unknown currency");
    bank = nullptr;
    for (const auto& b : currency->banks)
        if (b.bankNo == fields.bankNo) bank = &b;
    if (!bank) return fiatRefusal(kUnknown, "Choose a bank");
    if (fields.bankSub.empty() || fields.cardNo.empty()) return fiatRefusal(kMissing, "Fill in every row");
    // The payee is always the verified name of the user.
    const auto realName = realNameOf_ ? realNameOf_(account) : std::string();
    // With no name lookup set, or no verified name for the account, every payee is refused. The
    // comparison is exact, so case and spacing count.
    if (realName.empty() || fields.name != realName)
        return fiatRefusal(kMissing, "The payee must be your verified name");
    return std::nullopt;
}

FiatDesk::Outcome<FiatDesk::BankAccount> FiatDesk::addBankAccount(const std::string& account,
                                                                  const NewAccount& fields) {
    std::lock_guard lock(mutex_);
    auto& user = userLocked(account);
    const Currency* c = nullptr;
    const Bank* bank = nullptr;
    if (auto refused = checkAccountFields(account, fields, c, bank)) return *refused;
    // The bank's number, name and fee terms are copied from the currency's list, and only the
    // branch, card number and payee come from the user's input.
    BankAccount b{std::to_string(nextId_++),
                  fields.symbol,
                  bank->bankNo,
                  bank->accountName,
                  fields.bankSub,
                  fields.cardNo,
                  fields.name,
                  bank->feeType,
                  bank->fee,
                  now()};
    user.banks.push_back(b);
    return b;
}

// Replaces the whole entry but keeps its id and creation time, so records that refer to it still
// match. The bank's fee terms are taken afresh, and a refusal leaves the old entry untouched.
FiatDesk::Outcome<FiatDesk::BankAccount> FiatDesk::editBankAccount(const std::string& account, const std::string& id,
                                                                   const NewAccount& fields) {
    std::lock_guard lock(mutex_);
    auto& user = userLocked(account);
    auto it = std::find_if(user.banks.begin(), user.banks.end(), [&](const BankAccount& b) { return b.id == id; });
    if (it == user.banks.end()) return fiatRefusal(kUnknown, "No such account");
    const Currency* c = nullptr;
    const Bank* bank = nullptr;
    if (auto refused = checkAccountFields(account, fields, c, bank)) return *refused;
    *it = BankAccount{id,          fields.symbol, bank->bankNo, bank->accountName, fields.bankSub, fields.cardNo,
                      fields.name, bank->feeType, bank->fee,    it->ctime};
    return *it;
}

// Removes only the saved account. Withdrawals already filed keep its id, and both confirm and
// cancel work without looking it up.
FiatDesk::Outcome<FiatDesk::Done> FiatDesk::deleteBankAccount(const std::string& account, const std::string& id) {
    std::lock_guard lock(mutex_);
    auto& banks = userLocked(account).banks;
    if (std::erase_if(banks, [&](const BankAccount& b) { return b.id == id; }) == 0)
        return fiatRefusal(kUnknown, "No such account");
    return Done{};
}

}  // namespace ExchangeSim
