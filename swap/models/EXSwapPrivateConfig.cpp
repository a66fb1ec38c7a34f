#include "swap/models/EXSwapPrivateConfig.hpp"

#include "platform/core/NoDestructor.hpp"

namespace Swap {

EXSwapPrivateConfig& EXSwapPrivateConfig::shared() {
    static platform::NoDestructor<EXSwapPrivateConfig> config;
    return *config;
}

void EXSwapPrivateConfig::resetShared() {
    shared() = EXSwapPrivateConfig{};
}

std::int64_t EXSwapPrivateConfig::coinPrecision(const std::string& coin) const {
    const auto found = coinPrecisionMap.find(coin);
    return found == coinPrecisionMap.end() ? 8 : found->second;
}

}  // namespace Swap
