#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "exchange-sim/ledger/AccountKey.hpp"
#include "keelbase/foundation/Decimal.hpp"

namespace ExchangeSim {

// Why the ledger refused a movement; nothing moved when it did.
enum class LedgerError : std::uint8_t {
    none,
    unbalanced,      // the entries of a coin do not add up to zero
    overdraft,       // a user's account part would fall below zero
    notANumber,      // an amount is no number
    unknownAccount,  // an entry names no account of this ledger
};
std::string_view describe(LedgerError error);

// Every coin of every account of the exchange, in exact decimal. Money only
// moves as a balanced set of entries: what leaves one account arrives in
// another or in one of the exchange's own. Users' accounts never go below
// zero; house accounts may (they stand for the outside and the market), so
// the sum of each coin over all accounts stays zero.
class Ledger {
public:
    using Decimal = Keelbase::Decimal;
    using AccountId = std::uint32_t;
    enum class Part : std::uint8_t { available, frozen };

    struct Entry {
        AccountId account = 0;
        Part part = Part::available;
        Decimal amount;  // above zero arrives, below zero leaves
    };
    struct Balance {
        Decimal available;
        Decimal frozen;
        Decimal total() const { return available.add(frozen); }
    };

    Ledger() = default;
    Ledger(const Ledger&) = delete;
    Ledger& operator=(const Ledger&) = delete;

    // The account of the key, opened empty the first time.
    AccountId account(std::string_view user, AccountKind kind, std::string_view coin, std::string_view sub = {});
    AccountId account(const AccountKey& key) { return account(key.user, key.kind, key.coin, key.sub); }
    AccountId house(HouseAccount role, std::string_view coin);
    std::optional<AccountId> find(std::string_view user, AccountKind kind, std::string_view coin,
                                  std::string_view sub = {}) const;
    AccountKey key(AccountId id) const;

    // Zero for an unknown account.
    Balance balance(AccountId id) const;
    // Every account of a user of that kind, by coin and sub-key.
    std::vector<std::pair<AccountKey, Balance>> accountsOf(std::string_view user, AccountKind kind) const;

    // Applies all the entries or none.
    [[nodiscard]] LedgerError apply(std::span<const Entry> entries);
    [[nodiscard]] LedgerError apply(std::initializer_list<Entry> entries) {
        return apply(std::span<const Entry>(entries.begin(), entries.size()));
    }
    // Available to available; from one coin's account to another of the same coin.
    [[nodiscard]] LedgerError transfer(AccountId from, AccountId to, const Decimal& amount);
    // Available to frozen of one account, and back.
    [[nodiscard]] LedgerError freeze(AccountId id, const Decimal& amount);
    [[nodiscard]] LedgerError unfreeze(AccountId id, const Decimal& amount);

    // What is wrong now: a coin whose accounts do not sum to zero, a user's
    // part below zero, an amount that is no number. Empty when all holds.
    std::vector<std::string> check() const;
    // After each handled request, when on: what `check` finds is kept, with
    // what was being handled, for tests to assert empty.
    void setCheckAfterRequests(bool on);
    void checkAfter(std::string_view what);
    std::vector<std::string> violations() const;
    // Test hook: writes a balance past every rule, as a fault of a model would.
    void overwriteForTest(AccountId id, Balance balance);

private:
    using CoinId = std::uint32_t;
    struct Slot {
        AccountKey key;
        CoinId coin = 0;
        Balance balance;
    };
    using KeyView = std::tuple<std::string_view, AccountKind, std::string_view, std::string_view>;
    struct KeyLess {
        using is_transparent = void;
        bool operator()(const KeyView& a, const KeyView& b) const { return a < b; }
    };

    std::optional<AccountId> findLocked(const KeyView& key) const;
    std::vector<std::string> checkLocked() const;

    mutable std::mutex mutex_;
    // A deque keeps each slot where it is, so the index may view the slots' own keys.
    std::deque<Slot> slots_;
    std::map<KeyView, AccountId, KeyLess> index_;
    std::map<std::string, CoinId, std::less<>> coins_;
    bool checkAfterRequests_ = false;
    // The last check after a request found nothing and no balance has moved
    // since: the next finds nothing either, so it is skipped.
    bool soundSinceCheck_ = false;
    std::vector<std::string> violations_;
};

}  // namespace ExchangeSim
