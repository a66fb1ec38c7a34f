/*
 * Gives the ledger's enums and keys their text. A house account has no user of its own, so its
 * role's name stands in the user field, which makes those names part of the account's identity.
 */
#include "exchange-sim/ledger/AccountKey.hpp"

namespace ExchangeSim {

std::string_view houseName(HouseAccount role) {
    switch (role) {
        case HouseAccount::fees:
            return "fees";
        case HouseAccount::market:
            return "market";
        case HouseAccount::deposits:
            return "deposits";
        case HouseAccount::withdrawals:
            return "withdrawals";
        case HouseAccount::insurance:
            return "insurance";
        case HouseAccount::lending:
            return "lending";
    }
    return "house";
}

std::string_view kindName(AccountKind kind) {
    switch (kind) {
        case AccountKind::spot:
            return "spot";
        case AccountKind::margin:
            return "margin";
        case AccountKind::contract:
            return "contract";
        case AccountKind::otc:
            return "otc";
        case AccountKind::house:
            return "house";
        case AccountKind::fiat:
            return "fiat";
    }
    return "?";
}

// Has to give the same key as Ledger::house, which also takes the user from houseName and leaves
// the sub-key empty.
AccountKey AccountKey::house(HouseAccount role, std::string_view coin) {
    return {std::string(houseName(role)), AccountKind::house, std::string(coin), {}};
}

std::string AccountKey::text() const {
    std::string out = user + "/" + std::string(kindName(kind)) + "/" + coin;
    // Without a sub-key the text ends at the coin, with no trailing slash.
    if (!sub.empty()) out += "/" + sub;
    return out;
}

}  // namespace ExchangeSim
