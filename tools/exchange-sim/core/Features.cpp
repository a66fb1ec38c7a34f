/*
 * Finds a feature's switch by its text name, so a caller can read or set it without knowing the
 * member.
 */
#include "exchange-sim/core/Features.hpp"

namespace ExchangeSim {

// The pointer leads into this object and must not outlive it. Matching is exact: "red-packets"
// finds redPackets, while "redPackets" gives null.
bool* Features::named(std::string_view name) {
    if (name == "otc") return &otc;
    if (name == "contracts") return &contracts;
    if (name == "margin") return &margin;
    if (name == "grid") return &grid;
    if (name == "red-packets") return &redPackets;
    if (name == "agents") return &agents;
    if (name == "coupons") return &coupons;
    if (name == "push") return &push;
    if (name == "staking") return &staking;
    if (name == "rewards") return &rewards;
    if (name == "card-purchase") return &cardPurchase;
    return nullptr;
}

const std::vector<std::string_view>& Features::names() {
    // Kept by hand beside named(): a new feature needs an entry in both.
    static const std::vector<std::string_view> all{"otc",         "contracts", "margin",       "grid",
                                                   "red-packets", "agents",    "coupons",      "push",
                                                   "staking",     "rewards",   "card-purchase"};
    return all;
}

}  // namespace ExchangeSim
