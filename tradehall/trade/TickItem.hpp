#pragma once

#include <string>

namespace Tradehall {

// A pair's ticker as the trading screens show it; only what the pair header
// reads for now.
struct TickItem {
    // The change percentage as text; "--" while there is none.
    std::string rose = "--";
    // 1 when the pair rose.
    int riseorfail = 0;
};

}  // namespace Tradehall
