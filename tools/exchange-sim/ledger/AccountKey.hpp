#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace ExchangeSim {

// The kinds of account money sits in. `house` accounts are the exchange's own.
enum class AccountKind : std::uint8_t { spot, margin, contract, otc, house, fiat };

// The exchange's own accounts: what fills and funding pay to and from (the
// simulated market), fees, money from and to outside, and what covers losses
// beyond a margin account, and what margin loans are lent from.
enum class HouseAccount : std::uint8_t { fees, market, deposits, withdrawals, insurance, lending };

std::string_view houseName(HouseAccount role);
std::string_view kindName(AccountKind kind);

// One account of the ledger: whose (a user, or a house role's name), which
// kind, which coin, and a sub-key where a kind holds several (a margin pair).
struct AccountKey {
    std::string user;
    AccountKind kind = AccountKind::spot;
    std::string coin;
    std::string sub;

    static AccountKey house(HouseAccount role, std::string_view coin);
    bool isHouse() const { return kind == AccountKind::house; }
    // "alice/spot/USDT", "alice/margin/BTC/btcusdt", for violation reports.
    std::string text() const;

    auto operator<=>(const AccountKey&) const = default;
};

}  // namespace ExchangeSim
