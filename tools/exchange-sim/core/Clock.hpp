#pragma once

#include <cstdint>

namespace ExchangeSim {

// The exchange's one clock, on which every record it writes is dated and
// every frame stamped: the wall clock, in Unix milliseconds (the local
// host's, when the process has one).
std::int64_t clockMillis();
inline std::int64_t clockSeconds() {
    return clockMillis() / 1000;
}

}  // namespace ExchangeSim
