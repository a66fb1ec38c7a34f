#pragma once

#include <string_view>
#include <vector>

namespace ExchangeSim {

// What the exchange offers: every feature is on unless the operator switches
// it off (the run command's "--no-FEATURE"). The configuration says which are
// on, and the home index shows a way into each that is.
struct Features {
    bool otc = true;           // P2P trading ("otcOpen")
    bool contracts = true;     // contract trading ("contractOpen")
    bool margin = true;        // margin trading ("lever_open")
    bool grid = true;          // grid bots ("grid_trade_switch")
    bool redPackets = true;    // red packets ("red_packet_open")
    bool agents = true;        // contract agents and invitations ("coAgentStatus")
    bool coupons = true;       // contract coupons ("coCouponSwitch")
    bool push = true;          // push messages ("appPushSwitch")
    bool staking = true;       // staking, reached from the home index
    bool rewards = true;       // the task centre, reached from the home index
    bool cardPurchase = true;  // buying with a card, reached from the home index

    // The switch of a name as the run command spells it ("red-packets"); null for none.
    bool* named(std::string_view name);
    static const std::vector<std::string_view>& names();
};

}  // namespace ExchangeSim
