/*
 * Fetches the run's one configuration record from the current AppContext and looks up a coin's
 * display decimals, falling back to 8.
 */
#include "swap/models/EXSwapPrivateConfig.hpp"

#include "platform/core/AppContext.hpp"

namespace Swap {

EXSwapPrivateConfig& EXSwapPrivateConfig::shared() {
    return platform::AppContext::current().get<EXSwapPrivateConfig>();
}

std::int64_t EXSwapPrivateConfig::coinPrecision(const std::string& coin) const {
    const auto found = coinPrecisionMap.find(coin);
    return found == coinPrecisionMap.end() ? 8 : found->second;
}

}  // namespace Swap
