#pragma once

#include <optional>

namespace Swap {

// Seconds to the next funding time, counted on the server's clock (both in
// seconds since 1970): the time was chosen against the server's clock, so the
// device's own clock would be off by its skew. None without a next time.
inline std::optional<double> fundingCountdown(std::optional<double> nextRateTime, double serverNow) {
    if (!nextRateTime) return std::nullopt;
    return *nextRateTime - serverNow;
}

}  // namespace Swap
