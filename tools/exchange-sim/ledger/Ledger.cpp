/*
 * Keeps each account in a slot whose position is its id, and moves money through apply, which sums
 * the entries per coin, writes them, and takes them back if a user's part ends below zero.
 * Transfers and freezes are two-entry calls of it. The public methods lock the mutex themselves or
 * through the one they call; it is not recursive, so code already holding it must use the Locked
 * helpers. Opening an account or applying entries clears the flag that lets checkAfter skip a
 * repeated check.
 */
#include "exchange-sim/ledger/Ledger.hpp"

#include <algorithm>

namespace ExchangeSim {

std::string_view describe(LedgerError error) {
    switch (error) {
        case LedgerError::none:
            return "moved";
        case LedgerError::unbalanced:
            return "entries do not balance";
        case LedgerError::overdraft:
            return "more than the account holds";
        case LedgerError::notANumber:
            return "amount is no number";
        case LedgerError::unknownAccount:
            return "no such account";
    }
    return "refused";
}

Ledger::AccountId Ledger::account(std::string_view user, AccountKind kind, std::string_view coin,
                                  std::string_view sub) {
    std::lock_guard lock(mutex_);
    if (auto found = findLocked({user, kind, coin, sub})) return *found;
    // The size is read before the insertion, so ids run 0, 1, 2 in the order coins first appear; a
    // known coin keeps its id.
    auto [coinIt, fresh] = coins_.try_emplace(std::string(coin), static_cast<CoinId>(coins_.size()));
    (void)fresh;
    soundSinceCheck_ = false;
    auto& slot = slots_.emplace_back();
    slot.key = {std::string(user), kind, std::string(coin), std::string(sub)};
    slot.coin = coinIt->second;
    const auto id = static_cast<AccountId>(slots_.size() - 1);
    // The index key views the slot's strings, not the arguments, which may be gone after the call.
    // So the slot is filled first, and its key must not change afterwards.
    index_.emplace(KeyView{slot.key.user, slot.key.kind, slot.key.coin, slot.key.sub}, id);
    return id;
}

Ledger::AccountId Ledger::house(HouseAccount role, std::string_view coin) {
    return account(houseName(role), AccountKind::house, coin);
}

std::optional<Ledger::AccountId> Ledger::find(std::string_view user, AccountKind kind, std::string_view coin,
                                              std::string_view sub) const {
    std::lock_guard lock(mutex_);
    return findLocked({user, kind, coin, sub});
}

// The caller holds mutex_.
std::optional<Ledger::AccountId> Ledger::findLocked(const KeyView& key) const {
    const auto it = index_.find(key);
    if (it == index_.end()) return std::nullopt;
    return it->second;
}

AccountKey Ledger::key(AccountId id) const {
    std::lock_guard lock(mutex_);
    return id < slots_.size() ? slots_[id].key : AccountKey{};
}

Ledger::Balance Ledger::balance(AccountId id) const {
    std::lock_guard lock(mutex_);
    return id < slots_.size() ? slots_[id].balance : Balance{};
}

std::vector<std::pair<AccountKey, Ledger::Balance>> Ledger::accountsOf(std::string_view user, AccountKind kind) const {
    std::lock_guard lock(mutex_);
    std::vector<std::pair<AccountKey, Balance>> out;
    // An empty coin and sub-key sort before all others, so the search lands on the user's first
    // account of this kind, and the loop ends at the first entry of another user or kind.
    const KeyView from{user, kind, {}, {}};
    for (auto it = index_.lower_bound(from);
         it != index_.end() && std::get<0>(it->first) == user && std::get<1>(it->first) == kind; ++it)
        out.emplace_back(slots_[it->second].key, slots_[it->second].balance);
    return out;
}

// The first pass only reads, so an unknown account, a bad amount or an unbalanced coin returns
// before a balance is touched. An empty set of entries succeeds.
LedgerError Ledger::apply(std::span<const Entry> entries) {
    std::lock_guard lock(mutex_);
    // Sums per coin; a movement touches one or two coins, so a short list beats a map.
    struct CoinSum {
        CoinId coin;
        Decimal sum;
    };
    // The first eight coins are summed without a heap allocation; further ones go to the vector.
    CoinSum sums[8];
    std::size_t coinCount = 0;
    std::vector<CoinSum> more;
    for (const auto& entry : entries) {
        if (entry.account >= slots_.size()) return LedgerError::unknownAccount;
        if (entry.amount.isNaN()) return LedgerError::notANumber;
        const CoinId coin = slots_[entry.account].coin;
        CoinSum* at = std::find_if(sums, sums + coinCount, [coin](const CoinSum& s) { return s.coin == coin; });
        if (at == sums + coinCount) {
            if (coinCount < std::size(sums)) {
                sums[coinCount++] = {coin, entry.amount};
                continue;
            }
            auto found = std::find_if(more.begin(), more.end(), [coin](const CoinSum& s) { return s.coin == coin; });
            if (found == more.end()) {
                more.push_back({coin, entry.amount});
                continue;
            }
            at = &*found;
        }
        at->sum = at->sum.add(entry.amount);
    }
    for (std::size_t i = 0; i < coinCount; ++i)
        if (!sums[i].sum.isZero()) return LedgerError::unbalanced;
    for (const auto& each : more)
        if (!each.sum.isZero()) return LedgerError::unbalanced;

    const auto part = [this](const Entry& entry) -> Decimal& {
        auto& balance = slots_[entry.account].balance;
        return entry.part == Part::available ? balance.available : balance.frozen;
    };
    soundSinceCheck_ = false;
    for (const auto& entry : entries) part(entry) = part(entry).add(entry.amount);
    // Parts are judged after all entries are in, so their order does not matter: a user's part
    // holding 5 with entries -8 and +4 ends at 1 and passes, though -8 alone would not. House
    // accounts are exempt.
    const bool overdrawn = std::any_of(entries.begin(), entries.end(), [&](const Entry& entry) {
        return !slots_[entry.account].key.isHouse() && part(entry).sign() < 0;
    });
    if (!overdrawn) return LedgerError::none;
    // Decimal sums are exact, so taking the entries back restores every part.
    for (const auto& entry : entries) part(entry) = part(entry).subtract(entry.amount);
    return LedgerError::overdraft;
}

// The two entries cancel only when both accounts hold the same coin; otherwise a nonzero amount is
// refused as unbalanced. A negative amount moves money the other way.
LedgerError Ledger::transfer(AccountId from, AccountId to, const Decimal& amount) {
    return apply({{from, Part::available, amount.negated()}, {to, Part::available, amount}});
}

// Both entries name one account, so the coin balances and its total stays the same. More than a
// user's available part is refused as an overdraft.
LedgerError Ledger::freeze(AccountId id, const Decimal& amount) {
    return apply({{id, Part::available, amount.negated()}, {id, Part::frozen, amount}});
}

LedgerError Ledger::unfreeze(AccountId id, const Decimal& amount) {
    return apply({{id, Part::frozen, amount.negated()}, {id, Part::available, amount}});
}

std::vector<std::string> Ledger::check() const {
    std::lock_guard lock(mutex_);
    return checkLocked();
}

std::vector<std::string> Ledger::checkLocked() const {
    std::vector<std::string> found;
    std::map<std::string_view, Decimal> totals;
    for (const auto& slot : slots_) {
        const auto& balance = slot.balance;
        if (balance.available.isNaN() || balance.frozen.isNaN()) {
            found.push_back(slot.key.text() + " holds no number");
            // Left out of the coin's total, which adding it would turn into no number as well.
            continue;
        }
        if (!slot.key.isHouse() && (balance.available.sign() < 0 || balance.frozen.sign() < 0))
            found.push_back(slot.key.text() + " below zero: " + balance.available.toString() + " available, " +
                            balance.frozen.toString() + " frozen");
        auto& total = totals[slot.key.coin];
        total = total.add(balance.total());
    }
    for (const auto& [coin, total] : totals)
        if (!total.isZero()) found.push_back(std::string(coin) + " sums to " + total.toString() + ", not 0");
    return found;
}

void Ledger::setCheckAfterRequests(bool on) {
    std::lock_guard lock(mutex_);
    checkAfterRequests_ = on;
}

void Ledger::checkAfter(std::string_view what) {
    std::lock_guard lock(mutex_);
    if (!checkAfterRequests_ || soundSinceCheck_) return;
    auto found = checkLocked();
    // While something is wrong the flag stays false, so each later checked request records the
    // finding again under its own name; the first record is the one that points at the cause.
    soundSinceCheck_ = found.empty();
    for (auto& each : found) violations_.push_back(std::string(what) + ": " + each);
}

std::vector<std::string> Ledger::violations() const {
    std::lock_guard lock(mutex_);
    return violations_;
}

void Ledger::overwriteForTest(AccountId id, Balance balance) {
    std::lock_guard lock(mutex_);
    // Without this, a check skipped as unchanged would miss the balance written here.
    soundSinceCheck_ = false;
    if (id < slots_.size()) slots_[id].balance = balance;
}

}  // namespace ExchangeSim
